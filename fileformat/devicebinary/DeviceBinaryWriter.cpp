/*
 * Produces device binary bytes from a configuration document in two ways. Encode collects a
 * document into binary content and encodes it, turning a CDeviceBinaryError into a refusal. Write
 * checks that the document file exists and reads it into a fresh document with its own scripted
 * prompt and app context. It then refuses a link loop, reads the mode from the file's root tag,
 * encodes, and hands the bytes to CAtomicFile. Every refusal goes through Fail, which keeps the
 * reason and logs it.
 */
#include "DeviceBinaryWriter.h"

#include "AppContext.h"
#include "AtomicFile.h"
#include "DeviceBinaryCollector.h"
#include "DeviceBinaryEncoder.h"
#include "DeviceBinaryError.h"
#include "DocVorn.h"
#include "LinkLoopCheck.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "ZcfDocumentIO.h"
#include "ZcfFileMode.h"
#include "ZcfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

// The root tag stands at the top of the document, after the prolog and its comment.
constexpr qint64 RootTagSearch = 64 * 1024;

} // namespace

bool CDeviceBinaryWriter::Encode(const CDocVorn& document, bool advancedMode,
                                 std::vector<std::uint8_t>& bytes) {
    try {
        bytes =
            CDeviceBinaryEncoder::Encode(CDeviceBinaryCollector::Collect(document, advancedMode));
    } catch (const CDeviceBinaryError& error) {
        return Fail(std::string("the configuration cannot go into the remote: ") + error.what());
    }
    // Clearing on success keeps GetError about the last operation; a Write that gets past Encode
    // relies on this.
    m_error.clear();
    return true;
}

bool CDeviceBinaryWriter::Write(const std::string& xmlPath, const std::string& binaryPath) {
    // The error_code overload reports a filesystem error as a missing document instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(xmlPath, error))
        return Fail("no configuration document \"" + xmlPath + "\"");
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app(prompt, m_pLog, io);
    CDocVorn document(app);
    document.SetTraceLog(m_pLog);
    // The document's own folder is passed to the reader, so pictures are found relative to it.
    const std::string folder =
        QFileInfo(QString::fromStdString(xmlPath)).absolutePath().toStdString();
    if (!CZcfReader().Read(xmlPath, folder, document))
        return Fail("the configuration document \"" + xmlPath + "\" cannot be read");
    // A chain of links back to its start would make the remote run forever.
    if (const std::string loop = CLinkLoopCheck(document).FindLoop(); !loop.empty())
        return Fail(loop);
    std::vector<std::uint8_t> bytes;
    // The mode comes from the file's text, not from the document just read, so the file is opened
    // a second time.
    if (!Encode(document, IsAdvancedModeDocument(xmlPath), bytes))
        return false;
    // Creates the destination folder so a binary can go into a folder that does not exist yet.
    QDir().mkpath(QFileInfo(QString::fromStdString(binaryPath)).absolutePath());
    std::string reason;
    if (!CAtomicFile::Write(binaryPath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                            reason))
        return Fail("the device binary \"" + binaryPath + "\" cannot be written (" + reason + ")");
    return true;
}

bool CDeviceBinaryWriter::IsAdvancedModeDocument(const std::string& xmlPath) {
    QFile file(QString::fromStdString(xmlPath));
    // A document that cannot be opened counts as not advanced.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first RootTagSearch bytes are searched for the root tag.
    const QByteArray head = file.read(RootTagSearch);
    return CZcfFileMode::IsAdvancedDocument(
        std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
}

bool CDeviceBinaryWriter::Fail(const std::string& reason) {
    m_error = reason;
    if (m_pLog)
        m_pLog->WriteError("CDeviceBinaryWriter: " + reason);
    return false;
}
