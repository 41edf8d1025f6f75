#include "AppDeviceFixture.h"
#include "ComPort.h"
#include "ConnectionSetting.h"
#include "DataSourceSetup.h"
#include "DlgConnection.h"
#include "DlgPreferences.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "FactoryGallery.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "OdbcIniFile.h"
#include "Preferences.h"
#include "ScrollViewVorn.h"
#include "SettingsFileEditor.h"
#include "SystemPortSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <unistd.h>

namespace {

// A pseudo-terminal: a real character device, as a serial port is.
class CPseudoTerminal {
public:
    CPseudoTerminal() {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0)
            m_path = name;
    }
    ~CPseudoTerminal() {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    const std::string& Path() const { return m_path; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

class PreferencesLogic : public CAppDeviceFixture {
protected:
    void SetUp() override {
        CAppDeviceFixture::SetUp();
        qputenv("ODBCINI", QString::fromStdString(Path("odbc.ini")).toLocal8Bit());
        QDir().mkpath(dir.filePath("folder"));
        QFile file(dir.filePath("plain"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_FALSE(pty.Path().empty());
    }
    void TearDown() override {
        qunsetenv("ODBCINI");
        CAppDeviceFixture::TearDown();
    }
    CPreferences Loaded() {
        CPreferences preferences(*registry, source);
        std::string error;
        EXPECT_TRUE(preferences.Load(error)) << error;
        return preferences;
    }

    CListedPortSource source;
    CPseudoTerminal pty;
};

} // namespace

// Each wrong value is refused with a message naming it; the valid change beside it does not
// hide the fault.
TEST_F(PreferencesLogic, WrongValuesAreNamed) {
    struct Case {
        const char* setting;
        std::string value;
        const char* says;
    };
    const Case cases[] = {
        {"Grid Columns", "500", "\"500\" for \"Grid columns\" is out of range"},
        {"Grid Rows", "many", "\"many\" for \"Grid rows\" is not a whole number"},
        {"Border Margin", "-1", "between 0 and 60"},
        {"Low Battery Level", "101", "between 0 and 100"},
        {"Action Delay", "40", "\"40\" for \"Delay of a new delay action\" is out of range"},
        {"Label-Font Size", "9", "not a font size"},
        {"File Save Path", Path("missing"), "does not exist"},
        {"Make Exe Path", Path("plain"), "is not a folder"},
        {"Pack and Go Path", "/proc",
         "\"/proc\" for \"Save Pack and Go installers in\" cannot be "
         "written"},
        {"Connection Device", Path("gone-tty"), "does not exist"},
        {"Connection Device", Path("plain"), "not a character device"},
        {"Connection Device", pty.Path() + ";x", "holds a \";\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting + (": " + c.value));
        CPreferences preferences = Loaded();
        preferences.Set("Grid Rows", "20");
        preferences.Set(c.setting, c.value);
        const std::string problem = preferences.Check();
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.value), std::string::npos) << problem;
    }
}

// Valid values are stored, each in its own form; a typed port joins the extra ports so that
// the next device command finds it; the mode is left to the mode switch.
TEST_F(PreferencesLogic, ValidValuesAreStoredAndTheChangesTold) {
    source.serial = {"/dev/ttyS0"};
    CPreferences preferences = Loaded();
    EXPECT_EQ(preferences.Get("Low Battery Level"), "20");
    EXPECT_EQ(preferences.Get("Action Delay"), "0.5");
    preferences.Set("Grid Columns", "20");
    preferences.Set("Show Border", "1");
    preferences.Set("Action Delay", "1.5");
    preferences.Set("Label-Font Size", "12");
    preferences.Set("File Save Path", Path("folder"));
    preferences.Set("Connection Device", pty.Path());
    preferences.Set("Advanced Mode", "1");
    ASSERT_EQ(preferences.Check(), "");
    const CPreferences::Changes changes = preferences.Pending();
    EXPECT_TRUE(changes.grid);
    EXPECT_TRUE(changes.border);
    EXPECT_TRUE(changes.advancedMode);
    EXPECT_FALSE(changes.dataSources);
    std::string error;
    ASSERT_TRUE(preferences.Store(error)) << error;
    EXPECT_EQ(registry->GetRegistryValue("Grid Columns"), 20);
    EXPECT_EQ(registry->GetRegistryValue("Show Border"), 1);
    EXPECT_EQ(registry->GetRegistryText("Action Delay"), "1.5 sec");
    EXPECT_EQ(registry->GetRegistryValue("Label-Font Size"), 12);
    EXPECT_EQ(registry->GetRegistryText("File Save Path"), Path("folder"));
    EXPECT_EQ(registry->GetRegistryValue("Advanced Mode"), 0);
    EXPECT_EQ(registry->GetRegistryText(CComPort::ExtraPortsSetting), pty.Path());
    const CComPort ports(source, registry.get());
    EXPECT_EQ(CConnectionSetting(registry.get()).GetPort(ports), 2);
    EXPECT_EQ(ports.GetDevicePath(2), pty.Path());
    EXPECT_FALSE(Loaded().Pending().Any());
}

// The window shows the settings file as it is now, with what the user typed into it meanwhile;
// a value out of range shows held to its range.
TEST_F(PreferencesLogic, ShowsTheFileAsItIsNow) {
    const std::string version = "preferences-file-test";
    const CRegistry settings(version);
    ASSERT_TRUE(settings.Install({{"Grid Rows", 15}}));
    CPreferences preferences(settings, source);
    const CSettingsFileEditor user(settings.GetFileName());
    // Each edit changes the file's size: the store reads a file again when its size or time
    // changed, and two writes may fall within one tick of the file time.
    for (const auto& [typed, shown] : {std::pair{"7", "7"}, {"31", "31"}, {"500", "79"}}) {
        user.Set(version, "Grid Rows", typed);
        std::string error;
        ASSERT_TRUE(preferences.Load(error)) << error;
        EXPECT_EQ(preferences.Get("Grid Rows"), shown);
    }
}

namespace {

class PreferencesWindow : public CEditorFixture {
protected:
    // Ctrl+, in the main window opens the preferences.
    CDlgPreferences* Open() {
        Frame().activateWindow();
        QTest::keyClick(&Frame(), Qt::Key_Comma, Qt::ControlModifier);
        return Frame().findChild<CDlgPreferences*>("preferencesDialog");
    }
    template <typename Widget> static Widget* Control(QWidget& window, const char* setting) {
        return window.findChild<Widget*>(CDlgPreferences::ControlName(setting));
    }
    // Types a number into a spin box as a user does.
    static void Type(QAbstractSpinBox* spin, const QString& text) {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // A click on the box itself: the row is wider than its text.
    static void Toggle(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Press(QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    const CCanvasSettings& Canvas(int index) const {
        CDocumentWindows& documents = Frame().GetDocuments();
        return documents.FindFrame(documents.GetDocument(index))->GetCanvas().GetSettings();
    }
};

} // namespace

// Grid, border and snapping changed in the window reach every open canvas at Apply, with no
// restart; the toggles of the menus follow.
TEST_F(PreferencesWindow, ApplyReachesEveryOpenCanvasAtOnce) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("new")->trigger();
    Frame().GetActions().Get("new")->trigger();
    CDlgPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    Type(Control<QSpinBox>(*window, "Grid Columns"), "20");
    Type(Control<QSpinBox>(*window, "Border Margin"), "9");
    Toggle(Control<QCheckBox>(*window, "Grid Snap"));
    Toggle(Control<QCheckBox>(*window, "Show Grid"));
    Press(*window, "preferencesApply");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Canvas(i).gridColumns, 20);
        EXPECT_EQ(Canvas(i).borderMargin, 9);
        EXPECT_TRUE(Canvas(i).gridSnap);
        EXPECT_TRUE(Canvas(i).showGrid);
    }
    EXPECT_EQ(registry->GetRegistryValue("Grid Columns"), 20);
    EXPECT_TRUE(Frame().GetActions().Get("gridSnap")->isChecked());
    EXPECT_TRUE(Frame().GetActions().Get("showGrid")->isChecked());
    // A second Ctrl+, brings the same window forward.
    EXPECT_EQ(Open(), window);
    Press(*window, "preferencesOk");
    EXPECT_FALSE(window->isVisible());
}

// A wrong value gets a message naming it and nothing of that Apply is stored, not even the
// valid values beside it; corrected, the same Apply stores them all.
TEST_F(PreferencesWindow, WrongInputIsNamedAndNothingIsStored) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    Frame().GetActions().Get("new")->trigger();
    const int rows = registry->GetRegistryValue("Grid Rows");
    CDlgPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    Type(Control<QSpinBox>(*window, "Grid Rows"), "40");
    const std::string missing = Path("no such folder");
    Type(Control<QLineEdit>(*window, "File Save Path"), QString::fromStdString(missing));
    Press(*window, "preferencesOk");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("\"" + missing + "\""), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("Nothing was stored"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(registry->GetRegistryValue("Grid Rows"), rows);
    EXPECT_EQ(Canvas(0).gridRows, rows);
    EXPECT_EQ(registry->GetRegistryText("File Save Path"), "");

    QDir().mkpath(QString::fromStdString(missing));
    Press(*window, "preferencesApply");
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(registry->GetRegistryValue("Grid Rows"), 40);
    EXPECT_EQ(Canvas(0).gridRows, 40);
    EXPECT_EQ(registry->GetRegistryText("File Save Path"), missing);
}

// A typed port in the preferences must be a character device; the pseudo-terminal of a
// virtual remote is one, and the connection dialog lists it from then on.
TEST_F(PreferencesWindow, ATypedPortIsCheckedAndOfferedByTheConnectionDialog) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    CPseudoTerminal pty;
    ASSERT_FALSE(pty.Path().empty());
    CDlgPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    auto* port = Control<QComboBox>(*window, "Connection Device");
    ASSERT_TRUE(port->isEditable());
    const std::string plain = Path("plain-file");
    QFile(QString::fromStdString(plain)).open(QIODevice::WriteOnly);
    Type(port->lineEdit(), QString::fromStdString(plain));
    Press(*window, "preferencesApply");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(plain), std::string::npos);
    EXPECT_EQ(registry->GetRegistryText(CConnectionSetting::DeviceSetting), "");

    Type(port->lineEdit(), QString::fromStdString(pty.Path()));
    Press(*window, "preferencesApply");
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(registry->GetRegistryText(CConnectionSetting::DeviceSetting), pty.Path());
    const CSystemPortSource system;
    const CComPort ports(system, registry.get());
    EXPECT_EQ(ports.GetDevicePath(CConnectionSetting(registry.get()).GetPort(ports)), pty.Path());
}

// The connection dialog takes a typed device path: a wrong one is named and the dialog stays,
// a pseudo-terminal is stored and joins the extra ports.
TEST_F(PreferencesLogic, TheConnectionDialogTakesATypedPort) {
    source.serial = {"/dev/ttyS0"};
    const CComPort ports(source, registry.get());
    CDlgConnection dialog(ports, registry.get(), nullptr, &prompt);
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>("connectionPort");
    ASSERT_TRUE(combo->isEditable());
    for (const std::string& wrong : {Path("gone-tty"), Path("odbc.ini")}) {
        QFile(QString::fromStdString(Path("odbc.ini"))).open(QIODevice::WriteOnly);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromStdString(wrong));
        QTest::mouseClick(dialog.findChild<QPushButton*>("connectionOk"), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(prompt.LastText().find(wrong), std::string::npos) << prompt.LastText();
        EXPECT_TRUE(dialog.findChild<QLabel*>("connectionProblem")->isVisible());
    }
    EXPECT_EQ(registry->GetRegistryText(CConnectionSetting::DeviceSetting), "");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromStdString(pty.Path()));
    EXPECT_EQ(dialog.findChild<QLabel*>("connectionDevice")->text().toStdString(), pty.Path());
    QTest::mouseClick(dialog.findChild<QPushButton*>("connectionOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(registry->GetRegistryText(CConnectionSetting::DeviceSetting), pty.Path());
    EXPECT_EQ(registry->GetRegistryValue(CConnectionSetting::NumberSetting), 2);
    EXPECT_EQ(registry->GetRegistryText(CComPort::ExtraPortsSetting), pty.Path());
}

// A data source moved to another file is used at once: the gallery's connection opens on the
// new file at its next use, with no restart.
TEST_F(PreferencesWindow, TheGalleryUsesItsNewDataSourceAtOnce) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const CDataSourceSetup::Source& source = CDataSourceSetup::Sources()[1];
    const QString moved = QString::fromStdString(Path("Gallery2.db"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(CDataSourceSetup::DatabaseFile(source)), moved));
    ASSERT_NE(app->GetGallery().GetSql(), nullptr) << testing::PrintToString(Messages());
    CDlgPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    Type(window->findChild<QLineEdit*>(QString("dsFile_") + source.name), moved);
    Press(*window, "preferencesApply");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_NE(app->GetGallery().GetSql(), nullptr);
    QSqlQuery files(*app->GetDatabaseGallery().GetDatabase());
    ASSERT_TRUE(files.exec("PRAGMA database_list"));
    ASSERT_TRUE(files.next());
    EXPECT_EQ(files.value(2).toString().toStdString(), moved.toStdString());
}

namespace {

// The shared test server of scripts/start-postgres.sh, when one is configured.
struct CTestServer {
    std::string host, port, database, user, password;

    static std::optional<CTestServer> Find() {
        const QString path = qEnvironmentVariable("TESSARO_TEST_POSTGRES_ODBCINI");
        COdbcIniFile file;
        std::string error;
        if (path.isEmpty() || !file.Load(path.toStdString(), error))
            return std::nullopt;
        const auto value = [&](const char* key) {
            return file.GetValue("QM140DAT", key).value_or("");
        };
        return CTestServer{value("Servername"), value("Port"), value("Database"), value("Username"),
                           value("Password")};
    }
};

} // namespace

// "Test connection" opens the data source as the window shows it and says what is wrong; a
// server that refuses also stops Apply, which then stores neither the data source nor the
// other values. With the shared test server, the right login answers and is stored.
TEST_F(PreferencesWindow, TestConnectionAndARefusingServer) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const std::string odbcBefore = [&] {
        QFile file(home.filePath("odbc.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    const int rows = registry->GetRegistryValue("Grid Rows");
    CDlgPreferences* window = Open();
    ASSERT_NE(window, nullptr);
    auto* pages = window->findChild<QTabWidget*>("preferencesPages");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                      pages->tabBar()->tabRect(pages->count() - 1).center());
    ASSERT_EQ(pages->currentIndex(), pages->count() - 1);
    auto* kind = window->findChild<QComboBox*>("dsKind_QM140DAT");
    ASSERT_NE(kind, nullptr);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_TRUE(window->findChild<QLineEdit*>("dsHost_QM140DAT")->isVisibleTo(window));
    EXPECT_FALSE(window->findChild<QLineEdit*>("dsFile_QM140DAT")->isVisibleTo(window));
    Type(window->findChild<QLineEdit*>("dsHost_QM140DAT"), "127.0.0.1");
    Type(window->findChild<QSpinBox*>("dsPort_QM140DAT"), "1");
    Type(window->findChild<QLineEdit*>("dsDatabase_QM140DAT"), "codes");
    Type(Control<QSpinBox>(*window, "Grid Rows"), "40");
    Press(*window, "dsTest_QM140DAT");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("\"127.0.0.1:1\""), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("refused"), std::string::npos) << Messages()[0];

    Press(*window, "preferencesApply");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find("\"127.0.0.1:1\""), std::string::npos) << Messages()[1];
    EXPECT_EQ(registry->GetRegistryValue("Grid Rows"), rows);
    QFile after(home.filePath("odbc.ini"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll().toStdString(), odbcBefore);

    const std::optional<CTestServer> server = CTestServer::Find();
    if (!server)
        return;
    Type(window->findChild<QLineEdit*>("dsHost_QM140DAT"), QString::fromStdString(server->host));
    Type(window->findChild<QSpinBox*>("dsPort_QM140DAT"), QString::fromStdString(server->port));
    Type(window->findChild<QLineEdit*>("dsDatabase_QM140DAT"),
         QString::fromStdString(server->database));
    Type(Control<QLineEdit>(*window, CDatabaseLogin::UserSetting),
         QString::fromStdString(server->user));
    Type(Control<QLineEdit>(*window, CDatabaseLogin::PasswordSetting),
         QString::fromStdString(server->password));
    Press(*window, "dsTest_QM140DAT");
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[2], "The data source QM140DAT answers.");
    Press(*window, "preferencesApply");
    EXPECT_EQ(Messages().size(), 3u) << Messages().back();
    EXPECT_EQ(registry->GetRegistryValue("Grid Rows"), 40);
    EXPECT_EQ(registry->GetRegistryText(CDatabaseLogin::UserSetting), server->user);
    COdbcIniFile file;
    std::string error;
    ASSERT_TRUE(file.Load(home.filePath("odbc.ini").toStdString(), error)) << error;
    EXPECT_EQ(file.GetValue("QM140DAT", "Servername"), server->host);
    EXPECT_FALSE(file.GetValue("QM140DAT", "Password"));
}
