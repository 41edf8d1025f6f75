/*
 * Reads each named file with CIrFileReader, printing its sendable codes on the output and its
 * problems and stopping error on the error stream. Every file is read, even when an earlier one
 * yields nothing.
 */
#include "IrReadCommand.h"

#include "CliCommand.h"
#include "IrFileReader.h"
#include "ProgramName.h"

std::string CIrReadCommand::Field(const std::string& name) {
    std::string field = name;
    // Each byte below 0x20, and DEL, becomes a blank, e.g. "Vol\tUp" prints as "Vol Up"; bytes
    // above 0x7f pass unchanged.
    for (char& c : field)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return field;
}

std::string CIrReadCommand::Where(const std::string& file, int line) {
    // A line of 0 or less leaves out the ":LINE" part, giving "... ir read FILE: ".
    return CProgramName::Get() + " ir read: " + file +
           (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
}

void CIrReadCommand::Report(const std::string& file, const CIrFileCodes& codes, std::ostream& out,
                            std::ostream& err) {
    for (const CIrFileCodes::Code& code : codes.GetCodes())
        out << Field(code.remote) << '\t' << Field(code.function) << '\t' << code.text << '\n';
    for (const CIrFileCodes::Problem& problem : codes.GetProblems())
        err << Where(file, problem.line) << '"' << Field(problem.remote) << "\" \""
            << Field(problem.function) << "\": " << problem.reason << " ["
            << CIrFileCodes::KindName(problem.kind) << "]\n";
    if (codes.HasError())
        err << Where(file, codes.GetErrorLine()) << codes.GetError() << " [file error]\n";
}

int CIrReadCommand::Run(const std::vector<std::string>& files, std::ostream& out,
                        std::ostream& err) {
    if (files.empty()) {
        err << "usage: " << CProgramName::Get() << " ir read FILE...\n";
        return CCliCommand::UsageError;
    }
    bool any = false;
    for (const std::string& file : files) {
        const CIrFileCodes codes = CIrFileReader::ReadFile(file);
        Report(file, codes, out, err);
        // Problems and file errors do not change the exit code; only whether some file gave a code
        // does.
        any = any || !codes.GetCodes().empty();
    }
    out.flush();
    return any ? CCliCommand::Success : CCliCommand::Failure;
}
