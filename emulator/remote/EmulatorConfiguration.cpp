/*
 * Loads the configuration the emulator runs, either straight from a configuration file or from a
 * device binary that is first turned back into a document, packed into a configuration file in a
 * scratch folder, and then loaded as any other. The constructor points TESSARO_HOME at a fresh
 * temporary folder before it creates the CLI session, and the destructor drops the document and
 * the session before it puts the variable back. Load clears the last result, checks the file and
 * picks the route by suffix. Each failure goes through Fail, which stores the reason for GetError
 * and answers false.
 */
#include "EmulatorConfiguration.h"

#include "CliSession.h"
#include "Compression.h"
#include "ConfigurationLoader.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "Translator.h"

#include <QDir>
#include <QFileInfo>

namespace {

// This variable is set before the session is created and restored by the destructor.
constexpr const char* HomeVariable = "TESSARO_HOME";

} // namespace

// QTemporaryDir replaces the XXXXXX with a unique suffix. m_home is declared first, so the folder
// exists before the environment is changed.
CEmulatorConfiguration::CEmulatorConfiguration()
    : m_home(QDir::tempPath() + "/tessaro-emulator-XXXXXX") {
    // Both the presence and the value are kept, so that a variable that was absent is unset again
    // rather than left set to an empty value.
    m_hadHome = qEnvironmentVariableIsSet(HomeVariable);
    m_oldHome = qgetenv(HomeVariable);
    // When the folder could not be made, the variable stays as it was, and Load then fails on
    // isValid.
    if (m_home.isValid())
        qputenv(HomeVariable, QFile::encodeName(m_home.path()));
    // The session is given m_messages, and LoadFile takes a failed load's reason from that stream.
    m_session = std::make_unique<CCliSession>(m_messages);
}

CEmulatorConfiguration::~CEmulatorConfiguration() {
    // The document and the session go before the variable is restored, so neither outlives the
    // home it was created under.
    m_document.reset();
    m_session.reset();
    if (m_hadHome)
        qputenv(HomeVariable, m_oldHome);
    else
        qunsetenv(HomeVariable);
}

bool CEmulatorConfiguration::IsDeviceBinary(const std::string& path) {
    // The comparison ignores case, so "a.CF" counts as a binary. A path with no suffix compares ""
    // and does not count.
    return QFileInfo(QString::fromStdString(path)).suffix().compare("cf", Qt::CaseInsensitive) == 0;
}

bool CEmulatorConfiguration::Load(const std::string& path) {
    m_document.reset();
    m_error.clear();
    // Emptying the stream means a failure reason comes only from this load.
    m_messages.str({});
    if (!m_home.isValid() || !m_session->IsValid())
        return Fail("cannot create a temporary folder");
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        return Fail(path + ": no such file");
    if (!info.isFile() || !info.isReadable())
        return Fail(path + ": the file cannot be read");
    return IsDeviceBinary(path) ? LoadDeviceBinary(path) : LoadFile(path);
}

// As an upload does: the binary back into a configuration document with its pictures, packed
// into a configuration file, which then opens as any other.
bool CEmulatorConfiguration::LoadDeviceBinary(const std::string& path) {
    const std::string folder = m_session->ScratchFolder("binary");
    const std::string xml = folder + "/" + CFactoryVorn::DocumentFileName;
    // The binary becomes a document file with the name CFactoryVorn expects, written inside the
    // scratch folder that is packed next.
    if (!CTranslator::Translate(path, xml, CTranslator::BinaryToDocument,
                                m_session->App().GetTraceLog()))
        return Fail(path + ": " + CTranslator::GetLastError());
    const std::string packed = m_session->ScratchFolder("packed") + "/configuration.zcf";
    CDocVorn scratch(m_session->App());
    // The whole folder is compressed, with the type header taken from a blank document.
    if (!CCompression::Compress(folder, packed, CFactoryVorn::TypeHeader(scratch)))
        return Fail(path + ": the configuration could not be unpacked (" +
                    CCompression::GetWriteError() + ")");
    // A failed LoadFile has already set m_error, and it is prefixed here with the binary's path.
    // Fail answers false, so the whole expression is false.
    return LoadFile(packed) || Fail(path + ": " + m_error);
}

bool CEmulatorConfiguration::LoadFile(const std::string& path) {
    auto document = std::make_unique<CDocVorn>(m_session->App());
    if (!CConfigurationLoader(*m_session).Load(path, *document)) {
        std::string reason = m_messages.str();
        // Trailing newlines and spaces are stripped: "bad tag\n \n" becomes "bad tag".
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        return Fail(reason.empty() ? path + ": the configuration could not be loaded" : reason);
    }
    // The document is kept only on success. Load has already reset it, so after a failure
    // Document() is null.
    m_document = std::move(document);
    return true;
}

bool CEmulatorConfiguration::Fail(const std::string& reason) {
    m_error = reason;
    return false;
}
