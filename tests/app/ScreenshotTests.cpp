/*
 * Writes PNG pictures of the main window and its menus for a person to look at, grabbing each
 * widget after a short wait. The fixture reads TESSARO_SCREENSHOT_DIR before the base SetUp, so
 * without it the test is skipped before any editor starts; the folder is created when missing.
 * MainWindow shows the empty window, the sample document, several opened pages and a 200% zoom.
 * EditingMenus selects the first button, opens its context menu by sending the event directly,
 * then pops up three menu-bar menus found by object name.
 */
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QWidget>

// Pictures of the windows for a person to look at: written when TESSARO_SCREENSHOT_DIR names a
// folder, skipped otherwise.
class MainWindowScreenshotTest : public CEditorFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
        QDir().mkpath(folder);
        CEditorFixture::SetUp();
    }
    void Grab(QWidget& widget, const QString& name) {
        // Lets layout and painting finish before the widget is drawn to an image.
        QTest::qWait(50);
        EXPECT_TRUE(widget.grab().save(folder + "/" + name + ".png"));
    }

    QString folder;
};

TEST_F(MainWindowScreenshotTest, MainWindow) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().resize(1100, 750);
    Grab(Frame(), "main-empty");
    // The factory configuration the build makes: a configuration as a user's would look.
    const std::string file = TESSARO_SAMPLE_CONFIGURATION;
    Frame().OnFileRequested(QString::fromStdString(file));
    Grab(Frame(), "main-document");
    // The first pages of the first two devices of the user, opened on the canvas.
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    CScrollViewVorn& canvas = Frame().GetDocuments().FindFrame(document)->GetCanvas();
    // Pairs of device folder and page index; a missing folder or an entry that is not a page is
    // passed over.
    const std::pair<int, int> pages[] = {{0, 2}, {1, 0}, {2, 0}};
    for (const auto& [device, index] : pages) {
        if (CFolder* folder = document->GetFolder(device))
            if (auto* page = dynamic_cast<CFolderPage*>(folder->GetFolder(index)))
                canvas.OpenPage(page);
    }
    Grab(Frame(), "main-pages");
    canvas.OnViewZoom200();
    Grab(Frame(), "main-pages-zoom2");
}

// Editing: a button selected with its tracker, its pop-up menu, and the Edit and Layout menus.
TEST_F(MainWindowScreenshotTest, EditingMenus) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().resize(1100, 750);
    Frame().OnFileRequested(QString::fromStdString(TESSARO_SAMPLE_CONFIGURATION));
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    CScrollViewVorn& canvas = Frame().GetDocuments().FindFrame(document)->GetCanvas();
    auto* page = dynamic_cast<CFolderPage*>(document->GetFolder(2)->GetFolder(0));
    ASSERT_NE(page, nullptr);
    CViewPage* view = canvas.OpenPage(page);
    ASSERT_GT(view->GetNrOfWidgets(), 0);
    const CRect button = canvas.RecalculateRect(view->GetWidget(0)->GetScreenRect());
    const QPoint centre((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // A left click at the button's centre selects it, so the grab shows its tracker.
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    Grab(Frame(), "edit-selected");
    const QPoint global = canvas.viewport()->mapToGlobal(centre);
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, global);
    // The event is delivered synchronously; the menu it opens is then looked up among the
    // top-level widgets.
    QApplication::sendEvent(canvas.viewport(), &event);
    QTest::qWait(50);
    QMenu* popup = nullptr;
    // The last visible menu found is the one grabbed.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
            popup = menu;
    }
    ASSERT_NE(popup, nullptr);
    Grab(*popup, "edit-popup-object");
    popup->close();
    for (const char* name : {"menuEdit", "menuLayout", "menuInsert"}) {
        QMenu* menu = Frame().findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr);
        // Opened at a point near the frame's top-left corner, as if dropped from the menu bar.
        menu->popup(Frame().mapToGlobal(QPoint(100, 30)));
        Grab(*menu, QString("edit-") + name);
        menu->close();
    }
}
