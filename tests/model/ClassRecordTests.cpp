/*
 * Checks the runtime class registry: a record is found by its class name string, creates a new
 * object of that class, and lets an object ask whether it derives from a given record. Created
 * objects are held by a unique_ptr to the base type, so every one is destroyed through the base
 * pointer.
 */
#include "ActionAlias.h"
#include "FolderPage.h"
#include "ModelObject.h"
#include "WidgetButton.h"

#include <gtest/gtest.h>
#include <memory>

TEST(ClassRecord, CreatesObjectsByClassName) {
    for (const char* name :
         {"CActionIRCode", "CActionAlias", "CActionBeep", "CActionDelay", "CWidgetButton",
          "CWidgetPanel", "CWidgetStatusField", "CWidget2WayField", "CWidgetFrame", "CFolderDevice",
          "CFolderHome", "CFolderPage", "CHardkey", "CCeBitmap", "CSysPropsQM140"}) {
        // ASSERT ends the loop at the first name without a record, so the dereference below never
        // meets a null record.
        const CClassRecord* record = CClassRecord::FromName(name);
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<CModelObject> object(record->CreateObject());
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetClassName(), name);
        // The object points back at the very record it was created from, not at an equal copy.
        EXPECT_EQ(object->GetClassRecord(), record);
    }
    EXPECT_EQ(CClassRecord::FromName("CNoSuchClass"), nullptr);
}

TEST(ClassRecord, KnowsItsBaseClasses) {
    CWidgetButton button;
    EXPECT_TRUE(button.IsKindOf(&CWidget::classCWidget));
    EXPECT_TRUE(button.IsKindOf(&CModelObject::classCModelObject));
    EXPECT_FALSE(button.IsKindOf(&CFolderPage::classCFolderPage));
    CActionAlias alias;
    EXPECT_TRUE(alias.IsKindOf(&CAction::classCAction));
}

TEST(ClassRecord, ListsDestroyElementsThroughTheBase) {
    // A base pointer to a created object destroys the whole object (run under the
    // sanitizers: a missing virtual destructor would show here).
    std::unique_ptr<CModelObject> page(CClassRecord::FromName("CFolderPage")->CreateObject());
    // The new button is handed to the page and never deleted here, so only the page's destruction
    // through the base pointer can free it.
    static_cast<CFolderPage*>(page.get())->AddWidget(new CWidgetButton);
}
