#include "platform/Profile.h"

#include "platform/Log.h"

#include <QFile>
#include <QSaveFile>

#include <SimpleIni.h>

#include <cerrno>
#include <sys/stat.h>

namespace dravik {

namespace {
constexpr qsizetype MaxValueLength = 254;

// A settings file is a regular file or none yet: a FIFO, a device or a folder under its name is
// neither read (the read could wait for ever) nor replaced.
bool usable(const QString& file)
{
    // No name, no settings file: the defaults hold and nothing is written.
    if (file.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISREG(st.st_mode))
        return true;
    qCWarning(lcSettings).noquote() << "settings:" << file << "is not a regular file; it is not read or written";
    return false;
}

bool load(CSimpleIniA& ini, const QString& file)
{
    if (!usable(file))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    return ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}
} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file)
{
    CSimpleIniA ini(false, false, false);
    if (!load(ini, file))
        return defaultValue.left(MaxValueLength);
    const QByteArray s = section.toUtf8(), k = key.toUtf8();
    const char* value = ini.GetValue(s.constData(), k.constData(), nullptr);
    if (!value)
        return defaultValue.left(MaxValueLength);
    return QString::fromUtf8(value).left(MaxValueLength);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    if (!usable(file))
        return false;
    CSimpleIniA ini(false, false, false);
    ini.SetSpaces(false);
    load(ini, file);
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
    QSaveFile f(file);
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        qCWarning(lcSettings).noquote() << "write:" << file << "failed:" << f.errorString();
        return false;
    }
    return true;
}

} // namespace dravik
