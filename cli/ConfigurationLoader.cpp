#include "ConfigurationLoader.h"

#include "CliSession.h"
#include "Compression.h"
#include "DocVorn.h"
#include "LinkLoopCheck.h"
#include "OpenCheck.h"
#include "ProductRecord.h"
#include "ZcfFileMode.h"

bool CConfigurationLoader::Load(const std::string& path, CDocVorn& document) {
    CPrompt& prompt = m_session.App().GetPrompt();
    const CProductRecord product = CProductRecord::ZT4700();
    if (COpenCheck(prompt, product).Check(path) != COpenCheck::Result::Open) {
        TellArchiveRefusal(path);
        return false;
    }
    if (m_session.App().GetDocumentIO().Load(document, path)) {
        // Opened all the same, so that the user can mend it.
        if (const std::string loop = CLinkLoopCheck(document).FindLoop(); !loop.empty())
            prompt.Tell("Warning: " + loop + "; the remote would run these links forever.");
        return true;
    }
    prompt.Tell("Could not load the configuration file.");
    for (const std::string& reason : m_session.LoggedErrors())
        prompt.Tell(reason);
    return false;
}

// The editor's message for a file it cannot open says nothing of why; a file whose archive is
// refused gets the reason (a missing file, a truncated archive, an unsafe entry name).
void CConfigurationLoader::TellArchiveRefusal(const std::string& path) const {
    std::vector<CCompression::File> none;
    if (!CCompression::Read(path, none, [](const std::string&) { return false; }))
        m_session.App().GetPrompt().Tell(path + ": " + CCompression::GetReadError());
}

QString CConfigurationLoader::Mode(const std::string& path) const {
    return CZcfFileMode::Read(path);
}
