// A chain of links that returns to its start would make the remote run forever: it is refused
// wherever a configuration is built or translated, and a file holding one still opens.
#include "AppContext.h"
#include "CliFixture.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "ModelBuilder.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* Loop =
    "the links of device \"Looping\" lead back to it: device \"Looping\" -> button \"Loop\"";

class LinkLoops : public CCliFixture {
protected:
    // A generated configuration whose last device gets a button linking to its device, whose
    // actions link back to the button.
    void Fill(CDocVorn& document) {
        QDir(dir.path()).mkpath("pictures");
        CConfigurationGenerator::Options options;
        options.bitmapFolder = Path("pictures");
        CConfigurationGenerator::Fill(document, options);
        CModelBuilder build(document);
        CFolderDevice* device = build.AddDevice("Looping");
        CFolderPage* page = build.AddPage(device, "Looping 1");
        CWidgetButton* button = build.AddButton(page, "Loop");
        button->AddAction(CModelBuilder::DeviceLink(device));
        device->AddAction(CModelBuilder::ButtonLink(device, page, button));
    }
    std::string SaveLoop() {
        return Save("loop.zcf", [this](CDocVorn& document) { Fill(document); });
    }
};

TEST_F(LinkLoops, AreRefusedWhereAConfigurationIsBuiltOrTranslated) {
    const std::string file = SaveLoop();

    const CCliResult translate = Run({"translate", file, Path("remote.cf")});
    EXPECT_EQ(translate.exitCode, 1);
    EXPECT_NE(translate.err.find(Loop), std::string::npos) << translate.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("remote.cf")));

    const CCliResult dump = Run({"dump", file});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const CCliResult build = Run(
        {"build", WriteFile("loop.json", QByteArray::fromStdString(dump.out)), Path("built.zcf")});
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_NE(build.err.find(Loop), std::string::npos) << build.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("built.zcf")));

    // A binary holding a loop, as only another program could make it.
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app(prompt, nullptr, io);
    std::vector<std::uint8_t> bytes;
    {
        CDocVorn document(app);
        Fill(document);
        ASSERT_TRUE(CDeviceBinaryWriter().Encode(document, false, bytes));
    }
    const std::string binary =
        WriteFile("loop.cf",
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    const CCliResult untranslate = Run({"untranslate", binary, Path("back.zcf")});
    EXPECT_EQ(untranslate.exitCode, 1);
    EXPECT_NE(untranslate.err.find(Loop), std::string::npos) << untranslate.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("back.zcf")));
}

// Opening still works, so that the user can mend the file; the loop is named.
TEST_F(LinkLoops, AFileHoldingOneOpensWithAWarning) {
    const CCliResult check = Run({"check", SaveLoop()});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.err.find(std::string("Warning: ") + Loop), std::string::npos) << check.err;
}

} // namespace
