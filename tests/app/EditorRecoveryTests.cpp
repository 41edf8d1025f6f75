#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FileOpener.h"
#include "FolderPage.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "MessageBoxPrompt.h"
#include "RecoveryCopies.h"
#include "RecoveryKeeper.h"
#include "SampleEditorFixture.h"
#include "SingleInstance.h"
#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using EditorRecoveryTest = CSampleEditorFixture;
using EditorHangTest = CEditorFixture;

// The widget count of the sample's TV page in a document.
int TvWidgets(CDocVorn& document) {
    auto* tv = dynamic_cast<CFolderPage*>(document.GetFolder(2)->GetFolder(0));
    return tv ? tv->GetNrOfWidgets() : -1;
}

} // namespace

// The editor is told to end (SIGTERM, as at a shutdown) after an edit that was never saved:
// the next start offers the edit by the configuration's own name, and it opens as that
// configuration, modified.
TEST_F(EditorRecoveryTest, AnEditSurvivesSigtermAndIsOfferedByItsName) {
    const std::string file = document->GetFileName();
    const int before = TvWidgets(*document);
    QTimer::singleShot(0, &Frame(), [&] {
        ClickPageBackground();
        Action("insertButton")->trigger();
        raise(SIGTERM);
    });
    // A guard: an editor that does not end on the signal fails here instead of hanging.
    QTimer::singleShot(20000, &Frame(), [] { QCoreApplication::exit(1); });
    ASSERT_EQ(QApplication::exec(), 0);
    app->ExitInstance();
    app.reset();

    const std::vector<CRecoveryCopies::Copy> copies = CRecoveryCopies::List();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].original, file);
    prompt.Clear();
    prompt.Reply(CPrompt::Answer::Yes);
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    ASSERT_FALSE(prompt.GetShown().empty());
    EXPECT_EQ(prompt.GetShown()[0].text, CZazadaZudiApp::RecoveryQuestion(file));
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 1);
    CDocVorn& recovered = *Frame().GetDocuments().GetDocument(0);
    EXPECT_EQ(recovered.GetFileName(), file);
    EXPECT_TRUE(recovered.GetModified());
    EXPECT_TRUE(recovered.IsRecovered());
    EXPECT_EQ(TvWidgets(recovered), before + 1);
    EXPECT_TRUE(CRecoveryCopies::List().empty());
    // Its first save asks where, offering its own name.
    prompt.ChooseFile("");
    Frame().GetActions().Get("save")->trigger();
    ASSERT_FALSE(prompt.GetFileDialogs().empty());
    EXPECT_EQ(prompt.GetFileDialogs().back().proposedName, "sample.zcf");
}

// Every few minutes each modified configuration is copied under a name of its own (two of
// the same name in different folders too); a save or a close by the user removes its copy.
TEST_F(EditorRecoveryTest, ModifiedConfigurationsAreCopiedEachUnderItsOwnName) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("other"))));
    const std::string twin = Path("other/sample.zcf");
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(document->GetFileName()), QString::fromStdString(twin)));
    // The editor started again with a one-second interval.
    const std::string first = document->GetFileName();
    Frame().close();
    app->ExitInstance();
    app.reset();
    // A copy an earlier run left and the user kept stays throughout.
    const std::string kept = CRecoveryCopies::Folder() + "/kept.zcf";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(twin), QString::fromStdString(kept)));
    registry->SaveRegistryValue(CRecoveryKeeper::IntervalSetting, 1);
    prompt.Clear();
    prompt.Reply(CPrompt::Answer::Cancel); // the kept copy stays
    ASSERT_EQ(StartEditor({QString::fromStdString(first)}), CZazadaZudiApp::Start::Running);
    ASSERT_TRUE(Frame().GetFileOpener().OpenPath(twin, CFileOpener::Origin::Command));
    CDocumentWindows& documents = Frame().GetDocuments();
    ASSERT_EQ(documents.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        documents.GetDocument(i)->SetModified(true);
    auto originals = [] {
        std::vector<std::string> names;
        for (const CRecoveryCopies::Copy& copy : CRecoveryCopies::List())
            names.push_back(copy.original);
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> both = [&] {
        std::vector<std::string> names{first, twin, kept};
        std::sort(names.begin(), names.end());
        return names;
    }();
    EXPECT_TRUE(QTest::qWaitFor([&] { return originals() == both; }, 5000));
    EXPECT_EQ(originals(), both);

    // Saving one removes its copy.
    documents.Activate(documents.FindByFileName(first));
    Frame().GetActions().Get("save")->trigger();
    EXPECT_FALSE(documents.FindByFileName(first)->GetModified());
    std::vector<std::string> left{twin, kept};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(originals(), left);
    // Closing the other without saving removes its copy.
    prompt.Reply(CPrompt::Answer::No);
    documents.Close(documents.FindByFileName(twin));
    QTest::qWait(10);
    EXPECT_EQ(originals(), std::vector<std::string>{kept});
}

// A Save As into a folder no file can be made in (here /proc) fails; the next Save As does
// not start there.
TEST_F(EditorHangTest, AFailedSaveDoesNotBecomeTheSaveFolder) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("new")->trigger();
    const std::string folder = Path("");
    registry->SaveRegistryText("File Save Path", folder);
    prompt.ChooseFile("/proc/x.zcf");
    Frame().GetActions().Get("saveAs")->trigger();
    EXPECT_EQ(prompt.LastText().rfind("Could not save the configuration file.", 0), 0u);
    prompt.ChooseFile("");
    Frame().GetActions().Get("saveAs")->trigger();
    ASSERT_EQ(prompt.GetFileDialogs().size(), 2u);
    EXPECT_EQ(prompt.GetFileDialogs()[1].startFolder, folder);
}

namespace {

// Watches the window's thread from beside it: a step that blocks it for good ends the test
// program with a message instead of hanging it.
class CHangGuard {
public:
    explicit CHangGuard(std::string what)
        : m_thread([this, what = std::move(what)] {
              for (int i = 0; i < 300 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (!m_done) {
                  std::fprintf(stderr, "%s blocked the window thread\n", what.c_str());
                  std::_Exit(1);
              }
          }) {}
    ~CHangGuard() {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

// A named pipe or a pseudo file named on the command line (or by a later start, or the recent
// list) is refused at once: reading either would wait for good.
TEST_F(EditorHangTest, PipesAndPseudoFilesAreRefusedWithoutReadingThem) {
    const std::string pipe = Path("pipe.zcf");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    for (const std::string& path : {pipe, std::string("/proc/kmsg")}) {
        SCOPED_TRACE(path);
        prompt.Clear();
        bool opened = true;
        {
            const CHangGuard guard("opening " + path);
            opened = Frame().GetFileOpener().OpenPath(path, CFileOpener::Origin::Command);
        }
        EXPECT_FALSE(opened);
        EXPECT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);
    }
}

// The file dialog lists a folder of pseudo files (/proc, where /proc/kmsg blocks its reader)
// without reading any of them on the window's thread.
TEST_F(EditorHangTest, AFileDialogInProcStaysResponsive) {
    CMessageBoxPrompt boxes;
    bool loaded = false;
    bool closed = false;
    QElapsedTimer sinceLoaded;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
            if (!model || !dialog->isVisible())
                continue;
            if (!loaded && model->rootPath() == "/proc" &&
                model->rowCount(model->index("/proc")) > 0) {
                loaded = true;
                sinceLoaded.start();
            }
            // Long enough for the listing's icons and types to be filled in.
            if (loaded && sinceLoaded.elapsed() > 4000) {
                closed = true;
                dialog->reject();
            }
        }
    });
    poll.start(50);
    CPrompt::FileDialog request{"", "Configuration Files (*.zcf)|*.zcf|All Files (*.*)|*.*||",
                                "/proc", "x.zcf", "zcf"};
    std::optional<std::string> chosen;
    {
        const CHangGuard guard("the file dialog in /proc");
        chosen = boxes.AskSaveFile(request);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(chosen.has_value());
}

// SIGTERM and SIGHUP end a running editor normally (here while its welcome dialog is open).
TEST_F(EditorHangTest, TerminationSignalsEndTheEditorNormally) {
    CRegistry(TESSARO_PRODUCT_VERSION).Install();
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess editor;
        editor.setProgram(EditorProgram());
        editor.start();
        ASSERT_TRUE(editor.waitForStarted());
        ASSERT_TRUE(WaitUntilAnswering(editor)) << editor.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(editor.processId()), signal);
        EXPECT_TRUE(editor.waitForFinished(15000));
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();
    }
}
