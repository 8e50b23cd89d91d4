/*
 * Opens the report's target ahead of the run and keeps the descriptor until the report's text is
 * ready. open() judges the name, the folder and the file itself, and leaves the reason for a
 * refusal in m_refusal, where refusalLine() finds it. writeOut() then writes, flushes and closes
 * in one go, so an opened report is written once. The destructor closes a descriptor that
 * writeOut() never took.
 */
#include "terminal/ReportFile.h"

#include "core/FileEraser.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <QCoreApplication>
#include <QPair>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

using Identity = QPair<quint64, quint64>;

Identity identityOf(const struct stat& st)
{
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

// True when the folder open as DIRFD, or one above it, is a folder the plan erases whole.
bool insideTrees(int dirfd, const QSet<Identity>& trees)
{
    // Climbs from DIRFD by ".." and compares device and inode at each step, so neither the
    // spelling of a path nor a link in it matters. With /a erased whole and the report's folder at
    // /a/b/c, it compares c, b and then a, and answers true.
    SysCalls& sys = sysCalls();
    // A copy is walked, because each round's guard closes its descriptor and the caller still
    // needs its own.
    int at = ::fcntl(dirfd, F_DUPFD_CLOEXEC, 0);
    struct stat here {};
    if (at >= 0 && sys.fstat(at, &here) != 0) {
        sys.close(at);
        return false;
    }
    while (at >= 0) {
        FdGuard current(sys, at);
        if (trees.contains(identityOf(here)))
            return true;
        FdGuard up(sys, sys.openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        // At the root ".." is the root itself, so equal identities end the climb.
        if (up.get() < 0 || sys.fstat(up.get(), &above) != 0 || identityOf(above) == identityOf(here))
            return false; // unreadable, or the root
        at = up.release();
        here = above;
    }
    return false;
}

} // namespace

ReportFile::~ReportFile()
{
    if (m_fd >= 0)
        sysCalls().close(m_fd);
}

bool ReportFile::open(const NativePath& path, const Plan* erasing)
{
    SysCalls& sys = sysCalls();
    m_path = path;
    // The log keeps the reason in English; the terminal's line says it in the user's language.
    const auto refuseWith = [&](const QString& logged, const QString& shown) {
        m_refusal = shown;
        qCWarning(lcErase).noquote() << "report:" << path.quotedText() << "cannot be written:" << logged;
        return false;
    };
    const auto refuse = [&](const char* reason) {
        return refuseWith(QString::fromUtf8(reason), QCoreApplication::translate("ReportFile", reason));
    };
    const auto refuseErrno = [&](int error) { return refuseWith(systemReason(error), systemReason(error)); };
    const QByteArray name = path.withoutSlash().fileName().bytes();
    // The trailing slash is looked for in the path as given, since withoutSlash() has already
    // taken it off NAME.
    if (name.isEmpty() || name == "." || name == ".." || path.bytes().endsWith('/'))
        return refuse(QT_TRANSLATE_NOOP("ReportFile", "not a file name"));
    const NativePath up = path.withoutSlash().parent();
    // The folders are found as for any other path the user names; only the file's own name is
    // never followed.
    FdGuard folder(sys, sys.openat(AT_FDCWD, up.isEmpty() ? "." : up.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return refuseErrno(errno);
    QSet<Identity> trees;
    QSet<Identity> files;
    // Without a plan both sets stay empty, and neither check against them can refuse.
    if (erasing) {
        for (const PlanItem& item : erasing->items)
            (item.tree ? trees : files).insert({item.info.device, item.info.inode});
    }
    if (!trees.isEmpty() && insideTrees(folder.get(), trees))
        return refuse(QT_TRANSLATE_NOOP("ReportFile", "it would lie inside a folder being erased"));
    const auto check = [&](const struct stat& st) -> const char* {
        if (S_ISLNK(st.st_mode))
            return QT_TRANSLATE_NOOP("ReportFile", "a symbolic link");
        if (!S_ISREG(st.st_mode))
            return QT_TRANSLATE_NOOP("ReportFile", "not a regular file");
        // With a second hard link, emptying the file would empty it under its other name too.
        if (st.st_uid != ::geteuid() || st.st_nlink != 1)
            return QT_TRANSLATE_NOOP("ReportFile", "not a file of this user's own with a single name");
        if (files.contains(identityOf(st)))
            return QT_TRANSLATE_NOOP("ReportFile", "it is one of the files being erased");
        return nullptr;
    };
    // Looked at first, so that a FIFO or a device is never opened.
    struct stat st {};
    // ENOENT is no refusal: the file is created below.
    if (sys.fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (const char* reason = check(st))
            return refuse(reason);
    } else if (errno != ENOENT) {
        return refuseErrno(errno);
    }
    // O_NONBLOCK: should a FIFO stand there by now, the open must not wait for a reader.
    FdGuard fd(sys, sys.openat(folder.get(), name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               0600));
    if (fd.get() < 0)
        return errno == ELOOP ? refuse(QT_TRANSLATE_NOOP("ReportFile", "a symbolic link")) : refuseErrno(errno);
    // The name may have come to stand for another file since it was looked at, so the one opened
    // is checked again before anything in it is changed.
    if (sys.fstat(fd.get(), &st) != 0)
        return refuseErrno(errno);
    if (const char* reason = check(st))
        return refuse(reason);
    // The mode given to openat() counts only for a new file; an older one gets it here, before its
    // data is dropped.
    if (::fchmod(fd.get(), 0600) != 0 || ::ftruncate(fd.get(), 0) != 0)
        return refuseErrno(errno);
    m_fd = fd.release();
    return true;
}

QString ReportFile::refusalLine(Refused what) const
{
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for a place to
    // fill.
    return (what == Refused::Erase
                ? QCoreApplication::translate("ReportFile", "dravik: the report %1 cannot be written (%2); nothing was "
                                                            "erased\n")
                : QCoreApplication::translate("ReportFile", "dravik: the report %1 cannot be written (%2); nothing was "
                                                            "written\n"))
        .arg(m_path.quotedText(), m_refusal);
}

QString ReportFile::writeOut(const QByteArray& data)
{
    if (m_fd < 0)
        return {};
    SysCalls& sys = sysCalls();
    int error = writeAll(sys, m_fd, data.constData(), data.size(), 0) ? 0 : errno;
    if (error == 0 && flushData(sys, m_fd) != 0)
        error = errno;
    // The close runs whatever failed before it, and the first error is the one told. m_fd is
    // cleared in the same step, so the destructor does not close the number again.
    if (sys.close(std::exchange(m_fd, -1)) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return {};
    qCWarning(lcErase).noquote() << "report:" << m_path.quotedText() << "write failed:" << systemReason(error);
    return QCoreApplication::translate("ReportFile", "dravik: the report %1 could not be written: %2\n")
        .arg(m_path.quotedText(), systemReason(error));
}

} // namespace dravik
