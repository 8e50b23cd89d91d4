/*
 * Finds what wipes that died left in a folder and removes it. A run puts a tag of its process id
 * and start time into the names it makes; the sweep lists the folder, parses that tag out of each
 * name and asks /proc whether the same process still runs. Names of a dead run are removed if they
 * belong to the effective user and are a plain file, or a folder holding nothing but empty folders
 * named as the journal step names them. Whatever else carries such a name is kept, and both
 * outcomes are counted and logged.
 */
#include "wipe/RunLeftovers.h"

#include "platform/Log.h"
#include "wipe/FreeSpaceFill.h"

#include <QList>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

// The names the journal step gives the empty folders it makes in its private folder.
bool churnFolderName(const QByteArray& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9]{16}$"));
    return pattern.match(QString::fromLatin1(name)).hasMatch();
}

// The names in the open folder (without "." and ".."); none when it cannot be read (errno set).
std::optional<QList<QByteArray>> namesIn(int folderFd)
{
    // Opening "." gives a descriptor with its own read position, so the listing starts at the top
    // and closedir leaves the caller's descriptor open.
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        // On failure fdopendir has not taken over the descriptor, so it is closed here; errno is
        // saved first because close may change it.
        const int error = errno;
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    QList<QByteArray> names;
    // readdir returns null at the end and on an error alike; only errno tells the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error) {
        errno = error;
        return std::nullopt;
    }
    return names;
}

// Works through the caller's descriptor and never closes it. The path serves only the log lines.
class Sweep {
public:
    Sweep(int folderFd, const NativePath& folderPath) : m_folder(folderFd), m_path(folderPath) {}

    LeftoverSweep run()
    {
        // Without /proc no run can be told alive: nothing is removed.
        if (!processStart(::getpid()))
            return m_result;
        const std::optional<QList<QByteArray>> names = namesIn(m_folder);
        if (!names) {
            failed("list", m_path, errno);
            return m_result;
        }
        for (const QByteArray& name : *names) {
            const std::optional<RunOfName> run = runOfName(name);
            // This process's own names are spared as well: their tag gives a process that is
            // running with that very start time.
            if (run && !runIsAlive(*run))
                remove(name);
        }
        return m_result;
    }

private:
    void failed(const char* step, const NativePath& path, int error)
    {
        ++m_result.failed;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: what an earlier wipe left:" << step << path.quotedText()
                                        << "failed:" << systemReason(error);
    }

    void kept(const NativePath& path, const char* why)
    {
        ++m_result.kept;
        LogLine(QtWarningMsg, lcWipe()) << "wipe free space: what an earlier wipe left:" << path.quotedText()
                                        << "kept:" << why;
    }

    void remove(const QByteArray& name)
    {
        const NativePath path = m_path / name;
        struct stat st {};
        if (::fstatat(m_folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished since the listing needs no removal and counts as nothing.
            if (errno != ENOENT)
                failed("look at", path, errno);
            return;
        }
        // The effective user decides, so a sweep as root leaves an ordinary user's leftovers in
        // place and counts them as kept.
        if (st.st_uid != ::geteuid())
            return kept(path, "it belongs to another user");
        if (S_ISREG(st.st_mode)) {
            // Without AT_REMOVEDIR unlinkat refuses a folder, and with it anything but an empty
            // folder, so an entry whose type changed since the look fails here.
            if (::unlinkat(m_folder, name.constData(), 0) != 0)
                return failed("remove", path, errno);
        } else if (S_ISDIR(st.st_mode)) {
            // On false, emptyFolder has already counted and logged why, so nothing is added here.
            if (!emptyFolder(name, st, path))
                return;
            if (::unlinkat(m_folder, name.constData(), AT_REMOVEDIR) != 0)
                return failed("remove", path, errno);
        } else if (S_ISLNK(st.st_mode)) {
            return kept(path, "it is a link, never followed");
        } else {
            return kept(path, "it is neither a file nor a folder");
        }
        ++m_result.removed;
        LogLine(QtDebugMsg, lcWipe()) << "wipe free space: removed" << path.quotedText()
                                      << "that a wipe which ended early left";
    }

    // Removes the empty folders of the journal step's pattern from the folder; true when nothing
    // else is in it.
    bool emptyFolder(const QByteArray& name, const struct stat& seen, const NativePath& path)
    {
        const int fd = ::openat(m_folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            failed("open", path, errno);
            return false;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            failed("look at", path, errno);
            ::close(fd);
            return false;
        }
        // The owner was checked on the entry seen by name. The same device and inode prove that
        // the opened folder is that entry and not one put in its place since.
        if (st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
            kept(path, "it changed while it was looked at");
            ::close(fd);
            return false;
        }
        bool empty = true;
        const std::optional<QList<QByteArray>> names = namesIn(fd);
        if (!names) {
            failed("list", path, errno);
            ::close(fd);
            return false;
        }
        for (const QByteArray& inner : *names) {
            struct stat in {};
            if (!churnFolderName(inner) || ::fstatat(fd, inner.constData(), &in, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISDIR(in.st_mode) || in.st_uid != ::geteuid()) {
                empty = false;
                // One foreign entry keeps the outer folder, but the sweep still goes on to the
                // other entries.
                continue;
            }
            // Only an empty folder goes: rmdir refuses any other.
            if (::unlinkat(fd, inner.constData(), AT_REMOVEDIR) != 0) {
                // Such a folder counts as failed here, and its outer folder then counts as kept
                // too.
                failed("remove", path / inner, errno);
                empty = false;
            }
        }
        ::close(fd);
        if (!empty)
            kept(path, "it holds what the wipe does not make");
        return empty;
    }

    int m_folder;
    NativePath m_path;
    LeftoverSweep m_result;
};

} // namespace

std::optional<qint64> parseProcessStart(const QByteArray& statText)
{
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so the fields are
    // counted from the last ')'; the start is the 22nd field, the 20th after the name.
    const qsizetype close = statText.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // The first field after the name is the state, field 3 of the line, so index 0 is field 3 and
    // index 19 is field 22. simplified() drops the leading blank, which would otherwise shift
    // every index by one.
    const QList<QByteArray> fields = statText.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const qint64 start = fields.at(19).toLongLong(&ok);
    return ok ? std::optional<qint64>(start) : std::nullopt;
}

std::optional<qint64> processStart(pid_t pid)
{
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // One read is enough: the start time stands near the front of the line, so a cut tail does no
    // harm.
    char text[1024];
    ssize_t n;
    while ((n = ::read(fd, text, sizeof text)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    if (n <= 0)
        return std::nullopt;
    return parseProcessStart(QByteArray(text, n));
}

QByteArray runTag()
{
    // Computed at the first call and kept, so that every name of a run carries the same tag. After
    // a fork the child inherits both statics, but its getpid() differs from taggedFor and it
    // builds its own tag at each call.
    static const QByteArray tag =
        QByteArray::number(::getpid()) + '-' + QByteArray::number(processStart(::getpid()).value_or(0));
    // A forked process is another run: its own id, and its own start.
    static pid_t taggedFor = ::getpid();
    if (taggedFor == ::getpid())
        return tag;
    return QByteArray::number(::getpid()) + '-' + QByteArray::number(processStart(::getpid()).value_or(0));
}

// Reads a name back into its run: ".dravik-journal-4242-987654-ab12cd34" gives kind "journal", pid
// 4242 and start 987654. The pattern must stay in step with the names the wipe makes, or their
// leftovers are no longer recognised.
std::optional<RunOfName> runOfName(const QByteArray& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.dravik-(journal|fill)-([0-9]{1,10})-([0-9]{1,20})-"
                                                           "[a-z0-9]{1,16}$"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(name));
    if (!m.hasMatch())
        return std::nullopt;
    bool pidOk = false, startOk = false;
    RunOfName run;
    run.kind = m.captured(1).toLatin1();
    const qlonglong pid = m.captured(2).toLongLong(&pidOk);
    run.start = m.captured(3).toLongLong(&startOk);
    // The pattern admits more digits than the types hold: a pid of 9999999999 is over the limit,
    // and a 20-digit start overflows and clears startOk. Either way the name is not taken for a
    // run's.
    if (!pidOk || !startOk || pid <= 0 || pid > 0x7fffffff)
        return std::nullopt;
    run.pid = static_cast<pid_t>(pid);
    return run;
}

// The pid alone would not do, since the system reuses it: if 4242 now belongs to a process with
// another start time, the run that made the name is dead.
bool runIsAlive(const RunOfName& run)
{
    const std::optional<qint64> start = processStart(run.pid);
    return start && *start == run.start;
}

LeftoverSweep removeLeftovers(int folderFd, const NativePath& folderPath)
{
    return Sweep(folderFd, folderPath).run();
}

} // namespace dravik
