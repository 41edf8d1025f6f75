#pragma once

#include "ViewWidget.h"

class CWidgetButton;

// The canvas's record of a button.
class CViewButton : public CViewWidget {
public:
    CViewButton(CDocBase* document, CWidgetButton* widget);

    CWidgetButton* GetWidgetButton() const;
};
