#include "ConfigurationLoader.h"

#include "CliSession.h"
#include "DocVorn.h"
#include "LinkLoopCheck.h"
#include "OpenCheck.h"
#include "ProductRecord.h"
#include "ZcfFileMode.h"

bool CConfigurationLoader::Load(const std::string& path, CDocVorn& document) {
    CPrompt& prompt = m_session.App().GetPrompt();
    const CProductRecord product = CProductRecord::ZT4700();
    // A refusal names the file and its reason under the editor's message.
    if (COpenCheck(prompt, product).Check(path) != COpenCheck::Result::Open)
        return false;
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

QString CConfigurationLoader::Mode(const std::string& path) const {
    return CZcfFileMode::Read(path);
}
