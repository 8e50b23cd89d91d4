#include "platform/Sound.h"

#include "platform/FileSystem.h"

#include <QDir>

namespace dravik {

SoundPlayer& soundPlayer()
{
    static SoundPlayer player;
    return player;
}

void setSoundPlayer(SoundPlayer player)
{
    soundPlayer() = std::move(player);
}

QString findProgramFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // The exact name first, then any name that differs only in case.
    if (isNormalFile(nativePath(dir + name)))
        return dir + name;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0 && isNormalFile(nativePath(dir + e)))
            return dir + e;
    }
    return QString();
}

} // namespace dravik
