/*
 * Screens a configuration file before a document is made for it: Check reads the archive's global
 * comment as a type header and compares its type with the product record and its version with the
 * editor's, telling the user through the prompt why a file is refused. When the header cannot be
 * understood, UnreadableReason goes from the file's existence through its permissions and size to
 * the archive itself and names the first cause the user can act on. Read-only files lose their
 * write protection for good in ReadHeader, but only for the time of the reading in
 * WasSavedInAdvancedMode.
 */
#include "OpenCheck.h"

#include "Compression.h"
#include "Factory.h"
#include "ProductRecord.h"
#include "Prompt.h"
#include "ZcfFileMode.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

// A file that does not exist counts as writable, and only the owner's write bit is looked at.
bool IsReadOnly(const QString& path) {
    return QFile::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

void SetReadOnly(const QString& path, bool readOnly) {
    QFileDevice::Permissions permissions = QFile::permissions(path);
    // Making a file read-only clears every write bit, but making it writable sets only the owner
    // and user bits, so group and other write permission are not given back.
    if (readOnly)
        permissions &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                         QFileDevice::WriteGroup | QFileDevice::WriteOther);
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    QFile::setPermissions(path, permissions);
}

// An archive comment as a message may show it: printable, on one line, short.
std::string Shown(const std::string& header) {
    constexpr std::size_t Longest = 40;
    std::string shown;
    // Only the first 40 characters are shown, and each byte outside printable ASCII becomes a
    // space; a 50-character header shows as those 40 followed by "...", while a 40-character one
    // shows without it.
    for (const char c : header.substr(0, Longest))
        shown += c >= 0x20 && c < 0x7F ? c : ' ';
    return header.size() > Longest ? shown + "..." : shown;
}

} // namespace

// The archive's directory is read once for the whole header: a configuration with many
// pictures has a long one.
std::string COpenCheck::ReadHeader(const std::string& path) const {
    std::string header = CCompression::GetGlobalComment(path);
    const QString file = QString::fromStdString(path);
    // Only an unreadable header on a read-only file leads to a second read, and the file stays
    // writable afterwards.
    if (CFactory::TypeFromHeader(header) == -1 && IsReadOnly(file)) {
        SetReadOnly(file, false);
        header = CCompression::GetGlobalComment(path);
    }
    return header;
}

std::string COpenCheck::NamedReason(const std::string& path, const std::string& header) {
    const QFileInfo file(QString::fromStdString(path));
    // Gives, for instance, "panel.zcf: the file is empty.": the file name without its folder, then
    // the reason.
    return file.fileName().toStdString() + ": " + UnreadableReason(path, header) + ".";
}

// What the user can act on, from the file's place up to its header.
std::string COpenCheck::UnreadableReason(const std::string& path, const std::string& header) {
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return "the file does not exist";
    if (file.isDir())
        return "it is a folder, not a file";
    if (!file.isReadable())
        return "the file cannot be read (permission denied)";
    if (file.size() == 0)
        return "the file is empty";
    std::vector<CCompression::File> none;
    // The filter answers false for every entry, so nothing is collected into none; the call only
    // shows whether the archive can be read at all, and gives its read error when it cannot.
    if (!CCompression::Read(path, none, [](const std::string&) { return false; }))
        return CCompression::GetReadError();
    // The archive reads, so the fault lies in the header: either it is missing, or it is present
    // but of no known type.
    if (header.empty())
        return "the archive has no type header";
    return "the archive's type header is not understood (\"" + Shown(header) + "\")";
}

COpenCheck::Result COpenCheck::Check(const std::string& path, bool bDetailedPathText) {
    const std::string header = ReadHeader(path);
    const int type = CFactory::TypeFromHeader(header);
    // Only this refusal also sets the status back to "Ready".
    if (type == -1) {
        const std::string text =
            bDetailedPathText
                ? "The Configuration name or path is invalid.Try these suggestions:\n* Check the "
                  "file permissions for the configuration file or drive.\n* Use the Open dialog "
                  "box to locate the configuration file.\n(" +
                      path + ")"
                : std::string("Could not load the configuration file.");
        m_prompt.Ask(text + "\n\n" + NamedReason(path, header), "Invalid Path",
                     CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        m_prompt.ShowStatus("Ready");
        return Result::Refused;
    }
    if (type != m_product.docType) {
        m_prompt.Ask("This file type cannot be opened by this editor.", "", CPrompt::Buttons::Ok,
                     CPrompt::Icon::Warning);
        return Result::Refused;
    }
    const int major = CFactory::MajorFromHeader(header);
    const int minor = CFactory::MinorFromHeader(header);
    // With an editor at 3.2, a file of 4.0 is refused, 3.5 asks the user, and 2.9 or 3.1 opens,
    // because the minor number is compared only when the major numbers are equal.
    if (major > m_product.versionMajor) {
        m_prompt.Ask("The ZCF File you are trying to open is not supported by this Editor. \n"
                     "Please install latest version of the Editor",
                     "Incorrect Version of Editor", CPrompt::Buttons::Ok, CPrompt::Icon::Warning);
        return Result::Refused;
    }
    if (major == m_product.versionMajor && minor > m_product.versionMinor) {
        const std::string text =
            "Warning: You are attempting to open an ZCF format " + std::to_string(major) + "." +
            std::to_string(minor) +
            ". Some features might not be recognized by this version of Halvex Tessaro and might "
            "be lost when saving.  Continue open?";
        if (m_prompt.Ask(text, "", CPrompt::Buttons::YesNo, CPrompt::Icon::Question) !=
            CPrompt::Answer::Yes)
            return Result::Refused;
    }
    return Result::Open;
}

bool COpenCheck::WasSavedInAdvancedMode(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // Only a file that was read-only is made read-only again, so a writable file's permissions are
    // left untouched.
    const bool readOnly = IsReadOnly(file);
    if (readOnly)
        SetReadOnly(file, false);
    const bool advanced = CZcfFileMode::IsAdvancedFile(path);
    if (readOnly)
        SetReadOnly(file, true);
    return advanced;
}
