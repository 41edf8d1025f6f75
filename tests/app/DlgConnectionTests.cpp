#include "AppDeviceFixture.h"
#include "ComPort.h"
#include "ConnectionSetting.h"
#include "DlgConnection.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class ConnectionDialog : public CAppDeviceFixture {
protected:
    static QStringList Entries(const QComboBox& combo) {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        return entries;
    }
    void Press(CDlgConnection& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    std::string StoredDevice() const {
        return registry->GetRegistryText(CConnectionSetting::DeviceSetting);
    }
    int StoredNumber() const {
        return registry->GetRegistryValue(CConnectionSetting::NumberSetting);
    }

    CListedPortSource source;
};

} // namespace

// Without any port the list holds only "No ports found", and OK keeps the port chosen
// before (a remote unplugged for a moment keeps its port).
TEST_F(ConnectionDialog, NoPortsFoundKeepsTheStoredPort) {
    registry->SaveRegistryValue(CConnectionSetting::NumberSetting, 3);
    const CComPort ports(source, registry.get());
    CDlgConnection dialog(ports, registry.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Connection");
    auto* combo = dialog.findChild<QComboBox*>("connectionPort");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Entries(*combo), QStringList{"No ports found"});
    // A device path may be typed all the same.
    EXPECT_TRUE(combo->isEnabled());
    dialog.grab().save("/tmp/connection-dialog-none.png");
    Press(dialog, "connectionOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredNumber(), 3);
    EXPECT_EQ(StoredDevice(), "");
}

// The machine's ports come first, then the extra ports of the settings; the stored port is
// selected on opening, OK stores the selected one with its device path, Cancel stores nothing.
TEST_F(ConnectionDialog, ListsExtraPortsSelectsTheStoredOneAndStoresTheChoice) {
    const std::string extra = Path("remote-tty");
    source.serial = {"/dev/ttyS1", "/dev/ttyS0"};
    source.existing = {extra};
    registry->SaveRegistryText(CComPort::ExtraPortsSetting, extra + ";" + Path("gone-tty"));
    registry->SaveRegistryText(CConnectionSetting::DeviceSetting, extra);
    const CComPort ports(source, registry.get());
    {
        CDlgConnection dialog(ports, registry.get());
        dialog.show();
        auto* combo = dialog.findChild<QComboBox*>("connectionPort");
        EXPECT_EQ(Entries(*combo), (QStringList{"COM1", "COM2", "COM3"}));
        EXPECT_EQ(combo->currentText(), "COM3");
        EXPECT_EQ(dialog.findChild<QLabel*>("connectionDevice")->text().toStdString(), extra);
        dialog.grab().save("/tmp/connection-dialog.png");
        combo->setCurrentIndex(0);
        EXPECT_EQ(dialog.findChild<QLabel*>("connectionDevice")->text(), "/dev/ttyS0");
        Press(dialog, "connectionCancel");
        EXPECT_EQ(StoredDevice(), extra);
    }
    CDlgConnection dialog(ports, registry.get());
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>("connectionPort");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), "COM2");
    Press(dialog, "connectionOk");
    EXPECT_EQ(StoredNumber(), 2);
    EXPECT_EQ(StoredDevice(), "/dev/ttyS1");
}
