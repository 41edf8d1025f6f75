/*
 * Finds the shipped manual's index page and checks that other pages sit in its folder, then runs
 * the help launcher once per case with a scripted prompt and a desktop opener that records the URL
 * and returns the case's answer. When the desktop refuses, the launcher's own viewer is expected
 * to show the page and section; a missing page gives the missing-manual message and no viewer. The
 * about dialog is checked through its labels and icon, found by object name.
 */
#include "AppPaths.h"
#include "DlgAbout.h"
#include "HelpLauncher.h"
#include "ManualViewer.h"
#include "ScriptedPrompt.h"
#include "Version.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

// The manual is a shipped file of the build tree; the launcher hands a page to the desktop,
// shows it in the editor's own viewer when the desktop cannot, and tells the user when the
// manual is missing.
TEST(HelpLauncherTest, OpensTheShippedManualOrSaysWhyNot) {
    const std::string index = CAppPaths::FindShippedFile(CHelpLauncher::ManualPage);
    // An empty path means the shipped manual was not found.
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
        const char* viewerShows;
    } cases[] = {
        {true, CHelpLauncher::ManualPage, true, "", nullptr},
        {false, CHelpLauncher::ManualPage, true, "", "index.html"},
        {false, "manual/files.html#open", true, "", "files.html#open"},
        {true, "manual/missing.html", false, CHelpLauncher::MissingText, nullptr},
    };
    for (const auto& c : cases) {
        // Deleting null does nothing, so each case starts with no viewer left from the one before.
        delete CManualViewer::Find();
        prompt.Clear();
        opened.clear();
        CHelpLauncher launcher(prompt, [&](const QUrl& url) {
            opened = url;
            return c.desktopOpens;
        });
        EXPECT_EQ(launcher.Open(c.page), c.result) << c.page;
        EXPECT_EQ(prompt.LastText(), c.message);
        // Except for a missing page, the URL handed to the desktop is the page's file name,
        // without its fragment, in the index's folder: "manual/files.html#open" gives files.html
        // there.
        if (c.message != CHelpLauncher::MissingText) {
            EXPECT_EQ(
                opened.toLocalFile().toStdString(),
                QFileInfo(QString::fromStdString(index))
                    .dir()
                    .filePath(
                        QFileInfo(QString::fromStdString(c.page).section('#', 0, 0)).fileName())
                    .toStdString());
        }
        CManualViewer* viewer = CManualViewer::Find();
        // A viewer exists exactly when the case names what it should show.
        ASSERT_EQ(viewer != nullptr, c.viewerShows != nullptr) << c.page;
        if (viewer) {
            const QUrl shown = viewer->GetPage();
            // Rebuilds "name#fragment" from the shown URL, e.g. "files.html#open", to compare with
            // the case.
            EXPECT_EQ(QFileInfo(shown.toLocalFile()).fileName() +
                          (shown.fragment().isEmpty() ? "" : "#" + shown.fragment()),
                      c.viewerShows);
        }
    }
    // Removes a viewer the last case may have opened.
    delete CManualViewer::Find();
}

TEST(AboutDialogTest, ShowsProductModelAndVersion) {
    CDlgAbout about;
    EXPECT_EQ(about.objectName(), "aboutDialog");
    EXPECT_EQ(about.findChild<QLabel*>("productLabel")->text(), "Halvex Tessaro");
    EXPECT_TRUE(about.findChild<QLabel*>("modelLabel")->text().contains("ZT4700"));
    EXPECT_TRUE(about.findChild<QLabel*>("versionLabel")->text().contains(TESSARO_PRODUCT_VERSION));
    EXPECT_FALSE(about.findChild<QLabel*>("aboutIcon")->pixmap().isNull());
}
