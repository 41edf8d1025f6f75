#pragma once

#include "DocBase.h"

#include <vector>

class CCeBitmap;
class CFolderPage;
class CUndoRedoElement;
class CWidget;
class CWidgetButton;
class CWidgetPanel;

// Carries out the Edit menu's Undo and Redo for one document: takes the newest element of
// the undo (redo) list, builds its opposite from the current state of the model, puts the
// element's saved state back into the model and stores the opposite on the other list.
//
// Views learn of the change through CDocBase::UpdateAllViews with the applied element's type
// as the hint and, as the object, the page it concerns, or else its device, or else its
// widget.
class CUndoApplier {
public:
    enum class Direction { Undo, Redo };
    // Zooming changes only the view of the configuration: undoing it does not mark the
    // document modified.
    static constexpr int ZoomElement = 450;

    explicit CUndoApplier(CDocBase& document) : m_doc(document) {}

    void Run(Direction direction);

    // The type of the element that reverses an element of the type; -1 for an unknown type.
    static int OppositeType(int type);
    // The properties tab shown after an element of the type was applied.
    static CDocBase::PropertiesTab TabOf(int type);
    // How a trace line names the edit ("Button Add"); "Unknown" for an unknown type.
    static const char* StepName(int type);

private:
    enum class Outcome { Applied, Declined, Failed };
    using Element = CUndoRedoElement;

    Outcome Apply(Element& element, Element& opposite);
    void Store(Direction direction, Element* opposite);
    void Notify(const Element& element);
    void TraceFailure(Direction direction, int type) const;
    // Asks whether the links to the object ("button", "page", "device") may be removed.
    bool ConfirmLinkRemoval(const char* what) const;

    // Widgets on a page.
    Outcome RemoveWidget(Element& element, Element& opposite, CWidget* widget);
    bool InsertWidget(Element& element, CWidget* widget);
    bool ApplyButtonValue(int type, Element& element, Element& opposite);
    bool ApplyButtonBitmap(Element& element, Element& opposite, CWidgetButton& button,
                           bool bPressed);
    bool ApplyPanelValue(int type, Element& element, Element& opposite);
    bool ApplyPanelBitmap(Element& element, Element& opposite, CWidgetPanel& panel);
    bool ApplyStatusFieldPosition(Element& element, Element& opposite);
    // Pools the saved image; -1 with bOk true when there is none, bOk false on failure.
    int PoolBitmap(const CCeBitmap* saved, bool& bOk);

    // Pages and devices.
    Outcome RemovePage(Element& element, Element& opposite);
    bool InsertPage(Element& element);
    bool ApplyPageValue(int type, Element& element, Element& opposite);
    Outcome RemoveDevice(Element& element, Element& opposite);
    bool InsertDevice(Element& element);
    bool ApplyDeviceValue(int type, Element& element, Element& opposite);
    bool ApplySystemValue(int type, Element& element, Element& opposite);
    bool MovePage(Element& element, Element& opposite);
    bool MoveDevice(Element& element, Element& opposite);

    // Groups and several objects.
    bool Regroup(Element& element);
    bool Ungroup(Element& element, Element& opposite);
    Outcome RemoveGroup(Element& element, Element& opposite);
    bool InsertGroup(Element& element);
    bool ApplyGroupPositions(Element& element, Element& opposite);
    Outcome RemoveObjects(Element& element, Element& opposite);
    bool ApplyObjectPositions(Element& element, Element& opposite);
    bool InsertObjects(Element& element, Element& opposite);
    // Removing buttons that others link to asks first; Yes removes the links.
    bool ClearLinksOfButtons(CFolderPage& page, const std::vector<CWidget*>& widgets);

    // The whole configuration.
    bool ApplyZoom(Element& element, Element& opposite);
    bool ApplyWidgetOrder(Element& element, Element& opposite);

    CDocBase& m_doc;
};
