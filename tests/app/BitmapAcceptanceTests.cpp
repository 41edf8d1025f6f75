#include "CeBitmap.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "GreyLevels.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"
#include "PropPgeButtonBitmap.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "WidgetButton.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A photo in full colour: every pixel of its own.
QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y + 3 * x) & 0xFF));
    }
    return image;
}

class BitmapInTheEditor : public CSampleEditorFixture {
protected:
    CPropShtProperties* Sheet() const { return Frame().GetProperties().GetSheet(); }
    void ShowTab(const QString& title) {
        auto* tabs = Sheet()->findChild<QTabWidget*>("tabsProperties");
        int tab = 0;
        while (tab < tabs->count() && tabs->tabText(tab) != title)
            ++tab;
        ASSERT_LT(tab, tabs->count()) << title.toStdString();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
    }
    // What the canvas shows of a widget of the TV page.
    QImage OnCanvas(int index) const {
        const CViewPage* view = Canvas().FindViewPage(tv);
        const CRect r = Canvas().RecalculateRect(view->GetWidget(index)->GetScreenRect());
        Canvas().viewport()->repaint();
        return Canvas().viewport()->grab().toImage().copy(
            QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
};

} // namespace

// A photo chosen in the file dialog on the Bitmap tab becomes the button's released picture in
// the remote's greys: the canvas shows it, and the device binary carries it pixel for pixel.
TEST_F(BitmapInTheEditor, APngPhotoBecomesTheGreyPictureTheDeviceBinaryCarries) {
    const QImage photo = Photo(64, 36);
    const QString path = QString::fromStdString(Path("photo.png"));
    ASSERT_TRUE(photo.save(path, "PNG"));
    const QImage grey = CGreyLevels::Unpack(64, 36, CGreyLevels::Pack(photo));

    auto* power = dynamic_cast<CWidgetButton*>(tv->GetWidget(0));
    ClickWidget(0);
    const std::int32_t bitmapBefore = power->GetBitmap(0);
    const CDimension sizeBefore = power->GetDimension();
    const QImage canvasBefore = OnCanvas(0);
    Action("properties")->trigger();
    ASSERT_NE(Sheet(), nullptr);
    ShowTab("Bitmap");
    auto* page = Sheet()->findChild<CPropPgeButtonBitmap*>("PropPgeButtonBitmap");
    ASSERT_NE(page, nullptr);
    // The editor's file dialog (the prompt of the tests answers it) hands over the photo;
    // the preview of the reduced picture is accepted.
    prompt.ChooseFile(path.toStdString());
    bool previewed = false;
    WhenModal(
        [&](QWidget& preview) {
            previewed = true;
            qobject_cast<QDialog*>(&preview)->accept();
        },
        "DlgBitmapPreview");
    QTest::mouseClick(page->findChild<QPushButton*>("buttonLoadReleased"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewed; }, 5000));

    const CCeBitmap* pooled = document->GetBitmap(power->GetBitmap(0));
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->GetBitmap()->convertToFormat(QImage::Format_RGB888), grey);
    EXPECT_EQ(power->GetDimension(), CDimension(36, 64));

    // The canvas at zoom 1 shows the grey picture: above and below the label the button
    // keeps, clear of the selection marks and their halo on its rim.
    const QImage shown = OnCanvas(0).convertToFormat(QImage::Format_RGB888);
    for (const QRect strip : {QRect(6, 5, 52, 5), QRect(6, 28, 52, 3)})
        EXPECT_EQ(shown.copy(strip), grey.copy(strip)) << strip.y();

    std::vector<std::uint8_t> bytes;
    CDeviceBinaryWriter writer;
    ASSERT_TRUE(writer.Encode(*document, false, bytes)) << writer.GetError();
    CDocVorn back(document->GetApp());
    CDeviceBinaryReader reader;
    ASSERT_TRUE(reader.Decode(bytes.data(), bytes.size(), back)) << reader.GetError();
    bool found = false;
    for (int i = 0; i < back.GetNrOfBitmaps(); ++i) {
        const CCeBitmap* bitmap = back.GetBitmap(i);
        if (bitmap && bitmap->GetChecksum() == pooled->GetChecksum()) {
            found = true;
            EXPECT_EQ(bitmap->GetBitmap()->convertToFormat(QImage::Format_RGB888), grey);
        }
    }
    EXPECT_TRUE(found) << "the device binary carries no such picture";

    // One step back puts the old look back.
    Action("undo")->trigger();
    EXPECT_EQ(power->GetBitmap(0), bitmapBefore);
    EXPECT_EQ(power->GetDimension(), sizeBefore);
    EXPECT_EQ(OnCanvas(0), canvasBefore);
}
