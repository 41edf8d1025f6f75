/*
 * Registers CSysPropsQM140 as a creatable class derived from CSystemProperties.
 */
#include "SysPropsQM140.h"

IMPLEMENT_MODEL_CLASS(CSysPropsQM140, CSystemProperties)
