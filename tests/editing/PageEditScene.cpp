/*
 * Builds a page-editing scene into a given document and gives the tests selection and undo
 * helpers. The constructor adds a TV device and a Radio device. TV has the pages Main, Extra,
 * Devices, Pages and Empty, and Radio has Tuner. All pages are 320 by 240. Main holds buttons, a
 * clock status field, two panels and a frame grouping Stop with Logo. Tuner's Link button links
 * back to Menu on Main. The CPageEditTest helpers select through the page's own document and read
 * that document's undo list.
 */
#include "PageEditScene.h"

#include "ActionBeep.h"
#include "ModelBuilder.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetStatusField.h"

namespace {

CWidgetPanel* AddPanel(CFolderPage* page, const std::string& label, CPoint at) {
    // The panel is created here and handed to the page by AddWidget.
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    panel->SetLabel(label);
    page->AddWidget(panel);
    // Position and size are set once the widget is on the page.
    panel->SetPosition(at.x, at.y);
    panel->SetDimension(CDimension(10, 60));
    return panel;
}

CWidgetButton* AddButton(CModelBuilder& build, CFolderPage* page, const std::string& label,
                         CPoint at) {
    CWidgetButton* button = build.AddButton(page, label);
    button->SetPosition(at.x, at.y);
    button->SetDimension(CDimension(20, 30));
    button->SetFontSize(8);
    return button;
}

CActionBeep* NewBeep() {
    auto* beep = new CActionBeep;
    beep->SetActionType(CAction::TypeBeep);
    beep->SetFrequency(440);
    return beep;
}

} // namespace

CPageEditScene::CPageEditScene(CDocVorn& document) : doc(document) {
    CModelBuilder build(doc);
    tv = build.AddDevice("TV");
    main = build.AddPage(tv, "Main");
    extra = build.AddPage(tv, "Extra");
    deviceOverview = build.AddPage(tv, "Devices");
    // Devices and Pages get special system page types, so tests have pages of those kinds beside
    // the ordinary Main, Extra and Empty.
    deviceOverview->SetFolderType(CFolder::TypeSystemPage2);
    pageOverview = build.AddPage(tv, "Pages");
    pageOverview->SetFolderType(CFolder::TypeSystemPage3);
    empty = build.AddPage(tv, "Empty");
    radio = build.AddDevice("Radio");
    tuner = build.AddPage(radio, "Tuner");
    for (CFolderPage* page : {main, extra, deviceOverview, pageOverview, empty, tuner})
        page->SetDimension(CDimension(320, 240));

    play = AddButton(build, main, "Play", {10, 20});
    play->AddAction(NewBeep());
    // Play carries two actions in order: a 440 beep, then a jump to Extra.
    play->AddAction(CModelBuilder::Jump(tv, extra));
    menu = AddButton(build, main, "Menu", {70, 20});
    clock = new CWidgetStatusField;
    clock->SetWidgetType(CWidget::TypeStatusField);
    clock->SetStatusFieldType(CWidgetStatusField::Time);
    main->AddWidget(clock);
    // The clock gets a position only, and no size.
    clock->SetPosition(0, 300);
    stop = AddButton(build, main, "Stop", {10, 100});
    logo = AddPanel(main, "Logo", {50, 100});
    group = new CWidgetFrame;
    group->SetWidgetType(CWidget::TypeFrame);
    // Each member is added to the frame and marked GroupMember, so the dump shows it as "member".
    for (CWidget* member : std::vector<CWidget*>{stop, logo}) {
        group->AddWidget(member);
        member->SetGrouped(CWidget::GroupMember);
    }
    main->AddWidgetFrame(group);
    // Called after the members are in and the frame is on the page, so the frame's rectangle is
    // worked out from Stop and Logo.
    group->RecalculateFrameCoord();
    banner = AddPanel(main, "Banner", {0, 200});

    link = AddButton(build, tuner, "Link", {0, 0});
    // Gives Menu a link from another device's page.
    link->AddAction(CModelBuilder::ButtonLink(tv, main, menu));
}

namespace {

// Works on whichever document owns the page, so the helpers serve the main document and any other
// alike.
CWidgetSelector SelectorOf(const CFolderPage& page) {
    return CWidgetSelector(*dynamic_cast<CDocBase*>(page.GetDocument()));
}

} // namespace

void CPageEditTest::Select(CFolderPage& page, CWidget* widget) {
    SelectorOf(page).SelectWidget(page, widget);
}

void CPageEditTest::SelectGroup(CFolderPage& page, CWidgetFrame* frame) {
    SelectorOf(page).SelectGroup(page, frame);
}

void CPageEditTest::SelectSeveral(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    SelectorOf(page).SelectSeveral(page, widgets);
}

void CPageEditTest::SelectPage(CFolderPage& page) {
    SelectorOf(page).SelectPage(page);
}

int CPageEditTest::UndoCount(CDocVorn& document) const {
    return document.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
}

int CPageEditTest::NewestUndoType(CDocVorn& document) const {
    CUndoRedo& undo = document.GetUndoRedo();
    CUndoRedoElement* element = undo.GetElement(CUndoRedo::UndoList);
    if (!element)
        return -1;
    const int type = element->GetElementType();
    // GetElement hands out the newest element. AddElement with true puts it back, so the undo list
    // is unchanged for later checks.
    undo.AddElement(element, CUndoRedo::UndoList, true);
    return type;
}
