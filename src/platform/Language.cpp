/*
 * Picks the translation for a locale, installs it in the application and remembers which language
 * resulted. installTranslations clears the earlier state, loads the program's texts and then Qt's
 * for the language found, and stores both in one static record. currentLanguage and textLocale
 * read that record, so they give "en" and the C locale until a translation has been loaded.
 */
#include "platform/Language.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace dravik {

namespace {

// Owns the translators, since QCoreApplication keeps only plain pointers to them. Either pointer
// may be null; qt stays null for English.
struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed& installed()
{
    static Installed value;
    return value;
}

void removeInstalled()
{
    // Each translator is taken out of the application before it is destroyed. The language goes
    // back to "en" as well, because a failed load returns it unchanged.
    Installed& now = installed();
    if (now.program)
        QCoreApplication::removeTranslator(now.program.get());
    if (now.qt)
        QCoreApplication::removeTranslator(now.qt.get());
    now.program.reset();
    now.qt.reset();
    now.language = QStringLiteral("en");
}

// "de_DE" or "de" as the translation file names it: the language part only.
QString languageOf(const QTranslator& translator)
{
    QString name = translator.language();
    // Both separators are accepted: "pt-BR" becomes "pt_BR" and then "pt".
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.section(QLatin1Char('_'), 0, 0);
}

} // namespace

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString installTranslations(const QString& folder, const QLocale& locale)
{
    removeInstalled();
    Installed& now = installed();
    auto program = std::make_unique<QTranslator>();
    // The English file is the last resort: a locale with no translation of its own gets it.
    if (!program->load(locale, QStringLiteral("dravik"), QStringLiteral("_"), folder) &&
        !program->load(QStringLiteral("dravik_en"), folder)) {
        qCWarning(lcSettings, "%s: no translation of the program's texts found there", qUtf8Printable(folder));
        return now.language;
    }
    // The language comes from the loaded file, not the requested locale, which may have fallen
    // back to English. A file that names no language counts as "en".
    now.language = languageOf(*program);
    if (now.language.isEmpty())
        now.language = QStringLiteral("en");
    QCoreApplication::installTranslator(program.get());
    now.program = std::move(program);

    if (now.language != QLatin1String("en")) {
        auto qt = std::make_unique<QTranslator>();
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Qt's texts are looked up by the language found above, so the two never differ. Failure
        // here leaves the program's own translation in place.
        if (qt->load(QLocale(now.language), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
        } else {
            qCInfo(lcSettings, "%s: no Qt translation for %s", qUtf8Printable(qtFolder), qUtf8Printable(now.language));
        }
    }
    return now.language;
}

QString currentLanguage()
{
    return installed().language;
}

QLocale textLocale()
{
    const QString language = currentLanguage();
    if (language == QLatin1String("en"))
        return QLocale::c();
    return QLocale(language);
}

} // namespace dravik
