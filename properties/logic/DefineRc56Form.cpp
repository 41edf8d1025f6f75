#include "DefineRc56Form.h"

#include "Prompt.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

const std::string InitialText = "0";

} // namespace

bool CDefineRc56Form::IsEnabled(Mode mode, Field field) {
    switch (field) {
    case Field::CustomerCode:
        return mode == Mode::None || mode == Mode::Rc6Mode6A;
    case Field::Data:
        return mode == Mode::None || mode == Mode::Rc5x;
    default:
        return true;
    }
}

const std::string& CDefineRc56Form::GetText(Page page, Field field) const {
    const auto found = m_texts.find({page, field});
    return found == m_texts.end() ? InitialText : found->second;
}

void CDefineRc56Form::SetText(Page page, Field field, const std::string& text) {
    m_texts[{page, field}] = text;
}

bool CDefineRc56Form::ParseInteger(const std::string& text, int& value) {
    // Blanks around the number are allowed, as is a sign; nothing else.
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return false;
    const std::string number = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    char* stop = nullptr;
    errno = 0;
    const long parsed = std::strtol(number.c_str(), &stop, 10);
    if (stop == number.c_str() || *stop != '\0' || errno == ERANGE || parsed < INT_MIN ||
        parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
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
        if (!ParseInteger(GetText(page, field), *value)) {
            if (prompt)
                prompt->Tell(NotAnInteger, {}, CPrompt::Icon::Warning);
            return {field, true};
        }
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
        return {field, field != Field::None};
    }
    CIrCodeGenerator::Rc56Values values;
    const Fault unread = Read(page, Rc56Targets(values), &prompt);
    if (unread.field != Field::None)
        return unread;
    const Field field = CIrCodeGenerator::CheckRc56(m_mode, values, prompt);
    return {field, field != Field::None && CIrCodeGenerator::SelectsFieldAtFault(m_mode)};
}

CIrCodeGenerator::Generated CDefineRc56Form::Generate(Page page) const {
    if (page == Page::Rcmm) {
        CIrCodeGenerator::RcmmValues values;
        Read(page, RcmmTargets(values), nullptr);
        return CIrCodeGenerator::GenerateRcmm(values);
    }
    CIrCodeGenerator::Rc56Values values;
    Read(page, Rc56Targets(values), nullptr);
    return CIrCodeGenerator::GenerateRc56(m_mode, values);
}
