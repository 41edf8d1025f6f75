#pragma once

#include "IrCodeGenerator.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CPrompt;

// The "Define RC5/6 Code" dialog without its window: the chosen mode, the texts of the integer
// fields of both pages, which fields take input, the checks made when a page is left and the
// code built on OK. The fields hold what the user typed; they are read as integers only when
// the page is left, as the dialog system reads its integer fields.
//
// Fields: the RC5/6 page has CustomerCode, System, Command and Data, the RC-MM page RcmmMode,
// Address and Data. Every field starts at "0".
class CDefineRc56Form {
public:
    using Mode = CIrCodeGenerator::Mode;
    using Field = CIrCodeGenerator::Field;
    enum class Page { Rc56 = 0, Rcmm = 1 };

    // The message of a field that does not hold an integer.
    static constexpr const char* NotAnInteger = "Please enter an integer.";

    // The field that failed a check (None: the page may be left) and whether it gets the
    // focus with its text selected.
    struct Fault {
        Field field = Field::None;
        bool select = false;
    };

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    // Whether a field of the RC5/6 page takes input: "Data" only for RC5x and "Customer Code"
    // only for RC6 mode 6A; until a mode is chosen, all four.
    static bool IsEnabled(Mode mode, Field field);
    bool IsEnabled(Field field) const { return IsEnabled(m_mode, field); }

    const std::string& GetText(Page page, Field field) const;
    void SetText(Page page, Field field, const std::string& text);

    // Leaving a page (for the other page, or with OK): reads its fields and checks their
    // ranges. The first fault shows its message and is answered.
    Fault LeavePage(Page page, CPrompt& prompt);
    // OK: the name and words of the code the page defines, after LeavePage passed. On the
    // RC5/6 page without a chosen mode, an RC6 mode 6A code (as LeavePage checked it).
    CIrCodeGenerator::Generated Generate(Page page) const;

private:
    using Key = std::pair<Page, Field>;
    using Targets = std::vector<std::pair<Field, int*>>;

    static Targets Rc56Targets(CIrCodeGenerator::Rc56Values& values);
    static Targets RcmmTargets(CIrCodeGenerator::RcmmValues& values);
    // Reads the page's fields in their order (on the RC5/6 page the enabled ones; the others
    // stay 0); the first that holds no integer shows its message (when a prompt is given) and
    // is answered.
    Fault Read(Page page, const Targets& targets, CPrompt* prompt) const;

    Mode m_mode = Mode::None;
    std::map<Key, std::string> m_texts;
};
