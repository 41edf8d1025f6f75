#pragma once

#include "CommunicatorVorn.h"
#include "TransferTiming.h"

#include <string>

class CAppContext;
class CDocVorn;
class CJobState;
class CPrompt;
class CTraceLog;

// Downloads the open configuration into the remote, as the download worker runs it: write
// the configuration document into "DATA" and a recovery copy, identify the remote, translate
// the document into the device binary, send it, let the remote restart, set its clock, and
// empty "DATA" again. Every failure shows one message through the prompt; a battery below the
// "Low Battery Level" setting is asked about before anything is sent.
//
// Built on the window's thread (it copies what it needs from the document there); Run then
// runs on the worker and touches the document only while writing it, inside the job's
// DocumentUse, and shows no message there (the window's thread may be waiting for the write
// to end). After a cancel it shows nothing more and only empties "DATA". The remote is
// identified once: the transfer uses what the check before translating found.
class CDownloadSequence {
public:
    static constexpr const char* NotConnectedText =
        "The remote control is not connected to your computer. The   \n configuration file "
        "cannot be downloaded .";
    static constexpr const char* UnknownDeviceLogLine =
        "CMainFrame::StartDownload, failure => unknown device";
    static constexpr const char* SucceededText =
        "The Download process succeeded.\nThe configuration is downloaded into the "
        "remote\ncontrol";

    CDownloadSequence(CDocVorn& document, CCommunicatorVorn& communicator, CJobState& state,
                      CTransferTiming timing = {});
    // Downloads a device binary translated earlier (an installer carries one): it goes into
    // "DATA" where the translation would have put it, and the document steps are left out.
    CDownloadSequence(CAppContext& app, std::string deviceBinary, std::string modelName,
                      CCommunicatorVorn& communicator, CJobState& state,
                      CTransferTiming timing = {});

    bool Run();
    // Sets the remote's clock after a configuration went in and says that it arrived, with
    // the clock's trouble in the same message.
    static void TellSucceeded(CCommunicatorVorn& communicator, CPrompt& prompt,
                              const CTransferTiming& timing, const CJobState& state);

private:
    bool WriteDocument();
    bool WritePrepared();
    bool IdentifyRemote();
    bool Translate();
    bool Transfer();
    void Fail(const std::string& text);

    CDocVorn* m_document = nullptr;
    std::string m_prepared;
    CCommunicatorVorn& m_communicator;
    CJobState& m_state;
    CTransferTiming m_timing;
    CPrompt& m_prompt;
    CTraceLog* m_log;
    std::string m_modelName;
    // A battery below this level (percent) is asked about before the transfer.
    int m_lowBatteryLevel;
    CCommunicatorVorn::Identity m_identity;
};
