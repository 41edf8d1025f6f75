/*
 * Runs the Import IR Codes action from start to finish. Each import writes a text file of named
 * codes into the test folder, queues the file choice on the scripted prompt, sets up WhenModal to
 * answer the target dialog, and only then triggers the action, because the dialog opens inside
 * that call. After an import, the tests read the editor's messages. They also reopen the database
 * that CIrCodeImportCommand::Connect names and walk device type, brand and code set down to the
 * function names. The three tests cover a first import, a repeat, a file that is not a code file,
 * chosen names and their offer on the next import, and names the dialog refuses.
 */
#include "CeDatabase.h"
#include "EditorFixture.h"
#include "FileDialogStart.h"
#include "IrCodeDatabase.h"
#include "IrCodeImport.h"
#include "IrCodeImportCommand.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>

namespace {

// Each helper wraps one step of a scripted import, so a test reads as file, dialog answers,
// trigger, then checks.
class IrCodeImportCommand : public CEditorFixture {
protected:
    // Truncate makes a second Write of the same name replace the text instead of appending to it.
    // A failed open is recorded as a test failure, but the path is still returned.
    std::string Write(const std::string& name, const std::string& text) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
        return Path(name);
    }
    // The functions of a code set under a device type and brand (Latin-1).
    CIrCodeDatabase::List
    ImportedFunctions(const std::string& codeSet,
                      const std::string& deviceType = CIrCodeImport::DefaultDeviceType,
                      const std::string& brand = CIrCodeImport::DefaultBrand) {
        // The lookup uses its own prompt and connection rather than the fixture's prompt.
        CScriptedPrompt quiet;
        CCeDatabase database(quiet);
        EXPECT_TRUE(database.OpenDatabase(CIrCodeImportCommand::Connect));
        CIrCodeDatabase queries(database);
        // Returns the value of the first entry whose text matches exactly, or -1 when none does. A
        // -1 is passed on unchecked as the key of the next level.
        const auto key = [](const CIrCodeDatabase::List& list, const std::string& name) {
            for (const auto& entry : list)
                if (entry.text == name)
                    return entry.value;
            return -1;
        };
        const int device = key(queries.GetDevices(), deviceType);
        const int brandKey = key(queries.GetBrands(device), brand);
        // The code set is looked up last, within the device and brand found above.
        return queries.GetFunctions(device, brandKey,
                                    key(queries.GetCodeSets(device, brandKey), codeSet));
    }
    static QComboBox& Combo(QWidget& dialog, const char* name) {
        auto* combo = dialog.findChild<QComboBox*>(name);
        EXPECT_NE(combo, nullptr) << name;
        return *combo;
    }
    static void Press(QWidget& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Chooses the file, and in the dialog that follows the names (kept as offered when empty).
    void ImportWith(const std::string& file, const QString& deviceType = {},
                    const QString& brand = {}) {
        prompt.ChooseFile(file);
        // WhenModal must be armed before the trigger: the target dialog opens within
        // Action().trigger(), and the handler runs while it is shown.
        WhenModal(
            [&](QWidget& dialog) {
                // An empty argument leaves the combo box as the dialog offered it. On a first
                // import that is "Imported" for both names, as the first test's message shows.
                if (!deviceType.isEmpty())
                    Combo(dialog, "irImportDeviceType").setEditText(deviceType);
                if (!brand.isEmpty())
                    Combo(dialog, "irImportBrand").setEditText(brand);
                Press(dialog, "irImportTargetOk");
            },
            "irImportTargetDialog");
        Action().trigger();
    }
    QAction& Action() {
        QAction* action = Frame().findChild<QAction*>("actionImportIrCodes");
        EXPECT_NE(action, nullptr);
        return *action;
    }
    static std::vector<std::string> Names(const CIrCodeDatabase::List& list) {
        std::vector<std::string> names;
        for (const auto& entry : list)
            names.push_back(entry.text);
        return names;
    }
};

// Every code line uses this one text, so the tests differ only in names. Each line of a code file
// is a name, a comma, then this text.
constexpr const char* Hex = "0000 006d 0000 0001 0010 0020";

} // namespace

// Tools > Import IR Codes... takes the chosen file through the progress window into the
// editor's IR code database and says what came in; a second time nothing is added; a file
// that is no IR code file is named with its reason.
TEST_F(IrCodeImportCommand, ToolsMenuImportsTheChosenFiles) {
    StartEditor();
    // The code set is named after the file without its extension, so it is read back below as
    // "amp".
    const std::string amp = Write("amp.txt", std::string("Power,") + Hex + "\nMute," + Hex + "\n");
    ImportWith(amp);
    ASSERT_FALSE(Messages().empty());
    EXPECT_THAT(Messages().back(),
                testing::StartsWith("1 of 1 files imported: 2 codes added, 0 changed, 0 already "
                                    "there."));
    EXPECT_THAT(
        Messages().back(),
        testing::HasSubstr("under the device type \"Imported\" and the brand \"Imported\""));
    // Names come back sorted, Mute before Power, although the file lists Power first.
    EXPECT_EQ(Names(ImportedFunctions("amp")), (std::vector<std::string>{"Mute", "Power"}))
        << "the names of the file, in the editor's database";

    // The same file again: both codes equal what is stored, so they count as already there instead
    // of added.
    ImportWith(amp);
    EXPECT_THAT(Messages().back(), testing::HasSubstr("0 codes added, 0 changed, 2 already there"));
    EXPECT_EQ(prompt.GetFileDialogs().back().startFolder, CFileDialogStart::FolderOfFile(amp))
        << "the file dialog opens where the last import's files were";

    // A line without a comma and code is not an IR code file. It appears under "Not imported" as
    // its file name, then the reason.
    ImportWith(Write("notes.txt", "hello\n"));
    EXPECT_THAT(Messages().back(), testing::HasSubstr("0 of 1 files imported"));
    EXPECT_THAT(Messages().back(), testing::HasSubstr("Not imported:\nnotes.txt: "));
}

// The device type and brand typed in the dialog take the codes; the next import offers the
// database's names and starts from the last choice.
TEST_F(IrCodeImportCommand, ChosenDeviceTypeAndBrandReachTheDatabase) {
    StartEditor();
    ImportWith(Write("amp.txt", std::string("Power,") + Hex + "\n"));
    // The spaces around "TV" are trimmed before storing, as the message and lookup below show.
    ImportWith(Write("tv.txt", std::string("Mute,") + Hex + "\n"), "  TV ",
               QString::fromUtf8("M\u00fcller \u20ac"));
    EXPECT_THAT(Messages().back(), testing::HasSubstr("under the device type \"TV\" and the brand "
                                                      "\"M\u00fcller \u20ac\""));
    // The remote's character set: u-umlaut is 0xFC, the euro sign 0x80.
    EXPECT_EQ(Names(ImportedFunctions("tv", "TV", "M\xfcller \x80")),
              std::vector<std::string>{"Mute"});
    // The tv code set is stored only under the chosen names.
    EXPECT_TRUE(ImportedFunctions("tv").empty()) << "nothing under the default names";

    // This third import opens the dialog only to read what it offers, then cancels.
    prompt.ChooseFile(Path("tv.txt"));
    QStringList deviceTypes, brands;
    QString shownType, shownBrand;
    WhenModal(
        [&](QWidget& dialog) {
            QComboBox& type = Combo(dialog, "irImportDeviceType");
            QComboBox& brand = Combo(dialog, "irImportBrand");
            for (int i = 0; i < type.count(); ++i)
                deviceTypes << type.itemText(i);
            for (int i = 0; i < brand.count(); ++i)
                brands << brand.itemText(i);
            shownType = type.currentText();
            shownBrand = brand.currentText();
            EXPECT_FALSE(type.toolTip().isEmpty());
            EXPECT_FALSE(brand.toolTip().isEmpty());
            Press(dialog, "irImportTargetCancel");
        },
        "irImportTargetDialog");
    // The message count is taken before the trigger, so the silence of Cancel can be checked.
    const std::size_t shown = Messages().size();
    Action().trigger();
    // Beside the names of the database's own codes, each once and sorted.
    for (QStringList* names : {&deviceTypes, &brands}) {
        EXPECT_TRUE(std::is_sorted(names->begin(), names->end())) << names->join('|').toStdString();
        EXPECT_EQ(names->removeDuplicates(), 0) << names->join('|').toStdString();
    }
    EXPECT_TRUE(deviceTypes.contains("Imported") && deviceTypes.contains("TV"))
        << deviceTypes.join('|').toStdString();
    EXPECT_TRUE(brands.contains("Imported") &&
                brands.contains(QString::fromUtf8("M\u00fcller \u20ac")))
        << brands.join('|').toStdString();
    // Both fields start from the previous import's trimmed choice, not from the defaults.
    EXPECT_EQ(shownType, "TV");
    EXPECT_EQ(shownBrand, QString::fromUtf8("M\u00fcller \u20ac"));
    EXPECT_EQ(Messages().size(), shown) << "Cancel imports nothing and says nothing";
}

// A name the database cannot store is refused through the prompt and the dialog stays open
// for it; cancelling then imports nothing.
TEST_F(IrCodeImportCommand, WrongNameIsRefusedAndNothingImported) {
    StartEditor();
    prompt.ChooseFile(Write("amp.txt", std::string("Power,") + Hex + "\n"));
    const std::size_t before = Messages().size();
    std::vector<std::string> refusals;
    WhenModal(
        [&](QWidget& dialog) {
            QComboBox& brand = Combo(dialog, "irImportBrand");
            // The refusal for this brand names the character by its code point, U+0151.
            brand.setEditText(QString::fromUtf8("Pr\u0151ba"));
            Press(dialog, "irImportTargetOk");
            // A refused OK keeps the dialog open for another try.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(brand.lineEdit()->selectedText(), QString::fromUtf8("Pr\u0151ba"))
                << "the wrong name is selected for typing over";
            // A device type of spaces only is empty after trimming, which causes the second
            // refusal.
            Combo(dialog, "irImportDeviceType").setEditText("   ");
            Press(dialog, "irImportTargetOk");
            EXPECT_TRUE(dialog.isVisible());
            // The messages are copied while the dialog is still open, so only the two refusals
            // follow `before`.
            const std::vector<std::string> all = Messages();
            refusals.assign(all.begin() + std::ptrdiff_t(before), all.end());
            Press(dialog, "irImportTargetCancel");
        },
        "irImportTargetDialog");
    Action().trigger();
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_THAT(refusals[0], testing::HasSubstr("U+0151"));
    EXPECT_THAT(refusals[1], testing::HasSubstr("device type"));
    // Exactly the two refusals were added; Cancel leaves neither an import nor a summary.
    EXPECT_EQ(Messages().size(), before + 2) << "no import and no summary after Cancel";
    EXPECT_TRUE(ImportedFunctions("amp").empty());
}
