/*
 * Holds one instance of each command and routes a command line to one of them by its first
 * argument. Run answers the two global options itself. It writes the usage to err with UsageError
 * on an empty or unknown name, and otherwise hands the remaining arguments to the command.
 * NeedsGraphics uses the same name lookup, so the choice of application object follows the same
 * rules as dispatch.
 */
#include "CliDispatcher.h"

#include "BuildCommand.h"
#include "CheckCommand.h"
#include "DownloadCommand.h"
#include "DumpCommand.h"
#include "IdentifyCommand.h"
#include "ImportCcfCommand.h"
#include "InfoCommand.h"
#include "IrCommand.h"
#include "MakeExeCommand.h"
#include "PortsCommand.h"
#include "RenderCommand.h"
#include "RevertCommand.h"
#include "TranslateCommand.h"
#include "UntranslateCommand.h"
#include "UploadCommand.h"
#include "Version.h"

#include <algorithm>

// The order of insertion is the order of the usage text and of the lookup; of two commands with
// the same name only the first could ever be found.
CCliDispatcher::CCliDispatcher() {
    m_commands.push_back(std::make_unique<CInfoCommand>());
    m_commands.push_back(std::make_unique<CDumpCommand>());
    m_commands.push_back(std::make_unique<CBuildCommand>());
    m_commands.push_back(std::make_unique<CCheckCommand>());
    m_commands.push_back(std::make_unique<CTranslateCommand>());
    m_commands.push_back(std::make_unique<CUntranslateCommand>());
    m_commands.push_back(std::make_unique<CMakeExeCommand>());
    m_commands.push_back(std::make_unique<CRenderCommand>());
    m_commands.push_back(std::make_unique<CImportCcfCommand>());
    m_commands.push_back(std::make_unique<CIrCommand>());
    m_commands.push_back(std::make_unique<CPortsCommand>());
    m_commands.push_back(std::make_unique<CIdentifyCommand>());
    m_commands.push_back(std::make_unique<CDownloadCommand>());
    m_commands.push_back(std::make_unique<CUploadCommand>());
    m_commands.push_back(std::make_unique<CRevertCommand>());
}

int CCliDispatcher::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    // With no arguments at all, the usage goes to err as a usage error, whereas --help prints it
    // to out with Success.
    if (args.empty()) {
        PrintUsage(err);
        return CCliCommand::UsageError;
    }
    const std::string& name = args.front();
    // Options are recognised only as the first argument; after a command name they reach the
    // command as ordinary arguments.
    if (name == "--version") {
        out << "tessaro-cli " << TESSARO_PRODUCT_VERSION << "\n";
        return CCliCommand::Success;
    }
    if (name == "--help" || name == "-h") {
        PrintUsage(out);
        return CCliCommand::Success;
    }
    CCliCommand* command = Find(name);
    if (!command) {
        err << "tessaro-cli: unknown command '" << name << "'\n";
        PrintUsage(err);
        return CCliCommand::UsageError;
    }
    // The command sees its arguments without its own name: for "build a.json b.zcf" it gets
    // {"a.json", "b.zcf"}.
    return command->Run({args.begin() + 1, args.end()}, out, err);
}

bool CCliDispatcher::NeedsGraphics(const std::vector<std::string>& args) const {
    // An empty or unknown command line needs no graphics, so usage and error text print under a
    // plain application object.
    const CCliCommand* command = args.empty() ? nullptr : Find(args.front());
    return command && command->NeedsGraphics();
}

void CCliDispatcher::PrintUsage(std::ostream& stream) const {
    stream << "usage: tessaro-cli --version\n"
              "       tessaro-cli --help\n";
    for (const auto& command : m_commands)
        stream << "       tessaro-cli " << command->Name() << " " << command->Arguments() << "\n";
    stream << "\ncommands:\n";
    // The summaries line up after the longest name.
    std::size_t column = 8;
    for (const auto& command : m_commands)
        column = std::max(column, command->Name().size() + 2);
    for (const auto& command : m_commands)
        stream << "  " << command->Name() << std::string(column - command->Name().size(), ' ')
               << command->Summary() << "\n";
    stream << "\nexit codes: 0 success, 1 failure (the message is on stderr), 2 wrong usage\n";
}

// Linear search over the fixed list; the first command whose Name matches wins.
CCliCommand* CCliDispatcher::Find(const std::string& name) const {
    for (const auto& command : m_commands) {
        if (command->Name() == name)
            return command.get();
    }
    return nullptr;
}
