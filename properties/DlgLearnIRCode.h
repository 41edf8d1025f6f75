#pragma once

#include "IrLearnSession.h"

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

class CDeviceLink;

// The window shown while the connected remote learns a code from another remote: a waiting
// text and Cancel. Showing it starts the learn on a worker (CIrLearnSession); a 50 ms timer
// looks whether the worker has ended, without waiting, so the window never blocks. It ends
// Accepted when the worker has ended (learned or failed: IsLearned tells) and Rejected on
// Cancel, or at once when no worker could be started.
class CDlgLearnIRCode : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* WaitingText = "Waiting for RC device to learn IR Code.....";
    static constexpr int PollMs = 50;

    CDlgLearnIRCode(CDeviceLink& link, int port, QWidget* parent = nullptr);

    bool IsLearned() const { return m_session.GetState() == CIrLearnSession::State::Learned; }
    const std::vector<std::uint8_t>& GetCode() const { return m_session.GetCode(); }
    const std::string& GetLibraryError() const { return m_session.GetLibraryError(); }
    const CIrLearnSession& Session() const { return m_session; }

public slots:
    // Cancel, Escape and the close box: the learn ends at once.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Start();
    void Poll();

    CIrLearnSession m_session;
    int m_port;
    QTimer m_timer;
    bool m_started = false;
};
