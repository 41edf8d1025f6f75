#pragma once

#include <ostream>
#include <string>
#include <vector>

// One command of `tessaro-cli`. A command takes its arguments (those after its name) and the
// streams to write to, and answers the exit code, so that tests run commands in-process.
class CCliCommand {
public:
    enum ExitCode { Success = 0, Failure = 1, UsageError = 2 };

    virtual ~CCliCommand() = default;

    virtual std::string Name() const = 0;
    // The arguments as the usage text shows them ("FILE", "JSON OUT.zcf").
    virtual std::string Arguments() const = 0;
    // One line on what the command does.
    virtual std::string Summary() const = 0;
    virtual int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) = 0;
    // Whether the command paints text and so needs a graphical application object (made on
    // the offscreen platform); the others run under a plain one.
    virtual bool NeedsGraphics() const { return false; }

protected:
    // Checks the number of arguments; on a mismatch writes the command's usage and answers
    // false (the command then ends with UsageError).
    bool ExpectArguments(const std::vector<std::string>& args, std::size_t count,
                         std::ostream& err) const;
    // "tessaro-cli <name>: <message>" on the error stream.
    void Error(std::ostream& err, const std::string& message) const;
    // Copies a finished file (one that has been checked) over the user's target, whole or
    // not at all. False with the message on err.
    bool ReplaceTarget(const std::string& finished, const std::string& target,
                       std::ostream& err) const;
};
