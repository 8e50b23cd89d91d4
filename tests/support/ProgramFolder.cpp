/*
 * Prepares the global paths and the sound service for a window test, replacing what was set before
 * without restoring it.
 */
#include "ProgramFolder.h"

#include "platform/Services.h"
#include "startup/StartupValues.h"

#include <QFile>

namespace dravik::test {

bool useProgramFolder(const QString& folder)
{
    AppFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    IniPath = AppFolder + QStringLiteral("DRAVIK.INI");
    QFile::remove(IniPath);
    for (const char* name : {"ClickBg.wav", "message2.wav"}) {
        QFile f(AppFolder + QLatin1String(name));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

void recordSounds(QStringList& played)
{
    played.clear();
    // The player keeps a reference to the list, so the list must outlive it. "/tmp/x/ClickBg.wav"
    // is recorded as "ClickBg.wav".
    services().sound = {[&played](const QString& path) { played << path.section(QLatin1Char('/'), -1); }, nullptr};
}

} // namespace dravik::test
