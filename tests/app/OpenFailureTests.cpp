#include "Compression.h"
#include "DocumentWindows.h"
#include "EditorFixture.h"
#include "MainFrame.h"

#include <QFile>

using OpenFailure = CEditorFixture;

// A file the editor cannot open is named under the message the user knows, with the reason:
// the header check's (a truncated archive) and the reader's (a broken document inside a
// sound archive). Nothing opens and the status bar is back at "Ready".
TEST_F(OpenFailure, TheMessageNamesTheFileAndItsReason) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    const std::string good = WriteConfiguration("good.zcf");
    QFile whole(QString::fromStdString(good));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const std::string cut = Path("cut.zcf");
    QFile cutFile(QString::fromStdString(cut));
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    cutFile.write(bytes.left(bytes.size() / 2));
    cutFile.close();
    const std::string broken = Path("broken.zcf");
    ASSERT_TRUE(CCompression::Compress({{"ZazadaZudi.xml", {"<ConfigurationFile><Modules>"}}},
                                       broken, "Type:009\nVersion:001.000\n"));
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {cut, "cut.zcf: a truncated ZIP archive (its directory is missing)."},
        {broken, "broken.zcf: "},
    };
    for (const auto& c : cases) {
        prompt.Clear();
        Frame().OnFileRequested(QString::fromStdString(c.path));
        EXPECT_EQ(Frame().GetDocuments().GetCount(), 0) << c.path;
        ASSERT_FALSE(Messages().empty()) << c.path;
        const std::string text = Messages().back();
        EXPECT_EQ(text.rfind("Could not load the configuration file.\n\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        // After the name comes why, for the reader's reasons too.
        if (std::string(c.reason).back() == ' ') {
            EXPECT_GT(text.size(), text.find(c.reason) + std::string(c.reason).size() + 1) << text;
        }
        EXPECT_EQ(Status(), "Ready");
    }
}
