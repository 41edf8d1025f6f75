#include "CeBitmap.h"
#include "FolderSet.h"
#include "Hardkey.h"
#include "PageFrame.h"
#include "RenderFixture.h"
#include "SelectionMark.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QPainter>

namespace {

using PageRenderer = RenderFixture;

constexpr QRgb Grey = 0xFF777777u;
constexpr QRgb MarkGrey = 0xFF7D7D7Du;
constexpr QRgb GridRed = 0xFFFF0000u;
constexpr QRgb BorderBlue = 0xFF0000FFu;

// The acceptance case: one black 50 x 30 button at (10, 20) with a white label gives a
// 240 x 320 image whose only pixels other than white are the button's and its label's.
TEST_F(PageRenderer, OneButtonOnAnEmptyPage) {
    CWidgetButton* button = AddButton(10, 20, 50, 30, Black);
    button->SetLabel("OK");
    button->SetFontSize(10);
    button->SetColorText(0, MakeColor(255, 255, 255));
    const QImage image = RenderAt(1);
    ASSERT_EQ(image.size(), QSize(240, 320));
    EXPECT_EQ(BoundsOfOther(image, White), QRect(10, 20, 50, 30));
    // The label shows: the button is not all black.
    EXPECT_LT(CountOf(image, Black, QRect(10, 20, 50, 30)), 50 * 30);
}

// A plain button is its rectangle exactly, at zoom 1 and 2.
TEST_F(PageRenderer, ButtonRectangleIsExact) {
    AddButton(10, 20, 50, 30, Grey);
    for (const auto& [zoom, rect] :
         {std::pair{1.0, QRect(10, 20, 50, 30)}, std::pair{2.0, QRect(20, 40, 100, 60)}}) {
        const QImage image = RenderAt(zoom);
        EXPECT_EQ(CountOf(image, Grey), rect.width() * rect.height()) << zoom;
        EXPECT_EQ(BoundsOfOther(image, White), rect) << zoom;
    }
}

TEST_F(PageRenderer, AWrongZoomPaintsNothing) {
    EXPECT_TRUE(RenderAt(1.5).isNull());
    EXPECT_TRUE(RenderAt(0).isNull());
    QImage cache(10, 10, QImage::Format_ARGB32_Premultiplied);
    CRenderOptions options;
    options.zoom = 8;
    EXPECT_FALSE(renderer.RenderInto(cache, *page, options));
}

// The frame: a caption of trunc(16 x zoom) rows in the caption colour, the close box at its
// right end, and a black outline on the left, bottom and right of the white page.
TEST_F(PageRenderer, FrameAroundAnEmptyPage) {
    page->SetFolderName(""); // no title: the caption holds the close box alone
    for (double zoom : {0.5, 1.0, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(zoom);
        CRenderOptions options;
        options.zoom = zoom;
        options.frame = true;
        options.activeCaption = true;
        const QImage image = Render(options);
        const CPageGeometry geometry(*page, zoom);
        const int h = geometry.CaptionHeight();
        const QSize size = geometry.Size();
        ASSERT_EQ(image.size(), QSize(size.width() + 2, h + size.height() + 1));
        const QRgb caption = options.activeCaptionColor.rgb();
        EXPECT_EQ(BoundsOfOther(image, caption, QRect(0, 0, image.width(), h)),
                  geometry.CloseGlyphRect() & image.rect());
        EXPECT_EQ(BoundsOfOther(image, White, QRect(1, h, size.width(), size.height())), QRect());
        EXPECT_EQ(CountOf(image, Black, QRect(0, h, 1, size.height() + 1)), size.height() + 1);
        EXPECT_EQ(CountOf(image, Black, QRect(image.width() - 1, h, 1, size.height() + 1)),
                  size.height() + 1);
        EXPECT_EQ(CountOf(image, Black, QRect(0, image.height() - 1, image.width(), 1)),
                  image.width());
    }
}

TEST_F(PageRenderer, CaptionColourFollowsTheCurrentPage) {
    CRenderOptions options;
    options.frame = true;
    options.activeCaption = false;
    EXPECT_EQ(Pixel(Render(options), 2, 1), options.inactiveCaptionColor.rgb());
    options.activeCaption = true;
    EXPECT_EQ(Pixel(Render(options), 2, 1), options.activeCaptionColor.rgb());
}

// The title is drawn left in the caption and cut before the close box; a hidden page shows its
// name without the hidden marker.
TEST_F(PageRenderer, CaptionTitle) {
    page->SetFolderName("[Living room]");
    page->SetHidden(true);
    EXPECT_EQ(CPageRenderer::Title(*page), "Living room");
    page->SetHidden(false);
    EXPECT_EQ(CPageRenderer::Title(*page), "[Living room]");
    page->SetFolderName(std::string(200, 'W'));
    CRenderOptions options;
    options.frame = true;
    const QImage image = Render(options);
    const QRgb caption = options.inactiveCaptionColor.rgb();
    const QRect close = CPageGeometry(*page, 1).CloseRect();
    const QRect text = BoundsOfOther(image, caption, QRect(0, 0, close.left(), 16));
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 4);
    EXPECT_LT(text.right(), close.left());
    EXPECT_GT(text.top(), 0);
    EXPECT_LT(text.bottom(), 15);
}

// The mark: every other pixel of the line one pixel outside the widget.
TEST_F(PageRenderer, SelectionMarkOfAButton) {
    CWidgetButton* button = AddButton(10, 20, 50, 30, Grey);
    const std::unordered_set<const CWidget*> selection{button};
    CRenderOptions options;
    options.selection = &selection;
    const QImage image = Render(options);
    QRect expected(9, 19, 52, 32); // around (10, 20, 50, 30)
    int marks = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool onLine =
                expected.contains(x, y) && !expected.adjusted(1, 1, -1, -1).contains(x, y);
            const bool set = onLine && (x + y) % 2 == 0;
            if (Pixel(image, x, y) == MarkGrey) {
                ++marks;
                EXPECT_TRUE(set) << x << "," << y;
            } else if (set) {
                ADD_FAILURE() << "no mark at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(marks, (2 * 52 + 2 * 30) / 2);
    EXPECT_EQ(CountOf(image, Grey), 50 * 30); // the mark lies outside the button
    // No mark while a drag runs.
    options.dragging = true;
    EXPECT_EQ(CountOf(Render(options), MarkGrey), 0);
}

// A widget reaching above the page: the mark leaves its top edge out and its sides start one
// pixel above the page (the caption's last row), never higher.
TEST_F(PageRenderer, SelectionMarkNeverCrossesTheCaption) {
    page->SetFolderName("");
    CWidgetButton* button = AddButton(10, -20, 50, 30, Grey);
    const std::unordered_set<const CWidget*> selection{button};
    CRenderOptions options;
    options.frame = true;
    options.activeCaption = true;
    options.selection = &selection;
    const QImage image = Render(options);
    // Framed image: the page starts at (1, 16); the caption's last row is 15.
    const QRect marks =
        BoundsOfOther(image, options.activeCaptionColor.rgb(), QRect(0, 0, 200, 16));
    // Of the sides' pixels in that row, (9, -1) in page coordinates is set, (60, -1) not.
    EXPECT_EQ(marks, QRect(10, 15, 1, 1));
    EXPECT_EQ(Pixel(image, 10, 15), MarkGrey);
    // The button itself is cut at the page's top.
    EXPECT_EQ(CountOf(image, Grey), 50 * 10);
    EXPECT_EQ(BoundsOfOther(image, options.activeCaptionColor.rgb(), QRect(0, 0, 60, 15)), QRect());
}

// A group whose first member is selected: one mark around the union of its members, none
// around the members themselves.
TEST_F(PageRenderer, SelectionMarkOfAGroup) {
    CWidgetButton* first = AddButton(10, 10, 20, 10, Grey);
    CWidgetButton* second = AddButton(40, 30, 20, 10, Grey);
    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    for (CWidget* member : {static_cast<CWidget*>(first), static_cast<CWidget*>(second)}) {
        member->SetGrouped(CWidget::GroupMember);
        frame->AddWidget(member);
    }
    page->AddWidgetFrame(frame);
    for (const CWidget* selected :
         {static_cast<const CWidget*>(first), static_cast<const CWidget*>(frame)}) {
        const std::unordered_set<const CWidget*> selection{selected};
        CRenderOptions options;
        options.selection = &selection;
        const QImage image = Render(options);
        EXPECT_EQ(BoundsOfOther(image, White), QRect(QPoint(9, 9), QPoint(60, 40)));
        EXPECT_EQ(CountOf(image, MarkGrey, QRect(30, 10, 10, 30)), 0) << "a member's own mark";
        EXPECT_EQ(CountOf(image, Grey), 2 * 20 * 10);
    }
    // The second member alone selected marks nothing.
    const std::unordered_set<const CWidget*> selection{second};
    CRenderOptions options;
    options.selection = &selection;
    EXPECT_EQ(CountOf(Render(options), MarkGrey), 0);
}

// Grid dots of trunc(zoom) pixels at the grid points, under the widgets or on top of them.
TEST_F(PageRenderer, GridPointsUnderAndOverTheWidgets) {
    CRenderOptions options;
    options.showGrid = true;
    options.gridColumns = 3;
    options.gridRows = 3;
    const QImage plain = Render(options);
    EXPECT_EQ(CountOf(plain, GridRed), 9);
    for (int x : {60, 120, 180}) {
        for (int y : {80, 160, 240})
            EXPECT_EQ(Pixel(plain, x, y), GridRed) << x << "," << y;
    }
    options.zoom = 2;
    const QImage doubled = Render(options);
    EXPECT_EQ(CountOf(doubled, GridRed), 9 * 4);
    EXPECT_EQ(BoundsOfOther(doubled, GridRed, QRect(119, 159, 2, 2)), QRect());
    options.zoom = 1;
    AddButton(50, 70, 20, 20, Grey); // covers (60, 80)
    EXPECT_EQ(CountOf(Render(options), GridRed), 8);
    options.gridOnTop = true;
    EXPECT_EQ(Pixel(Render(options), 60, 80), GridRed);
}

// The border: a blue rectangle inset by the margin; the grid then divides it.
TEST_F(PageRenderer, BorderAndGridOnIt) {
    CRenderOptions options;
    options.showBorder = true;
    options.borderMargin = 5;
    const QImage image = Render(options);
    EXPECT_EQ(CountOf(image, BorderBlue), 2 * 230 + 2 * 308);
    for (const QPoint& corner : {QPoint(5, 5), QPoint(234, 5), QPoint(5, 314), QPoint(234, 314)})
        EXPECT_EQ(Pixel(image, corner.x(), corner.y()), BorderBlue);
    EXPECT_EQ(BoundsOfOther(image, White), QRect(5, 5, 230, 310));
    options.showGrid = true;
    options.gridColumns = 3;
    options.gridRows = 1;
    const QImage grid = Render(options);
    for (int x : {62, 120, 177})
        EXPECT_EQ(Pixel(grid, x, 160), GridRed) << x;
    options.zoom = 3;
    // Three pixels wide, centred on the rectangle's edge (inset 15).
    const QImage thick = Render(options);
    for (int x = 12; x <= 18; ++x)
        EXPECT_EQ(Pixel(thick, x, 100) == BorderBlue, x >= 14 && x <= 16) << x;
}

// A picture is drawn from the widget's corner at the zoom: each of its pixels becomes a
// zoom x zoom block.
TEST_F(PageRenderer, PictureAtTheZoom) {
    CWidgetButton* button = AddButton(10, 20, 1, 1, Black);
    const QImage picture = Gradient(6, 4);
    button->SetBitmap(0, AddPicture(picture), CDimension(4, 6));
    for (double zoom : {1.0, 2.0, 3.0}) {
        const QImage image = RenderAt(zoom);
        const int z = static_cast<int>(zoom);
        EXPECT_EQ(BoundsOfOther(image, White), QRect(10 * z, 20 * z, 6 * z, 4 * z)) << zoom;
        for (int y = 0; y < 4 * z; ++y) {
            for (int x = 0; x < 6 * z; ++x)
                ASSERT_EQ(Pixel(image, 10 * z + x, 20 * z + y), picture.pixel(x / z, y / z))
                    << zoom << ": " << x << "," << y;
        }
    }
}

// The pixels of the transparent palette colour leave what lies under the picture.
TEST_F(PageRenderer, TransparentColourOfAPicture) {
    AddPanel(0, 0, 100, 100, Grey);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0x22, 0x22, 0x22));
    picture.setPixel(1, 1, qRgb(0x55, 0x55, 0x55)); // palette colour 5
    CWidgetButton* button = AddButton(10, 10, 1, 1, Black);
    button->SetBitmap(0, AddPicture(picture), CDimension(4, 4));
    button->SetTransparentColorIndex(5);
    QImage image = RenderAt(1);
    EXPECT_EQ(Pixel(image, 11, 11), Grey);
    EXPECT_EQ(Pixel(image, 10, 10), qRgb(0x22, 0x22, 0x22));
    for (int none : {-1, 16, 1000}) {
        button->SetTransparentColorIndex(none);
        EXPECT_EQ(Pixel(RenderAt(1), 11, 11), qRgb(0x55, 0x55, 0x55)) << none;
    }
}

// The part of a picture above the page is not drawn: the page's first row shows the
// picture's row that lies there.
TEST_F(PageRenderer, PictureAboveThePageIsCut) {
    CWidgetButton* button = AddButton(0, 0, 1, 1, Black);
    const QImage picture = Gradient(5, 6);
    button->SetBitmap(0, AddPicture(picture), CDimension(6, 5));
    button->SetPosition(7, -2);
    const QImage image = RenderAt(2);
    EXPECT_EQ(BoundsOfOther(image, White), QRect(14, 0, 10, 8));
    EXPECT_EQ(Pixel(image, 14, 0), picture.pixel(0, 2));
}

// Panels and status fields take their own pictures; a battery level field shows state 4.
TEST_F(PageRenderer, PicturesOfPanelsAndStatusFields) {
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(qRgb(200, 0, 0));
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    CWidgetPanel* panel = AddPanel(0, 0, 1, 1, Black);
    panel->SetBitmap(AddPicture(red), CDimension(2, 2));
    CWidgetStatusField* battery = AddStatusField(CWidgetStatusField::BatteryLevel, 10, 0, 2, 2);
    battery->SetBitmap(0, AddPicture(red), CDimension(2, 2));
    battery->SetBitmap(4, AddPicture(green), CDimension(2, 2));
    CWidgetStatusField* time = AddStatusField(CWidgetStatusField::Time, 20, 0, 2, 2);
    time->SetBitmap(0, AddPicture(red), CDimension(2, 2));
    time->SetBitmap(4, AddPicture(green), CDimension(2, 2));
    const QImage image = RenderAt(1);
    EXPECT_EQ(Pixel(image, 0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(Pixel(image, 10, 0), qRgb(0, 200, 0));
    EXPECT_EQ(Pixel(image, 20, 0), qRgb(200, 0, 0));
}

// Labels are centred in their widget and cut at its edges; a font size of 0 shows none.
TEST_F(PageRenderer, LabelsStayInTheirWidget) {
    CWidgetButton* button = AddButton(60, 100, 40, 20, Grey);
    button->SetLabel("A label far longer than its button");
    button->SetFontSize(20);
    CWidgetPanel* panel = AddPanel(60, 200, 100, 40, Grey);
    panel->SetLabel("Two\nlines");
    panel->SetFontSize(12);
    CWidgetStatusField* field = AddStatusField(CWidgetStatusField::Time, 150, 20, 60, 20);
    field->SetLabel("12:00pm");
    field->SetFontSize(10);
    field->SetColor(0, MakeColor(0x77, 0x77, 0x77));
    for (double zoom : {0.5, 1.0, 3.0}) {
        SCOPED_TRACE(zoom);
        const QImage image = RenderAt(zoom);
        for (const CWidget* widget :
             {static_cast<const CWidget*>(button), static_cast<const CWidget*>(panel),
              static_cast<const CWidget*>(field)}) {
            const QRect rect = CPageGeometry::WidgetRect(*widget, zoom);
            EXPECT_LT(CountOf(image, Grey, rect), rect.width() * rect.height()) << "no label";
        }
        // Nothing but white outside the widgets.
        QImage outside = image.copy();
        QPainter painter(&outside);
        for (const CWidget* widget :
             {static_cast<const CWidget*>(button), static_cast<const CWidget*>(panel),
              static_cast<const CWidget*>(field)})
            painter.fillRect(CPageGeometry::WidgetRect(*widget, zoom), Qt::white);
        painter.end();
        EXPECT_EQ(BoundsOfOther(outside, White), QRect());
    }
    button->SetFontSize(0);
    const QRect rect = CPageGeometry::WidgetRect(*button, 1);
    EXPECT_EQ(CountOf(RenderAt(1), Grey, rect), rect.width() * rect.height());
}

// The centre of a label lies at the centre of its button.
TEST_F(PageRenderer, LabelIsCentred) {
    CWidgetButton* button = AddButton(20, 20, 200, 60, Black);
    button->SetLabel("HHHH");
    button->SetFontSize(16);
    button->SetColorText(0, MakeColor(255, 255, 255));
    const QImage image = RenderAt(1);
    const QRect text = BoundsOfOther(image, Black, QRect(20, 20, 200, 60));
    ASSERT_FALSE(text.isNull());
    EXPECT_NEAR(text.center().x(), 120, 2);
    EXPECT_NEAR(text.center().y(), 50, 3);
}

// Hidden widgets (a drag moves them) draw nothing.
TEST_F(PageRenderer, HiddenWidgetsDrawNothing) {
    CWidgetButton* button = AddButton(10, 20, 50, 30, Grey);
    const std::unordered_set<const CWidget*> hidden{button};
    CRenderOptions options;
    options.hidden = &hidden;
    EXPECT_EQ(BoundsOfOther(Render(options), White), QRect());
}

// The background picture lies under the widgets, from the page's corner; never on the system
// page.
TEST_F(PageRenderer, BackgroundPicture) {
    QImage background(30, 30, QImage::Format_RGB32);
    background.fill(qRgb(0xCC, 0xCC, 0xCC));
    AddButton(20, 20, 50, 30, Grey);
    CRenderOptions options;
    options.background = &background;
    const QImage image = Render(options);
    EXPECT_EQ(Pixel(image, 0, 0), qRgb(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(Pixel(image, 25, 25), Grey);
    EXPECT_EQ(Pixel(image, 30, 0), White);
    page->SetFolderType(CFolder::TypeSystemPage);
    EXPECT_EQ(Pixel(Render(options), 0, 0), White);
}

// Widgets are painted in stacking order: the later one on top.
TEST_F(PageRenderer, StackingOrder) {
    AddButton(10, 10, 20, 20, Grey);
    AddButton(20, 20, 20, 20, Black);
    const QImage image = RenderAt(1);
    EXPECT_EQ(Pixel(image, 25, 25), Black);
    EXPECT_EQ(Pixel(image, 15, 15), Grey);
}

// Painting into a cached image reuses it while the size stays and makes it anew otherwise;
// the image is then exactly what Render gives.
TEST_F(PageRenderer, CachedImage) {
    AddButton(10, 20, 50, 30, Grey);
    QImage cache;
    CRenderOptions options;
    options.frame = true;
    ASSERT_TRUE(renderer.RenderInto(cache, *page, options));
    EXPECT_EQ(cache.size(), CPageRenderer::ImageSize(*page, options));
    const qint64 key = cache.cacheKey() >> 32;
    ASSERT_TRUE(renderer.RenderInto(cache, *page, options));
    EXPECT_EQ(cache.cacheKey() >> 32, key);
    EXPECT_EQ(cache, Render(options));
    options.zoom = 2;
    ASSERT_TRUE(renderer.RenderInto(cache, *page, options));
    EXPECT_EQ(cache.size(), QSize(482, 32 + 640 + 1));
}

// One widget alone, where the caller wants it (a dragged outline).
TEST_F(PageRenderer, OneWidgetAtAPlace) {
    CWidgetButton* button = AddButton(10, 20, 50, 30, Grey);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.PaintWidget(painter, *button, 2, QPoint(5, 7));
    painter.end();
    EXPECT_EQ(BoundsOfOther(image, White), QRect(5, 7, 100, 60));
}

// The painter is left as it was given: its transform and clip stay the caller's.
TEST_F(PageRenderer, PainterStateIsKept) {
    AddButton(10, 20, 50, 30, Grey);
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(100, 50);
    painter.setClipRect(0, 0, 120, 400);
    CRenderOptions options;
    options.frame = true;
    ASSERT_TRUE(renderer.Paint(painter, *page, options));
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(100, 50));
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 120, 400));
    painter.end();
    EXPECT_EQ(Pixel(image, 100 + 1 + 10, 50 + 16 + 20), Grey);
    EXPECT_EQ(Pixel(image, 100 + 130, 50 + 100), Black) << "outside the caller's clip";
}

} // namespace

namespace {

// The renderer keeps painted widgets; every change of the model shows at the next painting.
TEST_F(PageRenderer, ChangesShowAtTheNextPainting) {
    CWidgetButton* button = AddButton(10, 20, 50, 30, Grey);
    EXPECT_EQ(Pixel(RenderAt(1), 12, 22), Grey);
    button->SetColor(0, MakeColor(0, 0, 0));
    EXPECT_EQ(Pixel(RenderAt(1), 12, 22), Black);
    button->SetLabel("W");
    button->SetFontSize(20);
    button->SetColorText(0, MakeColor(255, 255, 255));
    EXPECT_LT(CountOf(RenderAt(1), Black, QRect(10, 20, 50, 30)), 50 * 30);
    button->SetColorText(0, MakeColor(0, 0, 0));
    EXPECT_EQ(CountOf(RenderAt(1), Black, QRect(10, 20, 50, 30)), 50 * 30);
    button->SetPosition(100, 100);
    EXPECT_EQ(BoundsOfOther(RenderAt(1), White), QRect(100, 100, 50, 30));
    QImage first(50, 30, QImage::Format_RGB32);
    first.fill(qRgb(0x11, 0x11, 0x11));
    const int index = AddPicture(first);
    button->SetBitmap(0, index, CDimension(30, 50));
    button->SetFontSize(0);
    EXPECT_EQ(Pixel(RenderAt(1), 120, 110), qRgb(0x11, 0x11, 0x11));
    document.RemoveBitmap(index);
    QImage second(50, 30, QImage::Format_RGB32);
    second.fill(qRgb(0x22, 0x22, 0x22));
    button->SetBitmap(0, AddPicture(second), CDimension(30, 50));
    EXPECT_EQ(Pixel(RenderAt(1), 120, 110), qRgb(0x22, 0x22, 0x22));
    button->SetTransparentColorIndex(2);
    EXPECT_EQ(Pixel(RenderAt(1), 120, 110), White);
}

CHardkey* KeyOfId(CFolder* device, std::int32_t id) {
    for (int k = 0; k < device->GetNrOfHardkeys(); ++k) {
        if (device->GetHardkey(k)->GetHardkeyID() == id)
            return device->GetHardkey(k);
    }
    return nullptr;
}

// A firm key label button shows the label its device gives the firm key below it, as the
// remote does; a label of the button's own wins.
TEST_F(PageRenderer, FirmKeyLabelButtonsShowTheirKeysLabels) {
    CFolderSet::AddHardkeysVorn(device);
    const QRect rect(10, 280, 60, 20);
    const auto firmButton = [&](std::int32_t type, int x) {
        CWidgetButton* button = AddButton(x, rect.y(), rect.width(), rect.height(), Black);
        button->SetButtonType(type);
        button->SetFontSize(10);
        button->SetColorText(0, MakeColor(255, 255, 255));
        return button;
    };
    CWidgetButton* first = firmButton(CWidgetButton::FirmKey1, rect.x());
    firmButton(CWidgetButton::FirmKey2, 170);
    EXPECT_EQ(CountOf(RenderAt(1), Black, rect), rect.width() * rect.height());
    KeyOfId(device, CHardkey::Firm1Id)->SetHardkeyLabel("Guide");
    KeyOfId(device, CHardkey::Firm2Id)->SetHardkeyLabel("Info");
    const QImage keyLabels = RenderAt(1);
    EXPECT_LT(CountOf(keyLabels, Black, rect), rect.width() * rect.height());
    EXPECT_LT(CountOf(keyLabels, Black, rect.translated(160, 0)), rect.width() * rect.height());
    // Pixel for pixel the label the button would show as its own.
    first->SetButtonType(CWidgetButton::UserButton);
    first->SetLabel("Guide");
    EXPECT_EQ(RenderAt(1).copy(rect), keyLabels.copy(rect));
    first->SetLabel("");
    first->SetButtonType(CWidgetButton::FirmKey1);
    // The device the remote shows names the keys; where it gives no label, the page's own
    // device does.
    CFolderDevice other;
    CFolderSet::AddHardkeysVorn(&other);
    CRenderOptions options;
    options.firmKeyDevice = &other;
    EXPECT_EQ(Render(options).copy(rect), keyLabels.copy(rect));
    KeyOfId(&other, CHardkey::Firm1Id)->SetHardkeyLabel("Info");
    EXPECT_EQ(Render(options).copy(rect), keyLabels.copy(rect.translated(160, 0)));
    first->SetLabel("Own");
    EXPECT_NE(Render(options).copy(rect), keyLabels.copy(rect.translated(160, 0)));
}

} // namespace
