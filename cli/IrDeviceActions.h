#pragma once

#include <ostream>
#include <string>
#include <vector>

// `tessaro-cli ir send TEXT... [--port PORT]` and `ir learn [--port PORT]`: the remote sends an
// IR code once, as the IR code dialog's test does, or learns one from another remote. The
// answers are the dialog's texts: "IR Code sent.", "Learning successful" (with the code's
// text), "Invalid IR Code.", or "Operation Failed." with the explanation of the link's error.
class CIrDeviceActions {
public:
    static int Send(std::vector<std::string> args, std::ostream& out, std::ostream& err);
    static int Learn(std::vector<std::string> args, std::ostream& out, std::ostream& err);
};
