#pragma once

#include "DlgProgress.h"
#include "ProductRecord.h"
#include "RemoteConnection.h"
#include "TransferTiming.h"

#include <memory>
#include <optional>
#include <string>

class CAppContext;
class CDocVorn;
class QWidget;

// The editor's commands on the remote, as the main window's menu calls them: choose the
// serial port, identify the remote, download the open configuration, upload the remote's
// configuration, revert the remote to its factory configuration. Every message goes
// through the application's prompt; the transfers run under the progress dialog, the short
// exchanges of identification and the revert's checks on a worker as well, so the window
// never waits on the serial line. Each failure is told once, with its own reason; the remote
// stays named (the status bar shows it) only while it answers.
class CDeviceCommands {
public:
    // What identification found.
    struct Found {
        std::string oem;    // empty: no remote of the family answered
        std::string model;  // empty: not known
        int battery = -1;   // below 0: not asked
        std::string reason; // why nothing answered, in the link's words
    };
    static constexpr const char* Caption = "Remote Control";
    static constexpr const char* StoppedText = "The remote control stopped answering";

    // source: the ports; the machine's serial ports when null.
    explicit CDeviceCommands(CAppContext& app, std::unique_ptr<CPortSource> source = nullptr,
                             CSerialDeviceLink::Options linkOptions = {});

    // How long the remote gets to restart after a download or revert (tests shorten it).
    void SetTiming(CTransferTiming timing) { m_timing = std::move(timing); }
    CRemoteConnection& Connection() { return m_connection; }

    // The connection dialog; true when the user chose OK.
    bool ChooseConnection(QWidget* parent);
    // Asks the remote who it is and shows what it said; true when a remote answered.
    bool Identify();
    // Downloads the document into the remote; true when it arrived.
    bool Download(QWidget* parent, CDocVorn& document);
    // Fetches the remote's configuration; the packed configuration file to open as a new
    // document, or nothing when the upload failed or was cancelled.
    std::optional<std::string> Upload(QWidget* parent);
    // Reverts the remote to its factory configuration once the user agreed; true when done.
    bool Revert(QWidget* parent);

    // The text identification shows: what the remote said, and why it cannot take this
    // editor's configurations when it cannot.
    static std::string Describe(const Found& found, const std::string& portLabel,
                                const CProductRecord& record);
    // A remote of the record's maker and model.
    static bool IsFit(const Found& found, const CProductRecord& record);

private:
    Found Ask();
    static std::string Unfit(const Found& found);
    // Forgets the remote (its name leaves the status bar); answers false.
    bool Failed();
    // The job's result; a failure forgets the remote.
    bool Ended(const CDlgProgress::Result& result);
    // An upload that ended without saying why (no remote, another maker's or model's).
    void TellUnansweredUpload();

    CAppContext& m_app;
    CRemoteConnection m_connection;
    CProductRecord m_record;
    CTransferTiming m_timing;
};
