// How a command's --device and --page names find their folders: a hidden folder by the name
// the editor shows or by its stored name, any other folder only by its name as it stands.
#include "ModelBuilder.h"
#include "ModelDocument.h"
#include "PageLookup.h"

#include <gtest/gtest.h>

namespace {

// Devices: 0 "Den" hidden (stored "[Den]"), 1 "[Lab]" shown, whose brackets the user typed.
// The Den's pages: 0 "Intro" hidden (stored "[Intro]"), 1 "[Menu]" shown.
class PageLookup : public testing::Test {
protected:
    void SetUp() override {
        CModelBuilder build(document);
        den = build.AddDevice("[Den]");
        den->SetHidden(true);
        lab = build.AddDevice("[Lab]");
        intro = build.AddPage(den, "[Intro]");
        intro->SetHidden(true);
        menu = build.AddPage(den, "[Menu]");
    }

    CModelDocument document;
    CFolderDevice* den = nullptr;
    CFolderDevice* lab = nullptr;
    CFolderPage* intro = nullptr;
    CFolderPage* menu = nullptr;
};

TEST_F(PageLookup, FindsAFolderByEveryNameTheEditorShowsOrStores) {
    struct Case {
        std::string wanted;
        const CFolder* device;
    };
    const Case devices[] = {{"Den", den}, {"[Den]", den}, {"[Lab]", lab}, {"1", lab}};
    for (const Case& c : devices) {
        std::string reason;
        EXPECT_EQ(CPageLookup::FindDevice(document, c.wanted, reason), c.device) << c.wanted;
        EXPECT_EQ(reason, "") << c.wanted;
    }
    const Case pages[] = {{"Intro", intro}, {"[Intro]", intro}, {"[Menu]", menu}};
    for (const Case& c : pages) {
        std::string reason;
        EXPECT_EQ(CPageLookup::FindPage(*den, c.wanted, reason), c.device) << c.wanted;
    }
}

// A shown folder's brackets are part of its name: the listing keeps them and the name inside
// them picks nothing.
TEST_F(PageLookup, ListsNamesAsTheEditorShowsThem) {
    std::string reason;
    EXPECT_EQ(CPageLookup::FindDevice(document, "Lab", reason), nullptr);
    EXPECT_EQ(reason, "there is no device named \"Lab\"; devices: 0 \"Den\" 1 \"[Lab]\"");
    reason.clear();
    EXPECT_EQ(CPageLookup::FindPage(*den, "Menu", reason), nullptr);
    EXPECT_EQ(reason, "there is no page named \"Menu\" on device \"Den\"; pages: 0 \"Intro\" 1 "
                      "\"[Menu]\"");
}

} // namespace
