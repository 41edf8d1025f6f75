#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "FileOpener.h"
#include "MainFrame.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>

namespace {

// A prompt whose questions stay open in a real modal box for a while, as a user's do (and while
// the test does something, such as a later start of the editor); then the script answers.
class CModalPrompt : public CScriptedPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override {
        QMessageBox box;
        box.setText(QString::fromStdString(text));
        QTimer::singleShot(0, &box, [this, &box, text] {
            if (whileOpen)
                whileOpen(text);
            // Long enough for a later start that handed over meanwhile to end.
            QTest::qWait(HoldMs);
            box.accept();
        });
        box.exec();
        return CScriptedPrompt::Ask(text, caption, buttons, icon);
    }

    std::function<void(const std::string&)> whileOpen;
    static constexpr int HoldMs = 400;
};

// A later start of the editor with a file; its exit code once it has ended, -1 when it did
// not start, ran on (it became a second editor) or crashed (told on the error stream).
int StartSecond(const std::string& file) {
    QProcess second;
    second.setProgram(CEditorFixture::EditorProgram());
    second.setArguments({QString::fromStdString(file)});
    second.start();
    if (!second.waitForStarted()) {
        std::cerr << "the later start did not start: " << second.errorString().toStdString()
                  << "\n";
        return -1;
    }
    const bool ended =
        QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000);
    if (!ended) {
        second.kill();
        second.waitForFinished();
        std::cerr << "the later start ran on\n";
        return -1;
    }
    if (second.exitStatus() == QProcess::NormalExit)
        return second.exitCode();
    std::cerr << "the later start crashed: " << second.readAllStandardError().toStdString();
    return -1;
}

class EditorHandOverTest : public CEditorFixture {
protected:
    void SetUp() override {
        CEditorFixture::SetUp();
        appPrompt = &modal;
    }

    int DocumentCount() const { return Frame().GetDocuments().GetCount(); }

    CModalPrompt modal;
};

} // namespace

// Each later start while the first editor asks whether to revert the file it hands over: the
// question's event loop runs while the asking start ends and its socket goes.
TEST_F(EditorHandOverTest, LaterStartsWhileTheFirstAsksEndAndLeaveItRunning) {
    const std::string file = WriteConfiguration("den.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    ASSERT_EQ(DocumentCount(), 1);
    constexpr int Starts = 5;
    int asked = 0;
    modal.whileOpen = [&](const std::string& text) {
        if (text.rfind("Do you want to revert", 0) == 0)
            ++asked;
    };
    for (int i = 0; i < Starts; ++i) {
        modal.Reply(CPrompt::Answer::No);
        EXPECT_EQ(StartSecond(file), 0) << "start " << i;
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked == i + 1; }, 5000)) << "start " << i;
    }
    EXPECT_EQ(asked, Starts);
    EXPECT_EQ(DocumentCount(), 1);
}

// A start while a dialog (the progress of a long job, a question) is open is answered at once;
// its file opens once the dialog has closed, not inside it.
TEST_F(EditorHandOverTest, AFileHandedOverDuringADialogOpensAfterIt) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const std::string file = WriteConfiguration("hall.zcf");
    int exitCode = -2;
    int documentsDuringDialog = -1;
    QDialog dialog(&Frame());
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&] {
        exitCode = StartSecond(file);
        QTest::qWait(300);
        documentsDuringDialog = DocumentCount();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(documentsDuringDialog, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return DocumentCount() == 1; }, 5000));
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(Frame().GetDocuments().GetDocument(0)->GetFileName(), file);
}

// A start while the first editor is still in its start-up (here: a message of its data source
// set-up is open) waits and hands over instead of becoming a second editor.
TEST_F(EditorHandOverTest, AStartDuringTheFirstStartUpHandsOver) {
    const QString odbcIni = QString::fromStdString(Path("odbc.ini"));
    ASSERT_TRUE(QDir().mkpath(odbcIni)); // the set-up cannot write it and says so
    const std::string file = WriteConfiguration("porch.zcf");
    int exitCode = -2;
    modal.whileOpen = [&](const std::string&) {
        if (exitCode == -2)
            exitCode = StartSecond(file);
    };
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return DocumentCount() == 1; }, 5000));
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(Frame().GetDocuments().GetDocument(0)->GetFileName(), file);
}

// Refusing to revert a file handed over by a later start leaves every document as it was:
// quitting then asks about each modified one.
TEST_F(EditorHandOverTest, QuitAsksForEveryModifiedDocumentAfterARefusedRevert) {
    const std::string handed = WriteConfiguration("up3.zcf");
    const std::string edited = WriteConfiguration("s3.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(handed)}), CZazadaZudiApp::Start::Running);
    ASSERT_TRUE(Frame().GetFileOpener().OpenPath(edited, CFileOpener::Origin::Command));
    ASSERT_EQ(DocumentCount(), 2);
    CDocVorn* modified = Frame().GetDocuments().FindByFileName(edited);
    ASSERT_NE(modified, nullptr);
    modified->SetModified(true);
    bool reverted = false;
    modal.whileOpen = [&](const std::string& text) {
        reverted = reverted || text == "Do you want to revert to the saved " + handed + "?";
    };
    modal.Clear();
    modal.Reply(CPrompt::Answer::No);
    ASSERT_EQ(StartSecond(handed), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reverted; }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(DocumentCount(), 2);

    modal.Clear();
    modal.Reply(CPrompt::Answer::No);
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), Qt::Key_Q, Qt::ControlModifier);
    QTest::qWait(50);
    ASSERT_EQ(modal.GetShown().size(), 1u);
    EXPECT_EQ(modal.GetShown()[0].text,
              "Do you want to save the changes you made to " + edited + "?");
    EXPECT_FALSE(Frame().isVisible());
}
