#pragma once

#include <ostream>
#include <string>
#include <vector>

class CIrFileCodes;

// `tessaro-cli ir read FILE...`: the codes of IR code files in any form the readers know
// (LIRC, kernel keymap, Flipper Zero, protocol rows, raw hex lists). Each code that can be sent
// is one line "remote<TAB>function<TAB>IR code text" on the output; each one that cannot is
// one line on the error stream, 'FILE:LINE: "remote" "function": reason [kind]', and an error
// that stops a file is 'FILE:LINE: message [file error]'. Exit 0 when any code was read, 1
// when none.
class CIrReadCommand {
public:
    static int Run(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

private:
    static void Report(const std::string& file, const CIrFileCodes& codes, std::ostream& out,
                       std::ostream& err);
    // A name with its tabs, line breaks and other control characters turned into blanks, so
    // that each code stays one line of three fields.
    static std::string Field(const std::string& name);
    static std::string Where(const std::string& file, int line);
};
