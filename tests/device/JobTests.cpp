/*
 * These tests drive background jobs through CProgressController against the fixture's scripted
 * device link: download, revert, upload, save, load, import, IR learning and emulator preparation.
 * Each test starts a worker through the controller. It then either polls the worker to the end
 * with RunToEnd, as the dialog's timer would, or cancels it at a chosen step. Afterwards it checks
 * the outcome, the emitted signals, the link's recorded calls and commands, the prompts shown and
 * whether the DATA work folder is empty. Helper workers and a held document interface let a test
 * stop a job at an exact point. CWorkerThread::WaitForAllWorkers makes sure abandoned workers have
 * ended before the test checks what they left behind.
 */
#include "CcfTestWriter.h"
#include "CompletionEvent.h"
#include "ConfigurationGenerator.h"
#include "DeviceFixture.h"
#include "DocVorn.h"
#include "DocumentIO.h"
#include "EmulatorProcess.h"
#include "EmulatorStarter.h"
#include "Factory.h"
#include "JobState.h"
#include "LearnResult.h"
#include "Progress.h"
#include "ProgressController.h"
#include "ProgressThread.h"
#include "RecoveryCopies.h"
#include "ThreadDownload.h"
#include "ThreadRevert.h"
#include "ThreadUpload.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Tick = CProgressController::Tick;
using Outcome = CProgressController::CancelOutcome;

// Fills the fixture's document with a small configuration. It also removes the settle wait after
// transfers and fixes the clock, so the time and date commands sent after a transfer have known
// text.
class Jobs : public CDeviceFixture {
protected:
    void SetUp() override {
        CDeviceFixture::SetUp();
        FillSmallConfiguration(document);
        // Zero settle lets transfers end at once. CancelEndsTheRemotesRestartWaitAtOnce sets an
        // hour instead, to show that a cancel cuts that wait short.
        timing.settle = 0ms;
        timing.clock = [] { return QDateTime(QDate(2024, 11, 2), QTime(8, 30, 0)); };
    }

    // Polls as the dialog's timer would until the job ends.
    static Tick RunToEnd(CProgressController& controller) {
        // The 20-second deadline keeps a hung worker from hanging the test. In that case the
        // returned tick is still Running, and the caller's expectation fails.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        Tick tick = controller.Poll();
        while (tick == Tick::Running && std::chrono::steady_clock::now() < deadline)
            tick = controller.Poll();
        return tick;
    }

    std::unique_ptr<CThreadDownload> DownloadWorker() {
        // The worker refers to the fixture's document, communicator and timing, so all three must
        // outlive it.
        return std::make_unique<CThreadDownload>(document, communicator, timing);
    }

    CZcfDocumentIO io;
    // Members are built in declaration order: io exists before app refers to it, and app exists
    // before document.
    CAppContext app{prompt, &log, io};
    CDocVorn document{app};
    CTransferTiming timing;
};

TEST(ProgressTypes, TitlesTextsAndTimerPeriods) {
    struct Row {
        int value;
        std::string name;
        std::string title;
        int period;
    };
    // Each progress type value must map to this name, title and timer period. The controller built
    // for that type must report the same period.
    const std::vector<Row> table = {
        {0, "PROG_DOWNLOAD", "Download Process", 500},
        {1, "PROG_UPLOAD", "Uploading configuration", 500},
        {2, "PROG_LOAD", "Loading configuration", 50},
        {3, "PROG_SAVE", "Saving configuration", 50},
        {4, "PROG_REVERT", "Reverting to factory default", 500},
        {5, "PROG_IMPORT", "Importing configuration...", 50},
        {6, "PROG_SIMULATE", "Starting Up Tessaro Simulator", 50},
        {7, "PROG_GALLERY_IMPORT", "Importing gallery database...", 50},
        {8, "PROG_IR_IMPORT", "Importing IR codes...", 50},
    };
    for (const Row& row : table) {
        const CProgressType::Info* info = CProgressType::Find(row.value);
        ASSERT_NE(info, nullptr) << row.value;
        EXPECT_EQ(info->type, row.value);
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->title, row.title);
        EXPECT_EQ(info->timerPeriodMs, row.period);
        CProgressController controller(info->type);
        EXPECT_EQ(controller.GetTimerPeriod(), row.period);
    }
    // Values outside 0 to 8 find no entry.
    EXPECT_EQ(CProgressType::Find(9), nullptr);
    EXPECT_EQ(CProgressType::Find(-1), nullptr);
    EXPECT_EQ(CProgressType::Title(CProgressType::PROG_SAVE, false), "Generating configuration");
    EXPECT_EQ(CProgressType::FirstText(CProgressType::PROG_SAVE, "den.zcf"), "Saving den.zcf...");
    EXPECT_EQ(CProgressType::FirstText(CProgressType::PROG_SIMULATE), "Preparing for simulation");
    EXPECT_EQ(CProgressType::FirstText(CProgressType::PROG_UPLOAD), "Uploading configuration");
}

TEST_F(Jobs, DownloadShowsTheRemotesProgressAndEndsWithOk) {
    // The download is held inside DownloadCF, so the test can change the remote's progress and job
    // name between polls.
    link.script.blockIn = "DownloadCF";
    CProgressController controller(CProgressType::PROG_DOWNLOAD, &link);
    std::vector<std::pair<int, std::string>> shown;
    std::vector<bool> finished;
    QObject::connect(&controller, &CProgressController::ProgressChanged,
                     [&shown](int value, const QString& text) {
                         shown.emplace_back(value, text.toStdString());
                     });
    QObject::connect(&controller, &CProgressController::Finished,
                     [&finished](bool ok) { finished.push_back(ok); });
    EXPECT_EQ(controller.GetTitle(), "Download Process");
    ASSERT_TRUE(controller.Start(DownloadWorker()));
    EXPECT_EQ(controller.GetProgressText(), "Download Process");
    link.WaitUntilBlocked();

    link.SetProgress(37);
    link.SetJobName("Writing flash");
    // Each Poll reads the link's progress and job name, so 37 and "Writing flash" show together.
    EXPECT_EQ(controller.Poll(), Tick::Running);
    EXPECT_EQ(controller.GetProgressValue(), 37);
    EXPECT_EQ(controller.GetProgressText(), "Writing flash");
    // Without a job name of the remote the worker's own text shows.
    link.SetJobName("");
    EXPECT_EQ(controller.Poll(), Tick::Running);
    EXPECT_EQ(controller.GetProgressText(), "Downloading configuration...");
    // A tick that changes nothing tells nothing.
    EXPECT_EQ(controller.Poll(), Tick::Running);
    // Only two ProgressChanged emissions appear, because the third poll found the same value and
    // text.
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{
                         {37, "Writing flash"}, {37, "Downloading configuration..."}}));

    // Cancelling ends at once, although the remote's call still blocks until told.
    EXPECT_TRUE(finished.empty());
    // Cancel emits Finished(false) and returns Cancelled before the worker leaves its held call.
    // It also reaches the link's Cancel, which is what releases the hold.
    EXPECT_EQ(controller.Cancel(), Outcome::Cancelled);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_TRUE(link.WasCancelled());
    EXPECT_TRUE(Entries("DATA").isEmpty());
    EXPECT_FALSE(controller.IsRunning());
    // Once cancelled, every Poll reports Cancel and a second Cancel is refused.
    EXPECT_EQ(controller.Poll(), Tick::Cancel);
    EXPECT_EQ(controller.Cancel(), Outcome::Refused);

    // After the abandoned worker ends, nothing has been prompted or written. No time or date
    // command was sent either, since the failed download stopped the worker first.
    ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    // The abandoned worker said nothing more and left the work folder empty.
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_TRUE(Entries("DATA").isEmpty()) << Entries("DATA").join(",").toStdString();
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(Jobs, CancelEndsTheRemotesRestartWaitAtOnce) {
    // A one-hour settle would hold the worker after its download. Polling DownloadedPath shows the
    // download call has happened, and the cancel must then end the wait within the 10 s given to
    // WaitForAllWorkers. No commands follow, because they would come after the wait.
    timing.settle = std::chrono::hours(1);
    CProgressController controller(CProgressType::PROG_DOWNLOAD, &link);
    ASSERT_TRUE(controller.Start(DownloadWorker()));
    while (link.DownloadedPath().empty())
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(controller.Cancel(), Outcome::Cancelled);
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_TRUE(Entries("DATA").isEmpty());
}

// A configuration file interface whose packing (the recovery copy a download writes while
// it holds its document) waits until the test lets it go.
class CHeldPacking : public CDocumentIO {
public:
    // Forwards every call to the wrapped interface, which must outlive this object.
    explicit CHeldPacking(CDocumentIO& io) : m_io(io) {}

    // Returns once Pack has been entered. A future can be taken from a promise only once, so this
    // may be called only once.
    void WaitUntilPacking() { m_entered.get_future().wait(); }
    void Release() { m_release.set_value(); }

    bool Save(CDocVorn& document, const std::string& path) override {
        return m_io.Save(document, path);
    }
    bool Load(CDocVorn& document, const std::string& path) override {
        return m_io.Load(document, path);
    }
    bool Pack(const CDocVorn& document, const std::string& folder,
              const std::string& path) override {
        // A promise can be set only once, so each object supports one Pack call and one Release.
        m_entered.set_value();
        m_released.wait();
        return m_io.Pack(document, folder, path);
    }
    int GetDocumentType(const std::string& path) override { return m_io.GetDocumentType(path); }
    int GetDocumentVersionMajor(const std::string& path) override {
        return m_io.GetDocumentVersionMajor(path);
    }
    int GetDocumentVersionMinor(const std::string& path) override {
        return m_io.GetDocumentVersionMinor(path);
    }

private:
    CDocumentIO& m_io;
    std::promise<void> m_entered;
    std::promise<void> m_release;
    // Shared so that Pack can wait on it. It is initialised after m_release because of declaration
    // order, which it depends on.
    std::shared_future<void> m_released = m_release.get_future().share();
};

// The document is destroyed as soon as the cancel returns: a worker still reading it would
// be caught by the address sanitizer.
TEST_F(Jobs, ADownloadWritingItsDocumentIsCancelledOnceTheWriteIsDone) {
    CHeldPacking held(io);
    CAppContext heldApp(prompt, &log, held);
    auto written = std::make_unique<CDocVorn>(heldApp);
    FillSmallConfiguration(*written);
    CProgressController controller(CProgressType::PROG_DOWNLOAD, &link);
    ASSERT_TRUE(
        controller.Start(std::make_unique<CThreadDownload>(*written, communicator, timing)));
    held.WaitUntilPacking();
    // The release comes 50 ms later from another thread, while the test's own thread sits in
    // Cancel.
    auto release = std::async(std::launch::async, [&held] {
        std::this_thread::sleep_for(50ms);
        held.Release();
    });
    // Cancel returns only after the held Pack has been released and has finished, so the document
    // can be destroyed on the next line.
    EXPECT_EQ(controller.Cancel(), Outcome::Cancelled);
    written.reset();
    EXPECT_TRUE(Entries("DATA").isEmpty());
    EXPECT_EQ(controller.Poll(), Tick::Cancel);
    release.get();

    ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    EXPECT_TRUE(Entries("DATA").isEmpty());
    // The cancelled download stops after packing and never reaches the link.
    EXPECT_TRUE(link.Calls().empty());
    EXPECT_TRUE(prompt.GetShown().empty());
}

TEST_F(Jobs, TransfersEndWithTheirResult) {
    // The revert below reads this file as the model's default.
    WriteFile("ZT4700/default.bin", "factory");
    {
        CProgressController controller(CProgressType::PROG_DOWNLOAD, &link);
        ASSERT_TRUE(controller.Start(DownloadWorker()));
        EXPECT_EQ(RunToEnd(controller), Tick::Ok);
    }
    {
        CProgressController controller(CProgressType::PROG_REVERT, &link);
        ASSERT_TRUE(controller.Start(
            std::make_unique<CThreadRevert>(communicator, &log, "ZT4700", timing)));
        EXPECT_EQ(RunToEnd(controller), Tick::Ok);
    }
    // Each successful transfer ends with a time command and then a date command taken from the
    // fixed clock, so two transfers give the pair twice.
    EXPECT_EQ(link.Commands(), (std::vector<std::string>{"STIM 08:30:00", "SDAT 02 11 2024",
                                                         "STIM 08:30:00", "SDAT 02 11 2024"}));
    // A remote of another model: the upload fails and the dialog ends with Cancel.
    link.script.productText = "PROD QM820\r\n";
    CProgressController controller(CProgressType::PROG_UPLOAD, &link);
    ASSERT_TRUE(controller.Start(
        std::make_unique<CThreadUpload>(communicator, &log, CProductRecord::ZT4700())));
    EXPECT_EQ(RunToEnd(controller), Tick::Cancel);
}

TEST_F(Jobs, ASaveCannotBeCancelled) {
    document.SetFileName(Home("saved.zcf"));
    CProgressController controller(CProgressType::PROG_SAVE);
    // The file name given here appears in the first progress text.
    controller.SetSaveFile("saved.zcf", true);
    EXPECT_EQ(controller.GetTitle(), "Saving configuration");
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobSave);
    worker->SetDocument(&document);
    ASSERT_TRUE(controller.Start(std::move(worker)));
    EXPECT_EQ(controller.GetProgressText(), "Saving saved.zcf...");
    // A save refuses Cancel and runs to the end, keeping its first text throughout.
    EXPECT_EQ(controller.Cancel(), Outcome::Refused);
    EXPECT_EQ(RunToEnd(controller), Tick::Ok);
    EXPECT_EQ(controller.GetProgressText(), "Saving saved.zcf...");
    EXPECT_TRUE(Exists("saved.zcf"));
}

TEST_F(Jobs, ALoadFillsTheDocumentAndNamesTheFile) {
    // Saves the fixture's document, then loads it into a fresh document whose folder count must
    // match.
    ASSERT_TRUE(io.Save(document, Home("kitchen.zcf")));
    CDocVorn loaded(app);
    loaded.SetFileName(Home("kitchen.zcf"));
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLoad);
    worker->SetDocument(&loaded);
    // The state is taken before the worker moves into the controller, so its text can still be
    // read after the job ends.
    const std::shared_ptr<CJobState> state = worker->GetState();
    CProgressController controller(CProgressType::PROG_LOAD);
    ASSERT_TRUE(controller.Start(std::move(worker)));
    EXPECT_EQ(RunToEnd(controller), Tick::Ok);
    EXPECT_EQ(state->GetProgressText(), "Opening kitchen.zcf...");
    EXPECT_EQ(loaded.GetNrOfFolders(), document.GetNrOfFolders());
}

TEST_F(Jobs, AFailingLoadEndsWithCancelWithinOneTick) {
    CDocVorn loaded(app);
    loaded.SetFileName(Home("missing.zcf"));
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLoad);
    worker->SetDocument(&loaded);
    CProgressController controller(CProgressType::PROG_LOAD);
    ASSERT_TRUE(controller.Start(std::move(worker)));
    // Once all workers have ended, the load has already failed, so a single Poll must report
    // Cancel.
    ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    EXPECT_EQ(controller.Poll(), Tick::Cancel);
}

// A worker that stands still: until cancelled, or, given a release, inside its document
// until released (telling when it got there).
class CStandingWorker : public CWorkerThread {
public:
    // With no release given, Run waits on the job state for up to an hour or until a cancel.
    CStandingWorker() = default;
    CStandingWorker(std::promise<void>& entered, std::future<void> release)
        : m_entered(&entered), m_release(std::move(release)) {}

protected:
    bool Run() override {
        if (!m_entered)
            return State().Wait(std::chrono::hours(1));
        // While this use is held, the owner's TryAbandonDocument fails. Usable reports whether the
        // document had already been abandoned.
        const CJobState::DocumentUse use(State());
        m_entered->set_value();
        m_release.wait();
        return use.Usable();
    }

private:
    std::promise<void>* m_entered = nullptr;
    std::future<void> m_release;
};

TEST_F(Jobs, ACancelledLoadClosesItsDocumentUnlessTheReaderIsBusy) {
    // A leftover file in the work folder, which a cancel that closes the document must remove.
    WriteFile("DATA/ZazadaZudi.xml", "half");
    {
        CProgressController controller(CProgressType::PROG_LOAD);
        ASSERT_TRUE(controller.Start(std::make_unique<CStandingWorker>()));
        // The worker holds no document use, so the cancel closes the document and clears DATA.
        EXPECT_EQ(controller.Cancel(), Outcome::CloseDocument);
        EXPECT_TRUE(Entries("DATA").isEmpty());
    }
    std::promise<void> entered;
    std::promise<void> release;
    CProgressController controller(CProgressType::PROG_LOAD);
    ASSERT_TRUE(controller.Start(std::make_unique<CStandingWorker>(entered, release.get_future())));
    entered.get_future().wait();
    // The worker is inside its document, so the cancel is refused and the job keeps running until
    // released, then ends Ok.
    EXPECT_EQ(controller.Cancel(), Outcome::Refused);
    EXPECT_TRUE(controller.IsRunning());
    release.set_value();
    EXPECT_EQ(RunToEnd(controller), Tick::Ok);
}

// A load after a save starts from nothing, not from where the save ended.
TEST_F(Jobs, ALoadAfterASaveStartsFromNothing) {
    // Leaves the shared progress at 100, as a finished save would. The new controller must still
    // show 0.
    CProgress::Set(100);
    CProgressController controller(CProgressType::PROG_LOAD);
    ASSERT_TRUE(controller.Start(std::make_unique<CStandingWorker>()));
    EXPECT_EQ(controller.Poll(), Tick::Running);
    EXPECT_EQ(controller.GetProgressValue(), 0);
    EXPECT_EQ(controller.Cancel(), Outcome::CloseDocument);
}

TEST(JobState, AnAbandonedDocumentIsNeverUsedAgain) {
    CJobState state;
    {
        const CJobState::DocumentUse use(state);
        EXPECT_TRUE(use.Usable());
        // The owner cannot take the document away while the worker holds it.
        EXPECT_FALSE(
            std::async(std::launch::async, [&state] { return state.TryAbandonDocument(); }).get());
    }
    // Abandoning succeeds once no DocumentUse holds the document, and every later use finds it
    // unusable.
    EXPECT_TRUE(state.TryAbandonDocument());
    EXPECT_FALSE(CJobState::DocumentUse(state).Usable());

    // Wait returns true when the time runs out without a cancel, and false once a cancel has been
    // requested, even with an hour to wait.
    EXPECT_TRUE(state.Wait(1ms));
    state.RequestCancel();
    EXPECT_FALSE(state.Wait(std::chrono::hours(1)));
}

TEST_F(Jobs, TheLearnJobSignalsTheLearningDialog) {
    // The worker runs without a controller and signals this shared event when done. The event is
    // reset before each round: learning succeeds in the first round and fails in the second.
    const auto learnEvent = std::make_shared<CCompletionEvent>(CCompletionEvent::LearnIREventName);
    const CProgressController progress(CProgressType::PROG_LOAD);
    for (const bool learns : {true, false}) {
        learnEvent->Reset();
        link.script.learnOk = learns;
        const auto result = std::make_shared<CLearnResult>();
        auto worker = std::make_unique<CProgressThread>(CProgressThread::JobLearn);
        worker->SetLearn(
            &link, [this] { return port; }, result);
        worker->SetOwner(learnEvent);
        ASSERT_TRUE(CWorkerThread::Start(std::move(worker)));
        ASSERT_TRUE(learnEvent->Wait(10s));
        EXPECT_EQ(learnEvent->GetName(), "Vornedit LearnIR Event");
        // The controller's own event stays unset, so the worker signals only the owner it was
        // given.
        EXPECT_FALSE(progress.GetEvent()->IsSet());
        EXPECT_EQ(result->IsLearned(), learns);
        if (learns) {
            EXPECT_EQ(result->GetCode(), (std::vector<std::uint8_t>{1, 2, 3}));
            EXPECT_EQ(result->GetErrorText(), "");
        } else {
            EXPECT_TRUE(result->GetCode().empty());
            // On failure the result carries the link's scripted error text and no code.
            EXPECT_EQ(result->GetErrorText(), "Error 0102 learn");
        }
    }
    EXPECT_EQ(link.Calls().back(), "LearnIRCode(2)");
}

TEST_F(Jobs, AFailingImportEndsWithCancel) {
    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobImport);
    worker->SetImport(Home("absent.ccf"), Home("imported.zcf"));
    CProgressController controller(CProgressType::PROG_IMPORT);
    EXPECT_EQ(controller.GetTitle(), "Importing configuration...");
    ASSERT_TRUE(controller.Start(std::move(worker)));
    // Converting a missing CCF file fails, and no output file is written.
    EXPECT_EQ(RunToEnd(controller), Tick::Cancel);
    EXPECT_FALSE(Exists("imported.zcf"));
}

class Import : public Jobs {
protected:
    std::unique_ptr<CProgressThread> ImportWorker(const std::string& ccf) {
        auto worker = std::make_unique<CProgressThread>(CProgressThread::JobImport);
        worker->SetImport(ccf, Home("imported.zcf"));
        return worker;
    }
    // The imported file and any temporary file beside it.
    QStringList Made() const {
        // The hidden pattern also catches a temporary file whose name starts with a dot beside the
        // target.
        return QDir(home.path()).entryList({"imported*", ".imported*"}, QDir::Files | QDir::Hidden);
    }

    // Encoded once per test and used both as a file's content and as the bytes written into the
    // pipe.
    const std::vector<std::uint8_t> ccf = CCcfTestWriter().Encode();
};

TEST_F(Import, WritesTheConfigurationFileAndNothingElse) {
    WriteFile("living.ccf", QByteArray(reinterpret_cast<const char*>(ccf.data()),
                                       static_cast<qsizetype>(ccf.size())));
    CProgressController controller(CProgressType::PROG_IMPORT);
    ASSERT_TRUE(controller.Start(ImportWorker(Home("living.ccf"))));
    EXPECT_EQ(RunToEnd(controller), Tick::Ok);
    EXPECT_EQ(CFactory::GetDocumentType(Home("imported.zcf")), 9);
    EXPECT_EQ(Made(), QStringList{"imported.zcf"});
    EXPECT_TRUE(Entries("DATA").isEmpty());
}

// The CCF file is a pipe: the import waits in its reading until the test writes the file, so
// the cancel comes while the conversion runs. The conversion then ends, and the import puts
// nothing in place: the earlier file stays as it was.
TEST_F(Import, ACancelDuringTheConversionLeavesNoFile) {
    WriteFile("imported.zcf", "earlier");
    const std::string pipe = Home("living.ccf");
    // A named pipe makes the import's read block until the test writes the data.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    CProgressController controller(CProgressType::PROG_IMPORT);
    ASSERT_TRUE(controller.Start(ImportWorker(pipe)));
    // Opening the pipe for writing succeeds once the import opened it for reading.
    int fd = -1;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // With O_NONBLOCK, the open fails with ENXIO until a reader has opened the pipe, instead of
    // blocking the test. The loop retries for up to 10 s.
    while ((fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(controller.Cancel(), Outcome::Cancelled);
    // Clearing the flags makes the write blocking, so every byte reaches the import.
    ASSERT_EQ(::fcntl(fd, F_SETFL, 0), 0);
    EXPECT_EQ(::write(fd, ccf.data(), ccf.size()), static_cast<ssize_t>(ccf.size()));
    ::close(fd);

    ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    QFile earlier(home.filePath("imported.zcf"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(Made(), QStringList{"imported.zcf"});
    EXPECT_TRUE(Entries("DATA").isEmpty());
}

class Emulator : public Jobs {
protected:
    // A stand-in emulator that writes its arguments into a file.
    std::string FakeEmulator() {
        const QString script = home.filePath("fake-emulator.sh");
        // The script writes its argument count and first argument, separated by a colon, into
        // emulator-args.txt.
        WriteFile("fake-emulator.sh",
                  ("#!/bin/sh\necho \"$#:$1\" > '" + home.filePath("emulator-args.txt") + "'\n")
                      .toUtf8());
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        return script.toStdString();
    }

    QByteArray ReadArgs() {
        QFile file(home.filePath("emulator-args.txt"));
        // Waits up to 5 s (500 tries of 10 ms) for the file, then 20 ms more so the shell can
        // finish writing it.
        for (int i = 0; i < 500 && !file.exists(); ++i)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(20ms);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CEmulatorProcess process;
};

TEST_F(Emulator, PreparesTranslatesAndStartsTheEmulatorOnTheBinary) {
    WriteFile("SIMULATOR/stale.txt", "old");
    CEmulatorStarter starter(prompt, registry.get(), process);
    EXPECT_EQ(CEmulatorStarter::DefaultProgram(),
              QFileInfo("/proc/self/exe").canonicalPath().toStdString() + "/tessaro-emulator");
    starter.SetProgram(FakeEmulator());
    // Prepare clears the SIMULATOR folder and points the registry entry at the home folder.
    starter.Prepare();
    EXPECT_EQ(registry->GetRegistryText("QM410_IRDatabase"), home.path().toStdString());
    EXPECT_TRUE(Entries("SIMULATOR").isEmpty());

    auto worker = std::make_unique<CProgressThread>(CProgressThread::JobSimulate);
    worker->SetDocument(&document);
    CProgressController controller(CProgressType::PROG_SIMULATE);
    ASSERT_TRUE(controller.Start(std::move(worker)));
    EXPECT_EQ(controller.GetProgressText(), "Preparing for simulation");
    const bool prepared = RunToEnd(controller) == Tick::Ok;
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(Exists("SIMULATOR/zazadazudi.cf"));
    // Preparation also leaves a recovery copy beside the document's file.
    EXPECT_EQ(CFactory::GetDocumentType(CRecoveryCopies::PathFor(document.GetFileName())), 9);

    EXPECT_TRUE(starter.Launch(prepared));
    // "1:" means the emulator got exactly one argument: the prepared file.
    EXPECT_EQ(ReadArgs().trimmed().toStdString(), "1:" + Home("SIMULATOR/zazadazudi.cf"));
    EXPECT_TRUE(prompt.GetShown().empty());
    process.Terminate();
    EXPECT_FALSE(process.IsRunning());
}

TEST_F(Emulator, AFailedPreparationOrAMissingProgramIsTold) {
    CEmulatorStarter starter(prompt, registry.get(), process);
    starter.SetProgram(FakeEmulator());
    // A failed preparation is told without starting anything, and so is a missing program. Both
    // show the same text, and no process runs.
    EXPECT_FALSE(starter.Launch(false));
    starter.SetProgram(Home("no-such-emulator"));
    EXPECT_FALSE(starter.Launch(true));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Could not load the emulator.",
                                                 "Could not load the emulator."}));
    EXPECT_FALSE(process.IsRunning());
}

} // namespace
