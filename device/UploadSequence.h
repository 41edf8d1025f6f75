#pragma once

#include "CommunicatorVorn.h"
#include "ProductRecord.h"

#include <string>

class CJobState;
class CTraceLog;

// Fetches the configuration stored in the remote, as the upload worker runs it: empty the
// work folders, identify the remote, receive its device binary into "DATA_UPLOAD",
// translate it back into a configuration document and pack that folder into
// "DATA_UPLOAD/zazadazudi.zcf" with the model's type header. The caller then opens that
// file like any configuration file. Uses no document. The remote is identified once: the
// transfer uses what the check of the model found.
class CUploadSequence {
public:
    static constexpr const char* UnknownDeviceLogLine =
        "CMainFrame::OnStartUpload, failure => unknown device";
    static constexpr const char* PackedFile = "DATA_UPLOAD/zazadazudi.zcf";

    CUploadSequence(CCommunicatorVorn& communicator, CTraceLog* log, CProductRecord record,
                    CJobState& state);

    bool Run();
    // The packed configuration's full path.
    static std::string GetPackedFile();

private:
    bool IsModelConnected();
    bool Receive();
    bool TranslateAndPack();

    CCommunicatorVorn& m_communicator;
    CTraceLog* m_log;
    CProductRecord m_record;
    CJobState& m_state;
    CCommunicatorVorn::Identity m_identity;
};
