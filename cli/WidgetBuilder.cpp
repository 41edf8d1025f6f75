/*
 * Builds page widgets from JSON. AddWidgets sends each entry, by its "kind", to AddButton,
 * AddPanel or AddStatusField, which check the allowed members, add the widget to the page and fill
 * it through SetGeometry, SetBitmap and SetTransparency. Failures are recorded on the CJsonField
 * and stop the loops, and widgets already added stay on the page. Button actions are stored in
 * m_actions, and pictures are looked up through m_bitmaps. AddFrames refers to widgets by their
 * index on the page, so the widgets must be in place before it runs.
 */
#include "WidgetBuilder.h"

#include "BitmapTable.h"
#include "ConfigurationJson.h"
#include "FolderPage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

#include <limits>
#include <set>

namespace {

// The upper bound for ids and counts, so every value read fits in an int32.
constexpr std::int64_t MaxId = std::numeric_limits<std::int32_t>::max();
// Font sizes are points; -1 leaves the size unset.
constexpr std::int64_t MaxFontSize = 1000;

} // namespace

void CWidgetBuilder::AddWidgets(CFolderPage& page, const CJsonField& widgets) {
    // Size caps the entries at MaxWidgetsPerPage, and the loop ends once the list reports a
    // failure.
    const int count = widgets.Size(CConfigurationJson::MaxWidgetsPerPage);
    for (int w = 0; w < count && !widgets.Failed(); ++w)
        AddWidget(page, widgets.At(w));
}

void CWidgetBuilder::AddWidget(CFolderPage& page, const CJsonField& json) {
    if (!json.Value().isObject()) {
        json.Fail("expected an object");
        return;
    }
    const QString kind = json.Member("kind").Choice({"button", "panel", "statusField"});
    // Failure is checked before dispatch, so past this point kind is one of the three listed
    // values, and the last branch takes "statusField".
    if (json.Failed())
        return;
    if (kind == "button")
        AddButton(page, json);
    else if (kind == "panel")
        AddPanel(page, json);
    else
        AddStatusField(page, json);
}

void CWidgetBuilder::AddButton(CFolderPage& page, const CJsonField& json) {
    // IsObjectWith lists every member a button may have; a failed check returns before anything is
    // added to the page.
    if (!json.IsObjectWith({"kind", "position", "dimension", "fontSize", "gid", "groupState",
                            "transparentColorIndex", "buttonType", "label", "functionId",
                            "textColor", "backgroundColor", "textColorPressed",
                            "backgroundColorPressed", "bitmapNormal", "bitmapPressed", "actions",
                            "linkCount"}))
        return;
    auto* button = new CWidgetButton;
    button->SetWidgetType(CWidget::TypeButton);
    // On the page first: the page gives it the document its pictures are counted in.
    page.AddWidget(button);
    SetGeometry(*button, json);
    // State 0 is the normal look and state 1 the pressed one, matching the member names.
    button->SetColorText(0, json.Member("textColor").Color());
    button->SetColor(0, json.Member("backgroundColor").Color());
    button->SetColorText(1, json.Member("textColorPressed").Color());
    button->SetColor(1, json.Member("backgroundColorPressed").Color());
    SetBitmap(*button, 0, json.Member("bitmapNormal"));
    SetBitmap(*button, 1, json.Member("bitmapPressed"));
    SetTransparency(*button, json);
    button->SetLabel(json.Member("label").Text(CConfigurationJson::MaxTextBytes));
    button->SetFunctionID(CFunctionID(json.Member("functionId").Int(-1, MaxId)));
    button->SetButtonType(json.Member("buttonType").Int(0, MaxId));
    // Counted by the aliases that point here; a file keeps no count of its own.
    json.Member("linkCount").Int(0, MaxId);
    // The actions JSON is only stored here together with its button; it is not read.
    m_actions.emplace_back(button, json.Member("actions"));
}

void CWidgetBuilder::AddPanel(CFolderPage& page, const CJsonField& json) {
    if (!json.IsObjectWith({"kind", "position", "dimension", "fontSize", "gid", "groupState",
                            "transparentColorIndex", "panelType", "label", "textColor",
                            "backgroundColor", "bitmap"}))
        return;
    auto* panel = new CWidgetPanel;
    panel->SetWidgetType(CWidget::TypePanel);
    page.AddWidget(panel);
    SetGeometry(*panel, json);
    panel->SetColorText(json.Member("textColor").Color());
    panel->SetColor(json.Member("backgroundColor").Color());
    // A result of -1 leaves the panel without a picture.
    const int bitmap = m_bitmaps.Use(json.Member("bitmap"));
    if (bitmap != -1)
        panel->SetBitmap(bitmap, m_bitmaps.Dimension(bitmap));
    SetTransparency(*panel, json);
    panel->SetLabel(json.Member("label").Text(CConfigurationJson::MaxTextBytes));
    const std::int32_t type = json.Member("panelType").Int(-1, MaxId);
    // The type is set only when it differs from Ordinary, so an Ordinary value leaves the panel as
    // it was constructed.
    if (type != CWidgetPanel::Ordinary)
        panel->SetPanelType(type);
}

void CWidgetBuilder::AddStatusField(CFolderPage& page, const CJsonField& json) {
    if (!json.IsObjectWith({"kind", "position", "dimension", "fontSize", "gid", "groupState",
                            "transparentColorIndex", "statusFieldType", "textColor",
                            "backgroundColor", "bitmaps"}))
        return;
    auto* field = new CWidgetStatusField;
    field->SetWidgetType(CWidget::TypeStatusField);
    page.AddWidget(field);
    // A value of -1 leaves the status-field type as it was constructed.
    const std::int32_t type = json.Member("statusFieldType").Int(-1, MaxId);
    if (type != -1)
        field->SetStatusFieldType(type);
    SetGeometry(*field, json);
    field->SetColorText(0, json.Member("textColor").Color());
    field->SetColor(0, json.Member("backgroundColor").Color());
    const CJsonField bitmaps = json.Member("bitmaps");
    // At most NrOfStates pictures are read, one per state in order.
    const int count = bitmaps.Size(CWidgetStatusField::NrOfStates);
    for (int state = 0; state < count; ++state)
        SetBitmap(*field, state, bitmaps.At(state));
    SetTransparency(*field, json);
}

void CWidgetBuilder::SetGeometry(CWidget& widget, const CJsonField& json) {
    // Coordinates and sizes are bounded by MaxCoordinate before they reach the widget.
    const CPoint position = json.Member("position").Point(CConfigurationJson::MaxCoordinate);
    widget.SetPosition(position.x, position.y);
    widget.SetDimension(json.Member("dimension").Dimension(CConfigurationJson::MaxCoordinate));
    const std::int32_t fontSize = json.Member("fontSize").Int(-1, MaxFontSize);
    if (fontSize != -1)
        widget.SetFontSize(fontSize);
    widget.SetGID(json.Member("gid").Int(-1, MaxId));
    // Follows from the frames the widget is a member of.
    json.Member("groupState").Int(CWidget::GroupFree, CWidget::GroupMember);
}

void CWidgetBuilder::SetBitmap(CWidget& widget, int state, const CJsonField& reference) const {
    const int index = m_bitmaps.Use(reference);
    if (index != -1)
        widget.SetBitmap(state, index, m_bitmaps.Dimension(index));
}

// A file keeps the transparent colour with the widget's pictures, and a widget shows its
// pictures transparent exactly when it has one.
void CWidgetBuilder::SetTransparency(CWidget& widget, const CJsonField& json) {
    const std::int32_t index =
        json.Member("transparentColorIndex").Int(-1, CConfigurationJson::MaxTransparentColorIndex);
    // For example, index 3 sets index 3 and transparency 1, while -1 sets -1 and transparency 0.
    widget.SetTransparentColorIndex(index);
    widget.SetTransparency(index != -1 ? 1 : 0);
}

void CWidgetBuilder::AddFrames(CFolderPage& page, const CJsonField& frames) const {
    const int count = frames.Size(CConfigurationJson::MaxWidgetsPerPage);
    // grouped collects widget indexes across all frames of the page, so the one-group rule holds
    // for the whole page.
    std::set<int> grouped;
    for (int f = 0; f < count && !frames.Failed(); ++f) {
        const CJsonField members = frames.At(f);
        const int size = members.Size(CConfigurationJson::MaxWidgetsPerPage);
        // An empty member list fails and the inner loop does not run, so the members.Failed()
        // check below returns.
        if (size == 0)
            members.Fail("a group needs at least one member");
        std::vector<CWidget*> widgets;
        for (int m = 0; m < size && !members.Failed(); ++m) {
            const CJsonField member = members.At(m);
            const int index = member.Int(0, CConfigurationJson::MaxWidgetsPerPage);
            // For example, index 5 on a page of 5 widgets fails, since indexes start at 0.
            if (!member.Failed() && index >= page.GetNrOfWidgets())
                member.Fail(QString("there is no widget %1 on the page (%2 in all)")
                                .arg(index)
                                .arg(page.GetNrOfWidgets()));
            // A widget stands in one group at most.
            if (!member.Failed() && !grouped.insert(index).second)
                member.Fail(QString("widget %1 is already in a group").arg(index));
            if (!member.Failed())
                widgets.push_back(page.GetWidget(index));
        }
        // A failed frame returns before any frame object is made, so earlier frames stay on the
        // page and none of this frame's widgets is marked grouped.
        if (members.Failed())
            return;
        auto* frame = new CWidgetFrame;
        frame->SetWidgetType(CWidget::TypeFrame);
        frame->SetDocument(page.GetDocument());
        for (CWidget* widget : widgets) {
            frame->AddWidget(widget);
            // Membership is set here; the file's groupState was only range-checked in SetGeometry.
            widget->SetGrouped(CWidget::GroupMember);
        }
        // The frame's coordinates are recalculated only after all its members have been added.
        frame->RecalculateFrameCoord();
        page.AddWidgetFrame(frame);
    }
}
