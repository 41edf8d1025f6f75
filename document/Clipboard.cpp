#include "Clipboard.h"

// Placeholder until the clipboard is complete.
CClipboard::CClipboard() = default;
CClipboard::~CClipboard() = default;
