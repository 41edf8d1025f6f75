/*
 * Tests CLinkLoopCheck::FindLoop on small documents built with CModelBuilder. FindLoop returns an
 * empty string when no chain of links among buttons, devices and keys comes back to where it
 * started; otherwise it returns a text naming the start and each step of the chain back to it.
 * Each case of the table runs on a fresh fixture, and a further test checks that a 200-step chain,
 * and the loop made by closing it, are handled.
 */
#include "Hardkey.h"
#include "LinkLoopCheck.h"
#include "ModelBuilder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Two devices: TV with page "TV 1" and buttons Power and Mute, Amp with page "Amp 1" and
// button Volume; each case adds links and expects a loop text or none.
CHardkey* Named(CHardkey* key, const std::string& name) {
    // Returns the key so the rename can run inside a member initializer.
    key->SetHardkeyName(name);
    return key;
}

// Members are initialized in declaration order: the document before the builder, each device
// before its page and each page before its buttons. The key is Amp's first hardkey, renamed so the
// loop text can name it.
struct Fixture {
    CModelDocument document;
    CModelBuilder build{document};
    CFolderDevice* tv = build.AddDevice("TV");
    CFolderPage* tvPage = build.AddPage(tv, "TV 1");
    CWidgetButton* power = build.AddButton(tvPage, "Power");
    CWidgetButton* mute = build.AddButton(tvPage, "Mute");
    CFolderDevice* amp = build.AddDevice("Amp");
    CFolderPage* ampPage = build.AddPage(amp, "Amp 1");
    CWidgetButton* volume = build.AddButton(ampPage, "Volume");
    CHardkey* key = Named(amp->GetHardkey(0), "Menu");

    CActionAlias* To(CWidgetButton* button) {
        // Volume is the only button on Amp's page; every other button given here lies on TV's
        // page.
        return CModelBuilder::ButtonLink(button == volume ? amp : tv,
                                         button == volume ? ampPage : tvPage, button);
    }
};

TEST(LinkLoopCheck, FindsChainsThatComeBackAndOnlyThose) {
    const struct {
        const char* name;
        std::function<void(Fixture&)> link;
        std::string loop; // empty: none
    } cases[] = {
        {"no links", [](Fixture&) {}, ""},
        {"a chain that ends",
         [](Fixture& f) {
             f.power->AddAction(f.To(f.mute));
             f.mute->AddAction(f.To(f.volume));
             f.volume->AddAction(CModelBuilder::DeviceLink(f.tv));
         },
         ""},
        {"two links to one button",
         [](Fixture& f) {
             // Volume is reached twice, from Power directly and through Mute, yet no chain returns
             // to its start, so no loop is reported.
             f.power->AddAction(f.To(f.volume));
             f.mute->AddAction(f.To(f.volume));
             f.power->AddAction(f.To(f.mute));
         },
         ""},
        {"jumps run nothing",
         [](Fixture& f) { f.power->AddAction(CModelBuilder::Jump(f.tv, f.tvPage)); }, ""},
        {"a button linking to itself", [](Fixture& f) { f.mute->AddAction(f.To(f.mute)); },
         "the links of button \"Mute\" (page \"TV 1\" of device \"TV\") lead back to it: "
         "button \"Mute\" (page \"TV 1\" of device \"TV\") -> "
         "button \"Mute\" (page \"TV 1\" of device \"TV\")"},
        {"through a device and a key",
         [](Fixture& f) {
             f.power->AddAction(CModelBuilder::DeviceLink(f.amp));
             f.amp->AddAction(CModelBuilder::KeyLink(f.amp, f.key));
             f.key->AddAction(f.To(f.power));
         },
         "the links of button \"Power\" (page \"TV 1\" of device \"TV\") lead back to it: "
         "button \"Power\" (page \"TV 1\" of device \"TV\") -> device \"Amp\" -> "
         "key \"Menu\" (device \"Amp\") -> button \"Power\" (page \"TV 1\" of device \"TV\")"},
    };
    for (const auto& c : cases) {
        // A new fixture per case keeps one case's links out of the next.
        Fixture f;
        c.link(f);
        EXPECT_EQ(CLinkLoopCheck(f.document).FindLoop(), c.loop) << c.name;
    }
}

// A chain far longer than the program's stack could follow by recursion.
TEST(LinkLoopCheck, LongChainsNeedNoRecursion) {
    CModelDocument document;
    CModelBuilder build(document);
    CFolderDevice* device = build.AddDevice("D");
    CFolderPage* page = build.AddPage(device, "P");
    std::vector<CWidgetButton*> buttons;
    for (int i = 0; i < 200; ++i)
        buttons.push_back(build.AddButton(page, "B" + std::to_string(i)));
    // Links B0 to B1, B1 to B2 and so on up to B199, a chain that ends.
    for (int i = 0; i + 1 < 200; ++i)
        buttons[i]->AddAction(CModelBuilder::ButtonLink(device, page, buttons[i + 1]));
    EXPECT_EQ(CLinkLoopCheck(document).FindLoop(), "");
    // Linking B199 back to B0 closes the chain; the loop is reported from B0.
    buttons.back()->AddAction(CModelBuilder::ButtonLink(device, page, buttons.front()));
    EXPECT_NE(CLinkLoopCheck(document).FindLoop().find("the links of button \"B0\""),
              std::string::npos);
}

} // namespace
