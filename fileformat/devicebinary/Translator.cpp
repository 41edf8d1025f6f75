/*
 * Dispatches a translation by direction to a CDeviceBinaryWriter or CDeviceBinaryReader made for
 * the call, and keeps the failure reason in a per-thread string. The editor's entry point goes
 * through TranslateInWorkFolder, which resolves names without regard to case before translating.
 */
#include "Translator.h"

#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "PathNoCase.h"
#include "TraceLog.h"

namespace {

// Translations run on worker threads; each keeps its own reason.
thread_local std::string lastError;

} // namespace

bool CTranslator::Translate(const std::string& source, const std::string& destination,
                            int direction, CTraceLog* log) {
    // An unknown direction leaves done false, so the reason set below is kept.
    bool done = false;
    if (direction == DocumentToBinary) {
        CDeviceBinaryWriter writer(log);
        done = writer.Write(source, destination);
        lastError = writer.GetError();
    } else if (direction == BinaryToDocument) {
        CDeviceBinaryReader reader(log);
        done = reader.Read(source, destination);
        lastError = reader.GetError();
    } else {
        lastError = "unknown translation direction " + std::to_string(direction);
        if (log)
            log->WriteError("CTranslator::Translate: " + lastError);
    }
    // GetLastError promises an empty string after a success, whatever the reader or writer left.
    if (done)
        lastError.clear();
    return done;
}

bool CTranslator::TranslateInWorkFolder(const std::string& source, const std::string& destination,
                                        int direction, CTraceLog* log) {
    // Both names are resolved first; Translate then uses the resolved paths as given.
    return Translate(CPathNoCase::Resolve(source), CPathNoCase::Resolve(destination), direction,
                     log);
}

const std::string& CTranslator::GetLastError() {
    return lastError;
}

// The reserved value is ignored and no log is passed, so refusals only reach GetLastError.
bool ZT4700_Translate(std::string source, std::string destination, int direction, int reserved) {
    (void)reserved; // always 0
    return CTranslator::TranslateInWorkFolder(source, destination, direction);
}
