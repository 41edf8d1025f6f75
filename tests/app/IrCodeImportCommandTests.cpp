#include "CeDatabase.h"
#include "EditorFixture.h"
#include "IrCodeDatabase.h"
#include "IrCodeImport.h"
#include "IrCodeImportCommand.h"
#include "MainFrame.h"

#include <QAction>
#include <QFile>
#include <gmock/gmock.h>

namespace {

class IrCodeImportCommand : public CEditorFixture {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
        return Path(name);
    }
    // The functions of a code set under the default device type and brand.
    CIrCodeDatabase::List ImportedFunctions(const std::string& codeSet) {
        CScriptedPrompt quiet;
        CCeDatabase database(quiet);
        EXPECT_TRUE(database.OpenDatabase(CIrCodeImportCommand::Connect));
        CIrCodeDatabase queries(database);
        const auto key = [](const CIrCodeDatabase::List& list, const std::string& name) {
            for (const auto& entry : list)
                if (entry.text == name)
                    return entry.value;
            return -1;
        };
        const int device = key(queries.GetDevices(), CIrCodeImport::DefaultDeviceType);
        const int brand = key(queries.GetBrands(device), CIrCodeImport::DefaultBrand);
        return queries.GetFunctions(device, brand,
                                    key(queries.GetCodeSets(device, brand), codeSet));
    }
};

constexpr const char* Hex = "0000 006d 0000 0001 0010 0020";

} // namespace

// Tools > Import IR Codes... takes the chosen file through the progress window into the
// editor's IR code database and says what came in; a second time nothing is added; a file
// that is no IR code file is named with its reason.
TEST_F(IrCodeImportCommand, ToolsMenuImportsTheChosenFiles) {
    StartEditor();
    const std::string amp = Write("amp.txt", std::string("Power,") + Hex + "\nMute," + Hex + "\n");
    QAction* action = Frame().findChild<QAction*>("actionImportIrCodes");
    ASSERT_NE(action, nullptr);
    prompt.ChooseFile(amp);
    action->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_THAT(Messages().back(),
                testing::StartsWith("1 of 1 files imported: 2 codes added, 0 changed, 0 already "
                                    "there."));
    std::vector<std::string> names;
    for (const auto& function : ImportedFunctions("amp"))
        names.push_back(function.text);
    EXPECT_EQ(names, (std::vector<std::string>{"Mute", "Power"}))
        << "the names of the file, in the editor's database";

    prompt.ChooseFile(amp);
    action->trigger();
    EXPECT_THAT(Messages().back(), testing::HasSubstr("0 codes added, 0 changed, 2 already there"));

    prompt.ChooseFile(Write("notes.txt", "hello\n"));
    action->trigger();
    EXPECT_THAT(Messages().back(), testing::HasSubstr("0 of 1 files imported"));
    EXPECT_THAT(Messages().back(), testing::HasSubstr("Not imported:\nnotes.txt: "));
}
