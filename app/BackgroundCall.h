#pragma once

#include <functional>

// Runs a short exchange with the remote (identification, the checks before a revert) on a
// worker thread while the window's thread keeps its events going, so the window repaints
// and a question the work asks through the prompt can be shown. The user's input waits
// meanwhile (a wait cursor shows it), so no second command starts under the first.
// Window's thread only.
class CBackgroundCall {
public:
    // Answers once the work has ended; false when no thread could be started (nothing ran).
    static bool Run(std::function<void()> work);
};
