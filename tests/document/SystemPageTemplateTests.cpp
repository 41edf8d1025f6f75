/*
 * Builds the system device template into documents and checks what it yields: one system device
 * with three 320 by 240 pages, and a system page that holds each system item exactly once with its
 * sample label and GID. It also checks that widgets lie inside the screen without overlap, that
 * display geometry follows the zoom, that pictures use sixteen greys and match their widgets'
 * sizes, that the battery empties state by state, that builds repeat pixel for pixel, and that the
 * three activity icons share one frame. The fixture builds into an empty CModelDocument in SetUp
 * and keeps the system page. The helpers classify widgets by widget type and kind type, read
 * labels and bitmap indices, and count ink pixels. The last tests label the page in a CDocVorn and
 * use it as the application's template for new configurations.
 */
#include "AppContext.h"
#include "CeBitmap.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "SystemIcons.h"
#include "SystemPageTemplate.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// A widget as the system item commands find it: its widget type and its kind type (button
// type, panel type or status field type).
struct ItemKind {
    int widgetType;
    int kindType;
    // Both fields take part, so a button and a status field whose kind types share a number still
    // count as different items.
    bool operator==(const ItemKind&) const = default;
};

// Tries button, panel and status field in that order; any other widget class, such as a frame,
// gets kind type -1 and so matches no row of the item table.
ItemKind KindOf(const CWidget* widget) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
        return {widget->GetWidgetType(), button->GetButtonType()};
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
        return {widget->GetWidgetType(), panel->GetPanelType()};
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(widget))
        return {widget->GetWidgetType(), field->GetStatusFieldType()};
    return {widget->GetWidgetType(), -1};
}

// Same dispatch as KindOf; widget classes without a label give an empty string.
std::string LabelOf(const CWidget* widget) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
        return button->GetLabel();
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
        return panel->GetLabel();
    if (auto* field = dynamic_cast<const CWidgetStatusField*>(widget))
        return field->GetLabel();
    return {};
}

// The bitmap indices a widget uses: the panel's own bitmap, or every state that has one.
std::vector<int> BitmapsOf(const CWidget* widget) {
    // A panel yields its one bitmap index as it is, even -1, so its vector always has exactly one
    // entry, which is what the picture test expects for both panels.
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
        return {panel->GetBitmap()};
    std::vector<int> bitmaps;
    // Other widgets are asked for each state up to the status field's state count; states without
    // a picture answer -1 and are left out, so the result's size is the number of pictured states,
    // e.g. 2 for a button whose states 0 and 1 have pictures.
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        if (widget->GetBitmap(state) != -1)
            bitmaps.push_back(widget->GetBitmap(state));
    }
    return bitmaps;
}

CFolderPage* SystemPage(const CModelDocument& document) {
    // The system device is the document's first folder and the system page its third subfolder,
    // after the two overview pages; any other shape gives null, which SetUp turns into a failed
    // assertion.
    CFolder* system = document.GetFolder(0);
    return system ? dynamic_cast<CFolderPage*>(system->GetFolder(2)) : nullptr;
}

CRect ModelRect(const CWidget* widget) {
    // Model coordinates, before zoom; right and bottom lie one past the last pixel, e.g. a widget
    // at (5,10) of size 20 by 30 gives {5,10,25,40}.
    const CPoint at = widget->GetPosition();
    const CDimension size = widget->GetDimension();
    return {at.x, at.y, at.x + size.GetWidth(), at.y + size.GetHeight()};
}

bool Overlap(const CRect& a, const CRect& b) {
    // Half-open rectangles: strict comparisons let neighbours share an edge, e.g. {0,0,10,10} and
    // {10,0,20,10} do not overlap because 10 < 10 fails.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Number of pixels inside the region drawn in the picture's ink: the colour of its top-left
// pixel, where every outlined picture starts.
int CountInk(const QImage& image, const QRect& region) {
    const QRgb ink = image.pixel(0, 0);
    int count = 0;
    // QRect's right and bottom are inclusive, hence <=; rect() of a 20 by 10 image covers x 0..19
    // and y 0..9.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            count += image.pixel(x, y) == ink ? 1 : 0;
    }
    return count;
}

class SystemPageTemplate : public testing::Test {
protected:
    void SetUp() override {
        // Each test gets a freshly built document; the ASSERT ends the test before its body runs
        // when there is no system page.
        CSystemPageTemplate::Build(document);
        page = SystemPage(document);
        ASSERT_NE(page, nullptr);
    }

    // The single widget of the system page with that kind; fails when there is none.
    CWidget* Find(ItemKind kind) const {
        // Returns the first match; that it is the only one is checked by
        // HoldsEverySystemItemExactlyOnce.
        for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
            if (KindOf(page->GetWidget(i)) == kind)
                return page->GetWidget(i);
        }
        ADD_FAILURE() << "no widget of type " << kind.widgetType << " kind " << kind.kindType;
        return nullptr;
    }

    const QImage& Picture(int index) const {
        const CCeBitmap* bitmap = document.GetBitmap(index);
        EXPECT_NE(bitmap, nullptr) << "bitmap " << index;
        // A shared empty image answers a missing bitmap, so callers test isNull() instead of
        // following a null pointer; EXPECT_NE has already recorded the failure.
        static const QImage none;
        return bitmap && bitmap->GetBitmap() ? *bitmap->GetBitmap() : none;
    }

    CModelDocument document;
    // Non-owning pointer into document, set by SetUp.
    CFolderPage* page = nullptr;
};

constexpr int Button = CWidget::TypeButton;
constexpr int Panel = CWidget::TypePanel;
constexpr int Field = CWidget::TypeStatusField;

// Every item of the system page, with its sample label and GID.
struct SystemItem {
    ItemKind kind;
    const char* label;
    int gid;
};
// One row per widget the page must hold: eight buttons, two panels and seven status fields, 17 in
// all, which must equal the page's widget count, so an item added to the template needs a row
// here. Every GID is -1 except the set-up page button's and the play field's.
const SystemItem SystemItems[] = {
    {{Button, CWidgetButton::DeviceLeft}, "", -1},
    {{Button, CWidgetButton::DeviceRight}, "", -1},
    {{Button, CWidgetButton::Settings}, "", -1},
    {{Button, CWidgetButton::FirmKey1}, "", -1},
    {{Button, CWidgetButton::FirmKey2}, "", -1},
    {{Button, CWidgetButton::Tools}, "", -1},
    {{Button, CWidgetButton::NavigationToggle}, "", -1},
    {{Button, CSystemPageTemplate::SetupPageButtonType}, "", 0x502},
    {{Panel, CWidgetPanel::Navigation}, "", -1},
    {{Panel, CWidgetPanel::Ordinary}, "", -1}, // the activity panel, until labelled
    {{Field, CWidgetStatusField::CursorNavigationIcon}, "", -1},
    {{Field, CWidgetStatusField::Time}, "12:00pm", -1},
    {{Field, CWidgetStatusField::Date}, "Sat Jan 01", -1},
    {{Field, CWidgetStatusField::PageNumber}, "1/1", -1},
    {{Field, CWidgetStatusField::ModuleName}, "Device", -1},
    {{Field, CWidgetStatusField::BatteryLevel}, "", -1},
    {{Field, CWidgetStatusField::ActionPlay}, "", 0x107},
};

} // namespace

TEST_F(SystemPageTemplate, BuildsTheSystemDeviceWithItsThreePages) {
    ASSERT_EQ(document.GetNrOfFolders(), 1);
    auto* system = dynamic_cast<CFolderDevice*>(document.GetFolder(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetFolderType(), CFolder::TypeSystemDevice);
    EXPECT_EQ(system->GetFolderName(), "System");
    EXPECT_EQ(system->GetDimension(), CDimension(320, 240));
    // Eighteen hard keys; only the first and last names are checked.
    ASSERT_EQ(system->GetNrOfHardkeys(), 18);
    EXPECT_EQ(system->GetHardkey(0)->GetHardkeyName(), "Contrast");
    EXPECT_EQ(system->GetHardkey(17)->GetHardkeyName(), "Home");

    // Expected subfolder order: both overview pages come before the system page, which is why
    // SystemPage reads index 2.
    const struct {
        int type;
        const char* name;
    } pages[] = {{CFolder::TypeSystemPage2, "Device Overview"},
                 {CFolder::TypeSystemPage3, "Page Overview"},
                 {CFolder::TypeSystemPage, "System Page"}};
    ASSERT_EQ(system->GetNrOfFolders(), 3);
    // Every page has the device's 320 by 240 size, room for 255 widgets and no hard keys, and
    // points back to the document and the device.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* sub = dynamic_cast<CFolderPage*>(system->GetFolder(i));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->GetFolderType(), pages[i].type);
        EXPECT_EQ(sub->GetFolderName(), pages[i].name);
        EXPECT_EQ(sub->GetDimension(), CDimension(320, 240));
        EXPECT_EQ(sub->GetMaxNrOfWidgets(), 255);
        EXPECT_EQ(sub->GetDocument(), &document);
        EXPECT_EQ(sub->GetParentFolder(), system);
        EXPECT_EQ(sub->GetNrOfHardkeys(), 0);
    }
    // The fixture's page is the very object at the device's third place.
    EXPECT_EQ(system->GetFolder(2), page);
}

TEST_F(SystemPageTemplate, HoldsEverySystemItemExactlyOnce) {
    // Exactly the table's 17 widgets, so together with the count of one per kind below nothing
    // extra can be on the page; frames live in a separate list and are not counted here.
    ASSERT_EQ(page->GetNrOfWidgets(), static_cast<int>(std::size(SystemItems)));
    for (const SystemItem& item : SystemItems) {
        SCOPED_TRACE(testing::Message()
                     << "widget type " << item.kind.widgetType << " kind " << item.kind.kindType);
        int count = 0;
        for (int i = 0; i < page->GetNrOfWidgets(); ++i)
            count += KindOf(page->GetWidget(i)) == item.kind ? 1 : 0;
        EXPECT_EQ(count, 1);
        const CWidget* widget = Find(item.kind);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(LabelOf(widget), item.label);
        EXPECT_EQ(widget->GetGID(), item.gid);
        // Every item uses font size 8 and is attached to the document and the page.
        EXPECT_EQ(widget->GetFontSize(), 8);
        EXPECT_EQ(widget->GetDocument(), &document);
        EXPECT_EQ(widget->GetParentFolder(), page);
    }
}

// The system item commands find an item by its kind type alone, whatever its widget type:
// only the navigation panel and the cursor navigation icon may share one.
TEST_F(SystemPageTemplate, KindTypesTellTheItemsApart) {
    // A multiset keeps duplicates, so count() tells how many widgets share a kind type whatever
    // their widget types.
    std::multiset<int> kinds;
    for (int i = 0; i < page->GetNrOfWidgets(); ++i)
        kinds.insert(KindOf(page->GetWidget(i)).kindType);
    for (int kind : kinds)
        EXPECT_EQ(kinds.count(kind), kind == 9 ? 2u : 1u) << "kind type " << kind;
    // No system item may carry the user button kind type.
    EXPECT_EQ(kinds.count(CWidgetButton::UserButton), 0u);
}

TEST_F(SystemPageTemplate, ItemsLieOnTheScreenWithoutOverlapping) {
    // Screen bounds as left, top, right, bottom: 240 wide and 320 tall in model coordinates.
    const CRect screen{0, 0, 240, 320};
    for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
        const CRect a = ModelRect(page->GetWidget(i));
        SCOPED_TRACE(testing::Message() << "widget " << i << " at " << a.left << "," << a.top
                                        << " to " << a.right << "," << a.bottom);
        EXPECT_FALSE(a.IsEmpty());
        EXPECT_TRUE(a.left >= screen.left && a.top >= screen.top && a.right <= screen.right &&
                    a.bottom <= screen.bottom);
        // Starting at i + 1 tests each pair once; 17 widgets give 136 pairs.
        for (int j = i + 1; j < page->GetNrOfWidgets(); ++j)
            EXPECT_FALSE(Overlap(a, ModelRect(page->GetWidget(j)))) << "and widget " << j;
    }
}

// Geometry set before the widget knew its document would have missed the zoom.
TEST(SystemPageTemplateZoom, DisplayGeometryFollowsTheDocumentZoom) {
    CModelDocument document;
    // SetZoomFactor answers whether the zoom was accepted; 2.0 must be.
    ASSERT_TRUE(document.SetZoomFactor(2.0f));
    CSystemPageTemplate::Build(document);
    const CFolderPage* page = SystemPage(document);
    ASSERT_NE(page, nullptr);
    // GetDimension(true) is the zoomed size: 320 by 240 doubles to 640 by 480.
    EXPECT_EQ(page->GetDimension(true), CDimension(640, 480));
    for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
        const CWidget* widget = page->GetWidget(i);
        const CRect model = ModelRect(widget);
        // Each display rect is the model rect doubled, e.g. a widget at (10,20) of size 30 by 40
        // must show at {20,40,80,120}.
        EXPECT_EQ(widget->GetDisplayRect(),
                  (CRect{2 * model.left, 2 * model.top, 2 * model.right, 2 * model.bottom}))
            << "widget " << i;
    }
    ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
    const CWidgetFrame* frame = page->GetWidgetFrame(0);
    // The frame rectangle must equal the union of its members' display rectangles, so it has to be
    // computed after their zoomed geometry.
    CRect united;
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
        united = united.United(frame->GetWidget(m)->GetDisplayRect());
    EXPECT_EQ(frame->GetFrameRect(), united);
}

TEST_F(SystemPageTemplate, PicturesUseOnlyTheSixteenGreyLevels) {
    // At least one bitmap must exist, or the loop below would check nothing.
    ASSERT_GT(document.GetNrOfBitmaps(), 0);
    for (int index = 0; index < document.GetNrOfBitmaps(); ++index) {
        const QImage& image = Picture(index);
        ASSERT_FALSE(image.isNull());
        int strays = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
                // A pixel passes when red, green and blue agree and the level is a multiple of
                // 0x11, which gives the 16 levels 0x00, 0x11 … 0xFF; e.g. 0x88 passes, 0x80 fails
                // since 128 % 17 is 9, and any coloured pixel fails.
                strays += grey && qRed(pixel) % 0x11 == 0 ? 0 : 1;
            }
        }
        EXPECT_EQ(strays, 0) << "bitmap " << index;
    }
}

// The canvas draws a bitmap at its own size in the widget's rectangle: every state's picture
// must have the widget's size, and the states must look different.
TEST_F(SystemPageTemplate, EveryStateHasAPictureOfTheWidgetsSize) {
    const struct {
        ItemKind kind;
        // Exact number of pictured states: 8 for the battery, 2 for the buttons and the play
        // field, 1 for the panels and the cursor icon.
        size_t states;
    } pictured[] = {
        {{Button, CWidgetButton::DeviceLeft}, 2},
        {{Button, CWidgetButton::DeviceRight}, 2},
        {{Button, CWidgetButton::Settings}, 2},
        {{Button, CWidgetButton::FirmKey1}, 2},
        {{Button, CWidgetButton::FirmKey2}, 2},
        {{Button, CWidgetButton::Tools}, 2},
        {{Button, CWidgetButton::NavigationToggle}, 2},
        {{Button, CSystemPageTemplate::SetupPageButtonType}, 2},
        {{Panel, CWidgetPanel::Navigation}, 1},
        {{Panel, CWidgetPanel::Ordinary}, 1},
        {{Field, CWidgetStatusField::CursorNavigationIcon}, 1},
        {{Field, CWidgetStatusField::BatteryLevel}, 8},
        {{Field, CWidgetStatusField::ActionPlay}, 2},
    };
    for (const auto& item : pictured) {
        SCOPED_TRACE(testing::Message()
                     << "widget type " << item.kind.widgetType << " kind " << item.kind.kindType);
        const CWidget* widget = Find(item.kind);
        ASSERT_NE(widget, nullptr);
        const std::vector<int> bitmaps = BitmapsOf(widget);
        ASSERT_EQ(bitmaps.size(), item.states);
        for (int bitmap : bitmaps)
            EXPECT_EQ(document.GetBitmapDimension(bitmap), widget->GetDimension());
        // The pool keeps identical pixels under one index (see the pooling test), so two equal
        // states would collapse to one index here; distinct indices mean distinct pictures.
        EXPECT_EQ(std::set<int>(bitmaps.begin(), bitmaps.end()).size(), item.states);
    }
}

TEST_F(SystemPageTemplate, TextFieldsHaveNoPictures) {
    for (int type : {CWidgetStatusField::Time, CWidgetStatusField::Date,
                     CWidgetStatusField::PageNumber, CWidgetStatusField::ModuleName}) {
        const CWidget* widget = Find({Field, type});
        ASSERT_NE(widget, nullptr);
        // Time, date, page number and module name show text only, so no state of theirs has a
        // bitmap.
        EXPECT_TRUE(BitmapsOf(widget).empty()) << "status field type " << type;
    }
}

TEST_F(SystemPageTemplate, BatteryEmptiesBarByBarFromStateZero) {
    const CWidget* battery = Find({Field, CWidgetStatusField::BatteryLevel});
    ASSERT_NE(battery, nullptr);
    // The -1 is never compared; state 0 only sets the first count.
    int previous = -1;
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        const QImage& picture = Picture(battery->GetBitmap(state));
        ASSERT_FALSE(picture.isNull());
        // Ink is counted over the whole picture; the outline is the same in every state, so only
        // the bars make the count fall.
        const int lit = CountInk(picture, picture.rect());
        if (state > 0) {
            // Strictly fewer ink pixels at each step: two states with equal counts fail.
            EXPECT_LT(lit, previous) << "state " << state;
        }
        previous = lit;
    }
    // The empty battery keeps its outline and terminal but shows nothing inside.
    const QImage& empty = Picture(battery->GetBitmap(7));
    // adjusted(1,1,-4,-1) trims one pixel from the left, top and bottom and four from the right;
    // for a 20 by 10 picture the region is x 1..15, y 1..8, which must hold no ink.
    EXPECT_EQ(CountInk(empty, empty.rect().adjusted(1, 1, -4, -1)), 0);
}

TEST(SystemPageTemplateBuild, BuildingTwiceGivesTheSamePictures) {
    CModelDocument first;
    CModelDocument second;
    CSystemPageTemplate::Build(first);
    CSystemPageTemplate::Build(second);
    // Same number of pictures, then the same checksum and the same pixels per index, so both
    // drawing and pool order repeat exactly.
    ASSERT_EQ(first.GetNrOfBitmaps(), second.GetNrOfBitmaps());
    for (int index = 0; index < first.GetNrOfBitmaps(); ++index) {
        ASSERT_NE(first.GetBitmap(index), nullptr);
        ASSERT_NE(second.GetBitmap(index), nullptr);
        EXPECT_EQ(first.GetBitmap(index)->GetChecksum(), second.GetBitmap(index)->GetChecksum());
        EXPECT_EQ(*first.GetBitmap(index)->GetBitmap(), *second.GetBitmap(index)->GetBitmap());
    }
}

TEST(SystemPageTemplateBuild, ADocumentWithFoldersIsLeftAlone) {
    CModelDocument document;
    auto* device = new CFolderDevice;
    device->SetFolderType(CFolder::TypeDevice);
    document.AddFolder(device);
    // Build acts only on a document without folders: the existing device stays the only folder,
    // gains no pages, and no bitmaps are added.
    CSystemPageTemplate::Build(document);
    ASSERT_EQ(document.GetNrOfFolders(), 1);
    EXPECT_EQ(document.GetFolder(0), device);
    EXPECT_EQ(device->GetNrOfFolders(), 0);
    EXPECT_EQ(document.GetNrOfBitmaps(), 0);
}

TEST_F(SystemPageTemplate, ActivityIconsFormOneGroupInConsecutiveOrder) {
    ASSERT_EQ(page->GetNrOfWidgetFrames(), 1);
    const CWidgetFrame* frame = page->GetWidgetFrame(0);
    EXPECT_EQ(frame->GetWidgetType(), CWidget::TypeFrame);
    EXPECT_EQ(frame->GetParentFolder(), page);
    // Exactly three members: set-up button, activity panel and play field, in that order.
    ASSERT_EQ(frame->GetNrOfWidgets(), 3);

    const CWidget* setup = frame->GetWidget(0);
    const CWidget* activity = frame->GetWidget(1);
    const CWidget* play = frame->GetWidget(2);
    EXPECT_TRUE(dynamic_cast<const CWidgetButton*>(setup) && setup->GetGID() == 0x502);
    // Before labelling the activity panel is an ordinary panel, so it is recognised by its class
    // and its 39 by 29 size.
    EXPECT_TRUE(dynamic_cast<const CWidgetPanel*>(activity) &&
                activity->GetDimension() == CDimension(39, 29));
    EXPECT_EQ(KindOf(play), (ItemKind{Field, CWidgetStatusField::ActionPlay}));
    EXPECT_EQ(play->GetGID(), 0x107);

    // GetWidget with a pointer answers the widget's page index, -1 when it is absent.
    const int first = page->GetWidget(setup);
    ASSERT_NE(first, -1);
    // The members sit at consecutive page indices, in the same order as in the frame.
    EXPECT_EQ(page->GetWidget(activity), first + 1);
    EXPECT_EQ(page->GetWidget(play), first + 2);
    CRect united;
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(frame->GetWidget(m)->IsGrouped(), CWidget::GroupMember);
        united = united.United(frame->GetWidget(m)->GetDisplayRect());
    }
    EXPECT_EQ(frame->GetFrameRect(), united);
    for (int i = 0; i < page->GetNrOfWidgets(); ++i) {
        const CWidget* widget = page->GetWidget(i);
        // Every widget outside the frame must be free, so this frame is the page's only group.
        if (frame->GetWidgetIndex(widget) == -1) {
            EXPECT_EQ(widget->IsGrouped(), CWidget::GroupFree) << "widget " << i;
        }
    }
}

// Loaded as the application's template, the system page is labelled: the activity panel
// becomes the system set-up panel, and every system item is then found by its kind type.
TEST(SystemPageTemplateDocument, LabellingMakesTheActivityPanelASystemItem) {
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    // No trace log is passed.
    CAppContext app(prompt, nullptr, io);
    CDocVorn document(app);
    CSystemPageTemplate::Build(document);
    // Labelling works on the built page, so it must follow Build.
    document.LabelSystemPage();

    CFolderPage* page = document.GetSystemPage();
    ASSERT_NE(page, nullptr);
    const CWidgetFrame* frame = page->GetWidgetFrame(0);
    ASSERT_NE(frame, nullptr);
    // The activity panel is the frame's middle member.
    auto* activity = dynamic_cast<const CWidgetPanel*>(frame->GetWidget(1));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->GetPanelType(), CWidgetPanel::SystemSetUp);
    // Sixteen kind types for seventeen items, because two items share one kind type.
    for (int kind : {0, 1, 2, 3, 6, 16, 17, 8, 9, 10, 11, 12, 13, 14, 15,
                     int(CSystemPageTemplate::SetupPageButtonType)})
        EXPECT_TRUE(document.IsSystemItemPresent(kind)) << "kind type " << kind;
    EXPECT_FALSE(document.IsSystemItemPresent(CWidgetButton::UserButton));

    // The icons are grouped already: grouping again finds nothing left to take.
    EXPECT_FALSE(document.GroupActivityIcons());
    // Still the one frame.
    EXPECT_EQ(page->GetNrOfWidgetFrames(), 1);
}

TEST(SystemPageTemplateBitmap, ADrawnPictureIsPooledOnceByItsPixels) {
    CModelDocument document;
    CCeBitmap empty;
    // An empty image is refused and leaves the bitmap holding no image.
    EXPECT_FALSE(empty.SetBitmap(QImage()));
    EXPECT_EQ(empty.GetBitmap(), nullptr);

    CCeBitmap drawn;
    ASSERT_TRUE(drawn.SetBitmap(CSystemIcons::Settings({4, 14})));
    EXPECT_EQ(drawn.GetDimension(), CDimension(20, 20));
    // Adds the picture to the document's pool and answers its index, -1 on failure.
    const int index = document.SetBitmap(&drawn);
    ASSERT_NE(index, -1);
    EXPECT_EQ(document.GetBitmap(index)->GetChecksum(), drawn.GetChecksum());

    CCeBitmap again;
    ASSERT_TRUE(again.SetBitmap(CSystemIcons::Settings({4, 14})));
    // Same pixels are not pooled again: the second bitmap gets the same index and the entry's
    // reference count reaches 2.
    EXPECT_EQ(document.SetBitmap(&again), index);
    EXPECT_EQ(document.GetBitmap(index)->GetRef(), 2);
}

// As the application's template, the built page supplies the system items of a new
// configuration; a removed item comes back from it with every state's picture.
TEST(SystemPageTemplateDocument, NewConfigurationsTakeTheirSystemItemsFromIt) {
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app(prompt, nullptr, io);
    CClipboard clipboard;
    CDocVorn templateDocument(app);
    CSystemPageTemplate::Build(templateDocument);
    templateDocument.LabelSystemPage();
    // The clipboard and the template must be on the application before the new document is
    // created, since OnNewDocument takes its system items from the template.
    app.SetClipboard(&clipboard);
    app.SetTemplateDocument(&templateDocument);
    app.RequestNewConfiguration(true);

    CDocVorn document(app);
    ASSERT_TRUE(document.OnNewDocument());
    const CFolderPage* page = document.GetSystemPage();
    ASSERT_NE(page, nullptr);
    // The new system page has as many widgets as the template's.
    EXPECT_EQ(page->GetNrOfWidgets(), templateDocument.GetSystemPage()->GetNrOfWidgets());
    for (int kind : {0, 1, 2, 3, 6, 16, 17, 8, 9, 10, 11, 12, 13, 14, 15,
                     int(CSystemPageTemplate::SetupPageButtonType)})
        EXPECT_TRUE(document.IsSystemItemPresent(kind)) << "kind type " << kind;

    // Removal and insertion report success; the inserted item is appended, so the battery is then
    // the page's last widget.
    ASSERT_TRUE(document.RemoveSystemItem(CWidgetStatusField::BatteryLevel, false));
    EXPECT_FALSE(document.IsSystemItemPresent(CWidgetStatusField::BatteryLevel));
    ASSERT_TRUE(document.InsertSystemItems(CWidgetStatusField::BatteryLevel, false));
    const CWidget* battery = page->GetWidget(page->GetNrOfWidgets() - 1);
    ASSERT_EQ(KindOf(battery), (ItemKind{Field, CWidgetStatusField::BatteryLevel}));
    const CWidget* original = nullptr;
    const CFolderPage* source = templateDocument.GetSystemPage();
    // The template's widget of the same kind gives the expected position and pictures.
    for (int i = 0; i < source->GetNrOfWidgets() && !original; ++i) {
        if (KindOf(source->GetWidget(i)) == KindOf(battery))
            original = source->GetWidget(i);
    }
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(battery->GetPosition(), original->GetPosition());
    // Indices may differ between the two pools, so the pictures are compared by checksum, state by
    // state.
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        const CCeBitmap* copied = document.GetBitmap(battery->GetBitmap(state));
        const CCeBitmap* drawn = templateDocument.GetBitmap(original->GetBitmap(state));
        ASSERT_NE(copied, nullptr) << "state " << state;
        ASSERT_NE(drawn, nullptr) << "state " << state;
        EXPECT_EQ(copied->GetChecksum(), drawn->GetChecksum()) << "state " << state;
    }
    // The application is declared before the template and the clipboard and outlives them, so its
    // pointers to them are cleared first.
    app.SetClipboard(nullptr);
    app.SetTemplateDocument(nullptr);
}
