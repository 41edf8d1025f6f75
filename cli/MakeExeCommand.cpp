#include "MakeExeCommand.h"

#include "AtomicFile.h"
#include "CliSession.h"
#include "Factory.h"
#include "InstallerLayout.h"
#include "ProductRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

bool ReadWhole(const std::string& path, std::string& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return file.error() == QFileDevice::NoError;
}

// The installer shipped beside this program.
std::string InstallerProgramPath() {
    return QCoreApplication::applicationDirPath().toStdString() + "/" +
           CMakeExeCommand::InstallerProgram;
}

// Executable for whoever may read it, as a program the user built.
bool MarkExecutable(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    const mode_t read = status.st_mode & 0444;
    return ::chmod(path.c_str(), (status.st_mode & 07777) | (read >> 2)) == 0;
}

} // namespace

bool CMakeExeCommand::TakeTexts(std::vector<std::string>& args, std::ostream& err) {
    for (std::size_t i = 0; i < args.size();) {
        std::string* text = args[i] == "--distributor" ? &m_distributor
                            : args[i] == "--comments"  ? &m_comments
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
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
    return true;
}

bool CMakeExeCommand::CheckSource(const std::string& source, std::ostream& err) const {
    QFile file(QString::fromStdString(source));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        Error(err, source + ": " + UnreadableText);
        return false;
    }
    if (CFactory::GetDocumentType(source) != CProductRecord::ZT4700().docType) {
        Error(err, source + ": " + WrongModelText);
        return false;
    }
    return true;
}

int CMakeExeCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    std::vector<std::string> rest = args;
    if (!TakeTexts(rest, err) || !ExpectArguments(rest, 2, err))
        return UsageError;
    const std::string& source = rest[0];
    const std::string& target = rest[1];
    if (!CheckSource(source, err))
        return Failure;
    std::string error;
    if (!CAtomicFile::CheckTarget(target, error)) {
        Error(err, error);
        return Failure;
    }
    CCliSession session(err);
    if (!session.IsValid())
        return Failure;
    const std::string binary = session.ScratchFolder("make-exe") + "/device.cf";
    if (!Translate(session, source, binary, err) || !Write(source, binary, target, err))
        return Failure;
    out << source << ": installer written to " << target << " ("
        << QFileInfo(QString::fromStdString(target)).size() << " bytes)\n";
    return Success;
}

bool CMakeExeCommand::Write(const std::string& source, const std::string& binary,
                            const std::string& target, std::ostream& err) const {
    CInstallerLayout layout;
    layout.documentType = CProductRecord::ZT4700().docType;
    layout.distributor = m_distributor;
    layout.comments = m_comments;
    layout.configurationName = QFileInfo(QString::fromStdString(source)).fileName().toStdString();
    std::string program;
    const std::string programPath = InstallerProgramPath();
    if (!ReadWhole(programPath, program)) {
        Error(err, "cannot read the installer program " + programPath);
        return false;
    }
    if (!ReadWhole(source, layout.configuration)) {
        Error(err, source + ": " + UnreadableText);
        return false;
    }
    if (!ReadWhole(binary, layout.deviceBinary)) {
        Error(err, "cannot read the device binary " + binary);
        return false;
    }
    std::string file;
    std::string error;
    if (!layout.Compose(program, file, error) || !CAtomicFile::Write(target, file, error)) {
        Error(err, error);
        return false;
    }
    if (!MarkExecutable(target)) {
        Error(err, "cannot mark " + target + " executable");
        QFile::remove(QString::fromStdString(target));
        return false;
    }
    return true;
}
