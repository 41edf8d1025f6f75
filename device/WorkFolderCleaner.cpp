/*
 * Serializes folder clean-ups behind one process-wide mutex, so two callers never empty a folder
 * at the same time.
 */
#include "WorkFolderCleaner.h"

#include "AppPaths.h"

#include <mutex>

namespace {

std::mutex cleanerMutex;

} // namespace

void CWorkFolderCleaner::Empty(const std::string& relative) {
    const std::lock_guard lock(cleanerMutex);
    CAppPaths::CleanUpDir(CAppPaths::Folder(relative));
}
