/*
 * Starts the editor with a writable copy of the sample configuration and only the TV page on the
 * canvas. It also gives tests helpers that act as a user would: clicks at computed points on the
 * canvas viewport and on the tree. The document, its frame and the TV page found in SetUp are kept
 * in fields that every helper relies on, so SetUp must succeed before any helper runs. Saved
 * writes the document to a new numbered file and answers the archive's contents as one string to
 * compare.
 */
#include "SampleEditorFixture.h"

#include "Compression.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "ScrollViewVorn.h"
#include "TreeViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "ZcfDocumentIO.h"

#include <QFile>
#include <QTest>
#include <QTreeWidget>

void CSampleEditorFixture::SetUp() {
    CEditorFixture::SetUp();
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    // A fixed window size keeps widget positions the same from run to run.
    Frame().resize(1100, 750);
    // A copy: closing the editor at the end saves the changed configuration.
    const std::string copy = Path("sample.zcf");
    ASSERT_TRUE(QFile::copy(TESSARO_SAMPLE_CONFIGURATION, QString::fromStdString(copy)));
    // Owner read and write are set so the copy can be saved, whatever permissions the source file
    // carries.
    QFile::setPermissions(QString::fromStdString(copy),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Frame().OnFileRequested(QString::fromStdString(copy));
    document = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(document, nullptr);
    frame = Frame().GetDocuments().FindFrame(document);
    // Null when folder 2's first entry is not a page, which stops the test here.
    tv = dynamic_cast<CFolderPage*>(document->GetFolder(2)->GetFolder(0));
    ASSERT_NE(tv, nullptr);
    // The file opened on its Home page; the tests start from the TV page alone.
    Canvas().CloseAllPages();
    Canvas().OpenPage(tv);
    // The window settles (its size, the canvas's layout) before anything is clicked.
    QTest::qWait(50);
}

CScrollViewVorn& CSampleEditorFixture::Canvas() const {
    return frame->GetCanvas();
}

CTreeViewVorn& CSampleEditorFixture::Tree() const {
    return frame->GetTree();
}

QAction* CSampleEditorFixture::Action(const char* name) const {
    return Frame().GetActions().Get(name);
}

std::string CSampleEditorFixture::Saved() {
    // The counter gives each call a file of its own: saved-1.zcf, then saved-2.zcf.
    const std::string path = Path("saved-" + std::to_string(++saves) + ".zcf");
    // The file records whether the configuration had unsaved changes; the comparisons
    // are about the configuration, which undo marks modified.
    const bool modified = document->GetModified();
    document->SetModified(false);
    CZcfDocumentIO io;
    EXPECT_TRUE(io.Save(*document, path));
    // The flag is put back, so calling Saved leaves the document's state as it was.
    document->SetModified(modified);
    std::vector<CCompression::File> files;
    EXPECT_TRUE(CCompression::Read(path, files));
    std::string all;
    for (const CCompression::File& file : files)
        all += "== " + file.name + "\n" + file.bytes + "\n";
    return all;
}

QPoint CSampleEditorFixture::CentreOfWidget(int index) const {
    const CViewPage* page = Canvas().FindViewPage(tv);
    const CRect r = Canvas().RecalculateRect(page->GetWidget(index)->GetScreenRect());
    // The widget's screen rect is mapped into canvas coordinates; with left 10 and right 31, x is
    // 41 / 2, which is 20.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void CSampleEditorFixture::ClickWidget(int index, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(Canvas().viewport(), Qt::LeftButton, modifiers, CentreOfWidget(index));
}

void CSampleEditorFixture::ClickPageBackground() {
    const CRect r = Canvas().RecalculateRect(Canvas().FindViewPage(tv)->GetScreenRect());
    // A point 5 pixels in from the page's left and bottom edges.
    QTest::mouseClick(Canvas().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(r.left + 5, r.bottom - 5));
}

void CSampleEditorFixture::ClickTreeItem(const QString& text) {
    const QList<QTreeWidgetItem*> found =
        Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // Scrolled into view first, so the item's rect lies inside the viewport that receives the
    // click.
    Tree().scrollToItem(found.front());
    const QRect rect = Tree().visualItemRect(found.front());
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}
