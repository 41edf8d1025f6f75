/*
 * Turns each action of a set into a display line of text, icon and index, or into none. LineOf
 * switches on the action's type code and confirms it with dynamic_cast, so an object whose class
 * does not match its code gives no line. Of stores each action's own index in its line, so skipped
 * actions leave gaps: when action 1 gives no line, the lines carry indices 0 and 2.
 */
#include "ActionLines.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "NumberText.h"
#include "WidgetButton.h"

namespace {

using Line = std::optional<CActionLine>;

Line IRCodeLine(const CActionIRCode& code, int index) {
    switch (code.GetIRCodeType()) {
    case CActionIRCode::IRDatabase:
        return CActionLine{"IR Code", CActionLines::IconIRDatabase, index};
    case CActionIRCode::IRBasic:
        // A code of bytes is listed under its label, or under LearnedName when the label is empty.
        return CActionLine{code.GetLabel().empty() ? CActionLines::LearnedName : code.GetLabel(),
                           CActionLines::IconIRBasic, index};
    case CActionIRCode::IRSpecificDatabase:
        return CActionLine{"IR Code", CActionLines::IconIRSpecific, index};
    // IR codes of any other type give no line.
    default:
        return std::nullopt;
    }
}

std::string AliasText(const CActionAlias& alias) {
    // Only reached after HasRequiredTargets, and the device, page, button and key are used without
    // null checks on the strength of it.
    const std::string device = alias.GetFolderDevice()->GetFolderName();
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump:
        return "Jump to " + device + " - " + alias.GetFolderPage()->GetFolderName();
    case CActionAlias::AliasButton:
        return "Link to " + device + " - " + alias.GetFolderPage()->GetFolderName() + " - " +
               alias.GetWidgetButton()->GetLabel();
    case CActionAlias::AliasKey: {
        const CHardkey* key = alias.GetHardkey();
        const std::string& label = key->GetHardkeyLabel();
        // A hard key is named by its label, or by its key name when the label is empty.
        return "Link to " + device + " - " + (label.empty() ? key->GetHardkeyName() : label);
    }
    default:
        // Any other alias type names only the device.
        return "Link to " + device;
    }
}

Line AliasLine(const CActionAlias& alias, int index) {
    // An alias whose targets are missing is left out of the list.
    if (!alias.HasRequiredTargets())
        return std::nullopt;
    const int icon = alias.GetAliasType() == CActionAlias::AliasJump ? CActionLines::IconJump
                                                                     : CActionLines::IconLink;
    return CActionLine{AliasText(alias), icon, index};
}

} // namespace

std::optional<CActionLine> CActionLines::LineOf(const CAction* action, int index) {
    if (!action)
        return std::nullopt;
    switch (action->GetActionType()) {
    case CAction::TypeIRCode:
        if (auto* code = dynamic_cast<const CActionIRCode*>(action))
            return IRCodeLine(*code, index);
        break;
    case CAction::TypeAlias:
        if (auto* alias = dynamic_cast<const CActionAlias*>(action))
            return AliasLine(*alias, index);
        break;
    case CAction::TypeBeep:
        if (auto* beep = dynamic_cast<const CActionBeep*>(action))
            return CActionLine{
                "Beep: " + CNumberText::OneDecimal(static_cast<double>(beep->GetDuration()) * 0.1) +
                    " sec",
                IconBeep, index};
        break;
    case CAction::TypeDelay:
        if (auto* delay = dynamic_cast<const CActionDelay*>(action))
            return CActionLine{"Delay " + CNumberText::OneDecimal(delay->GetDelay()) + " sec",
                               IconDelay, index};
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::vector<CActionLine> CActionLines::Of(const CActionSet& actions) {
    std::vector<CActionLine> lines;
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        if (std::optional<CActionLine> line = LineOf(actions.GetAction(a), a))
            lines.push_back(*line);
    }
    return lines;
}
