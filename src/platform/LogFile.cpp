#include "platform/LogFile.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

Q_LOGGING_CATEGORY(lcLogFile, "dravik.log", QtInfoMsg)

namespace {

const char* const FileName = "dravik.log";
const char* const OlderName = "dravik.log.1";

struct LogFileState {
    std::mutex lock;
    bool started = false;
    LogFileChoices choices;
    QtMessageHandler previous = nullptr;
    int folderFd = -1;
    int fd = -1;
    qint64 size = 0;
    bool refused = false; // said once; no line goes to the file until it is started again
};

LogFileState& state()
{
    static LogFileState s;
    return s;
}

// On to the handler installed before (Qt's own, which writes standard error, when there was none).
void forward(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (const QtMessageHandler previous = state().previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s: %s\n", context.category ? context.category : "default", qPrintable(message));
}

// The log file's own trouble cannot go into the log: it goes to the handler before, under the
// log file's own category.
void sayTrouble(const QString& text)
{
    if (!lcLogFile().isWarningEnabled())
        return;
    const QMessageLogContext context(nullptr, 0, nullptr, lcLogFile().categoryName());
    forward(QtWarningMsg, context, text);
}

void refuse(const QString& text)
{
    LogFileState& s = state();
    if (!s.refused)
        sayTrouble(text + QStringLiteral(": nothing is written there"));
    s.refused = true;
}

QString shown(const QByteArray& path)
{
    return QFile::decodeName(path);
}

void closeFile()
{
    LogFileState& s = state();
    if (s.fd >= 0)
        ::close(s.fd);
    if (s.folderFd >= 0)
        ::close(s.folderFd);
    s.fd = s.folderFd = -1;
}

// Makes the folders of `path` that are missing, 0700 as the XDG rules ask.
bool makeFolders(const QByteArray& path)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            refuse(QStringLiteral("log: cannot make the folder %1: %2").arg(shown(part), systemReason(errno)));
            return false;
        }
        if (slash < 0)
            return true;
    }
}

// The folder, opened without following a link at its last name, must be the user's own; it is
// closed to others, as nobody else should read which files could not be erased.
bool openFolder()
{
    LogFileState& s = state();
    const QByteArray& folder = s.choices.folder;
    if (!makeFolders(folder))
        return false;
    s.folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (s.folderFd < 0) {
        refuse(QStringLiteral("log: cannot open the folder %1: %2").arg(shown(folder), systemReason(errno)));
        return false;
    }
    struct stat st {};
    if (::fstat(s.folderFd, &st) != 0 || st.st_uid != ::getuid()) {
        refuse(QStringLiteral("log: the folder %1 is not yours").arg(shown(folder)));
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::fchmod(s.folderFd, 0700) != 0) {
        refuse(QStringLiteral("log: cannot close the folder %1 to others: %2").arg(shown(folder), systemReason(errno)));
        return false;
    }
    return true;
}

// Opens the log in the open folder: appended to, never through a link, only a regular file of the
// user's with this one name (a hard link to another file would write into that file).
bool openFile()
{
    LogFileState& s = state();
    const QString path = shown(logFilePath(s.choices.folder));
    s.fd = ::openat(s.folderFd, FileName,
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (s.fd < 0) {
        refuse(QStringLiteral("log: cannot open %1: %2").arg(path, systemReason(errno)));
        return false;
    }
    struct stat st {};
    if (::fstat(s.fd, &st) != 0) {
        refuse(QStringLiteral("log: cannot look at %1: %2").arg(path, systemReason(errno)));
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || st.st_nlink != 1) {
        refuse(QStringLiteral("log: %1 is not a file of yours with one name").arg(path));
        return false;
    }
    if ((st.st_mode & 07777) != 0600 && ::fchmod(s.fd, 0600) != 0) {
        refuse(QStringLiteral("log: cannot make %1 private: %2").arg(path, systemReason(errno)));
        return false;
    }
    s.size = st.st_size;
    return true;
}

bool ensureOpen()
{
    LogFileState& s = state();
    if (s.fd >= 0)
        return true;
    if (s.refused)
        return false;
    if (openFolder() && openFile())
        return true;
    closeFile();
    return false;
}

// The full file becomes dravik.log.1 (the older one goes) and a new one is begun.  Only the file
// this process has open is renamed: one another copy turned over already is not turned again.
void turnOver()
{
    LogFileState& s = state();
    struct stat open {
    }, named{};
    if (::fstat(s.fd, &open) == 0 && ::fstatat(s.folderFd, FileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        open.st_dev == named.st_dev && open.st_ino == named.st_ino &&
        ::renameat(s.folderFd, FileName, s.folderFd, OlderName) != 0)
        sayTrouble(QStringLiteral("log: cannot rename %1 to %2: %3")
                       .arg(shown(logFilePath(s.choices.folder)), QString::fromLatin1(OlderName), systemReason(errno)));
    ::close(s.fd);
    s.fd = -1;
    if (!openFile())
        closeFile();
}

void writeLine(const QByteArray& line)
{
    LogFileState& s = state();
    if (!ensureOpen())
        return;
    if (s.size > 0 && s.size + line.size() > s.choices.limit) {
        turnOver();
        if (s.fd < 0)
            return;
    }
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(s.fd, line.constData() + done, static_cast<size_t>(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            refuse(QStringLiteral("log: cannot write to %1: %2")
                       .arg(shown(logFilePath(s.choices.folder)), systemReason(n < 0 ? errno : ENOSPC)));
            closeFile();
            return;
        }
        done += n;
    }
    s.size += line.size();
}

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "?";
}

bool isProgramCategory(const QMessageLogContext& context)
{
    return context.category && qstrncmp(context.category, "dravik.", 7) == 0;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogFileState& s = state();
    const bool ours = isProgramCategory(context) && qstrcmp(context.category, lcLogFile().categoryName()) != 0;
    const bool toFile = ours && type != QtDebugMsg;
    if (toFile) {
        // One line a message, with the time, the process and the category, as the terminal shows it.
        QString text = message;
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + " dravik[" +
                                QByteArray::number(::getpid()) + "] " + context.category + ' ' + levelName(type) +
                                ": " + text.toUtf8() + '\n';
        std::lock_guard<std::mutex> guard(s.lock);
        if (s.started)
            writeLine(line);
    }
    if (toFile && type != QtInfoMsg && type != QtFatalMsg && s.choices.warningsToFileOnly)
        return;
    forward(type, context, message);
}

} // namespace

QByteArray defaultLogFolder()
{
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (!base.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            if (const struct passwd* pw = ::getpwuid(::getuid()))
                home = pw->pw_dir;
        }
        base = home + "/.local/state";
    }
    while (base.size() > 1 && base.endsWith('/'))
        base.chop(1);
    return base + "/dravik";
}

QByteArray logFilePath(const QByteArray& folder)
{
    return folder + '/' + FileName;
}

void startLogFile(const LogFileChoices& choices)
{
    LogFileState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    closeFile();
    s.choices = choices;
    // The log on the terminal was asked for: the script mode then shows its warnings there too.
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        s.choices.warningsToFileOnly = false;
    s.refused = false;
    if (!s.started)
        s.previous = qInstallMessageHandler(handler);
    s.started = true;
}

void stopLogFile()
{
    LogFileState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.started)
        return;
    closeFile();
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.started = false;
}

} // namespace dravik
