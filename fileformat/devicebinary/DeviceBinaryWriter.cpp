#include "DeviceBinaryWriter.h"

#include "AppContext.h"
#include "DeviceBinaryCollector.h"
#include "DeviceBinaryEncoder.h"
#include "DeviceBinaryError.h"
#include "DocVorn.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "ZcfFileMode.h"
#include "ZcfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
    m_error.clear();
    return true;
}

bool CDeviceBinaryWriter::Write(const std::string& xmlPath, const std::string& binaryPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(xmlPath, error))
        return Fail("no configuration document \"" + xmlPath + "\"");
    CScriptedPrompt prompt;
    CAppContext app(prompt, m_pLog);
    CDocVorn document(app);
    document.SetTraceLog(m_pLog);
    const std::string folder =
        QFileInfo(QString::fromStdString(xmlPath)).absolutePath().toStdString();
    if (!CZcfReader().Read(xmlPath, folder, document))
        return Fail("the configuration document \"" + xmlPath + "\" cannot be read");
    std::vector<std::uint8_t> bytes;
    if (!Encode(document, IsAdvancedModeDocument(xmlPath), bytes))
        return false;
    const QString target = QString::fromStdString(binaryPath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // A temporary file renamed over the old one once complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return Fail("the device binary \"" + binaryPath + "\" cannot be written");
    return true;
}

bool CDeviceBinaryWriter::IsAdvancedModeDocument(const std::string& xmlPath) {
    QFile file(QString::fromStdString(xmlPath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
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
