#include "SharedLinePort.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <poll.h>
#include <unistd.h>

bool CSharedLinePort::waitForReadyRead(int msecs) {
    if (int(m_line.errors.size()) >= m_line.thefts)
        return QSerialPort::waitForReadyRead(msecs);
    if (!BytesCome(msecs))
        return QSerialPort::waitForReadyRead(0);
    if (++m_line.arrivals % m_line.every != 0)
        return QSerialPort::waitForReadyRead(msecs);
    TakeTheBytes();
    ReadWhatIsLeft();
    m_line.errors.push_back(error());
    return false;
}

bool CSharedLinePort::BytesCome(int msecs) const {
    pollfd line{int(handle()), POLLIN, 0};
    return ::poll(&line, 1, msecs) > 0 && (line.revents & POLLIN);
}

void CSharedLinePort::TakeTheBytes() const {
    char sink[4096];
    while (::read(int(handle()), sink, sizeof sink) > 0) {
    }
}

// The port reads as it does when the line tells it that bytes have come: through its read
// notifier, which finds the line empty now.
void CSharedLinePort::ReadWhatIsLeft() {
    auto* notifier = findChild<QSocketNotifier*>();
    if (!notifier)
        return;
    QEvent readable(QEvent::SockAct);
    QCoreApplication::sendEvent(notifier, &readable);
}
