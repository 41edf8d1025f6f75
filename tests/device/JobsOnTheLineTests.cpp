#include "AppContext.h"
#include "CommunicatorVorn.h"
#include "CompletionEvent.h"
#include "ConfigurationGenerator.h"
#include "ConnectedRemote.h"
#include "DocVorn.h"
#include "ProgressController.h"
#include "ScriptedPrompt.h"
#include "ThreadDownload.h"
#include "ThreadUpload.h"
#include "TraceLog.h"
#include "UploadSequence.h"
#include "VirtualRemoteFixture.h"
#include "WorkerThread.h"
#include "ZcfDocumentIO.h"

#include <QEventLoop>
#include <QTimer>

namespace {

using namespace linktest;
using namespace std::chrono_literals;

// Every message Qt prints while it lives, from any thread.
class CQtMessages {
public:
    CQtMessages() {
        s_messages = &m_messages;
        m_previous = qInstallMessageHandler(&CQtMessages::Keep);
    }
    ~CQtMessages() {
        qInstallMessageHandler(m_previous);
        s_messages = nullptr;
    }
    CQtMessages(const CQtMessages&) = delete;
    CQtMessages& operator=(const CQtMessages&) = delete;

    std::vector<std::string> Get() const {
        const std::lock_guard lock(s_mutex);
        return m_messages;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        const std::lock_guard lock(s_mutex);
        if (s_messages)
            s_messages->push_back(message.toStdString());
    }

    static inline std::mutex s_mutex;
    static inline std::vector<std::string>* s_messages = nullptr;
    std::vector<std::string> m_messages;
    QtMessageHandler m_previous = nullptr;
};

// The transfers as the editor runs them: background jobs that the owner follows through the
// job's signals in its event loop, over the virtual remote's pseudo-terminal.
class JobsOnTheLine : public RemoteOnPty {
protected:
    void SetUp() override {
        RemoteOnPty::SetUp();
        CConfigurationGenerator::Options options;
        options.bitmapFolder = Path("pictures");
        QDir().mkpath(QString::fromStdString(options.bitmapFolder));
        options.devices = 2;
        CConfigurationGenerator::Fill(document, options);
        timing.settle = 0ms;
    }
    void TearDown() override {
        EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
        RemoteOnPty::TearDown();
    }

    // Runs the job in an event loop until its Finished signal; its result.
    static bool RunInEventLoop(CProgressType::Type type, CDeviceLink& link,
                               std::unique_ptr<CWorkerThread> worker) {
        CProgressController job(type, &link);
        QEventLoop loop;
        bool result = false;
        int finished = 0;
        QObject::connect(&job, &CProgressController::Finished, [&](bool ok) {
            result = ok;
            ++finished;
            loop.quit();
        });
        if (!job.Start(std::move(worker)))
            return false;
        QTimer::singleShot(20s, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(finished, 1);
        return result;
    }

    CScriptedPrompt prompt;
    CTraceLog log;
    CZcfDocumentIO io;
    CAppContext app{prompt, &log, io};
    CDocVorn document{app};
    CConnectedRemote remote;
    CTransferTiming timing;
};

TEST_F(JobsOnTheLine, DownloadAndUploadEndThroughTheirSignalsWithoutQtWarnings) {
    StartRemote({"--oem", "45323"});
    const std::unique_ptr<CSerialDeviceLink> link = MakeLink();
    CCommunicatorVorn communicator(
        *link, prompt, &log, [] { return Port; }, remote);
    const CQtMessages messages;

    EXPECT_TRUE(RunInEventLoop(CProgressType::PROG_DOWNLOAD, *link,
                               std::make_unique<CThreadDownload>(document, communicator, timing)));
    ASSERT_EQ(prompt.LastText(),
              "The Download process succeeded.\nThe configuration is downloaded into the "
              "remote\ncontrol");
    EXPECT_TRUE(RunInEventLoop(
        CProgressType::PROG_UPLOAD, *link,
        std::make_unique<CThreadUpload>(communicator, &log, CProductRecord::ZT4700())));
    CDocVorn uploaded(app);
    ASSERT_TRUE(io.Load(uploaded, CUploadSequence::GetPackedFile()));
    EXPECT_EQ(uploaded.GetNrOfFolders(), document.GetNrOfFolders());

    // The serial port lives on the jobs' threads: Qt has nothing to say about it.
    EXPECT_EQ(messages.Get(), std::vector<std::string>{});
}

// A job's window shows nothing of the job before: until the link works for it, the worker's
// own text and no progress, not the last job's last step at 100%.
TEST_F(JobsOnTheLine, AJobStartsWithoutTheLastJobsStepOrProgress) {
    StartRemote();
    const std::unique_ptr<CSerialDeviceLink> link = MakeLink();
    CCommunicatorVorn communicator(
        *link, prompt, &log, [] { return Port; }, remote);
    ASSERT_TRUE(RunInEventLoop(CProgressType::PROG_DOWNLOAD, *link,
                               std::make_unique<CThreadDownload>(document, communicator, timing)));

    CProgressController job(CProgressType::PROG_DOWNLOAD, link.get());
    ASSERT_TRUE(job.Start(std::make_unique<CThreadDownload>(document, communicator, timing)));
    job.Poll();
    EXPECT_EQ(job.GetProgressValue(), 0);
    EXPECT_NE(job.GetProgressText(), "Sending command");
    while (job.Poll() == CProgressController::Tick::Running)
        job.GetEvent()->Wait(10ms);
}

} // namespace
