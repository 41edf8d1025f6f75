#pragma once

#include <string>

// The CCF conversion under the names the import worker and its progress dialog call.

// Converts the CCF file into the configuration document at xmlPath, with the icons as bitmap
// files in a "Bitmaps" folder beside it, for the model named ("ZT4700"). Non-zero on success;
// on failure nothing is left behind and ZIR_GetLastError says why.
int ZIR_CCF2XML_V_2_0(std::string ccfPath, std::string xmlPath, std::string modelName);

// The progress of the conversion running or last run, 0 to 100; safe from any thread.
int ZIR_GetProgress();

// Why the last conversion failed; empty after a success.
std::string ZIR_GetLastError();
