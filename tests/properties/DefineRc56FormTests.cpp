/*
 * Tests CDefineRc56Form through its public calls only: set a mode, type texts into page fields,
 * then leave a page, generate a code or ask which fields are enabled. The parameterized cases
 * check the Fault that LeavePage returns (the field it names and whether that field's text is to
 * be selected) together with the single warning CScriptedPrompt records, or the absence of any
 * prompt. The remaining tests check which fields each mode enables and that Generate reads only
 * the page it is given.
 */
#include "DefineRc56Form.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Mode = CDefineRc56Form::Mode;
using Field = CDefineRc56Form::Field;
using Page = CDefineRc56Form::Page;

// One text typed into a field of the page the case leaves.
struct Entry {
    Field field;
    const char* text;
};

// One LeavePage scenario; label also names the generated test instance.
struct LeaveCase {
    const char* label;
    Page page;
    Mode mode;
    std::vector<Entry> entries;
    // Empty: the page may be left.
    const char* message;
    // Field the returned fault must name; Field::None when the page may be left.
    Field field;
    // Whether the fault asks for the field's text to be selected; the RC6 range cases expect false
    // even though they report a field.
    bool select;
};

class LeavingAPage : public testing::TestWithParam<LeaveCase> {};

// Texts are entered in case order before LeavePage, so when several fields are wrong the expected
// fault shows which one the form checks first.
TEST_P(LeavingAPage, ChecksItsFields) {
    const LeaveCase& c = GetParam();
    CDefineRc56Form form;
    form.SetMode(c.mode);
    for (const Entry& entry : c.entries)
        form.SetText(c.page, entry.field, entry.text);
    CScriptedPrompt prompt;
    const CDefineRc56Form::Fault fault = form.LeavePage(c.page, prompt);
    EXPECT_EQ(fault.field, c.field);
    EXPECT_EQ(fault.select, c.select);
    // A case with an empty message must show no prompt; any text shown anyway is streamed into the
    // failure message.
    if (*c.message == '\0') {
        EXPECT_TRUE(prompt.GetShown().empty()) << prompt.LastText();
        return;
    }
    // ASSERT rather than EXPECT, because the checks below index the first shown prompt.
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.LastText(), c.message);
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
}

// Shared by the two cases whose customer code falls between the two allowed ranges.
const char* const Rc6Customer =
    "Customer Code value of RC6 code must be from [0-127] or from [32768-65535]";

// Rc5CommandAfterSystem passes a valid system (31), so the command's fault is the one reported;
// Rc6ACustomerFirst shows the customer code is checked before the system; 40000 lies in the upper
// customer range and passes; DisabledFieldIsNotRead relies on RC5 disabling Data and CustomerCode,
// so their bad texts are ignored; RcmmMode4 sets RC5 mode, yet the RC-MM page checks its own
// fields; 99999999999 does not fit an int and is reported as not an integer.
const LeaveCase LeaveCases[] = {
    {"InitialValues", Page::Rc56, Mode::None, {}, "", Field::None, false},
    {"Rc5System32",
     Page::Rc56,
     Mode::Rc5,
     {{Field::System, "32"}},
     "System value of RC5 code must be from [0, 31]",
     Field::System,
     true},
    {"Rc5CommandAfterSystem",
     Page::Rc56,
     Mode::Rc5,
     {{Field::System, "31"}, {Field::Command, "128"}},
     "Command value of RC5 code must be from [0, 127]",
     Field::Command,
     true},
    {"Rc5xData64",
     Page::Rc56,
     Mode::Rc5x,
     {{Field::Data, "64"}},
     "Data value of RC5x code must be from [0, 63]",
     Field::Data,
     true},
    {"Rc6CommandNotSelected",
     Page::Rc56,
     Mode::Rc6Mode0,
     {{Field::Command, "256"}},
     "Command value of RC6 code must be from [0, 255]",
     Field::Command,
     false},
    {"Rc6ACustomerFirst",
     Page::Rc56,
     Mode::Rc6Mode6A,
     {{Field::CustomerCode, "200"}, {Field::System, "300"}},
     Rc6Customer,
     Field::CustomerCode,
     false},
    {"Rc6ALongCustomer",
     Page::Rc56,
     Mode::Rc6Mode6A,
     {{Field::CustomerCode, "40000"}},
     "",
     Field::None,
     false},
    {"NoModeChecksAsRc6A",
     Page::Rc56,
     Mode::None,
     {{Field::CustomerCode, "128"}},
     Rc6Customer,
     Field::CustomerCode,
     false},
    {"NotANumber",
     Page::Rc56,
     Mode::Rc6Mode0,
     {{Field::System, "1x"}},
     "Please enter an integer.",
     Field::System,
     true},
    {"EmptyField",
     Page::Rc56,
     Mode::Rc5,
     {{Field::Command, ""}},
     "Please enter an integer.",
     Field::Command,
     true},
    {"BlanksAroundANumber",
     Page::Rc56,
     Mode::Rc5,
     {{Field::System, " 7 "}},
     "",
     Field::None,
     false},
    {"TooLargeForAnInteger",
     Page::Rc56,
     Mode::Rc5,
     {{Field::System, "99999999999"}},
     "Please enter an integer.",
     Field::System,
     true},
    {"DisabledFieldIsNotRead",
     Page::Rc56,
     Mode::Rc5,
     {{Field::Data, "x"}, {Field::CustomerCode, ""}},
     "",
     Field::None,
     false},
    {"RcmmMode4",
     Page::Rcmm,
     Mode::Rc5,
     {{Field::RcmmMode, "4"}},
     "Please enter an integer between 0 and 3.",
     Field::RcmmMode,
     true},
    {"RcmmDataNegative",
     Page::Rcmm,
     Mode::None,
     {{Field::Data, "-1"}},
     "Please enter an integer between 0 and 255.",
     Field::Data,
     true},
    {"RcmmAddressText",
     Page::Rcmm,
     Mode::None,
     {{Field::Address, "two"}},
     "Please enter an integer.",
     Field::Address,
     true},
};

// Names each instance after its case label, so a failure names the scenario rather than an index.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingAPage, testing::ValuesIn(LeaveCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DefineRc56Form, ModesEnableTheirFields) {
    struct Row {
        Mode mode;
        bool customer;
        bool data;
    };
    // Each row lists the expected enabled state of CustomerCode and Data for one mode; System and
    // Command stay enabled in every mode.
    for (const Row& row : {Row{Mode::None, true, true}, Row{Mode::Rc5, false, false},
                           Row{Mode::Rc6Mode0, false, false}, Row{Mode::Rc5x, false, true},
                           Row{Mode::Rc6Mode6A, true, false}}) {
        CDefineRc56Form form;
        form.SetMode(row.mode);
        EXPECT_EQ(form.IsEnabled(Field::CustomerCode), row.customer) << int(row.mode);
        EXPECT_EQ(form.IsEnabled(Field::Data), row.data) << int(row.mode);
        EXPECT_TRUE(form.IsEnabled(Field::System));
        EXPECT_TRUE(form.IsEnabled(Field::Command));
    }
}

// Both pages are filled in before generating, so each result proves the other page's texts were
// not used.
TEST(DefineRc56Form, TheActivePageDecidesTheCode) {
    CDefineRc56Form form;
    form.SetMode(Mode::Rc5);
    form.SetText(Page::Rc56, Field::System, "5");
    form.SetText(Page::Rc56, Field::Command, "12");
    form.SetText(Page::Rcmm, Field::RcmmMode, "1");
    form.SetText(Page::Rcmm, Field::Address, "2");
    form.SetText(Page::Rcmm, Field::Data, "255");
    // Data on the RC5/RC6 page was never set and reads "0", even though the RC-MM page's Data was
    // set to 255.
    EXPECT_EQ(form.GetText(Page::Rc56, Field::Data), "0");

    const CIrCodeGenerator::Generated rc5 = form.Generate(Page::Rc56);
    // The name is the protocol followed by the system and the command.
    EXPECT_EQ(rc5.name, "RC5 5 12");
    EXPECT_EQ(CIrCodeGenerator::ToText(rc5.words), "5000 0000 0000 0001 0005 000c");

    const CIrCodeGenerator::Generated rcmm = form.Generate(Page::Rcmm);
    // The name lists the RC-MM mode, address and data in that order.
    EXPECT_EQ(rcmm.name, "RC-MM 1 2 255");
    EXPECT_EQ(CIrCodeGenerator::ToText(rcmm.words),
              "0000 0073 0008 0000 000f 000a 0006 0010 0006 0016 0006 001c 0006 001c 0006 001c "
              "0006 001c 0006 007a");
}

} // namespace
