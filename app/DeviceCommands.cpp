#include "DeviceCommands.h"

#include "AppContext.h"
#include "BackgroundCall.h"
#include "ComPort.h"
#include "DlgConnection.h"
#include "DlgProgress.h"
#include "Prompt.h"
#include "RevertSequence.h"
#include "ThreadDownload.h"
#include "ThreadRevert.h"
#include "ThreadUpload.h"

CDeviceCommands::CDeviceCommands(CAppContext& app, std::unique_ptr<CPortSource> source,
                                 CSerialDeviceLink::Options linkOptions)
    : m_app(app), m_connection(app, std::move(source), std::move(linkOptions)),
      m_record(CProductRecord::ZT4700()) {}

bool CDeviceCommands::ChooseConnection(QWidget* parent) {
    const CComPort ports(m_connection.Source(), m_app.GetRegistry());
    CDlgConnection dialog(ports, m_app.GetRegistry(), parent, &m_app.GetPrompt());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    m_connection.Refresh();
    return chosen;
}

// Runs on a worker: each answer waits on the serial line. The reason kept is the one of the
// last answer that did not come.
CDeviceCommands::Found CDeviceCommands::Ask() {
    CCommunicatorVorn& communicator = m_connection.Communicator();
    Found found;
    CCommunicatorVorn::Identity identity;
    found.oem = communicator.IdentifyOEM(identity);
    found.reason = communicator.GetLastReason();
    if (found.oem.empty())
        return found;
    found.model = communicator.IdentifyPID(identity);
    found.reason = communicator.GetLastReason();
    CDeviceLink& link = m_connection.Link();
    found.battery = link.Dvlink_GetBatteryLevel(m_connection.Port());
    // A level the remote did not give is unknown, not flat.
    const std::string batteryError = found.battery < 1 ? link.Dvlink_GetLastError() : "";
    if (!batteryError.empty()) {
        found.battery = -1;
        found.reason = batteryError;
    }
    return found;
}

bool CDeviceCommands::IsFit(const Found& found, const CProductRecord& record) {
    return found.oem == record.oemId && found.model == record.modelName;
}

// Why a remote that answered cannot take this editor's configurations: its firmware, the line
// that broke off while it was asked, or its maker or model.
std::string CDeviceCommands::Unfit(const Found& found) {
    if (CCommunicator::IsOldFirmware(found.reason))
        return CCommunicator::OldFirmwareText;
    if (found.model.empty() && !found.reason.empty())
        return CCommunicator::WithReason(StoppedText, found.reason);
    return CCommunicatorVorn::WrongModelText;
}

std::string CDeviceCommands::Describe(const Found& found, const std::string& portLabel,
                                      const CProductRecord& record) {
    std::string text =
        "Remote control on " + portLabel + ":\nOEM: " + found.oem +
        "\nModel: " + (found.model.empty() ? "unknown" : found.model) +
        "\nBattery level: " + (found.battery < 0 ? "unknown" : std::to_string(found.battery));
    if (!IsFit(found, record))
        text += "\n\n" + Unfit(found);
    else if (found.battery < 0)
        text += "\n\n" + CCommunicator::WithReason(StoppedText, found.reason);
    else if (found.battery < 1)
        text += std::string("\n\n") + CCommunicatorVorn::BatteryText;
    return text;
}

bool CDeviceCommands::Identify() {
    m_connection.Refresh();
    CCommunicatorVorn& communicator = m_connection.Communicator();
    communicator.Begin();
    if (!communicator.CheckPort())
        return Failed();
    Found found;
    if (!CBackgroundCall::Run([&] { found = Ask(); }))
        return Failed();
    CPrompt& prompt = m_app.GetPrompt();
    if (found.oem.empty()) {
        prompt.Tell(CCommunicator::WithReason(CRevertSequence::NotConnectedText, found.reason),
                    Caption, CPrompt::Icon::Warning);
        return Failed();
    }
    const bool fit = IsFit(found, m_record) && found.battery >= 1;
    prompt.Tell(Describe(found, CComPort::Label(m_connection.Port()), m_record), Caption,
                fit ? CPrompt::Icon::Information : CPrompt::Icon::Warning);
    // A remote that broke off while it was asked is not named as answering.
    if (found.battery < 0)
        m_connection.Remote().Forget();
    return true;
}

bool CDeviceCommands::Failed() {
    m_connection.Remote().Forget();
    return false;
}

// A command that failed (not one the user cancelled or declined) leaves no remote named.
bool CDeviceCommands::Ended(const CDlgProgress::Result& result) {
    if (!result.ok && !result.cancelled &&
        m_connection.Communicator().GetLastFailure() != CCommunicatorVorn::Failure::Declined)
        m_connection.Remote().Forget();
    return result.ok;
}

bool CDeviceCommands::Download(QWidget* parent, CDocVorn& document) {
    m_connection.Refresh();
    auto worker =
        std::make_unique<CThreadDownload>(document, m_connection.Communicator(), m_timing);
    return Ended(CDlgProgress::Run(parent, CProgressType::PROG_DOWNLOAD, std::move(worker),
                                   &m_connection.Link()));
}

std::optional<std::string> CDeviceCommands::Upload(QWidget* parent) {
    m_connection.Refresh();
    // The identity the upload finds tells afterwards why it stopped.
    m_connection.Remote().Forget();
    auto worker =
        std::make_unique<CThreadUpload>(m_connection.Communicator(), m_app.GetTraceLog(), m_record);
    const CDlgProgress::Result result = CDlgProgress::Run(parent, CProgressType::PROG_UPLOAD,
                                                          std::move(worker), &m_connection.Link());
    if (result.ok)
        return CUploadSequence::GetPackedFile();
    if (!result.cancelled)
        TellUnansweredUpload();
    Ended(result);
    return std::nullopt;
}

// The upload only logs a remote it does not take; the user would be left with a window that
// closed without a word. A refused or failed transfer has shown its own message.
void CDeviceCommands::TellUnansweredUpload() {
    const CConnectedRemote& remote = m_connection.Remote();
    const std::string oem = remote.GetConnectedOEM();
    const std::string reason = m_connection.Communicator().GetLastReason();
    CPrompt& prompt = m_app.GetPrompt();
    if (m_connection.Port() < 1)
        return;
    if (oem.empty())
        prompt.Tell(CCommunicator::WithReason(CRevertSequence::NotConnectedText, reason), "",
                    CPrompt::Icon::Warning);
    else if (oem != m_record.oemId)
        prompt.Tell(CCommunicatorVorn::WrongOemUploadText, "", CPrompt::Icon::Stop);
    else if (remote.GetConnectedPID() != m_record.modelName)
        prompt.Tell(Unfit({oem, remote.GetConnectedPID(), -1, reason}), "", CPrompt::Icon::Stop);
}

bool CDeviceCommands::Revert(QWidget* parent) {
    m_connection.Refresh();
    CCommunicatorVorn& communicator = m_connection.Communicator();
    // Only the exchange with the remote runs on a worker: the user is asked from the window's
    // thread, without the wait cursor.
    const auto readOem = [&communicator] {
        std::string oem;
        CBackgroundCall::Run([&] { oem = communicator.GetConnectedOEM(); });
        return oem;
    };
    if (!CRevertSequence::Confirm(communicator, m_connection.Remote(), readOem)) {
        // A remote of the maker that answered was declined by the user, not failed.
        if (m_connection.Remote().GetConnectedOEM() != CCommunicator::OemVorn)
            m_connection.Remote().Forget();
        return false;
    }
    auto worker = std::make_unique<CThreadRevert>(communicator, m_app.GetTraceLog(),
                                                  m_record.modelName, m_timing);
    return Ended(CDlgProgress::Run(parent, CProgressType::PROG_REVERT, std::move(worker),
                                   &m_connection.Link()));
}
