// Broken files and odd models are painted sanely: clipped, skipped or marked, never a crash,
// and never anything outside the page.
#include "ModelBuilder.h"
#include "RenderFixture.h"
#include "Widget2WayField.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <QPainter>
#include <functional>
#include <limits>

namespace {

using BadModel = RenderFixture;

// Grey has the same components that the status field case passes to MakeColor, so every case
// paints one colour.
constexpr QRgb Grey = 0xFF777777u;
// The colour the renderer crosses a missing picture with, as MissingPictureIsMarked checks.
constexpr QRgb MarkRed = 0xFFFF0000u;

// Each case names a broken model, builds it on a fresh scene and gives the rectangle expected at
// zoom 1; a null QRect means the whole image stays white.
struct Case {
    const char* name;
    std::function<void(CRenderScene&)> build;
    // What the page area shows at zoom 1: the rectangle of pixels other than white.
    QRect painted;
};

// Used to push positions and sizes past what int arithmetic at zoom 4 can hold.
const int Huge = std::numeric_limits<int>::max();

// Expected rectangles follow from clipping to the 240 x 320 page. A 50 x 30 button at (220, 300)
// leaves 20 x 20. For the 255 buttons in rows of 15, the last column starts at 14 * 16 = 224 and
// ends at 239, and the last row starts at 16 * 18 = 288 and ends at 305.
const Case Cases[] = {
    {"an empty page", [](CRenderScene&) {}, QRect()},
    {"a widget wholly outside the page",
     [](CRenderScene& f) { f.AddButton(300, 400, 50, 30, Grey); }, QRect()},
    {"a widget left of and above the page",
     [](CRenderScene& f) { f.AddButton(-100, -100, 50, 30, Grey); }, QRect()},
    {"a widget partly outside the page",
     [](CRenderScene& f) { f.AddButton(220, 300, 50, 30, Grey); }, QRect(220, 300, 20, 20)},
    {"a zero size", [](CRenderScene& f) { f.AddButton(10, 10, 0, 30, Grey); }, QRect()},
    {"a negative size", [](CRenderScene& f) { f.AddButton(10, 10, -50, -30, Grey); }, QRect()},
    {"an unset size",
     [](CRenderScene& f) { f.AddButton(10, 10, 1, 1, Grey)->SetDimension(CDimension()); }, QRect()},
    {"coordinates at the integer limits",
     [](CRenderScene& f) {
         // The second button starts at the negative limit and ends just short of zero, so neither
         // button reaches the page.
         f.AddButton(Huge, Huge, Huge, Huge, Grey);
         f.AddButton(-Huge, -Huge, Huge, Huge, Grey);
     },
     QRect()},
    {"a widget covering more than the page",
     [](CRenderScene& f) { f.AddButton(-Huge / 8, -Huge / 8, Huge / 4, Huge / 4, Grey); },
     QRect(0, 0, 240, 320)},
    {"a bitmap index the pool does not hold",
     [](CRenderScene& f) {
         // Pool index 99 is absent, yet the button's own 20 x 20 area still counts as painted.
         f.AddButton(10, 10, 20, 20, Grey)->SetBitmap(0, 99, CDimension(20, 20));
     },
     QRect(10, 10, 20, 20)},
    {"a negative bitmap index other than none",
     [](CRenderScene& f) { f.AddPanel(10, 10, 20, 20, Grey)->SetBitmap(-7, CDimension(20, 20)); },
     QRect(10, 10, 20, 20)},
    {"a label longer than its button",
     [](CRenderScene& f) {
         // A 500-character label at size 20 must stay inside the 10 x 10 button.
         CWidgetButton* button = f.AddButton(100, 100, 10, 10, Grey);
         button->SetLabel(std::string(500, 'M'));
         button->SetFontSize(20);
     },
     QRect(100, 100, 10, 10)},
    {"a font size the table lacks",
     [](CRenderScene& f) {
         CWidgetButton* button = f.AddButton(100, 100, 40, 20, Grey);
         button->SetLabel("Odd");
         // A size far outside the table still paints only within the widget's 40 x 20.
         button->SetFontSize(1000000);
     },
     QRect(100, 100, 40, 20)},
    {"a status field with a huge font",
     [](CRenderScene& f) {
         CWidgetStatusField* field = f.AddStatusField(CWidgetStatusField::Date, 100, 100, 40, 20);
         field->SetColor(0, MakeColor(0x77, 0x77, 0x77));
         field->SetLabel("Mon 1");
         // A font size at the int limit is clipped to the field's rectangle as well.
         field->SetFontSize(Huge);
     },
     QRect(100, 100, 40, 20)},
    {"a cleared widget entry",
     [](CRenderScene& f) {
         f.AddButton(10, 10, 20, 20, Grey);
         CWidgetButton* gone = f.AddButton(50, 50, 20, 20, Grey);
         // The page entry is cleared before the widget is deleted, so the page holds no pointer to
         // freed memory.
         f.page->SetWidget(1, nullptr);
         delete gone;
     },
     QRect(10, 10, 20, 20)},
    {"a grouped widget without its group",
     [](CRenderScene& f) { f.AddButton(10, 10, 20, 20, Grey)->SetGrouped(CWidget::GroupMember); },
     QRect(10, 10, 20, 20)},
    {"a group with a cleared member, a member twice and one of another page",
     [](CRenderScene& f) {
         // The frame's entries become member, stranger, member, member; clearing index 3 leaves
         // the member twice and one null slot. The stranger at (100, 100) belongs to another page,
         // so only the member's rectangle shows.
         CWidgetButton* member = f.AddButton(10, 10, 20, 20, Grey);
         member->SetGrouped(CWidget::GroupMember);
         CFolderPage* other = CModelBuilder(f.document).AddPage(f.device, "Other");
         CWidgetButton* stranger = CModelBuilder(f.document).AddButton(other, "");
         stranger->SetPosition(100, 100);
         stranger->SetDimension(20, 20);
         auto* frame = new CWidgetFrame;
         frame->AddWidget(member);
         frame->AddWidget(stranger);
         frame->AddWidget(member);
         frame->AddWidget(member);
         frame->SetWidget(3, nullptr);
         f.page->AddWidgetFrame(frame);
     },
     QRect(10, 10, 20, 20)},
    {"255 widgets",
     [](CRenderScene& f) {
         for (int i = 0; i < 255; ++i)
             f.AddButton(i % 15 * 16, i / 15 * 18, 15, 17, Grey);
     },
     QRect(0, 0, 239, 305)},
    {"a two-way field and a frame among the widgets",
     [](CRenderScene& f) {
         // A frame and a two-way field added as plain page widgets paint nothing visible at zoom
         // 1.
         auto* frame = new CWidgetFrame;
         frame->SetPosition(0, 0);
         frame->SetDimension(50, 50);
         f.page->AddWidget(frame);
         auto* field = new CWidget2WayField;
         field->SetWidgetType(CWidget::Type2WayField);
         field->SetDimension(50, 50);
         f.page->AddWidget(field);
     },
     QRect()},
};

// Each case is rendered framed at three zooms. Its page area is pasted into an empty page's framed
// render, and the two images must then be equal, so no pixel outside the page area differs from
// the empty page's. Last, the unframed render at zoom 1 gives the painted bounds.
TEST_F(BadModel, EachIsPaintedSanely) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        CRenderScene fresh;
        c.build(fresh);
        for (double zoom : {0.5, 1.0, 4.0}) {
            CRenderOptions options;
            options.zoom = zoom;
            options.frame = true;
            options.activeCaption = true;
            const QImage framed = fresh.Render(options);
            const CPageGeometry geometry(*fresh.page, zoom);
            ASSERT_EQ(framed.size(), geometry.ImageSize(true)) << zoom;
            // The frame is the same as around an empty page: nothing was drawn outside.
            CRenderScene empty;
            // Only the page area is replaced, so any remaining difference lies in the frame or
            // caption.
            QImage expected = empty.Render(options);
            QPainter painter(&expected);
            const QPoint origin = geometry.PageOrigin(true);
            painter.drawImage(origin, framed.copy(QRect(origin, geometry.Size())));
            painter.end();
            EXPECT_EQ(framed, expected) << zoom;
        }
        const QImage image = fresh.RenderAt(1);
        EXPECT_EQ(BoundsOfOther(image, White), c.painted);
    }
}

// A picture the pool lost is marked: the widget's colour crossed in red.
TEST_F(BadModel, MissingPictureIsMarked) {
    // Index 42 is absent. The corners (10, 10) and (29, 29) lie on the red cross, and (20, 12), on
    // neither diagonal, keeps the widget's grey.
    AddButton(10, 10, 20, 20, Grey)->SetBitmap(0, 42, CDimension(20, 20));
    const QImage image = RenderAt(1);
    EXPECT_EQ(Pixel(image, 10, 10), MarkRed);
    EXPECT_EQ(Pixel(image, 29, 29), MarkRed);
    EXPECT_EQ(Pixel(image, 20, 12), Grey);
    // A released picture too.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const int index = AddPicture(picture);
    CWidgetButton* button = AddButton(50, 10, 20, 20, Grey);
    button->SetBitmap(0, index, CDimension(20, 20));
    // While the picture exists the widget's centre is its black; after RemoveBitmap the same
    // widget is marked instead.
    EXPECT_EQ(Pixel(RenderAt(1), 60, 20), Black);
    document.RemoveBitmap(index);
    EXPECT_EQ(Pixel(RenderAt(1), 50, 10), MarkRed);
}

// A widget whose picture is smaller than the widget shows the picture alone; a larger picture
// is cut at the widget's edges.
TEST_F(BadModel, PictureAndWidgetOfDifferentSizes) {
    // At zoom 2 the 10 x 10 picture covers 20 x 20 pixels. The 30 x 30 button shows just those,
    // with no grey around them, and the 4 x 5 button cuts the picture to 8 x 10 at (200, 200). The
    // black count, 400 + 80, checks both.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    CWidgetButton* small = AddButton(0, 0, 1, 1, Grey);
    small->SetBitmap(0, AddPicture(picture), CDimension(10, 10));
    small->SetDimension(30, 30);
    CWidgetButton* large = AddButton(100, 100, 1, 1, Grey);
    large->SetBitmap(0, AddPicture(picture), CDimension(10, 10));
    large->SetDimension(4, 5);
    const QImage image = RenderAt(2);
    EXPECT_EQ(BoundsOfOther(image, White), QRect(0, 0, 20, 20) | QRect(200, 200, 8, 10));
    EXPECT_EQ(CountOf(image, Black), 20 * 20 + 8 * 10);
}

} // namespace
