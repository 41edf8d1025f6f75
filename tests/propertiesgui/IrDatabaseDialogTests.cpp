#include "CeDatabase.h"
#include "DlgAddIRCode.h"
#include "DlgSelectBrand.h"
#include "IrDatabaseFixture.h"
#include "ModalDialogDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using IrDatabaseDialogs = CIrSqliteSampleTest;

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList ShownFunctions(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            items << list->item(i)->text();
    }
    return items;
}

// Types text over a drop-down list's text (selected, as when tabbing into it) and takes the
// first entry the type-ahead offers.
void TypeAndChoose(QComboBox* combo, const QString& text, int expectedMatches) {
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), text);
    QCompleter* completer = combo->completer();
    ASSERT_EQ(completer->completionCount(), expectedMatches);
    ASSERT_TRUE(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
}

} // namespace

// The device settings dialog opens the data source when shown, chooses the stored ids'
// entries, narrows a list to what is typed, reloads the lists below a choice and hands back
// published ids on OK with the data source closed.
TEST_F(IrDatabaseDialogs, SelectBrandTypeAheadChoosesAndOkReturnsIds) {
    CDlgSelectBrand dialog(*m_database, m_connect, IrData(2, 4, 16), &m_log);
    EXPECT_FALSE(m_database->IsOpen());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(m_database->IsOpen());
    auto* devices = dialog.findChild<QComboBox*>("comboDevice");
    auto* brands = dialog.findChild<QComboBox*>("comboBrand");
    auto* codeSets = dialog.findChild<QComboBox*>("comboCodeSet");
    ASSERT_TRUE(devices && brands && codeSets);
    EXPECT_EQ(Items(devices), (QStringList{"Amplifier", "Children's TV", "Lamp", "TV"}));
    EXPECT_EQ(devices->currentText(), "TV");
    EXPECT_EQ(brands->currentText(), "O'Brien");
    EXPECT_EQ(Items(codeSets), QStringList{"Set \"C\""});

    TypeAndChoose(brands, "ZE", 1);
    EXPECT_EQ(brands->currentText(), "Zeta");
    EXPECT_EQ(Items(codeSets), (QStringList{"Set A", "Set B"}));
    EXPECT_EQ(codeSets->currentIndex(), 0);
    TypeAndChoose(codeSets, "b", 1);
    EXPECT_EQ(codeSets->currentText(), "Set B");
    EXPECT_FALSE(dialog.findChild<QLabel*>("labelFailure")->isVisible());

    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CExtendedData& data = dialog.GetExtendedData();
    EXPECT_EQ(data.GetDeviceId().GetDeviceId(), 2);
    EXPECT_EQ(data.GetBrandId().GetBrandId(), 3);
    EXPECT_EQ(data.GetCodeSetId().GetCodeSetId(), 14);
    EXPECT_FALSE(m_database->IsOpen());
}

// Typed text that chooses nothing leaves the choice and is replaced by its name on leaving.
TEST_F(IrDatabaseDialogs, TypedTextWithoutChoiceIsUndone) {
    CDlgSelectBrand dialog(*m_database, m_connect, IrData(2, 3, 14), &m_log);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* devices = dialog.findChild<QComboBox*>("comboDevice");
    devices->lineEdit()->selectAll();
    QTest::keyClicks(devices->lineEdit(), "xyz");
    EXPECT_EQ(devices->completer()->completionCount(), 0);
    emit devices->lineEdit()->editingFinished();
    EXPECT_EQ(devices->currentText(), "TV");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(m_database->IsOpen());
}

// With the upper lists disabled only the function is chosen; typing into the functions list
// narrows it and chooses the first function left.
TEST_F(IrDatabaseDialogs, AddIRCodeFiltersFunctionsAndKeepsUpperListsDisabled) {
    CDlgAddIRCode dialog(*m_database, m_connect, IrData(2, 3, 14), CFunctionID(2), false, &m_log);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"comboDevice", "comboBrand", "comboCodeSet"})
        EXPECT_FALSE(dialog.findChild<QComboBox*>(name)->isEnabled()) << name;
    auto* functions = dialog.findChild<QListWidget*>("listFunctions");
    ASSERT_TRUE(functions);
    // Tab runs from the filter line to the list and on to OK.
    auto* filter = dialog.findChild<QLineEdit*>("editFunctionFilter");
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), functions);
    QTest::keyClick(functions, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("buttonOk"));
    EXPECT_EQ(ShownFunctions(functions), (QStringList{"Mute", "Power", "Volume up"}));
    EXPECT_EQ(functions->currentItem()->text(), "Mute");
    functions->setFocus();
    QTest::keyClicks(functions, "VOL");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("editFunctionFilter")->text(), "VOL");
    EXPECT_EQ(ShownFunctions(functions), QStringList{"Volume up"});
    EXPECT_EQ(functions->currentItem()->text(), "Volume up");
    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.GetFunctionID().GetFunctionId(), 3);
    EXPECT_EQ(dialog.GetExtendedData().GetCodeSetId().GetCodeSetId(), 14);
    EXPECT_FALSE(m_database->IsOpen());
}

// A database that cannot be read: empty lists, the reason in the dialog, -1 for every id.
TEST_F(IrDatabaseDialogs, UnreadableDatabaseShowsWhyAndAnswersMinusOne) {
    ResetDatabase();
    CDlgAddIRCode dialog(*m_database, m_connect, IrData(2, 3, 14), CFunctionID(2), true, &m_log);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.findChild<QComboBox*>("comboDevice")->count(), 0);
    EXPECT_EQ(dialog.findChild<QListWidget*>("listFunctions")->count(), 0);
    auto* failure = dialog.findChild<QLabel*>("labelFailure");
    EXPECT_TRUE(failure->isVisible());
    EXPECT_THAT(failure->text().toStdString(), testing::HasSubstr("the table DEVICES"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.GetExtendedData().GetDeviceId().GetDeviceId(), -1);
    EXPECT_EQ(dialog.GetFunctionID().GetFunctionId(), -1);
}

// Pictures of both dialogs for a look, into $TESSARO_SCREENSHOT_DIR.
TEST_F(IrDatabaseDialogs, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    CDlgSelectBrand brand(*m_database, m_connect, IrData(2, 3, 14), &m_log);
    brand.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&brand));
    EXPECT_TRUE(brand.grab().save(folder + "/DlgSelectBrand.png"));
    brand.reject();
    CDlgAddIRCode code(*m_database, m_connect, IrData(2, 3, 14), CFunctionID(1), true, &m_log);
    code.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&code));
    EXPECT_TRUE(code.grab().save(folder + "/DlgAddIRCode.png"));
    code.reject();
    ResetDatabase();
    CDlgSelectBrand failed(*m_database, m_connect, IrData(2, 3, 14), &m_log);
    failed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&failed));
    EXPECT_TRUE(failed.grab().save(folder + "/DlgSelectBrand-failed.png"));
    failed.reject();
}

// "From database..." of the IR code dialog: the database dialog opens on the model's default
// identifiers, then on the last choice; OK answers the chosen function's name and code (empty
// for a function without one), Cancel nothing; the data source is closed in between.
TEST_F(IrDatabaseDialogs, CodeChooserAnswersTheChosenFunctionsNameAndCode) {
    const auto choose =
        CDlgAddIRCode::MakeCodeChooser(m_prompt, m_settings.get(), m_connect, &m_log);
    const auto pick = [](const QString& typed, const char* button, QString* firstShown) {
        WhenModal(
            [=](QWidget& window) {
                auto* list = window.findChild<QListWidget*>("listFunctions");
                if (firstShown)
                    *firstShown = list->currentItem() ? list->currentItem()->text() : QString();
                QTest::keyClicks(window.findChild<QLineEdit*>("editFunctionFilter"), typed);
                QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
            },
            "DlgAddIRCode");
    };
    pick("pow", "buttonOk", nullptr);
    const auto power = choose(nullptr);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->name, "Power");
    EXPECT_EQ(power->text, "5000 0000 0000 0001 0000 000c");

    QString opened;
    pick("mu", "buttonOk", &opened);
    const auto mute = choose(nullptr);
    EXPECT_EQ(opened, "Power") << "the last choice";
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->name, "Mute");
    EXPECT_EQ(mute->text, "");

    pick("pow", "buttonCancel", nullptr);
    EXPECT_FALSE(choose(nullptr));
    EXPECT_FALSE(m_database->IsOpen());
}

// "Code Set..." of the device settings page: the device settings dialog opens on the device's
// ids and answers the chosen ones; Cancel answers nothing.
TEST_F(IrDatabaseDialogs, CodeSetChooserAnswersTheChosenIds) {
    const auto choose = CDlgSelectBrand::MakeChooser(m_prompt, m_settings.get(), m_connect, &m_log);
    WhenModal(
        [](QWidget& window) {
            auto* codeSets = window.findChild<QComboBox*>("comboCodeSet");
            EXPECT_EQ(codeSets->currentText(), "Set A");
            TypeAndChoose(codeSets, "B", 1);
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgSelectBrand");
    const std::optional<CExtendedData> chosen = choose(nullptr, IrData(2, 3, 15));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetDeviceId().GetDeviceId(), 2);
    EXPECT_EQ(chosen->GetBrandId().GetBrandId(), 3);
    EXPECT_EQ(chosen->GetCodeSetId().GetCodeSetId(), 14);

    WhenModal(
        [](QWidget& window) {
            QTest::mouseClick(window.findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        },
        "DlgSelectBrand");
    EXPECT_FALSE(choose(nullptr, IrData(2, 3, 15)));
}
