/*
 * Shared helpers of every command: a usage check, error lines prefixed with the program and
 * command name, and an all-or-nothing copy of a finished file over a target through CAtomicFile.
 */
#include "CliCommand.h"

#include "AtomicFile.h"
#include "ProgramName.h"

#include <QFile>

bool CCliCommand::ExpectArguments(const std::vector<std::string>& args, std::size_t count,
                                  std::ostream& err) const {
    if (args.size() == count)
        return true;
    // The usage line is built from the command's own Name and Arguments.
    err << "usage: " << CProgramName::Get() << " " << Name() << " " << Arguments() << "\n";
    return false;
}

void CCliCommand::Error(std::ostream& err, const std::string& message) const {
    err << CProgramName::Get() << " " << Name() << ": " << message << "\n";
}

bool CCliCommand::ReplaceTarget(const std::string& finished, const std::string& target,
                                std::ostream& err) const {
    QFile source(QString::fromStdString(finished));
    if (!source.open(QIODevice::ReadOnly)) {
        Error(err, "cannot read " + finished + ": " + source.errorString().toStdString());
        return false;
    }
    // The whole finished file is read into memory before the target is touched; a failed write
    // reports CAtomicFile's reason unchanged.
    const QByteArray bytes = source.readAll();
    std::string reason;
    if (!CAtomicFile::Write(target, {bytes.constData(), std::size_t(bytes.size())}, reason)) {
        Error(err, reason);
        return false;
    }
    return true;
}
