/*
 * Exercises the main frame's commands through CMainFrameActions. Each test starts the editor
 * through the fixture, sometimes on a configuration written to the test folder, then triggers
 * named actions and checks documents, settings, checked states and the prompt. A file choice is
 * queued on the scripted prompt before the action that asks for it. The tests cover saving and the
 * recent-file list, a recent file that is gone, the welcome dialog, a download to a virtual remote
 * process, CCF import, the grid, border and snap toggles, zoom with undo, and opening pages from
 * the tree.
 */
#include "CcfTestWriter.h"
#include "ComPort.h"
#include "ConnectionSetting.h"
#include "DeviceCommands.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "DownloadSequence.h"
#include "EditorFixture.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "ImportedFileList.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "ScrollViewVorn.h"
#include "TreeItem.h"
#include "TreeViewVorn.h"
#include "ViewHint.h"
#include "VirtualRemoteProcess.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

using MainFrameCommands = CEditorFixture;

// A new configuration saved under a chosen name enters the recent-file list; closed and
// chosen from the list it opens again.
TEST_F(MainFrameCommands, SaveNamesTheFileAndTheRecentListOpensItAgain) {
    // Running means the main frame exists, so Frame() can be used from here on.
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    CMainFrameActions& actions = Frame().GetActions();
    actions.Get("new")->trigger();
    const std::string file = Path("den.zcf");
    // A new document has no file name, so save asks for one; the name is queued before the
    // trigger.
    prompt.ChooseFile(file);
    actions.Get("save")->trigger();
    // On failure, LastText shows the last thing the editor told the user.
    ASSERT_TRUE(QFile::exists(QString::fromStdString(file))) << prompt.LastText();
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->GetModified());
    EXPECT_EQ(Frame().GetMdiArea().activeSubWindow()->windowTitle(), "ZT4700 - [den.zcf]");
    QAction* recent = actions.Get("recent1");
    EXPECT_TRUE(recent->isVisible());
    // The recent entry carries an "&1" mnemonic and the bare file name, without its folder.
    EXPECT_EQ(recent->text(), "&1 den.zcf");

    actions.Get("close")->trigger();
    // The close is given a short wait on the event loop before the documents are counted.
    QTest::qWait(10);
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 0);
    // The recent entry still holds den.zcf although no document is open.
    recent->trigger();
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 1);
    EXPECT_EQ(Frame().GetDocuments().GetActiveDocument()->GetFileName(), file);
}

// A recent file that is gone leaves the list when it fails to open.
TEST_F(MainFrameCommands, ARecentFileThatFailsToOpenLeavesTheList) {
    // Opening this file at start puts it first on the recent list. It is removed only after
    // closing, so the later open fails.
    const std::string file = WriteConfiguration("gone.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("close")->trigger();
    QTest::qWait(10);
    QFile::remove(QString::fromStdString(file));
    QAction* recent = Frame().GetActions().Get("recent1");
    ASSERT_TRUE(recent->isVisible());
    recent->trigger();
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);
    EXPECT_FALSE(recent->isVisible());
    // A failed recent open leaves the status bar at Ready.
    EXPECT_EQ(Status(), "Ready");
}

// The welcome dialog comes at start when asked for; its choice of a new advanced
// configuration opens one in advanced mode.
TEST_F(MainFrameCommands, TheWelcomeDialogsChoiceIsCarriedOut) {
    registry->Install();
    // Both welcome settings are set to 1 before the start, so the welcome dialog is shown.
    registry->SaveRegistryValue("Welcome", 1);
    registry->SaveRegistryValue("VornWelcome", 1);
    bool shown = false;
    // The answer re-arms itself every 10 ms until the welcome dialog is the active modal widget.
    // The dialog appears during StartEditor, which holds the event loop until it closes.
    std::function<void()> answer = [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != "welcomeDialog") {
            QTimer::singleShot(10, answer);
            return;
        }
        shown = true;
        QTest::mouseClick(dialog->findChild<QRadioButton*>("newRadio"), Qt::LeftButton);
        auto* kinds = dialog->findChild<QListWidget*>("kindList");
        // Row 1 is the advanced kind, as the IsAdvancedMode check at the end expects.
        kinds->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    };
    QTimer::singleShot(10, answer);
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    // The document may arrive after start returns, so the check waits for it for up to 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 1; }, 5000));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Frame().IsAdvancedMode());
}

// The Download command sends the active configuration to the remote behind the progress
// dialog and tells the user it arrived.
TEST_F(MainFrameCommands, DownloadReachesTheVirtualRemote) {
    CVirtualRemoteProcess remote(TESSARO_EMULATOR_PROGRAM);
    const QString link = QString::fromStdString(Path("remote-tty"));
    // The emulator's output is shown if it fails to start.
    ASSERT_TRUE(remote.Start(link, QString::fromStdString(Path("remote-state"))))
        << remote.Output().toStdString();
    const std::string file = WriteConfiguration("living-room.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    // The emulator's link is registered as an extra port and made the chosen connection device, so
    // the download reaches it.
    registry->SaveRegistryText(CComPort::ExtraPortsSetting, link.toStdString());
    registry->SaveRegistryValue(CConnectionSetting::NumberSetting, 1);
    registry->SaveRegistryText(CConnectionSetting::DeviceSetting, link.toStdString());
    Frame().GetDeviceCommands().SetTiming({50ms, {}});
    Frame().GetActions().Get("download")->trigger();
    // Success is judged by the last text the prompt showed.
    EXPECT_EQ(prompt.LastText(), CDownloadSequence::SucceededText);
    remote.Stop();
}

// An imported CCF file opens as a modified configuration named after it with ".zcf", stays
// out of the recent-file list, enters the imported list, and leaves no converted file behind.
TEST_F(MainFrameCommands, AnImportedCcfFileOpensAsAModifiedConfiguration) {
    // A minimal CCF file: one device, one page "Main" and one button "Power".
    CCcfTestWriter ccf;
    CCcfTestWriter::Device device;
    device.name = "Amplifier";
    ccf.devices.push_back(device);
    ccf.pages.push_back({0, 0, "Main"});
    ccf.items.push_back(CCcfTestWriter::Item::Button(0, 0, 10, "Power"));
    const std::vector<std::uint8_t> bytes = ccf.Encode();
    // The space in the name makes the derived .zcf name keep it too.
    const std::string source = Path("old remote.ccf");
    QFile file(QString::fromStdString(source));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    file.close();

    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    prompt.ChooseFile(source);
    Frame().GetActions().Get("importCcf")->trigger();
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 1) << prompt.LastText();
    CDocVorn* imported = Frame().GetDocuments().GetActiveDocument();
    // The document takes the source's folder and name with ".zcf" in place of ".ccf".
    EXPECT_EQ(imported->GetFileName(), Path("old remote.zcf"));
    EXPECT_TRUE(imported->GetModified());
    EXPECT_FALSE(Frame().GetActions().Get("recent1")->isVisible());
    EXPECT_EQ(CImportedFileList(*registry).GetImportedFile(0), source);
    // Nothing is written under that name until the user saves.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("old remote.zcf"))));
    // Its first save asks where it goes.
    prompt.ChooseFile(Path("amplifier.zcf"));
    Frame().GetActions().Get("save")->trigger();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("amplifier.zcf"))));
}

// The grid and border toggles flip their settings and tell every open configuration.
TEST_F(MainFrameCommands, GridAndBorderTogglesFlipTheirSettingsAndTellTheViews) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("new")->trigger();
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    std::vector<CViewHint::Change> hints;
    // Every view hint the document sends is collected, to count the hints each toggle sends.
    QObject::connect(document, &CDocBase::ViewsUpdate,
                     [&](const CViewHint& hint) { hints.push_back(hint.GetChange()); });
    struct Case {
        const char* command;
        const char* setting;
        std::optional<CViewHint::Change> hint;
    };
    // Grid Snap sends a Grid hint, as Show Grid does.
    const Case cases[] = {{"showBorder", "Show Border", CViewHint::Change::Border},
                          {"showGrid", "Show Grid", CViewHint::Change::Grid},
                          {"gridSnap", "Grid Snap", CViewHint::Change::Grid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The hints are cleared per case, so each count covers only its own two triggers.
        hints.clear();
        QAction* action = Frame().GetActions().Get(c.command);
        action->trigger();
        // The first trigger turning each setting to 1 relies on all three starting at 0.
        EXPECT_EQ(registry->GetRegistryValue(c.setting), 1);
        EXPECT_TRUE(action->isChecked());
        action->trigger();
        EXPECT_EQ(registry->GetRegistryValue(c.setting), 0);
        EXPECT_FALSE(action->isChecked());
        // Two hints, one per trigger; only the first one's kind is checked.
        EXPECT_EQ(hints.size(), c.hint ? 2u : 0u);
        if (c.hint && !hints.empty()) {
            EXPECT_EQ(hints[0], *c.hint);
        }
    }
}

// Snap-to-Grid reaches every open canvas at once, not only those opened after the toggle.
TEST_F(MainFrameCommands, SnapToGridReachesEveryOpenCanvasAtOnce) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    QAction* snap = Frame().GetActions().Get("gridSnap");
    Frame().GetActions().Get("new")->trigger();
    Frame().GetActions().Get("new")->trigger();
    CDocumentWindows& documents = Frame().GetDocuments();
    ASSERT_EQ(documents.GetCount(), 2);
    // Reads the snap setting of a document's canvas through the frame that holds it.
    const auto snapping = [&](int index) {
        return documents.FindFrame(documents.GetDocument(index))
            ->GetCanvas()
            .GetSettings()
            .gridSnap;
    };
    // Snap starts off, so the first trigger turns it on. Both canvases must follow each trigger at
    // once.
    for (const bool on : {true, false}) {
        snap->trigger();
        EXPECT_EQ(snapping(0), on);
        EXPECT_EQ(snapping(1), on);
    }
}

// The zoom commands act on the active configuration's canvas, are checked at its zoom, and
// follow an undo of the zoom.
TEST_F(MainFrameCommands, ZoomCommandsFollowTheActiveCanvasAndUndo) {
    const std::string file = WriteConfiguration("den.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    CMainFrameActions& actions = Frame().GetActions();
    // A freshly opened configuration shows at 100%, so zoom100 is checked.
    EXPECT_TRUE(actions.Get("zoom100")->isChecked());
    actions.Get("zoom300")->trigger();
    EXPECT_TRUE(actions.Get("zoom300")->isChecked());
    EXPECT_FALSE(actions.Get("zoom100")->isChecked());
    // From 300%, Zoom In reaches 400%, the highest step, which disables Zoom In.
    actions.Get("zoomIn")->trigger();
    EXPECT_TRUE(actions.Get("zoom400")->isChecked());
    EXPECT_FALSE(actions.Get("zoomIn")->isEnabled());
    // Undo restores 300%. The short wait lets the checked states and enabled states catch up.
    actions.Get("undo")->trigger();
    QTest::qWait(10);
    EXPECT_TRUE(actions.Get("zoom300")->isChecked());
    EXPECT_TRUE(actions.Get("zoomIn")->isEnabled());
}

// A double click on a page in the configuration tree opens it on the canvas beside it, and
// Close All Pages closes it again.
TEST_F(MainFrameCommands, APageDoubleClickedInTheTreeOpensOnTheCanvas) {
    const std::string file = WriteConfiguration("den.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    CDocVorn* document = Frame().GetDocuments().GetActiveDocument();
    CFrameVorn* window = Frame().GetDocuments().FindFrame(document);
    ASSERT_NE(window, nullptr);
    // Child 0 of folder 2 is expected to be a page; the cast yields null if it is not.
    auto* page = dynamic_cast<CFolderPage*>(document->GetFolder(2)->GetFolder(0));
    ASSERT_NE(page, nullptr);
    CTreeViewVorn& tree = window->GetTree();
    QTreeWidgetItem* item = tree.FindItem(page);
    ASSERT_NE(item, nullptr);
    // Scrolling first makes the item's rectangle visible, so the clicks land on it.
    tree.scrollToItem(item);
    const QPoint centre = tree.visualItemRect(item).center();
    // A single click selects the item before the double click opens it.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre);
    // IsPageOpen is non-null while the page is open on the canvas.
    EXPECT_NE(window->GetCanvas().IsPageOpen(page), nullptr);
    EXPECT_TRUE(Frame().GetActions().Get("openPage")->isEnabled());
    Frame().GetActions().Get("closeAllPages")->trigger();
    EXPECT_EQ(window->GetCanvas().IsPageOpen(page), nullptr);
}
