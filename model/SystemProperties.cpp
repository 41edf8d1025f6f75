/*
 * Registers CSystemProperties as a creatable class directly under CModelObject.
 */
#include "SystemProperties.h"

IMPLEMENT_MODEL_CLASS(CSystemProperties, CModelObject)
