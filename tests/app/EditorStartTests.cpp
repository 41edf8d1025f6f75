/*
 * Tests of the editor's start, end and file opening, mostly with the editor inside the test
 * process through CEditorFixture; two tests start it as a process of its own. A test queues prompt
 * answers before the step that asks, because the scripted prompt answers in order as each question
 * comes. Tests that go through several cases call TearDown and then SetUp between them, which
 * stops the editor and picks a fresh settings group in the same temporary folder. Expected message
 * texts come from the application's own constants where it has them, so the tests check where a
 * message appears and not its wording.
 */
#include "AdvancedModeSwitch.h"
#include "AppPaths.h"
#include "DataSourceSetup.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "FileOpener.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "SettingsFileBlock.h"
#include "SettingsFileEditor.h"
#include "SingleInstance.h"
#include "UserInstall.h"
#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <unistd.h>

using EditorStartTest = CEditorFixture;

// A program a package installed, started from the desktop menu for the first time, finds no
// settings: it runs the install step itself (the settings with their defaults, the data
// sources and their databases) and goes on to the welcome dialog.
TEST_F(EditorStartTest, AFirstStartWithoutSettingsInstallsThemAndRuns) {
    // Without this, StartEditor installs the settings itself, and the install step in the editor
    // would never run.
    installSettings = false;
    ASSERT_FALSE(registry->IsInstalled());
    bool welcomed = false;
    int tries = 0;
    // The callback reschedules itself every 10 ms, up to 500 tries (about five seconds), until the
    // welcome dialog is the active modal widget; then it clicks its cancel button.
    std::function<void()> cancelWelcome = [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() == "welcomeDialog") {
            welcomed = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        } else if (++tries < 500) {
            QTimer::singleShot(10, cancelWelcome);
        }
    };
    // This must be queued before StartEditor: the welcome dialog's modal loop runs inside the
    // start, and only a timer already pending can close it.
    QTimer::singleShot(10, cancelWelcome);
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcomed; }, 5000));
    // The install step showed no message.
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    EXPECT_TRUE(registry->IsInstalled());
    for (const CRegistry::Default& value : CUserInstall::Defaults())
        EXPECT_TRUE(registry->HasRegistryValue(value.name)) << value.name;
    for (const CDataSourceSetup::Source& source : CDataSourceSetup::Sources())
        EXPECT_TRUE(
            QFileInfo::exists(QString::fromStdString(CDataSourceSetup::DatabaseFile(source))))
            << source.name;
    EXPECT_TRUE(Frame().isVisible());
}

// When the install step cannot store the settings, the start ends with the registry message
// and the reason, and no window.
TEST_F(EditorStartTest, AFirstStartThatCannotStoreTheSettingsSaysWhyAndStops) {
    installSettings = false;
    CZazadaZudiApp::Start start;
    std::string blocked;
    {
        // The block lasts only to the end of this scope, so the start runs while the settings file
        // cannot be written and the block is gone before the checks.
        const CSettingsFileBlock block(QString::fromStdString(registry->GetFileName()),
                                       CSettingsFileBlock::Kind::FolderForFile);
        blocked = block.GetBlocked().toStdString();
        start = StartEditor();
    }
    EXPECT_EQ(start, CZazadaZudiApp::Start::Failed);
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    // The expected text is the registry message, a blank line, and then the reason that names the
    // blocked path in quotes.
    EXPECT_EQ(prompt.GetShown()[0].text, std::string(CZazadaZudiApp::RegistryText) +
                                             "\n\nThe settings could not be stored: \"" + blocked +
                                             "\" is a folder, not a file.");
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Stop);
    EXPECT_EQ(app->GetMainFrame(), nullptr);
    EXPECT_FALSE(registry->IsInstalled());
}

// The user edits the settings file while the editor runs. Ending the editor keeps those
// edits, also of values the editor writes at its end unchanged (the open windows, the
// toolbar layout), and writes what the editor changed.
TEST_F(EditorStartTest, SettingsTheUserEditsWhileTheEditorRunsSurviveItsEnd) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    // Writes into the settings file directly, as a user editing it by hand would, while the
    // running editor holds its own values.
    const CSettingsFileEditor user(registry->GetFileName());
    const std::string port = "/dev/serial/by-id/usb-Halvex_remote-if00";
    user.Set(settingsVersion, "Extra Ports", port);
    user.Set(settingsVersion, "Connection Device", port);
    user.Set(settingsVersion, "Gallery open on start", "1");
    user.Set(settingsVersion, "GridBorder open on start", "1");
    user.Set(settingsVersion, "Border Margin", "9");
    // The editor's own change, told at once.
    Frame().GetActions().Get("showGrid")->trigger();
    user.Set(settingsVersion, "Grid Rows", "12");
    Frame().close();
    app->ExitInstance();
    app.reset();

    // A fresh registry on the same group reads only what the end of the editor left in the file.
    const CRegistry after(settingsVersion);
    EXPECT_EQ(after.GetRegistryText("Extra Ports"), port);
    EXPECT_EQ(after.GetRegistryText("Connection Device"), port);
    EXPECT_EQ(after.GetRegistryValue("Gallery open on start"), 1);
    EXPECT_EQ(after.GetRegistryValue("GridBorder open on start"), 1);
    EXPECT_EQ(after.GetRegistryValue("Border Margin"), 9);
    EXPECT_EQ(after.GetRegistryValue("Grid Rows"), 12);
    EXPECT_EQ(after.GetRegistryValue("Show Grid"), 1);
    EXPECT_FALSE(after.GetRegistryData("ToolbarState").isEmpty());
}

TEST_F(EditorStartTest, AFileOnTheCommandLineOpensInADocumentWindow) {
    const std::string file = WriteConfiguration("living-room.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    CDocumentWindows& documents = Frame().GetDocuments();
    ASSERT_EQ(documents.GetCount(), 1);
    EXPECT_EQ(documents.GetActiveDocument()->GetFileName(), file);
    QMdiSubWindow* window = Frame().GetMdiArea().activeSubWindow();
    ASSERT_NE(window, nullptr);
    // The document window shows the device name and the file name in brackets; the main window
    // puts the product name in front of that.
    EXPECT_EQ(window->windowTitle(), "ZT4700 - [living-room.zcf]");
    EXPECT_EQ(Frame().windowTitle(), "Halvex Tessaro - ZT4700 - [living-room.zcf]");
    EXPECT_EQ(Status(), "Ready");
    // The full toolbar replaces the reduced one once a configuration is open.
    EXPECT_TRUE(Frame().GetActions().GetMainToolBar()->actions().contains(
        Frame().GetActions().Get("save")));
}

// File names are the file system's (UTF-8) names, shown as such in both titles.
TEST_F(EditorStartTest, TitlesNameAFileWithAccentsAsTheFileSystemDoes) {
    // The literal is split because c and e are hex digits: written as one, the escape would take
    // them in and the name would be wrong.
    const std::string file = WriteConfiguration("k\xC3\xBC"
                                                "che.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    EXPECT_EQ(Frame().GetMdiArea().activeSubWindow()->windowTitle(),
              QString::fromUtf8("ZT4700 - [küche.zcf]"));
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("Halvex Tessaro - ZT4700 - [küche.zcf]"));
}

TEST_F(EditorStartTest, AFileThatCannotBeOpenedLeavesNoDocumentAndTheEditorUsable) {
    QFile text(QString::fromStdString(Path("notes.zcf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not a configuration\n");
    text.close();
    QDir().mkpath(QString::fromStdString(Path("folder.zcf")));
    const std::string unreadable = WriteConfiguration("locked.zcf");
    // An empty permission set lets nobody read the file.
    QFile::setPermissions(QString::fromStdString(unreadable), QFileDevice::Permissions());
    // Four ways to fail: no file, text that is not a configuration, a folder with a
    // configuration's name, and a file nobody may read.
    std::vector<std::string> files = {Path("missing.zcf"), Path("notes.zcf"), Path("folder.zcf")};
    // Root can read the file whatever its permissions, so that case is left out there.
    if (geteuid() != 0) // root reads every file
        files.push_back(unreadable);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        prompt.Clear();
        if (app)
            TearDown(), SetUp();
        ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
        EXPECT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);
        // A failed open still leaves the editor at "Ready", with nothing open.
        EXPECT_EQ(Status(), "Ready");
        // Still usable: a new configuration opens.
        Frame().GetActions().Get("new")->trigger();
        EXPECT_EQ(Frame().GetDocuments().GetCount(), 1);
    }
}

TEST_F(EditorStartTest, TheRecoveryCopyIsOfferedWithItsThreeAnswers) {
    struct Case {
        CPrompt::Answer answer;
        int documents;
        bool folderKeptAfterExit;
    };
    // Yes opens the copy as one recovered document and No discards it; only Cancel leaves the copy
    // in place after the exit.
    const Case cases[] = {
        {CPrompt::Answer::Yes, 1, false},
        {CPrompt::Answer::No, 0, false},
        {CPrompt::Answer::Cancel, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        if (app)
            TearDown(), SetUp();
        prompt.Clear();
        const std::string source = WriteConfiguration("interrupted.zcf");
        // The recovery folder lies inside the application folder of this test, and the copy is put
        // there before the start so that the start finds it.
        const QString recovery = QString::fromStdString(CAppPaths::Folder("RECOVERY"));
        QDir().mkpath(recovery);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(source), recovery + "/recovery.zcf"));
        prompt.Reply(c.answer);
        ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
        ASSERT_FALSE(prompt.GetShown().empty());
        // A copy an older editor left names no configuration: it is offered by its own path.
        EXPECT_EQ(prompt.GetShown()[0].text,
                  CZazadaZudiApp::RecoveryQuestion((recovery + "/recovery.zcf").toStdString()));
        EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNoCancel);
        ASSERT_EQ(Frame().GetDocuments().GetCount(), c.documents);
        if (c.documents == 1) {
            EXPECT_TRUE(Frame().GetDocuments().GetDocument(0)->IsRecovered());
        }
        Frame().close();
        app->ExitInstance();
        // Checked after ExitInstance, because the end of the editor is what removes or keeps the
        // copy; the application itself is reset by the next case's TearDown or by the fixture.
        EXPECT_EQ(QFile::exists(recovery + "/recovery.zcf"), c.folderKeptAfterExit);
    }
}

TEST_F(EditorStartTest, ARecoveryFolderHoldingOnlyFoldersAsksNothing) {
    // A folder whose name ends in ".zcf" is not a copy, so the start has nothing to offer.
    QDir().mkpath(QString::fromStdString(CAppPaths::Folder("RECOVERY") + "/old.zcf"));
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
}

TEST_F(EditorStartTest, AFileSavedInAdvancedModeAsksForTheModeOnce) {
    struct Case {
        CPrompt::Answer answer;
        bool opened;
        bool advancedAfter;
    };
    // Yes opens the file and switches to advanced mode, No opens it and stays in standard mode,
    // and Cancel opens nothing.
    const Case cases[] = {
        {CPrompt::Answer::Yes, true, true},
        {CPrompt::Answer::No, true, false},
        {CPrompt::Answer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        if (app)
            TearDown(), SetUp();
        // Written in advanced mode before the start, so only OpenPath asks; the queue is cleared
        // after the start so the one shown question is this one.
        const std::string advanced = WriteConfiguration("advanced.zcf", true);
        ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
        prompt.Clear();
        prompt.Reply(c.answer);
        EXPECT_EQ(Frame().GetFileOpener().OpenPath(advanced, CFileOpener::Origin::Command),
                  c.opened);
        ASSERT_EQ(prompt.GetShown().size(), 1u);
        EXPECT_EQ(prompt.GetShown()[0].text, CFileOpener::AdvancedFileText);
        EXPECT_EQ(Frame().GetDocuments().GetCount(), c.opened ? 1 : 0);
        EXPECT_EQ(Frame().IsAdvancedMode(), c.advancedAfter);
        EXPECT_EQ(Frame().GetActions().Get("advancedMode")->isChecked(), c.advancedAfter);
    }
    // A file saved in standard mode never asks.
    const std::string standard = WriteConfiguration("standard.zcf");
    prompt.Clear();
    // Runs in the editor of the last case (Cancel), which is still in standard mode.
    EXPECT_TRUE(Frame().GetFileOpener().OpenPath(standard, CFileOpener::Origin::Command));
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
}

TEST_F(EditorStartTest, AnOpenFileComesToTheFrontFromTheRecentListAndIsOfferedForRevertOtherwise) {
    const std::string file = WriteConfiguration("den.zcf");
    ASSERT_EQ(StartEditor({QString::fromStdString(file)}), CZazadaZudiApp::Start::Running);
    CDocumentWindows& documents = Frame().GetDocuments();
    CDocVorn* first = documents.GetActiveDocument();
    first->SetModified(true);
    prompt.Clear();
    // From the recent list an open file only comes to the front: no question, same document, and
    // still modified.
    EXPECT_TRUE(Frame().GetFileOpener().OpenPath(file, CFileOpener::Origin::Recent));
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(documents.GetActiveDocument(), first);

    prompt.Reply(CPrompt::Answer::No);
    // From the command line the same file asks to revert; No keeps the modified document and makes
    // OpenPath return false.
    EXPECT_FALSE(Frame().GetFileOpener().OpenPath(file, CFileOpener::Origin::Command));
    EXPECT_EQ(prompt.LastText(), "Do you want to revert to the saved " + file + "?");
    EXPECT_EQ(documents.GetActiveDocument(), first);
    EXPECT_TRUE(first->GetModified());

    prompt.Reply(CPrompt::Answer::Yes);
    // Yes reverts: still one document, no longer modified.
    EXPECT_TRUE(Frame().GetFileOpener().OpenPath(file, CFileOpener::Origin::Command));
    QTest::qWait(10);
    ASSERT_EQ(documents.GetCount(), 1);
    EXPECT_FALSE(documents.GetActiveDocument()->GetModified());
}

TEST_F(EditorStartTest, SwitchingTheModeAsksOnlyWithConfigurationsOpen) {
    // With no configuration open, the switch to advanced mode happens at once and nothing is
    // asked.
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    QAction* mode = Frame().GetActions().Get("advancedMode");
    mode->trigger();
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_TRUE(Frame().IsAdvancedMode());

    Frame().GetActions().Get("new")->trigger();
    // Cancel to the switch-off question keeps both the mode and the open configuration.
    prompt.Reply(CPrompt::Answer::Cancel);
    mode->trigger();
    EXPECT_EQ(prompt.LastText(), CAdvancedModeSwitch::SwitchOffText);
    EXPECT_TRUE(Frame().IsAdvancedMode());
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 1);

    // No switches the mode and closes the open configuration without saving it.
    prompt.Reply(CPrompt::Answer::No);
    mode->trigger();
    QTest::qWait(10);
    EXPECT_FALSE(Frame().IsAdvancedMode());
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);

    // Yes offers each configuration for saving; one the user does not save closes.
    Frame().GetActions().Get("new")->trigger();
    prompt.Clear();
    // Two answers in the order they are asked: Yes to the switch-on question, then No to saving
    // the one new configuration.
    prompt.Reply(CPrompt::Answer::Yes);
    prompt.Reply(CPrompt::Answer::No);
    mode->trigger();
    QTest::qWait(10);
    ASSERT_EQ(prompt.GetShown().size(), 2u);
    EXPECT_EQ(prompt.GetShown()[0].text, CAdvancedModeSwitch::SwitchOnText);
    EXPECT_EQ(prompt.GetShown()[1].text.rfind("Do you want to save the changes you made to ", 0),
              0u);
    EXPECT_TRUE(Frame().IsAdvancedMode());
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);
}

TEST_F(EditorStartTest, ClosingAModifiedConfigurationAsksAndCancelKeepsIt) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("new")->trigger();
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 1);
    // A new configuration is not modified until it is changed.
    EXPECT_FALSE(Frame().GetDocuments().GetDocument(0)->GetModified());
    Frame().GetDocuments().GetDocument(0)->SetModified(true);
    // Cancel to the save question keeps the configuration open; the No after it closes it without
    // saving.
    prompt.Reply(CPrompt::Answer::Cancel);
    Frame().GetActions().Get("close")->trigger();
    QTest::qWait(10);
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 1);
    EXPECT_EQ(prompt.LastText().rfind("Do you want to save the changes you made to ", 0), 0u);
    prompt.Reply(CPrompt::Answer::No);
    Frame().GetActions().Get("close")->trigger();
    QTest::qWait(10);
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 0);
}

TEST_F(EditorStartTest, ExitEmptiesTheScratchFolders) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    // Each scratch folder gets a subfolder holding a file, so the exit has to remove nested
    // entries and not only plain files.
    for (const char* folder : {"DATA", "SIMULATOR", "DATA_UPLOAD"}) {
        const QString path = QString::fromStdString(CAppPaths::Folder(folder));
        QDir().mkpath(path + "/sub");
        QFile file(path + "/sub/left.bin");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Frame().close();
    app->ExitInstance();
    for (const char* folder : {"DATA", "SIMULATOR", "DATA_UPLOAD"})
        EXPECT_TRUE(QDir(QString::fromStdString(CAppPaths::Folder(folder)))
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            << folder;
}

// A second start hands its file to the running editor and ends with success at once.
TEST_F(EditorStartTest, ASecondStartHandsItsFileToTheFirst) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const std::string file = WriteConfiguration("other.zcf");
    QProcess second;
    second.setProgram(EditorProgram());
    second.setArguments({QString::fromStdString(file)});
    QElapsedTimer timer;
    timer.start();
    second.start();
    ASSERT_TRUE(second.waitForStarted());
    // qWait runs the event loop, so the first editor in this process can take the hand-over while
    // the test waits; a blocking wait for the process would stall it.
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 20000)
        QTest::qWait(10);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 1; }, 5000));
    ASSERT_EQ(Frame().GetDocuments().GetCount(), 1);
    EXPECT_EQ(Frame().GetDocuments().GetDocument(0)->GetFileName(), file);
}

TEST_F(EditorStartTest, ShortcutsReachTheCommandsAndTheToolbarLayoutIsKept) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    QApplication::setActiveWindow(&Frame());
    // Ctrl+N reaches the "new" command only while the main window is active, which the line above
    // sets.
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Frame().GetDocuments().GetCount(), 1);
    // The object toolbox moved to the left stays there at the next start.
    auto* toolbox = Frame().findChild<QToolBar*>("objectToolBox");
    ASSERT_NE(toolbox, nullptr);
    // Moves the toolbox to the left area; the layout is stored when the editor ends.
    Frame().addToolBar(Qt::LeftToolBarArea, toolbox);
    // The answer to the save question for the configuration that Ctrl+N made, asked when the
    // window closes.
    prompt.Reply(CPrompt::Answer::No);
    Frame().close();
    app->ExitInstance();
    app.reset();
    // The second start uses the same settings group and so reads the layout the first one stored.
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    toolbox = Frame().findChild<QToolBar*>("objectToolBox");
    ASSERT_NE(toolbox, nullptr);
    EXPECT_EQ(Frame().toolBarArea(toolbox), Qt::LeftToolBarArea);
}

// The data sources are made at the first start; a broken data-source file is mended, one that
// cannot be written is told once, and the editor starts either way.
TEST_F(EditorStartTest, BrokenOrUnwritableDataSourcesNeverStopTheStart) {
    const QString odbcIni = QString::fromStdString(Path("odbc.ini"));
    QFile broken(odbcIni);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A data-source file with stray bytes, a section header missing its bracket and an empty
    // driver, for the data source that is opened afterwards.
    broken.write("\x01\x02 not [an ini\n[QM140DAT\nDriver=\n");
    broken.close();
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
    // The mended file lets the data source open, and the start showed no message about it.
    EXPECT_TRUE(app->GetDatabase().OpenDatabase("ODBC;DSN=QM140DAT"));
    app->GetDatabase().CloseDatabase();

    // The second half runs on a fresh settings group, in the same folder, with the odbc.ini folder
    // already in place when the editor starts.
    TearDown();
    SetUp();
    QFile::remove(odbcIni);
    // With a folder at the file's path, the data sources cannot be written: a single message, and
    // the window is made all the same.
    ASSERT_TRUE(QDir().mkpath(odbcIni)); // a folder where the file should be
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text, "Could not open the database.");
    EXPECT_NE(app->GetMainFrame(), nullptr);
}

// The editor as its own process on settings whose file holds garbage beside the group: it
// starts and answers a later start (its window is up and its event loop runs).
TEST_F(EditorStartTest, ACorruptSettingsFileNeverStopsTheStart) {
    // The child process reads its settings below this folder through XDG_CONFIG_HOME; the settings
    // group the test writes is the product version's.
    const QString config = QString::fromStdString(Path("config"));
    QDir().mkpath(config + "/Halvex");
    QFile settings(config + "/Halvex/Halvex Tessaro.conf");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("\xff\xfe garbage without a section\n[broken\n=no key\n");
    // One key outside any section, then a proper section with an unreadable log level, and
    // trailing bytes with an unclosed bracket.
    settings.write(TESSARO_PRODUCT_VERSION "\\Settings\\Installed=1\n");
    settings.write("[" TESSARO_PRODUCT_VERSION
                   "]\nSettings\\Installed=1\nSettings\\Log%20Level=x\n");
    settings.write("\x01\x02\x03\n[");
    settings.close();
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config);
    // The child has no display either, so it uses the offscreen platform like the test process.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(environment);
    editor.setProgram(EditorProgram());
    editor.start();
    ASSERT_TRUE(editor.waitForStarted());
    EXPECT_TRUE(WaitUntilAnswering(editor)) << editor.readAllStandardError().toStdString();
    // Only the start is under test: the editor is stopped and given up to five seconds, and its
    // exit code is not checked.
    editor.terminate();
    editor.waitForFinished(5000);
}
