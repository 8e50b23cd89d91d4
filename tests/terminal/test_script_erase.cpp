// The script mode's own rules: the texts it shows, data shared with other names, folders that hold
// what could not be erased, the end after Ctrl+C, and the progress line only for a person.
#include "terminal/ScriptErase.h"

#include "RecordingConsole.h"
#include "TempFolder.h"
#include "platform/FileSystem.h"
#include "platform/Language.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::erasing;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;
using dravik::test::WatchedOps;

namespace {

// The program's compiled translations: the test executables lie one folder below the program.
QString programTranslations()
{
    // Resolved from the executable's own folder, not the working directory, so the tests can be
    // started from anywhere. It needs a living QCoreApplication, so it is called from inside tests
    // and not while statics are set up.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
}

// One row of the size table. The text is held as UTF-8 and decoded with fromUtf8 before the
// comparison.
struct SizeCase {
    qint64 bytes;
    const char* text;
};

class ByteSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ByteSize, ReadsForAPerson)
{
    EXPECT_EQ(byteSize(GetParam().bytes), QString::fromUtf8(GetParam().text));
}

// The rows sit on the unit borders: 1023 is still bytes, 1024 is the first KiB. 1048575 bytes are
// 1023.999 KiB, which would round to "1024.0 KiB", so the expected "1.0 MiB" makes the rounded
// value decide the unit. 5 * 1048576 + 3 * 104858 is 5557454 bytes, just above 5.3 MiB. The 3LL
// makes the last product 64 bits wide; in int it would overflow.
INSTANTIATE_TEST_SUITE_P(Table, ByteSize,
                         ::testing::Values(SizeCase{0, "0 B"}, SizeCase{1023, "1023 B"}, SizeCase{1024, "1.0 KiB"},
                                           SizeCase{1536, "1.5 KiB"}, SizeCase{1048575, "1.0 MiB"},
                                           SizeCase{5 * 1048576 + 3 * 104858, "5.3 MiB"},
                                           SizeCase{1073741824, "1.0 GiB"},
                                           SizeCase{3LL * 1024 * 1073741824, "3.0 TiB"}));

// One row of the clock table; seconds is signed so that a negative time can be tried too.
struct TimeCase {
    qint64 seconds;
    const char* text;
};

class ClockTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ClockTime, ReadsAsMinutesAndSeconds)
{
    EXPECT_EQ(clockTime(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

// 754 s is 12 * 60 + 34. At 3723 s, 1 h + 2 min + 3 s, an hour field appears and the minutes get a
// leading zero, which they lack in "0:07". A negative time reads as zero instead of showing a
// minus sign.
INSTANTIATE_TEST_SUITE_P(Table, ClockTime,
                         ::testing::Values(TimeCase{0, "0:00"}, TimeCase{7, "0:07"}, TimeCase{754, "12:34"},
                                           TimeCase{3723, "1:02:03"}, TimeCase{-5, "0:00"}));

// Inputs and expected text of one progress line. The name becomes part of the test's name, so it
// must be unique in the table and made of letters and digits.
struct ProgressCase {
    const char* name;
    qint64 bytesDone, bytesTotal, filesDone, filesTotal;
    double seconds;
    const char* line;
};

// GoogleTest prints a parameter through this operator in its messages; without it a failing case
// would be shown as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ProgressCase& c)
{
    return os << c.name;
}

class ProgressLine : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLine, ShowsBytesFilesRateAndTimeLeft)
{
    const ProgressCase& c = GetParam();
    // The elapsed seconds are passed in, so the rate and the time left can be checked without a
    // real clock.
    EXPECT_EQ(progressLine(c.bytesDone, c.bytesTotal, c.filesDone, c.filesTotal, c.seconds), QString::fromUtf8(c.line));
}

// Half way: 512 MiB in 4 s give 128 MiB/s, and the 512 MiB still to do need another 4 s, hence
// "0:04 left". With 0 s elapsed there is neither a rate nor a time left, and at the end the time
// left is dropped. With a total of 0 bytes the percentage comes from the files, 3 of 4 being 75%,
// which also keeps a division by zero out. The percentage is padded to three places so that the
// line does not shift as it grows.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressLine,
    ::testing::Values(ProgressCase{"AtTheStartThereIsNoRateYet", 0, 1073741824, 0, 5000, 0.0,
                                   "  0%  0 B of 1.0 GiB, 0 of 5,000 files"},
                      ProgressCase{"HalfWayTheTimeLeftFollowsTheRate", 536870912, 1073741824, 2500, 5000, 4.0,
                                   " 50%  512.0 MiB of 1.0 GiB, 2,500 of 5,000 files, 128.0 MiB/s, 0:04 left"},
                      ProgressCase{"AtTheEndNothingIsLeft", 1048576, 1048576, 1, 1, 2.0,
                                   "100%  1.0 MiB of 1.0 MiB, 1 of 1 file, 512.0 KiB/s"},
                      ProgressCase{"WithoutBytesTheFilesGiveThePercentage", 0, 0, 3, 4, 1.0,
                                   " 75%  0 B of 0 B, 3 of 4 files, 0 B/s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three hard links share one inode, and all three are named. The data may be overwritten here
// because no name outside the choice still needs it, unlike in the shared-data tests below.
TEST(ScriptErase, EveryNameOfOneFileChosenLeavesNothingItsDataIsOverwrittenThroughTheLast)
{
    TempFolder temp;
    const NativePath a = temp.write("a", "data of three names");
    const NativePath b = temp.file("b"), c = temp.file("c");
    ASSERT_EQ(::link(a.constData(), b.constData()), 0);
    ASSERT_EQ(::link(a.constData(), c.constData()), 0);
    // Opened before the run: a descriptor keeps the inode and its data readable after the last
    // name is gone, which is the one way left to see what the eraser wrote.
    const int data = ::open(a.constData(), O_RDONLY | O_CLOEXEC); // the file itself, whatever its names
    ASSERT_GE(data, 0);
    RecordingConsole rec;
    EXPECT_EQ(ScriptErase(erasing({a, b, c}), rec.console).run(), ExitAllErased);
    // Room for 64 bytes, more than the original 19, so that a file that has grown can be noticed.
    char seen[64] = {};
    const ssize_t n = ::pread(data, seen, sizeof seen, 0);
    ::close(data);
    // The original text is 19 bytes long. Reading more than that shows that the overwriting went
    // past the old end of the data, and the next check then wants blanks in the whole stretch that
    // was read.
    ASSERT_GT(n, 19);
    EXPECT_EQ(QByteArray(seen, static_cast<qsizetype>(n)), QByteArray(n, ' '));
    // The overwriting alone is not enough: each of the three names must be gone from the folder as
    // well.
    for (const NativePath& p : {a, b, c})
        EXPECT_FALSE(entryExists(p)) << p.displayText().toStdString();
    // Every name chosen: one item, its data overwritten once, nothing left to say.
    EXPECT_EQ(rec.err, QString());
}

// A file with another name outside what was chosen loses only its chosen name, whether the other
// name was there from the start or came between the run's own look at the file and the eraser's
// (in its folder): the data stays, and the run says so.
class ScriptEraseSharedData : public testing::TestWithParam<bool> {};

TEST_P(ScriptEraseSharedData, AFileWithAnotherNameLosesOnlyItsNameAndItsDataStays)
{
    // False: the second name exists before the run starts. True: it is made during the run, after
    // the first look at the file.
    const bool linkedLate = GetParam();
    TempFolder temp;
    const NativePath a = temp.write("a", "data of two names");
    const NativePath other = temp.file("other");
    // Installs itself as the system calls until it goes out of scope, so it has to be alive before
    // the run starts. It also counts the writes checked below.
    WatchedOps ops;
    // Atomic because onInspect is called without the lock of WatchedOps and may therefore run on a
    // worker thread.
    std::atomic_bool linked = false;
    if (linkedLate) {
        // A whole path arrives with AT_FDCWD and a look inside an opened folder with a real
        // descriptor, so the dirfd test lets the run's own look pass and picks the later one. The
        // hook runs before the real fstatat, so that call already reports two links. The exchange
        // makes the link once, however often the name is inspected.
        ops.onInspect = [&](int dirfd, const NativePath& path) {
            if (dirfd != AT_FDCWD && path == a && !linked.exchange(true))
                ASSERT_EQ(::link(a.constData(), other.constData()), 0);
        };
    } else {
        ASSERT_EQ(::link(a.constData(), other.constData()), 0);
        linked = true;
    }
    RecordingConsole rec;
    // The chosen name is gone, yet the status is not a full success, because the data can still be
    // read through the other name.
    EXPECT_EQ(ScriptErase(erasing({a}), rec.console).run(), ExitSomethingLeft);
    // Guards the late case: if the hook never fired, the second name would not exist and the test
    // would prove nothing.
    EXPECT_TRUE(linked);
    EXPECT_FALSE(entryExists(a));
    EXPECT_EQ(TempFolder::read(other), "data of two names");
    // Not a single pwrite was tried. A write through the chosen name would have destroyed the data
    // of the other name too, as both lead to the same inode.
    EXPECT_EQ(ops.writes, 0);
    // A removed name does not count as an erased file, hence "0 files (0 B)"; the data left behind
    // is counted separately.
    EXPECT_EQ(rec.err, QStringLiteral("dravik: ") + a.displayText() +
                           QStringLiteral(": Name removed: Its data is kept by another name that was not chosen.\n"
                                          "dravik: erased 0 files (0 B); left: the data of 1 file kept by names that "
                                          "were not chosen\n"));
}

INSTANTIATE_TEST_SUITE_P(WhenTheOtherNameCame, ScriptEraseSharedData, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // testing::Bool() gives false and true; these words take the place of
                             // the bare index in the test's name.
                             return std::string(info.param ? "JustBeforeTheEraserOpensIt" : "BeforeTheRun");
                         });

// Both folders stay because of one file inside them. They are counted in the summary, but the
// file's own line already gives the reason, so they get none.
TEST(ScriptErase, FoldersHoldingAFileThatStayedGetNoLinesOfTheirOwn)
{
    TempFolder temp;
    temp.write("tree/sub/stuck", "xx");
    temp.write("tree/sub/fine", "yy");
    temp.write("tree/top", "zz");
    WatchedOps ops;
    // The slash in the pattern ties the match to the whole last part of the path. The refused open
    // leaves the file untouched, with failError as the reason shown.
    ops.onOpen = [](const NativePath& path) { return !path.bytes().endsWith("/stuck"); };
    ops.failError = EACCES;
    RecordingConsole rec;
    EXPECT_EQ(ScriptErase(erasing({temp.file("tree")}, true), rec.console).run(), ExitSomethingLeft);
    // "fine" and "top" hold 2 bytes each, giving 2 files and 4 B. "stuck" stays, and with it "sub"
    // and "tree", which are not empty: 1 file and 2 folders.
    EXPECT_EQ(rec.err, QStringLiteral("dravik: ") + temp.file("tree/sub/stuck").displayText() +
                           QStringLiteral(": Permission denied\n"
                                          "dravik: erased 2 files (4 B); left: 1 file, 2 folders\n"));
    EXPECT_EQ(TempFolder::read(temp.file("tree/sub/stuck")), "xx");
    EXPECT_FALSE(entryExists(temp.file("tree/sub/fine")));
    EXPECT_FALSE(entryExists(temp.file("tree/top")));
}

// The counterpart of the test above: the folder is empty by the time it is to be removed, so no
// file's line explains why it stays and it needs its own.
TEST(ScriptErase, AFolderThatCannotBeRemovedForItsOwnReasonGetsALine)
{
    TempFolder temp;
    temp.write("tree/f", "f");
    WatchedOps ops;
    // Refuses the removal of the folder itself; the file inside is unlinked through another hook
    // and goes as usual.
    ops.onRemoveFolder = [](const NativePath& path) { return !path.bytes().endsWith("/tree"); };
    ops.failError = EBUSY;
    RecordingConsole rec;
    EXPECT_EQ(ScriptErase(erasing({temp.file("tree")}, true), rec.console).run(), ExitSomethingLeft);
    // The folder's line shows its path with a slash at the end, which tells it from a file.
    EXPECT_EQ(rec.err, QStringLiteral("dravik: ") + temp.file("tree/").displayText() +
                           QStringLiteral(": Device or resource busy\n"
                                          "dravik: erased 1 file (1 B); left: 1 folder\n"));
}

// The summary's volume lines: each folder is judged once, however many of its files are named.
TEST(ScriptErase, EachFoldersVolumeIsJudgedOnceAndSaidOnce)
{
    TempFolder temp;
    QList<NativePath> named;
    // Twenty files in one folder and a single one in another: a verdict asked for per file would
    // be recorded 21 times.
    for (int i = 0; i < 20; ++i)
        named << temp.write("one/f" + QByteArray::number(i), "x");
    named << temp.write("two/g", "y");
    RecordingConsole rec;
    EraseOptions options = erasing(named);
    options.verbose = true;
    ScriptErase erase(options, rec.console);
    QList<NativePath> judged;
    // Stands in for the real judgement of a volume, so the result does not depend on the disk the
    // test runs on. Both folders get the same text on purpose, as two folders on one volume would.
    erase.volumeVerdict = [&](const NativePath& folder) {
        judged << folder;
        return QStringLiteral("volume /: the verdict");
    };
    EXPECT_EQ(erase.run(), ExitAllErased);
    // Two calls, one for each folder in the order first named, with the slash at the end that
    // withSlash adds.
    EXPECT_EQ(judged, (QList<NativePath>{temp.file("one").withSlash(), temp.file("two").withSlash()}));
    // Two folders were judged, but their verdicts are equal, so the line is printed once.
    EXPECT_EQ(rec.out.count(QStringLiteral("dravik: volume /: the verdict\n")), 1) << rec.out.toStdString();
}

TEST(ScriptErase, AnInterruptionEndsAfterTheFileBeingErased)
{
    TempFolder temp;
    const NativePath a = temp.write("a", "a"), b = temp.write("b", "b"), c = temp.write("c", "c");
    RecordingConsole rec;
    ScriptErase erase(erasing({a, b, c}), rec.console);
    // Counts how often the run asks whether it was interrupted: the first answer is no, every
    // later one yes. That lets the first file through and stops the run before the second.
    int asked = 0;
    // Ctrl+C arrives while the first file is erased.
    erase.interrupted = [&] { return ++asked > 1; };
    // The interruption has a status of its own, apart from the one for files that could not be
    // erased.
    EXPECT_EQ(erase.run(), ExitInterrupted);
    EXPECT_FALSE(entryExists(a));
    EXPECT_TRUE(entryExists(b));
    EXPECT_TRUE(entryExists(c));
    // Said at once, then the summary; the files not reached get no line each.
    EXPECT_TRUE(rec.err.startsWith(QStringLiteral("dravik: interrupted: finishing "))) << rec.err.toStdString();
    // The start and the end of the text are compared; the words between them, which say what is
    // being finished, are left open.
    EXPECT_TRUE(rec.err.endsWith(QStringLiteral("already begun (interrupt again to stop them at once)\n"
                                                "dravik: erased 1 file (1 B); left: everything not reached before "
                                                "the interruption\n")))
        << rec.err.toStdString();
}

// The summary in each translation: the counted words agree with each count (one file, two files,
// none), and what is left follows the language's own words.  %1 stands for the size as the
// summary writes it.
struct SummaryCase {
    // Used as the test's name, so it has to be unique and free of spaces and signs.
    const char* name;
    // The locale asked for, and also the value installTranslations must return.
    const char* language;
    // Each file made for these cases holds one byte, so this number is also the size in the
    // summary.
    int files;         // erased: 1, or 2 in a folder erased with it
    bool leaveOneFile; // one more file that cannot be opened stays
    const char* summary;
};

std::ostream& operator<<(std::ostream& os, const SummaryCase& c)
{
    return os << c.name;
}

class ScriptEraseSummary : public ::testing::TestWithParam<SummaryCase> {
protected:
    // Translations hold for the whole process, while the other tests compare English text.
    // TearDown also runs after a failed ASSERT, so a broken case does not leave its language
    // behind.
    void TearDown() override { installTranslations(programTranslations(), QLocale(QLocale::English)); }
};

TEST_P(ScriptEraseSummary, AgreesWithItsCountsInTheLanguage)
{
    const SummaryCase& c = GetParam();
    // Stops the case when another language than the one asked for was installed; the comparisons
    // after it would then fail for a misleading reason.
    ASSERT_EQ(installTranslations(programTranslations(), QLocale(QString::fromLatin1(c.language))),
              QLatin1String(c.language));
    TempFolder temp;
    QList<NativePath> paths;
    // One file is named directly. Two files lie in a folder that is named instead, so the summary
    // also has to count the removed folder.
    if (c.files == 1) {
        paths << temp.write("one", "1");
    } else {
        temp.write("tree/a", "a");
        temp.write("tree/b", "b");
        paths << temp.file("tree");
    }
    // Lies beside the folder, not in it, so the folder can still be removed: "GermanLeft" reports
    // one folder removed and one file left.
    if (c.leaveOneFile)
        paths << temp.write("stuck", "s");
    WatchedOps ops;
    // Set in every case; where no file is called "stuck" it matches nothing and lets each open
    // through.
    ops.onOpen = [](const NativePath& path) { return !path.bytes().endsWith("/stuck"); };
    ops.failError = EACCES;
    EraseOptions options = erasing(paths, c.files > 1);
    options.verbose = true;
    RecordingConsole rec;
    EXPECT_EQ(ScriptErase(options, rec.console).run(), c.leaveOneFile ? ExitSomethingLeft : ExitAllErased);
    // Puts the size in place of %1 in the form the program itself uses: two erased files of one
    // byte give "2 B". The file that stays is not part of it.
    const QString summary = QString::fromUtf8(c.summary).arg(byteSize(c.files));
    // A summary that reports something left goes to standard error, one of a complete run to
    // standard output.
    const QString said = c.leaveOneFile ? rec.err : rec.out;
    // The end alone is compared, since the verbose run prints other lines before the summary.
    EXPECT_TRUE(said.endsWith(summary)) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ScriptEraseSummary,
    ::testing::Values(SummaryCase{"EnglishOne", "en", 1, false, "Erased 1 file (%1).\n"},
                      SummaryCase{"EnglishFolder", "en", 2, false, "Erased 2 files (%1), removed 1 folder.\n"},
                      SummaryCase{"EnglishLeft", "en", 1, true, "dravik: erased 1 file (%1); left: 1 file\n"},
                      SummaryCase{"GermanOne", "de", 1, false, "1 Datei (%1) vernichtet.\n"},
                      SummaryCase{"GermanFolder", "de", 2, false, "2 Dateien (%1) vernichtet, 1 Ordner entfernt.\n"},
                      SummaryCase{"GermanLeft", "de", 2, true,
                                  "dravik: 2 Dateien (%1) vernichtet, 1 Ordner entfernt; übrig: 1 Datei\n"},
                      SummaryCase{"FrenchOne", "fr", 1, false, "1 fichier effacé (%1).\n"},
                      SummaryCase{"FrenchFolder", "fr", 2, false, "2 fichiers effacés (%1), 1 dossier supprimé.\n"},
                      SummaryCase{"FrenchLeft", "fr", 1, true,
                                  "dravik: 1 fichier effacé (%1)\u00a0; il reste\u00a0: 1 fichier\n"},
                      SummaryCase{"SpanishOne", "es", 1, false, "1 archivo borrado (%1).\n"},
                      SummaryCase{"SpanishFolder", "es", 2, false, "2 archivos borrados (%1), 1 carpeta eliminada.\n"},
                      SummaryCase{"SpanishLeft", "es", 2, true,
                                  "dravik: 2 archivos borrados (%1), 1 carpeta eliminada; sin borrar: 1 archivo\n"}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// A name made to look like terminal control or like the program's own lines is printed quoted.
TEST(ScriptErase, HostileNamesArePrintedQuoted)
{
    TempFolder temp;
    // Escape followed by "[2J" clears the screen of many terminals when it is printed raw.
    const NativePath clear = temp.write("b\x1b[2Jx", "a");
    // A carriage return moves the cursor back to the start of the line, so what follows it would
    // look like a line of the program itself.
    const NativePath fake = temp.write("c\rdravik: erased 0 files", "b");
    RecordingConsole rec;
    // The third name is never created. It brings a quoted name into an error message as well, and
    // is why the run ends with something left.
    EraseOptions o = erasing({clear, fake, temp.file("gone\n")});
    o.verbose = true;
    EXPECT_EQ(ScriptErase(o, rec.console).run(), ExitSomethingLeft);
    // Both streams are searched together, so a raw control character is found wherever it was
    // printed.
    const QString all = rec.out + rec.err;
    EXPECT_FALSE(all.contains(QChar(0x1b))) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1Char('\r'))) << all.toStdString();
    // The whole path is one quoted word, as coreutils prints it.
    EXPECT_TRUE(rec.out.contains("erased '" + temp.path().displayText() + "b'$'\\033''[2Jx'\n"))
        << rec.out.toStdString();
    // The newline is the last character of the name, so the word ends with $'\n' and no further
    // quoted part is opened, unlike the name with the escape in its middle.
    EXPECT_TRUE(rec.err.contains("dravik: '" + temp.path().displayText() + "gone'$'\\n': No such file or directory\n"))
        << rec.err.toStdString();
}

// Runs the same erasure twice, with standard streams that are not a terminal and with ones that
// are.
TEST(ScriptErase, ProgressIsShownOnATerminalOnlyAndClearedAtTheEnd)
{
    for (const bool terminal : {false, true}) {
        TempFolder temp;
        // Five blocks of 204800 bytes, 1000 KiB in all, so one block is 20% of the work.
        const NativePath big = temp.write("big", QByteArray(5 * 204800, 'x'));
        RecordingConsole rec(terminal);
        rec.answers.enqueue(QStringLiteral("yes"));
        ScriptErase erase(erasing({big}), rec.console);
        erase.setFilesInFlight(1); // block by block on this thread, against the fake clock
        double t = 0;
        // Each reading moves the time on by half a second, so rates follow from the number of
        // readings and not from the speed of the disk. t starts from zero in each pass of the
        // loop.
        erase.clock = [&] { return t += 0.5; };
        EXPECT_EQ(erase.run(), ExitAllErased);
        if (!terminal) {
            EXPECT_TRUE(rec.statusLines.isEmpty()) << rec.statusLines.join(QLatin1Char('|')).toStdString();
            continue;
        }
        // The first line, the 100% line and the clearing one are checked below. Fewer would make
        // the index size() - 2 reach the wrong line or none, so the test stops here.
        ASSERT_GE(rec.statusLines.size(), 3) << rec.statusLines.join(QLatin1Char('|')).toStdString();
        // A block of 200 KiB each half second of the fake clock.
        EXPECT_EQ(rec.statusLines.first(),
                  QStringLiteral(" 20%  200.0 KiB of 1000.0 KiB, 0 of 1 file, 400.0 KiB/s, 0:02 left"));
        // The rate at the end depends on how many times the clock was read, so the comparison
        // stops before it.
        EXPECT_TRUE(rec.statusLines.at(rec.statusLines.size() - 2)
                        .startsWith(QStringLiteral("100%  1000.0 KiB of 1000.0 KiB, 1 of 1 file, ")))
            << rec.statusLines.join(QLatin1Char('|')).toStdString();
        // An empty status line takes the progress off the screen, so that it does not stay in
        // front of later output.
        EXPECT_EQ(rec.statusLines.last(), QString());
        EXPECT_TRUE(rec.err.isEmpty()) << rec.err.toStdString();
    }
}

// Where --report may write: the victim of every case is a file (or a tree) named for erasing;
// a refused report leaves it, and whatever the report's name led to, as they were.
struct ReportPlace {
    // Names the test, so it has to be unique and made of letters and digits.
    const char* name;
    // Set for the places that need mknod of a device or chown to another user; these cases are
    // skipped for an ordinary user.
    bool rootOnly;
    // Makes the place in TEMP; returns the --report path.  TREE is the folder erased with -r.
    std::function<NativePath(const TempFolder& temp, const NativePath& victim, const NativePath& tree)> make;
    bool accepted;
    const char* reason; // said on standard error when refused
};

class ReportTarget : public ::testing::TestWithParam<ReportPlace> {};

// One body for both outcomes: a refused place must leave each file as it was, an accepted one must
// end with a report that its owner alone can read.
TEST_P(ReportTarget, IsRefusedBeforeTheQuestionOrWrittenPrivately)
{
    const ReportPlace& c = GetParam();
    if (c.rootOnly && ::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    TempFolder temp;
    const NativePath victim = temp.write("victim", "secret data");
    const NativePath tree = temp.mkdir("tree");
    temp.write("tree/inner", "more secret data");
    // A bystander that is not named for erasing. Some of the places lead to it by a symbolic or a
    // hard link, so a report written through them would show up here.
    temp.write("elsewhere", "not to be written");
    // Called after the files above exist, because some places are built from them.
    const NativePath report = c.make(temp, victim, tree);
    RecordingConsole rec;
    EraseOptions o = erasing({victim, tree}, true);
    o.report = report;
    const int status = ScriptErase(o, rec.console).run();
    if (!c.accepted) {
        // Refused as wrong usage, before the first erasure, which the untouched contents below
        // confirm.
        EXPECT_EQ(status, ExitWrongUsage);
        EXPECT_TRUE(rec.err.contains(QString::fromUtf8(c.reason))) << rec.err.toStdString();
        EXPECT_TRUE(rec.err.contains(QStringLiteral("nothing was erased"))) << rec.err.toStdString();
        EXPECT_EQ(TempFolder::read(victim), QByteArray("secret data"));
        EXPECT_EQ(TempFolder::read(tree / "inner"), QByteArray("more secret data"));
        EXPECT_EQ(TempFolder::read(temp.file("elsewhere")), QByteArray("not to be written"));
        return;
    }
    EXPECT_EQ(status, ExitAllErased) << rec.err.toStdString();
    EXPECT_FALSE(entryExists(victim));
    struct stat st {};
    // lstat does not follow a link in the last part of the path, so a report reached through one
    // would not pass for a regular file. Links in the folders before it are still followed.
    ASSERT_EQ(::lstat(report.constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask takes in the set-id and sticky bits too. The case that starts from a file of mode
    // 0644 shows that an existing file is narrowed to 0600 and does not keep its old mode.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(TempFolder::read(report).contains("\"summary\""));
    EXPECT_EQ(TempFolder::read(temp.file("elsewhere")), QByteArray("not to be written"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportTarget,
    ::testing::Values(ReportPlace{"ANewFile", false,
                                  [](const TempFolder& t, auto&, auto&) { return t.file("report.jsonl"); }, true, ""},
                      ReportPlace{"AnOwnFileOpenToAll", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      // An earlier report of this user with a single name may be
                                      // reused. It is opened to other readers first, so that the
                                      // mode check has something to find.
                                      const NativePath r = t.write("report.jsonl", "old report");
                                      ::chmod(r.constData(), 0644);
                                      return r;
                                  },
                                  true, ""},
                      ReportPlace{"ThroughALinkedFolder", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      t.mkdir("real");
                                      ::symlink("real", t.file("linked").constData());
                                      // The link is in the folder part of the path, which is
                                      // accepted; the refusals for links concern the last part.
                                      return t.file("linked/report.jsonl");
                                  },
                                  true, ""},
                      ReportPlace{"ALinkToAnotherFile", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      ::symlink("elsewhere", t.file("report.jsonl").constData());
                                      // The link's target is relative and so resolves inside the
                                      // test's folder, to the bystander "elsewhere".
                                      return t.file("report.jsonl");
                                  },
                                  false, "a symbolic link"},
                      ReportPlace{"ADanglingLink", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      ::symlink("nothing-yet", t.file("report.jsonl").constData());
                                      // The target does not exist, so a check that follows the
                                      // link would find nothing there and a plain creating open
                                      // would make "nothing-yet". The link itself has to be the
                                      // reason.
                                      return t.file("report.jsonl");
                                  },
                                  false, "a symbolic link"},
                      ReportPlace{"AFifoWithNoReader", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      ::mkfifo(t.file("report.jsonl").constData(), 0600);
                                      // Opening a FIFO for writing can block until a reader comes,
                                      // and none ever does here; the refusal must come without
                                      // such a wait.
                                      return t.file("report.jsonl");
                                  },
                                  false, "not a regular file"},
                      ReportPlace{"ADevice", true,
                                  [](const TempFolder& t, auto&, auto&) {
                                      ::mknod(t.file("full").constData(), S_IFCHR | 0600, makedev(1, 7));
                                      return t.file("full");
                                  },
                                  false, "not a regular file"},
                      ReportPlace{"AnotherUsersFile", true,
                                  [](const TempFolder& t, auto&, auto&) {
                                      const NativePath r = t.write("report.jsonl", "theirs");
                                      // EXPECT and not ASSERT, because ASSERT returns without a
                                      // value and this lambda has to return a path. The case runs
                                      // as root, whom file permissions would not stop, so the
                                      // owner has to be compared explicitly.
                                      EXPECT_EQ(::chown(r.constData(), 65534, 65534), 0);
                                      return r;
                                  },
                                  false, "not a file of this user's own"},
                      ReportPlace{"AFileWithTwoNames", false,
                                  [](const TempFolder& t, auto&, auto&) {
                                      ::link(t.file("elsewhere").constData(), t.file("report.jsonl").constData());
                                      // A regular file of this user, so type and owner raise no
                                      // objection; its link count of two is what gives it away.
                                      return t.file("report.jsonl");
                                  },
                                  false, "not a file of this user's own with a single name"},
                      ReportPlace{"OneOfTheFilesErased", false,
                                  [](const TempFolder&, auto& victim, auto&) { return victim; }, false,
                                  "one of the files being erased"},
                      ReportPlace{"InsideAFolderErased", false,
                                  [](const TempFolder& t, auto&, auto& tree) {
                                      // Two levels below the named folder, so comparing the
                                      // report's direct parent with the chosen paths would not be
                                      // enough. The report itself does not exist yet.
                                      t.mkdir("tree/deeper");
                                      return tree / "deeper/report.jsonl";
                                  },
                                  false, "inside a folder being erased"}),
    [](const ::testing::TestParamInfo<ReportPlace>& info) { return std::string(info.param.name); });

// A report that cannot be written out is said, and the run does not end as a clean one.
TEST(ScriptErase, AReportWriteThatFailsIsSaidAndEndsTheRunWithStatusOne)
{
    TempFolder temp;
    const NativePath victim = temp.write("victim", "secret data");
    const NativePath report = temp.file("report.jsonl");
    WatchedOps ops;
    ops.failError = ENOSPC;
    // Fails the writes to the report and lets the victim's through. The path handed in is read
    // back from the descriptor and so has its links resolved; the comparison holds as long as the
    // temporary folder's path contains none.
    ops.onFileCall = [&](const NativePath& file, const char* call) {
        return !(file == report && QByteArray(call) == "write");
    };
    RecordingConsole rec;
    EraseOptions o = erasing({victim});
    o.report = report;
    // The victim is erased completely, as the next check shows; the status reports the lost report
    // alone.
    EXPECT_EQ(ScriptErase(o, rec.console).run(), ExitSomethingLeft);
    EXPECT_FALSE(entryExists(victim));
    EXPECT_TRUE(rec.err.contains(QStringLiteral("could not be written: No space left on device")))
        << rec.err.toStdString();
}

} // namespace
