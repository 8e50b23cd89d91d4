/*
 * Pins down the texts and numbers that pass between the command line, the settings file and the
 * window. Parsing and formatting are checked by tables, one row to a case; the settings tests go
 * through a real file, so that a placement travels from a window's four fields into 32 characters
 * of text and back into another window. LoadStartupSettings and WindowPosition find that file
 * through the global IniPath, which the SettingsFile fixture therefore sets before a test calls
 * either. The Pause tests swap the global clock for one of their own and must put the old one
 * back.
 */
#include "TempFolder.h"
#include "platform/Pause.h"
#include "platform/Profile.h"
#include "platform/Services.h"
#include "startup/CommandLine.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace dravik;

// ---- command line -------------------------------------------------------------------------

struct CommandLineCase {
    const char* commandLine;
    const char* startFolder;
};

class StartFolderFromCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(StartFolderFromCommandLine, Parses)
{
    EXPECT_EQ(parseStartFolder(QString::fromUtf8(GetParam().commandLine)), QString::fromUtf8(GetParam().startFolder));
}

// The text is split at the first "=", so "/a=b" keeps its own. The word before it may be in any
// case and may run on after "folder", as in "FOLDERS=/x". Without an "=", or without that word
// before it, the whole text is the folder, quotes included: "FOLDER /data" stays as it is. Blanks
// around the value are cut, but "/My Data" keeps its inner one.
INSTANTIATE_TEST_SUITE_P(Table, StartFolderFromCommandLine,
                         ::testing::Values(CommandLineCase{"", ""}, CommandLineCase{"FOLDER=/data", "/data"},
                                           CommandLineCase{"folder = /My Data", "/My Data"},
                                           CommandLineCase{"FOLDERS=/x", "/x"}, CommandLineCase{"FOLDER=/a=b", "/a=b"},
                                           CommandLineCase{"FOLDER /data", "FOLDER /data"},
                                           CommandLineCase{"/data", "/data"},
                                           CommandLineCase{"\"/my data\"", "\"/my data\""},
                                           CommandLineCase{"   folder=   /x  ", "/x"}, CommandLineCase{"=", "="},
                                           CommandLineCase{"FOLDER=", ""}, CommandLineCase{"FOLDER", "FOLDER"},
                                           CommandLineCase{"fold", "fold"}));

TEST(CommandLine, ArgumentsAreJoinedBySingleBlanks)
{
    // The program's name is dropped. A path with an unquoted blank arrives as two arguments,
    // "folder=/My" and "Data", and joining them gives "/My Data" back.
    EXPECT_EQ(commandLineText({"dravik", "folder=/My", "Data"}), QString("folder=/My Data"));
    EXPECT_EQ(parseStartFolder(commandLineText({"dravik", "folder=/My", "Data"})), QString("/My Data"));
    EXPECT_EQ(commandLineText({"dravik"}), QString());
}

TEST(CommandLine, AStartFolderKeepsItsBytes)
{
    // A name that is not valid UTF-8 must not be decoded into replacement characters.
    const QByteArray odd("/data/caf\xe9 \xff");
    EXPECT_EQ(parseCommand({"dravik", "folder=" + odd}).startFolder, NativePath(odd));
    // The same name split at its blank: the joining has to work on bytes too, or \xe9 and \xff
    // would be lost before the path is made.
    EXPECT_EQ(parseCommand({"dravik", "/data/caf\xe9", "\xff"}).startFolder, NativePath(odd));
    // Blanks are cut at both ends of the value, while the one inside the name, before \xff, stays.
    EXPECT_EQ(parseStartFolder(QByteArray("  FoLdEr =   ") + odd + "  "), NativePath(odd));
}

TEST(CommandLine, AnyTextIsHandled)
{
    // With no "=" in it the text is a folder as a whole, so all 100000 characters must come back.
    const QString longText = QString(100000, QLatin1Char('x'));
    EXPECT_EQ(parseStartFolder(longText), longText);
    const QString garbage = QString::fromLocal8Bit(QByteArray("folder=/\xff\xfe\x80name"));
    EXPECT_EQ(parseStartFolder(garbage), garbage.mid(7)); // all after "folder=", as it came
}

// ---- placement text ---------------------------------------------------------------------

struct FieldCase {
    double value;
    const char* text;
};
class PlacementField : public ::testing::TestWithParam<FieldCase> {};
TEST_P(PlacementField, FormatsAndReadsBack)
{
    // The sign takes one of the eight characters, so 99999999 and -9999999 are the outermost
    // values that fit. 1234.6 becomes 1235 in the text, which is why the number read back is
    // compared with the rounded value.
    EXPECT_EQ(formatPlacementField(GetParam().value), QString(GetParam().text));
    EXPECT_EQ(readPlacementNumber(QString(GetParam().text)), std::round(GetParam().value));
}
INSTANTIATE_TEST_SUITE_P(Table, PlacementField,
                         ::testing::Values(FieldCase{1200, "00001200"}, FieldCase{0, "00000000"},
                                           FieldCase{-45, "-0000045"}, FieldCase{8610, "00008610"},
                                           FieldCase{99999999, "99999999"}, FieldCase{-9999999, "-9999999"},
                                           FieldCase{1234.6, "00001235"}));

TEST(Placement, JoinsFourFields)
{
    // No separator stands between the fields; they can be cut apart because each has eight
    // characters: 00001200, -0000045, 00008610, 00006345, for left, top, width and height.
    EXPECT_EQ(formatPlacement(1200, -45, 8610, 6345), QString("00001200-00000450000861000006345"));
    EXPECT_EQ(formatPlacement(1200, 900, 8610, 6345).size(), 32);
}

struct NumberCase {
    const char* field;
    double value;
};
class PlacementNumber : public ::testing::TestWithParam<NumberCase> {};
TEST_P(PlacementNumber, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(readPlacementNumber(QString::fromUtf8(GetParam().field)), GetParam().value);
}
// Reading skips blanks, even between digits (" 1 2 " is 12), and stops at the first character that
// cannot continue the number. Where no number starts, as in "--5", the result is 0, so a caller
// cannot tell a broken field from a stored zero.
INSTANTIATE_TEST_SUITE_P(Table, PlacementNumber,
                         ::testing::Values(NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"abc", 0},
                                           NumberCase{"12ab", 12}, NumberCase{" 1 2 ", 12}, NumberCase{"-0000045", -45},
                                           NumberCase{"+7", 7}, NumberCase{"12.75x", 12.75}, NumberCase{"--5", 0},
                                           NumberCase{"\xc3\xa9\xc3\xa9", 0}));

// ---- settings file and window placement -------------------------------------------------

class FakeWindow : public TwipsWindow {
public:
    // The caption is also the key of the stored placement, as in "Dravik=...".
    QString title = "Dravik";
    // Left, top, width and height in twips. 165 and 750 are neither the centred position nor one
    // that a test stores, so a window left alone can be told from one that was placed.
    double l = 165, t = 750, w = 8610, h = 6345;
    QString caption() const override { return title; }
    double Left() const override { return l; }
    double Top() const override { return t; }
    double Width() const override { return w; }
    double Height() const override { return h; }
    void setLeft(double v) override { l = v; }
    void setTop(double v) override { t = v; }
    void setWidth(double v) override { w = v; }
    void setHeight(double v) override { h = v; }
    void Hide() override {}
    bool alive() const override { return true; }
    double screenWidth() const override { return 19200; }
    double screenHeight() const override { return 14400; }
};

class SettingsFile : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so the folder is fresh and DRAVIK.INI is not there
    // until something writes it. ShowQuickStart is a global that outlives a test; it starts false
    // here so that a true found later must come from the load.
    void SetUp() override
    {
        ASSERT_TRUE(dir.ok());
        IniPath = NativePath(dir.file("DRAVIK.INI")).displayText();
        ShowQuickStart = false;
    }
    QByteArray fileText() const { return test::TempFolder::read(dir.file("DRAVIK.INI")); }
    void writeFile(const QByteArray& text) const { dir.write("DRAVIK.INI", text); }
    test::TempFolder dir;
};

TEST_F(SettingsFile, MissingFileCentresTheWindowAndShowsQuickStart)
{
    LoadStartupSettings();
    EXPECT_TRUE(ShowQuickStart);
    FakeWindow w;
    WindowPosition(w, Placement::Restore);
    // The centre is (19200 - 8610) / 2 = 5295 from the left and (14400 - 6345) / 2 = 4027.5 from
    // the top. Dividing by 2.0 keeps that half twip, which whole-number division would drop.
    EXPECT_EQ(w.l, 19200 / 2 - 8610 / 2.0);
    EXPECT_EQ(w.t, 14400 / 2 - 6345 / 2.0);
    EXPECT_EQ(w.w, 8610);
    EXPECT_EQ(w.h, 6345);
    EXPECT_FALSE(QFile::exists(IniPath)) << "reading never creates the file";
}

struct QuickStartCase {
    const char* value;
    bool shows;
};
class QuickStartValue : public SettingsFile, public ::testing::WithParamInterface<QuickStartCase> {};
TEST_P(QuickStartValue, DecidesTheQuickStart)
{
    writeFile(QByteArray("[General]\nShow Quick Start Information=") + GetParam().value + "\n");
    LoadStartupSettings();
    EXPECT_EQ(ShowQuickStart, GetParam().shows);
}
// Nothing but the full word YES, in any case, shows the quick start. A key with an empty value
// means no, although a missing file means yes.
INSTANTIATE_TEST_SUITE_P(Table, QuickStartValue,
                         ::testing::Values(QuickStartCase{"YES", true}, QuickStartCase{"yes", true},
                                           QuickStartCase{"Yes", true}, QuickStartCase{"NO", false},
                                           QuickStartCase{"Y", false}, QuickStartCase{"1", false},
                                           QuickStartCase{"", false}));

TEST_F(SettingsFile, SectionAndKeyMatchWithoutRegardToCase)
{
    writeFile("[general]\nshow quick start information=no\n");
    LoadStartupSettings();
    EXPECT_FALSE(ShowQuickStart);
}

TEST_F(SettingsFile, FirstRunGivesTheExactFile)
{
    // The order of the writes is the order in the file: the second key joins the section made by
    // the first, and the placement opens a new section below.
    WritePrivateProfileString("General", "Show Quick Start Information", "YES", IniPath);
    // An empty value is still stored, as a key with nothing after the "=".
    WritePrivateProfileString("General", "File Pattern", "", IniPath);
    FakeWindow w;
    w.l = 1200, w.t = 900, w.w = 8610, w.h = 6345;
    WindowPosition(w, Placement::Save);
    EXPECT_EQ(fileText(), QByteArray("[General]\n"
                                     "Show Quick Start Information=YES\n"
                                     "File Pattern=\n"
                                     "[Window Position]\n"
                                     "Dravik=00001200000009000000861000006345\n"));
}

TEST_F(SettingsFile, SaveAndRestoreGiveTheSamePlacementIncludingNegativeFields)
{
    FakeWindow saved;
    saved.l = -45, saved.t = 1200, saved.w = 7000, saved.h = 5000;
    WindowPosition(saved, Placement::Save);
    EXPECT_TRUE(fileText().contains("Dravik=-0000045000012000000700000005000"));
    // This window starts with other values in all four fields, so equal ones can have come only
    // from the file.
    FakeWindow restored;
    WindowPosition(restored, Placement::Restore);
    EXPECT_EQ(restored.l, -45);
    EXPECT_EQ(restored.t, 1200);
    EXPECT_EQ(restored.w, 7000);
    EXPECT_EQ(restored.h, 5000);
}

struct PlacementCase {
    const char* value;
    double l, t, w, h;
};
class StoredPlacement : public SettingsFile, public ::testing::WithParamInterface<PlacementCase> {};
TEST_P(StoredPlacement, IsAppliedAsRead)
{
    writeFile(QByteArray("[Window Position]\nDravik=") + GetParam().value + "\n");
    FakeWindow w;
    WindowPosition(w, Placement::Restore);
    EXPECT_EQ(w.l, GetParam().l);
    EXPECT_EQ(w.t, GetParam().t);
    EXPECT_EQ(w.w, GetParam().w);
    EXPECT_EQ(w.h, GetParam().h);
}
// A value that would not show the window, or is no placement, leaves it centred at its size
// (the screen here is 19200 x 14400 twips; the window 8610 x 6345).
constexpr double CentredLeft = 19200 / 2 - 8610 / 2.0, CentredTop = 14400 / 2 - 6345 / 2.0;
// In the rows that are kept, part of the window lies on the screen: left -7500 with width 8610
// leaves 1110 twips in view, and left 18000 is short of the right edge at 19200. Left 30000 is
// past that edge, and top -7000 with height 6345 ends 655 twips above the screen, so both are
// centred. A good position does not rescue a bad size: width 99999 is refused even at 1200, 900. A
// refused value is dropped as a whole, size included.
INSTANTIATE_TEST_SUITE_P(Table, StoredPlacement,
                         ::testing::Values(
                             // extra characters after the 32nd are ignored
                             PlacementCase{"00001200000009000000861000006345XYZ", 1200, 900, 8610, 6345},
                             // partly off the screen: kept as saved (the title bar is judged once framed)
                             PlacementCase{"-0000045000012000000700000005000", -45, 1200, 7000, 5000},
                             PlacementCase{"00001200-00000450000861000006345", 1200, -45, 8610, 6345},
                             PlacementCase{"00001200-00003000000861000006345", 1200, -300, 8610, 6345},
                             PlacementCase{"-0007500000009000000861000006345", -7500, 900, 8610, 6345},
                             PlacementCase{"00018000000009000000861000006345", 18000, 900, 8610, 6345},
                             PlacementCase{"00001200-00009000000861000006345", 1200, -900, 8610, 6345},
                             // shorter than 32, garbage, the marker in another case, empty: no placement
                             PlacementCase{"0000120000000900", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"12abcdefxxxxxxxx  77    -3zzzzzz", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"not previously loaded", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"", CentredLeft, CentredTop, 8610, 6345},
                             // placements that would hide the window
                             PlacementCase{"00000000000000000000000000000000", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"-0000100-0000100-0000100-0000100", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"99999999999999999999999999999999", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"00030000000009000000861000006345", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"00001200-00070000000861000006345", CentredLeft, CentredTop, 8610, 6345},
                             PlacementCase{"00001200000009000009999900006345", CentredLeft, CentredTop, 8610, 6345}));

TEST_F(SettingsFile, ASettingsFileThatIsAFifoIsNeitherReadNorWritten)
{
    // Mode 0600 lets the test's own user open the FIFO, so what keeps it from being opened has to
    // be its kind, not its permissions.
    ASSERT_EQ(::mkfifo(dir.file("DRAVIK.INI").constData(), 0600), 0);
    FakeWindow w;
    WindowPosition(w, Placement::Restore); // would wait for ever for a writer if it opened the FIFO
    EXPECT_EQ(w.l, CentredLeft);
    WindowPosition(w, Placement::Save);
    struct stat st {};
    // lstat looks at the entry itself. A save that wrote a new file and renamed it over this name
    // would show up here as a regular file.
    ASSERT_EQ(::lstat(dir.file("DRAVIK.INI").constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

TEST_F(SettingsFile, MarkerCentresTheWindow)
{
    // The marker counts as no placement; read as four numbers it would give zeros and put the
    // window in the corner.
    writeFile("[Window Position]\nDravik=NOT PREVIOUSLY LOADED\n");
    FakeWindow w;
    WindowPosition(w, Placement::Restore);
    EXPECT_EQ(w.l, 19200 / 2 - 8610 / 2.0);
}

TEST_F(SettingsFile, BlankCaptionReadsAndWritesNothing)
{
    // The blank key holds a good placement, so a lookup by the blank caption would move the window
    // to 1200. It has to stay at 165: without a caption it is not even centred, unlike a window
    // whose value is missing.
    writeFile("[Window Position]\n   =00001200000009000000861000006345\n");
    FakeWindow w;
    w.title = "   ";
    WindowPosition(w, Placement::Restore);
    EXPECT_EQ(w.l, 165);
    const QByteArray before = fileText();
    WindowPosition(w, Placement::Save);
    EXPECT_EQ(fileText(), before);
}

TEST_F(SettingsFile, GarbageFileDoesNotBreakReadsOrWrites)
{
    QByteArray garbage;
    // 7919 is odd, so the low byte runs through all 256 values in each 256 steps, 16 times over.
    // NUL, line ends, "[" and "=" are among them, and each run gives the same bytes.
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919) & 0xff));
    writeFile(garbage);
    LoadStartupSettings();
    FakeWindow w;
    WindowPosition(w, Placement::Restore);
    WindowPosition(w, Placement::Save);
    FakeWindow again;
    WindowPosition(again, Placement::Restore);
    // Whatever the first restore made of the garbage, the save must store it where the next
    // restore finds it. The top is left out of the comparison: a centred one is 4027.5, and a
    // placement is stored in whole twips.
    EXPECT_EQ(again.l, w.l);
    EXPECT_EQ(again.h, w.h);
}

TEST_F(SettingsFile, EmptyFileGivesDefaults)
{
    // There is no key at all here, which gives the default; a key with an empty value would turn
    // the quick start off.
    writeFile("");
    LoadStartupSettings();
    EXPECT_TRUE(ShowQuickStart);
}

TEST_F(SettingsFile, UnwritableFileFailsSilently)
{
    // The settings file's folder is a plain file: no write can succeed, even for root.
    const NativePath blocker = dir.write("blocker", "left as it was");
    IniPath = NativePath(blocker / "DRAVIK.INI").displayText();
    FakeWindow w;
    // The save has to come back quietly from the failed write; the direct write below reports the
    // same failure as false.
    WindowPosition(w, Placement::Save);
    EXPECT_FALSE(WritePrivateProfileString("General", "File Pattern", "", IniPath));
    EXPECT_EQ(test::TempFolder::read(blocker), "left as it was");
}

TEST(ProgramFolder, AppFolderEndsWithOneSlash)
{
    // The root already ends with a slash and must not get a second. File names are appended
    // directly, as in the last line, so the slash must not be missing either.
    EXPECT_EQ(appFolderFrom("/"), QString("/"));
    EXPECT_EQ(appFolderFrom("/opt/dravik"), QString("/opt/dravik/"));
    EXPECT_EQ(appFolderFrom("/opt/dravik") + "DRAVIK.INI", QString("/opt/dravik/DRAVIK.INI"));
}

TEST(ProgramFolder, SettingsGoToThePerUserFolderWhenTheProgramFolderIsNotWritable)
{
    test::TempFolder dir;
    const QString user = dir.path().displayText() + "config/dravik";
    // The last argument says whether the program folder can be written, so the choice is tested
    // without /opt/dravik being there. The per-user folder is passed without a closing slash, and
    // one is put in before the file name.
    EXPECT_EQ(chooseIniPath("/opt/dravik/", user, true), QString("/opt/dravik/DRAVIK.INI"));
    const QString ini = chooseIniPath("/opt/dravik/", user, false);
    EXPECT_EQ(ini, user + "/DRAVIK.INI");
    EXPECT_TRUE(WritePrivateProfileString("General", "File Pattern", "", ini)) << "the per-user folder is made";
}

// An installed copy's folder is never written, not even by root (who may write anywhere); a
// folder of the user's own is, and so is a copy run from its build folder.
TEST(ProgramFolder, SystemFoldersAreNeverTakenForTheSettingsFile)
{
    test::TempFolder dir;
    // A folder that this machine lacks is skipped, since a false answer for it would say nothing
    // about the rule for system folders.
    for (const char* system : {"/usr/lib/", "/usr/local/lib/", "/opt/", "/etc/", "/lib/"})
        if (QFileInfo::exists(QString::fromLatin1(system)))
            EXPECT_FALSE(folderWritable(QString::fromLatin1(system))) << system;
    EXPECT_TRUE(folderWritable(dir.path().displayText()));
    // Sharing the first letters is not enough: "/usrlocal" begins like "/usr" but is a different
    // folder.
    EXPECT_FALSE(isSystemFolder(QStringLiteral("/usrlocal/dravik/")));
    EXPECT_TRUE(isSystemFolder(QStringLiteral("/lib64/dravik")));
}

// ---- Pause ------------------------------------------------------------------------------

TEST(Pause, ZeroOrNegativeReturnsWithoutAskingTheClockTwice)
{
    int reads = 0;
    // The clock stands still at 1000, so a Pause that waited for any positive time would not end.
    // The lambda refers to the local counter, so the old clock must be back before the test
    // returns.
    auto previous = std::exchange(services().clock, [&] {
        ++reads;
        return 1000.0;
    });
    Pause(0);
    Pause(-3);
    std::exchange(services().clock, previous);
    EXPECT_EQ(reads, 4); // start and one test for each call
}

TEST(Pause, SpanningMidnightEndsAfterTheGivenTime)
{
    // The clock runs 0.05 s per reading from 86399.9; a 0.3 s wait must end within a few
    // readings after midnight, not a day later.
    double now = 86399.9;
    int reads = 0;
    auto previous = std::exchange(services().clock, [&] {
        ++reads;
        const double t = now;
        now += 0.05;
        if (now >= 86400.0)
            now -= 86400.0;
        return t;
    });
    Pause(0.3f);
    std::exchange(services().clock, previous);
    // Six steps of 0.05 s make 0.3 s, so with the starting one at least seven readings are needed;
    // ten leaves room for rounding. A plain difference would fail after midnight: 0.2 - 86399.9 is
    // negative, and the wait would go on for about 1.7 million readings.
    EXPECT_LE(reads, 10);
    EXPECT_GE(reads, 7);
}
