// Every test executable reads the program's texts in English, whatever the environment's language:
// the English forms of the counted texts come from the English translation, installed as soon as
// the application object exists.  A test of another language installs that one itself.
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

void installEnglish()
{
    dravik::installTranslations(QStringLiteral(DRAVIK_PROGRAM_DIR "/translations"), QLocale(QLocale::English));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglish)
