/*
 * Checks how the COM port list is built and how the chosen connection is kept. CComPort sorts the
 * serial ports from a CPortSource, numbers them, and then appends the extra ports named in the
 * registry. CConnectionSetting and CConnectionChoice read and write the choice as a number
 * together with a device path. The tests cover numbering, lookups out of range, a choice that
 * follows its device when the numbers shift, and the dialog's entries when there are no ports.
 */
#include "ComPort.h"
#include "ConnectionChoice.h"
#include "ConnectionSetting.h"
#include "DeviceFixture.h"
#include "PortSource.h"

#include <set>

namespace {

// Serial ports and existing device paths made up by the test.
class CListedPorts : public CPortSource {
public:
    std::vector<std::string> serial;
    // An extra port from the registry is listed only if its path is in this set.
    std::set<std::string> present;

    std::vector<std::string> GetSerialPorts() const override { return serial; }
    bool Exists(const std::string& path) const override { return present.contains(path); }
};

class Ports : public CDeviceFixture {
protected:
    std::vector<std::string> Labels(const CComPort& ports) const {
        std::vector<std::string> labels;
        for (const CComPort::Port& port : ports.GetPorts())
            labels.push_back(port.label + "=" + port.devicePath);
        return labels;
    }

    CListedPorts source;
};

TEST_F(Ports, SerialPortsSortedThenExistingExtraPorts) {
    source.serial = {"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyUSB0"};
    source.present = {"/dev/pts/7"};
    // Entries are separated by semicolons and spaces are trimmed. The empty entry is skipped,
    // /dev/pts/9 is absent and dropped, and /dev/ttyS0 is already a serial port, so it is not
    // listed twice.
    registry->SaveRegistryText("Extra Ports", " /dev/pts/7 ; /dev/pts/9;;/dev/ttyS0");
    const CComPort ports(source, registry.get());
    EXPECT_EQ(Labels(ports), (std::vector<std::string>{"COM1=/dev/ttyS0", "COM2=/dev/ttyUSB0",
                                                       "COM3=/dev/ttyUSB1", "COM4=/dev/pts/7"}));
    EXPECT_EQ(ports.GetNumOfPorts(), 4);
    // GetPort maps a zero-based list index to its COM number, so index 3 gives 4, and returns 0
    // outside the list. GetDevicePath and GetPortNumber use the one-based number and return "" or
    // 0 for unknown values.
    EXPECT_EQ(ports.GetPort(3), 4);
    EXPECT_EQ(ports.GetPort(4), 0);
    EXPECT_EQ(ports.GetPort(-1), 0);
    EXPECT_EQ(ports.GetDevicePath(2), "/dev/ttyUSB0");
    EXPECT_EQ(ports.GetDevicePath(5), "");
    EXPECT_EQ(ports.GetPortNumber("/dev/pts/7"), 4);
    EXPECT_EQ(ports.GetPortNumber("/dev/pts/9"), 0);
}

TEST_F(Ports, AtMostFifteenSerialPorts) {
    for (int i = 0; i < 20; ++i)
        source.serial.push_back("/dev/ttyS" + std::string(1, char('a' + i)));
    source.present = {"/dev/pts/1"};
    registry->SaveRegistryText("Extra Ports", "/dev/pts/1");
    const CComPort ports(source, registry.get());
    // Only the first 15 serial ports after sorting are kept, ttySa to ttySo, and the extra port
    // becomes number 16.
    ASSERT_EQ(ports.GetNumOfPorts(), 16);
    EXPECT_EQ(ports.GetDevicePath(15), "/dev/ttySo");
    EXPECT_EQ(ports.GetDevicePath(16), "/dev/pts/1");
    EXPECT_EQ(ports.GetPorts().back().label, "COM16");
}

TEST_F(Ports, TheChosenDeviceKeepsItsIdentityWhenTheListChanges) {
    source.serial = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    const CConnectionSetting setting(registry.get());
    {
        const CComPort ports(source, registry.get());
        CConnectionChoice choice(ports, setting);
        // Select takes a list index, so 1 is the second port; OnOK saves it as number 2 together
        // with its path.
        choice.Select(1);
        choice.OnOK();
        EXPECT_EQ(registry->GetRegistryValue("Connection"), 2);
        EXPECT_EQ(registry->GetRegistryText("Connection Device"), "/dev/ttyUSB1");
    }
    // A port plugged in before it shifts the numbers; the choice follows its device.
    source.serial = {"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    const CComPort shifted(source, registry.get());
    // The saved path is now third in the list, so the number becomes 3 and the dialog selects
    // index 2.
    EXPECT_EQ(setting.GetPort(shifted), 3);
    EXPECT_EQ(CConnectionChoice(shifted, setting).GetSelection(), 2);
    // Gone: no port rather than another device.
    source.serial = {"/dev/ttyUSB0"};
    const CComPort without(source, registry.get());
    // The saved path is not in the list, so the result is 0 even though a port number 2 exists.
    EXPECT_EQ(setting.GetPort(without), 0);
}

TEST_F(Ports, ANumberWithoutADeviceIsTakenAsItIs) {
    source.serial = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"};
    const CComPort ports(source, registry.get());
    const CConnectionSetting setting(registry.get());
    EXPECT_EQ(setting.GetPort(ports), 0);
    registry->SaveRegistryValue("Connection", 3);
    EXPECT_EQ(setting.GetPort(ports), 3);
    EXPECT_EQ(CConnectionChoice(ports, setting).GetSelection(), 2);
    // A number beyond the list selects the first entry.
    registry->SaveRegistryValue("Connection", 9);
    EXPECT_EQ(CConnectionChoice(ports, setting).GetSelection(), 0);
    // The number is not checked against the list here, so 9 comes back; a setting with no registry
    // returns 0.
    EXPECT_EQ(setting.GetPort(CComPort(source, nullptr)), 9);
    EXPECT_EQ(CConnectionSetting(nullptr).GetPort(ports), 0);
}

TEST_F(Ports, TheDialogListsComEntriesOrOnlyNoPortsFound) {
    source.serial = {"/dev/ttyS1", "/dev/ttyS0"};
    const CConnectionSetting setting(registry.get());
    {
        const CComPort ports(source, registry.get());
        const CConnectionChoice choice(ports, setting);
        ASSERT_EQ(choice.GetEntries().size(), 2u);
        EXPECT_EQ(choice.GetEntries()[0].text, "COM1");
        EXPECT_EQ(choice.GetEntries()[1].text, "COM2");
        EXPECT_EQ(choice.GetEntries()[1].number, 2);
        EXPECT_EQ(choice.GetSelection(), 0);
        choice.OnOK();
        EXPECT_EQ(registry->GetRegistryValue("Connection"), 1);
        EXPECT_EQ(registry->GetRegistryText("Connection Device"), "/dev/ttyS0");
    }
    source.serial.clear();
    const CComPort none(source, registry.get());
    CConnectionChoice empty(none, setting);
    ASSERT_EQ(empty.GetEntries().size(), 1u);
    // An empty list gives a single placeholder entry. Select out of range leaves the selection at
    // 0, and OnOK keeps the earlier number and path.
    EXPECT_EQ(empty.GetEntries()[0].text, "No ports found");
    empty.Select(3);
    EXPECT_EQ(empty.GetSelection(), 0);
    empty.OnOK();
    EXPECT_EQ(registry->GetRegistryValue("Connection"), 1);
    EXPECT_EQ(registry->GetRegistryText("Connection Device"), "/dev/ttyS0");
}

} // namespace
