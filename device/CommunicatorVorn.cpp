/*
 * Runs each transfer as a chain of checks that stops at the first refusal: port, OEM id, model,
 * battery, then for downloads a low-battery question, before the link moves the file. Identity
 * caches each query's answer and reason, and IdentifyOEM and IdentifyPID copy fresh answers into
 * the connected-remote record. Refuse and Fail tell the user once and record the kind of failure;
 * every message is dropped while the job's cancel check answers true.
 */
#include "CommunicatorVorn.h"

#include "AppPaths.h"
#include "ConnectedRemote.h"
#include "DeviceLink.h"
#include "Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CCommunicatorVorn::CCommunicatorVorn(CDeviceLink& link, CPrompt& prompt, CTraceLog* log,
                                     PortReader port, CConnectedRemote& remote)
    : CCommunicator(link, prompt, log, std::move(port)), m_remote(remote) {}

void CCommunicatorVorn::Tell(const std::string& text, CPrompt::Icon icon) const {
    // A cancelled transfer still records its kind of failure; only the message is dropped.
    if (!IsCancelled())
        Prompt().Tell(text, "", icon);
}

std::string CCommunicatorVorn::LowBatteryQuestion(int level, int lowLevel) {
    return "The battery level of the connected device is " + std::to_string(level) +
           "%,\nbelow the low battery level of " + std::to_string(lowLevel) +
           "%.\nA remote that runs out of power while it stores the configuration may be left "
           "without one.\nDo you want to download all the same?";
}

void CCommunicatorVorn::Begin() {
    m_lastFailure = Failure::None;
    SetLastReason({});
}

bool CCommunicatorVorn::Refuse(const std::string& text) {
    Tell(text, CPrompt::Icon::Stop);
    m_lastFailure = Failure::Refused;
    return false;
}

bool CCommunicatorVorn::Fail(const char* failedText) {
    Tell(WithReason(failedText, GetLastReason()), CPrompt::Icon::Warning);
    m_lastFailure = Failure::Transfer;
    return false;
}

bool CCommunicatorVorn::CheckPort() {
    if (GetPort() >= 1)
        return true;
    // With no port chosen, the device path from the missing-port reader names what is gone; when
    // it is empty the set-up text is shown.
    const std::string missing = GetMissingPort();
    return Refuse(missing.empty() ? std::string(SetUpText) : MissingPortText(missing));
}

// An empty identity with a reason is a remote that did not answer, not one that does not fit.
bool CCommunicatorVorn::CheckRemote(const std::string& modelName, Identity& identity,
                                    const char* wrongOemText, const char* failedText) {
    // IdentifyOEM restores the OEM query's reason even from the cache, so an empty reason here
    // means the remote answered with another id.
    if (IdentifyOEM(identity) != OemVorn)
        return GetLastReason().empty() ? Refuse(wrongOemText) : Fail(failedText);
    // An empty model name, as in an upload, skips the model query.
    if (modelName.empty() || IdentifyPID(identity) == modelName)
        return true;
    // Old firmware leaves a link reason, so it is tested before the empty-reason test that would
    // otherwise send it to Fail.
    if (IsOldFirmware(GetLastReason()))
        return Refuse(OldFirmwareText);
    return GetLastReason().empty() ? Refuse(WrongModelText) : Fail(failedText);
}

// The link answers 0 both for a flat battery and when the remote did not say; only the second
// leaves an error.
bool CCommunicatorVorn::CheckBattery(int& level, const char* failedText) {
    level = Link().Dvlink_GetBatteryLevel(GetPort());
    // Whether a positive level is low is decided later by ConfirmLowBattery.
    if (level >= 1)
        return true;
    const std::string error = Link().Dvlink_GetLastError();
    if (error.empty())
        return Refuse(BatteryText);
    SetLastReason(error);
    return Fail(failedText);
}

bool CCommunicatorVorn::ConfirmLowBattery(int level, int lowBatteryLevel) {
    // With the default lowBatteryLevel 0 every level that reached here passes; level 15 with a low
    // level of 20 asks, level 20 does not.
    if (level >= lowBatteryLevel)
        return true;
    // A cancelled job skips the question and counts as declined.
    if (!IsCancelled() &&
        Prompt().Ask(LowBatteryQuestion(level, lowBatteryLevel), "", CPrompt::Buttons::YesNo,
                     CPrompt::Icon::Warning) == CPrompt::Answer::Yes)
        return true;
    m_lastFailure = Failure::Declined;
    return false;
}

std::string CCommunicatorVorn::IdentifyOEM(Identity& identity) {
    // Only the first query reaches the link and the record; later calls replay the stored answer
    // and reason.
    if (!identity.oem) {
        identity.oem = GetConnectedOEM();
        identity.oemReason = GetLastReason();
        m_remote.SetConnectedOEM(*identity.oem);
    }
    SetLastReason(identity.oemReason);
    return *identity.oem;
}

std::string CCommunicatorVorn::IdentifyPID(Identity& identity) {
    if (!identity.pid) {
        identity.pid = GetConnectedPID();
        identity.pidReason = GetLastReason();
        m_remote.SetConnectedPID(*identity.pid);
    }
    SetLastReason(identity.pidReason);
    return *identity.pid;
}

bool CCommunicatorVorn::Send(const std::string& path) {
    // Cleared first so that a success leaves no reason from an earlier step.
    SetLastReason({});
    if (Link().Dvlink_DownloadCF(path, GetPort()))
        return true;
    SetLastReason(Link().Dvlink_GetLastError());
    return false;
}

bool CCommunicatorVorn::DownloadCF(const std::string& modelName) {
    Identity identity;
    return DownloadCF(modelName, identity);
}

bool CCommunicatorVorn::DownloadCF(const std::string& modelName, Identity& identity,
                                   int lowBatteryLevel) {
    Trace("CCommunicatorVorn::DownloadCF");
    Begin();
    // The remote takes the binary under this name; a leftover of an earlier run goes first.
    const QString binary = QString::fromStdString(CAppPaths::Folder(DownloadFile));
    // QFile::rename does not overwrite an existing file, so the old binary is removed first; both
    // steps happen before the checks, so a refused download still leaves the renamed file.
    QFile::remove(binary);
    QFile::rename(QString::fromStdString(CAppPaths::Folder(TranslatedFile)), binary);
    int level = 0;
    if (!CheckPort() ||
        !CheckRemote(modelName, identity, WrongOemDownloadText, DownloadFailedText) ||
        !CheckBattery(level, DownloadFailedText) || !ConfirmLowBattery(level, lowBatteryLevel))
        return false;
    // Fail always returns false, so this answers false after telling the link's reason.
    return Send(binary.toStdString()) || Fail(DownloadFailedText);
}

bool CCommunicatorVorn::UploadCF() {
    Identity identity;
    return UploadCF(identity);
}

bool CCommunicatorVorn::UploadCF(Identity& identity) {
    Trace("CCommunicatorVorn::UploadCF");
    Begin();
    int level = 0;
    // Uploads do not ask about a low battery; any level of 1 or more goes ahead.
    if (!CheckPort() || !CheckRemote({}, identity, WrongOemUploadText, UploadFailedText) ||
        !CheckBattery(level, UploadFailedText))
        return false;
    // The link writes into DATA_UPLOAD, which is created here if missing.
    QDir().mkpath(QString::fromStdString(CAppPaths::Folder("DATA_UPLOAD")));
    if (Link().Dvlink_UploadCF(CAppPaths::Folder(UploadFile), GetPort()))
        return true;
    SetLastReason(Link().Dvlink_GetLastError());
    return Fail(UploadFailedText);
}

std::string CCommunicatorVorn::FindFactoryConfiguration(const std::string& modelName) {
    const std::string relative = modelName + "/default.bin";
    // A shipped file wins over a copy in the application folder.
    const std::string shipped = CAppPaths::FindShippedFile(relative);
    if (!shipped.empty())
        return shipped;
    const std::string local = CAppPaths::Folder(relative);
    return QFileInfo::exists(QString::fromStdString(local)) ? local : std::string();
}

bool CCommunicatorVorn::Revert(const std::string& modelName) {
    Trace("CCommunicatorVorn::Revert");
    Begin();
    Identity identity;
    int level = 0;
    if (!CheckPort() ||
        !CheckRemote(modelName, identity, WrongOemDownloadText, DownloadFailedText) ||
        !CheckBattery(level, DownloadFailedText))
        return false;
    // A missing factory file fails like a transfer the remote refused.
    const std::string path = FindFactoryConfiguration(modelName);
    if (path.empty()) {
        // The reason names the missing file so that Fail's message shows it.
        SetLastReason("no " + modelName + "/default.bin among the shipped files");
        return Fail(DownloadFailedText);
    }
    return Send(path) || Fail(DownloadFailedText);
}

int CCommunicatorVorn::GetProgress() const {
    return Link().Dvlink_GetProgress();
}
