#include "MessageBoxPrompt.h"
#include "TempSettingsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers the next message box by pressing one of its buttons once it is shown, and keeps
// what it showed.
struct BoxAnswer {
    explicit BoxAnswer(QMessageBox::StandardButton button) : press(button) {}

    QMessageBox::StandardButton press;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

    void Arm() {
        QTimer::singleShot(0, [this] { Press(); });
    }
    void Press() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, [this] { Press(); });
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        QTest::mouseClick(box->button(press), Qt::LeftButton);
    }
};

} // namespace

TEST(MessageBoxPromptTest, ShowsTextCaptionButtonsAndIconAndAnswersThePressedButton) {
    struct Case {
        CPrompt::Buttons buttons;
        CPrompt::Icon icon;
        QMessageBox::StandardButton press;
        CPrompt::Answer answer;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
    };
    const Case cases[] = {
        {CPrompt::Buttons::Ok, CPrompt::Icon::Stop, QMessageBox::Ok, CPrompt::Answer::Ok,
         QMessageBox::Critical, QMessageBox::Ok},
        {CPrompt::Buttons::YesNoCancel, CPrompt::Icon::Warning, QMessageBox::Cancel,
         CPrompt::Answer::Cancel, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {CPrompt::Buttons::YesNo, CPrompt::Icon::Question, QMessageBox::No, CPrompt::Answer::No,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {CPrompt::Buttons::RetryCancel, CPrompt::Icon::Information, QMessageBox::Retry,
         CPrompt::Answer::Retry, QMessageBox::Information,
         QMessageBox::Retry | QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        CMessageBoxPrompt prompt;
        BoxAnswer answer(c.press);
        answer.Arm();
        EXPECT_EQ(prompt.Ask("Download process has failed", "", c.buttons, c.icon), c.answer);
        EXPECT_EQ(answer.title, QString(CMessageBoxPrompt::DefaultCaption));
        EXPECT_EQ(answer.text, "Download process has failed");
        EXPECT_EQ(answer.icon, c.shownIcon);
        EXPECT_EQ(answer.buttons, c.shownButtons);
    }
}

// The gallery import's question names its buttons for what they do; Replace answers No.
TEST(MessageBoxPromptTest, MergeReplaceCancelNamesItsButtons) {
    CMessageBoxPrompt prompt;
    QStringList labels;
    std::function<void()> press = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, press);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            labels << button->text();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    };
    QTimer::singleShot(0, press);
    EXPECT_EQ(prompt.Ask("Merge or replace?", "", CPrompt::Buttons::MergeReplaceCancel,
                         CPrompt::Icon::Question),
              CPrompt::Answer::No);
    EXPECT_EQ(labels.size(), 3);
    EXPECT_TRUE(labels.contains("Merge"));
    EXPECT_TRUE(labels.contains("Replace"));
}

TEST(MessageBoxPromptTest, AGivenCaptionIsKept) {
    CMessageBoxPrompt prompt;
    BoxAnswer answer(QMessageBox::Ok);
    answer.Arm();
    prompt.Tell("Could not load the emulator.", "Emulator", CPrompt::Icon::Warning);
    EXPECT_EQ(answer.title, "Emulator");
}

// Background jobs ask from their worker threads; the box must open on the window's thread
// and the worker must get the answer.
TEST(MessageBoxPromptTest, AQuestionFromAWorkerIsShownOnTheWindowThread) {
    CMessageBoxPrompt prompt;
    BoxAnswer answer(QMessageBox::Yes);
    CPrompt::Answer got = CPrompt::Answer::Cancel;
    QThread* worker = QThread::create([&] {
        got = prompt.Ask("Continue?", "", CPrompt::Buttons::YesNo, CPrompt::Icon::Question);
    });
    answer.Arm();
    worker->start();
    while (!worker->isFinished())
        QTest::qWait(5);
    delete worker;
    EXPECT_EQ(got, CPrompt::Answer::Yes);
    EXPECT_EQ(answer.text, "Continue?");
}

TEST(MessageBoxPromptTest, FiltersBecomeFileDialogFilters) {
    struct Case {
        std::string filter;
        QString expected;
    };
    const Case cases[] = {
        {"Halvex Tessaro (ZT4700) Configuration Files (*.zcf)|*.zcf|",
         "Halvex Tessaro (ZT4700) Configuration Files (*.zcf)"},
        // The import filter names zcf files but lists CCF files: the pattern decides.
        {"Halvex Tessaro (ZT4700) Configuration File(*.zcf)|*.ccf|",
         "Halvex Tessaro (ZT4700) Configuration File(*.zcf) (*.ccf)"},
        {"Executable Files (*.exe)|*.exe||", "Executable Files (*.exe)"},
        {"A|*.a|B|*.b|", "A (*.a);;B (*.b)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMessageBoxPrompt::ToDialogFilter(c.filter), c.expected) << c.filter;
}

namespace {

using FileDialogPlaceStore = CTempSettingsFixture;

// What a shown file dialog looked like, and the size and place it is left with.
struct DialogSeen {
    QString folder;
    QStringList selected;
    QRect geometry;
};

// Reads the next file dialog once it shows, moves and resizes it to `leaveAt` when given, and
// cancels it.
void SeeAndCancel(DialogSeen& seen, QRect leaveAt) {
    QTimer::singleShot(0, [&seen, leaveAt] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            SeeAndCancel(seen, leaveAt);
            return;
        }
        seen.folder = dialog->directory().absolutePath();
        seen.selected = dialog->selectedFiles();
        seen.geometry = dialog->geometry();
        if (leaveAt.isValid())
            dialog->setGeometry(leaveAt);
        dialog->reject();
    });
}

} // namespace

// A file dialog starts in the folder it is given with the proposed name, and opens where the
// last one was left, with its size, in this run and (through the settings) in the next.
TEST_F(FileDialogPlaceStore, FileDialogsKeepTheirSizeAndPlace) {
    const QString start = QString::fromStdString(PathOf("configurations"));
    QDir().mkpath(start);
    const CPrompt::FileDialog request{"Save As", "Configuration Files (*.zcf)|*.zcf|",
                                      start.toStdString(), "den.zcf", "zcf"};
    const QRect leftAt(120, 90, 760, 470);
    DialogSeen first;
    {
        CMessageBoxPrompt prompt;
        prompt.SetRegistry(registry.get());
        SeeAndCancel(first, leftAt);
        EXPECT_FALSE(prompt.AskSaveFile(request));
        EXPECT_EQ(first.folder, start);
        ASSERT_EQ(first.selected.size(), 1);
        EXPECT_EQ(QFileInfo(first.selected[0]).fileName(), "den.zcf");

        DialogSeen again;
        SeeAndCancel(again, {});
        EXPECT_FALSE(prompt.AskOpenFile(request));
        EXPECT_EQ(again.geometry, leftAt);
    }
    // The next run: a new prompt over the same settings.
    CMessageBoxPrompt later;
    later.SetRegistry(registry.get());
    DialogSeen next;
    SeeAndCancel(next, {});
    EXPECT_FALSE(later.AskSaveFile(request));
    EXPECT_EQ(next.geometry, leftAt);
}
