#include "AppDeviceFixture.h"
#include "DlgProgress.h"
#include "JobState.h"
#include "ProgressAnimation.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

// A job that runs until the test opens its gate (or it is cancelled), showing a text of its
// own, and answers the result it was given.
class CGateWorker : public CWorkerThread {
public:
    CGateWorker(std::shared_ptr<std::atomic<bool>> gate, bool result, std::string text = {})
        : m_gate(std::move(gate)), m_result(result), m_text(std::move(text)) {}

protected:
    bool Run() override {
        if (!m_text.empty())
            State().SetProgressText(m_text);
        while (!m_gate->load() && !State().IsCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return m_result && !State().IsCancelled();
    }

private:
    std::shared_ptr<std::atomic<bool>> m_gate;
    bool m_result;
    std::string m_text;
};

class ProgressDialog : public CAppDeviceFixture {
protected:
    std::unique_ptr<CGateWorker> Worker(bool result = true, std::string text = {}) {
        return std::make_unique<CGateWorker>(gate, result, std::move(text));
    }
    static QString Text(const CDlgProgress& dialog) {
        return dialog.findChild<QLabel*>("progressText")->text();
    }

    std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
};

} // namespace

// Each kind of job names its window and first text; the transfers show the animation in
// their direction, and only a save cannot be cancelled.
TEST_F(ProgressDialog, TitleTextAndAnimationFollowTheType) {
    using A = CProgressAnimation::Direction;
    struct Case {
        CProgressType::Type type;
        CDlgProgress::SaveFile save;
        const char* title;
        const char* text;
        std::optional<A> animation;
        bool cancellable;
    };
    const Case cases[] = {
        {CProgressType::PROG_DOWNLOAD,
         {},
         "Download Process",
         "Download Process",
         A::ToRemote,
         true},
        {CProgressType::PROG_UPLOAD,
         {},
         "Uploading configuration",
         "Uploading configuration",
         A::FromRemote,
         true},
        {CProgressType::PROG_LOAD, {}, "Loading configuration", "Loading configuration", {}, true},
        {CProgressType::PROG_SAVE,
         {"plan.zcf", false},
         "Saving configuration",
         "Saving plan.zcf...",
         {},
         false},
        {CProgressType::PROG_SAVE,
         {"plan.xml", true},
         "Generating configuration",
         "Saving plan.xml...",
         {},
         false},
        {CProgressType::PROG_REVERT,
         {},
         "Reverting to factory default",
         "Reverting to factory default",
         A::ToRemote,
         true},
        {CProgressType::PROG_IMPORT,
         {},
         "Importing configuration...",
         "Importing configuration...",
         {},
         true},
        {CProgressType::PROG_SIMULATE,
         {},
         "Starting Up Tessaro Simulator",
         "Preparing for simulation",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        gate->store(false);
        CDlgProgress dialog(c.type, nullptr);
        if (c.type == CProgressType::PROG_SAVE)
            dialog.SetSaveFile(c.save);
        ASSERT_TRUE(dialog.Start(Worker()));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
        EXPECT_EQ(Text(dialog).toStdString(), c.text);
        EXPECT_TRUE(dialog.isModal());
        auto* animation = dialog.findChild<CProgressAnimation*>();
        ASSERT_EQ(animation != nullptr, c.animation.has_value());
        if (animation) {
            EXPECT_EQ(animation->GetDirection(), *c.animation);
        }
        EXPECT_EQ(dialog.findChild<QPushButton*>("progressCancel")->isEnabled(), c.cancellable);
        gate->store(true);
        ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }, 5000));
        EXPECT_TRUE(dialog.GetResult().ok);
    }
}

// The dialog ends Accepted only when the job succeeded; a failing job ends it Rejected.
TEST_F(ProgressDialog, EndsAcceptedOnlyWhenTheJobSucceeds) {
    gate->store(true);
    for (const bool result : {true, false}) {
        SCOPED_TRACE(result);
        const CDlgProgress::Result end =
            CDlgProgress::Run(nullptr, CProgressType::PROG_IMPORT, Worker(result));
        EXPECT_EQ(end.ok, result);
        EXPECT_FALSE(end.cancelled);
        EXPECT_FALSE(end.closeDocument);
    }
}

// While the job runs, the window shows its text, the animation moves and the window takes
// input: the window's thread is never blocked by the job.
TEST_F(ProgressDialog, TheWindowFollowsTheJobWhileItRuns) {
    QString seen;
    int phases = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CDlgProgress*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* animation = dialog->findChild<CProgressAnimation*>();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsRunning());
        std::set<int> distinct;
        WaitFor(
            [&] {
                distinct.insert(animation->GetPhase());
                return distinct.size() >= 3 && Text(*dialog) == "Saving...";
            },
            5000);
        phases = static_cast<int>(distinct.size());
        seen = Text(*dialog);
        dialog->grab().save("/tmp/progress-download.png");
        gate->store(true);
    });
    const CDlgProgress::Result end =
        CDlgProgress::Run(nullptr, CProgressType::PROG_DOWNLOAD, Worker(true, "Saving..."));
    EXPECT_TRUE(end.ok);
    EXPECT_EQ(seen, "Saving...");
    EXPECT_GE(phases, 3) << "the animation did not move";
}

// Cancel follows what the job allows, from the button, Escape or the close box: most jobs
// end at once; a cancelled load tells the caller to close its document; a save goes on.
TEST_F(ProgressDialog, CancelDoesWhatTheJobAllows) {
    enum class Way { Button, Escape, CloseBox };
    struct Case {
        const char* name;
        CProgressType::Type type;
        Way way;
        bool closes;
        bool closeDocument;
    };
    const Case cases[] = {
        {"download by the button", CProgressType::PROG_DOWNLOAD, Way::Button, true, false},
        {"upload by the close box", CProgressType::PROG_UPLOAD, Way::CloseBox, true, false},
        {"import by Escape", CProgressType::PROG_IMPORT, Way::Escape, true, false},
        {"load by Escape", CProgressType::PROG_LOAD, Way::Escape, true, true},
        {"save by Escape", CProgressType::PROG_SAVE, Way::Escape, false, false},
        {"save by the close box", CProgressType::PROG_SAVE, Way::CloseBox, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(std::chrono::seconds(5)));
        gate->store(false);
        CDlgProgress dialog(c.type, nullptr);
        ASSERT_TRUE(dialog.Start(Worker()));
        dialog.show();
        QTest::qWait(20);
        switch (c.way) {
        case Way::Button:
            QTest::mouseClick(dialog.findChild<QPushButton*>("progressCancel"), Qt::LeftButton);
            break;
        case Way::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case Way::CloseBox:
            dialog.close();
            break;
        }
        // At once: no tick of the job's timer is waited for.
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        if (!c.closes) {
            gate->store(true);
            ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }, 5000));
        }
        const CDlgProgress::Result end = dialog.GetResult();
        EXPECT_EQ(end.ok, !c.closes);
        EXPECT_EQ(end.cancelled, c.closes);
        EXPECT_EQ(end.closeDocument, c.closeDocument);
    }
}

// A long file name in the text is shortened in the middle, not widening the window; the whole
// text is in the tooltip.
TEST_F(ProgressDialog, ALongTextIsShortenedInTheMiddle) {
    const std::string name = "Loading " + std::string(300, 'x') + "-living-room.zcf...";
    CDlgProgress dialog(CProgressType::PROG_LOAD, nullptr);
    dialog.show();
    const int width = dialog.width();
    ASSERT_TRUE(dialog.Start(Worker(true, name)));
    auto* label = dialog.findChild<QLabel*>("progressText");
    ASSERT_TRUE(WaitFor([&] { return label->toolTip().toStdString() == name; }, 5000));
    EXPECT_TRUE(label->text().startsWith("Loading xxx"));
    EXPECT_TRUE(label->text().endsWith("-living-room.zcf..."));
    EXPECT_LT(label->text().size(), 100);
    EXPECT_EQ(dialog.width(), width);
    dialog.grab().save("/tmp/progress-load-long.png");
    gate->store(true);
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }, 5000));
}
