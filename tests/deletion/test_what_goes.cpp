// The line under the confirmation's question: counts, sizes and the folder, singular and plural.
#include "deletion/WhatGoes.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QLocale>

#include <limits>
#include <ostream>
#include <string>

namespace {

// The program's compiled translations: the test executables lie one folder below the program.
QString programTranslations()
{
    // applicationDirPath() needs a living QCoreApplication, so the path is built at each call and
    // not in a global set up before main. A test executable in /build/tests gives
    // /build/tests/../translations.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
}

// One row of the table: the two numbers change their meaning with `kind`, so a row copied from one
// kind to the other needs both of them rewritten.
struct LineCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    enum Kind { Marked, WholeFolder } kind;
    qint64 first;  // marked: files; whole folder: subfolders
    qint64 second; // marked: bytes; whole folder: files
    const char* folder;
    const char* line;
};

// GoogleTest finds this by the argument's type and prints the row's name when a case fails;
// without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.name;
}

// Holds no state and installs no language: the expected lines are English, which the TearDown of
// WhatGoesInLanguage puts back after each of its cases.
class WhatGoesLine : public testing::TestWithParam<LineCase> {};

TEST_P(WhatGoesLine, SaysWhatAYesTakesAway)
{
    const LineCase& c = GetParam();
    const QString folder = QString::fromUtf8(c.folder);
    // The two functions take the folder in different places: last for marked files, first for a
    // whole folder.
    const QString line = c.kind == LineCase::Marked ? dravik::MarkedFilesLine(c.first, c.second, folder)
                                                    : dravik::WholeFolderLine(folder, c.first, c.second);
    // The whole line is compared as UTF-8, so a changed comma or space fails too, and a folder
    // such as Ärger must come through unaltered.
    EXPECT_EQ(line.toStdString(), c.line);
}

// Sizes step by 1000, not 1024: 999 stays in bytes, 1000 is 1.0 KB and 2048 is 2.0 KB. The unit is
// settled after rounding: 999,950 bytes would round to 1000.0 KB, so 1.0 MB is expected. 1,250
// bytes is exactly 1.25 KB, and the half goes up to 1.3. The largest qint64, about 9.22 * 10^18,
// guards the top of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatGoesLine,
    testing::Values(
        LineCase{"OneEmptyFile", LineCase::Marked, 1, 0, "/home/me/Old", "1 file, 0 bytes, in /home/me/Old"},
        LineCase{"OneByte", LineCase::Marked, 1, 1, "/home/me/Old", "1 file, 1 byte, in /home/me/Old"},
        LineCase{"SeveralFilesInMegabytes", LineCase::Marked, 3, 4'200'000, "/home/me/Old",
                 "3 files, 4.2 MB, in /home/me/Old"},
        LineCase{"JustUnderAKilobyte", LineCase::Marked, 2, 999, "/tmp/x", "2 files, 999 bytes, in /tmp/x"},
        LineCase{"AKilobyte", LineCase::Marked, 2, 1000, "/tmp/x", "2 files, 1.0 KB, in /tmp/x"},
        LineCase{"RoundsUpIntoTheNextUnit", LineCase::Marked, 2, 999'950, "/tmp/x", "2 files, 1.0 MB, in /tmp/x"},
        LineCase{"RoundsHalfUp", LineCase::Marked, 2, 1'250, "/tmp/x", "2 files, 1.3 KB, in /tmp/x"},
        LineCase{"GigabytesAndAThousandFiles", LineCase::Marked, 1234, 5'368'709'120LL, "/data",
                 "1,234 files, 5.4 GB, in /data"},
        LineCase{"InTheRootFolder", LineCase::Marked, 2, 2048, "/", "2 files, 2.0 KB, in /"},
        LineCase{"TheLargestSize", LineCase::Marked, 1, std::numeric_limits<qint64>::max(), "/v",
                 "1 file, 9.2 EB, in /v"},
        LineCase{"NonAsciiFolder", LineCase::Marked, 2, 10, "/home/me/Ärger", "2 files, 10 bytes, in /home/me/Ärger"},
        LineCase{"FolderWithFoldersAndFiles", LineCase::WholeFolder, 12, 310, "/home/me/Old",
                 "the folder /home/me/Old with 12 folders and 310 files"},
        LineCase{"FolderWithOneOfEach", LineCase::WholeFolder, 1, 1, "/home/me/Old",
                 "the folder /home/me/Old with 1 folder and 1 file"},
        LineCase{"FolderWithFilesOnly", LineCase::WholeFolder, 0, 5, "/home/me/Old",
                 "the folder /home/me/Old with 0 folders and 5 files"},
        LineCase{"FolderWithFoldersOnly", LineCase::WholeFolder, 3, 0, "/home/me/Old",
                 "the folder /home/me/Old with 3 folders and 0 files"},
        LineCase{"FolderWithThousands", LineCase::WholeFolder, 1500, 120000, "/srv",
                 "the folder /srv with 1,500 folders and 120,000 files"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The same lines in each translation: the counted words agree with their counts, the decimal sign
// and the units are the language's own.
struct LanguageCase {
    const char* name;
    // Used twice: it chooses the locale to install, and it is the answer installTranslations must
    // give back.
    const char* language;
    LineCase::Kind kind;
    // `first` and `second` mean what they do in LineCase: 12 and 1 in GermanWholeFolder are 12
    // subfolders and 1 file.
    qint64 first;
    qint64 second;
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c)
{
    return out << c.name;
}

class WhatGoesInLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    // The installed language outlasts a test, so English is put back here and not at the end of
    // the body, which a failed ASSERT would leave early.
    void TearDown() override { dravik::installTranslations(programTranslations(), QLocale(QLocale::English)); }
};

TEST_P(WhatGoesInLanguage, SaysItInTheLanguageInstalled)
{
    const LanguageCase& c = GetParam();
    // Stops the case if another language was installed; the comparison below would then only
    // report a confusing mismatch of words.
    ASSERT_EQ(dravik::installTranslations(programTranslations(), QLocale(QString::fromLatin1(c.language))),
              QLatin1String(c.language));
    const QString folder = QStringLiteral("/home/me/Old");
    const QString line = c.kind == LineCase::Marked ? dravik::MarkedFilesLine(c.first, c.second, folder)
                                                    : dravik::WholeFolderLine(folder, c.first, c.second);
    EXPECT_EQ(line.toStdString(), c.line);
}

// The rows pick counts where the languages part: French uses the singular for zero (0 octet) where
// English says 0 bytes, and has units of its own, Mo and Go. German needs the dative after "mit"
// (12 Ordnern). Spanish keeps KB but writes 1,250 bytes as 1,3 with a comma.
INSTANTIATE_TEST_SUITE_P(
    Languages, WhatGoesInLanguage,
    testing::Values(
        LanguageCase{"EnglishMegabytes", "en", LineCase::Marked, 3, 4'200'000, "3 files, 4.2 MB, in /home/me/Old"},
        LanguageCase{"GermanMegabytes", "de", LineCase::Marked, 3, 4'200'000, "3 Dateien, 4,2 MB, in /home/me/Old"},
        LanguageCase{"GermanOneByte", "de", LineCase::Marked, 1, 1, "1 Datei, 1 Byte, in /home/me/Old"},
        LanguageCase{"GermanWholeFolder", "de", LineCase::WholeFolder, 12, 1,
                     "der Ordner /home/me/Old mit 12 Ordnern "
                     "und 1 Datei"},
        LanguageCase{"FrenchMegabytes", "fr", LineCase::Marked, 3, 4'200'000, "3 fichiers, 4,2 Mo, dans /home/me/Old"},
        LanguageCase{"FrenchNoBytes", "fr", LineCase::Marked, 1, 0, "1 fichier, 0 octet, dans /home/me/Old"},
        LanguageCase{"FrenchGigabytes", "fr", LineCase::Marked, 2, 5'368'709'120LL,
                     "2 fichiers, 5,4 Go, dans "
                     "/home/me/Old"},
        LanguageCase{"FrenchWholeFolder", "fr", LineCase::WholeFolder, 1, 310,
                     "le dossier /home/me/Old avec 1 dossier "
                     "et 310 fichiers"},
        LanguageCase{"SpanishKilobytes", "es", LineCase::Marked, 2, 1'250, "2 archivos, 1,3 KB, en /home/me/Old"},
        LanguageCase{"SpanishWholeFolder", "es", LineCase::WholeFolder, 1, 1,
                     "la carpeta /home/me/Old con 1 carpeta y "
                     "1 archivo"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
