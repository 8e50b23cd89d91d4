/*
 * Finds a file in a folder by name, trying the exact path before it lists the folder for a name
 * that differs only in case.
 */
#include "platform/Sound.h"

#include "platform/FileSystem.h"

#include <QDir>

namespace dravik {

QString findProgramFile(const QString& folder, const QString& name)
{
    // A slash in the name could lead the search into another folder.
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // The exact name first, then any name that differs only in case.
    if (isNormalFile(NativePath::fromDisplay(dir + name)))
        return dir + name;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0 && isNormalFile(NativePath::fromDisplay(dir + e)))
            return dir + e;
    }
    return QString();
}

} // namespace dravik
