#pragma once

#include "ViewWidget.h"

class CWidgetStatusField;

// The canvas's record of a status field.
class CViewStatusField : public CViewWidget {
public:
    CViewStatusField(CDocBase* document, CWidgetStatusField* widget);

    CWidgetStatusField* GetWidgetStatusField() const;
};
