#pragma once

#include "InstallableBuilder.h"
#include "WorkerThread.h"

#include <memory>
#include <string>

class CDocVorn;

// Builds an installer on a worker thread, so that the progress dialog stays responsive while
// the configuration is loaded and translated. The document it loads into is made and
// destroyed by the owner on the window's thread, which waits for the job to end. The reason of a
// failure is left in the shared text for the window's thread to show.
class CInstallableJob : public CWorkerThread {
public:
    CInstallableJob(CDocVorn& document, CInstallableBuilder builder, std::string source,
                    std::string target, std::shared_ptr<std::string> error)
        : m_document(document), m_builder(std::move(builder)), m_source(std::move(source)),
          m_target(std::move(target)), m_error(std::move(error)) {}

protected:
    bool Run() override;

private:
    CDocVorn& m_document;
    CInstallableBuilder m_builder;
    std::string m_source;
    std::string m_target;
    std::shared_ptr<std::string> m_error;
};
