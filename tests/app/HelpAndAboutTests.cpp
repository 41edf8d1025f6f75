#include "AppPaths.h"
#include "DlgAbout.h"
#include "HelpLauncher.h"
#include "ScriptedPrompt.h"
#include "Version.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

// The manual is a shipped file of the build tree; the launcher hands its first page to the
// desktop and tells the user when that fails or the manual is missing.
TEST(HelpLauncherTest, OpensTheShippedManualOrSaysWhyNot) {
    const std::string index = CAppPaths::FindShippedFile(CHelpLauncher::ManualPage);
    ASSERT_FALSE(index.empty());
    for (const char* page : {"starting.html", "files.html", "device-link.html"})
        EXPECT_TRUE(
            QFileInfo::exists(QFileInfo(QString::fromStdString(index)).dir().filePath(page)))
            << page;

    CScriptedPrompt prompt;
    QUrl opened;
    const struct {
        bool desktopOpens;
        std::string page;
        bool result;
        std::string message;
    } cases[] = {
        {true, CHelpLauncher::ManualPage, true, ""},
        {false, CHelpLauncher::ManualPage, false, CHelpLauncher::NotOpenedText},
        {true, "manual/missing.html", false, CHelpLauncher::MissingText},
    };
    for (const auto& c : cases) {
        prompt.Clear();
        opened.clear();
        CHelpLauncher launcher(prompt, [&](const QUrl& url) {
            opened = url;
            return c.desktopOpens;
        });
        EXPECT_EQ(launcher.Open(c.page), c.result) << c.page;
        EXPECT_EQ(prompt.LastText(), c.message);
        if (c.message != CHelpLauncher::MissingText) {
            EXPECT_EQ(opened.toLocalFile().toStdString(), index);
        }
    }
}

TEST(AboutDialogTest, ShowsProductModelAndVersion) {
    CDlgAbout about;
    EXPECT_EQ(about.objectName(), "aboutDialog");
    EXPECT_EQ(about.findChild<QLabel*>("productLabel")->text(), "Halvex Tessaro");
    EXPECT_TRUE(about.findChild<QLabel*>("modelLabel")->text().contains("ZT4700"));
    EXPECT_TRUE(about.findChild<QLabel*>("versionLabel")->text().contains(TESSARO_PRODUCT_VERSION));
    EXPECT_FALSE(about.findChild<QLabel*>("aboutIcon")->pixmap().isNull());
}
