/*
 * Turns a loaded document into the configuration JSON. Dump first numbers every device, page and
 * widget so that frame members and alias targets can be written as list positions. It then writes
 * the settings and one object per top-level folder, with its keys, pages and widgets nested
 * inside, and last the bitmaps table. That order matters: BitmapRef records each picture used
 * while the devices are written, and Bitmaps reads that record, so the table holds just the
 * pictures the widgets refer to. Null entries are skipped both when numbering and when writing,
 * which keeps the numbers in step with the arrays.
 */
#include "ConfigurationDump.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "CeBitmap.h"
#include "ConfigurationJson.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "Latin1Text.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The pages of a folder, in order, leaving out anything that is not a page.
std::vector<const CFolderPage*> PagesOf(const CFolder& folder) {
    std::vector<const CFolderPage*> pages;
    for (int p = 0; p < folder.GetNrOfFolders(); ++p) {
        if (auto* page = dynamic_cast<const CFolderPage*>(folder.GetFolder(p)))
            pages.push_back(page);
    }
    return pages;
}

// Two lower-case hex digits per element, in order: elements 0x0a and 0xff give "0aff", and an
// empty code gives an empty string.
QString CodeHex(const CCode& code) {
    QString hex;
    for (std::uint8_t element : code.GetElements())
        hex += QString("%1").arg(element, 2, 16, QLatin1Char('0'));
    return hex;
}

// Truncated toward zero; a value beyond the integer range (a hostile file's) saturates
// rather than overflowing.
int Whole(double value) {
    // NaN has no integer to stand for, so it becomes 0.
    if (std::isnan(value))
        return 0;
    // Example: -3.7 truncates to -3, and 1e12 clamps to the int maximum, so the cast below always
    // gets a value an int can hold.
    const double clamped = std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped);
}

// Milliseconds as a configuration file holds a delay (truncated, with the bias that keeps a
// delay read from a file at the value it was read from).
int DelayMilliseconds(float seconds) {
    const double milliseconds = double(seconds) * 1000.0;
    // The small nudge away from zero absorbs float error before truncating: a product of 6.9999998
    // becomes 7 rather than 6, and -6.9999998 becomes -7.
    return Whole(milliseconds + (milliseconds < 0 ? -1e-3 : 1e-3));
}

// Compares addresses, so only that very key object in the folder's list counts, not an equal key
// held elsewhere.
bool HoldsKey(const CFolder& folder, const CHardkey* key) {
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        if (folder.GetHardkey(k) == key)
            return true;
    }
    return false;
}

} // namespace

QJsonObject CConfigurationDump::Dump(const CDocVorn& document, const QString& mode) {
    CConfigurationDump dump(document);
    // Numbering must come first, since frames and alias targets look up the positions of objects
    // that may be written later in the output.
    dump.NumberObjects();
    QJsonArray devices;
    for (int f = 0; f < document.GetNrOfFolders(); ++f) {
        if (const CFolder* folder = document.GetFolder(f))
            devices.append(dump.Device(*folder));
    }
    return {{"formatVersion", CConfigurationJson::FormatVersion},
            {"mode", mode},
            {"settings", dump.Settings()},
            {"devices", devices},
            {"bitmaps", dump.Bitmaps()}};
}

// Devices are numbered across the document, pages within their device and widgets within their
// page, each from 0. Only the non-null entries that Device and Page also write are counted, so
// each number is the index in its JSON array. All three kinds share one map, keyed by address.
void CConfigurationDump::NumberObjects() {
    int device = 0;
    for (int f = 0; f < m_document.GetNrOfFolders(); ++f) {
        const CFolder* folder = m_document.GetFolder(f);
        if (!folder)
            continue;
        m_indices[folder] = device++;
        int page = 0;
        for (const CFolderPage* pageFolder : PagesOf(*folder)) {
            m_indices[pageFolder] = page++;
            int widget = 0;
            for (int w = 0; w < pageFolder->GetNrOfWidgets(); ++w) {
                if (const CWidget* item = pageFolder->GetWidget(w))
                    m_indices[item] = widget++;
            }
        }
    }
}

// Gives -1 for anything never numbered: a null pointer, or an object outside the document's folder
// tree.
int CConfigurationDump::IndexOf(const void* object) const {
    const auto found = m_indices.find(object);
    return found == m_indices.end() ? -1 : found->second;
}

QJsonObject CConfigurationDump::Settings() const {
    return {{"protected", m_document.GetProtected()},
            {"versionString",
             CLatin1Text::ToString(
                 m_document.GetSystemProperties().GetCCFSegHeader().GetVersionString())}};
}

QJsonObject CConfigurationDump::Device(const CFolder& folder) {
    // A folder that is not a device still gets every key, written as not hidden, not a template,
    // function id -1, empty extended data and no actions.
    auto* device = dynamic_cast<const CFolderDevice*>(&folder);
    QJsonArray keys;
    for (int k = 0; k < folder.GetNrOfHardkeys(); ++k) {
        if (const CHardkey* key = folder.GetHardkey(k))
            keys.append(Key(*key));
    }
    QJsonArray pages;
    for (const CFolderPage* page : PagesOf(folder))
        pages.append(Page(*page));
    // The shared empty set gives a non-device folder an empty "actions" array; being static, it
    // outlives the call that reads it.
    static const CActionSet none;
    return {{"type", folder.GetFolderType()},
            {"name", CLatin1Text::ToString(folder.GetFolderName())},
            {"hidden", device && device->IsHidden()},
            {"template", device && device->IsDeviceTemplate()},
            {"position", CConfigurationJson::Point(folder.GetPosition())},
            {"dimension", CConfigurationJson::Dimension(folder.GetDimension())},
            {"functionId", device ? device->GetFunctionID().GetFunctionId() : -1},
            {"extendedData", CConfigurationJson::ExtendedData(device ? device->GetExtendedData()
                                                                     : CExtendedData())},
            {"actions", Actions(device ? device->GetActionSet() : none)},
            {"keys", keys},
            {"pages", pages},
            {"linkCount", folder.IsLinked()}};
}

QJsonObject CConfigurationDump::Page(const CFolderPage& page) {
    QJsonArray widgets;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        if (const CWidget* widget = page.GetWidget(w))
            widgets.append(Widget(*widget));
    }
    return {{"type", page.GetFolderType()}, {"name", CLatin1Text::ToString(page.GetFolderName())},
            {"hidden", page.IsHidden()},    {"widgets", widgets},
            {"frames", Frames(page)},       {"linkCount", page.IsLinked()}};
}

QJsonArray CConfigurationDump::Frames(const CFolderPage& page) const {
    QJsonArray frames;
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        const CWidgetFrame* frame = page.GetWidgetFrame(f);
        QJsonArray members;
        // A null frame still adds an empty array, so the array keeps one entry per frame. Members
        // are written as widget numbers, with -1 for a widget that was never numbered.
        for (int m = 0; frame && m < frame->GetNrOfWidgets(); ++m) {
            if (const CWidget* member = frame->GetWidget(m))
                members.append(IndexOf(member));
        }
        frames.append(members);
    }
    return frames;
}

QJsonObject CConfigurationDump::Widget(const CWidget& widget) {
    QJsonObject json{{"position", CConfigurationJson::Point(widget.GetPosition())},
                     {"dimension", CConfigurationJson::Dimension(widget.GetDimension())},
                     {"fontSize", widget.GetFontSize()},
                     {"gid", widget.GetGID()},
                     {"groupState", widget.IsGrouped()},
                     {"transparentColorIndex", widget.GetTransparentColorIndex()}};
    const std::int32_t type = widget.GetWidgetType();
    // The class and the reported type must both match. Otherwise the widget falls through to the
    // generic kind, carrying only the common fields.
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget);
        button && type == CWidget::TypeButton)
        AddButton(*button, json);
    else if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget);
             panel && type == CWidget::TypePanel)
        AddPanel(*panel, json);
    else if (auto* field = dynamic_cast<const CWidgetStatusField*>(&widget);
             field && type == CWidget::TypeStatusField)
        AddStatusField(*field, json);
    else
        json["kind"] = QString("widgetType%1").arg(type); // no file holds one; build refuses it
    return json;
}

void CConfigurationDump::AddButton(const CWidgetButton& button, QJsonObject& json) {
    json["kind"] = "button";
    json["buttonType"] = button.GetButtonType();
    json["label"] = CLatin1Text::ToString(button.GetLabel());
    json["functionId"] = button.GetFunctionID().GetFunctionId();
    // State 0 is written as the normal colours and state 1 as the pressed ones.
    json["textColor"] = CConfigurationJson::Color(button.GetColorText(0));
    json["backgroundColor"] = CConfigurationJson::Color(button.GetColor(0));
    json["textColorPressed"] = CConfigurationJson::Color(button.GetColorText(1));
    json["backgroundColorPressed"] = CConfigurationJson::Color(button.GetColor(1));
    json["bitmapNormal"] = BitmapRef(button.GetBitmap(0));
    json["bitmapPressed"] = BitmapRef(button.GetBitmap(1));
    json["actions"] = Actions(button.GetActionSet());
    json["linkCount"] = button.IsLinked();
}

void CConfigurationDump::AddPanel(const CWidgetPanel& panel, QJsonObject& json) {
    json["kind"] = "panel";
    json["panelType"] = panel.GetPanelType();
    json["label"] = CLatin1Text::ToString(panel.GetLabel());
    json["textColor"] = CConfigurationJson::Color(panel.GetColorText());
    json["backgroundColor"] = CConfigurationJson::Color(panel.GetColor());
    json["bitmap"] = BitmapRef(panel.GetBitmap());
}

void CConfigurationDump::AddStatusField(const CWidgetStatusField& field, QJsonObject& json) {
    json["kind"] = "statusField";
    json["statusFieldType"] = field.GetStatusFieldType();
    json["textColor"] = CConfigurationJson::Color(field.GetColorText(0));
    json["backgroundColor"] = CConfigurationJson::Color(field.GetColor(0));
    // The states that have a picture, in state order, as a file lists them.
    QJsonArray bitmaps;
    // Every state without a picture is left out, so the array can be shorter than NrOfStates and
    // holds no state numbers.
    for (int state = 0; state < CWidgetStatusField::NrOfStates; ++state) {
        if (field.GetBitmap(state) != -1)
            bitmaps.append(BitmapRef(field.GetBitmap(state)));
    }
    json["bitmaps"] = bitmaps;
}

QJsonObject CConfigurationDump::Key(const CHardkey& key) const {
    return {{"id", key.GetHardkeyID()},
            {"name", CLatin1Text::ToString(key.GetHardkeyName())},
            {"type", key.GetHardkeyType()},
            {"label", CLatin1Text::ToString(key.GetHardkeyLabel())},
            {"programmable", key.IsProgrammable()},
            {"gid", key.GetGID()},
            {"functionId", key.GetFunctionID().GetFunctionId()},
            {"actions", Actions(key.GetActionSet())},
            {"linkCount", key.IsLinked()}};
}

QJsonArray CConfigurationDump::Actions(const CActionSet& actions) const {
    QJsonArray list;
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        if (const CAction* action = actions.GetAction(a))
            list.append(Action(*action));
    }
    return list;
}

QJsonObject CConfigurationDump::Action(const CAction& action) const {
    // Each case checks the class as well as the type. A mismatched class or an unknown type leaves
    // the switch and is written as "actionTypeN", carrying the number alone.
    switch (action.GetActionType()) {
    case CAction::TypeIRCode:
        if (auto* code = dynamic_cast<const CActionIRCode*>(&action))
            return IRCode(*code);
        break;
    case CAction::TypeAlias:
        if (auto* alias = dynamic_cast<const CActionAlias*>(&action))
            return {{"kind", "alias"},
                    {"aliasType", alias->GetAliasType()},
                    {"target", AliasTarget(*alias)}};
        break;
    case CAction::TypeBeep:
        if (auto* beep = dynamic_cast<const CActionBeep*>(&action))
            return {{"kind", "beep"},
                    {"duration", Whole(beep->GetDuration())},
                    {"frequency", beep->GetFrequency()},
                    {"volume", Whole(beep->GetVolume())}};
        break;
    case CAction::TypeDelay:
        if (auto* delay = dynamic_cast<const CActionDelay*>(&action))
            return {{"kind", "delay"}, {"milliseconds", DelayMilliseconds(delay->GetDelay())}};
        break;
    default:
        break;
    }
    return {{"kind", QString("actionType%1").arg(action.GetActionType())}};
}

QJsonObject CConfigurationDump::IRCode(const CActionIRCode& code) {
    return {{"kind", "irCode"},
            {"codeType", code.GetIRCodeType()},
            {"code", CodeHex(code.GetCode())},
            {"label", CLatin1Text::ToString(code.GetLabel())},
            {"functionId", code.GetFunctionID().GetFunctionId()},
            {"extendedData", CConfigurationJson::ExtendedData(code.GetExtendedData())}};
}

// The target's position, or null when the alias lacks a target its type needs or points at
// something outside the document's tree.
QJsonValue CConfigurationDump::AliasTarget(const CActionAlias& alias) const {
    // An alias lacking a target its type needs is written as null before any target is looked at.
    if (!alias.HasRequiredTargets())
        return QJsonValue::Null;
    const CFolderDevice* device = alias.GetFolderDevice();
    const CFolderPage* page = alias.GetFolderPage();
    const CWidgetButton* button = alias.GetWidgetButton();
    QJsonObject target{{"device", IndexOf(device)}};
    // The device's number is written even when it is -1; inTree records whether the device is in
    // the tree, and the checks below add to it.
    bool inTree = IndexOf(device) != -1;
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump:
        target["page"] = IndexOf(page);
        // The page must sit under the named device as well as being numbered; otherwise its number
        // would refer to another device's page list.
        inTree = inTree && page->GetParentFolder() == device && IndexOf(page) != -1;
        break;
    case CActionAlias::AliasButton:
        target["page"] = IndexOf(page);
        target["widget"] = IndexOf(button);
        // A button is only in the tree when its parent is the named page and that page is under
        // the named device, so all three numbers describe one path.
        inTree = inTree && page->GetParentFolder() == device && IndexOf(page) != -1 &&
                 button->GetParentFolder() == page && IndexOf(button) != -1;
        break;
    case CActionAlias::AliasKey:
        // Keys are referred to by their key id, not a position, and the key must be one of the
        // device's own keys.
        target["key"] = alias.GetHardkey()->GetHardkeyID();
        inTree = inTree && HoldsKey(*device, alias.GetHardkey());
        break;
    default:
        break;
    }
    // Any failed check turns the whole target into null, even when some of its numbers were found.
    return inTree ? QJsonValue(target) : QJsonValue(QJsonValue::Null);
}

QJsonValue CConfigurationDump::BitmapRef(int index) {
    // -1 means the widget has no picture.
    if (index == -1)
        return QJsonValue::Null;
    const CCeBitmap* bitmap = m_document.GetBitmap(index);
    if (!bitmap)
        return QString("missing%1").arg(index); // a pool entry that is gone; build refuses it
    const QString key = CConfigurationJson::BitmapKey(*bitmap);
    // emplace keeps the first key stored for an index. Two indices whose pictures share checksum
    // and size get the same key, so in the table the later index's data takes that entry.
    m_bitmaps.emplace(index, key);
    return key;
}

QJsonObject CConfigurationDump::Bitmaps() const {
    QJsonObject table;
    for (const auto& [index, key] : m_bitmaps)
        table[key] =
            QJsonObject{{"bmp", CConfigurationJson::BitmapData(*m_document.GetBitmap(index))}};
    return table;
}
