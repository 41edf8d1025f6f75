/*
 * Checks the three transfer jobs against the fixture's scripted device link. CDownloadSequence
 * writes a recovery copy and identifies the remote before it translates the document into DATA,
 * sends the binary, and then sends the time and the date. CRevertSequence sends the shipped
 * factory file after its own confirmation step. CUploadSequence receives a binary, translates it
 * back and packs it into a file that can be opened. Each test sets faults through link.script or
 * port, runs a job, and then checks the prompts in order, the progress text left in the job state,
 * the link calls made and what is left in the work folders.
 */
#include "Compression.h"
#include "ConfigurationGenerator.h"
#include "DeviceFixture.h"
#include "DocVorn.h"
#include "DownloadSequence.h"
#include "Factory.h"
#include "FactoryVorn.h"
#include "JobState.h"
#include "RecoveryCopies.h"
#include "RevertSequence.h"
#include "Translator.h"
#include "UploadSequence.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// The success text is compared exactly, line breaks included, and it also starts the combined
// message shown when the clock fails.
const char* const Success =
    "The Download process succeeded.\nThe configuration is downloaded into the remote\ncontrol";
const char* const Failed = "Download process has failed";
const char* const SetUpText =
    "The connection is not set-up correctly.\nPlease set-up the connection.";

// A small configuration document, a job state and a clock fixed at 7 March 2025, 14:05:09.
class Sequence : public CDeviceFixture {
protected:
    // A settle time of zero removes the waits between steps. The fixed clock makes the clock
    // commands predictable: STIM 14:05:09 and SDAT 07 03 2025.
    void SetUp() override {
        CDeviceFixture::SetUp();
        FillSmallConfiguration(document);
        timing.settle = std::chrono::milliseconds(0);
        timing.clock = [] { return QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)); };
    }

    // Each helper builds a new sequence on the shared communicator, state and timing, so calls and
    // prompts add up across several runs in one test.
    bool Download() { return CDownloadSequence(document, communicator, state, timing).Run(); }
    bool Revert() { return CRevertSequence(communicator, &log, "ZT4700", state, timing).Run(); }
    bool Upload() {
        return CUploadSequence(communicator, &log, CProductRecord::ZT4700(), state).Run();
    }
    // How often the remote was asked an operation ("GetBootInformation").
    long Asked(const std::string& operation) const {
        // A call counts only if it starts with the name followed by "(", so a name that is the
        // prefix of a longer one does not match.
        const std::vector<std::string> calls = link.Calls();
        return std::count_if(calls.begin(), calls.end(), [&operation](const std::string& call) {
            return call.rfind(operation + "(", 0) == 0;
        });
    }

    // The device binary of the test configuration, as a remote would send it back.
    std::string DeviceBinary() {
        // The document is saved into the folder "made" and its XML is translated to a binary,
        // which gives bytes that an upload can translate back.
        CFactoryVorn factory;
        factory.SetWorkFolder(Home("made"));
        EXPECT_TRUE(factory.SaveArchitecture(&document, 0, "", false));
        EXPECT_TRUE(CTranslator::Translate(Home("made/ZazadaZudi.xml"), Home("made/made.bin"),
                                           CTranslator::DocumentToBinary));
        QFile file(home.filePath("made/made.bin"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    CZcfDocumentIO io;
    CAppContext app{prompt, &log, io};
    CDocVorn document{app};
    CJobState state;
    CTransferTiming timing;
};

TEST_F(Sequence, DownloadWritesTranslatesSendsAndSetsTheClock) {
    WriteFile("DATA/stale.txt", "old");
    WriteFile("RECOVERY/old.zcf", "old");
    EXPECT_TRUE(Download());

    // The binary was written under DATA before it was sent, yet DATA ends empty.
    EXPECT_EQ(link.DownloadedPath(), Home("DATA/zazadazudi.bin"));
    EXPECT_EQ(link.Commands(), (std::vector<std::string>{"STIM 14:05:09", "SDAT 07 03 2025"}));
    ASSERT_EQ(Texts(), std::vector<std::string>{Success});
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Information);
    EXPECT_EQ(state.GetProgressText(), "Downloading configuration...");
    // The configuration's own recovery copy; other configurations' copies stay. The work
    // folder ends empty.
    EXPECT_EQ(CFactory::GetDocumentType(CRecoveryCopies::PathFor(document.GetFileName())), 9);
    EXPECT_TRUE(Exists("RECOVERY/old.zcf"));
    EXPECT_TRUE(Entries("DATA").isEmpty());
    // The identity read during the download stays on the remote record.
    EXPECT_EQ(remote.GetConnectedOEM(), "45323");
    EXPECT_EQ(remote.GetConnectedPID(), "ZT4700");
    // The remote was asked who it is once.
    EXPECT_EQ(Asked("GetBootInformation"), 1);
    EXPECT_EQ(Asked("GetProductInformation"), 1);
}

TEST_F(Sequence, DownloadToNoRemoteStopsBeforeTranslating) {
    // An empty boot answer leaves the remote unknown; the link's error text is then shown in
    // parentheses at the end of the not-connected message.
    link.script.bootText = "";
    link.script.vornError = "Error 0030 No answer from the device";
    EXPECT_FALSE(Download());
    EXPECT_EQ(Texts(), std::vector<std::string>{"The remote control is not connected to your "
                                                "computer. The   \n configuration file cannot be "
                                                "downloaded . (Error 0030 No answer from the "
                                                "device)"});
    EXPECT_NE(LogText().find("CMainFrame::StartDownload, failure => unknown device"),
              std::string::npos);
    // The progress text never reached the download text, so the job stopped at the generating
    // stage and nothing was sent.
    EXPECT_EQ(state.GetProgressText(), "Generating");
    EXPECT_EQ(link.DownloadedPath(), "");
    EXPECT_TRUE(Entries("DATA").isEmpty());
    // The recovery copy was written before the remote was asked.
    EXPECT_TRUE(
        QFile::exists(QString::fromStdString(CRecoveryCopies::PathFor(document.GetFileName()))));
}

// Faults of the transfer and of the clock, with every message they show in order.
struct DownloadCase {
    const char* name;
    // fault may change the port number or the script before the run, texts lists every prompt in
    // the order shown, and result is what Download returns.
    std::function<void(int& port, CFakeDeviceLink::Script& remote)> fault;
    std::vector<std::string> texts;
    bool result;
};

class DownloadFault : public Sequence, public testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadFault, ShowsItsMessagesAndEmptiesTheWorkFolder) {
    // Each instance gets a fresh fixture, so the fault affects only this run.
    GetParam().fault(port, link.script);
    EXPECT_EQ(Download(), GetParam().result);
    EXPECT_EQ(Texts(), GetParam().texts);
    EXPECT_TRUE(Entries("DATA").isEmpty());
}

// The clock cases still return true, because the transfer itself succeeded; a refused time or date
// only adds its error to the success message.
INSTANTIATE_TEST_SUITE_P(
    Faults, DownloadFault,
    testing::Values(
        DownloadCase{
            "NoPort", [](int& port, CFakeDeviceLink::Script&) { port = 0; }, {SetUpText}, false},
        DownloadCase{
            "FamilyMember",
            [](int&, CFakeDeviceLink::Script& remote) { remote.productText = "PROD QM210\r\n"; },
            {CCommunicatorVorn::WrongModelText},
            false},
        DownloadCase{"FlatBattery",
                     [](int&, CFakeDeviceLink::Script& remote) { remote.battery = 0; },
                     {CCommunicatorVorn::BatteryText},
                     false},
        DownloadCase{"Refused",
                     [](int&, CFakeDeviceLink::Script& remote) { remote.downloadOk = false; },
                     {Failed},
                     false},
        // The clock's trouble is added to the success, in one message.
        DownloadCase{"TimeRefused",
                     [](int&, CFakeDeviceLink::Script& remote) {
                         remote.timeOk = false;
                         remote.vornError = "Error 0105 Command refused";
                     },
                     {std::string(Success) + "\n\nError Occurred in sending the time to connected "
                                             "RC (Error 0105 Command refused)"},
                     true},
        DownloadCase{"DateRefused",
                     [](int&, CFakeDeviceLink::Script& remote) {
                         remote.dateOk = false;
                         remote.vornError = "Error 0105 Command refused";
                     },
                     {std::string(Success) + "\n\nError Occurred in sending the date to connected "
                                             "RC (Error 0105 Command refused)"},
                     true},
        // A remote gone after the transfer is not asked for the date as well.
        DownloadCase{"GoneBeforeTheClock",
                     [](int&, CFakeDeviceLink::Script& remote) {
                         remote.timeOk = false;
                         remote.dateOk = false;
                         remote.vornError = "Error 0031 The line broke";
                     },
                     {std::string(Success) + "\n\nError Occurred in sending the time to connected "
                                             "RC (Error 0031 The line broke)"},
                     true}),
    [](const testing::TestParamInfo<DownloadCase>& info) { return std::string(info.param.name); });

struct ClockCase {
    QDateTime moment;
    std::string time;
    std::string date;
};

// Each field has two digits with leading zeros, the year has four, and the date goes day, month,
// year, so 31 December 2009 gives 31 12 2009.
TEST(DateTimeCommands, TwoDigitFieldsAndTheCenturyWrittenOut) {
    const std::vector<ClockCase> cases = {
        {QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)), "STIM 14:05:09", "SDAT 07 03 2025"},
        {QDateTime(QDate(2009, 12, 31), QTime(0, 0, 0)), "STIM 00:00:00", "SDAT 31 12 2009"},
        {QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59)), "STIM 23:59:59", "SDAT 01 01 2000"},
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(CDateTimeCommands::TimeCommand(c.moment), c.time);
        EXPECT_EQ(CDateTimeCommands::DateCommand(c.moment), c.date);
    }
}

TEST_F(Sequence, RevertSendsTheFactoryFileAndSetsTheClock) {
    // The factory configuration shipped with the programs.
    const std::string shipped = CCommunicatorVorn::FindFactoryConfiguration("ZT4700");
    ASSERT_FALSE(shipped.empty());
    EXPECT_TRUE(Revert());
    EXPECT_EQ(state.GetProgressText(), "Reverting to factory default...");
    // Revert sends the shipped file itself, not a copy in the work folder.
    EXPECT_EQ(link.DownloadedPath(), shipped);
    EXPECT_EQ(link.Commands(), (std::vector<std::string>{"STIM 14:05:09", "SDAT 07 03 2025"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{Success});
}

TEST_F(Sequence, RevertFailuresSayOnceThatNothingWasWritten) {
    WriteFile("ZT4700/default.bin", "factory");
    link.script.downloadOk = false;
    EXPECT_FALSE(Revert());
    EXPECT_EQ(Texts(), std::vector<std::string>{Failed});

    prompt.Clear();
    // With a flat battery the job stops before the transfer, so no time or date command is sent
    // either.
    link.script.battery = 0;
    EXPECT_FALSE(Revert());
    EXPECT_EQ(Texts(), std::vector<std::string>{CCommunicatorVorn::BatteryText});
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(Sequence, RevertNeedsAPortARemoteOfTheMakerAndAYes) {
    const std::string question =
        "You are about to revert your remote control with the original default configuration "
        "file!\nAll changes made on the remote control will be lost.\nDo you want to continue?";
    // Confirm checks the port first, then the maker number in the boot text, and only then asks
    // the user; each failing step shows its own message and returns false.
    port = 0;
    EXPECT_FALSE(CRevertSequence::Confirm(communicator, remote));
    EXPECT_EQ(Texts(), std::vector<std::string>{SetUpText});

    port = 2;
    prompt.Clear();
    // A boot text with another maker number fails the check, but the number read is still stored
    // on the remote record.
    link.script.bootText = "OEM 35243";
    EXPECT_FALSE(CRevertSequence::Confirm(communicator, remote));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"The Remote Control is not connected to your computer"});
    EXPECT_EQ(remote.GetConnectedOEM(), "35243");

    link.script.bootText = "OEM 45323";
    // Both answers show the same warning with Yes and No buttons, and only Yes lets the revert go
    // on.
    for (const auto answer : {CPrompt::Answer::No, CPrompt::Answer::Yes}) {
        prompt.Clear();
        prompt.Reply(answer);
        EXPECT_EQ(CRevertSequence::Confirm(communicator, remote), answer == CPrompt::Answer::Yes);
        ASSERT_EQ(Texts(), std::vector<std::string>{question});
        EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
        EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
    }
}

TEST_F(Sequence, UploadReceivesTranslatesAndPacksAnOpenableFile) {
    // The remote returns the binary made from the test document, so the packed result can be
    // compared with that document.
    link.script.uploadBytes = DeviceBinary();
    WriteFile("DATA/stale.txt", "old");
    WriteFile("DATA_UPLOAD/stale.txt", "old");
    EXPECT_TRUE(Upload());
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(state.GetProgressText(), "Uploading");
    EXPECT_TRUE(Entries("DATA").isEmpty());
    // The stale file is removed from DATA_UPLOAD, which then holds the packed file.
    EXPECT_FALSE(Exists("DATA_UPLOAD/stale.txt"));

    const std::string packed = CUploadSequence::GetPackedFile();
    EXPECT_EQ(packed, Home("DATA_UPLOAD/zazadazudi.zcf"));
    // The packed file carries its type and version in the archive comment.
    EXPECT_EQ(CCompression::GetGlobalComment(packed), "Type:009\nVersion:001.000\n");
    CDocVorn opened(app);
    ASSERT_TRUE(io.Load(opened, packed));
    // Loading through the same IO object shows the file opens, and its folder count matches the
    // document the binary came from.
    EXPECT_EQ(opened.GetNrOfFolders(), document.GetNrOfFolders());
    EXPECT_EQ(Asked("GetBootInformation"), 1);
    EXPECT_EQ(Asked("GetProductInformation"), 1);
}

TEST_F(Sequence, UploadFromAnotherModelIsOnlyLogged) {
    // The product answer names another model, so the upload stops after identification without any
    // prompt.
    link.script.productText = "PROD QM250\r\n";
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_NE(LogText().find("CMainFrame::OnStartUpload, failure => unknown device"),
              std::string::npos);
    EXPECT_EQ(remote.GetConnectedPID(), "QM250");
    // No call starting with UploadCF was made, so nothing was received.
    for (const std::string& call : link.Calls())
        EXPECT_NE(call.rfind("UploadCF", 0), 0u);
}

TEST_F(Sequence, UploadFaultsShowTheirMessage) {
    // With no port the job fails before any call on the link.
    port = 0;
    EXPECT_FALSE(Upload());
    EXPECT_EQ(Texts(), std::vector<std::string>{SetUpText});
    EXPECT_TRUE(link.Calls().empty());

    // A binary that does not translate.
    port = 2;
    prompt.Clear();
    // These bytes do not translate into a document, so the upload fails with its own message and
    // no packed file is written.
    link.script.uploadBytes = "not a device binary";
    EXPECT_FALSE(Upload());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Upload process has failed"});
    EXPECT_FALSE(Exists("DATA_UPLOAD/zazadazudi.zcf"));
}

} // namespace
