#include "SingleInstance.h"

#include "AppPaths.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr const char* InstanceName = "HalvexTessaro_ZIR_Instance";
constexpr const char* Accepted = "ok\n";
// A path longer than this is not a path a later start sends.
constexpr qint64 MaxRequestBytes = 64 * 1024;

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

QString CSingleInstance::ServerName() {
    const QByteArray folder = QByteArray::fromStdString(CAppPaths::GetApplicationFolder());
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    return QString("%1-%2-%3")
        .arg(InstanceName)
        .arg(getuid())
        .arg(QString::fromLatin1(hash.left(12)));
}

bool CSingleInstance::HandOver(const QString& file, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(file.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == Accepted;
}

bool CSingleInstance::Listen() {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(ServerName()))
        return true;
    // A socket left by an editor that was killed: no one answers on it any more.
    QLocalServer::removeServer(ServerName());
    return m_server.listen(ServerName());
}

void CSingleInstance::OnConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxRequestBytes)
                    socket->abort();
                return;
            }
            const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
            socket->write(Accepted);
            socket->flush();
            emit FileRequested(file);
        });
    }
}
