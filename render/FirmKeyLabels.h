#pragma once

#include <string>

class CFolder;
class CFolderPage;
class CWidget;
class CWidgetButton;

// The two firm keys below the screen have no printed names: the firm key label buttons of the
// system page name them, showing the labels the current device gives the keys, or the labels
// of the button's own device (the system folder) where the current device gives none.
class CFirmKeyLabels {
public:
    static bool IsLabelButton(const CWidget& widget);
    // Whether the page holds a firm key label button, whose look follows the keys' labels.
    static bool ShowsLabels(const CFolderPage& page);
    // The label the button shows: a label of its own, else the firm key's label (from the
    // current device, if any, then from the button's own device); other buttons show theirs.
    static std::string Label(const CWidgetButton& button, const CFolder* currentDevice);

private:
    static const std::string* KeyLabel(const CFolder* device, int keyId);
};
