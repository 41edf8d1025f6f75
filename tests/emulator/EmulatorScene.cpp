/*
 * Builds the small configuration that the emulator tests share. CSystemPageTemplate supplies the
 * system device as folder 0, then CModelBuilder adds the Home and TV devices, their pages and
 * buttons. Code makes IR code actions whose byte count the simulation's log reports. Button gives
 * each button a light fill and a dark pressed fill, so pixel tests can tell the two states apart.
 */
#include "EmulatorScene.h"

#include "ActionIRCode.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "PageGeometry.h"
#include "SystemPageTemplate.h"
#include "TestActions.h"
#include "WidgetButton.h"

namespace {

// The code's bytes are 0, 1, 2 … bytes-1. Only their number matters, since the log prints it, as
// in "IR: Power (12 bytes)".
CAction* Code(const std::string& label, int bytes) {
    auto* code = static_cast<CActionIRCode*>(CTestActions::IRCode(2, label));
    CCode elements;
    for (int i = 0; i < bytes; ++i)
        elements.AddCodeElement(static_cast<std::uint8_t>(i));
    code->SetCode(elements);
    return code;
}

// Every button is 100 by 40 at the given top-left corner. State 0 uses the fill with black text;
// state 1 uses the pressed colour with white text.
CWidgetButton* Button(CFolderPage* page, const std::string& label, int x, int y, ColorRef fill,
                      ColorRef pressed) {
    CWidgetButton* button = CModelBuilder(*page->GetDocument()).AddButton(page, label);
    button->SetPosition(x, y);
    button->SetDimension(100, 40);
    button->SetFontSize(10);
    button->SetColor(0, fill);
    button->SetColorText(0, MakeColor(0, 0, 0));
    button->SetColor(1, pressed);
    button->SetColorText(1, MakeColor(255, 255, 255));
    return button;
}

} // namespace

CEmulatorScene::CEmulatorScene() {
    CSystemPageTemplate::Build(document);
    // The template's first folder is the system device; the cast relies on that order.
    system = static_cast<CFolderDevice*>(document.GetFolder(0));
    CModelBuilder build(document);
    home = build.AddDevice("Home", CFolder::TypeHomeDevice);
    homePage = build.AddPage(home, "Home Page");
    homePage->SetFolderType(CFolder::TypeHomePage);
    tv = build.AddDevice("TV");
    tvMain = build.AddPage(tv, "Main");
    tvSecond = build.AddPage(tv, "Second");

    const ColorRef light = MakeColor(204, 204, 204);
    const ColorRef dark = MakeColor(51, 51, 51);
    power = Button(tvMain, "Power", 70, 60, light, dark);
    power->AddAction(Code("Power", 12));
    Button(tvSecond, "Second", 70, 200, light, dark);
    // Key must find id 8 on TV and id 17 on the system device, since its result is dereferenced at
    // once.
    Key(tv, 8)->AddAction(Code("Volume Up", 4));
    Key(system, 17)->AddAction(Code("Mute", 6));

    jump = Button(homePage, "Jump", 10, 40, light, dark);
    jump->AddAction(CModelBuilder::Jump(tv, tvSecond));
    link = Button(homePage, "Link", 130, 40, light, dark);
    link->AddAction(CModelBuilder::ButtonLink(tv, tvMain, power));
    // The 0.2 s delay makes the last code run only after a timer fires, so the sequence stays
    // running until then.
    sequence = Button(homePage, "Sequence", 10, 100, light, dark);
    sequence->AddAction(CTestActions::Beep(1.0f));
    sequence->AddAction(CTestActions::Delay(0.2f));
    sequence->AddAction(Code("After", 2));
}

// At zoom 1 the widget rectangle is in screen pixels, so the centre can go straight to Touch or to
// the body's ScreenToWidget.
QPoint CEmulatorScene::Centre(const CWidgetButton* button) {
    return CPageGeometry::WidgetRect(*button, 1.0).center();
}

// Searches the device's hard keys by id rather than by slot, and returns null when no key has that
// id.
CHardkey* CEmulatorScene::Key(CFolderDevice* device, int keyId) {
    for (int i = 0; i < device->GetNrOfHardkeys(); ++i) {
        if (device->GetHardkey(i)->GetHardkeyID() == keyId)
            return device->GetHardkey(i);
    }
    return nullptr;
}
