/*
 * Exercises the button and panel bitmap pages: loading a picture through an injected file chooser
 * and a preview, the folder the chooser starts in, refused pictures, the transparent colour, the
 * sheet's link to the dimension page, and gallery drops. The fixture inherits CAppearanceDocument,
 * which provides the prompt, the document and the scene s used unqualified here. Pictures are
 * painted with QPainter and saved into a temporary folder, so every load reads a real file. A
 * preview is either answered through WhenModal, which must be registered before the click that
 * opens it, or replaced with SetConfirm.
 */
#include "AppearanceDocument.h"
#include "BitmapImport.h"
#include "CanvasBitmapDrop.h"
#include "CeBitmap.h"
#include "DlgBitmapPreview.h"
#include "DocVorn.h"
#include "ModalDialogDriver.h"
#include "PropPgeButtonBitmap.h"
#include "PropPgeButtonDimension.h"
#include "PropPgePanelBitmap.h"
#include "PropShtProperties.h"
#include "Registry.h"
#include "TemporaryConfigHome.h"
#include "UndoRedo.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using State = CBitmapLogic::State;

// A drawn picture on a white background: a dark disc with a light ring, and grey bars.
QImage Drawing(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 4));
    p.setBrush(QColor(0x22, 0x22, 0x22));
    // The disc's box is given as fractions of the size, so any width and height yield the same
    // drawing scaled.
    p.drawEllipse(QRectF(width * 0.15, height * 0.1, width * 0.7, height * 0.6));
    // Four bars with hues 0, 80, 160 and 240 and values 150 to 210 give the picture colours that
    // the conversion to greys must map.
    for (int i = 0; i < 4; ++i)
        p.fillRect(width / 8 + i * width / 5, height * 3 / 4, width / 8, height / 6,
                   QColor::fromHsv(i * 80, 200, 150 + i * 20));
    return image;
}

// Protected inheritance gives the test bodies direct access to the document's members without
// exposing them.
class BitmapPages : public testing::Test, protected CAppearanceDocument {
protected:
    template <typename T> static T* Child(QWidget& parent, const QString& name) {
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    static void Click(QWidget& page, const QString& name) {
        QTest::mouseClick(Child<QAbstractButton>(page, name), Qt::LeftButton);
    }
    static QString Text(QWidget& page, const QString& name) {
        return Child<QLabel>(page, name)->text();
    }
    // Saves into the temporary folder and fails the test if the write fails; the path is returned
    // as std::string because that is what the chooser answers.
    std::string Save(const QImage& image, const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path.toStdString();
    }
    // The chooser answers the files in turn, as a user picking them would, and notes the
    // dialogs it was shown.
    void ChooseFiles(CPropPgeBitmap& page, std::vector<std::optional<std::string>> files) {
        // The list is captured by value in a mutable lambda, so each call takes the front of the
        // lambda's own copy; once it is empty every call answers nullopt, the same as a cancelled
        // dialog.
        page.SetChooser([this, files](const CPrompt::FileDialog& dialog) mutable {
            // Every dialog asked for is kept, so tests can check its filter and start folder
            // afterwards.
            dialogs.push_back(dialog);
            std::optional<std::string> file = files.empty() ? std::nullopt : files.front();
            if (!files.empty())
                files.erase(files.begin());
            return file;
        });
    }
    CPropertyTarget ButtonTarget() { return {&doc, s.button, s.page, nullptr}; }
    CPropertyTarget PanelTarget() { return {&doc, s.panel, s.page, nullptr}; }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }

    // QTemporaryDir removes the folder and the saved pictures when the fixture is destroyed.
    QTemporaryDir dir;
    std::vector<CPrompt::FileDialog> dialogs;
};

} // namespace

TEST_F(BitmapPages, LoadShowsThePictureFirstAndAppliesItOnOkOnly) {
    CPropPgeButtonBitmap page(prompt, nullptr);
    page.show();
    page.ShowTarget(ButtonTarget());
    EXPECT_EQ(Text(page, "labelSizeReleased"), "No bitmap");
    EXPECT_FALSE(Child<QPushButton>(page, "buttonRemoveReleased")->isEnabled());
    QSignalSpy refresh(&page, &CPropertyPage::refreshRequested);
    const std::string path = Save(Drawing(64, 48), "drawing.png");
    // Three answers, in order: the first load is cancelled in the preview, the second is
    // confirmed, and the third cancels the file dialog itself.
    ChooseFiles(page, {path, path, std::nullopt});

    QString shown;
    // The handler waits for the next window of class DlgBitmapPreview, reads the size label and
    // cancels, so nothing may change.
    WhenModal(
        [&](QWidget& dialog) {
            shown = Text(dialog, "labelPictureSize");
            Click(dialog, "buttonCancel");
        },
        "DlgBitmapPreview");
    Click(page, "buttonLoadReleased");
    EXPECT_EQ(shown, "drawing.png: 64 x 48 pixels in the remote's 16 greys");
    EXPECT_EQ(s.button->GetBitmap(0), -1);
    EXPECT_EQ(UndoCount(), 0);
    // A cancelled preview emits no refresh and adds no undo step.
    EXPECT_EQ(refresh.count(), 0);

    WhenModal([&](QWidget& dialog) { Click(dialog, "buttonOk"); }, "DlgBitmapPreview");
    Click(page, "buttonLoadReleased");
    ASSERT_NE(doc.GetBitmap(s.button->GetBitmap(0)), nullptr);
    // What the document stores equals the drawing converted to greys by CBitmapImport.
    EXPECT_EQ(*doc.GetBitmap(s.button->GetBitmap(0))->GetBitmap(),
              CBitmapImport::ToGreys(Drawing(64, 48)));
    // A 64 × 48 picture gives height 48 and width 64, since CDimension takes height first.
    EXPECT_EQ(s.button->GetDimension(), CDimension(48, 64));
    EXPECT_EQ(Text(page, "labelSizeReleased"), "64 x 48 pixels");
    EXPECT_TRUE(Child<QPushButton>(page, "buttonRemoveReleased")->isEnabled());
    // The bitmap pages, and the dimension pages for the size the picture gave.
    ASSERT_EQ(refresh.count(), 2);
    // The refresh arguments are 2 for the bitmap pages and 5 for the dimension pages.
    EXPECT_EQ(refresh[0][0].toInt(), 2);
    EXPECT_EQ(refresh[1][0].toInt(), 5);
    // Applying the picture and its size is a single undo step.
    EXPECT_EQ(UndoCount(), 1);

    // Cancelling the file dialog changes nothing; every dialog offered bitmaps first.
    Click(page, "buttonLoadPressed");
    EXPECT_EQ(s.button->GetBitmap(1), -1);
    ASSERT_EQ(dialogs.size(), 3u);
    for (const CPrompt::FileDialog& dialog : dialogs)
        EXPECT_EQ(dialog.filter.rfind("Bitmaps (*.bmp)|*.bmp|PNG pictures (*.png)|*.png|", 0), 0u);

    Click(page, "buttonRemoveReleased");
    EXPECT_EQ(s.button->GetBitmap(0), -1);
    EXPECT_EQ(Text(page, "labelSizeReleased"), "No bitmap");
    // Removing the bitmap is a second undo step.
    EXPECT_EQ(UndoCount(), 2);
}

// The Load Bitmap dialog starts where the last picture was loaded from; before any, in the
// configuration's folder (a new configuration has none: the home folder). A cancelled dialog
// or a refused file leaves the folder as it was.
TEST_F(BitmapPages, LoadStartsWhereTheLastPictureCameFrom) {
    CTemporaryConfigHome::Use();
    // The page gets this registry, so the folder it remembers is kept in a store of its own for
    // this test.
    CRegistry registry("bitmap-pages-load-folder");
    registry.Install();
    ASSERT_TRUE(QDir(dir.path()).mkpath("pictures") && QDir(dir.path()).mkpath("configs"));
    const std::string pictures = QDir(dir.filePath("pictures")).absolutePath().toStdString();
    const std::string configs = QDir(dir.filePath("configs")).absolutePath().toStdString();
    const std::string picture = Save(Drawing(32, 24), "pictures/drawing.png");
    const std::string refused = dir.filePath("refused.bmp").toStdString();
    QFile garbage(QString::fromStdString(refused));
    // The .bmp file holds plain text, so loading it must be refused.
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write("not a picture") > 0);
    garbage.close();
    doc.SetFileName(configs + "/remote.zcf");
    // The document sits in the configs folder and is marked new, which decides the start folder of
    // the first dialog.
    doc.SetNewDocument(true);

    CPropPgeButtonBitmap page(prompt, &registry);
    page.show();
    page.ShowTarget(ButtonTarget());
    // Five answers for five clicks: cancel, cancel, the refused file, the picture, cancel.
    ChooseFiles(page, {std::nullopt, std::nullopt, refused, picture, std::nullopt});
    Click(page, "buttonLoadReleased");
    doc.SetNewDocument(false);
    Click(page, "buttonLoadReleased");
    Click(page, "buttonLoadReleased");
    // Refusing the file shows at least one message.
    ASSERT_FALSE(prompt.GetShown().empty()) << "the refused file is explained";
    WhenModal([&](QWidget& dialog) { Click(dialog, "buttonOk"); }, "DlgBitmapPreview");
    Click(page, "buttonLoadReleased");
    ASSERT_NE(s.button->GetBitmap(0), -1);
    Click(page, "buttonLoadPressed");

    ASSERT_EQ(dialogs.size(), 5u);
    // The first dialog opens while the document is new and is expected to have an empty start
    // folder. The next three open once it is saved and start in configs, including the one after
    // the refusal. Only the dialog after the successful load from pictures starts there.
    const std::string expected[] = {"", configs, configs, configs, pictures};
    for (size_t i = 0; i < dialogs.size(); ++i)
        EXPECT_EQ(dialogs[i].startFolder, expected[i]) << "dialog " << i;
}

TEST_F(BitmapPages, RefusedPicturesAreExplainedAndShowNoPreview) {
    CPropPgeButtonBitmap page(prompt, nullptr);
    page.show();
    page.ShowTarget(ButtonTarget());
    int previews = 0;
    // The comma operator counts the preview and then returns true, confirming every picture that
    // gets that far.
    page.SetConfirm([&](const QImage&, const std::string&) { return ++previews, true; });
    // The 300 × 20 picture is refused, the 20 × 10 one becomes the released picture, and the 21 ×
    // 10 one is tried as the pressed picture.
    ChooseFiles(page, {Save(Drawing(300, 20), "wide.png"), Save(Drawing(20, 10), "released.png"),
                       Save(Drawing(21, 10), "pressed.png")});
    Click(page, "buttonLoadReleased");
    EXPECT_NE(prompt.LastText().find("\"wide.png\" is 300 x 20 pixels"), std::string::npos)
        << prompt.LastText();
    // A refused picture is never previewed.
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(s.button->GetBitmap(0), -1);

    Click(page, "buttonLoadReleased");
    Click(page, "buttonLoadPressed");
    // A pressed picture one pixel wider than the released one (21 against 20) is refused with this
    // text.
    EXPECT_EQ(prompt.LastText(), CBitmapLogic::PressedTooLargeText);
    EXPECT_EQ(s.button->GetBitmap(1), -1);
    // Only the accepted released picture added an undo step.
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(BitmapPages, TheTransparentColourIsChosenOnThePage) {
    CPropPgePanelBitmap page(prompt, nullptr);
    page.show();
    page.ShowTarget(PanelTarget());
    // Before any picture the upper-left choice is disabled, the default transparency is selected
    // and the swatches are disabled.
    EXPECT_FALSE(Child<QPushButton>(page, "buttonUpperLeft")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(page, "radioTransparencyDefault")->isChecked());
    EXPECT_FALSE(Child<QWidget>(page, "swatchTransparentes")->isEnabled());
    page.SetConfirm([](const QImage&, const std::string&) { return true; });
    QImage picture = Drawing(40, 30);
    // The top-left pixel is set to grey 0x33, so choosing it later gives index 3 (0x33 / 0x11).
    picture.setPixel(0, 0, qRgb(0x33, 0x33, 0x33));
    ChooseFiles(page, {Save(picture, "panel.png")});
    Click(page, "buttonLoad");
    ASSERT_NE(s.panel->GetBitmap(), -1);
    // A 40 × 30 picture gives height 30 and width 40.
    EXPECT_EQ(s.panel->GetDimension(), CDimension(30, 40));

    struct Step {
        QString control;
        int index;
    };
    // Custom first picks 15, the drawing's white background; then swatch 6; then the upper-left
    // pixel gives 3; default gives -1. The radio button and the swatches follow whether the index
    // is at least 0.
    for (const Step& step : std::vector<Step>{{"radioTransparencyCustom", 15},
                                              {"swatchTransparent6", 6},
                                              {"buttonUpperLeft", 3},
                                              {"radioTransparencyDefault", -1}}) {
        Click(page, step.control);
        EXPECT_EQ(s.panel->GetTransparentColorIndex(), step.index) << step.control.toStdString();
        EXPECT_EQ(Child<QRadioButton>(page, "radioTransparencyCustom")->isChecked(),
                  step.index >= 0);
        EXPECT_EQ(Child<QWidget>(page, "swatchTransparentes")->isEnabled(), step.index >= 0);
    }
    // One step for the load plus one for each of the four clicks.
    EXPECT_EQ(UndoCount(), 5);
    doc.OnEditUndo();
    page.UpdatePage();
    // Undoing the switch to default brings back index 3, the upper-left choice, and the page shows
    // custom again.
    EXPECT_EQ(s.panel->GetTransparentColorIndex(), 3);
    EXPECT_TRUE(Child<QRadioButton>(page, "radioTransparencyCustom")->isChecked());
}

TEST_F(BitmapPages, InTheSheetAPictureFixesTheSizeTheDimensionPageShows) {
    using Page = CPropShtProperties::Page;
    CPropShtProperties sheet(nullptr, [this](Page kind, QWidget* parent) -> CPropertyPage* {
        // The bitmap page gets a confirm that accepts everything and a chooser holding one 50 × 70
        // picture, so one click loads it.
        if (kind == Page::ButtonBitmap) {
            auto* page = new CPropPgeButtonBitmap(prompt, nullptr, parent);
            page->SetConfirm([](const QImage&, const std::string&) { return true; });
            ChooseFiles(*page, {Save(Drawing(50, 70), "tall.png")});
            return page;
        }
        return kind == Page::ButtonDimension ? new CPropPgeButtonDimension(prompt, parent)
                                             : nullptr;
    });
    sheet.show();
    sheet.SetSelection(ButtonTarget());
    CPropertyPage* bitmap = sheet.FindPage(Page::ButtonBitmap);
    CPropertyPage* dimension = sheet.FindPage(Page::ButtonDimension);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(bitmap->objectName(), "PropPgeButtonBitmap");
    // Tab 1 is the bitmap page, as the next check confirms.
    sheet.SetActiveTab(1);
    EXPECT_EQ(sheet.ActivePage(), Page::ButtonBitmap);
    Click(*bitmap, "buttonLoadReleased");
    // The dimension page shows the picture's size without any UpdatePage call, so the sheet
    // carries the refresh from one page to the other.
    EXPECT_EQ(Child<QLineEdit>(*dimension, "editWidth")->text(), "50");
    EXPECT_EQ(Child<QLineEdit>(*dimension, "editHeight")->text(), "70");
    EXPECT_TRUE(Child<QLineEdit>(*dimension, "editWidth")->isReadOnly());
    sheet.ClearSelection();
}

TEST_F(BitmapPages, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    const auto confirmed = [](const QImage&, const std::string&) { return true; };

    CPropPgeButtonBitmap button(prompt, nullptr);
    button.resize(420, 520);
    button.show();
    button.ShowTarget(ButtonTarget());
    button.SetConfirm(confirmed);
    // The released and pressed pictures differ in size, so the page shows both sizes.
    ChooseFiles(button,
                {Save(Drawing(100, 80), "released.png"), Save(Drawing(60, 40), "pressed.png")});
    Click(button, "buttonLoadReleased");
    Click(button, "buttonLoadPressed");
    Click(button, "radioTransparencyCustom"); // white, the drawing's background
    QTest::qWait(20);
    EXPECT_TRUE(button.grab().save(folder + "/page-button-bitmap.png"));

    CPropPgePanelBitmap panel(prompt, nullptr);
    panel.resize(420, 520);
    panel.show();
    panel.ShowTarget(PanelTarget());
    panel.SetConfirm(confirmed);
    ChooseFiles(panel, {Save(Drawing(240, 200), "panel.png")});
    Click(panel, "buttonLoad");
    QTest::qWait(20);
    EXPECT_TRUE(panel.grab().save(folder + "/page-panel-bitmap.png"));

    // The preview dialog is built directly from an image already in greys and a file name, so it
    // needs no load.
    CDlgBitmapPreview preview(CBitmapImport::ToGreys(Drawing(200, 150)), "photo.png");
    preview.show();
    QTest::qWait(20);
    EXPECT_TRUE(preview.grab().save(folder + "/dialog-bitmap-preview.png"));
}

// A picture dragged from the gallery onto a picture's box is applied at once, one undo step;
// other drags are refused.
TEST_F(BitmapPages, AGalleryPictureDroppedOnABoxIsThatStatesPicture) {
    CPropPgeButtonBitmap page(prompt, nullptr);
    page.show();
    page.ShowTarget(ButtonTarget());
    QWidget* released = Child<QWidget>(page, "groupReleased");
    QWidget* pressed = Child<QWidget>(page, "groupPressed");
    ASSERT_TRUE(released && pressed);
    // A drop event is sent only after the drag-enter was accepted, the same order Qt follows; the
    // lambda reports whether the drop itself was accepted.
    const auto drop = [](QWidget& box, QMimeData& data) {
        const QPoint at = box.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &dropped);
        return dropped.isAccepted();
    };
    QMimeData text;
    text.setText(QString::fromStdString(Save(Drawing(20, 10), "text.png")));
    // Plain text holding a path to a picture is refused; only gallery data built by
    // CCanvasBitmapDrop is taken.
    EXPECT_FALSE(drop(*released, text));

    const auto big = CCanvasBitmapDrop::MakeData(Save(Drawing(40, 30), "big.png"));
    const auto small = CCanvasBitmapDrop::MakeData(Save(Drawing(20, 10), "small.png"));
    ASSERT_TRUE(drop(*released, *big));
    // The 40 × 30 picture sets the button to height 30, width 40 at once, without a preview.
    EXPECT_EQ(s.button->GetDimension(), CDimension(30, 40));
    EXPECT_EQ(UndoCount(), 1);
    ASSERT_TRUE(drop(*pressed, *small));
    EXPECT_NE(s.button->GetBitmap(1), -1);
    // Each drop is one undo step.
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_EQ(Text(page, "labelSizePressed"), "20 x 10 pixels");
}
