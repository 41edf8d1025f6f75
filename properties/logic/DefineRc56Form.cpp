/*
 * Holds the typed texts of both pages of the RC5/6 code dialog, keyed by page and field, and turns
 * them into numbers only when a page is left or OK builds the code. LeavePage reads a page's
 * fields into the generator's value struct through a list of field-to-member pointers, then lets
 * the generator check the ranges. Generate repeats the reading without messages and asks the
 * generator for the code, so it needs a LeavePage that passed first.
 */
#include "DefineRc56Form.h"

#include "NumberText.h"
#include "Prompt.h"

#include <optional>

namespace {

const std::string InitialText = "0";

} // namespace

bool CDefineRc56Form::IsEnabled(Mode mode, Field field) {
    switch (field) {
    case Field::CustomerCode:
        // Example: in mode Rc5x Customer Code is off and Data on, in Rc6Mode6A the reverse; System
        // and Command are on in every mode.
        return mode == Mode::None || mode == Mode::Rc6Mode6A;
    case Field::Data:
        return mode == Mode::None || mode == Mode::Rc5x;
    default:
        return true;
    }
}

const std::string& CDefineRc56Form::GetText(Page page, Field field) const {
    const auto found = m_texts.find({page, field});
    // The fallback is a reference to a namespace constant, so the answer stays valid after the
    // call.
    return found == m_texts.end() ? InitialText : found->second;
}

void CDefineRc56Form::SetText(Page page, Field field, const std::string& text) {
    m_texts[{page, field}] = text;
}

CDefineRc56Form::Targets CDefineRc56Form::Rc56Targets(CIrCodeGenerator::Rc56Values& values) {
    return {{Field::CustomerCode, &values.customerCode},
            {Field::System, &values.system},
            {Field::Command, &values.command},
            {Field::Data, &values.data}};
}

CDefineRc56Form::Targets CDefineRc56Form::RcmmTargets(CIrCodeGenerator::RcmmValues& values) {
    return {{Field::RcmmMode, &values.mode},
            {Field::Address, &values.address},
            {Field::Data, &values.data}};
}

CDefineRc56Form::Fault CDefineRc56Form::Read(Page page, const Targets& targets,
                                             CPrompt* prompt) const {
    for (const auto& [field, value] : targets) {
        // A field the mode leaves out is not read: what it holds does not matter.
        if (page == Page::Rc56 && !IsEnabled(field))
            continue;
        const std::optional<int> read = CNumberText::ReadInt(GetText(page, field));
        if (!read) {
            if (prompt)
                prompt->Tell(NotAnInteger, {}, CPrompt::Icon::Warning);
            // A text that is no integer always asks for the focus and selection on its field.
            return {field, true};
        }
        *value = *read;
    }
    return {};
}

CDefineRc56Form::Fault CDefineRc56Form::LeavePage(Page page, CPrompt& prompt) {
    if (page == Page::Rcmm) {
        CIrCodeGenerator::RcmmValues values;
        const Fault unread = Read(page, RcmmTargets(values), &prompt);
        if (unread.field != Field::None)
            return unread;
        // The dialog system's own range check puts the focus on the field at fault.
        const Field field = CIrCodeGenerator::CheckRcmm(values, prompt);
        // On the RC-MM page a range fault always selects its field.
        return {field, field != Field::None};
    }
    CIrCodeGenerator::Rc56Values values;
    const Fault unread = Read(page, Rc56Targets(values), &prompt);
    if (unread.field != Field::None)
        return unread;
    const Field field = CIrCodeGenerator::CheckRc56(m_mode, values, prompt);
    // On the RC5/6 page whether the faulty field is selected depends on the mode, as the generator
    // answers.
    return {field, field != Field::None && CIrCodeGenerator::SelectsFieldAtFault(m_mode)};
}

CIrCodeGenerator::Generated CDefineRc56Form::Generate(Page page) const {
    if (page == Page::Rcmm) {
        CIrCodeGenerator::RcmmValues values;
        // No prompt is passed, so a text that is no integer shows no message here; such faults are
        // left to LeavePage.
        Read(page, RcmmTargets(values), nullptr);
        return CIrCodeGenerator::GenerateRcmm(values);
    }
    CIrCodeGenerator::Rc56Values values;
    Read(page, Rc56Targets(values), nullptr);
    return CIrCodeGenerator::GenerateRc56(m_mode, values);
}
