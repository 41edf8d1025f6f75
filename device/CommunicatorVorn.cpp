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
    if (!m_isCancelled || !m_isCancelled())
        Prompt().Tell(text, "", icon);
}

bool CCommunicatorVorn::Refuse(const char* text) {
    Tell(WithReason(text, GetLastReason()), CPrompt::Icon::Stop);
    m_lastFailure = Failure::Refused;
    return false;
}

bool CCommunicatorVorn::CheckPort() {
    return GetPort() >= 1 || Refuse(SetUpText);
}

bool CCommunicatorVorn::CheckBattery() {
    return Link().Dvlink_GetBatteryLevel(GetPort()) >= 1 || Refuse(BatteryText);
}

std::string CCommunicatorVorn::IdentifyOEM(Identity& identity) {
    if (!identity.oem) {
        identity.oem = GetConnectedOEM();
        m_remote.SetConnectedOEM(*identity.oem);
    }
    return *identity.oem;
}

std::string CCommunicatorVorn::IdentifyPID(Identity& identity) {
    if (!identity.pid) {
        identity.pid = GetConnectedPID();
        m_remote.SetConnectedPID(*identity.pid);
    }
    return *identity.pid;
}

// The port, the OEM id, the model and the battery, in that order; the first that fails
// shows its message.
bool CCommunicatorVorn::CheckDownloadTarget(const std::string& modelName, Identity& identity) {
    if (!CheckPort())
        return false;
    if (IdentifyOEM(identity) != OemVorn)
        return Refuse(WrongOemDownloadText);
    if (IdentifyPID(identity) != modelName)
        return Refuse(WrongModelText);
    return CheckBattery();
}

bool CCommunicatorVorn::Send(const std::string& path) {
    SetLastReason({});
    if (Link().Dvlink_DownloadCF(path, GetPort()))
        return true;
    SetLastReason(Link().Dvlink_GetLastError());
    m_lastFailure = Failure::Transfer;
    return false;
}

bool CCommunicatorVorn::DownloadCF(const std::string& modelName) {
    Identity identity;
    return DownloadCF(modelName, identity);
}

bool CCommunicatorVorn::DownloadCF(const std::string& modelName, Identity& identity) {
    Trace("CCommunicatorVorn::DownloadCF");
    m_lastFailure = Failure::None;
    // The remote takes the binary under this name; a leftover of an earlier run goes first.
    const QString binary = QString::fromStdString(CAppPaths::Folder(DownloadFile));
    QFile::remove(binary);
    QFile::rename(QString::fromStdString(CAppPaths::Folder(TranslatedFile)), binary);
    if (!CheckDownloadTarget(modelName, identity))
        return false;
    return Send(binary.toStdString());
}

bool CCommunicatorVorn::UploadCF() {
    Identity identity;
    return UploadCF(identity);
}

bool CCommunicatorVorn::UploadCF(Identity& identity) {
    Trace("CCommunicatorVorn::UploadCF");
    m_lastFailure = Failure::None;
    if (!CheckPort())
        return false;
    if (IdentifyOEM(identity) != OemVorn)
        return Refuse(WrongOemUploadText);
    if (!CheckBattery())
        return false;
    QDir().mkpath(QString::fromStdString(CAppPaths::Folder("DATA_UPLOAD")));
    if (Link().Dvlink_UploadCF(CAppPaths::Folder(UploadFile), GetPort()))
        return true;
    SetLastReason(Link().Dvlink_GetLastError());
    m_lastFailure = Failure::Transfer;
    Tell(WithReason(UploadFailedText, GetLastReason()), CPrompt::Icon::Warning);
    return false;
}

std::string CCommunicatorVorn::FindFactoryConfiguration(const std::string& modelName) {
    const std::string relative = modelName + "/default.bin";
    const std::string shipped = CAppPaths::FindShippedFile(relative);
    if (!shipped.empty())
        return shipped;
    const std::string local = CAppPaths::Folder(relative);
    return QFileInfo::exists(QString::fromStdString(local)) ? local : std::string();
}

bool CCommunicatorVorn::Revert(const std::string& modelName) {
    Trace("CCommunicatorVorn::Revert");
    m_lastFailure = Failure::None;
    Identity identity;
    if (!CheckDownloadTarget(modelName, identity))
        return false;
    // A missing factory file fails like a transfer the remote refused.
    const std::string path = FindFactoryConfiguration(modelName);
    if (path.empty())
        SetLastReason("no " + modelName + "/default.bin among the shipped files");
    else if (Send(path))
        return true;
    m_lastFailure = Failure::Transfer;
    Tell(WithReason(DownloadFailedText, GetLastReason()), CPrompt::Icon::Warning);
    return false;
}

int CCommunicatorVorn::GetProgress() const {
    return Link().Dvlink_GetProgress();
}
