/*
 * Turns the action elements of a configuration document into model actions, kept by id in the load
 * state of the shared context. Read guards the id, Build picks the kind of action from the first
 * child element that names one, and the Build methods fill an IR code, alias, beep or delay from
 * its children. References to other objects, such as a code's label or an alias's module, page and
 * button, are not looked up here: they are stored with the new action's address in the state's
 * lists.
 */
#include "ZcfActionReader.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "Code.h"
#include "ZcfLimits.h"
#include "ZcfValues.h"

#include <algorithm>

void CZcfActionReader::Read(const pugi::xml_node& action) {
    const auto id = CZcfContext::Id(action);
    auto& actions = m_context.State().actions;
    // An action without an id, or with an id that was already read, is skipped, so the first
    // element with a given id wins.
    if (!id || actions.Contains(*id))
        return;
    // An element that names no known kind builds nothing, and its id gets no entry.
    if (std::unique_ptr<CAction> built = Build(action))
        actions.Add(*id, std::move(built));
}

std::unique_ptr<CAction> CZcfActionReader::Build(const pugi::xml_node& action) const {
    // The first element that names a kind of action decides; "Duration" carries nothing the
    // model keeps.
    for (const pugi::xml_node child : CZcfContext::Children(action)) {
        const char* name = child.name();
        if (CZcfContext::Is(name, "IRCODE"))
            return BuildIRCode(child);
        if (CZcfContext::Is(name, "JUMPALIAS"))
            return BuildAlias(child, CActionAlias::AliasJump);
        if (CZcfContext::Is(name, "BUTTONALIAS"))
            return BuildAlias(child, CActionAlias::AliasButton);
        if (CZcfContext::Is(name, "KEYALIAS"))
            return BuildAlias(child, CActionAlias::AliasKey);
        if (CZcfContext::Is(name, "Beep") || CZcfContext::Is(name, "DurationFrequencyVolume"))
            return BuildBeep(child);
        if (CZcfContext::Is(name, "Delay"))
            return BuildDelay(child);
    }
    return nullptr;
}

std::unique_ptr<CAction> CZcfActionReader::BuildIRCode(const pugi::xml_node& ircode) const {
    for (const pugi::xml_node kind : CZcfContext::Children(ircode)) {
        const char* name = kind.name();
        std::int32_t type = -1;
        if (CZcfContext::Is(name, "DBCODE"))
            type = CActionIRCode::IRDatabase;
        else if (CZcfContext::Is(name, "BASICIRCODE"))
            type = CActionIRCode::IRBasic;
        else if (CZcfContext::Is(name, "SPECIFICDBCODE") || CZcfContext::Is(name, "SPECIFICIRCODE"))
            type = CActionIRCode::IRSpecificDatabase;
        // Unknown children are skipped, and the first known kind decides; an IRCODE with no known
        // kind gives no action.
        if (type == -1)
            continue;
        auto code = std::make_unique<CActionIRCode>();
        code->SetActionType(CAction::TypeIRCode);
        code->SetIRCodeType(type);
        for (const pugi::xml_node child : CZcfContext::Children(kind))
            ReadIRCodeDetail(*code, child);
        return code;
    }
    return nullptr;
}

void CZcfActionReader::ReadIRCodeDetail(CActionIRCode& code, const pugi::xml_node& child) const {
    const char* name = child.name();
    if (CZcfContext::Is(name, "Code")) {
        // A code over the limit is not set on the action, and the context is told through Refuse,
        // with the limit in the message.
        if (const auto read = ParseCode(CZcfContext::Text(child)))
            code.SetCode(*read);
        else
            m_context.Refuse("an IR code holds more than " +
                             std::to_string(CZcfLimits::MaxCodeLength) + " bytes");
    } else if (CZcfContext::Is(name, "Label")) {
        // The code's address is stored with the label's id; a Label without an id is dropped.
        if (const auto id = CZcfContext::Id(child))
            m_context.State().codeLabels.emplace_back(&code, *id);
    } else if (CZcfContext::Is(name, "UDP_FunctionID")) {
        if (const auto function = CZcfValues::ParseHex(CZcfContext::Text(child)))
            code.SetFunctionID(CFunctionID(*function));
    } else if (CZcfContext::Is(name, "ModuleExtData")) {
        const auto id = CZcfContext::Id(child);
        const auto& data = m_context.State().extendedData;
        // When the id is missing or is not found among the extended data, the code is left without
        // extended data.
        if (const CExtendedData* found = id ? data.Find(*id) : nullptr)
            code.SetExtendedData(*found);
    }
}

// The words are taken one by one rather than split into a list first: a large configuration
// holds tens of thousands of codes. They are all counted, to tell a code over the limit,
// whatever the count word says.
std::optional<CCode> CZcfActionReader::ParseCode(std::string_view text) {
    CCode code;
    std::size_t at = 0;
    const std::string_view countWord = CZcfValues::NextWord(text, at);
    // If the count word is missing, cannot be parsed, or is zero or less, wanted is 0: the bytes
    // are still counted against the limit, but none of them is kept.
    const auto count = countWord.empty() ? std::nullopt : CZcfValues::ParseInt(countWord);
    // A count larger than the bytes given reads the bytes there are.
    const std::size_t wanted = count && *count > 0 ? static_cast<std::size_t>(*count) : 0;
    bool reading = true; // until a byte is not one
    std::size_t bytes = 0;
    for (std::string_view word = CZcfValues::NextWord(text, at); !word.empty();
         word = CZcfValues::NextWord(text, at)) {
        // Each word is counted before anything is skipped, so "3" followed by more than
        // MaxCodeLength words is refused even though only three bytes would be kept.
        if (++bytes > CZcfLimits::MaxCodeLength)
            return std::nullopt;
        if (!reading || bytes > wanted)
            continue;
        // With "3 A1 ZZ B2 C3", A1 is kept, ZZ is not hex and stops the reading, and B2 and C3 are
        // only counted; only the low byte of a value is kept, so 1FF adds FF.
        const auto element = CZcfValues::ParseHex(word);
        reading = element.has_value();
        if (reading)
            code.AddCodeElement(static_cast<std::uint8_t>(*element & 0xFF));
    }
    return code;
}

std::unique_ptr<CAction> CZcfActionReader::BuildAlias(const pugi::xml_node& alias,
                                                      std::int32_t type) const {
    auto built = std::make_unique<CActionAlias>();
    built->SetActionType(CAction::TypeAlias);
    CZcfLoadState::AliasRefs refs;
    // If a link holds both ButtonRef and KeyRef, or a child repeats, the id of the later element
    // is the one kept.
    for (const pugi::xml_node child : CZcfContext::Children(alias)) {
        const char* name = child.name();
        if (CZcfContext::Is(name, "ModuleRef"))
            refs.module = CZcfContext::Id(child);
        else if (CZcfContext::Is(name, "PageRef"))
            refs.page = CZcfContext::Id(child);
        else if (CZcfContext::Is(name, "ButtonRef") || CZcfContext::Is(name, "KeyRef"))
            refs.button = CZcfContext::Id(child);
        else if (CZcfContext::Is(name, "KeyId"))
            refs.keyId = CZcfValues::ParseInt(CZcfContext::Text(child));
    }
    // A button link naming item 0 links to the device's own action list.
    if (type == CActionAlias::AliasButton && refs.button == 0)
        type = CActionAlias::AliasDevice;
    // The type may already be AliasDevice here: the comparison with 0 holds only for a ButtonRef
    // or KeyRef that was present and read as 0, not for a missing one.
    built->SetAliasType(type);
    if (refs.keyId)
        built->SetLoadKeyId(*refs.keyId);
    // The state keeps only the address, and the returned pointer owns the action, which Read adds
    // to the state's actions.
    m_context.State().aliases.emplace_back(built.get(), refs);
    return built;
}

std::unique_ptr<CAction> CZcfActionReader::BuildBeep(const pugi::xml_node& beep) {
    auto built = std::make_unique<CActionBeep>();
    built->SetActionType(CAction::TypeBeep);
    // Milliseconds, frequency in hertz, volume. The model keeps whole tenths of a second,
    // and a beep is never shorter than one tenth.
    const auto values = CZcfValues::ParseInts(CZcfContext::Text(beep), 3);
    // For "250 2000 5", the duration is 2 tenths, the frequency 2000 and the volume 5.0; "50"
    // alone gives 50 / 100 = 0, which is raised to 1, and leaves the frequency and volume as
    // built.
    if (!values.empty())
        built->SetDuration(std::max<std::int32_t>(values[0] / 100, 1));
    if (values.size() >= 2)
        built->SetFrequency(values[1]);
    if (values.size() >= 3)
        built->SetVolume(static_cast<float>(values[2]));
    return built;
}

std::unique_ptr<CAction> CZcfActionReader::BuildDelay(const pugi::xml_node& delay) {
    auto built = std::make_unique<CActionDelay>();
    built->SetActionType(CAction::TypeDelay);
    // The text is in milliseconds and the model keeps seconds, so "1500" becomes 1.5; text that is
    // not a number leaves the delay as built.
    if (const auto milliseconds = CZcfValues::ParseInt(CZcfContext::Text(delay)))
        built->SetDelay(static_cast<float>(*milliseconds * 0.001));
    return built;
}
