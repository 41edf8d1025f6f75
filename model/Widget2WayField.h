#pragma once

#include "Widget.h"

// Reserved for a two-way field (widget type 3); nothing in the editor creates one.
class CWidget2WayField : public CWidget {
    DECLARE_MODEL_CLASS(CWidget2WayField)
public:
    CWidget2WayField() = default;
    ~CWidget2WayField() override = default;
};
