#include "SystemPageTemplate.h"

#include "CeBitmap.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "PageLimits.h"
#include "SystemIcons.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <initializer_list>
#include <string>

namespace {

using Look = CSystemIcons::Look;
using DrawFn = QImage (*)(const Look&);

constexpr int LabelFontSize = 8;

// Grey levels of the bars: light text on a dark bar; buttons a step lighter than the bar,
// turning light with dark text while pressed.
constexpr int BarLevel = 2;
constexpr int BarTextLevel = 15;
constexpr int ButtonLevel = 4;
constexpr int ButtonPressedLevel = 11;
constexpr int ButtonPressedTextLevel = 0;
constexpr int IconLevel = 14;
constexpr int IconPressedLevel = 1;

constexpr Look BarLook{BarLevel, IconLevel};
constexpr Look ReleasedLook{ButtonLevel, IconLevel};
constexpr Look PressedLook{ButtonPressedLevel, IconPressedLevel};

// The bottom bar takes the height of its tallest item, the 39 pixels high activity panel,
// plus one pixel above it.
constexpr int TopBarY = 0;
constexpr int BottomBarY = 280;
constexpr int BottomRowY = BottomBarY + 20;

ColorRef GreyColor(int level) {
    const QColor grey = CSystemIcons::Grey(level);
    return MakeColor(std::uint8_t(grey.red()), std::uint8_t(grey.green()),
                     std::uint8_t(grey.blue()));
}

CDimension SizeOf(const QImage& image) {
    return CDimension(image.height(), image.width());
}

// Pools the picture in the document and answers its bitmap index.
int Pool(CModelDocument& document, const QImage& image) {
    CCeBitmap bitmap;
    if (!bitmap.SetBitmap(image))
        return -1;
    return document.SetBitmap(&bitmap);
}

CFolderPage* AddPage(CFolderDevice& device, std::int32_t folderType, const std::string& name) {
    auto* page = new CFolderPage;
    page->SetFolderType(folderType);
    page->SetFolderName(name);
    page->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    device.AddFolder(page);
    page->SetDimension(CPageLimits::Screen());
    return page;
}

// A system button with its released (state 0) and pressed (state 1) look.
CWidgetButton* AddButton(CModelDocument& document, CFolderPage& page, std::int32_t buttonType,
                         DrawFn draw, int x, int y) {
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    button->SetButtonType(buttonType);
    page.AddWidget(button);
    button->SetFontSize(LabelFontSize);
    button->SetColorText(0, GreyColor(BarTextLevel));
    button->SetColor(0, GreyColor(ButtonLevel));
    button->SetColorText(1, GreyColor(ButtonPressedTextLevel));
    button->SetColor(1, GreyColor(ButtonPressedLevel));
    const QImage released = draw(ReleasedLook);
    button->SetBitmap(0, Pool(document, released), SizeOf(released));
    const QImage pressed = draw(PressedLook);
    button->SetBitmap(1, Pool(document, pressed), SizeOf(pressed));
    button->SetPosition(x, y);
    return button;
}

CWidgetStatusField* NewStatusField(CFolderPage& page, std::int32_t statusFieldType) {
    auto* field = new CWidgetStatusField;
    field->SetWidgetType(CWidget::TypeStatusField);
    field->SetStatusFieldType(statusFieldType);
    page.AddWidget(field);
    field->SetFontSize(LabelFontSize);
    field->SetColorText(0, GreyColor(BarTextLevel));
    field->SetColor(0, GreyColor(BarLevel));
    return field;
}

// A status field the remote fills with text; the label is the sample the canvas shows.
void AddTextField(CFolderPage& page, std::int32_t statusFieldType, const std::string& label, int x,
                  int y, int width, int height) {
    CWidgetStatusField* field = NewStatusField(page, statusFieldType);
    field->SetLabel(label);
    field->SetDimension(CDimension(height, width));
    field->SetPosition(x, y);
}

// A status field showing one picture per state, state 0 first.
CWidgetStatusField* AddPictureField(CModelDocument& document, CFolderPage& page,
                                    std::int32_t statusFieldType,
                                    std::initializer_list<QImage> states, int x, int y) {
    CWidgetStatusField* field = NewStatusField(page, statusFieldType);
    int state = 0;
    for (const QImage& image : states)
        field->SetBitmap(state++, Pool(document, image), SizeOf(image));
    field->SetPosition(x, y);
    return field;
}

CWidgetPanel* AddPanel(CModelDocument& document, CFolderPage& page, const QImage& image, int x,
                       int y) {
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    page.AddWidget(panel);
    panel->SetFontSize(LabelFontSize);
    panel->SetColorText(GreyColor(BarTextLevel));
    panel->SetColor(GreyColor(BarLevel));
    panel->SetBitmap(Pool(document, image), SizeOf(image));
    panel->SetPosition(x, y);
    return panel;
}

QImage DeviceLeft(const Look& look) {
    return CSystemIcons::DeviceArrow(false, look);
}

QImage DeviceRight(const Look& look) {
    return CSystemIcons::DeviceArrow(true, look);
}

// The top bar, left to right: previous device, device name, next device, date, time and
// battery. The date and time fields are as wide as their widest texts at the label font
// ("Wed Sep 30", "12:00pm"), so that neither runs into its neighbour.
void BuildTopBar(CModelDocument& document, CFolderPage& page) {
    AddButton(document, page, CWidgetButton::DeviceLeft, DeviceLeft, 0, TopBarY);
    AddTextField(page, CWidgetStatusField::ModuleName, "Device", 18, TopBarY, 56, 20);
    AddButton(document, page, CWidgetButton::DeviceRight, DeviceRight, 74, TopBarY);
    AddTextField(page, CWidgetStatusField::Date, "Sat Jan 01", 92, TopBarY, 68, 20);
    AddTextField(page, CWidgetStatusField::Time, "12:00pm", 160, TopBarY, 50, 20);
    // State 0 is a full battery; every further state shows one bar less, down to the empty
    // battery of state 7.
    AddPictureField(document, page, CWidgetStatusField::BatteryLevel,
                    {CSystemIcons::Battery(7, BarLook), CSystemIcons::Battery(6, BarLook),
                     CSystemIcons::Battery(5, BarLook), CSystemIcons::Battery(4, BarLook),
                     CSystemIcons::Battery(3, BarLook), CSystemIcons::Battery(2, BarLook),
                     CSystemIcons::Battery(1, BarLook), CSystemIcons::Battery(0, BarLook)},
                    210, TopBarY + 3);
}

// The activity icons stand together in the bottom bar and form one group: the setup page
// button, the activity panel and the action play indicator, added one after the other so
// that they are consecutive in the stacking order. The panel keeps the ordinary panel type:
// its 39 x 29 size is what marks it as the activity panel when the template is labelled.
void BuildActivityGroup(CModelDocument& document, CFolderPage& page) {
    CWidgetButton* setup = AddButton(document, page, CSystemPageTemplate::SetupPageButtonType,
                                     CSystemIcons::SetupPage, 106, BottomBarY + 10);
    setup->SetGID(CSystemPageTemplate::SetupPageGID);
    CWidgetPanel* activity =
        AddPanel(document, page, CSystemIcons::ActivityScreen(BarLook), 128, BottomBarY + 1);
    CWidgetStatusField* play = AddPictureField(
        document, page, CWidgetStatusField::ActionPlay,
        {CSystemIcons::ActionPlay(false, BarLook), CSystemIcons::ActionPlay(true, BarLook)}, 159,
        BottomBarY + 12);
    play->SetGID(CSystemPageTemplate::ActionPlayGID);

    auto* frame = new CWidgetFrame;
    frame->SetWidgetType(CWidget::TypeFrame);
    for (CWidget* member : {static_cast<CWidget*>(setup), static_cast<CWidget*>(activity),
                            static_cast<CWidget*>(play)}) {
        member->SetGrouped(CWidget::GroupMember);
        frame->AddWidget(member);
    }
    frame->RecalculateFrameCoord();
    page.AddWidgetFrame(frame);
}

// The bottom bar: settings, tools and navigation toggle above the firm key 1 label on the
// left; the navigation cross and the activity icons in the middle; the cursor navigation
// icon and page number above the firm key 2 label on the right. The firm key labels sit
// in the lowest row, right above the keys they name.
void BuildBottomBar(CModelDocument& document, CFolderPage& page) {
    AddButton(document, page, CWidgetButton::Settings, CSystemIcons::Settings, 0, BottomBarY);
    AddButton(document, page, CWidgetButton::Tools, CSystemIcons::Tools, 20, BottomBarY);
    AddButton(document, page, CWidgetButton::NavigationToggle, CSystemIcons::NavigationToggle, 40,
              BottomBarY);
    AddButton(document, page, CWidgetButton::FirmKey1, CSystemIcons::FirmKeyTab, 0, BottomRowY);
    CWidgetPanel* navigation =
        AddPanel(document, page, CSystemIcons::NavigationCross(BarLook), 62, BottomBarY);
    navigation->SetPanelType(CWidgetPanel::Navigation);
    BuildActivityGroup(document, page);
    AddPictureField(document, page, CWidgetStatusField::CursorNavigationIcon,
                    {CSystemIcons::CursorNavigation(BarLook)}, 180, BottomBarY);
    AddTextField(page, CWidgetStatusField::PageNumber, "1/1", 200, BottomBarY, 40, 20);
    AddButton(document, page, CWidgetButton::FirmKey2, CSystemIcons::FirmKeyTab, 180, BottomRowY);
}

} // namespace

void CSystemPageTemplate::Build(CModelDocument& document) {
    if (document.GetNrOfFolders() != 0)
        return;
    auto* system = new CFolderDevice;
    system->SetFolderType(CFolder::TypeSystemDevice);
    system->SetFolderName("System");
    document.AddFolder(system); // gives it the standard hard keys
    system->SetDimension(CPageLimits::Screen());

    // The two further pages are the remote's device and page overviews.
    AddPage(*system, CFolder::TypeSystemPage2, "Device Overview");
    AddPage(*system, CFolder::TypeSystemPage3, "Page Overview");
    CFolderPage* page = AddPage(*system, CFolder::TypeSystemPage, "System Page");
    BuildTopBar(document, *page);
    BuildBottomBar(document, *page);
}
