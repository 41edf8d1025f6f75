/*
 * Only the model class registration for delay actions lives here.
 */
#include "ActionDelay.h"

IMPLEMENT_MODEL_CLASS(CActionDelay, CAction)
