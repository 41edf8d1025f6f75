#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `tessaro-cli ir encode PROTOCOL SCANCODE`: the IR code text of a protocol's scancode (see
// CIrEncoder for the names and the scancode layouts). The scancode is decimal or hex with
// "0x". An unknown protocol (the message lists the known ones) or a scancode outside the
// protocol's range (the message gives the range) ends with exit code 1, a scancode that is
// no number with 2. `ir encode --list` prints each protocol and its range, tab-separated.
class CIrEncodeCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    static int List(std::ostream& out);
    static std::optional<std::uint64_t> ParseScancode(const std::string& text);
};
