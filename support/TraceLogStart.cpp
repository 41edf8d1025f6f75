/*
 * Opens a program's trace log at start. The threshold is taken from the settings first, then the
 * application folder is made and the log file is opened inside it.
 */
#include "TraceLogStart.h"

#include "AppPaths.h"
#include "Registry.h"
#include "TraceLog.h"

#include <QDir>

std::string CTraceLogStart::Path(const std::string& programName) {
    return CAppPaths::Folder(programName + ".log");
}

bool CTraceLogStart::Open(CTraceLog& log, const std::string& programName,
                          const CRegistry& settings) {
    log.SetThreshold(settings.GetRegistryValue(LogLevelSetting));
    // A first start finds no application folder yet.
    QDir().mkpath(QString::fromStdString(CAppPaths::GetApplicationFolder()));
    return log.Open(Path(programName));
}
