// The list line's texts, the date-order key and the build of one folder's list.
#include "TempFolder.h"
#include "browser/FileList.h"
#include "browser/MainLayout.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::TempFolder;

namespace {

// The program's compiled translations: the test executables lie one folder below the program.
QString programTranslations()
{
    // applicationDirPath() needs a QCoreApplication object, so call this from inside a running
    // test and not from a static initializer. The ".." is left in the path for the file system to
    // resolve.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
}

// Sets a file's modification time (local time) without following a link.
void setModified(const NativePath& path, const QDateTime& local)
{
    // utimensat takes the access time first and the modification time second; both get the same
    // value. Whole seconds are enough, since the lists show minutes.
    struct timespec times[2];
    times[0].tv_sec = local.toSecsSinceEpoch();
    times[0].tv_nsec = 0;
    times[1] = times[0];
    // Without AT_SYMLINK_NOFOLLOW, dating a link would change the time of the file it points to. A
    // failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// ------------------------------------------------------------------ size text

struct SizeCase {
    // Length in bytes; 64 bits wide because two rows lie beyond what a signed 32-bit number holds.
    qint64 length;
    const char* text;
};
class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

// Runs once per row below and compares the whole text, so a missing unit letter or a rounded digit
// fails.
TEST_P(SizeTextTest, DecimalUnitsWholeParts)
{
    EXPECT_EQ(sizeText(GetParam().length), QLatin1String(GetParam().text));
}

// The rows sit on both sides of each change of unit. Below 1000000 the bytes are shown as they
// are; from there the length is divided by 1000, and from 10000000 by 1000000, with the remainder
// dropped: 9999999 gives 9999K and 10999999 gives 10MB, not 11MB.
INSTANTIATE_TEST_SUITE_P(Lengths, SizeTextTest,
                         ::testing::Values(SizeCase{0, "0"}, SizeCase{999999, "999999"}, SizeCase{1000000, "1000K"},
                                           SizeCase{9999999, "9999K"}, SizeCase{10000000, "10MB"},
                                           SizeCase{10999999, "10MB"}, SizeCase{2147483648LL, "2147MB"},
                                           SizeCase{8589934592LL, "8589MB"}));

// ------------------------------------------------------------------ date-time text and key

struct TimeCase {
    // Time of day only; the test puts every row on the same date.
    QTime time;
    const char* shown; // the 20 characters before the padding
    // Year, month, day, hour on the 24-hour clock and minute, then "00" in place of the seconds,
    // so files of one minute get equal keys.
    const char* key;
};
class DateTimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(DateTimeTextTest, TwelveHourTextPaddedAndMinuteKey)
{
    // In 5 March the day and the month differ and both are below 10, so swapped fields or a lost
    // leading zero would show in the text.
    const QDateTime t(QDate(2004, 3, 5), GetParam().time);
    const QString text = dateTimeText(t);
    EXPECT_EQ(text, QLatin1String(GetParam().shown) + blanks(5));
    EXPECT_EQ(text.size(), 25);
    EXPECT_EQ(dateSortText(t), QLatin1String(GetParam().key));
}

// Half past midnight must read 12:30 AM and five past noon 12:05 PM, the two hours where
// subtracting 12 or taking the plain hour goes wrong. Seconds are cut, not rounded: 14:07:59 shows
// 02:07 PM and has the key 20040305140700.
INSTANTIATE_TEST_SUITE_P(Times, DateTimeTextTest,
                         ::testing::Values(TimeCase{QTime(0, 30), "03/05/2004  12:30 AM", "20040305003000"},
                                           TimeCase{QTime(12, 5), "03/05/2004  12:05 PM", "20040305120500"},
                                           TimeCase{QTime(14, 7, 59), "03/05/2004  02:07 PM", "20040305140700"},
                                           TimeCase{QTime(23, 59, 59), "03/05/2004  11:59 PM", "20040305235900"},
                                           TimeCase{QTime(11, 0), "03/05/2004  11:00 AM", "20040305110000"}));

// The added time is 12 characters long. "03/05/2004" has 10, so it grows to 22 and gets 3 blanks.
// With two blanks before and three after it is 15 long but still 10 when trimmed, so the time is
// added to the untrimmed text: 15 + 12 = 27, already past 25, and no blanks follow.
TEST(DateTimeText, FinishingRules)
{
    // Shorter than 15 characters once trimmed: " 12:00:00 AM" is added, then blanks to 25.
    EXPECT_EQ(finishDateTimeText(QStringLiteral("03/05/2004")), QStringLiteral("03/05/2004 12:00:00 AM   "));
    // Nothing plus the 12 added characters leaves 13 blanks up to 25.
    EXPECT_EQ(finishDateTimeText(QString()), QStringLiteral(" 12:00:00 AM") + blanks(13));
    // Blanks do not count towards the 15.
    EXPECT_EQ(finishDateTimeText(QStringLiteral("  03/05/2004   ")).size(), 27);
    // 25 characters or more: nothing added.
    const QString long26 = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // 26 characters come back unchanged: 25 is a least width, and longer texts are not cut to it.
    EXPECT_EQ(finishDateTimeText(long26), long26);
    // An unknown time (a file that went away) shows the finished empty text and sorts first.
    EXPECT_EQ(dateTimeText(QDateTime()), QStringLiteral(" 12:00:00 AM") + blanks(13));
    // Fourteen zeros are as wide as a real key, so comparing as text works digit by digit and a
    // year such as 2004 comes after them.
    EXPECT_EQ(dateSortText(QDateTime()), QStringLiteral("00000000000000"));
}

// ------------------------------------------------------------------ tags

struct TagCase {
    // Any combination of the Attr bits, joined with "or".
    int attributes;
    const char* letters;
    const char* words;
};
class TagTest : public ::testing::TestWithParam<TagCase> {};

// The same bits give two tags: letters after four blanks for the list in name order, whole words
// after two blanks for the list in date order.
TEST_P(TagTest, LettersInNameOrderWordsInDateOrder)
{
    EXPECT_EQ(attributeTagLetters(GetParam().attributes), QLatin1String(GetParam().letters));
    EXPECT_EQ(attributeTagWords(GetParam().attributes), QLatin1String(GetParam().words));
}

// The rows cover every combination of the read-only, hidden and system bits. The order inside the
// brackets is fixed as R, H, S, with a comma and a blank between. No bits, or the directory bit
// alone, give an empty tag without brackets.
INSTANTIATE_TEST_SUITE_P(Attributes, TagTest,
                         ::testing::Values(TagCase{0, "", ""}, TagCase{AttrDirectory, "", ""},
                                           TagCase{AttrReadOnly, "    [R]", "  [ReadOnly]"},
                                           TagCase{AttrHidden, "    [H]", "  [Hidden]"},
                                           TagCase{AttrSystem, "    [S]", "  [System]"},
                                           TagCase{AttrReadOnly | AttrHidden, "    [R, H]", "  [ReadOnly, Hidden]"},
                                           TagCase{AttrReadOnly | AttrSystem, "    [R, S]", "  [ReadOnly, System]"},
                                           TagCase{AttrHidden | AttrSystem, "    [H, S]", "  [Hidden, System]"},
                                           TagCase{AttrReadOnly | AttrHidden | AttrSystem, "    [R, H, S]",
                                                   "  [ReadOnly, Hidden, System]"}));

// Checks how a line and its sort key are put together, and how two keys compare.
TEST(ListLine, FieldsJoinedByTabsAndKeyBySix)
{
    // The tag follows the name with no tab between them, so everything after the second tab is
    // name and tag together. Other tests here cut lines at that point.
    EXPECT_EQ(
        displayLine(QStringLiteral("D"), QStringLiteral("52"), QStringLiteral("a.txt"), QStringLiteral("    [R]")),
        QStringLiteral("D\t52\ta.txt    [R]"));
    // The literals are split after \x06 on purpose: a hex escape takes in every hex digit that
    // follows, so "\x061500K" or "\x06b" in one piece would be a different character.
    EXPECT_EQ(sortKey(QStringLiteral("20040305140700"), QStringLiteral("1500K"), QStringLiteral("b")),
              QStringLiteral("20040305140700\x06") + QStringLiteral("1500K\x06") + QStringLiteral("b"));
    // Same minute: size texts compare as text (1500K before 52), case is ignored.
    EXPECT_TRUE(sortKeyLess(sortKey(QStringLiteral("20040305140700"), QStringLiteral("1500K"), QStringLiteral("z")),
                            sortKey(QStringLiteral("20040305140700"), QStringLiteral("52"), QStringLiteral("a"))));
    // Keys that differ only in case are equal, so neither is less. A comparison that minds case
    // would put "ABC" first and fail here.
    EXPECT_FALSE(
        sortKeyLess(QStringLiteral("x\x06") + QStringLiteral("ABC"), QStringLiteral("x\x06") + QStringLiteral("abc")));
    // The first difference that counts is C against D. Comparing with case would stop at "a"
    // against "A" and give the opposite answer.
    EXPECT_TRUE(
        sortKeyLess(QStringLiteral("x\x06") + QStringLiteral("abc"), QStringLiteral("x\x06") + QStringLiteral("ABD")));
}

// ------------------------------------------------------------------ the whole build

class BuildFileListTest : public ::testing::Test {
protected:
    // googletest makes a new fixture object for each test, so every test starts with its own
    // folder.
    TempFolder dir;
    // Reads the folder at the moment of the call, so a test must write its files before it calls
    // this or build().
    QList<NativePath> names() { return listFileNames(dir.path()); }
    // Lists the folder and builds in one go, without a step function. Tests that need a changed
    // list of names or a step call buildFileList themselves.
    FileListResult build(SortOrder order) { return buildFileList(dir.path(), names(), order); }
};

// An empty folder is a finished result: complete stays true, which tells it from a build that was
// abandoned and has no entries either.
TEST_F(BuildFileListTest, EmptyFolderGivesNoLinesAndNoLegend)
{
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
        const FileListResult r = build(order);
        EXPECT_TRUE(r.entries.isEmpty());
        EXPECT_FALSE(r.legend);
        EXPECT_TRUE(r.complete);
    }
}

// Names are ordered without regard to case: by character codes "B.txt" would come before "a.txt".
// The entries keep the names as they are on disk.
TEST_F(BuildFileListTest, NameOrderFollowsTheNamesAndKeepsRealNames)
{
    const NativePath b = dir.write("B.txt", "12345");
    dir.write("a.txt", "");
    dir.write("c.txt", QByteArray(1500000, 'x'));
    dir.mkdir("sub"); // folders are not files
    const QDateTime t(QDate(2004, 3, 5), QTime(14, 7, 59));
    // Only this file gets a fixed time, so only its line can be compared whole. The others carry
    // the time of the test run and are checked from the size onwards.
    setModified(b, t);
    const FileListResult r = build(SortOrder::ByName);
    ASSERT_EQ(r.entries.size(), 3);
    EXPECT_EQ(r.entries[0].name, "a.txt");
    EXPECT_EQ(r.entries[1].name, "B.txt");
    EXPECT_EQ(r.entries[2].name, "c.txt");
    // 59 seconds past 14:07 still shows 02:07 PM. Five blanks fill the date to 25 characters
    // before the first tab.
    EXPECT_EQ(r.entries[1].text, QStringLiteral("03/05/2004  02:07 PM") + blanks(5) + QStringLiteral("\t5\tB.txt"));
    EXPECT_TRUE(r.entries[0].text.endsWith(QStringLiteral("\t0\ta.txt")));
    EXPECT_TRUE(r.entries[2].text.endsWith(QStringLiteral("\t1500K\tc.txt")));
    EXPECT_FALSE(r.legend);
}

// One file for each tag: ro.txt for R, .hidden for H and the link for S, with plain.txt showing
// that an ordinary file gets none.
TEST_F(BuildFileListTest, LegendShowsForATagInNameOrderOnly)
{
    dir.write("plain.txt", "x");
    const NativePath ro = dir.write("ro.txt", "x");
    ASSERT_EQ(::chmod(ro.constData(), 0444), 0);
    dir.write(".hidden", "x");
    // The link points to a file that is there and has no tag, so the S comes from the link itself
    // and not from its target.
    ASSERT_EQ(::symlink("plain.txt", dir.file("link").constData()), 0);

    const FileListResult byName = build(SortOrder::ByName);
    EXPECT_TRUE(byName.legend);
    QStringList texts;
    // Keeps what follows the second tab. The date and the size are left out because these files
    // have the time of the run.
    for (const ListEntry& e : byName.entries)
        texts << e.text.section(QLatin1Char('\t'), 2);
    EXPECT_EQ(texts, (QStringList{QStringLiteral(".hidden    [H]"), QStringLiteral("link    [S]"),
                                  QStringLiteral("plain.txt"), QStringLiteral("ro.txt    [R]")}));

    // The same folder in date order has tags too, but they are written as words and the legend
    // stays off.
    const FileListResult byDate = build(SortOrder::ByDate);
    EXPECT_FALSE(byDate.legend);
    // Guards the loop below: if ro.txt were not listed, its check would not run at all and the
    // test would pass without having looked.
    bool sawWords = false;
    // The entry is looked up by name because these files were all written at about the same
    // moment, which makes its place in date order uncertain.
    for (const ListEntry& e : byDate.entries)
        if (e.name == "ro.txt") {
            EXPECT_TRUE(e.text.endsWith(QStringLiteral("ro.txt  [ReadOnly]")));
            sawWords = true;
        }
    EXPECT_TRUE(sawWords);
}

// Covers the two steps of the date order: the minute first, then the size text for files of the
// same minute.
TEST_F(BuildFileListTest, DateOrderOldestFirstSizeTextBreaksTies)
{
    const QDateTime minute(QDate(2010, 6, 1), QTime(9, 15, 10));
    setModified(dir.write("small.dat", QByteArray(52, 'x')), minute);
    // 09:15:40 is later than the 09:15:10 of small.dat but falls in the same minute. By the exact
    // time small.dat would come first; with equal minute keys the size texts decide, and "1500K"
    // is less than "52" because "1" is less than "5".
    setModified(dir.write("big.dat", QByteArray(1500000, 'x')), minute.addSecs(30)); // same minute
    setModified(dir.write("old.dat", "x"), QDateTime(QDate(2001, 1, 1), QTime(8, 0)));
    setModified(dir.write("new.dat", "x"), QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    const FileListResult r = build(SortOrder::ByDate);
    QList<NativePath> order;
    for (const ListEntry& e : r.entries)
        order << e.name;
    EXPECT_EQ(order, (QList<NativePath>{"old.dat", "big.dat", "small.dat", "new.dat"}));
    EXPECT_TRUE(r.entries[1].text.contains(QStringLiteral("\t1500K\tbig.dat")));
}

// A file may be deleted between the reading of the names and the reading of its details. It must
// keep its line, with the unknown time, size 0 and all three attributes, and must not stop the
// build.
TEST_F(BuildFileListTest, VanishedFileStillListsWithAllThreeAttributes)
{
    dir.write("here.txt", "abc");
    // buildFileList works from the names it is given, so a name put into this list stands for a
    // file deleted in between.
    QList<NativePath> list = names();
    list.prepend("gone.txt"); // listed, then went away before it was read

    const FileListResult byName = buildFileList(dir.path(), list, SortOrder::ByName);
    ASSERT_EQ(byName.entries.size(), 2);
    EXPECT_EQ(byName.entries[0].name, "gone.txt");
    EXPECT_EQ(byName.entries[0].text,
              QStringLiteral(" 12:00:00 AM") + blanks(13) + QStringLiteral("\t0\tgone.txt    [R, H, S]"));
    // The legend comes from gone.txt alone, since here.txt is an ordinary file.
    EXPECT_TRUE(byName.legend);

    const FileListResult byDate = buildFileList(dir.path(), list, SortOrder::ByDate);
    ASSERT_EQ(byDate.entries.size(), 2);
    EXPECT_EQ(byDate.entries[0].name, "gone.txt"); // the unknown time sorts first
    EXPECT_TRUE(byDate.entries[0].text.endsWith(QStringLiteral("gone.txt  [ReadOnly, Hidden, System]")));
}

TEST_F(BuildFileListTest, NameThatIsNotUtf8KeepsItsBytes)
{
    // A lone \xe9 and \xff are not valid UTF-8, so turning this name into a QString and back would
    // lose it.
    const NativePath raw("caf\xe9-\xff.txt");
    dir.write(raw, "data");
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
        const FileListResult r = build(order);
        ASSERT_EQ(r.entries.size(), 1);
        // The entry holds the original bytes, with which the file can be opened; the line's text
        // holds replacement characters.
        EXPECT_EQ(r.entries[0].name, raw);
        EXPECT_TRUE(r.entries[0].text.contains(QChar(QChar::ReplacementCharacter)));
        // The 4 is the length of "data". Had the file been looked up by its displayed name, it
        // would have counted as gone, with size 0.
        EXPECT_TRUE(r.entries[0].text.contains(QStringLiteral("\t4\t"))); // read by its true name
        // A bracket would mean a tag, and a file that could not be read gets all three.
        EXPECT_FALSE(r.entries[0].text.contains(QStringLiteral("[")));
    }
    ::unlink(dir.file(raw).constData()); // the temporary folder cannot remove such a name
}

// The step function is called once per file and its answer decides whether the build goes on.
TEST_F(BuildFileListTest, StepCalledPerFileAndCanAbandon)
{
    for (int i = 0; i < 5; ++i)
        dir.write("f" + QByteArray::number(i), "x");
    int calls = 0;
    // The counter is raised before the comparison, so this step answers true each time and five
    // files give five calls.
    const FileListResult all = buildFileList(dir.path(), names(), SortOrder::ByDate, [&] { return ++calls > 0; });
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(all.entries.size(), 5);

    calls = 0;
    // Answers true at calls 1 and 2 and false at call 3. The lines made until then are thrown
    // away, so a caller never sees part of a list.
    const FileListResult cut = buildFileList(dir.path(), names(), SortOrder::ByName, [&] { return ++calls < 3; });
    EXPECT_FALSE(cut.complete);
    EXPECT_TRUE(cut.entries.isEmpty());
}

// ------------------------------------------------------------------ the listing read once

namespace {

// The lines as they were built one at a time: one status read per name through its full path,
// the time through QDateTime, the name order of the folder's names, the date order by the whole
// key "date, size text, name" compared as text without regard to case.  What the listing that
// formats lines only when they are drawn must give, line for line.
QStringList referenceLines(const NativePath& folder, SortOrder order)
{
    // These names already have the name order; for that order the lines are left as they come.
    const QList<NativePath> names = listFileNames(folder);
    // The key serves the sort, the text is the result, and the name settles ties.
    struct Line {
        QString key;
        QString text;
        NativePath name;
    };
    QList<Line> lines;
    for (const NativePath& name : names) {
        const EntryInfo info = statEntry(folder.withSlash() / name);
        // A file that went away gets an invalid time, length 0 and the attributes for an
        // unreadable file, the same values the listing must show for it.
        const QDateTime modified = info.exists ? info.modified.toLocalTime() : QDateTime();
        const qint64 length = info.exists ? info.length : 0;
        const int attributes = info.exists ? info.attributes : UnreadableAttributes;
        const QString date = dateTimeText(modified);
        const QString size = sizeText(length);
        const QString tag =
            order == SortOrder::ByName ? attributeTagLetters(attributes) : attributeTagWords(attributes);
        lines.append({sortKey(dateSortText(modified), size, name.displayText()),
                      displayLine(date, size, name.displayText(), tag), name});
    }
    if (order == SortOrder::ByDate)
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
            // The whole key is compared at once: 14 digits of time, the size text, then the
            // displayed name. The separator is lower than any printable character, so a shorter
            // size such as "5" comes before "52".
            const int c = a.key.compare(b.key, Qt::CaseInsensitive);
            // Names differing only in case can have equal keys, as the two accented names in
            // ListingFixture do: same minute, 4 bytes each. The names themselves then decide, so
            // the order does not depend on how the folder was read.
            return c != 0 ? c < 0 : a.name < b.name;
        });
    QStringList out;
    for (const Line& l : lines)
        out << l.text;
    return out;
}

// Asks for each row's text in the listing's own order, to be compared with referenceLines as a
// whole.
QStringList listingLines(const FileListing& listing)
{
    QStringList out;
    for (int i = 0; i < listing.size(); ++i)
        out << listing.text(i);
    return out;
}

// The R tag says that the user running Dravik may not write the file: the system's own check
// for that user, not the owner's write bit alone.  A file of another user needs a second user:
// as root the listing is read by a child that runs as "nobody" (65534), for whom root's files
// are another user's; without root those rows are skipped.
struct WriteAccessRow {
    const char* name;
    bool ownFile; // the reader's own file, else root's
    // Set with chmod after the file is written, so the umask of the test run has no part in it.
    mode_t mode;
    // Whether the tag is expected for the reader, who is the user nobody when the tests run as
    // root.
    bool readOnly;
};

// Lets googletest print a failing row by its name and not as raw bytes.
std::ostream& operator<<(std::ostream& os, const WriteAccessRow& r)
{
    return os << r.name;
}

class WriteAccess : public ::testing::TestWithParam<WriteAccessRow> {};

constexpr uid_t Nobody = 65534;

// What the reader sees of the file "f" of the folder: the end of its list line in name order and
// in date order, and its ReadOnly bit as the special-file check reads it.  "?" when it could
// not be read.
std::string observeAccess(const NativePath& folder)
{
    // The two orders write the tag differently, so the folder is read once for each.
    const auto listing = FileListing::read(folder, SortOrder::ByName);
    const auto byDate = FileListing::read(folder, SortOrder::ByDate);
    if (listing->size() != 1 || byDate->size() != 1)
        return "?";
    int attributes = 0;
    if (!readAttributes(folder / "f", &attributes))
        return "?";
    // For a read-only file this gives "f    [R]|f  [ReadOnly]|1", and for a writable one "f|f|0".
    // One string carries all three answers, which makes it easy to send through a pipe.
    return (listing->text(0).section(QLatin1Char('\t'), 2) + QLatin1Char('|') +
            byDate->text(0).section(QLatin1Char('\t'), 2) + QLatin1Char('|') +
            QString::number(attributes & AttrReadOnly))
        .toStdString();
}

// observeAccess run by a child as the user nobody.
std::string observeAccessAsNobody(const NativePath& folder)
{
    // out[0] is the reading end and out[1] the writing end. The child's text comes back this way
    // because its memory is separate after the fork.
    int out[2];
    if (::pipe(out) != 0)
        return "pipe failed";
    // A process that gives up root this way cannot take it back, so a child does it and the test
    // itself stays root for the rows that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // Sent back unchanged if one of the calls below fails, so the failure shows in the test's
        // message.
        std::string seen = "cannot become nobody";
        // The order matters: groups first, then group id, then user id, because after setuid the
        // process may no longer change its groups. Root's extra groups must go, or they could give
        // access that nobody does not have.
        if (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0)
            seen = ::access(folder.constData(), R_OK | X_OK) == 0 ? observeAccess(folder) : "unreachable";
        // The text is short enough for the pipe to hold, so the child does not wait for a reader.
        // It then leaves with _exit, which runs no exit handlers and does not return into the test
        // program's code.
        const ssize_t written = ::write(out[1], seen.data(), seen.size());
        ::_exit(written == ssize_t(seen.size()) ? 0 : 1);
    }
    ::close(out[1]);
    // The parent has closed its own writing end first. While that stayed open, read would not
    // report the end of the data and the loop below would wait forever.
    std::string seen;
    char buffer[512];
    // Reads until the child's end is closed (0) or an error (-1); the text may arrive in several
    // pieces.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, size_t(n));
    ::close(out[0]);
    // Waiting collects the ended child, so no zombie process is left. The status is not looked at,
    // since the text tells what happened.
    int status = 0;
    ::waitpid(child, &status, 0);
    return seen;
}

// As root, the file is prepared here and looked at by the child. Otherwise the test looks at its
// own file directly, and the rows about another user's file are skipped.
TEST_P(WriteAccess, TheRTagSaysWhetherTheUserMayWriteTheFile)
{
    const WriteAccessRow& row = GetParam();
    const bool root = ::geteuid() == 0;
    if (!row.ownFile && !root)
        GTEST_SKIP() << "a file of another user can only be made as root";
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    const NativePath file = dir.write("f", "x");
    ASSERT_EQ(::chmod(file.constData(), row.mode), 0);
    std::string seen;
    if (root) {
        // nobody must be able to list and enter the folder, or the file's own mode would not be
        // what decides.
        ASSERT_EQ(::chmod(dir.path().withoutSlash().constData(), 0755), 0);
        if (row.ownFile)
            ASSERT_EQ(::chown(file.constData(), Nobody, Nobody), 0);
        // A folder further up may still be closed to nobody. The child then answers "unreachable"
        // and the row is skipped, not failed.
        seen = observeAccessAsNobody(dir.path());
        if (seen == "unreachable")
            GTEST_SKIP() << "the user nobody cannot reach the temporary folder " << dir.path().constData();
    } else {
        seen = observeAccess(dir.path());
    }
    // The last field is the read-only bit itself: 1 when set, 0 when not.
    const std::string expected = row.readOnly ? "f    [R]|f  [ReadOnly]|1" : "f|f|0";
    EXPECT_EQ(seen, expected);
}

// AnotherUsersFile has the owner's write bit set but is read-only for nobody, so looking at that
// bit alone would fail this row. With 0664 the group may write too, but nobody is not in root's
// group. The row names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, WriteAccess,
                         ::testing::Values(WriteAccessRow{"MyOwnFile", true, 0644, false},
                                           WriteAccessRow{"MyOwnFileWithoutTheWriteBit", true, 0444, true},
                                           WriteAccessRow{"AnotherUsersFile", false, 0644, true},
                                           WriteAccessRow{"AnotherUsersFileOnlyItsGroupMayWrite", false, 0664, true},
                                           WriteAccessRow{"AnotherUsersFileEveryoneMayWrite", false, 0666, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A folder with what makes the order and the tags hard: names differing only in case, accented
// and non-UTF-8 names, one minute shared by files whose size texts sort as text, hidden,
// read-only and special entries (a link, a pipe, a hard-linked file), and a subfolder.
class ListingFixture : public ::testing::Test {
protected:
    TempFolder dir;
    // 10 seconds into the minute, so the files dated 20 and 40 seconds later are still at 09:15.
    const QDateTime minute{QDate(2010, 6, 1), QTime(9, 15, 10)};

    void SetUp() override
    {
        // The time is set after the contents, because writing the file would move it to now again.
        const auto at = [&](const NativePath& name, const QByteArray& contents, const QDateTime& t) {
            setModified(dir.write(name, contents), t);
        };
        // B.txt and b.TXT share the minute 14:07 and differ only in case. In date order their
        // sizes 5 and 1 decide; in name order the case has to.
        at("B.txt", "12345", QDateTime(QDate(2004, 3, 5), QTime(14, 7, 59)));
        at("b.TXT", "1", QDateTime(QDate(2004, 3, 5), QTime(14, 7, 1)));
        at("a.txt", "", QDateTime(QDate(2004, 3, 5), QTime(0, 30)));
        at("small.dat", QByteArray(52, 'x'), minute);
        at("Big.dat", QByteArray(1500000, 'x'), minute.addSecs(20)); // 1500K before 52
        at("five.dat", QByteArray(5, 'x'), minute.addSecs(40));      // 5 before 52
        // This name and the next are equal without regard to case, also in the accented letter,
        // and have the same time and size. They test the last tie-break.
        at("caf\xc3\xa9.txt", "utf8", QDateTime(QDate(2011, 1, 1), QTime(12, 5)));
        at("CAF\xc3\x89.txt", "UTF8", QDateTime(QDate(2011, 1, 1), QTime(12, 5)));
        at("raw-\xff\xfe.bin", "raw", QDateTime(QDate(2012, 2, 29), QTime(23, 59)));
        at(".hidden", "h", QDateTime(QDate(2001, 1, 1), QTime(8, 0)));
        // The file is written before its write bit is taken away. Its owner may still set its time
        // afterwards.
        const NativePath ro = dir.write("ro.txt", "r");
        ASSERT_EQ(::chmod(ro.constData(), 0444), 0);
        setModified(ro, QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
        const NativePath hiddenRo = dir.write(".hidden-ro", "hr");
        ASSERT_EQ(::chmod(hiddenRo.constData(), 0444), 0);
        setModified(hiddenRo, minute);
        ASSERT_EQ(::symlink("a.txt", dir.file("link").constData()), 0);
        // Opening a pipe for reading waits until someone writes to it, so a listing that opened
        // its files would hang here.
        ASSERT_EQ(::mkfifo(dir.file("pipe").constData(), 0644), 0);
        setModified(dir.file("link"), QDateTime(QDate(2003, 7, 1), QTime(10, 0)));
        setModified(dir.file("pipe"), QDateTime(QDate(2003, 7, 1), QTime(11, 0)));
        // A second name for the same file: both have the same size and time, and both get the S
        // tag because the file now has two names.
        ASSERT_EQ(::link(dir.file("B.txt").constData(), dir.file("hard").constData()), 0);
        dir.mkdir("sub");
        // Neither the folder nor this file may appear in a listing, which does not go down into
        // subfolders.
        dir.write("sub/inside.txt", "not listed");
    }
    // Runs before the fixture's members are destroyed, so the name is gone when the temporary
    // folder is removed.
    void TearDown() override
    {
        // The temporary folder cannot remove a name that is not UTF-8 itself.
        ::unlink(dir.file("raw-\xff\xfe.bin").constData());
    }
};

// Compares the listing with the slow, plain build above, for each order read directly and for each
// order reached by reread.
TEST_F(ListingFixture, LinesAndOrderAsWhenEachLineWasBuiltWhole)
{
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
        SCOPED_TRACE(order == SortOrder::ByName ? "name order" : "date order");
        const auto read = FileListing::read(dir.path(), order);
        EXPECT_TRUE(read->complete());
        EXPECT_EQ(listingLines(*read), referenceLines(dir.path(), order));
        // The same names read again for the other order give what a fresh reading gives.
        const SortOrder other = order == SortOrder::ByName ? SortOrder::ByDate : SortOrder::ByName;
        // Starting from a listing in the other order shows that nothing of the first order or its
        // tags is carried over.
        EXPECT_EQ(listingLines(*FileListing::reread(*read, other)), referenceLines(dir.path(), other));
    }
}

// Spells out the expected names and lines, so an error shared by the listing and by referenceLines
// would still be seen.
TEST_F(ListingFixture, LinesAsTheyReadInNameOrder)
{
    const auto l = FileListing::read(dir.path(), SortOrder::ByName);
    QStringList names;
    for (int i = 0; i < l->size(); ++i)
        names << l->name(i).displayText();
    const QString e = QStringLiteral("caf\u00e9.txt");
    const QString E = QStringLiteral("CAF\u00c9.txt");
    // Each of the two invalid bytes is shown as its own replacement character.
    const QString raw = QStringLiteral("raw-\ufffd\ufffd.bin");
    // Case is ignored until names are otherwise equal; then the capital comes first, as in B.txt
    // before b.TXT.
    EXPECT_EQ(names, (QStringList{".hidden", ".hidden-ro", "a.txt", "B.txt", "b.TXT", "Big.dat", E, e, "five.dat",
                                  "hard", "link", "pipe", raw, "ro.txt", "small.dat"}));
    // Finds a line by the name on disk. A name that is not listed gives a null string, which fails
    // the comparison it is used in.
    const auto line = [&](const char* name) {
        for (int i = 0; i < l->size(); ++i)
            if (l->name(i) == name)
                return l->text(i);
        return QString();
    };
    const QString pad = blanks(5);
    EXPECT_EQ(line("B.txt"), "03/05/2004  02:07 PM" + pad + "\t5\tB.txt    [S]"); // two names: special
    // The link to a.txt does not give it a second name, so it has no S tag, unlike B.txt with its
    // hard link.
    EXPECT_EQ(line("a.txt"), "03/05/2004  12:30 AM" + pad + "\t0\ta.txt");
    EXPECT_EQ(line("Big.dat"), "06/01/2010  09:15 AM" + pad + "\t1500K\tBig.dat");
    EXPECT_EQ(line(".hidden-ro"), "06/01/2010  09:15 AM" + pad + "\t2\t.hidden-ro    [R, H]");
    EXPECT_EQ(line("ro.txt"), "01/01/2020  08:00 AM" + pad + "\t1\tro.txt    [R]");
    EXPECT_EQ(line("raw-\xff\xfe.bin"), "02/29/2012  11:59 PM" + pad + "\t3\t" + raw);
    // Only the end is checked: a link's own size is the length of the path it holds, not the size
    // of a.txt.
    EXPECT_TRUE(line("link").endsWith("\tlink    [S]"));
    EXPECT_TRUE(line("pipe").endsWith("\tpipe    [S]"));
    EXPECT_TRUE(l->legend());
}

// Leaves out the dates and checks the group that shares one minute, then both ends of the list.
TEST_F(ListingFixture, LinesAsTheyReadInDateOrder)
{
    const auto l = FileListing::read(dir.path(), SortOrder::ByDate);
    QStringList tails;
    for (int i = 0; i < l->size(); ++i)
        tails << l->text(i).section(QLatin1Char('\t'), 1);
    // The four files of that minute stand together, so finding the first is enough to cut out the
    // group. indexOf gives -1 when the line is missing, and the assertion below stops the test
    // before that is used as a position.
    const int at = int(tails.indexOf("1500K\tBig.dat"));
    ASSERT_GE(at, 0);
    // One minute: 1500K, 2, 5, 52 as text; the read-only hidden file shows its words.
    EXPECT_EQ(tails.mid(at, 4),
              (QStringList{"1500K\tBig.dat", "2\t.hidden-ro  [ReadOnly, Hidden]", "5\tfive.dat", "52\tsmall.dat"}));
    // .hidden is from 2001 and ro.txt from 2020, the oldest and the newest file of the folder.
    EXPECT_EQ(tails.first(), "1\t.hidden  [Hidden]");
    EXPECT_EQ(tails.last(), "1\tro.txt  [ReadOnly]");
    EXPECT_FALSE(l->legend());
}

// The spoken text uses commas in place of tabs and padding, writes units out and puts what is
// special at the end.
TEST_F(ListingFixture, AccessibleTextSaysNameSizeDateAndWhatIsSpecial)
{
    const auto l = FileListing::read(dir.path(), SortOrder::ByName);
    // Keyed by the bytes of the name, so names that look alike when displayed stay apart.
    QMap<QByteArray, QString> spoken;
    for (int i = 0; i < l->size(); ++i)
        spoken.insert(l->name(i).bytes(), l->accessibleText(i));
    // 0 takes the plural "bytes", while the single byte of ro.txt is spoken as "1 byte".
    EXPECT_EQ(spoken.value("a.txt"), QStringLiteral("a.txt, 0 bytes, 03/05/2004 12:30 AM"));
    // The unit is written out here as KB where the list line has K.
    EXPECT_EQ(spoken.value("Big.dat"), QStringLiteral("Big.dat, 1500 KB, 06/01/2010 09:15 AM"));
    EXPECT_EQ(spoken.value("ro.txt"), QStringLiteral("ro.txt, 1 byte, 01/01/2020 08:00 AM, read-only"));
    EXPECT_EQ(spoken.value(".hidden-ro"),
              QStringLiteral(".hidden-ro, 2 bytes, 06/01/2010 09:15 AM, read-only, hidden"));
    EXPECT_EQ(spoken.value("B.txt"), QStringLiteral("B.txt, 5 bytes, 03/05/2004 02:07 PM, special"));
    EXPECT_FALSE(spoken.value("pipe").contains(QLatin1Char('\t')));
    EXPECT_TRUE(spoken.value("pipe").endsWith(QStringLiteral(", special")));
}

// The tag's words and the spoken text are in the language installed when the line is made: a
// listing read before the language changed speaks the new one.
struct ListingLanguageCase {
    const char* language;
    const char* dateOrderTag; // of .hidden-ro, read-only and hidden
    // Expected spoken text of .hidden-ro; the two fields below are those of Big.dat and B.txt.
    const char* hiddenReadOnly;
    const char* big;
    const char* special;
};

std::ostream& operator<<(std::ostream& out, const ListingLanguageCase& c)
{
    return out << c.language;
}

// ListingFixture is already a googletest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base class.
class ListingLanguage : public ListingFixture, public ::testing::WithParamInterface<ListingLanguageCase> {
protected:
    // The installed language belongs to the whole process. Without going back to English, the
    // tests that run later would find the last row's words.
    void TearDown() override
    {
        installTranslations(programTranslations(), QLocale(QLocale::English));
        ListingFixture::TearDown();
    }
};

TEST_P(ListingLanguage, TagAndSpokenTextInTheLanguageInstalled)
{
    const ListingLanguageCase& c = GetParam();
    // Both listings are read before the language is changed, so the expected words can only come
    // from texts made afterwards.
    const auto byName = FileListing::read(dir.path(), SortOrder::ByName);
    const auto byDate = FileListing::read(dir.path(), SortOrder::ByDate);
    // The answer is the language really installed. If its translation is not found the test stops
    // here and does not report every text as wrong.
    ASSERT_EQ(installTranslations(programTranslations(), QLocale(QString::fromLatin1(c.language))),
              QLatin1String(c.language));
    QMap<QByteArray, QString> spoken;
    for (int i = 0; i < byName->size(); ++i)
        spoken.insert(byName->name(i).bytes(), byName->accessibleText(i));
    // Takes what follows the name in the date-order line, which is the tag with its two leading
    // blanks.
    QString tag;
    for (int i = 0; i < byDate->size(); ++i)
        if (byDate->name(i).bytes() == ".hidden-ro")
            tag = byDate->text(i).section(QStringLiteral(".hidden-ro"), 1);
    // The expected texts hold accented letters as UTF-8, which fromLatin1 would garble.
    EXPECT_EQ(tag, QString::fromUtf8(c.dateOrderTag));
    EXPECT_EQ(spoken.value(".hidden-ro"), QString::fromUtf8(c.hiddenReadOnly));
    EXPECT_EQ(spoken.value("Big.dat"), QString::fromUtf8(c.big));
    EXPECT_EQ(spoken.value("B.txt"), QString::fromUtf8(c.special));
}

// Words and units change with the language, as in "octets" and "Ko" for French, but the date keeps
// its month-first form in every row. The language code also serves as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Languages, ListingLanguage,
    ::testing::Values(
        ListingLanguageCase{"en", "  [ReadOnly, Hidden]", ".hidden-ro, 2 bytes, 06/01/2010 09:15 AM, read-only, hidden",
                            "Big.dat, 1500 KB, 06/01/2010 09:15 AM", "B.txt, 5 bytes, 03/05/2004 02:07 PM, special"},
        ListingLanguageCase{"de", "  [Schreibgeschützt, Versteckt]",
                            ".hidden-ro, 2 Bytes, 06/01/2010 09:15 AM, schreibgeschützt, versteckt",
                            "Big.dat, 1500 KB, 06/01/2010 09:15 AM", "B.txt, 5 Bytes, 03/05/2004 02:07 PM, speziell"},
        ListingLanguageCase{"fr", "  [Lecture seule, Caché]",
                            ".hidden-ro, 2 octets, 06/01/2010 09:15 AM, lecture seule, caché",
                            "Big.dat, 1500 Ko, 06/01/2010 09:15 AM", "B.txt, 5 octets, 03/05/2004 02:07 PM, spécial"},
        ListingLanguageCase{"es", "  [Solo lectura, Oculto]",
                            ".hidden-ro, 2 bytes, 06/01/2010 09:15 AM, solo lectura, oculto",
                            "Big.dat, 1500 KB, 06/01/2010 09:15 AM", "B.txt, 5 bytes, 03/05/2004 02:07 PM, especial"}),
    [](const ::testing::TestParamInfo<ListingLanguageCase>& info) { return std::string(info.param.language); });

TEST_F(ListingFixture, ACancelledReadingShowsNothing)
{
    // Atomic, so another thread may set it while a reading runs. Here it is set from the start,
    // and the reading must end with no lines at all.
    std::atomic<bool> cancel{true};
    const auto l = FileListing::read(dir.path(), SortOrder::ByName, &cancel);
    EXPECT_FALSE(l->complete());
    EXPECT_EQ(l->size(), 0);
}

// A folder that cannot be read is told from a cancelled reading by two flags: the reading did
// finish, so complete is true, but readable is false.
TEST(Listing, UnreadableFolderListsNothing)
{
    TempFolder dir;
    const auto l = FileListing::read(dir.file("missing"), SortOrder::ByName);
    EXPECT_TRUE(l->complete());
    EXPECT_FALSE(l->readable());
    EXPECT_EQ(l->size(), 0);
    EXPECT_FALSE(l->legend());
}

TEST(Listing, ManyFilesInBothOrdersAsWhenEachLineWasBuiltWhole)
{
    // Enough names for the sort to mix them thoroughly; many share a minute.
    TempFolder dir;
    const QDateTime base(QDate(2015, 10, 25), QTime(1, 0));
    for (int i = 0; i < 600; ++i) {
        // 7919 and 600 have no common factor, so the 600 numbers are all different and no file
        // overwrites another. For i = 1 the number is 119 and the name f119.x.
        const QByteArray name = (i % 3 == 0 ? "F" : "f") + QByteArray::number(i * 7919 % 600) + (i % 5 ? ".x" : ".X");
        // 13 different sizes from 0 to 84 bytes, and times spread over 90 minutes. With 600 files
        // in 90 minutes, both the size text and the name are needed to order them.
        setModified(dir.write(name, QByteArray(i % 13 * 7, 'x')), base.addSecs(i * 37 % 5400));
    }
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate})
        EXPECT_EQ(listingLines(*FileListing::read(dir.path(), order)), referenceLines(dir.path(), order));
}

// The minute a file shows, with the offset kept per day, is the minute QDateTime shows, in zones
// with and without summer time, across their changes.
class LocalMinuteTest : public ::testing::TestWithParam<const char*> {
protected:
    QByteArray savedZone;
    // qgetenv gives an empty value both for a variable that is not set and for an empty one, so
    // this is kept apart to restore the right one.
    bool hadZone = false;
    void SetUp() override
    {
        hadZone = qEnvironmentVariableIsSet("TZ");
        savedZone = qgetenv("TZ");
        // Changing the variable is not enough: tzset makes the C library take in the new zone.
        // Both steps are repeated in TearDown, so that later tests run in the original zone.
        qputenv("TZ", GetParam());
        ::tzset();
    }
    void TearDown() override
    {
        if (hadZone)
            qputenv("TZ", savedZone);
        else
            qunsetenv("TZ");
        ::tzset();
    }
};

TEST_P(LocalMinuteTest, SameMinuteAsQDateTime)
{
    // One clock serves all the times, so an offset it has kept for one day would show as an error
    // if it were used for another or past a change within the day.
    LocalMinuteClock clock;
    std::vector<qint64> times;
    // Two hours before and after the change. Steps of 599 seconds are not whole minutes, so the
    // second within the minute shifts from one time to the next.
    for (qint64 t = 1711846800 - 7200; t < 1711846800 + 7200; t += 599) // Europe, spring 2024
        times.push_back(t);
    for (qint64 t = 1729990800 - 7200; t < 1729990800 + 7200; t += 599) // Europe, autumn 2024
        times.push_back(t);
    for (qint64 t = 1710054000 - 7200; t < 1710054000 + 7200; t += 601) // America, spring 2024
        times.push_back(t);
    // 97 days and 3607 seconds at a time: the extra hour moves the time of day along while the
    // dates pass through all seasons.
    for (qint64 t = 0; t < 4102444800; t += 86400LL * 97 + 3607) // 1970 to 2100
        times.push_back(t);
    // Times before 1970 are negative and must round down: in UTC, -1 is 23:59 on the last day of
    // 1969, not 00:00. The others are the last second before 2100, the first of it, and one far
    // beyond.
    for (qint64 t : {qint64(-86400 * 400), qint64(-1), qint64(4102444799), qint64(4102444800), qint64(5000000000)})
        times.push_back(t);
    for (qint64 t : times) {
        const QDateTime q = QDateTime::fromSecsSinceEpoch(t);
        ASSERT_EQ(clock(t), localMinuteOf(q)) << t << " " << qPrintable(q.toString(Qt::ISODate));
        // The text made from the clock's minute must also equal the text made from the QDateTime.
        ASSERT_EQ(dateTimeText(clock(t)), dateTimeText(q)) << t;
    }
}

// UTC and Asia/Kolkata have no summer time in 2024, and Kolkata is half an hour off the full hour.
// Lord Howe moves its clocks by 30 minutes, which an assumed step of one hour would get wrong.
INSTANTIATE_TEST_SUITE_P(Zones, LocalMinuteTest,
                         ::testing::Values("UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                                           "Asia/Kolkata"));

// ------------------------------------------------------------------ layout

TEST(MainLayoutTest, DesignSizeWorkedExample)
{
    // The numbers follow from the width: 8610 / 3 = 2870, the list starts 220 further at 3090, and
    // 8610 - 3090 - 200 leaves 5320 for it.
    const MainLayout l = computeMainLayout(8610, 6345, designLayout());
    EXPECT_FLOAT_EQ(l.D, 2870);
    EXPECT_FLOAT_EQ(l.Dir1.width, 2870);
    EXPECT_FLOAT_EQ(l.Drv_DriveListWidth, 2870);
    EXPECT_FLOAT_EQ(l.LstDisplay.left, 3090);
    EXPECT_FLOAT_EQ(l.LstDisplay.width, 5320);
    // The list gives 240 twips of its height to the volume's line under the legend.
    EXPECT_FLOAT_EQ(l.LstDisplay.height, 4405 - 240);
    // The legend stands 50 below the list, 840 + 4405 + 50 = 5295, and moves up by the same 240
    // the list gave away. The volume's line follows 210 further down.
    EXPECT_FLOAT_EQ(l.lblAttrLegend.top, 5295 - 240);
    EXPECT_FLOAT_EQ(l.lblVolume.top, 5295 - 240 + 210);
    EXPECT_FLOAT_EQ(l.lblVolume.left, 3090);
    EXPECT_FLOAT_EQ(l.lblVolume.width, 5320);
    // It ends where the legend of the unchanged layout ended, inside the window's client area.
    EXPECT_LE(l.lblVolume.top + l.lblVolume.height, 5295 + 195);
    // The folder list is shortened along with the file list, so both end at the same height.
    EXPECT_FLOAT_EQ(l.Dir1.height, l.LstDisplay.height);
    EXPECT_FLOAT_EQ(l.lblFilesLeft, 3090);
    EXPECT_FLOAT_EQ(l.lblSortedByWidth, 5320);
}

TEST(MainLayoutTest, NegativeSizeKeepsThePreviousValueAndLaterStepsRun)
{
    // Supplies the values that are kept when a new size is refused, here those of the design size.
    MainLayout before = computeMainLayout(8610, 6345, designLayout());
    // 600 wide: the list's width would be 600 - 420 - 200 < 0; 1500 high: its height < 0.
    const MainLayout l = computeMainLayout(600.4, 1500, before);
    // The fraction of 600.4 is dropped first: 600 / 3 = 200, and the list's left edge is 200 + 220
    // = 420.
    EXPECT_FLOAT_EQ(l.D, 200);
    EXPECT_FLOAT_EQ(l.LstDisplay.left, 420);
    // 600 - 420 - 200 = -20 is refused, while the left edge checked just before has already moved.
    EXPECT_FLOAT_EQ(l.LstDisplay.width, 5320);        // refused, kept
    EXPECT_FLOAT_EQ(l.LstDisplay.height, 4405 - 240); // refused, kept
    EXPECT_FLOAT_EQ(l.lblAttrLegend.left, 420);
    // Worked out from the height that was kept, not from the refused one: 840 + 4165 + 50 = 5055,
    // and 5265 for the volume's line.
    EXPECT_FLOAT_EQ(l.lblAttrLegend.top, 840 + 4405 - 240 + 50);
    EXPECT_FLOAT_EQ(l.lblVolume.top, 840 + 4405 - 240 + 50 + 210);
    EXPECT_FLOAT_EQ(l.lblVolume.left, 420);
    // Set from the new width, which shows that the refused sizes did not end the calculation
    // early.
    EXPECT_FLOAT_EQ(l.Image4.width, 600);
}
