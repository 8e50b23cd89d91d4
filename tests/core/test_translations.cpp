// The counted and sized texts of the core and the platform in German, French and Spanish: each row
// installs the compiled translation of its language from the build's translations folder, reads one
// text and puts English back.  The counts pick their language's form ("0 sur 0 fichier" is singular
// in French, plural in German and Spanish), the sizes and the pace take its decimal separator and
// its unit names, the counts its grouping.
#include "core/Numbers.h"
#include "core/RunRecord.h"
#include "platform/Language.h"
#include "platform/VolumeVerdict.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

using namespace dravik;

namespace {

QString translationsFolder()
{
    return QStringLiteral(DRAVIK_PROGRAM_DIR "/translations");
}

// A record of a file of LENGTH bytes of which WRITTEN were overwritten before the erase stopped.
QString partlyOverwritten(qint64 written, qint64 length)
{
    ItemRecord r;
    r.state = ItemState::PartlyOverwritten;
    r.bytesOverwritten = written;
    r.length = length;
    return stateText(r);
}

QString interruptedAfter(qint64 filesErased)
{
    return treeLeft(NativePath("/tmp/folder"), filesErased, RunStop::Interrupted).reason;
}

QString verdictOf(const char* fsType, DeviceKind device)
{
    VolumeFacts facts;
    facts.fsType = fsType;
    facts.device = device;
    return judgeVolume(facts).line;
}

struct Row {
    const char* name;
    QLocale::Language language;
    QString (*text)();
    const char* expected; // UTF-8; \u00a0 is a no-break space
};

std::ostream& operator<<(std::ostream& os, const Row& row)
{
    return os << row.name;
}

// clang-format off
const Row Rows[] = {
    {"GermanSizeHasADecimalComma", QLocale::German, [] { return byteSize(1536); }, "1,5 KiB"},
    {"FrenchSizeHasADecimalCommaAndOctets", QLocale::French, [] { return byteSize(1536); }, "1,5 Kio"},
    {"SpanishSizeHasADecimalComma", QLocale::Spanish, [] { return byteSize(5 * 1048576 + 3 * 104858); }, "5,3 MiB"},
    {"FrenchBytesAreOctets", QLocale::French, [] { return byteSize(512); }, "512 o"},
    {"GermanPaceAndTimeLeft", QLocale::German, [] { return rateText(536870912, 1073741824, 4.0); },
     "128,0 MiB/s, noch 0:04"},
    {"FrenchPaceAndTimeLeft", QLocale::French, [] { return rateText(536870912, 1073741824, 4.0); },
     "128,0 Mio/s, reste 0:04"},
    {"SpanishPaceAlone", QLocale::Spanish, [] { return rateText(1048576, 1048576, 2.0); }, "512,0 KiB/s"},
    {"GermanProgressOfOneFile", QLocale::German, [] { return progressLine(1048576, 1048576, 1, 1, 2.0); },
     "100\u00a0%  1,0 MiB von 1,0 MiB, 1 von 1 Datei, 512,0 KiB/s"},
    {"GermanProgressOfManyFilesGroupsTheCount", QLocale::German,
     [] { return progressLine(0, 1073741824, 0, 10000, 0.0); }, "  0\u00a0%  0 B von 1,0 GiB, 0 von 10.000 Dateien"},
    {"FrenchNoFileIsSingular", QLocale::French, [] { return progressLine(0, 0, 0, 0, 0.0); },
     "100\u00a0%  0 o sur 0 o, 0 sur 0 fichier"},
    {"FrenchTwoFilesArePlural", QLocale::French, [] { return progressLine(1536, 3072, 1, 2, 0.0); },
     " 50\u00a0%  1,5 Kio sur 3,0 Kio, 1 sur 2 fichiers"},
    {"SpanishNoFileIsPlural", QLocale::Spanish, [] { return progressLine(0, 0, 0, 0, 0.0); },
     "100\u00a0%  0 B de 0 B, 0 de 0 archivos"},
    {"SpanishOneFileIsSingular", QLocale::Spanish, [] { return progressLine(2048, 2048, 1, 1, 0.0); },
     "100\u00a0%  2,0 KiB de 2,0 KiB, 1 de 1 archivo"},
    {"GermanPartlyOverwrittenGroupsBothCounts", QLocale::German, [] { return partlyOverwritten(4096, 10000); },
     "Teilweise überschrieben (4.096 von 10.000 Byte), Name behalten"},
    {"FrenchPartlyOverwrittenOfOneByte", QLocale::French, [] { return partlyOverwritten(0, 1); },
     "Partiellement écrasé (0 sur 1 octet), nom conservé"},
    {"SpanishPartlyOverwrittenOfManyBytes", QLocale::Spanish, [] { return partlyOverwritten(512, 10000); },
     "Sobrescrito en parte (512 de 10.000 bytes), nombre conservado"},
    {"GermanOneFileOfAFolderWasErased", QLocale::German, [] { return interruptedAfter(1); },
     "Unterbrochen, bevor alles in diesem Ordner vernichtet war: 1 seiner Dateien wurde vernichtet; die anderen "
     "sind noch da."},
    {"GermanTwoFilesOfAFolderWereErased", QLocale::German, [] { return interruptedAfter(2); },
     "Unterbrochen, bevor alles in diesem Ordner vernichtet war: 2 seiner Dateien wurden vernichtet; die anderen "
     "sind noch da."},
    {"FrenchOneFileOfAFolderWasErased", QLocale::French, [] { return interruptedAfter(1); },
     "Interrompu avant que tout ne soit effacé dans ce dossier\u00a0: 1 de ses fichiers a été effacé\u00a0; les "
     "autres sont toujours là."},
    {"SpanishManyFilesOfAFolderWereErased", QLocale::Spanish, [] { return interruptedAfter(10000); },
     "Interrumpido antes de borrar todo en esta carpeta: se borraron 10.000 de sus archivos; los demás siguen ahí."},
    {"GermanVolumeOnASpinningDisk", QLocale::German, [] { return verdictOf("ext4", DeviceKind::Spinning); },
     "ext4 auf einer Magnetfestplatte: Das Vernichten überschreibt die eigenen Blöcke der Dateien."},
    {"SpanishVolumeInMemory", QLocale::Spanish, [] { return verdictOf("tmpfs", DeviceKind::Unknown); },
     "tmpfs (solo memoria): nada de aquí llega a un disco; los archivos están en la memoria, y en el espacio de "
     "intercambio si el sistema lo usa."},
};
// clang-format on

class Translated : public testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        const QString language = QLocale(GetParam().language).name().section(QLatin1Char('_'), 0, 0);
        ASSERT_EQ(installTranslations(translationsFolder(), QLocale(GetParam().language)), language);
    }

    // English again for the tests after this one, with its own point and unit names.
    void TearDown() override
    {
        EXPECT_EQ(installTranslations(translationsFolder(), QLocale(QLocale::English)), QStringLiteral("en"));
        EXPECT_EQ(byteSize(1536), QStringLiteral("1.5 KiB"));
        EXPECT_EQ(progressLine(0, 0, 0, 0, 0.0), QStringLiteral("100%  0 B of 0 B, 0 of 0 files"));
    }
};

TEST_P(Translated, ReadsInItsLanguage)
{
    EXPECT_EQ(GetParam().text().toStdString(), std::string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, Translated, testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
