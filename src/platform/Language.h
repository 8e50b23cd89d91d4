#pragma once
// The language of the program's texts.  The English texts in the code are the source; a
// translation for the environment's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them) replaces them, and Qt's own texts (the standard buttons) follow the same language.
// English is itself a small translation: it holds only the singular and plural forms of the
// counted texts ("%n file(s)").
#include <QLocale>
#include <QString>

namespace dravik {

// The folder of the compiled translations beside the executable, in the build folder as in
// the installed program folder.
QString translationsFolder();

// Installs the translation that best fits the locale's languages, and Qt's own for the same
// language; English where none fits.  Returns the language now used ("de", "en", ...).  Calling
// it again replaces what an earlier call installed.
QString installTranslations(const QString& folder = translationsFolder(), const QLocale& locale = QLocale::system());

// The language of the program's texts now installed ("de", "fr", "es"; "en" before any
// translation is installed and where none fitted): what installTranslations last returned.
QString currentLanguage();

// The locale the numbers within texts are written in: the translation's language, or the C
// locale for English (the English texts fix their own form: "318.2 KB", "1234 files").
QLocale textLocale();

} // namespace dravik
