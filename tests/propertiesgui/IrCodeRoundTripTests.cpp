#include "ActionIRCode.h"
#include "AppContext.h"
#include "DlgAddIRCode.h"
#include "DlgAddIRCodeVorn.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "IrCodeImport.h"
#include "IrDatabaseFixture.h"
#include "ModalDialogDriver.h"
#include "ModelBuilder.h"
#include "RisLibrary.h"
#include "SerialDeviceLink.h"
#include "Translator.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using IrCodeRoundTrip = CIrSqliteTest;

constexpr const char* PowerCode = "0000 0073 0000 0001 0010 002a";

QByteArray ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A code imported from a file is chosen in the IR code dialog through "From database...",
// becomes a button's action, is saved in a configuration file and, after opening that file
// again, is in the device binary made for the remote.
TEST_F(IrCodeRoundTrip, ImportedCodeReachesTheDeviceBinary) {
    LoadSchema();
    QFile list(QString::fromStdString(Path("living-room.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(
        (std::string("Mute,0000 0073 0000 0001 0010 0030\nPower,") + PowerCode + "\n").c_str());
    list.close();
    ASSERT_TRUE(OpenDatabase());
    const CIrCodeImport::FileResult imported =
        CIrCodeImport(*m_database->GetDatabase(), "TV", "Livingroom")
            .ImportFile(list.fileName().toStdString());
    ASSERT_TRUE(imported.Imported()) << imported.error;
    m_database->CloseDatabase();

    // The dialog: From database..., type "pow", OK there and OK in the IR code dialog.
    CSerialDeviceLink link([](int) { return std::string(); });
    const auto run = CDlgAddIRCodeVorn::MakeRunner(
        nullptr, link, [] { return 0; }, m_prompt,
        CDlgAddIRCode::MakeCodeChooser(m_prompt, m_settings.get(), m_connect, &m_log));
    WhenModal(
        [](QWidget& window) {
            WhenModal(
                [](QWidget& database) {
                    QTest::keyClicks(database.findChild<QLineEdit*>("editFunctionFilter"), "pow");
                    QTest::mouseClick(database.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
                },
                "DlgAddIRCode");
            QTest::mouseClick(window.findChild<QPushButton*>("buttonFromDatabase"), Qt::LeftButton);
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgAddIRCodeVorn");
    auto* action = new CActionIRCode;
    std::string name;
    ASSERT_TRUE(run(*action, name));
    EXPECT_EQ(name, "Power");
    std::vector<std::uint8_t> sif;
    ASSERT_TRUE(RIS_IR2SIF(PowerCode, sif));
    EXPECT_EQ(action->GetCode().GetElements(), sif);

    // The action on a button, the configuration saved and opened again, the device binary.
    CZcfDocumentIO io;
    CAppContext app(m_prompt, nullptr, io);
    CDocVorn document(app);
    CModelBuilder build(document);
    CWidgetButton* button = build.AddButton(build.AddPage(build.AddDevice("TV"), "Home"), "Power");
    action->SetLabel(name);
    button->AddAction(action);
    const std::string zcf = Path("living-room.zcf");
    ASSERT_TRUE(io.Save(document, zcf));
    CDocVorn reopened(app);
    ASSERT_TRUE(io.Load(reopened, zcf));
    CFactoryVorn factory;
    QDir().mkpath(QString::fromStdString(Path("binary")));
    factory.SetWorkFolder(Path("binary"));
    ASSERT_TRUE(factory.SaveArchitecture(&reopened, 0, "", false));
    ASSERT_TRUE(ZT4700_Translate(Path("binary/zazadazudi.xml"), Path("binary/zazadazudi.cf"), 1, 0))
        << CTranslator::GetLastError();
    const QByteArray binary = ReadAll(Path("binary/zazadazudi.cf"));
    EXPECT_TRUE(binary.contains(
        QByteArray(reinterpret_cast<const char*>(sif.data()), qsizetype(sif.size()))))
        << "the code's bytes in the device binary";
}
