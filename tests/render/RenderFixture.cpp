/*
 * Builds the scene that the render tests paint. The constructor makes one device and one page in
 * the document. The Add helpers put widgets and pooled pictures on that page, and Render and
 * RenderAt paint it through the shared renderer. BoundsOfOther and CountOf then scan the painted
 * pixels.
 */
#include "RenderFixture.h"

#include "CeBitmap.h"
#include "ModelBuilder.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

namespace {

// Drops the alpha channel; each channel from qRed, qGreen or qBlue lies in 0..255, so the uint8
// casts lose nothing.
ColorRef ToColorRef(QRgb colour) {
    return MakeColor(std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)),
                     std::uint8_t(qBlue(colour)));
}

template <typename Widget>
Widget* Place(CFolderPage* page, Widget* widget, int x, int y, int width, int height) {
    page->AddWidget(widget);
    widget->SetPosition(x, y);
    widget->SetDimension(width, height);
    // Font size 0 shows no label, so a new widget paints as its plain rectangle until a test sets
    // a size.
    widget->SetFontSize(0);
    return widget;
}

} // namespace

CRenderScene::CRenderScene() {
    CModelBuilder build(document);
    device = build.AddDevice("Device");
    page = build.AddPage(device, "Page");
}

CWidgetButton* CRenderScene::AddButton(int x, int y, int width, int height, QRgb fill) {
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetButtonType(CWidgetButton::UserButton);
    Place(page, button, x, y, width, height);
    button->SetColor(0, ToColorRef(fill));
    return button;
}

CWidgetPanel* CRenderScene::AddPanel(int x, int y, int width, int height, QRgb fill) {
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    Place(page, panel, x, y, width, height);
    panel->SetColor(ToColorRef(fill));
    return panel;
}

CWidgetStatusField* CRenderScene::AddStatusField(int type, int x, int y, int width, int height) {
    auto* field = new CWidgetStatusField;
    field->SetWidgetType(CWidget::TypeStatusField);
    field->SetStatusFieldType(type);
    return Place(page, field, x, y, width, height);
}

int CRenderScene::AddPicture(const QImage& picture) {
    CCeBitmap bitmap;
    // A picture the bitmap refuses gives -1 instead of a pool index.
    if (!bitmap.SetBitmap(picture))
        return -1;
    return document.SetBitmap(&bitmap);
}

QImage CRenderScene::Gradient(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // Channels step by 4, so colours stay distinct up to 64 columns and rows; pixel (3, 5) is
    // qRgb(12, 20, 0x42).
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 4 % 256, y * 4 % 256, 0x42));
    }
    return picture;
}

QImage CRenderScene::Render(const CRenderOptions& options) {
    return renderer.Render(*page, options);
}

QImage CRenderScene::RenderAt(double zoom) {
    CRenderOptions options;
    options.zoom = zoom;
    return Render(options);
}

QRect CRenderScene::BoundsOfOther(const QImage& image, QRgb colour, const QRect& within) {
    // A null rectangle means the whole image; any other is clipped to the image, so the loops
    // never read outside it.
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    // Uniting a null QRect with a pixel gives that pixel, so bounds stays null only when every
    // pixel matches.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Forcing alpha on both sides lets a colour given without alpha, such as 0x777777,
            // match the opaque pixel.
            if (Pixel(image, x, y) != (colour | 0xFF000000u))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int CRenderScene::CountOf(const QImage& image, QRgb colour, const QRect& within) {
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += Pixel(image, x, y) == (colour | 0xFF000000u) ? 1 : 0;
    }
    return count;
}
