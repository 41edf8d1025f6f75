#pragma once

#include "DocBase.h"
#include "UndoActionApplier.h"
#include "UndoFolderApplier.h"
#include "UndoOutcome.h"
#include "UndoPlacementApplier.h"
#include "UndoPropertyApplier.h"
#include "UndoZoomOrderApplier.h"

#include <string>

class CUndoRedo;
class CUndoRedoElement;

// Carries out the Edit menu's Undo and Redo for one document: takes the newest element of
// the undo (redo) list, builds its opposite from the current state of the model, puts the
// element's saved state back into the model and stores the opposite on the other list.
//
// Views learn of the change through CDocBase::UpdateAllViews with the hint of what applying
// the element did (HintOf).
//
// The applier only coordinates: each kind of edit is applied by its own part (widget
// properties, what stands on a page, pages and devices, zoom and widget order).
class CUndoApplier {
public:
    enum class Direction { Undo, Redo };
    // Zooming changes only the view of the configuration: undoing it does not mark the
    // document modified.
    static constexpr int ZoomElement = 450;

    // A redo replays what the user answered when making the edit: it asks no link question.
    CUndoApplier(CDocBase& document, Direction direction)
        : m_doc(document), m_direction(direction),
          m_placement(document, direction == Direction::Redo), m_properties(document),
          m_folders(document, direction == Direction::Redo), m_zoomOrder(document),
          m_actions(document) {}

    void Run();

    // Whether an element of the type changes what the file keeps: every edit but zooming.
    static bool Marks(int type) { return type != ZoomElement; }

    // The type of the element that reverses an element of the type; -1 for an unknown type.
    static int OppositeType(int type);
    // The properties tab shown after an element of the type was applied.
    static CDocBase::PropertiesTab TabOf(int type);
    // The same for the element: a hard key's action list shows on the hard keys tab.
    static CDocBase::PropertiesTab TabOf(const CUndoRedoElement& element);
    // What the user calls the edit that records an element of the type ("Move", "Delete
    // Button"); empty for an unknown type.
    static const char* EditName(int type);
    // The step Undo (Redo) would take now, named by the edit it takes back (makes again);
    // empty when there is none.
    static std::string NextStepName(const CUndoRedo& history, Direction direction);
    // How a trace line names the edit ("Button Add"); "Unknown" for an unknown type.
    static const char* StepName(int type);
    // What the views are told when an element of the type is applied to the objects the
    // element names: the kind of change and its most particular object (a group, widget,
    // page or device); the page for changes of its widgets as a whole; no object for
    // remote-wide settings and zooming; the owner for an action list edit. Everything for an
    // unknown type.
    static CViewHint HintOf(int type, const CUndoRedoElement& element);

private:
    using Outcome = UndoOutcome;
    using Element = CUndoRedoElement;

    Outcome Apply(Element& element, Element& opposite);
    // A group formed or dissolved (401, 402) whose element keeps a widget order.
    bool RestoreWidgetOrder(Element& element, Element& opposite);
    bool ApplyProtection(Element& element, Element& opposite);
    void Store(Element* opposite);
    void Notify(const Element& element);
    void TraceFailure(int type) const;

    CDocBase& m_doc;
    Direction m_direction;
    CUndoPlacementApplier m_placement;
    CUndoPropertyApplier m_properties;
    CUndoFolderApplier m_folders;
    CUndoZoomOrderApplier m_zoomOrder;
    CUndoActionApplier m_actions;
};
