#include "platform/Profile.h"

#include "platform/Log.h"

#include <QFile>

#include <SimpleIni.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {
constexpr qsizetype MaxValueLength = 254;
// A settings file holds a few short lines; anything larger is not ours to read or rewrite.
constexpr qint64 MaxFileSize = 64 * 1024;

// What is under the settings file's name, looked at without following a link.
struct SettingsFile {
    bool usable = false; // may be read and replaced
    bool exists = false;
    QByteArray data;
    mode_t mode = 0644;
};

// A settings file is a regular file of this user (or root), not a link, at most 64 KiB; or none
// yet.  Anything else under its name (a link that would redirect the write, a FIFO whose read
// could wait for ever, another user's file) is neither read nor replaced, and the log says why.
SettingsFile open(const QString& file)
{
    SettingsFile f;
    // No name, no settings file: the defaults hold and nothing is written.
    if (file.isEmpty())
        return f;
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            f.usable = true;
            return f;
        }
        const int error = errno;
        qCWarning(lcSettings).noquote() << "settings:" << file
                                        << (error == ELOOP
                                                ? QStringLiteral("is a symbolic link; it is not read or written")
                                                : QStringLiteral("cannot be opened: ") + systemReason(error));
        return f;
    }
    struct stat st {};
    const auto refuse = [&](const QString& why) {
        qCWarning(lcSettings).noquote() << "settings:" << file << why + QStringLiteral("; it is not read or written");
        ::close(fd);
        return f;
    };
    if (::fstat(fd, &st) != 0)
        return refuse(QStringLiteral("cannot be looked at: ") + systemReason(errno));
    if (!S_ISREG(st.st_mode))
        return refuse(QStringLiteral("is not a regular file"));
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return refuse(QStringLiteral("belongs to another user"));
    if (st.st_size > MaxFileSize)
        return refuse(QStringLiteral("is larger than 64 KiB"));
    f.data.resize(static_cast<qsizetype>(st.st_size));
    qsizetype got = 0;
    while (got < f.data.size()) {
        const ssize_t n = ::read(fd, f.data.data() + got, static_cast<size_t>(f.data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    f.data.truncate(got);
    ::close(fd);
    f.usable = f.exists = true;
    f.mode = st.st_mode & 07777;
    return f;
}

bool load(CSimpleIniA& ini, const SettingsFile& f)
{
    return f.usable && f.exists && ini.LoadData(f.data.constData(), static_cast<size_t>(f.data.size())) >= 0;
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Replaces the file by name: a new file beside it, flushed, then renamed over it, so the write
// never goes through whatever stands under the name.  Where the folder cannot take a new file
// (a writable file in a folder that is not), the checked file itself is rewritten, still without
// following a link.
bool replace(const QString& file, const QByteArray& data, mode_t mode)
{
    const QByteArray path = QFile::encodeName(file);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? path.left(slash + 1) : QByteArray();
    QByteArray temp = folder + ".DRAVIK.INI.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error != EACCES && error != EPERM && error != EROFS) {
            qCWarning(lcSettings).noquote() << "write:" << file << "failed:" << systemReason(error);
            return false;
        }
        const int direct = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        const bool ok = direct >= 0 && ::fstat(direct, &st) == 0 && S_ISREG(st.st_mode) &&
                        ::ftruncate(direct, 0) == 0 && writeAll(direct, data);
        const int why = errno;
        if (direct >= 0)
            ::close(direct);
        if (!ok)
            qCWarning(lcSettings).noquote() << "write:" << file << "failed:" << systemReason(why ? why : error);
        return ok;
    }
    const bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok || ::rename(temp.constData(), path.constData()) != 0) {
        const int why = ok ? errno : error;
        ::unlink(temp.constData());
        qCWarning(lcSettings).noquote() << "write:" << file << "failed:" << systemReason(why);
        return false;
    }
    return true;
}
} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file)
{
    CSimpleIniA ini(false, false, false);
    if (!load(ini, open(file)))
        return defaultValue.left(MaxValueLength);
    const QByteArray s = section.toUtf8(), k = key.toUtf8();
    const char* value = ini.GetValue(s.constData(), k.constData(), nullptr);
    if (!value)
        return defaultValue.left(MaxValueLength);
    return QString::fromUtf8(value).left(MaxValueLength);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    const SettingsFile current = open(file);
    if (!current.usable)
        return false;
    CSimpleIniA ini(false, false, false);
    ini.SetSpaces(false);
    load(ini, current);
    const QByteArray s = section.toUtf8(), k = key.toUtf8(), v = value.toUtf8();
    if (ini.SetValue(s.constData(), k.constData(), v.constData()) < 0)
        return false;
    std::string text;
    if (ini.Save(text) < 0)
        return false;
    // The library separates sections by blank lines; the profile format keeps them together.
    QByteArray out;
    for (const QByteArray& line : QByteArray::fromStdString(text).split('\n')) {
        if (!line.trimmed().isEmpty())
            out += line + '\n';
    }
    return replace(file, out, current.exists ? current.mode : 0644);
}

} // namespace dravik
