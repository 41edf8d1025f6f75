/*
 * Converts between a CWidgetButton with its CActionSet and the gallery's row structures. ToRow and
 * ToActionRows flatten a button's look and its actions for storing, while ApplyRow and ToAction
 * rebuild them. Only IR code, beep and delay actions make the round trip. ApplyRow restores the
 * label, font size, gid, function and per-state colours, but not the width and height that ToRow
 * records.
 */
#include "GalleryButtonMapper.h"

#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionSet.h"
#include "WidgetButton.h"

#include <cmath>

GalleryButtonRow CGalleryButtonMapper::ToRow(const CWidgetButton& button) {
    GalleryButtonRow row;
    row.label = button.GetLabel();
    const CDimension size = button.GetDimension();
    row.width = size.GetWidth();
    row.height = size.GetHeight();
    row.fontSize = button.GetFontSize();
    row.gid = button.GetGID();
    row.functionId = button.GetFunctionID().GetFunctionId();
    // Each state's text and background colours are stored as signed 32-bit values; ApplyRow casts
    // them back to ColorRef.
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        row.textColors[state] = static_cast<std::int32_t>(button.GetColorText(state));
        row.backColors[state] = static_cast<std::int32_t>(button.GetColor(state));
    }
    return row;
}

std::vector<GalleryActionRow> CGalleryButtonMapper::ToActionRows(const CActionSet& actions) {
    std::vector<GalleryActionRow> rows;
    for (int i = 0; i < actions.GetNrOfActions(); ++i) {
        const CAction* action = actions.GetAction(i);
        GalleryActionRow row;
        // The order comes from rows.size(), not i, so skipped actions leave no gaps. For example,
        // actions IR, unknown, delay get order numbers 0 and 1.
        row.orderNr = static_cast<std::int32_t>(rows.size());
        if (const auto* ir = dynamic_cast<const CActionIRCode*>(action)) {
            row.type = CAction::TypeIRCode;
            row.irCodeType = ir->GetIRCodeType();
            row.durationType = ir->GetDurationType();
            row.duration = ir->GetDuration();
            // Only basic IR codes carry their code bytes into the row. For other IR code types the
            // code stays empty.
            if (ir->GetIRCodeType() == CActionIRCode::IRBasic)
                row.code = ir->GetCode().GetElements();
        } else if (const auto* beep = dynamic_cast<const CActionBeep*>(action)) {
            row.type = CAction::TypeBeep;
            row.duration = beep->GetDuration();
            row.frequency = beep->GetFrequency();
            row.volume = beep->GetVolume();
        } else if (const auto* delay = dynamic_cast<const CActionDelay*>(action)) {
            row.type = CAction::TypeDelay;
            row.duration = delay->GetDelay();
        } else
            continue;
        rows.push_back(row);
    }
    return rows;
}

void CGalleryButtonMapper::ApplyRow(const GalleryButtonRow& row, CWidgetButton& button) {
    button.SetLabel(row.label);
    button.SetFontSize(row.fontSize);
    button.SetGID(row.gid);
    button.SetFunctionID(CFunctionID(row.functionId));
    for (int state = 0; state < CWidgetButton::NrOfStates; ++state) {
        button.SetColorText(state, static_cast<ColorRef>(row.textColors[state]));
        button.SetColor(state, static_cast<ColorRef>(row.backColors[state]));
    }
}

CAction* CGalleryButtonMapper::ToAction(const GalleryActionRow& row) {
    // Durations of IR codes and beeps are whole numbers (tenths of a second for a beep).
    const auto whole = static_cast<std::int32_t>(std::trunc(row.duration));
    switch (row.type) {
    case CAction::TypeIRCode: {
        auto* ir = new CActionIRCode;
        ir->SetActionType(CAction::TypeIRCode);
        ir->SetIRCodeType(row.irCodeType);
        ir->SetDurationType(row.durationType);
        ir->SetDuraration(whole);
        // Code bytes are rebuilt only for basic IR codes, matching what ToActionRows stores.
        if (row.irCodeType == CActionIRCode::IRBasic) {
            CCode code;
            for (const std::uint8_t byte : row.code)
                code.AddCodeElement(byte);
            ir->SetCode(code);
        }
        return ir;
    }
    case CAction::TypeBeep: {
        auto* beep = new CActionBeep;
        beep->SetActionType(CAction::TypeBeep);
        beep->SetDuration(whole);
        beep->SetFrequency(row.frequency);
        // The stored volume is narrowed to float for the beep.
        beep->SetVolume(static_cast<float>(row.volume));
        return beep;
    }
    case CAction::TypeDelay: {
        auto* delay = new CActionDelay;
        delay->SetActionType(CAction::TypeDelay);
        delay->SetDelay(static_cast<float>(row.duration));
        return delay;
    }
    // An unknown type yields null, so callers must check. Any action returned is allocated with
    // new and owned by the caller.
    default:
        return nullptr;
    }
}
