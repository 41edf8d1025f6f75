/*
 * Wraps CCcfConverter in the entry points the import worker calls. The last error is kept in a
 * global guarded by a mutex, so another thread can read it.
 */
#include "CcfLibrary.h"

#include "CcfConverter.h"

#include <mutex>

namespace {

std::mutex errorMutex;
std::string lastError;

} // namespace

int ZIR_CCF2XML_V_2_0(std::string ccfPath, std::string xmlPath, std::string modelName) {
    CCcfConverter converter;
    const bool converted = converter.Convert(ccfPath, xmlPath, modelName);
    // Written after every conversion, so a success leaves the text empty.
    const std::lock_guard lock(errorMutex);
    lastError = converter.GetError();
    return converted ? 1 : 0;
}

int ZIR_GetProgress() {
    return CCcfConverter::GetProgress();
}

std::string ZIR_GetLastError() {
    const std::lock_guard lock(errorMutex);
    return lastError;
}
