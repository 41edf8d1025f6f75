#include "AppDeviceFixture.h"
#include "CanvasLayout.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EmulatorCommand.h"
#include "EmulatorProcess.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "OpenPagesMemory.h"
#include "PropShtGallery.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "SheetDock.h"
#include "TreeViewVorn.h"
#include "UndoRedo.h"
#include "ViewPage.h"
#include "VirtualRemoteProcess.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The sheets as docks of the main window, the pages a file opens with, and the keys of the
// whole editor, driven as a user drives them.
class DockedLayout : public CSampleEditorFixture {
public: // case tables reach the fixture through lambdas
    QDockWidget* Dock(const char* name) const { return Frame().findChild<QDockWidget*>(name); }
    CPropShtProperties* Sheet() const { return Frame().GetProperties().GetSheet(); }
    // The visible pop-up menu, if any.
    static QMenu* OpenPopup() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                return menu;
        }
        return nullptr;
    }
    // Quits the editor as the user does and starts it again on the same settings.
    void Restart() {
        Frame().close();
        app->ExitInstance();
        app.reset();
        ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    }
    std::vector<const CFolderPage*> OpenPages(const CScrollViewVorn& canvas) const {
        std::vector<const CFolderPage*> pages;
        for (int p = 0; p < canvas.GetNrOfFolders(); ++p)
            pages.push_back(canvas.GetFolder(p)->GetFolderPage());
        return pages;
    }
};

TEST_F(DockedLayout, ThePropertiesAndTheGalleryAreDocksOfTheMainWindow) {
    Action("properties")->trigger();
    Action("gallery")->trigger();
    for (const char* name : {"dockProperties", "dockGallery"}) {
        SCOPED_TRACE(name);
        QDockWidget* dock = Dock(name);
        ASSERT_NE(dock, nullptr);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_FALSE(dock->isFloating());
        EXPECT_NE(Frame().dockWidgetArea(dock), Qt::NoDockWidgetArea);
    }
    EXPECT_EQ(Sheet()->window(), &Frame());
    EXPECT_EQ(Frame().GetGallery().GetSheet()->window(), &Frame());
    // The dock follows the selection of the active configuration and names it.
    ClickWidget(1);
    EXPECT_EQ(Dock("dockProperties")->windowTitle(), "Button Properties");
    // The dock's own close box closes the sheet; the command shows it closed.
    Dock("dockGallery")->close();
    EXPECT_FALSE(Frame().GetGallery().IsOpen());
    EXPECT_FALSE(Action("gallery")->isChecked());
}

// Docked or floating, another kind of selection (other tabs, other fields) leaves the dock's
// size alone.
TEST_F(DockedLayout, ASelectionNeverResizesTheDock) {
    Action("properties")->trigger();
    QDockWidget* dock = Dock("dockProperties");
    ASSERT_NE(dock, nullptr);
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        dock->setFloating(floating);
        if (floating)
            dock->resize(300, 260);
        QTest::qWait(20);
        const QSize before = dock->size();
        const std::pair<const char*, std::function<void()>> selections[] = {
            {"button", [this] { ClickWidget(1); }},
            {"device", [this] { ClickTreeItem("TV"); }},
            {"page", [this] { ClickPageBackground(); }},
            {"button again", [this] { ClickWidget(0); }}};
        for (const auto& [what, select] : selections) {
            select();
            QApplication::processEvents();
            EXPECT_EQ(dock->size(), before) << what;
        }
    }
}

// The docks come back where the user left them; the settings say which are open.
TEST_F(DockedLayout, TheDocksComeBackWhereTheyWereLeft) {
    Action("properties")->trigger();
    Action("gallery")->trigger();
    Frame().addDockWidget(Qt::LeftDockWidgetArea, Dock("dockProperties"));
    Dock("dockGallery")->setFloating(true);
    Dock("dockGallery")->setGeometry(150, 120, 320, 400);
    QTest::qWait(20);
    Restart();
    EXPECT_EQ(app->GetRegistry().GetRegistryValue(CPropertiesWindow::OpenOnStartSetting), 1);
    EXPECT_EQ(app->GetRegistry().GetRegistryValue(CGalleryWindow::OpenOnStartSetting), 1);
    ASSERT_TRUE(Frame().GetProperties().IsOpen());
    ASSERT_TRUE(Frame().GetGallery().IsOpen());
    EXPECT_EQ(Frame().dockWidgetArea(Dock("dockProperties")), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(Dock("dockGallery")->isFloating());
    EXPECT_EQ(Dock("dockGallery")->size(), QSize(320, 400));

    // Closed, they stay closed at the next start.
    Dock("dockProperties")->close();
    Action("gallery")->trigger();
    Restart();
    EXPECT_FALSE(Frame().GetProperties().IsOpen());
    EXPECT_FALSE(Frame().GetGallery().IsOpen());
    EXPECT_FALSE(Dock("dockProperties")->isVisible());
}

// Escape in a floating sheet gives the keyboard back to the pages; the sheet stays.
TEST_F(DockedLayout, EscapeInAFloatingSheetReturnsToTheCanvas) {
    ClickWidget(1);
    Action("properties")->trigger();
    QDockWidget* dock = Dock("dockProperties");
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->activateWindow();
    QWidget* field = Sheet()->findChild<QTabWidget*>("tabsProperties");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(Frame().GetProperties().IsOpen());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Canvas(); }, 2000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("no focus"));
}

// Ctrl+S and Ctrl+Z reach the configuration from a floating sheet and the gallery, not only
// from the main window.
TEST_F(DockedLayout, TheEditorsKeysWorkFromAFloatingDock) {
    Action("properties")->trigger();
    Action("gallery")->trigger();
    for (const char* name : {"dockProperties", "dockGallery"}) {
        SCOPED_TRACE(name);
        ClickWidget(1);
        Action("delete")->trigger();
        ASSERT_TRUE(document->GetModified());
        QDockWidget* dock = Dock(name);
        dock->setFloating(true);
        dock->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dock));
        QWidget* inside = dock->widget();
        const int before = document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
        QTest::keyClick(inside, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), before - 1);
        QTest::keyClick(inside, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(document->GetModified());
        dock->setFloating(false);
    }
}

// The new keys: Ctrl+W closes, Ctrl+Shift+S saves under a name, Ctrl+= zooms in.
TEST_F(DockedLayout, TheNewKeysAreBound) {
    const std::pair<const char*, QKeySequence> keys[] = {{"close", QKeySequence("Ctrl+W")},
                                                         {"saveAs", QKeySequence("Ctrl+Shift+S")},
                                                         {"zoomIn", QKeySequence("Ctrl+=")},
                                                         {"zoomIn", QKeySequence("Ctrl++")}};
    for (const auto& [name, key] : keys)
        EXPECT_TRUE(Action(name)->shortcuts().contains(key)) << name;
    const float zoom = Canvas().GetZoom();
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_GT(Canvas().GetZoom(), zoom);
    // Unchanged, so that closing asks nothing.
    document->SetModified(false);
    QTest::keyClick(&Canvas(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 0; }, 2000));
}

// Shift+F10 and the Menu key open the pop-up menu of the canvas's selection and of the tree's
// current item.
TEST_F(DockedLayout, TheKeyboardOpensThePopupMenus) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Shift+F10 on the canvas",
         [this] { QTest::keyClick(&Canvas(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"Menu key on the canvas", [this] { QTest::keyClick(&Canvas(), Qt::Key_Menu); }},
        {"the platform's keyboard pop-up on the canvas",
         [this] {
             QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                     Canvas().viewport()->mapToGlobal(QPoint(1, 1)));
             QApplication::sendEvent(Canvas().viewport(), &event);
         }},
        {"Shift+F10 in the tree",
         [this] { QTest::keyClick(&Tree(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"Menu key in the tree", [this] { QTest::keyClick(&Tree(), Qt::Key_Menu); }}};
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        ClickWidget(1);
        press();
        QMenu* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->actions().isEmpty());
        popup->close();
        QApplication::processEvents();
    }
}

// A file opens with the Home device's first page on the canvas; closed and opened again, it
// shows the pages that were open, which the file itself does not keep.
TEST_F(DockedLayout, AFileOpensOnItsPages) {
    const QString path = QString::fromStdString(Path("fresh.zcf"));
    ASSERT_TRUE(QFile::copy(TESSARO_SAMPLE_CONFIGURATION, path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Frame().OnFileRequested(path);
    CDocVorn* fresh = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(fresh, document);
    CScrollViewVorn& canvas = Frame().GetDocuments().FindFrame(fresh)->GetCanvas();
    CFolderPage* home = COpenPagesMemory::HomeFirstPage(*fresh);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetParentFolder()->GetFolderType(), CFolder::TypeHomeDevice);
    EXPECT_EQ(OpenPages(canvas), std::vector<const CFolderPage*>{home});
    EXPECT_EQ(canvas.GetCurrentPage(), home);

    // The TV page and another page instead.
    canvas.ClosePage(home);
    const QString tvAddress = "2/0";
    ASSERT_NE(COpenPagesMemory::PageAt(*fresh, tvAddress), nullptr);
    EXPECT_EQ(COpenPagesMemory::AddressOf(*COpenPagesMemory::PageAt(*fresh, tvAddress)), tvAddress);
    CFolderPage* second = nullptr;
    for (int d = 0; d < fresh->GetNrOfFolders() && !second; ++d) {
        const CFolder* device = fresh->GetFolder(d);
        for (int p = 0; p < device->GetNrOfFolders() && !second; ++p) {
            auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(p));
            if (page && page != home && COpenPagesMemory::AddressOf(*page) != tvAddress)
                second = page;
        }
    }
    ASSERT_NE(second, nullptr);
    const QString secondAddress = COpenPagesMemory::AddressOf(*second);
    canvas.OpenPage(COpenPagesMemory::PageAt(*fresh, tvAddress));
    canvas.OpenPage(second);
    EXPECT_FALSE(fresh->GetModified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    ASSERT_TRUE(Frame().GetDocuments().Close(fresh));
    QApplication::processEvents();
    Frame().OnFileRequested(path);
    CDocVorn* again = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(OpenPages(Frame().GetDocuments().FindFrame(again)->GetCanvas()),
              (std::vector<const CFolderPage*>{COpenPagesMemory::PageAt(*again, tvAddress),
                                               COpenPagesMemory::PageAt(*again, secondAddress)}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    // Addresses that lead nowhere open nothing.
    for (const char* address : {"", "x", "99/0", "2/99", "2/0/0/0", "-1"})
        EXPECT_EQ(COpenPagesMemory::PageAt(*again, address), nullptr) << address;
}

// Zoom to Fit: the largest step at which the open pages fit the window without scrolling.
TEST_F(DockedLayout, ZoomToFitPicksTheLargestStepThatFits) {
    struct Case {
        int pages;
        int width;
        int height;
        float zoom;
    };
    // At zoom z one page needs 240z + 40 across and 44 + 336z down (from 1 on).
    const Case cases[] = {{1, 1000, 1400, 4.0f}, {1, 1000, 1387, 3.0f}, {1, 800, 700, 1.0f},
                          {1, 800, 716, 2.0f},   {1, 200, 200, 0.5f},   {3, 800, 420, 1.0f},
                          {3, 799, 420, 0.5f},   {0, 100, 100, 4.0f}};
    const CCanvasLayout layout;
    for (const Case& c : cases) {
        const std::vector<CDimension> pages(c.pages, CDimension(320, 240));
        EXPECT_EQ(layout.FitZoom(pages, CDimension(c.height, c.width)), c.zoom)
            << c.pages << " pages in " << c.width << " x " << c.height;
    }
    // The command: the TV page fills the window as far as a step allows, without scrolling.
    ASSERT_TRUE(Action("zoomFit")->isEnabled());
    Action("zoomFit")->trigger();
    QApplication::processEvents();
    EXPECT_GE(Canvas().GetZoom(), 1.0f);
    EXPECT_EQ(Canvas().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Canvas().horizontalScrollBar()->maximum(), 0);
}

// The emulator is told the configuration's name for its window, not the translated file's.
TEST_F(DockedLayout, TheEmulatorIsToldTheConfigurationsName) {
    const QString script = QString::fromStdString(Path("emulator.sh"));
    const QString record = QString::fromStdString(Path("arguments.txt"));
    QFile program(script);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + "'\nsleep 5\n").toUtf8());
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string path = script.toStdString();
    CEmulatorCommand command(app->GetContext(), app->GetEmulator());
    command.SetProgram(path.c_str());
    ASSERT_TRUE(command.Run(&Frame(), *document));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 3000));
    QTest::qWait(50);
    QFile arguments(record);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(arguments.readAll()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("zazadazudi.cf")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "--title");
    EXPECT_EQ(lines[2], "sample.zcf");
    app->GetEmulator().Terminate();
}

// A configuration uploaded from the remote is named for where it came from.
class UploadName : public CEditorFixture {};

TEST_F(UploadName, AnUploadedConfigurationIsNamedForTheRemote) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    QTemporaryDir dir;
    CVirtualRemoteProcess remote{TESSARO_EMULATOR_PROGRAM};
    ASSERT_TRUE(remote.Start(dir.filePath("tty"), dir.filePath("state"), {}))
        << remote.Output().toStdString();
    CAppDeviceFixture::ChoosePort(app->GetRegistry(), dir.filePath("tty").toStdString());
    // The remote holds a configuration once one was downloaded.
    Frame().OnFileRequested(QString::fromStdString(WriteConfiguration("mine.zcf")));
    ASSERT_NE(Frame().GetDocuments().GetActiveDocument(), nullptr);
    Frame().GetActions().Get("download")->trigger();
    ASSERT_TRUE(Frame().GetDocuments().Close(Frame().GetDocuments().GetActiveDocument()));
    QApplication::processEvents();
    Frame().GetActions().Get("upload")->trigger();
    CDocVorn* uploaded = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(uploaded, nullptr) << testing::PrintToString(Messages());
    EXPECT_TRUE(
        Frame().GetDocuments().FindFrame(uploaded)->windowTitle().contains("Uploaded from remote"))
        << Frame().GetDocuments().FindFrame(uploaded)->windowTitle().toStdString();
    EXPECT_EQ(Frame().windowTitle().contains("zazadazudi"), false);
    EXPECT_TRUE(uploaded->IsNewDocument());
    remote.Stop();
}

} // namespace
