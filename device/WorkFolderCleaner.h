#pragma once

#include <string>

// Empties a working folder below the application folder ("DATA"), one caller at a time: a
// cancelled job's worker and the cancel itself may both empty "DATA" at the same moment, and
// two removals racing over the same files each give up on the folders the other emptied.
class CWorkFolderCleaner {
public:
    static void Empty(const std::string& relative);
};
