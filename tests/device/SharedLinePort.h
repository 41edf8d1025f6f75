#pragma once

#include <QSerialPort>
#include <vector>

// A serial port whose line another reader shares: now and then that reader takes the bytes
// that have just come, between the moment the port sees them and the moment it reads them.
// The port's own read then finds nothing, as on a real line with a second program reading.
class CSharedLinePort : public QSerialPort {
public:
    // The line, which outlives the ports a link opens on it one after another.
    struct Line {
        // Every nth arrival of bytes is taken by the other reader, at most `thefts` times.
        int every = 1;
        int thefts = 0;
        int arrivals = 0;
        // What the port reported after each theft.
        std::vector<QSerialPort::SerialPortError> errors;
    };

    explicit CSharedLinePort(Line& line) : m_line(line) {}

    bool waitForReadyRead(int msecs) override;

private:
    bool BytesCome(int msecs) const;
    void TakeTheBytes() const;
    void ReadWhatIsLeft();

    Line& m_line;
};
