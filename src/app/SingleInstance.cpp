#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

Q_LOGGING_CATEGORY(lcInstance, "dravik.instance")

namespace {
const QByteArray Request = "ACTIVATE\n";
const QByteArray OpenRequest = "OPEN "; // then the paths, Base64 of a QDataStream, and "\n"
const QByteArray Reply = "OK\n";
// A request longer than this is not from a Dravik of this user.
constexpr qint64 MaxRequest = 4 * 1024 * 1024;

// A folder only this user can enter: a real folder, not a link, owned by this user, closed to
// everyone else.  Anyone else who could make entries in it could take the lock or listen on the
// name a second start sends its paths to.
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        qCWarning(lcInstance, "cannot look at %s: %s", qPrintable(path), std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        qCWarning(lcInstance, "%s is not a folder of this user closed to others (owner %u, mode %o)", qPrintable(path),
                  unsigned(st.st_uid), unsigned(st.st_mode & 07777));
        return false;
    }
    return true;
}

// The user's runtime folder when it is private; otherwise a folder of our own under the temp
// folder, made closed.  Empty when neither can be had: there is no hand-over then.
QString runtimeFolder()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/dravik-%1").arg(::getuid());
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcInstance, "cannot make %s: %s", qPrintable(own), std::strerror(errno));
        return QString();
    }
    if (!isPrivateFolder(own)) {
        qCWarning(lcInstance, "no hand-over between copies: %s is not private", qPrintable(own));
        return QString();
    }
    return own;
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

// Locks of the open file description (not of the process): two copies inside one process (the
// tests) see each other's, a lock goes with the descriptor when the process ends however it ends,
// and turning the exclusive lock into a shared one leaves no moment without a lock.
int setLock(int fd, short type, bool wait)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    int rc;
    do
        rc = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &l);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}
} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), m_key(std::move(key))
{
    if (m_key.isEmpty())
        m_key = QStringLiteral("dravik-%1").arg(::getuid());
    m_folder = runtimeFolder();
    m_lockPath = m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock");
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::handleConnection);
}

SingleInstance::~SingleInstance()
{
    m_server.close(); // removes this copy's socket file
    if (m_lockFd >= 0)
        ::close(m_lockFd); // and with the descriptor goes this copy's share of the lock
}

bool SingleInstance::openLockFile()
{
    if (m_lockFd >= 0)
        return true;
    if (m_folder.isEmpty())
        return false;
    m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        qCWarning(lcInstance, "cannot open the lock file %s: %s", qPrintable(m_lockPath), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(m_lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        qCWarning(lcInstance, "the lock file %s is not a file of this user: no hand-over", qPrintable(m_lockPath));
        ::close(m_lockFd);
        m_lockFd = -1;
        return false;
    }
    return true;
}

bool SingleInstance::lockShared()
{
    if (m_sharing)
        return true;
    if (!openLockFile())
        return false;
    // Waits only while a start at the same moment holds the lock alone to test it.
    if (const int error = setLock(m_lockFd, F_RDLCK, true)) {
        qCWarning(lcInstance, "cannot lock %s: %s", qPrintable(m_lockPath), std::strerror(error));
        return false;
    }
    m_sharing = true;
    return true;
}

bool SingleInstance::anotherInstanceRunning()
{
    if (m_sharing)
        return false;
    if (!openLockFile())
        return false;
    const int error = setLock(m_lockFd, F_WRLCK, false);
    if (error == EAGAIN || error == EACCES)
        return true; // some copy holds its share
    if (error != 0) {
        qCWarning(lcInstance, "cannot lock %s: %s", qPrintable(m_lockPath), std::strerror(error));
        return false;
    }
    // Alone: keep a share from now on, without letting go in between.
    if (const int e = setLock(m_lockFd, F_RDLCK, false)) {
        qCWarning(lcInstance, "cannot share the lock %s: %s", qPrintable(m_lockPath), std::strerror(e));
        return false;
    }
    m_sharing = true;
    return false;
}

bool SingleInstance::listen()
{
    if (!lockShared())
        return false;
    if (m_server.isListening())
        return true;
    removeSocketsOfEndedCopies();
    // One socket per running copy: the name carries the process and a count within it.
    static std::atomic<int> made{0};
    const QString name = QStringLiteral("%1/%2-%3-%4.socket").arg(m_folder, m_key).arg(::getpid()).arg(++made);
    QLocalServer::removeServer(name);
    if (!m_server.listen(name)) {
        qCWarning(lcInstance, "cannot listen on %s: %s", qPrintable(name), qPrintable(m_server.errorString()));
        return false;
    }
    return true;
}

QStringList SingleInstance::socketFiles() const
{
    if (m_folder.isEmpty())
        return {};
    return QDir(m_folder).entryList({m_key + QStringLiteral("-*.socket")}, QDir::System | QDir::Files, QDir::Time);
}

// A copy ends at once, without closing its socket: the files of processes that are gone are
// cleared here.
void SingleInstance::removeSocketsOfEndedCopies()
{
    for (const QString& entry : socketFiles()) {
        const QStringList parts = entry.mid(m_key.size() + 1).split(QLatin1Char('-'));
        bool ok = false;
        const pid_t pid = parts.isEmpty() ? 0 : parts.first().toInt(&ok);
        if (ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QFile::remove(m_folder + QLatin1Char('/') + entry);
    }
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

// Asks the running copies in turn, the newest first, until one answers.
bool SingleInstance::ask(const QByteArray& request, int timeoutMs)
{
    const QString own = m_server.fullServerName();
    const QStringList sockets = socketFiles();
    QElapsedTimer elapsed;
    elapsed.start();
    for (const QString& entry : sockets) {
        const QString path = m_folder + QLatin1Char('/') + entry;
        if (path == own)
            continue;
        const int left = std::max(1, timeoutMs - static_cast<int>(elapsed.elapsed()));
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(left)) {
            // Nobody listens there any more: the copy that made it ended without closing it.
            if (socket.error() == QLocalSocket::ConnectionRefusedError)
                QFile::remove(path);
            continue;
        }
        // Paths go only to a copy of this user: whoever else listens there gets nothing.
        if (!peerIsSameUser(socket.socketDescriptor())) {
            qCWarning(lcInstance, "%s is answered by another user: nothing is sent there", qPrintable(path));
            continue;
        }
        socket.write(request);
        if (!socket.waitForBytesWritten(left))
            continue;
        while (socket.bytesAvailable() < Reply.size() && socket.waitForReadyRead(left)) {
        }
        if (socket.readAll().startsWith(Reply))
            return true;
    }
    return false;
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
                // The asking copy has its answer and can end before anything here asks a question.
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
