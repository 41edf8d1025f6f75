#include "SingleInstance.h"

#include "AppPaths.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* InstanceName = "HalvexTessaro_ZIR_Instance";
constexpr const char* Accepted = "ok\n";
// A path longer than this is not a path a later start sends.
constexpr qint64 MaxRequestBytes = 64 * 1024;
// How long Listen waits to learn whether an editor answers on a socket it cannot take.
constexpr int ProbeMs = 1000;

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

QString CSingleInstance::ServerName() {
    const QByteArray folder = QByteArray::fromStdString(CAppPaths::GetApplicationFolder());
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    const QString name =
        QString("%1-%2-%3").arg(InstanceName).arg(getuid()).arg(QString::fromLatin1(hash.left(12)));
    // The user's runtime folder of the desktop session is the user's alone, so a socket there
    // needs no access rules of its own. Without a session (no XDG_RUNTIME_DIR), or with a name
    // too long for a socket address, it stays in the shared temporary folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return name;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inRuntime = runtime + '/' + name;
    if (!runtime.isEmpty() &&
        inRuntime.toLocal8Bit().size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return inRuntime;
    return name;
}

bool CSingleInstance::IsInPrivateFolder(const QString& serverName) {
    return serverName.startsWith('/');
}

CSingleInstance::HandOverResult CSingleInstance::HandOver(const QString& file, int connectMs,
                                                          int answerMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(connectMs))
        return HandOverResult::NoEditor;
    socket.write(file.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(answerMs))
        return HandOverResult::NoAnswer;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(answerMs))
            return HandOverResult::NoAnswer;
    }
    return socket.readLine() == Accepted ? HandOverResult::Accepted : HandOverResult::NoAnswer;
}

bool CSingleInstance::Listen() {
    const QString name = ServerName();
    // In the shared temporary folder the socket itself is kept from other users.
    m_server.setSocketOptions(IsInPrivateFolder(name) ? QLocalServer::NoOptions
                                                      : QLocalServer::UserAccessOption);
    if (m_server.listen(name))
        return true;
    // Another start took the socket a moment ago: that one is the editor.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(ProbeMs))
        return false;
    // A socket left by an editor that was killed: no one answers on it any more.
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void CSingleInstance::StartDelivering() {
    m_delivering = true;
    QMetaObject::invokeMethod(this, &CSingleInstance::Deliver, Qt::QueuedConnection);
}

void CSingleInstance::OnConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Bytes that came with the connection raise no further readyRead.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

// Answers at once and keeps the request: nothing here runs an event loop, so the socket is
// alive throughout; the request is told from the event loop later.
void CSingleInstance::OnReadyRead(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxRequestBytes)
            socket->abort();
        return;
    }
    const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
    socket->write(Accepted);
    socket->flush();
    // The asking start closes its end once it has read the answer.
    socket->disconnectFromServer();
    m_requests.append(file);
    if (m_delivering)
        QMetaObject::invokeMethod(this, &CSingleInstance::Deliver, Qt::QueuedConnection);
}

void CSingleInstance::Deliver() {
    while (m_delivering && !m_requests.isEmpty())
        emit FileRequested(m_requests.takeFirst());
}
