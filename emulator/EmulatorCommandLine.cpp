/*
 * Parses the emulator's arguments one switch at a time. Parse hands each argument to Switch, which
 * either sets a flag or uses Value and Number to take the next argument into the remote's or the
 * server line's options. Value moves the shared index past the value it consumed, so Parse's own
 * increment lands on the next switch. Every error goes through Fail, which keeps the latest reason
 * for GetError.
 */
#include "EmulatorCommandLine.h"

#include "IrCode.h"

#include <charconv>

const char* CEmulatorCommandLine::Usage() {
    return "usage: tessaro-emulator FILE [--port PORT] [--title NAME]   (FILE: a device binary\n"
           "         \".cf\" or a configuration \".zcf\"; IR codes go to the remote on PORT;\n"
           "         the window is named NAME, else after FILE)\n"
           "       tessaro-emulator --serve [--link PATH] [--state DIR] [--log FILE]\n"
           "         [--model NAME] [--oem ID] [--battery N] [--old-firmware] [--memory BYTES]\n"
           "         [--learn-code HEXTEXT] [--drop-every N] [--corrupt-every N]\n"
           "         [--disconnect-after BYTES] [--baud N]\n";
}

bool CEmulatorCommandLine::Fail(const std::string& reason) {
    m_error = reason;
    return false;
}

bool CEmulatorCommandLine::Value(const std::vector<std::string>& arguments, std::size_t& at,
                                 std::string& value) {
    // A switch in last place has no value. Any argument that follows a switch is taken as its
    // value, even one that starts with dashes.
    if (at + 1 >= arguments.size())
        return Fail(arguments[at] + " needs a value");
    value = arguments[++at];
    return true;
}

bool CEmulatorCommandLine::Number(const std::vector<std::string>& arguments, std::size_t& at,
                                  long long low, long long& value) {
    std::string text;
    if (!Value(arguments, at, text))
        return false;
    // The whole text must be a decimal long long: "12x", an empty value or an overflowing one
    // fails, and so does anything below low. Since Value has advanced at, at - 1 names the switch.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size() || value < low)
        return Fail(arguments[at - 1] + ": " + text + " is not a number of at least " +
                    std::to_string(low));
    return true;
}

bool CEmulatorCommandLine::Switch(const std::string& name,
                                  const std::vector<std::string>& arguments, std::size_t& at) {
    long long number = 0;
    if (name == "--serve")
        serve = true;
    else if (name == "--help" || name == "-h")
        help = true;
    else if (name == "--version")
        version = true;
    else if (name == "--old-firmware")
        remote.oldFirmware = true;
    else if (name == "--link")
        return Value(arguments, at, link);
    else if (name == "--log")
        return Value(arguments, at, logFile);
    else if (name == "--state")
        return Value(arguments, at, remote.stateFolder);
    else if (name == "--model")
        return Value(arguments, at, remote.model);
    else if (name == "--oem")
        return Value(arguments, at, remote.oem);
    else if (name == "--learn-code") {
        std::string fault;
        if (!Value(arguments, at, remote.learnCode))
            return false;
        // The code is stored before it is checked, so after a failure remote.learnCode still holds
        // the rejected text.
        if (!CIrCode::FromText(remote.learnCode, &fault))
            return Fail("--learn-code: " + fault);
    } else if (name == "--battery") {
        // A failed Number has its message replaced by the range, so "--battery 300" and "--battery
        // x" both report 0 to 255.
        if (!Number(arguments, at, 0, number) || number > 255)
            return Fail("--battery takes 0 to 255");
        remote.battery = int(number);
    } else if (name == "--memory") {
        if (!Number(arguments, at, 1, number))
            return false;
        remote.memory = std::size_t(number);
    } else if (name == "--drop-every" || name == "--corrupt-every" ||
               name == "--disconnect-after") {
        if (!Number(arguments, at, 1, number))
            return false;
        // Each of the three switches writes its own field of the line options, and each needs at
        // least 1.
        CLineShaper::Options& line = server.line;
        (name == "--drop-every"      ? line.dropEvery
         : name == "--corrupt-every" ? line.corruptEvery
                                     : line.disconnectAfter) = std::size_t(number);
    } else if (name == "--baud") {
        if (!Number(arguments, at, 1, number) || number > 100000000)
            return Fail("--baud takes 1 to 100000000");
        server.line.baud = int(number);
    } else
        return Fail("unknown switch " + name);
    return true;
}

bool CEmulatorCommandLine::Parse(const std::vector<std::string>& arguments) {
    // Parsing stops at the first failure, and options set by earlier switches stay set.
    for (std::size_t at = 0; at < arguments.size(); ++at)
        if (!Switch(arguments[at], arguments, at))
            return false;
    return true;
}
