#include "PropertyPage.h"

#include "moc_PropertyPage.cpp"
