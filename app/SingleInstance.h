#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One editor per user and application folder. The first start listens on a local socket; a
// later start hands its command-line file (or nothing) to it and ends. The first then opens
// the file and comes to the front.
class CSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit CSingleInstance(QObject* parent = nullptr);

    // The socket's name: the instance's name, the user and the application folder, so that
    // editors of other users and of other application folders (tests) do not meet.
    static QString ServerName();
    // Hands the file (empty: only come to the front) to a running editor; true once that
    // editor has taken it.
    static bool HandOver(const QString& file, int timeoutMs = 2000);

    // Becomes the running editor; false when the socket cannot be made.
    bool Listen();

signals:
    // A later start asked this editor to open the file (empty: only come to the front).
    void FileRequested(const QString& file);

private:
    void OnConnection();

    QLocalServer m_server;
};
