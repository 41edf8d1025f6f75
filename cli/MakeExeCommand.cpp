/*
 * Builds an installer. TakeTexts lifts the distributor and comments texts out of the arguments
 * into the builder, and the source and target are checked. The configuration is then translated
 * into a device binary in a scratch folder of a CCliSession. Finally CInstallableBuilder writes
 * the target from the source and that binary.
 */
#include "MakeExeCommand.h"

#include "AtomicFile.h"
#include "CliSession.h"

#include <QFileInfo>

bool CMakeExeCommand::TakeTexts(std::vector<std::string>& args, std::ostream& err) {
    for (std::size_t i = 0; i < args.size();) {
        std::string* text = args[i] == "--distributor" ? &m_builder.distributor
                            : args[i] == "--comments"  ? &m_builder.comments
                                                       : nullptr;
        if (!text) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) {
            Error(err, args[i] + " needs a text");
            return false;
        }
        *text = args[i + 1];
        // The option and its text are erased while i stays put, so the argument that moved into
        // place i is examined next; a repeated option keeps its last text.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
    return true;
}

// The translation runs in the command's own session, so that its reasons reach the error
// stream as those of `translate` do.
int CMakeExeCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    std::vector<std::string> rest = args;
    if (!TakeTexts(rest, err) || !ExpectArguments(rest, 2, err))
        return UsageError;
    const std::string& source = rest[0];
    const std::string& target = rest[1];
    // Source and target are checked before a session is made, so a refused file costs no
    // translation.
    if (const std::string refusal = CInstallableBuilder::Check(source); !refusal.empty()) {
        Error(err, source + ": " + refusal);
        return Failure;
    }
    std::string error;
    if (!CAtomicFile::CheckTarget(target, error)) {
        Error(err, error);
        return Failure;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    const std::string binary = session.ScratchFolder("make-exe") + "/device.cf";
    if (!Translate(session, source, binary, err))
        return Failure;
    if (!m_builder.Write(source, binary, target, error)) {
        Error(err, error);
        return Failure;
    }
    out << source << ": installer written to " << target << " ("
        << QFileInfo(QString::fromStdString(target)).size() << " bytes)\n";
    return Success;
}
