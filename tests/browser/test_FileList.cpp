// The list line's texts, the date-order key and the build of one folder's list.
#include "TempFolder.h"
#include "browser/FileList.h"
#include "browser/MainLayout.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::TempFolder;

namespace {

// Sets a file's modification time (local time) without following a link.
void setModified(const NativePath& path, const QDateTime& local)
{
    struct timespec times[2];
    times[0].tv_sec = local.toSecsSinceEpoch();
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// ------------------------------------------------------------------ size text

struct SizeCase {
    qint64 length;
    const char* text;
};
class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, DecimalUnitsWholeParts)
{
    EXPECT_EQ(sizeText(GetParam().length), QLatin1String(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Lengths, SizeTextTest,
                         ::testing::Values(SizeCase{0, "0"}, SizeCase{999999, "999999"}, SizeCase{1000000, "1000K"},
                                           SizeCase{9999999, "9999K"}, SizeCase{10000000, "10MB"},
                                           SizeCase{10999999, "10MB"}, SizeCase{2147483648LL, "2147MB"},
                                           SizeCase{8589934592LL, "8589MB"}));

// ------------------------------------------------------------------ date-time text and key

struct TimeCase {
    QTime time;
    const char* shown; // the 20 characters before the padding
    const char* key;
};
class DateTimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(DateTimeTextTest, TwelveHourTextPaddedAndMinuteKey)
{
    const QDateTime t(QDate(2004, 3, 5), GetParam().time);
    const QString text = dateTimeText(t);
    EXPECT_EQ(text, QLatin1String(GetParam().shown) + blanks(5));
    EXPECT_EQ(text.size(), 25);
    EXPECT_EQ(dateSortText(t), QLatin1String(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Times, DateTimeTextTest,
                         ::testing::Values(TimeCase{QTime(0, 30), "03/05/2004  12:30 AM", "20040305003000"},
                                           TimeCase{QTime(12, 5), "03/05/2004  12:05 PM", "20040305120500"},
                                           TimeCase{QTime(14, 7, 59), "03/05/2004  02:07 PM", "20040305140700"},
                                           TimeCase{QTime(23, 59, 59), "03/05/2004  11:59 PM", "20040305235900"},
                                           TimeCase{QTime(11, 0), "03/05/2004  11:00 AM", "20040305110000"}));

TEST(DateTimeText, FinishingRules)
{
    // Shorter than 15 characters once trimmed: " 12:00:00 AM" is added, then blanks to 25.
    EXPECT_EQ(finishDateTimeText(QStringLiteral("03/05/2004")), QStringLiteral("03/05/2004 12:00:00 AM   "));
    EXPECT_EQ(finishDateTimeText(QString()), QStringLiteral(" 12:00:00 AM") + blanks(13));
    // Blanks do not count towards the 15.
    EXPECT_EQ(finishDateTimeText(QStringLiteral("  03/05/2004   ")).size(), 27);
    // 25 characters or more: nothing added.
    const QString long26 = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(finishDateTimeText(long26), long26);
    // An unknown time (a file that went away) shows the finished empty text and sorts first.
    EXPECT_EQ(dateTimeText(QDateTime()), QStringLiteral(" 12:00:00 AM") + blanks(13));
    EXPECT_EQ(dateSortText(QDateTime()), QStringLiteral("00000000000000"));
}

// ------------------------------------------------------------------ tags

struct TagCase {
    int attributes;
    const char* letters;
    const char* words;
};
class TagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagTest, LettersInNameOrderWordsInDateOrder)
{
    EXPECT_EQ(attributeTagLetters(GetParam().attributes), QLatin1String(GetParam().letters));
    EXPECT_EQ(attributeTagWords(GetParam().attributes), QLatin1String(GetParam().words));
}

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

TEST(ListLine, FieldsJoinedByTabsAndKeyBySix)
{
    EXPECT_EQ(
        displayLine(QStringLiteral("D"), QStringLiteral("52"), QStringLiteral("a.txt"), QStringLiteral("    [R]")),
        QStringLiteral("D\t52\ta.txt    [R]"));
    EXPECT_EQ(sortKey(QStringLiteral("20040305140700"), QStringLiteral("1500K"), QStringLiteral("b")),
              QStringLiteral("20040305140700\x06") + QStringLiteral("1500K\x06") + QStringLiteral("b"));
    // Same minute: size texts compare as text (1500K before 52), case is ignored.
    EXPECT_TRUE(sortKeyLess(sortKey(QStringLiteral("20040305140700"), QStringLiteral("1500K"), QStringLiteral("z")),
                            sortKey(QStringLiteral("20040305140700"), QStringLiteral("52"), QStringLiteral("a"))));
    EXPECT_FALSE(
        sortKeyLess(QStringLiteral("x\x06") + QStringLiteral("ABC"), QStringLiteral("x\x06") + QStringLiteral("abc")));
    EXPECT_TRUE(
        sortKeyLess(QStringLiteral("x\x06") + QStringLiteral("abc"), QStringLiteral("x\x06") + QStringLiteral("ABD")));
}

// ------------------------------------------------------------------ the whole build

class BuildFileListTest : public ::testing::Test {
protected:
    TempFolder dir;
    QList<NativePath> names() { return listFileNames(dir.path()); }
    FileListResult build(SortOrder order) { return buildFileList(dir.path(), names(), order); }
};

TEST_F(BuildFileListTest, EmptyFolderGivesNoLinesAndNoLegend)
{
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
        const FileListResult r = build(order);
        EXPECT_TRUE(r.entries.isEmpty());
        EXPECT_FALSE(r.legend);
        EXPECT_TRUE(r.complete);
    }
}

TEST_F(BuildFileListTest, NameOrderFollowsTheNamesAndKeepsRealNames)
{
    const NativePath b = dir.write("B.txt", "12345");
    dir.write("a.txt", "");
    dir.write("c.txt", QByteArray(1500000, 'x'));
    dir.mkdir("sub"); // folders are not files
    const QDateTime t(QDate(2004, 3, 5), QTime(14, 7, 59));
    setModified(b, t);
    const FileListResult r = build(SortOrder::ByName);
    ASSERT_EQ(r.entries.size(), 3);
    EXPECT_EQ(r.entries[0].name, "a.txt");
    EXPECT_EQ(r.entries[1].name, "B.txt");
    EXPECT_EQ(r.entries[2].name, "c.txt");
    EXPECT_EQ(r.entries[1].text, QStringLiteral("03/05/2004  02:07 PM") + blanks(5) + QStringLiteral("\t5\tB.txt"));
    EXPECT_TRUE(r.entries[0].text.endsWith(QStringLiteral("\t0\ta.txt")));
    EXPECT_TRUE(r.entries[2].text.endsWith(QStringLiteral("\t1500K\tc.txt")));
    EXPECT_FALSE(r.legend);
}

TEST_F(BuildFileListTest, LegendShowsForATagInNameOrderOnly)
{
    dir.write("plain.txt", "x");
    const NativePath ro = dir.write("ro.txt", "x");
    ASSERT_EQ(::chmod(ro.constData(), 0444), 0);
    dir.write(".hidden", "x");
    ASSERT_EQ(::symlink("plain.txt", dir.file("link").constData()), 0);

    const FileListResult byName = build(SortOrder::ByName);
    EXPECT_TRUE(byName.legend);
    QStringList texts;
    for (const ListEntry& e : byName.entries)
        texts << e.text.section(QLatin1Char('\t'), 2);
    EXPECT_EQ(texts, (QStringList{QStringLiteral(".hidden    [H]"), QStringLiteral("link    [S]"),
                                  QStringLiteral("plain.txt"), QStringLiteral("ro.txt    [R]")}));

    const FileListResult byDate = build(SortOrder::ByDate);
    EXPECT_FALSE(byDate.legend);
    bool sawWords = false;
    for (const ListEntry& e : byDate.entries)
        if (e.name == "ro.txt") {
            EXPECT_TRUE(e.text.endsWith(QStringLiteral("ro.txt  [ReadOnly]")));
            sawWords = true;
        }
    EXPECT_TRUE(sawWords);
}

TEST_F(BuildFileListTest, DateOrderOldestFirstSizeTextBreaksTies)
{
    const QDateTime minute(QDate(2010, 6, 1), QTime(9, 15, 10));
    setModified(dir.write("small.dat", QByteArray(52, 'x')), minute);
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

TEST_F(BuildFileListTest, VanishedFileStillListsWithAllThreeAttributes)
{
    dir.write("here.txt", "abc");
    QList<NativePath> list = names();
    list.prepend("gone.txt"); // listed, then went away before it was read

    const FileListResult byName = buildFileList(dir.path(), list, SortOrder::ByName);
    ASSERT_EQ(byName.entries.size(), 2);
    EXPECT_EQ(byName.entries[0].name, "gone.txt");
    EXPECT_EQ(byName.entries[0].text,
              QStringLiteral(" 12:00:00 AM") + blanks(13) + QStringLiteral("\t0\tgone.txt    [R, H, S]"));
    EXPECT_TRUE(byName.legend);

    const FileListResult byDate = buildFileList(dir.path(), list, SortOrder::ByDate);
    ASSERT_EQ(byDate.entries.size(), 2);
    EXPECT_EQ(byDate.entries[0].name, "gone.txt"); // the unknown time sorts first
    EXPECT_TRUE(byDate.entries[0].text.endsWith(QStringLiteral("gone.txt  [ReadOnly, Hidden, System]")));
}

TEST_F(BuildFileListTest, NameThatIsNotUtf8KeepsItsBytes)
{
    const NativePath raw("caf\xe9-\xff.txt");
    dir.write(raw, "data");
    for (SortOrder order : {SortOrder::ByName, SortOrder::ByDate}) {
        const FileListResult r = build(order);
        ASSERT_EQ(r.entries.size(), 1);
        EXPECT_EQ(r.entries[0].name, raw);
        EXPECT_TRUE(r.entries[0].text.contains(QChar(QChar::ReplacementCharacter)));
        EXPECT_TRUE(r.entries[0].text.contains(QStringLiteral("\t4\t"))); // read by its true name
        EXPECT_FALSE(r.entries[0].text.contains(QStringLiteral("[")));
    }
    ::unlink(dir.file(raw).constData()); // the temporary folder cannot remove such a name
}

TEST_F(BuildFileListTest, StepCalledPerFileAndCanAbandon)
{
    for (int i = 0; i < 5; ++i)
        dir.write("f" + QByteArray::number(i), "x");
    int calls = 0;
    const FileListResult all = buildFileList(dir.path(), names(), SortOrder::ByDate, [&] { return ++calls > 0; });
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(all.entries.size(), 5);

    calls = 0;
    const FileListResult cut = buildFileList(dir.path(), names(), SortOrder::ByName, [&] { return ++calls < 3; });
    EXPECT_FALSE(cut.complete);
    EXPECT_TRUE(cut.entries.isEmpty());
}

// ------------------------------------------------------------------ layout

TEST(MainLayoutTest, DesignSizeWorkedExample)
{
    const MainLayout l = computeMainLayout(8610, 6345, designLayout());
    EXPECT_FLOAT_EQ(l.D, 2870);
    EXPECT_FLOAT_EQ(l.Dir1.width, 2870);
    EXPECT_FLOAT_EQ(l.Drv_DriveListWidth, 2870);
    EXPECT_FLOAT_EQ(l.LstDisplay.left, 3090);
    EXPECT_FLOAT_EQ(l.LstDisplay.width, 5320);
    // The list gives 240 twips of its height to the volume's line under the legend.
    EXPECT_FLOAT_EQ(l.LstDisplay.height, 4405 - 240);
    EXPECT_FLOAT_EQ(l.lblAttrLegend.top, 5295 - 240);
    EXPECT_FLOAT_EQ(l.lblVolume.top, 5295 - 240 + 210);
    EXPECT_FLOAT_EQ(l.lblVolume.left, 3090);
    EXPECT_FLOAT_EQ(l.lblVolume.width, 5320);
    // It ends where the legend of the unchanged layout ended, inside the window's client area.
    EXPECT_LE(l.lblVolume.top + l.lblVolume.height, 5295 + 195);
    EXPECT_FLOAT_EQ(l.Dir1.height, l.LstDisplay.height);
    EXPECT_FLOAT_EQ(l.lblFilesLeft, 3090);
    EXPECT_FLOAT_EQ(l.lblSortedByWidth, 5320);
}

TEST(MainLayoutTest, NegativeSizeKeepsThePreviousValueAndLaterStepsRun)
{
    MainLayout before = computeMainLayout(8610, 6345, designLayout());
    // 600 wide: the list's width would be 600 - 420 - 200 < 0; 1500 high: its height < 0.
    const MainLayout l = computeMainLayout(600.4, 1500, before);
    EXPECT_FLOAT_EQ(l.D, 200);
    EXPECT_FLOAT_EQ(l.LstDisplay.left, 420);
    EXPECT_FLOAT_EQ(l.LstDisplay.width, 5320);        // refused, kept
    EXPECT_FLOAT_EQ(l.LstDisplay.height, 4405 - 240); // refused, kept
    EXPECT_FLOAT_EQ(l.lblAttrLegend.left, 420);
    EXPECT_FLOAT_EQ(l.lblAttrLegend.top, 840 + 4405 - 240 + 50);
    EXPECT_FLOAT_EQ(l.lblVolume.top, 840 + 4405 - 240 + 50 + 210);
    EXPECT_FLOAT_EQ(l.lblVolume.left, 420);
    EXPECT_FLOAT_EQ(l.Image4.width, 600);
}
