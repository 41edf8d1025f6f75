/*
 * Builds a standalone installer in stages. Build checks the source and the target, translates the
 * configuration into a device binary in a scratch folder, then Write reads the installer program,
 * the source and the binary and composes them into one file. That file is written atomically and
 * then marked executable. Every stage reports its reason through the error string and stops the
 * chain on failure. Translation goes through the "DATA" work folder exactly as a download does.
 */
#include "InstallableBuilder.h"

#include "AppContext.h"
#include "AppPaths.h"
#include "AtomicFile.h"
#include "DocVorn.h"
#include "Factory.h"
#include "FactoryVorn.h"
#include "InstallerLayout.h"
#include "ProductRecord.h"
#include "Translator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// Reads the whole file into bytes. It returns false when the file cannot be opened or the read hit
// an error; bytes may then hold a partial read.
bool ReadWhole(const std::string& path, std::string& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return file.error() == QFileDevice::NoError;
}

// Executable for whoever may read it, as a program the user built.
bool MarkExecutable(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    // Shifting the read bits right by two lands each one on its matching execute bit: 0644 gives
    // 0444, then 0111, so 0755; 0600 gives 0700.
    const mode_t read = status.st_mode & 0444;
    return ::chmod(path.c_str(), (status.st_mode & 07777) | (read >> 2)) == 0;
}

} // namespace

std::string CInstallableBuilder::DefaultInstallerProgram() {
    const std::string stripped = CAppPaths::FindShippedFile(StrippedInstaller);
    // The shipped stripped copy wins; otherwise the program beside the running one is used.
    return stripped.empty() ? CAppPaths::ProgramFolder() + "/" + InstallerProgram : stripped;
}

std::string CInstallableBuilder::Check(const std::string& source) {
    QFile file(QString::fromStdString(source));
    // isFile rejects folders and missing paths. These and an unopenable file all give the same
    // message.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return UnreadableText;
    // Any document type other than the ZT4700 record's gives WrongModelText.
    if (CFactory::GetDocumentType(source) != CProductRecord::ZT4700().docType)
        return WrongModelText;
    return {};
}

bool CInstallableBuilder::Translate(CDocVorn& document, const std::string& source,
                                    const std::string& binary, std::string& error) {
    // Set before loading, since the load is given only the document and takes the type and file
    // name from it.
    document.SetDocType(CProductRecord::ZT4700().docType);
    document.SetFileName(source);
    // The factory itself, not the application's document reader: that one may show windows,
    // and this runs on a worker thread.
    if (!CFactoryVorn().LoadArchitecture(&document)) {
        // A load failure is reported without the path, unlike a translation failure below.
        error = UnreadableText;
        return false;
    }
    if (!TranslateLoaded(document, binary, error)) {
        error = source + ": " + error;
        return false;
    }
    return true;
}

bool CInstallableBuilder::TranslateLoaded(CDocVorn& document, const std::string& binary,
                                          std::string& error) {
    // As a download does: the document and its pictures into "DATA", not packed.
    const std::string folder = CAppPaths::Folder("DATA");
    CFactoryVorn factory;
    factory.SetWorkFolder(folder);
    // Writes the document unpacked into "DATA"; the translator then reads the document file
    // written there.
    if (!factory.SaveArchitecture(&document, 0, std::string(), false)) {
        // The work folder is blamed, with the system's reason: the input is sound.
        error = "the configuration could not be written into the work folder " + folder + " (" +
                factory.GetWorkFolderError() + ")";
        return false;
    }
    const std::string xml = folder + "/" + CFactoryVorn::DocumentFileName;
    if (!CTranslator::Translate(xml, binary, CTranslator::DocumentToBinary,
                                document.GetApp().GetTraceLog())) {
        error = CTranslator::GetLastError();
        return false;
    }
    return true;
}

bool CInstallableBuilder::Write(const std::string& source, const std::string& binary,
                                const std::string& target, std::string& error) const {
    CInstallerLayout layout;
    layout.documentType = CProductRecord::ZT4700().docType;
    layout.distributor = distributor;
    layout.comments = comments;
    // The installer carries only the configuration's file name, not its folder.
    layout.configurationName = QFileInfo(QString::fromStdString(source)).fileName().toStdString();
    std::string program;
    const std::string programPath =
        installerProgram.empty() ? DefaultInstallerProgram() : installerProgram;
    // The inputs are read in this order, and the first one that fails names itself in the error.
    if (!ReadWhole(programPath, program)) {
        error = "cannot read the installer program " + programPath;
        return false;
    }
    if (!ReadWhole(source, layout.configuration)) {
        error = source + ": " + UnreadableText;
        return false;
    }
    if (!ReadWhole(binary, layout.deviceBinary)) {
        error = "cannot read the device binary " + binary;
        return false;
    }
    std::string file;
    // Compose joins the program and the payload into one buffer. The buffer is written atomically,
    // so a failed write leaves no partial installer.
    if (!layout.Compose(program, file, error) || !CAtomicFile::Write(target, file, error))
        return false;
    if (!MarkExecutable(target)) {
        error = "cannot mark " + target + " executable";
        // A file that cannot be marked executable is removed, keeping the whole-or-nothing rule.
        QFile::remove(QString::fromStdString(target));
        return false;
    }
    return true;
}

bool CInstallableBuilder::Build(CDocVorn& document, const std::string& source,
                                const std::string& target, std::string& error) const {
    error = Check(source);
    // Both checks run before any translation, so a bad source or target costs no work.
    if (!error.empty() || !CAtomicFile::CheckTarget(target, error))
        return false;
    // The scratch folder and the binary in it are removed when it goes out of scope, after Write
    // has read them.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        error = "cannot make a temporary folder: " + scratch.errorString().toStdString();
        return false;
    }
    const std::string binary = scratch.filePath("device.cf").toStdString();
    // Write runs only after translation has produced the binary.
    return Translate(document, source, binary, error) && Write(source, binary, target, error);
}
