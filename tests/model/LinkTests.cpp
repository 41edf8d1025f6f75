/*
 * Tests link counting. Each alias action raises IsLinked on the device, page, button or key it
 * names and lowers it again when destroyed. ClearLinks on a device, page, key or button removes
 * from the document's action lists every alias naming that target. The tests also remove and tear
 * down devices while links point into, out of and within them. With the fixture's order the folder
 * indices are fixed: System 0, A 1, B 2.
 */
#include "ActionDelay.h"
#include "Hardkey.h"
#include "ModelBuilder.h"

#include <gtest/gtest.h>

// A configuration of three devices: System (folder 0) with one page, A with pages A1 and A2,
// B with page B1; one button on every page.
class Links : public testing::Test {
protected:
    void SetUp() override {
        system = build.AddDevice("System", CFolder::TypeSystemDevice);
        systemPage = build.AddPage(system, "System page");
        a = build.AddDevice("A");
        a1 = build.AddPage(a, "A1");
        a2 = build.AddPage(a, "A2");
        aButton1 = build.AddButton(a1, "a1");
        aButton2 = build.AddButton(a2, "a2");
        b = build.AddDevice("B");
        b1 = build.AddPage(b, "B1");
        bButton = build.AddButton(b1, "b1");
    }

    // Counts the alias actions of a list; each comparison adds 1 or 0.
    static int Aliases(const CActionSet& actions) {
        int count = 0;
        for (int i = 0; i < actions.GetNrOfActions(); ++i)
            count += actions.GetAction(i)->GetActionType() == CAction::TypeAlias;
        return count;
    }
    CHardkey* KeyOf(CFolderDevice* device, const std::string& name) {
        for (int i = 0; i < device->GetNrOfHardkeys(); ++i) {
            if (device->GetHardkey(i)->GetHardkeyName() == name)
                return device->GetHardkey(i);
        }
        return nullptr;
    }

    CModelDocument document;
    CModelBuilder build{document};
    CFolderDevice* system = nullptr;
    CFolderPage* systemPage = nullptr;
    CFolderDevice* a = nullptr;
    CFolderPage* a1 = nullptr;
    CFolderPage* a2 = nullptr;
    CWidgetButton* aButton1 = nullptr;
    CWidgetButton* aButton2 = nullptr;
    CFolderDevice* b = nullptr;
    CFolderPage* b1 = nullptr;
    CWidgetButton* bButton = nullptr;
};

TEST_F(Links, EachAliasTypeCountsOnExactlyItsTargets) {
    CHardkey* key = KeyOf(b, "Mute");
    // A jump counts on its device and page.
    aButton1->AddAction(CModelBuilder::Jump(b, b1));
    EXPECT_EQ(b->IsLinked(), 1);
    EXPECT_EQ(b1->IsLinked(), 1);
    // A button link counts on device, page and button.
    aButton1->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    EXPECT_EQ(b->IsLinked(), 2);
    EXPECT_EQ(b1->IsLinked(), 2);
    EXPECT_EQ(bButton->IsLinked(), 1);
    // A key link counts on device and key but not on a page, so B1 stays at 2.
    aButton1->AddAction(CModelBuilder::KeyLink(b, key));
    EXPECT_EQ(b->IsLinked(), 3);
    EXPECT_EQ(key->IsLinked(), 1);
    EXPECT_EQ(b1->IsLinked(), 2);
    // A device link counts on the device alone, bringing B to 4.
    aButton1->AddAction(CModelBuilder::DeviceLink(b));
    EXPECT_EQ(b->IsLinked(), 4);

    // Destroying each alias lowers what it raised.
    aButton1->RemoveAction(1);
    EXPECT_EQ(bButton->IsLinked(), 0);
    EXPECT_EQ(b1->IsLinked(), 1);
    EXPECT_EQ(b->IsLinked(), 3);
    aButton1->RemoveAllActions();
    EXPECT_EQ(b->IsLinked(), 0);
    EXPECT_EQ(b1->IsLinked(), 0);
    EXPECT_EQ(key->IsLinked(), 0);
}

TEST_F(Links, AliasMissingARequiredTargetLowersNothing) {
    auto* alias = new CActionAlias;
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(CActionAlias::AliasButton);
    alias->SetFolderDevice(b);
    alias->SetFolderPage(b1);
    // With no button, IncreaseLinks raises nothing, and adding the alias to a list raises nothing
    // either.
    EXPECT_FALSE(alias->IncreaseLinks()); // no button: nothing raised
    b->IncreaseLink();
    b1->IncreaseLink();
    aButton1->AddAction(alias);
    aButton1->RemoveAction(0);
    // The counts raised by hand stay at 1: destroying the incomplete alias lowered nothing.
    EXPECT_EQ(b->IsLinked(), 1);
    EXPECT_EQ(b1->IsLinked(), 1);
}

TEST_F(Links, AliasWithoutDocumentLowersNothing) {
    {
        // The builder counts this jump on B and B1, but the alias has no document.
        CActionAlias* alias = CModelBuilder::Jump(b, b1);
        ASSERT_EQ(alias->GetDocument(), nullptr);
        delete alias;
    }
    // Without a document, deleting the alias left both counts at 1.
    EXPECT_EQ(b->IsLinked(), 1);
    EXPECT_EQ(b1->IsLinked(), 1);
}

TEST_F(Links, RemovingADeviceLinkedFromEverywhere) {
    aButton1->AddAction(new CActionDelay);
    aButton1->AddAction(CModelBuilder::Jump(b, b1));
    aButton2->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    KeyOf(a, "Menu")->AddAction(CModelBuilder::KeyLink(b, KeyOf(b, "Mute")));
    a->AddAction(CModelBuilder::DeviceLink(b));
    a->AddAction(CModelBuilder::Jump(a, a2)); // not about B: stays
    // B is named once each by the jump, the button link, the key link and the device link.
    ASSERT_EQ(b->IsLinked(), 4);

    // Every alias naming B goes from buttons', keys' and devices' lists alike; actions of other
    // kinds stay, as does A's own jump to A2.
    b->ClearLinks();
    EXPECT_EQ(b->IsLinked(), 0);
    EXPECT_EQ(b1->IsLinked(), 0);
    EXPECT_EQ(bButton->IsLinked(), 0);
    EXPECT_EQ(KeyOf(b, "Mute")->IsLinked(), 0);
    EXPECT_EQ(Aliases(aButton1->GetActionSet()), 0);
    EXPECT_EQ(aButton1->GetNrOfActions(), 1); // the delay stays
    EXPECT_EQ(Aliases(aButton2->GetActionSet()), 0);
    EXPECT_EQ(KeyOf(a, "Menu")->GetNrOfActions(), 0);
    EXPECT_EQ(a->GetNrOfActions(), 1);
    EXPECT_EQ(a2->IsLinked(), 1);

    // Index 2 is B.
    ASSERT_TRUE(document.RemoveFolder(2));
    EXPECT_EQ(document.GetNrOfFolders(), 2);
}

TEST_F(Links, DeviceWithLinksInsideItselfIsRemovedCleanly) {
    bButton->AddAction(CModelBuilder::Jump(b, b1));
    bButton->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    KeyOf(b, "Up")->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    b->AddAction(CModelBuilder::KeyLink(b, KeyOf(b, "Up")));
    aButton1->AddAction(CModelBuilder::Jump(b, b1));
    // Five aliases name B: the jump and button link on B's own button, the key Up's button link,
    // B's own key link and A1's jump.
    ASSERT_EQ(b->IsLinked(), 5);

    // B's own lists are cleared along with the others.
    b->ClearLinks();
    EXPECT_EQ(b->IsLinked(), 0);
    EXPECT_EQ(bButton->GetNrOfActions(), 0);
    EXPECT_EQ(b->GetNrOfActions(), 0);
    ASSERT_TRUE(document.RemoveFolder(2));
}

TEST_F(Links, DestroyingADeviceWithOnlyInternalLinksNeedsNoClearLinks) {
    // Its own action lists go before its pages, keys and buttons.
    auto* b2 = build.AddPage(b, "B2");
    CWidgetButton* other = build.AddButton(b2, "b2");
    bButton->AddAction(CModelBuilder::ButtonLink(b, b2, other));
    other->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    KeyOf(b, "Left")->AddAction(CModelBuilder::Jump(b, b2));
    b->AddAction(CModelBuilder::Jump(b, b1));
    ASSERT_TRUE(document.RemoveFolder(2));
}

// A2 is counted twice, by the jump and by the button link.
TEST_F(Links, PageClearLinksLeavesOtherPagesLinked) {
    aButton1->AddAction(CModelBuilder::Jump(a, a2));
    aButton1->AddAction(CModelBuilder::ButtonLink(a, a2, aButton2));
    aButton1->AddAction(CModelBuilder::Jump(b, b1));
    bButton->AddAction(CModelBuilder::Jump(a, a1));
    ASSERT_EQ(a2->IsLinked(), 2);

    // Only aliases naming A2 go; A loses the two counts they gave it and keeps the one from B's
    // jump to A1.
    a2->ClearLinks(a);
    EXPECT_EQ(a2->IsLinked(), 0);
    EXPECT_EQ(aButton2->IsLinked(), 0);
    EXPECT_EQ(a1->IsLinked(), 1);
    EXPECT_EQ(b1->IsLinked(), 1);
    EXPECT_EQ(a->IsLinked(), 1);
    ASSERT_EQ(aButton1->GetNrOfActions(), 1);
    // Removing A2 from A leaves the page object alive, so the test deletes it.
    ASSERT_TRUE(a->RemoveFolder(1));
    delete a2;
}

TEST_F(Links, HardkeyClearLinksRemovesOnlyItsKeyLinks) {
    CHardkey* mute = KeyOf(b, "Mute");
    CHardkey* menu = KeyOf(b, "Menu");
    aButton1->AddAction(CModelBuilder::KeyLink(b, mute));
    KeyOf(a, "Up")->AddAction(CModelBuilder::KeyLink(b, mute));
    aButton1->AddAction(CModelBuilder::KeyLink(b, menu));

    // Only key links naming Mute go; Menu's link stays, and so does its count on B.
    mute->ClearLinks(b);
    EXPECT_EQ(mute->IsLinked(), 0);
    EXPECT_EQ(menu->IsLinked(), 1);
    EXPECT_EQ(b->IsLinked(), 1);
    EXPECT_EQ(KeyOf(a, "Up")->GetNrOfActions(), 0);
}

TEST_F(Links, ButtonClearLinksStopsOnceTheCountReachesZero) {
    aButton1->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    // A matching alias that was never counted: after the counted one goes the count is 0,
    // so the walk stops before it.
    auto* uncounted = new CActionAlias;
    uncounted->SetActionType(CAction::TypeAlias);
    uncounted->SetAliasType(CActionAlias::AliasButton);
    uncounted->SetFolderDevice(b);
    uncounted->SetFolderPage(b1);
    uncounted->SetWidgetButton(bButton);
    aButton2->AddAction(uncounted);

    bButton->ClearLinks(b, b1);
    EXPECT_EQ(bButton->IsLinked(), 0);
    EXPECT_EQ(aButton1->GetNrOfActions(), 0);
    EXPECT_EQ(aButton2->GetNrOfActions(), 1);
    // The uncounted alias was never counted, so it is detached and loses its document before
    // deletion; destroying it then lowers nothing.
    aButton2->RemoveAllActions(RemoveMode::Detach);
    uncounted->SetDocument(nullptr);
    delete uncounted;
}

TEST_F(Links, ButtonClearLinksMatchesDeviceAndPageToo) {
    // A link naming the button under another page is not a link to it there.
    aButton1->AddAction(CModelBuilder::ButtonLink(b, a1, bButton));
    bButton->ClearLinks(b, b1);
    EXPECT_EQ(aButton1->GetNrOfActions(), 1);
    // The link names B1's button under A1, so clearing it under B1 leaves both the alias and the
    // count.
    EXPECT_EQ(bButton->IsLinked(), 1);
}

TEST_F(Links, SystemDeviceOwnActionListIsNotWalked) {
    system->AddAction(CModelBuilder::DeviceLink(b));
    aButton1->AddAction(CModelBuilder::DeviceLink(b));
    // The System device's own list keeps its device link to B, so B's count stays at 1 while A1's
    // link goes.
    b->ClearLinks();
    EXPECT_EQ(b->IsLinked(), 1);
    EXPECT_EQ(system->GetNrOfActions(), 1);
    EXPECT_EQ(aButton1->GetNrOfActions(), 0);
}

TEST_F(Links, WalksDoNothingWithoutADocument) {
    CFolderDevice loose;
    loose.IncreaseLink();
    // With no document there are no lists to walk, and the count raised by hand stays.
    loose.ClearLinks();
    EXPECT_EQ(loose.IsLinked(), 1);
}

TEST_F(Links, TearingDownADocumentWithCrossLinksIsSafe) {
    aButton1->AddAction(CModelBuilder::ButtonLink(b, b1, bButton));
    bButton->AddAction(CModelBuilder::ButtonLink(a, a1, aButton1));
    KeyOf(b, "Home")->AddAction(CModelBuilder::Jump(a, a2));
    a->AddAction(CModelBuilder::DeviceLink(b));
    b->AddAction(CModelBuilder::DeviceLink(a));
    system->AddAction(CModelBuilder::Jump(b, b1));
    // Every folder is destroyed while links cross between devices in both directions.
    document.RemoveAllFolders();
    EXPECT_EQ(document.GetNrOfFolders(), 0);
    // The closing flag is not left set once the folders are gone.
    EXPECT_FALSE(document.IsClosing());
}

TEST_F(Links, DetachedDeviceKeepsItsLinksAndObjects) {
    aButton1->AddAction(CModelBuilder::Jump(b, b1));
    // Detaching keeps B's pages, widgets and the count of A1's jump to B1.
    ASSERT_TRUE(document.RemoveFolder(2, RemoveMode::Detach));
    EXPECT_EQ(b1->GetNrOfWidgets(), 1);
    EXPECT_EQ(b1->IsLinked(), 1);
    // Added back it takes index 2 again, and the true flag adds no second set of keys.
    EXPECT_EQ(document.AddFolder(b, true), 2); // keys stay as they were
    EXPECT_EQ(b->GetNrOfHardkeys(), 18);
}
