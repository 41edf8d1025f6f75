#include "Widget2WayField.h"

IMPLEMENT_MODEL_CLASS(CWidget2WayField, CWidget)
