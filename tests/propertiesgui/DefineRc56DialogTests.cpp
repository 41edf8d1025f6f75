/*
 * Tests the RC5/6 code definition dialog: modes enable their fields, a tab with a value out of
 * range cannot be left, OK checks the values, and the visible tab decides which kind of code is
 * generated. The fixture shows and activates the dialog in SetUp, because the focus checks need an
 * active window. Helpers from irgui click radio buttons on their indicator, retype fields and
 * change tabs with a click on the tab bar.
 */
#include "DlgDefineRc56.h"
#include "IrCodeDialogFixture.h"

#include <QLabel>

namespace {

class DefineRc56Dialog : public testing::Test {
protected:
    void SetUp() override {
        dialog.show();
        dialog.activateWindow();
        // hasFocus in ExpectSelected is true only in an active window, so the test stops here if
        // activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The type defaults to QLineEdit, since most lookups are fields.
    template <class T = QLineEdit> T* Child(const char* name) {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Mode(const char* radio) { irgui::ClickRadio(Child<QRadioButton>(radio)); }
    void Type(const char* field, const QString& text) { irgui::Retype(Child(field), text); }
    void ClickTab(int index) { irgui::ClickTab(Child<QTabWidget>("tabsRcMode"), index); }
    int Page() { return Child<QTabWidget>("tabsRcMode")->currentIndex(); }
    void ClickOk() { QTest::mouseClick(Child<QPushButton>("buttonOk"), Qt::LeftButton); }
    // The field has the focus with its whole text selected.
    void ExpectSelected(const char* field) {
        QLineEdit* edit = Child(field);
        EXPECT_TRUE(edit->hasFocus()) << field;
        EXPECT_EQ(edit->selectedText(), edit->text()) << field;
    }

    CScriptedPrompt prompt;
    CDlgDefineRc56 dialog{prompt};
};

TEST_F(DefineRc56Dialog, ModesEnableTheirFields) {
    EXPECT_EQ(dialog.windowTitle(), "Define RC5/6 Code");
    auto* tabs = Child<QTabWidget>("tabsRcMode");
    EXPECT_EQ(tabs->tabText(0), "RC5/6 Mode");
    EXPECT_EQ(tabs->tabText(1), "RC-MM Mode");
    // No mode is selected when the dialog opens.
    for (const char* radio : {"radioRc5", "radioRc6Mode0", "radioRc5x", "radioRc6Mode6A"})
        EXPECT_FALSE(Child<QRadioButton>(radio)->isChecked()) << radio;
    struct Row {
        const char* radio;
        bool customer;
        bool data;
    };
    // Each row: RC5 needs neither extra field, RC5x needs data, RC6 mode 6A needs a customer code,
    // and RC6 mode 0 needs neither; system and command are always enabled.
    for (const Row& row :
         {Row{"radioRc5", false, false}, Row{"radioRc5x", false, true},
          Row{"radioRc6Mode6A", true, false}, Row{"radioRc6Mode0", false, false}}) {
        Mode(row.radio);
        EXPECT_EQ(Child("editCustomerCode")->isEnabled(), row.customer) << row.radio;
        EXPECT_EQ(Child("editData")->isEnabled(), row.data) << row.radio;
        EXPECT_TRUE(Child("editSystem")->isEnabled());
        EXPECT_TRUE(Child("editCommand")->isEnabled());
    }
}

TEST_F(DefineRc56Dialog, APageWithAValueOutOfRangeStays) {
    Mode("radioRc5");
    // 32 lies just outside RC5's system range [0, 31].
    Type("editSystem", "32");
    ClickTab(1);
    EXPECT_EQ(prompt.LastText(), "System value of RC5 code must be from [0, 31]");
    EXPECT_EQ(Page(), 0);
    // The refused field gets the focus with its text selected, so the next typing replaces it.
    ExpectSelected("editSystem");

    Type("editSystem", "31");
    ClickTab(1);
    EXPECT_EQ(Page(), 1);
    // Still only the first message: the valid value opens the RC-MM tab silently.
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(Child<QLabel>("labelRcmm")->text(), "Define any basic mode (12 bit) RC-MM code.");

    // Leaving the RC-MM page checks it too.
    Type("editAddress", "4");
    ClickTab(0);
    // 4 is outside the address range 0 to 3, so the RC-MM tab stays.
    EXPECT_EQ(prompt.LastText(), "Please enter an integer between 0 and 3.");
    EXPECT_EQ(Page(), 1);
    ExpectSelected("editAddress");
}

TEST_F(DefineRc56Dialog, Rc6CustomerCodeIsCheckedOnOk) {
    Mode("radioRc6Mode6A");
    Type("editCustomerCode", "200");
    // The system value 300 is typed as well, yet only one message appears: the customer code's.
    Type("editSystem", "300");
    ClickOk();
    EXPECT_EQ(prompt.LastText(),
              "Customer Code value of RC6 code must be from [0-127] or from [32768-65535]");
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());

    // 40000 lies in the upper customer range [32768, 65535].
    Type("editCustomerCode", "40000");
    Type("editSystem", "3");
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetGenerated().name, "RC6A 40000 3 0");
}

TEST_F(DefineRc56Dialog, TheActivePageDecidesTheKind) {
    // The RC5 radio stays selected, yet the RC-MM tab is visible when OK is clicked, so an RC-MM
    // code is generated.
    Mode("radioRc5");
    ClickTab(1);
    Type("editMode", "1");
    Type("editAddress", "2");
    Type("editRcmmData", "x");
    ClickOk();
    // Text that is not a number is refused before any range check.
    EXPECT_EQ(prompt.LastText(), "Please enter an integer.");
    ExpectSelected("editRcmmData");
    Type("editRcmmData", "255");
    ClickOk();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetGenerated().name, "RC-MM 1 2 255");
    EXPECT_EQ(CIrCodeGenerator::ToText(dialog.GetGenerated().words),
              "0000 0073 0008 0000 000f 000a 0006 0010 0006 0016 0006 001c 0006 001c 0006 001c "
              "0006 001c 0006 007a");
}

} // namespace
