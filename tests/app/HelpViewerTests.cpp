#include "AppPaths.h"
#include "HelpKeyFilter.h"
#include "HelpLauncher.h"
#include "HelpTopics.h"
#include "MainFrame.h"
#include "ManualViewer.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// The manual's page and section a viewer shows, as "files.html#open".
std::string Shown(const CManualViewer* viewer) {
    if (!viewer)
        return "(no viewer)";
    const QUrl page = viewer->GetPage();
    const QString fragment = page.fragment();
    return (QFileInfo(page.toLocalFile()).fileName() +
            (fragment.isEmpty() ? QString() : "#" + fragment))
        .toStdString();
}

// The editor with the sample configuration open; no viewer is left over from another test.
class HelpViewer : public CSampleEditorFixture {
protected:
    void SetUp() override {
        if (CManualViewer* old = CManualViewer::Find())
            delete old;
        CSampleEditorFixture::SetUp();
    }
    void TearDown() override {
        if (CManualViewer* viewer = CManualViewer::Find())
            delete viewer;
        CSampleEditorFixture::TearDown();
    }
    // The viewer once it shows a page; null when none comes.
    static CManualViewer* WaitForViewer() {
        (void)QTest::qWaitFor(
            [] { return CManualViewer::Find() && CManualViewer::Find()->isVisible(); }, 2000);
        return CManualViewer::Find();
    }
    static void Click(CManualViewer& viewer, const char* name) {
        auto* button = viewer.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

// Without a browser (as on the test's platform) F1 in the main window opens the manual's
// first page in the editor's own viewer, whose links, Back, Forward and Contents work.
TEST_F(HelpViewer, F1OpensTheManualInTheViewerWhichBrowsesItsPages) {
    Frame().activateWindow();
    QTest::keyClick(Canvas().viewport(), Qt::Key_F1);
    CManualViewer* viewer = WaitForViewer();
    ASSERT_NE(viewer, nullptr) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(Shown(viewer), "index.html");
    EXPECT_TRUE(viewer->GetBrowser().toPlainText().contains("Halvex Tessaro editor"));
    EXPECT_EQ(viewer->windowTitle().toStdString().find("Manual") != std::string::npos, true);
    EXPECT_TRUE(Messages().empty());

    viewer->GetBrowser().setSource(viewer->GetPage().resolved(QUrl("files.html#open")));
    EXPECT_EQ(Shown(viewer), "files.html#open");
    Click(*viewer, "manualBack");
    EXPECT_EQ(Shown(viewer), "index.html");
    Click(*viewer, "manualForward");
    EXPECT_EQ(Shown(viewer), "files.html#open");
    Click(*viewer, "manualHome");
    EXPECT_EQ(Shown(viewer), "index.html");

    // Help Topics again brings the same window back instead of a second one.
    Action("help")->trigger();
    EXPECT_EQ(WaitForViewer(), viewer);
}

// F1 in a dialog or a page of the properties window opens the manual at its section.
TEST_F(HelpViewer, F1InADialogOrPageOpensItsSection) {
    Action("gridBorder")->trigger();
    QWidget* grid = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "gridBorderDialog" && top->isVisible())
            grid = top;
    }
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(grid->focusWidget() ? grid->focusWidget() : grid, Qt::Key_F1);
    EXPECT_EQ(Shown(WaitForViewer()), "editing.html#moving");

    ClickWidget(0);
    Action("properties")->trigger();
    CPropShtProperties* sheet = Frame().GetProperties().GetSheet();
    ASSERT_NE(sheet, nullptr);
    auto* tabs = sheet->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    const struct {
        const char* page;
        const char* section;
    } cases[] = {
        {"PropPgeButtonActions", "properties.html#actions"},
        {"PropPgeButtonColor", "properties.html#colours"},
        {"PropPgeButtonDimension", "properties.html#size"},
    };
    for (const auto& c : cases) {
        QWidget* page = sheet->findChild<QWidget*>(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        tabs->setCurrentIndex(tabs->indexOf(page));
        QTest::keyClick(page, Qt::Key_F1);
        EXPECT_EQ(Shown(WaitForViewer()), c.section) << c.page;
    }
}

// Every section the table names is in the shipped manual, so that F1 never lands on a page's
// top for want of an anchor, and a window without an entry falls back to the main window's F1.
TEST(HelpTopicsTest, EverySectionExistsInTheManual) {
    for (const auto& [name, page] : CHelpTopics::Table()) {
        const QString target = QString::fromLatin1(page);
        const QString file = target.section('#', 0, 0);
        const QString anchor = target.section('#', 1);
        const std::string path = CAppPaths::FindDocumentation(file.toStdString());
        ASSERT_FALSE(path.empty()) << name << ": " << page;
        QFile html(QString::fromStdString(path));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        EXPECT_TRUE(html.readAll().contains(("id=\"" + anchor + "\"").toUtf8()))
            << name << ": no section " << page;
    }
    QWidget dialog;
    dialog.setObjectName("preferencesDialog");
    QWidget field(&dialog);
    EXPECT_EQ(CHelpKeyFilter::TopicFor(&field), "manual/starting.html#preferences");
    QWidget other;
    EXPECT_EQ(CHelpKeyFilter::TopicFor(&other), "");
}
