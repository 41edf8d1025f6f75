#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

// One editor per user and application folder. The first start listens on a local socket; a
// later start hands its command-line file (or nothing) to it and ends. The first then opens
// the file and comes to the front.
//
// The first start listens before its slow start-up steps, so that a start meanwhile waits for
// its answer instead of becoming a second editor. A request is answered at once and kept until
// the editor takes it (TakeRequests), outside the socket's own signals: opening a file asks
// questions and shows progress, and the socket may be gone by the time they are answered.
class CSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class HandOverResult {
        // The running editor took the file.
        Accepted,
        // No editor listens: this start may become the editor.
        NoEditor,
        // An editor listens but gave no answer in time.
        NoAnswer
    };

    explicit CSingleInstance(QObject* parent = nullptr);

    // The socket's name: the instance's name, the user and the application folder, so that
    // editors of other users and of other application folders (tests) do not meet. It is a
    // path in the user's runtime folder where there is one.
    static QString ServerName();
    // Hands the file (empty: only come to the front) to a running editor. connectMs bounds the
    // wait for the connection, answerMs the wait for the answer of an editor that listens (it
    // may be in its start-up, before it answers anything).
    static HandOverResult HandOver(const QString& file, int connectMs = 2000, int answerMs = 30000);

    // Becomes the running editor; false when the socket cannot be made or another editor
    // listens on it already (a start at the same moment).
    bool Listen();

    // From now on requests are told through FileRequested, the ones kept so far first.
    void StartDelivering();

signals:
    // A later start asked this editor to open the file (empty: come to the front). Emitted
    // from the event loop, never from inside a socket's signal.
    void FileRequested(const QString& file);

private:
    static bool IsInPrivateFolder(const QString& serverName);
    void OnConnection();
    void OnReadyRead(QLocalSocket* socket);
    void Deliver();

    QLocalServer m_server;
    QStringList m_requests;
    bool m_delivering = false;
};
