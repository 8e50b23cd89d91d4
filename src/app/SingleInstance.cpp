#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace dravik {

namespace {
const QByteArray Request = "ACTIVATE\n";
const QByteArray OpenRequest = "OPEN "; // then the paths, Base64 of a QDataStream, and "\n"
const QByteArray Reply = "OK\n";
// A request longer than this is not from a Dravik of this user.
constexpr qint64 MaxRequest = 4 * 1024 * 1024;

QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

// Only a process of the same user may ask for anything.
bool peerIsSameUser(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}
} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key))
{
    if (m_key.isEmpty())
        m_key = QStringLiteral("dravik-%1").arg(::getuid());
    const QString dir = runtimeFolder();
    m_lockPath = dir + QLatin1Char('/') + m_key + QStringLiteral(".lock");
    m_socketPath = dir + QLatin1Char('/') + m_key + QStringLiteral(".socket");
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::handleConnection);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    if (m_lock && m_holdsLock)
        m_lock->unlock();
}

bool SingleInstance::anotherInstanceRunning()
{
    if (m_holdsLock)
        return false;
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0);
    m_holdsLock = m_lock->tryLock(0);
    if (!m_holdsLock && m_lock->error() == QLockFile::LockFailedError) {
        // A lock left by a crashed instance is taken over.
        if (m_lock->removeStaleLockFile())
            m_holdsLock = m_lock->tryLock(0);
    }
    return !m_holdsLock && m_lock->error() == QLockFile::LockFailedError;
}

bool SingleInstance::listen()
{
    if (!m_holdsLock)
        return false;
    QLocalServer::removeServer(m_socketPath);
    return m_server.listen(m_socketPath);
}

bool SingleInstance::askRunningInstanceToActivate(int timeoutMs)
{
    return ask(Request, timeoutMs);
}

bool SingleInstance::askRunningInstanceToOpen(const QList<QByteArray>& paths, int timeoutMs)
{
    if (paths.isEmpty())
        return ask(Request, timeoutMs);
    QByteArray encoded;
    QDataStream out(&encoded, QIODevice::WriteOnly);
    out << paths;
    return ask(OpenRequest + encoded.toBase64() + '\n', timeoutMs);
}

bool SingleInstance::ask(const QByteArray& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < Reply.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readAll().startsWith(Reply);
}

void SingleInstance::handleConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxRequest) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine();
            QList<QByteArray> paths;
            if (line.startsWith(OpenRequest)) {
                QDataStream in(QByteArray::fromBase64(line.mid(OpenRequest.size()).chopped(1)));
                in >> paths;
                if (in.status() != QDataStream::Ok)
                    paths.clear();
            }
            if (line == Request || !paths.isEmpty()) {
                emit activateRequested();
                socket->write(Reply);
                socket->flush();
                // The asking instance has its answer and can end before anything here asks a question.
                if (!paths.isEmpty())
                    QMetaObject::invokeMethod(
                        this, [this, paths] { emit openRequested(paths); }, Qt::QueuedConnection);
            }
            socket->disconnectFromServer();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace dravik
