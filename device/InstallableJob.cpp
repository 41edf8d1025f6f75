/*
 * Runs the installer build as a progress job, placing the builder's reason into the job's error.
 */
#include "InstallableJob.h"

#include "JobState.h"

bool CInstallableJob::Run() {
    State().SetProgressText("Building the installer...");
    return m_builder.Build(m_document, m_source, m_target, *m_error);
}
