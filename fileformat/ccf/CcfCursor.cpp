/*
 * Supplies the handler that makes a CCcfCursor's overruns throw CCcfError.
 */
#include "CcfCursor.h"

#include "CcfError.h"

void CCcfCursor::Throw(const std::string& message) {
    throw CCcfError(message);
}
