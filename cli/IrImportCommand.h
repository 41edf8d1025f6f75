#pragma once

#include <ostream>
#include <string>
#include <vector>

// `tessaro-cli ir import FILE... [--device-type NAME] [--brand NAME] [--data-source NAME]`:
// puts the codes of IR code files into the IR code database (data source "QM140DAT" unless
// named), each remote of a file a code set under the device type and brand. Each file goes in
// whole or not at all; one line per file on the output says what it added, the line starting
// with its place among the files ("[3/40] FILE: ..."), so a long import shows how far it is.
// A file that is not imported gets one line with the reason on the error stream. A device type
// or brand the database cannot store as it is (blank, too long, a character beyond Latin-1) is
// refused before anything is imported. Exit 0 when every file was imported, 1 when one was
// not, 2 on wrong usage or a wrong name.
class CIrImportCommand {
public:
    static constexpr const char* DefaultDataSource = "QM140DAT";

    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    struct Options {
        std::vector<std::string> files;
        std::string deviceType;
        std::string brand;
        std::string dataSource = DefaultDataSource;
    };
    static bool Parse(const std::vector<std::string>& args, Options& options);
    static int Usage(std::ostream& err);
    // Whether the device type and brand can be stored as they are; false with the reason on err.
    static bool NamesFit(const Options& options, std::ostream& err);
    static bool NameFits(const char* option, const std::string& value, const char* what,
                         std::ostream& err);
};
