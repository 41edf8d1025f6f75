#pragma once

#include "ViewWidget.h"

class CWidgetPanel;

// The canvas's record of a panel.
class CViewPanel : public CViewWidget {
public:
    CViewPanel(CDocBase* document, CWidgetPanel* widget);

    CWidgetPanel* GetWidgetPanel() const;
};
