#pragma once

#include "TransferTiming.h"

#include <functional>
#include <string>

class CCommunicatorVorn;
class CConnectedRemote;
class CJobState;
class CPrompt;
class CTraceLog;

// Reverts the remote to the model's factory configuration, as the revert worker runs it:
// send the factory file, let the remote restart and set its clock. Confirm is the command's
// part on the window's thread: a remote of the model must answer, and the user must agree.
class CRevertSequence {
public:
    static constexpr const char* NotConnectedText =
        "The Remote Control is not connected to your computer";
    static constexpr const char* QuestionText =
        "You are about to revert your remote control with the original default configuration "
        "file!\nAll changes made on the remote control will be lost.\nDo you want to continue?";
    static constexpr const char* ProgressText = "Reverting to factory default...";

    CRevertSequence(CCommunicatorVorn& communicator, CTraceLog* log, std::string modelName,
                    CJobState& state, CTransferTiming timing = {});

    // Asks the remote for its OEM id; the editor does so on a worker, so the window's thread
    // never waits on the serial line.
    using OemReader = std::function<std::string()>;

    // True when the revert may start. Without a chosen port the set-up message is shown.
    // readOem asks the remote (the communicator directly when empty); the messages and the
    // question come from the calling thread.
    static bool Confirm(CCommunicatorVorn& communicator, CConnectedRemote& remote,
                        const OemReader& readOem = {});

    bool Run();

private:
    CCommunicatorVorn& m_communicator;
    CTraceLog* m_log;
    std::string m_modelName;
    CJobState& m_state;
    CTransferTiming m_timing;
};
