#pragma once

struct CPropertyTarget;
class CWidget;

// Which widgets an appearance page of a kind edits: the button page buttons, the panel page
// panels.
class CAppearanceTarget {
public:
    enum class Kind { Button, Panel };

    // The target's widget when it is of the kind, else none.
    static CWidget* WidgetOf(const CPropertyTarget& target, Kind kind);
};
