/*
 * Turns the action objects of a configuration JSON into model actions: IR codes, aliases, beeps
 * and delays. Build checks that the value is an object and reads its kind, then hands it to one
 * builder per kind. Each builder checks the object's members, reads integers and texts within
 * fixed bounds, and returns null when json reports a failure. Alias targets are found by position
 * among m_document's folders, a device's pages and a page's widgets, and hard keys by their id.
 * All of these must already exist when an alias is built.
 */
#include "ActionBuilder.h"

#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "WidgetButton.h"

#include <limits>

namespace {

// Largest int32 value, the upper bound of every id and index read here.
constexpr std::int64_t MaxId = std::numeric_limits<std::int32_t>::max();

// The bytes of an IR code: pairs of lower-case hexadecimal digits, as `dump` writes them.
CCode ParseCode(const CJsonField& json) {
    // The text is capped at two digits per byte of the longest code. An odd length skips the loop,
    // and a character outside 0-9a-f stops it.
    const std::string hex = json.Text(2 * CConfigurationJson::MaxCodeBytes);
    CCode code;
    const bool even = hex.size() % 2 == 0;
    for (std::size_t at = 0; even && at < hex.size(); at += 2) {
        const std::string pair = hex.substr(at, 2);
        if (pair.find_first_not_of("0123456789abcdef") != std::string::npos)
            break;
        code.AddCodeElement(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
    }
    // Too few elements for the text means it was rejected: "a1ff" gives 0xa1, 0xff and passes;
    // "a1F0" stops after 0xa1 and fails; "abc" gives nothing and fails. An empty text gives an
    // empty code without a failure.
    if (static_cast<std::size_t>(code.GetNrOfCodeElements()) * 2 != hex.size())
        json.Fail("expected pairs of lower-case hexadecimal digits");
    return code;
}

// An index into a list of count elements, with a message naming what is missing.
int Index(const CJsonField& json, int count, const QString& what) {
    // The index is read as a non-negative int. An index past the end fails and names the list:
    // page 5 of a device with 3 pages gives "there is no page 5 (3 in all)". Any failure,
    // including one from Int, gives -1.
    const int index = json.Int(0, MaxId);
    if (!json.Failed() && index >= count) {
        json.Fail(QString("there is no %1 %2 (%3 in all)").arg(what).arg(index).arg(count));
        return -1;
    }
    return json.Failed() ? -1 : index;
}

} // namespace

std::unique_ptr<CAction> CActionBuilder::Build(const CJsonField& json) const {
    if (!json.Value().isObject()) {
        json.Fail("expected an object");
        return nullptr;
    }
    // When no failure is recorded, kind is one of the four names, so whatever is left after the
    // first three is a delay.
    const QString kind = json.Member("kind").Choice({"irCode", "alias", "beep", "delay"});
    if (json.Failed())
        return nullptr;
    if (kind == "irCode")
        return IRCode(json);
    if (kind == "alias")
        return Alias(json);
    if (kind == "beep")
        return Beep(json);
    return Delay(json);
}

std::unique_ptr<CAction> CActionBuilder::IRCode(const CJsonField& json) const {
    // The object is checked against the members an IR code uses before any of them is read.
    if (!json.IsObjectWith({"kind", "codeType", "code", "label", "functionId", "extendedData"}))
        return nullptr;
    auto code = std::make_unique<CActionIRCode>();
    code->SetActionType(CAction::TypeIRCode);
    const CJsonField type = json.Member("codeType");
    const std::int32_t codeType = type.Int(0, 3);
    // Type 1 is known to the model, but no file holds it.
    if (codeType == CActionIRCode::IRUnused)
        type.Fail("expected 0 (from the database), 2 (code bytes) or 3 (database code of a "
                  "device)");
    // The remaining members are still read after a refused codeType. The action is discarded at
    // the end when json reports a failure.
    code->SetIRCodeType(codeType);
    code->SetCode(ParseCode(json.Member("code")));
    code->SetLabel(json.Member("label").Text(CConfigurationJson::MaxTextBytes));
    code->SetFunctionID(CFunctionID(json.Member("functionId").Int(-1, MaxId)));
    code->SetExtendedData(ExtendedData(json.Member("extendedData")));
    // std::move is needed here: an operand of the conditional operator is not moved implicitly on
    // return, and a unique_ptr cannot be copied.
    return json.Failed() ? nullptr : std::move(code);
}

// A missing or malformed object leaves both ids at their defaults. Channel and extender accept -1
// as well as non-negative ids.
CExtendedData CActionBuilder::ExtendedData(const CJsonField& json) {
    CExtendedData data;
    if (!json.IsObjectWith({"channel", "extender"}))
        return data;
    data.SetChannelId(CChannelID(json.Member("channel").Int(-1, MaxId)));
    data.SetExtenderId(CExtenderID(json.Member("extender").Int(-1, MaxId)));
    return data;
}

std::unique_ptr<CAction> CActionBuilder::Alias(const CJsonField& json) const {
    if (!json.IsObjectWith({"kind", "aliasType", "target"}))
        return nullptr;
    auto alias = std::make_unique<CActionAlias>();
    alias->SetActionType(CAction::TypeAlias);
    // The alias type must be set before SetTargets, because its switch chooses the target's
    // members by that type.
    alias->SetAliasType(
        json.Member("aliasType").Int(CActionAlias::AliasJump, CActionAlias::AliasDevice));
    if (json.Failed() || !SetTargets(*alias, json.Member("target")))
        return nullptr;
    return alias;
}

// Targets by alias type: a jump names a page, a button link a button on a page, a key link a
// hard key by its id, a device link the device alone.
bool CActionBuilder::SetTargets(CActionAlias& alias, const CJsonField& target) const {
    if (target.IsNull()) {
        target.Fail("an alias needs its target: a file cannot hold one without");
        return false;
    }
    // Each alias type admits its own members. The default case takes every other type in range and
    // checks it as a device link.
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump:
        if (!target.IsObjectWith({"device", "page"}))
            return false;
        break;
    case CActionAlias::AliasButton:
        if (!target.IsObjectWith({"device", "page", "widget"}))
            return false;
        break;
    case CActionAlias::AliasKey:
        if (!target.IsObjectWith({"device", "key"}))
            return false;
        break;
    default:
        if (!target.IsObjectWith({"device"}))
            return false;
        break;
    }
    // The device is resolved first, because pages and keys are looked up within it.
    CFolderDevice* device = Device(target.Member("device"));
    if (!device)
        return false;
    alias.SetFolderDevice(device);
    const int type = alias.GetAliasType();
    if (type == CActionAlias::AliasJump || type == CActionAlias::AliasButton) {
        CFolderPage* page = Page(*device, target.Member("page"));
        alias.SetFolderPage(page);
        // A button is looked up only when its page was found. Without a page, the result rests on
        // HasRequiredTargets.
        if (page && type == CActionAlias::AliasButton)
            alias.SetWidgetButton(Button(*page, target.Member("widget")));
    } else if (type == CActionAlias::AliasKey) {
        alias.SetHardkey(Key(*device, target.Member("key")));
    }
    // Either a recorded failure or a missing required target rejects the alias.
    return !target.Failed() && alias.HasRequiredTargets();
}

CFolderDevice* CActionBuilder::Device(const CJsonField& index) const {
    const int at = Index(index, m_document.GetNrOfFolders(), "device");
    // Positions count all of the document's folders. A folder at that position that is not a
    // device gives null.
    return at < 0 ? nullptr : dynamic_cast<CFolderDevice*>(m_document.GetFolder(at));
}

CFolderPage* CActionBuilder::Page(const CFolderDevice& device, const CJsonField& index) {
    const int at = Index(index, device.GetNrOfFolders(), "page");
    return at < 0 ? nullptr : dynamic_cast<CFolderPage*>(device.GetFolder(at));
}

CWidgetButton* CActionBuilder::Button(const CFolderPage& page, const CJsonField& index) {
    const int at = Index(index, page.GetNrOfWidgets(), "widget");
    if (at < 0)
        return nullptr;
    auto* button = dynamic_cast<CWidgetButton*>(page.GetWidget(at));
    // Both the class and the widget type must say button.
    if (!button || button->GetWidgetType() != CWidget::TypeButton) {
        index.Fail("a button link must name a button");
        return nullptr;
    }
    return button;
}

CHardkey* CActionBuilder::Key(const CFolderDevice& device, const CJsonField& id) {
    // Keys are matched by id over the whole int32 range, not by position. The first hard key with
    // that id wins.
    const std::int32_t keyId = id.Int(std::numeric_limits<std::int32_t>::min(), MaxId);
    for (int k = 0; !id.Failed() && k < device.GetNrOfHardkeys(); ++k) {
        if (device.GetHardkey(k)->GetHardkeyID() == keyId)
            return device.GetHardkey(k);
    }
    id.Fail(QString("the device has no key with id %1").arg(keyId));
    return nullptr;
}

std::unique_ptr<CAction> CActionBuilder::Beep(const CJsonField& json) {
    if (!json.IsObjectWith({"kind", "duration", "frequency", "volume"}))
        return nullptr;
    auto beep = std::make_unique<CActionBeep>();
    beep->SetActionType(CAction::TypeBeep);
    // Tenths of a second; a file never holds a beep shorter than one tenth.
    beep->SetDuration(json.Member("duration").Int(1, CConfigurationJson::MaxBeepTenths));
    // Volume is read as an integer and stored as a float.
    beep->SetFrequency(json.Member("frequency").Int(0, CConfigurationJson::MaxBeepFrequency));
    beep->SetVolume(
        static_cast<float>(json.Member("volume").Int(0, CConfigurationJson::MaxBeepVolume)));
    return json.Failed() ? nullptr : std::move(beep);
}

std::unique_ptr<CAction> CActionBuilder::Delay(const CJsonField& json) {
    if (!json.IsObjectWith({"kind", "milliseconds"}))
        return nullptr;
    auto delay = std::make_unique<CActionDelay>();
    delay->SetActionType(CAction::TypeDelay);
    // The delay is stored in seconds: 1500 milliseconds become 1.5.
    const std::int32_t milliseconds =
        json.Member("milliseconds").Int(0, CConfigurationJson::MaxDelayMilliseconds);
    // Converted as reading a file converts it.
    delay->SetDelay(static_cast<float>(milliseconds * 0.001));
    return json.Failed() ? nullptr : std::move(delay);
}
