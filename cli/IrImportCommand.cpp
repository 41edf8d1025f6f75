/*
 * Runs the ir import command. Parse turns the arguments into Options, NamesFit checks the device
 * type and brand, and only then is the ODBC data source opened and each file handed to
 * CIrCodeImport in turn. A usage fault returns before any database work, and a database that
 * cannot be opened ends the run with Failure. A failed file is reported and skipped, and the exit
 * code records whether any file failed.
 */
#include "IrImportCommand.h"

#include "CeDatabase.h"
#include "CliCommand.h"
#include "CliPrompt.h"
#include "IrCodeImport.h"
#include "ProgramName.h"
#include "Registry.h"
#include "Version.h"

// An option that takes a value consumes the next argument. A missing or empty value fails the
// parse, and so does any other argument of two or more characters that starts with '-'. A lone "-"
// counts as a file, and a repeated option keeps its last value.
bool CIrImportCommand::Parse(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string* value = arg == "--device-type"   ? &options.deviceType
                             : arg == "--brand"       ? &options.brand
                             : arg == "--data-source" ? &options.dataSource
                                                      : nullptr;
        if (value) {
            if (++i == args.size() || args[i].empty())
                return false;
            *value = args[i];
        } else if (arg.size() > 1 && arg.front() == '-')
            return false;
        else
            options.files.push_back(arg);
    }
    // Without at least one file there is nothing to import, so that is a usage error too.
    return !options.files.empty();
}

int CIrImportCommand::Usage(std::ostream& err) {
    err << "usage: " << CProgramName::Get()
        << " ir import FILE... [--device-type NAME] [--brand NAME] [--data-source NAME]\n";
    return CCliCommand::UsageError;
}

bool CIrImportCommand::NameFits(const char* option, const std::string& value, const char* what,
                                std::ostream& err) {
    if (value.empty()) // not given: the default name
        return true;
    // The name is decoded from UTF-8 so that NameProblem judges its characters rather than its
    // bytes; an empty problem text means the name fits.
    const std::string problem =
        CIrCodeImport::NameProblem(QString::fromUtf8(value.data(), qsizetype(value.size())), what);
    if (problem.empty())
        return true;
    err << CProgramName::Get() << " ir import: " << option << " \"" << value << "\": " << problem
        << "\n";
    return false;
}

// The names are checked before the database is opened, so that a wrong one stores nothing.
bool CIrImportCommand::NamesFit(const Options& options, std::ostream& err) {
    return NameFits("--device-type", options.deviceType, "device type", err) &&
           NameFits("--brand", options.brand, "brand", err);
}

int CIrImportCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    Options options;
    if (!Parse(args, options))
        return Usage(err);
    if (!NamesFit(options, err))
        return CCliCommand::UsageError;
    CCliPrompt prompt(err);
    const CRegistry settings(TESSARO_PRODUCT_VERSION);
    CCeDatabase database(prompt, &settings);
    // The data source name becomes an ODBC connection string, e.g. the default gives
    // "ODBC;DSN=QM140DAT".
    if (!database.OpenDatabase("ODBC;DSN=" + options.dataSource)) {
        err << CProgramName::Get() << " ir import: the IR code database \"" << options.dataSource
            << "\" cannot be opened\n";
        return CCliCommand::Failure;
    }
    CIrCodeImport import(*database.GetDatabase(), options.deviceType, options.brand);
    const std::string total = std::to_string(options.files.size());
    bool all = true;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const CIrCodeImport::FileResult result = import.ImportFile(options.files[i]);
        // The place is 1-based: the third of forty files gives "[3/40] ".
        const std::string place = "[" + std::to_string(i + 1) + "/" + total + "] ";
        if (!result.Imported()) {
            all = false;
            // Flushing the output before writing the error keeps the lines in file order when both
            // streams go to one terminal.
            out.flush();
            err << CProgramName::Get() << " ir import: " << place << result.file
                << ": not imported: " << result.error << "\n";
            continue;
        }
        out << place << result.file << ": " << result.added << " added, " << result.changed
            << " changed, " << result.unchanged << " unchanged, " << result.refused
            << " cannot be sent\n";
        out.flush();
    }
    return all ? CCliCommand::Success : CCliCommand::Failure;
}
