/*
 * Tests the communicator against the fixture's fake device link and scripted prompt. Each test
 * sets the port or fields of link.script, calls GetConnectedOEM, GetConnectedPID, DownloadCF,
 * UploadCF or Revert, and checks four things: the prompt texts, the calls and path the link
 * received, the files below the application folder, and the failure kind. The parameterized suites
 * cover how the ID and model are read and which refusal each fault gives. The looping tests reset
 * the script, the prompt and the configuration file each round, so every round starts fresh.
 */
#include "DeviceFixture.h"

#include <QFile>

namespace {

using Communicator = CDeviceFixture;

// One boot text the fake remote reports. name becomes the test's name, and expected is the ID read
// from it, or empty.
struct OemCase {
    const char* name;
    std::string boot;
    std::string expected;
};

class OemIdentification : public CDeviceFixture, public testing::WithParamInterface<OemCase> {};

// Only 45323 and 35243 come back as themselves. "OEM 12345" is refused as unknown, and "OEM 4532"
// is refused because it is cut short, so both give an empty ID.
TEST_P(OemIdentification, FindsTheIdAfterTheOemMarker) {
    link.script.bootText = GetParam().boot;
    EXPECT_EQ(communicator.GetConnectedOEM(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BootTexts, OemIdentification,
                         testing::Values(OemCase{"Vorn", "V2.1 OEM 45323 ok", "45323"},
                                         OemCase{"VornAtTheEnd", "OEM 45323", "45323"},
                                         OemCase{"Other", "V2.1 OEM 35243", "35243"},
                                         OemCase{"NoMarker", "V2.1 45323", ""},
                                         OemCase{"MarkerWithoutBlank", "V2.1 OEM45323", ""},
                                         OemCase{"UnknownId", "V2.1 OEM 12345", ""},
                                         OemCase{"CutShort", "V2.1 OEM 4532", ""},
                                         OemCase{"NoRemote", "", ""}),
                         [](const testing::TestParamInfo<OemCase>& info) {
                             // googletest takes this as the test name's suffix, so each name must
                             // be unique and made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(Communicator, WithoutAPortNothingIsAsked) {
    // Port 0 means no port is chosen. The empty call list shows that neither query reached the
    // link.
    port = 0;
    EXPECT_EQ(communicator.GetConnectedOEM(), "");
    EXPECT_EQ(communicator.GetConnectedPID(), "");
    EXPECT_TRUE(link.Calls().empty());
}

TEST_F(Communicator, TheOemIdMustFollowTheMarkerDirectly) {
    // The ID must follow "OEM" after exactly one blank and in full, and the marker is matched with
    // its case. Two blanks, a shorter ID or "oem" each fail.
    EXPECT_TRUE(CCommunicator::IsValidOEMID("xx OEM 45323", "45323"));
    EXPECT_FALSE(CCommunicator::IsValidOEMID("xx OEM  45323", "45323"));
    EXPECT_FALSE(CCommunicator::IsValidOEMID("xx OEM 4532", "45323"));
    EXPECT_FALSE(CCommunicator::IsValidOEMID("xx oem 45323", "45323"));
}

// One product text the fake remote reports, with the model name expected from it, or empty.
struct ProductCase {
    const char* name;
    std::string text;
    std::string expected;
};

class ModelIdentification : public CDeviceFixture,
                            public testing::WithParamInterface<ProductCase> {};

// The first five bytes and the last two are dropped. "PROD ZT4700\r\n" loses "PROD " and "\r\n",
// which leaves "ZT4700". "abcdeZT4700" leaves "ZT47", which is unknown and gives empty. A bad text
// shows no prompt.
TEST_P(ModelIdentification, ReadsTheNameBetweenTheFifthByteAndTheLastTwo) {
    link.script.productText = GetParam().text;
    EXPECT_EQ(communicator.GetConnectedPID(), GetParam().expected);
    EXPECT_TRUE(prompt.GetShown().empty());
}

INSTANTIATE_TEST_SUITE_P(ProductTexts, ModelIdentification,
                         testing::Values(ProductCase{"ZT4700", "PROD ZT4700\r\n", "ZT4700"},
                                         ProductCase{"FamilyMember", "abcdeQM410xx", "QM410"},
                                         ProductCase{"LongForm", "abcdeQM140.0xx", "QM140.0"},
                                         ProductCase{"Unknown", "abcdeZT4800xx", ""},
                                         ProductCase{"TrailerMissing", "abcdeZT4700", ""},
                                         ProductCase{"TooShort", "abc", ""}),
                         [](const testing::TestParamInfo<ProductCase>& info) {
                             return std::string(info.param.name);
                         });

// The product text's failure is no message of its own: the command that asked says once why
// it stops (an old firmware, or the line's reason).
TEST_F(Communicator, AFailingProductTextIsToldOnlyByTheCommand) {
    // The product query fails with an error reason. GetLastReason keeps that reason, and
    // IsOldFirmware decides from it alone.
    link.script.productOk = false;
    link.script.dvlinkError = "Error 0080 unknown command";
    EXPECT_EQ(communicator.GetConnectedPID(), "");
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_TRUE(CCommunicator::IsOldFirmware(communicator.GetLastReason()));
    EXPECT_EQ(CCommunicator::OldFirmwareText,
              std::string("The device connected to the PC can be a correct device,\nbut contains "
                          "an old firmware!\nPlease update your remote control!"));

    // Same failure with a timeout reason: still no prompt and an empty model, but not taken for
    // old firmware.
    link.script.dvlinkError = "Error 0030 timeout";
    EXPECT_EQ(communicator.GetConnectedPID(), "");
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_FALSE(CCommunicator::IsOldFirmware(communicator.GetLastReason()));
}

// The checks before a download, each with the fault that stops it and its message.
struct RefusalCase {
    // name names the test, and fault spoils the port or the script before the download. text is
    // the one message expected.
    const char* name;
    std::function<void(int& port, CFakeDeviceLink::Script& remote)> fault;
    std::string text;
};

class DownloadRefusal : public CDeviceFixture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DownloadRefusal, StopsWithTheStopIconBeforeSending) {
    WriteFile("DATA/zazadazudi.cf", "binary");
    GetParam().fault(port, link.script);
    EXPECT_FALSE(communicator.DownloadCF("ZT4700"));
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text, GetParam().text);
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Stop);
    EXPECT_EQ(communicator.GetLastFailure(), CCommunicatorVorn::Failure::Refused);
    EXPECT_EQ(link.DownloadedPath(), "");
    // The binary was renamed all the same.
    EXPECT_TRUE(Exists("DATA/zazadazudi.bin"));
    EXPECT_FALSE(Exists("DATA/zazadazudi.cf"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadRefusal,
    testing::Values(
        RefusalCase{"NoPort", [](int& port, CFakeDeviceLink::Script&) { port = 0; },
                    "The connection is not set-up correctly.\nPlease set-up the connection."},
        RefusalCase{"OtherOem",
                    [](int&, CFakeDeviceLink::Script& remote) { remote.bootText = "OEM 35243"; },
                    "Trying to download into a device\nnot designed for this configuration "
                    "file."},
        RefusalCase{"OldFirmware",
                    [](int&, CFakeDeviceLink::Script& remote) {
                        // An unanswered product query whose reason counts as old firmware is
                        // refused with OldFirmwareText, not reported as a transfer failure.
                        remote.productOk = false;
                        remote.dvlinkError = "Error 0080 Old firmware: no product information";
                    },
                    CCommunicator::OldFirmwareText},
        RefusalCase{
            "FamilyMember",
            [](int&, CFakeDeviceLink::Script& remote) { remote.productText = "PROD QM410\r\n"; },
            "The device connected to the PC is not designed for this configuration "
            "file!"},
        RefusalCase{"FlatBattery",
                    [](int&, CFakeDeviceLink::Script& remote) { remote.battery = 0; },
                    "The battery level of the connected device\nis too low to start download "
                    "or upload!"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A chosen port whose device is gone is named, rather than asked to be set up.
TEST_F(Communicator, AMissingPortIsNamed) {
    // With port 0 and a SetMissingPort callback that names a device, the single message names that
    // device instead of asking for set-up, and no call reaches the link.
    WriteFile("DATA/zazadazudi.cf", "binary");
    port = 0;
    communicator.SetMissingPort([] { return std::string("/dev/ttyUSB3"); });
    EXPECT_FALSE(communicator.DownloadCF("ZT4700"));
    EXPECT_EQ(Texts(), std::vector<std::string>{CCommunicator::MissingPortText("/dev/ttyUSB3")});
    EXPECT_NE(Texts()[0].find("The serial port /dev/ttyUSB3 is missing"), std::string::npos);
    EXPECT_TRUE(link.Calls().empty());
}

// A remote that stops answering during the checks fails the command with the line's reason,
// once, instead of being refused as another maker's, another model or a flat battery.
TEST_F(Communicator, ALineFailureDuringTheChecksGivesTheLinesReason) {
    // Three points where the line can fail during the checks: the boot text, the product text and
    // the battery level. Each comes with the reason the link reports.
    struct Case {
        const char* name;
        std::function<void(CFakeDeviceLink::Script&)> fault;
        std::string reason;
    };
    const Case cases[] = {
        {"no boot text",
         [](CFakeDeviceLink::Script& remote) {
             remote.bootText = "";
             remote.vornError = "Error 0010 Cannot open /dev/ttyS0: busy";
         },
         "Error 0010 Cannot open /dev/ttyS0: busy"},
        {"no product text",
         [](CFakeDeviceLink::Script& remote) {
             remote.productOk = false;
             remote.dvlinkError = "Error 0031 The line broke";
         },
         "Error 0031 The line broke"},
        {"no battery level",
         [](CFakeDeviceLink::Script& remote) {
             remote.battery = 0;
             remote.dvlinkError = "Error 0030 No answer from the device";
         },
         "Error 0030 No answer from the device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is rebuilt each round so one round's fault does not carry into the next. The
        // .cf file is written again because the previous attempt renamed it.
        link.script = CFakeDeviceLink::Script();
        c.fault(link.script);
        prompt.Clear();
        WriteFile("DATA/zazadazudi.cf", "binary");
        EXPECT_FALSE(communicator.DownloadCF("ZT4700"));
        // The one message is DownloadFailedText followed by the link's reason in parentheses, for
        // example "... (Error 0031 The line broke)", and the failure kind is Transfer.
        EXPECT_EQ(Texts(),
                  std::vector<std::string>{std::string(CCommunicatorVorn::DownloadFailedText) +
                                           " (" + c.reason + ")"});
        EXPECT_EQ(communicator.GetLastFailure(), CCommunicatorVorn::Failure::Transfer);
        EXPECT_EQ(link.DownloadedPath(), "");
    }
}

TEST_F(Communicator, DownloadSendsTheRenamedBinaryAndKeepsTheIdentity) {
    WriteFile("DATA/zazadazudi.cf", "binary");
    // A .bin file already present is overwritten: after the download it holds "binary", the
    // renamed .cf content, not "left over".
    WriteFile("DATA/zazadazudi.bin", "left over");
    EXPECT_TRUE(communicator.DownloadCF("ZT4700"));
    EXPECT_EQ(link.DownloadedPath(), Home("DATA/zazadazudi.bin"));
    QFile sent(home.filePath("DATA/zazadazudi.bin"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), "binary");
    // A successful download leaves the ID and model it read in the shared CConnectedRemote.
    EXPECT_EQ(remote.GetConnectedOEM(), "45323");
    EXPECT_EQ(remote.GetConnectedPID(), "ZT4700");
    EXPECT_TRUE(prompt.GetShown().empty());
    // The link's last call carries the chosen port, 2.
    EXPECT_EQ(link.Calls().back(), "DownloadCF(2)");

    // A transfer the remote refuses says so once, with the link's reason.
    link.script.downloadOk = false;
    // The fake remote refuses to store the file, and the failure's reason appears in parentheses
    // after the download message.
    link.script.dvlinkError = "Error 0061 Cannot store";
    WriteFile("DATA/zazadazudi.cf", "binary");
    EXPECT_FALSE(communicator.DownloadCF("ZT4700"));
    EXPECT_EQ(communicator.GetLastFailure(), CCommunicatorVorn::Failure::Transfer);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Download process has failed (Error 0061 Cannot store)"});
}

TEST_F(Communicator, UploadChecksPortOemAndBatteryButNotTheModel) {
    // The remote reports QM410, yet the upload succeeds because the model is not checked. The
    // received bytes land in DATA_UPLOAD/zazadazudi.bin.
    link.script.productText = "PROD QM410\r\n";
    link.script.uploadBytes = "ZTCF...";
    EXPECT_TRUE(communicator.UploadCF());
    EXPECT_TRUE(Exists("DATA_UPLOAD/zazadazudi.bin"));

    // Each fault comes paired with the single message it must produce. A port of -1 is refused
    // like port 0.
    const std::vector<std::pair<std::function<void()>, std::string>> faults = {
        {[this] { port = -1; },
         "The connection is not set-up correctly.\nPlease set-up the connection."},
        {[this] { link.script.bootText = "OEM 35243"; },
         "Trying to upload from a device\nnot designated for this configuration file."},
        {[this] { link.script.battery = 0; },
         "The battery level of the connected device\nis too low to start download or upload!"},
        {[this] { link.script.uploadOk = false; }, "Upload process has failed"},
    };
    for (const auto& [fault, text] : faults) {
        // Port and script are reset before each fault is applied, so exactly one check fails per
        // round.
        port = 2;
        link.script = CFakeDeviceLink::Script();
        prompt.Clear();
        fault();
        EXPECT_FALSE(communicator.UploadCF()) << text;
        EXPECT_EQ(Texts(), std::vector<std::string>{text});
    }
}

TEST_F(Communicator, RevertSendsTheFactoryFileOfTheModel) {
    // The file shipped with the programs comes first.
    const std::string shipped = CCommunicatorVorn::FindFactoryConfiguration("ZT4700");
    // The shipped factory file is expected to exist for ZT4700. It is sent even though
    // ZT4700/default.bin exists in the application folder.
    ASSERT_FALSE(shipped.empty());
    WriteFile("ZT4700/default.bin", "factory");
    EXPECT_TRUE(communicator.Revert("ZT4700"));
    EXPECT_EQ(link.DownloadedPath(), shipped);
    // A model shipped without one may have one in the application folder.
    link.script.productText = "PROD QM480\r\n";
    // QM480 has no shipped factory file, so Revert falls back to QM480/default.bin under the
    // application folder.
    WriteFile("QM480/default.bin", "factory");
    EXPECT_TRUE(communicator.Revert("QM480"));
    EXPECT_EQ(link.DownloadedPath(), Home("QM480/default.bin"));
    // The product text is set back so the next Revert("ZT4700") passes the model check.
    link.script.productText = "PROD ZT4700\r\n";

    link.script.downloadOk = false;
    EXPECT_FALSE(communicator.Revert("ZT4700"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Download process has failed"});

    // The checks of a download come first.
    prompt.Clear();
    link.script.productText = "PROD QM480\r\n";
    // The remote reports QM480 while the ZT4700 factory file is requested, so the model check
    // refuses with WrongModelText before anything is sent.
    EXPECT_FALSE(communicator.Revert("ZT4700"));
    EXPECT_EQ(Texts(), std::vector<std::string>{CCommunicatorVorn::WrongModelText});
}

TEST_F(Communicator, RevertWithoutAFactoryFileFailsWithoutSending) {
    // QM480 has neither a shipped file nor one in the application folder. The failure names the
    // missing model/default.bin, and the link receives no path.
    link.script.productText = "PROD QM480\r\n";
    EXPECT_FALSE(communicator.Revert("QM480"));
    EXPECT_EQ(link.DownloadedPath(), "");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Download process has failed (no QM480/default.bin "
                                                "among the shipped files)"});
}

TEST_F(Communicator, ProgressIsTheLinks) {
    // GetProgress returns the link's progress unchanged.
    link.SetProgress(42);
    EXPECT_EQ(communicator.GetProgress(), 42);
}

} // namespace
