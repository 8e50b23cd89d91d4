/*
 * Checks how the platform layer reads and writes settings, shows file names, lists folders,
 * resolves links and tells which mounts count as volumes. Tests that need files build them in a
 * TempFolder, call the function under test and compare the result with what the system calls made
 * there. Rules with many cases are tables, where each row carries its input and the expected
 * answer. The message handler and the working folder belong to the whole process: the test that
 * records warnings puts the handler back, and those that change the working folder finish by
 * moving to "/".
 */
#include "TempFolder.h"
#include "platform/FileSystem.h"
#include "platform/Profile.h"
#include "platform/VolumeVerdict.h"
#include "platform/Volumes.h"

#include <QFile>

#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using test::TempFolder;

// ---- profile functions ------------------------------------------------------------------

class Profile : public ::testing::Test {
protected:
    // Only the name is prepared and no file is made, so each test starts without a settings file.
    // The profile functions take the path as text, hence the conversion.
    void SetUp() override { ini = NativePath(dir.file("DRAVIK.INI")).displayText(); }
    // Reads the bytes straight from the disk and not through the profile functions, so that order,
    // comments and untouched lines are checked as well.
    QByteArray text() const { return TempFolder::read(dir.file("DRAVIK.INI")); }
    TempFolder dir;
    QString ini;
};

// Goes through the three ways a value can be absent: no file, no such key in the section, no such
// section. "Key=1" stands under [Other], so a search that ignored sections would give "1" in place
// of the default.
TEST_F(Profile, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(GetPrivateProfileString("General", "Key", "dflt", ini), QString("dflt"));
    dir.write("DRAVIK.INI", "[Other]\nKey=1\n[General]\nElse=2\n");
    EXPECT_EQ(GetPrivateProfileString("General", "Key", "dflt", ini), QString("dflt"));
    EXPECT_EQ(GetPrivateProfileString("Missing", "Key", "dflt", ini), QString("dflt"));
}

// The handler is a plain function without user data, so the running test lends it a list through
// this pointer. Null makes it drop what it receives.
QStringList* profileWarnings = nullptr;
void recordProfileWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (profileWarnings && type >= QtWarningMsg)
        *profileWarnings << message;
}

// An empty path stands for having no settings file at all. Reading must give the default, writing
// must report false, and neither may raise a warning, since this is a normal state and not a
// failure.
TEST(ProfileWithoutAFile, GivesTheDefaultWritesNothingAndWarnsOfNothing)
{
    QStringList warnings;
    profileWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(recordProfileWarning);
    const QString value = GetPrivateProfileString("General", "Key", "dflt", QString());
    const bool written = WritePrivateProfileString("General", "Key", "v", QString());
    // The earlier handler returns before the checks and before the pointer is cleared, because the
    // list is a local of this test and must not be reached after it ends.
    qInstallMessageHandler(previous);
    profileWarnings = nullptr;
    EXPECT_EQ(value, QString("dflt"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(Profile, WriteReplacesAValueMatchedWithoutRegardToCaseAndKeepsOtherLines)
{
    dir.write("DRAVIK.INI", "; kept comment\n[General]\nShow Quick Start Information=YES\nOther=x\n");
    // Both the section and the key are given in another case than the file has. The expected text
    // keeps the file's own spelling and changes the value alone, so a match must not rewrite the
    // name or add a second key.
    ASSERT_TRUE(WritePrivateProfileString("GENERAL", "show quick start information", "NO", ini));
    EXPECT_EQ(text(), QByteArray("; kept comment\n[General]\nShow Quick Start Information=NO\nOther=x\n"));
}

TEST_F(Profile, NewSectionsGoAtTheEnd)
{
    dir.write("DRAVIK.INI", "[General]\nA=1\n");
    ASSERT_TRUE(WritePrivateProfileString("Window Position", "Dravik", "v", ini));
    // A key new to an existing section goes to the end of that section and not of the file: B=2
    // lands after A=1 and before [Window Position], which the line above had just added.
    ASSERT_TRUE(WritePrivateProfileString("General", "B", "2", ini));
    EXPECT_EQ(text(), QByteArray("[General]\nA=1\nB=2\n[Window Position]\nDravik=v\n"));
}

// The cut applies to what is handed back, whatever its source: a stored value of 400 characters
// and a default of 300 both come back as 254.
TEST_F(Profile, LongValuesComeBackCutTo254Characters)
{
    const QString value(400, QLatin1Char('v'));
    ASSERT_TRUE(WritePrivateProfileString("General", "Long", value, ini));
    EXPECT_EQ(GetPrivateProfileString("General", "Long", "", ini), QString(254, QLatin1Char('v')));
    EXPECT_EQ(GetPrivateProfileString("General", "None", QString(300, 'd'), ini).size(), 254);
}

// A settings file that is not plainly this user's own small file is neither read nor written
// through: a link to a file elsewhere, one too large to be settings, another user's file.
struct RefusedIniCase {
    const char* name;
    // Puts something under DRAVIK.INI; false: this machine cannot (skip).
    std::function<bool(TempFolder& dir, const NativePath& ini, const NativePath& elsewhere)> make;
};

class RefusedSettingsFile : public ::testing::TestWithParam<RefusedIniCase> {};

// Each row makes the settings path unacceptable in one way. A read must then behave as if the key
// were absent and a write must return false, with the bytes unchanged both at the path and in the
// file a link may lead to.
TEST_P(RefusedSettingsFile, IsNotReadNorWrittenAndWhatItLeadsToStays)
{
    TempFolder dir;
    const NativePath ini = dir.file("DRAVIK.INI");
    const NativePath elsewhere = dir.write("elsewhere.txt", "[General]\nShow Quick Start Information=SECRET\n");
    // The rows return false when they cannot be set up, as when the test does not run as root, and
    // the case is skipped rather than counted as a failure.
    if (!GetParam().make(dir, ini, elsewhere))
        GTEST_SKIP() << "this machine cannot build the case";
    const QByteArray before = TempFolder::read(elsewhere);
    const QByteArray iniBefore = TempFolder::read(ini);
    const QString file = ini.displayText();
    // The stored values differ from "dflt" in each row, so getting the default shows that the
    // content was not used.
    EXPECT_EQ(GetPrivateProfileString("General", "Show Quick Start Information", "dflt", file), QString("dflt"));
    EXPECT_FALSE(WritePrivateProfileString("General", "Show Quick Start Information", "NO", file));
    EXPECT_EQ(TempFolder::read(elsewhere), before);
    EXPECT_EQ(TempFolder::read(ini), iniBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSettingsFile,
    ::testing::Values(RefusedIniCase{"ALinkToAnotherFile",
                                     [](TempFolder&, const NativePath& ini, const NativePath& elsewhere) {
                                         return ::symlink(elsewhere.constData(), ini.constData()) == 0;
                                     }},
                      RefusedIniCase{"LargerThan64KiB",
                                     [](TempFolder& dir, const NativePath&, const NativePath&) {
                                         // 70 * 1024 is 71680 bytes of padding, past the 65536 of
                                         // 64 KiB. The padding comes after a well-formed key, so
                                         // the size alone is the reason for refusing the file.
                                         dir.write("DRAVIK.INI", "[General]\nShow Quick Start Information=BIG\n" +
                                                                     QByteArray(70 * 1024, ';'));
                                         return true;
                                     }},
                      RefusedIniCase{"AnotherUsersFile",
                                     [](TempFolder& dir, const NativePath& ini, const NativePath&) {
                                         dir.write("DRAVIK.INI", "[General]\nShow Quick Start Information=THEIRS\n");
                                         // The && stops before chown for an ordinary user, who may
                                         // not give files away. Root can read the file whatever
                                         // its owner, so a refusal here has to come from checking
                                         // the owner and not from a failed open.
                                         return ::geteuid() == 0 && ::chown(ini.constData(), 65534, 65534) == 0;
                                     }}),
    [](const ::testing::TestParamInfo<RefusedIniCase>& info) { return std::string(info.param.name); });

// The settings file is replaced, not written through: another name of the same file keeps what
// it held.
TEST_F(Profile, WriteReplacesTheFileItselfAndKeepsItsMode)
{
    dir.write("DRAVIK.INI", "[General]\nA=1\n");
    ::chmod(dir.file("DRAVIK.INI").constData(), 0600);
    // The second name shares the same file. Writing in place would change what both names show,
    // while putting a new file under DRAVIK.INI leaves the old content at the other name.
    ASSERT_EQ(::link(dir.file("DRAVIK.INI").constData(), dir.file("other-name").constData()), 0);
    ASSERT_TRUE(WritePrivateProfileString("General", "A", "2", ini));
    EXPECT_EQ(text(), QByteArray("[General]\nA=2\n"));
    EXPECT_EQ(TempFolder::read(dir.file("other-name")), QByteArray("[General]\nA=1\n"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("DRAVIK.INI").constData(), &st), 0);
    // A replacement is a new file and does not take over the old mode by itself, so the writer has
    // to carry it across; otherwise private settings could become readable by others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Two entries are the settings file and its second name; a third would be a leftover of the
    // replacement.
    EXPECT_EQ(listFileNames(dir.path()).size(), 2) << "a temporary file was left beside it";
}

// Names for a terminal or the log: bare when harmless, quoted as coreutils quotes them when
// they hold a control character, a quote or bytes that are not UTF-8.
struct QuoteCase {
    const char* name;
    // Kept as bytes and not as text because some rows are not valid UTF-8 and would change in a
    // conversion.
    QByteArray bytes;
    // The expected display text, written in UTF-8. Two tables use this struct, each with its own
    // rules for quoting.
    const char* shown;
};

class QuotedName : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedName, IsShownSoThatItCannotPassForAnotherOrMoveTheCursor)
{
    EXPECT_EQ(NativePath(GetParam().bytes).quotedText(), QString::fromUtf8(GetParam().shown));
}

// Harmless stretches go in plain quotes and control or invalid bytes in $'...' as octal: the byte
// 0x1b becomes \033, and 0xff 0xfe become \377\376. The last row's literal is split in two because
// the digit 2 would otherwise be read as part of the hex escape before it.
INSTANTIATE_TEST_SUITE_P(Table, QuotedName,
                         ::testing::Values(QuoteCase{"PlainStaysBare", "/tmp/a b/report.pdf", "/tmp/a b/report.pdf"},
                                           QuoteCase{"UnicodeStaysBare", "/tmp/caf\xc3\xa9", "/tmp/caf\u00e9"},
                                           QuoteCase{"AnEscapeSequence", "b\x1b[2Jx", "'b'$'\\033''[2Jx'"},
                                           QuoteCase{"ACarriageReturnAndANewLine", "a\rdravik: done\n",
                                                     "'a'$'\\r''dravik: done'$'\\n'"},
                                           QuoteCase{"AQuote", "it's", "'it'\\''s'"},
                                           QuoteCase{"ADoubleQuote", "say \"hi\"", "'say \"hi\"'"},
                                           QuoteCase{"BytesThatAreNotUtf8", "odd\xff\xfe", "'odd'$'\\377\\376'"},
                                           QuoteCase{"AC1Control",
                                                     "x\xc2\x9b"
                                                     "2J",
                                                     "'x'$'\\302\\233''2J'"}),
                         [](const ::testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

// Names for a window: one line each, and no two names shown alike.
class WindowName : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(WindowName, StaysOnOneLineAndCannotPassForAnother)
{
    const QString shown = NativePath(GetParam().bytes).shownText();
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
    // Checked apart from the exact text, so that a row added with a wrong expectation still cannot
    // let a line break through. U+2028 is Unicode's line separator, which text layout may treat as
    // a new line.
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r')) ||
                 shown.contains(QChar(0x2028)));
}

// Doubling the backslash keeps names distinct once escapes are in use: a real newline shows as \n
// with one backslash, while a name holding a backslash and an n shows two. Quotes stay as they
// are, unlike in the terminal's form.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowName,
    ::testing::Values(QuoteCase{"PlainStaysAsItIs", "/tmp/a b/it's \"x\".pdf", "/tmp/a b/it's \"x\".pdf"},
                      QuoteCase{"UnicodeStaysAsItIs", "/tmp/caf\xc3\xa9", "/tmp/caf\u00e9"},
                      QuoteCase{"ANewLinePosingAsTwoNames", "a.txt\nb.txt", "a.txt\\nb.txt"},
                      QuoteCase{"ABackslashAndAnNIsNotANewLine", "a.txt\\nb.txt", "a.txt\\\\nb.txt"},
                      QuoteCase{"ATabAndACarriageReturn", "a\tb\rc", "a\\tb\\rc"},
                      QuoteCase{"AnEscapeSequence", "b\x1b[2Jx", "b\\x1b[2Jx"},
                      QuoteCase{"ALineSeparator",
                                "a\xe2\x80\xa8"
                                "b",
                                "a\\u2028b"},
                      QuoteCase{"ARightToLeftOverride", "evil\xe2\x80\xaetxt.exe", "evil\\u202etxt.exe"}),
    [](const ::testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

// ---- attributes and listings ------------------------------------------------------------

struct AttributeCase {
    const char* name;
    int kind; // 0 file, 1 read-only file, 2 symlink, 3 fifo, 4 hard-linked file, 5 folder
    int attributes;
};

class Attributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(Attributes, AreDerivedFromTheEntry)
{
    TempFolder dir;
    const AttributeCase c = GetParam();
    // The row's name is also the entry's name on the disk, which is how the rows with a leading
    // dot test the hidden attribute.
    const NativePath p = dir.file(c.name);
    switch (c.kind) {
    case 0:
        dir.write(c.name, "x");
        break;
    case 1:
        dir.write(c.name, "x");
        ::chmod(p.constData(), 0444);
        break;
    case 2:
        // The link's target does not matter, because the attribute is to come from the link itself
        // and not from what it leads to.
        ASSERT_EQ(::symlink("/etc/hostname", p.constData()), 0);
        break;
    case 3:
        ASSERT_EQ(::mkfifo(p.constData(), 0600), 0);
        break;
    case 4:
        dir.write(c.name, "x");
        // A second name raises the link count to two. That alone turns an ordinary file into one
        // marked AttrSystem.
        ASSERT_EQ(::link(p.constData(), dir.file("second-name").constData()), 0);
        break;
    case 5:
        dir.mkdir(c.name);
        break;
    }
    // Starts at a value no row expects. With 0, the plain file's row would pass even if nothing
    // had been written to it.
    int attrs = -1;
    ASSERT_TRUE(readAttributes(p, &attrs));
    EXPECT_EQ(attrs, c.attributes);
}

// No naming function is given here: the row names contain dots and hyphens, which GoogleTest does
// not accept in test names, so the rows go by number.
INSTANTIATE_TEST_SUITE_P(Table, Attributes,
                         ::testing::Values(AttributeCase{"plain.txt", 0, 0},
                                           AttributeCase{"readonly.txt", 1, AttrReadOnly},
                                           AttributeCase{".hidden", 0, AttrHidden},
                                           AttributeCase{".hidden-ro", 1, AttrHidden | AttrReadOnly},
                                           AttributeCase{"link", 2, AttrSystem}, AttributeCase{"fifo", 3, AttrSystem},
                                           AttributeCase{"shared", 4, AttrSystem},
                                           AttributeCase{"folder", 5, AttrDirectory}));

TEST(Attributes, UnreadableEntryFails)
{
    TempFolder dir;
    int attrs = 12345;
    EXPECT_FALSE(readAttributes(dir.file("gone"), &attrs));
    // A failed read must leave the caller's variable alone; the odd starting value makes a write
    // of zero show.
    EXPECT_EQ(attrs, 12345);
}

// The folder names show the ordering rule: by bytes "Zeta" would come before "alpha", as capitals
// sort first. The link to a folder is listed with the files and not with the subfolders, so
// nothing that walks the subfolders goes through it.
TEST(Listing, FolderEntriesAreOrderedWithoutRegardToCaseAndLinksAreNeverFollowed)
{
    TempFolder dir;
    TempFolder outside;
    outside.write("secret", "s");
    dir.write("b.txt", "1");
    dir.write("A.txt", "1");
    dir.write(".c", "1");
    dir.mkdir("Zeta");
    dir.mkdir("alpha");
    ASSERT_EQ(::symlink(outside.path().constData(), dir.file("link-to-folder").constData()), 0);
    const FolderListing l = listFolderAt(openFolderNoFollow(dir.path()));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.files,
              (QList<NativePath>{dir.file(".c"), dir.file("A.txt"), dir.file("b.txt"), dir.file("link-to-folder")}));
    EXPECT_EQ(l.subfolders, (QList<NativePath>{dir.file("alpha"), dir.file("Zeta")}));
    // These lists hold bare names, while the listing above gives full paths; the order is the same
    // in both.
    EXPECT_EQ(listFileNames(dir.path()), (QList<NativePath>{".c", "A.txt", "b.txt", "link-to-folder"}));
    EXPECT_EQ(listSubfolderNames(dir.path(), true), (QList<NativePath>{"alpha", "Zeta"}));
}

TEST(Listing, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempFolder dir;
    // 0xe9 and 0xff do not form valid UTF-8 here, so a trip through a text string would replace
    // them and the name would no longer match the entry. The status check below proves the listed
    // bytes still reach the file.
    const QByteArray odd("caf\xe9-\xff.txt");
    dir.write(odd, "x");
    const QList<NativePath> names = listFileNames(dir.path());
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.first(), odd);
    EXPECT_TRUE(statEntry(dir.file(odd)).exists);
}

TEST(Listing, UnreadableFolderGivesNothing)
{
    TempFolder dir;
    // Starts as true so that the call has to set it. An empty result by itself would look the same
    // as an empty folder.
    bool ok = true;
    EXPECT_TRUE(listFileNames(dir.file("missing"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    // A folder that could not be opened is passed straight on, so callers may check the listing
    // alone and need not test the handle first.
    EXPECT_FALSE(listFolderAt(openFolderNoFollow(dir.file("missing"))).ok);
}

// Folders of several thousand files are looked at in batches shared among threads: every file
// must come once, in the folder's own order, with its own status, across every batch and share.
TEST(Listing, BigFolderGivesEachFileOnceInFolderOrderWithItsOwnStatus)
{
    TempFolder dir;
    constexpr int Files = 9001; // more than two batches, the last one short
    for (int i = 0; i < Files; ++i) {
        const NativePath f = dir.file(NativePath(QByteArray("f") + QByteArray::number(i)));
        const int fd = ::open(f.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        // Makes f123 exactly 123 bytes long without writing any data, so a status handed to the
        // wrong name shows up as a wrong length.
        ASSERT_EQ(::ftruncate(fd, i), 0); // its length tells it apart
        ::close(fd);
    }
    dir.mkdir("sub1");
    dir.mkdir("sub2");
    ASSERT_EQ(::symlink("f1", dir.file("link").constData()), 0);

    // The folder's own order, as one plain pass reads it.
    QList<QByteArray> expected;
    // The expected order comes from a separate readdir pass. The folder is not changed after this
    // point, so both readings should meet the entries in the same order.
    DIR* d = ::opendir(dir.path().constData());
    ASSERT_NE(d, nullptr);
    while (const dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        // Leaves out the two subfolders, which the visit must skip, but keeps the link, which
        // counts as a file entry.
        if (n != "." && n != ".." && !n.startsWith("sub"))
            expected.append(n);
    }
    ::closedir(d);

    QList<QByteArray> seen;
    int wrong = 0;
    // The callback appends to a list and adds to a counter without a lock, so it relies on the
    // visits coming one after another, however the looking up is shared out.
    ASSERT_TRUE(forEachFileEntry(dir.path(), [&](const char* name, size_t length, const FileStatus& status) {
        const QByteArray n(name, qsizetype(length));
        seen.append(n);
        // The link is told by its attribute, as its length is that of its target's name. For the
        // others the digits after the f are the wanted length: "f123" gives 123.
        if (n == "link")
            wrong += !(status.exists && (status.attributes & AttrSystem));
        else
            wrong += !(status.exists && !status.isDirectory && status.length == n.mid(1).toLongLong());
        return true;
    }));
    EXPECT_EQ(seen, expected);
    // Mismatches are counted and checked once, which keeps a fault in the order from printing
    // thousands of failures.
    EXPECT_EQ(wrong, 0) << "files reported with another file's status";

    // The same names by index, through the other reading.
    QList<qint64> lengths(Files, -1);
    // Built backwards, so index 0 is f9000 and index 9000 is f0. Index and length then differ
    // nearly everywhere, and a status stored under the wrong index is noticed.
    const QList<QByteArray> names = [&] {
        QList<QByteArray> n;
        for (int i = Files - 1; i >= 0; --i)
            n.append(QByteArray("f") + QByteArray::number(i));
        return n;
    }();
    // The first callback returns a pointer into the names list, which must therefore stay alive
    // and unchanged until the call is over.
    ASSERT_TRUE(statFileNames(
        dir.path(), names.size(), [&](qsizetype i) { return names[i].constData(); },
        [&](qsizetype i, const FileStatus& status) {
            // Stored by index, so this part does not depend on the order of the calls. An index
            // that is not reported keeps its -1, which can never be a length.
            lengths[i] = status.length;
            return true;
        }));
    int mismatched = 0;
    // At index i the file is f(9000 - i), so its length must be 9000 - i: 9000 at the start and 0
    // at the end.
    for (int i = 0; i < Files; ++i)
        mismatched += lengths[i] != Files - 1 - i;
    EXPECT_EQ(mismatched, 0);
}

TEST(Listing, StoppingTheVisitStopsTheReading)
{
    TempFolder dir;
    for (int i = 0; i < 5000; ++i)
        dir.write(NativePath(QByteArray("g") + QByteArray::number(i)), "");
    int visits = 0;
    // The tenth call returns false, as 10 < 10 does not hold. The visit must report that it was
    // stopped and make no further call, even if more entries had already been looked up.
    EXPECT_FALSE(forEachFileEntry(dir.path(), [&](const char*, size_t, const FileStatus&) { return ++visits < 10; }));
    EXPECT_EQ(visits, 10);
}

TEST(Searches, VisibleSubfolders)
{
    TempFolder dir;
    EXPECT_FALSE(folderHasVisibleSubfolder(dir.path()));
    dir.write(".hidden", "x");
    dir.mkdir(".hidden-folder");
    // The link leads to "/", which has visible folders of its own, so following it would give the
    // wrong answer.
    ASSERT_EQ(::symlink("/", dir.file("link").constData()), 0);
    EXPECT_FALSE(folderHasVisibleSubfolder(dir.path())) << "hidden folders and links do not count";
    dir.mkdir("sub");
    EXPECT_TRUE(folderHasVisibleSubfolder(dir.path()));
}

// Whether a folder holds a file: what makes it "not empty" for the folder questions.
struct HoldsFileCase {
    const char* name;
    // Called after "f" has been made. The second folder lies outside the first, for rows that need
    // a file or folder elsewhere.
    std::function<void(const TempFolder& dir, const TempFolder& elsewhere)> build; // under "f/"
    bool holds;
};

class HoldsFile : public ::testing::TestWithParam<HoldsFileCase> {};

// The question concerns the direct entries of "f" alone. Whatever is not a real folder counts,
// whether hidden, empty, linked or a fifo.
TEST_P(HoldsFile, AnyEntryButAFolderCounts)
{
    TempFolder dir, elsewhere;
    dir.mkdir("f");
    GetParam().build(dir, elsewhere);
    EXPECT_EQ(folderHoldsFile(dir.file("f")), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HoldsFile,
    ::testing::Values(
        HoldsFileCase{"Empty", [](const TempFolder&, const TempFolder&) {}, false},
        HoldsFileCase{"OnlyFolders",
                      [](const TempFolder& d, const TempFolder&) {
                          d.mkdir("f/sub");
                          // The file lies one level further down, so "f" itself still holds
                          // folders only and the answer stays false.
                          d.write("f/.hidden-folder/inner", "i");
                      },
                      false},
        HoldsFileCase{"APlainFile", [](const TempFolder& d, const TempFolder&) { d.write("f/plain", "p"); }, true},
        HoldsFileCase{"OnlyHiddenFiles",
                      [](const TempFolder& d, const TempFolder&) {
                          d.write("f/.secret", "s");
                          d.write("f/.env", "e");
                      },
                      true},
        HoldsFileCase{"AnEmptyHiddenFile", [](const TempFolder& d, const TempFolder&) { d.write("f/.keep", ""); },
                      true},
        HoldsFileCase{"BothNamesOfAFileInside",
                      [](const TempFolder& d, const TempFolder&) {
                          d.write("f/one", "data");
                          // Both names of the one file lie inside, and having more than one name
                          // does not keep it from counting.
                          ASSERT_EQ(::link(d.file("f/one").constData(), d.file("f/two").constData()), 0);
                      },
                      true},
        HoldsFileCase{"ANameWhoseOtherNameIsElsewhere",
                      [](const TempFolder& d, const TempFolder& e) {
                          e.write("other-name", "shared");
                          // Hard links cannot cross file systems, so this row needs both temporary
                          // folders to lie on the same one.
                          ASSERT_EQ(::link(e.file("other-name").constData(), d.file("f/.shared").constData()), 0);
                      },
                      true},
        HoldsFileCase{"ALinkToAFolder",
                      [](const TempFolder& d, const TempFolder& e) {
                          // A link to a folder is an entry that is not a folder, so it counts as a
                          // file.
                          ASSERT_EQ(::symlink(e.path().constData(), d.file("f/link").constData()), 0);
                      },
                      true},
        HoldsFileCase{
            "AFifo",
            [](const TempFolder& d, const TempFolder&) { ASSERT_EQ(::mkfifo(d.file("f/.fifo").constData(), 0600), 0); },
            true}),
    [](const ::testing::TestParamInfo<HoldsFileCase>& info) { return std::string(info.param.name); });

// A trailing slash does not make an empty last part: "/a/b/" is named "b" and its parent is "/a/".
// Parents come back with their slash, and the root does not get a second one.
TEST(Paths, Parts)
{
    EXPECT_EQ(NativePath("/a/b/c.txt").fileName(), NativePath("c.txt"));
    EXPECT_EQ(NativePath("/a/b/").fileName(), NativePath("b"));
    EXPECT_EQ(NativePath("/a/b/c.txt").parent(), NativePath("/a/b/"));
    EXPECT_EQ(NativePath("/a/b/").parent(), NativePath("/a/"));
    EXPECT_EQ(NativePath("/a").parent(), NativePath("/"));
    EXPECT_EQ(NativePath("/a").withSlash(), NativePath("/a/"));
    EXPECT_EQ(NativePath("/").withSlash(), NativePath("/"));
}

// A folder is handled by the name the file system gives it, so what is listed is what is erased.
struct ResolveCase {
    const char* name;
    const char* open;     // relative to the temporary folder
    const char* resolved; // relative to the temporary folder, ending with "/"
};

class ResolveFolder : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFolder, GivesTheRealFolder)
{
    TempFolder dir;
    // Resolved first so that the expected paths have the same starting point as the results;
    // without this the comparison would fail wherever the temporary folder is reached through a
    // link.
    const NativePath base = resolveFolder(dir.path()); // the temporary folder may itself lie behind a link
    dir.write("real/inner/file", "x");
    ASSERT_EQ(::symlink("real", dir.file("lnk").constData()), 0);
    // Link targets are relative to the folder holding the link, so chain leads to lnk/inner and,
    // since lnk leads to real, on to real/inner.
    ASSERT_EQ(::symlink("lnk/inner", dir.file("chain").constData()), 0);
    EXPECT_EQ(resolveFolder(dir.path() / GetParam().open), base / GetParam().resolved);
}

// Where the folder exists, links are followed and dots removed: "lnk/inner/../inner/." ends at
// "real/inner/". Where it does not, the text alone is tidied, so in "real/none/../gone" the pair
// "none/.." cancels out and "real/gone/" is left.
INSTANTIATE_TEST_SUITE_P(Paths, ResolveFolder,
                         testing::Values(ResolveCase{"PlainFolder", "real", "real/"},
                                         ResolveCase{"LinkToAFolder", "lnk", "real/"},
                                         ResolveCase{"LinkWithASlash", "lnk/", "real/"},
                                         ResolveCase{"LinkToALink", "chain", "real/inner/"},
                                         ResolveCase{"DotsThroughALink", "lnk/inner/../inner/.", "real/inner/"},
                                         ResolveCase{"MissingFolderIsOnlyCleaned", "real/none/../gone", "real/gone/"}),
                         [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

TEST(ResolveFolderOf, RelativePathStartsAtTheWorkingFolder)
{
    TempFolder dir;
    dir.mkdir("sub");
    // A relative path has meaning only against the working folder, which is shared by the whole
    // process, so the test moves it here and leaves at the end before the temporary folder goes.
    ASSERT_EQ(::chdir(dir.path().constData()), 0);
    EXPECT_EQ(resolveFolder("sub"), resolveFolder(dir.path()) / "sub/");
    // "nowhere" does not exist, so it is cancelled by the ".." as text, which leaves the working
    // folder itself.
    EXPECT_EQ(resolveFolder("./nowhere/.."), resolveFolder(dir.path()));
    ::chdir("/");
}

// The drive list holds what a file manager shows: the root, home, removable and user mounts.
struct ListedCase {
    const char* name;
    const char* mountPoint;
    const char* type;
    bool listed;
};

std::ostream& operator<<(std::ostream& os, const ListedCase& c)
{
    return os << c.name;
}

class ListedVolume : public testing::TestWithParam<ListedCase> {};

TEST_P(ListedVolume, AsAFileManagerListsIt)
{
    const ListedCase& c = GetParam();
    // The user and the home folder are fixed values, so the result depends on the row and not on
    // who runs the test or what is mounted.
    EXPECT_EQ(listedAsVolume(c.mountPoint, c.type, "/home/ann", "/home/", "ann"), c.listed);
}

// Place and type both decide. An overlay is listed at "/" but not under /var, and a squashfs image
// is left out even under the user's own media folder, where a vfat stick is listed. A stick in
// another user's folder and the bare /media are left out too.
INSTANTIATE_TEST_SUITE_P(
    Table, ListedVolume,
    testing::Values(ListedCase{"TheRoot", "/", "ext4", true}, ListedCase{"TheRootOfAContainer", "/", "overlay", true},
                    ListedCase{"TheHomeVolume", "/home", "ext4", true},
                    ListedCase{"AStickUnderMedia", "/media/ann/STICK", "vfat", true},
                    ListedCase{"AStickUnderRunMedia", "/run/media/ann/STICK", "exfat", true},
                    ListedCase{"AnotherUsersStick", "/run/media/bob/STICK", "exfat", false},
                    ListedCase{"AnImageUnderMnt", "/mnt/backup", "ext4", true},
                    ListedCase{"AFuseMountInHome", "/home/ann/cloud", "fuse.rclone", true},
                    ListedCase{"TheBootPartition", "/boot/efi", "vfat", false},
                    ListedCase{"ASnap", "/snap/core22/1380", "squashfs", false},
                    ListedCase{"ASnapUnderMedia", "/media/ann/snapshot", "squashfs", false},
                    ListedCase{"AContainerLayer", "/var/lib/docker/overlay2/abc/merged", "overlay", false},
                    ListedCase{"AFileTheSystemBindsIn", "/etc/hosts", "ext4", false},
                    ListedCase{"TheRuntimeFolder", "/run/user/1000", "tmpfs", false},
                    ListedCase{"TheDesktopPortal", "/run/user/1000/doc", "fuse.portal", false},
                    ListedCase{"MediaItself", "/media", "tmpfs", false}),
    [](const testing::TestParamInfo<ListedCase>& info) { return std::string(info.param.name); });

TEST(Volumes, RootsAndCurrentFolders)
{
    EXPECT_TRUE(isVolumeRoot("/"));
    TempFolder dir;
    EXPECT_FALSE(isVolumeRoot(dir.path()));
    const NativePath root = volumeRootOf(dir.path());
    EXPECT_TRUE(isVolumeRoot(root));
    EXPECT_TRUE(dir.path().startsWith(root));
    QList<NativePath> roots;
    for (const Volume& v : mountedVolumes()) {
        EXPECT_TRUE(v.root.endsWithSlash());
        // The text shown for a volume must lead back to the same root, since a choice made in the
        // list comes back as that text.
        EXPECT_EQ(rootFromEntryText(v.entryText()), v.root);
        roots << v.root;
    }
    // The root is listed; pseudo file systems are not.
    EXPECT_TRUE(roots.contains("/"));
    EXPECT_FALSE(roots.contains("/proc/"));
    EXPECT_FALSE(roots.contains("/sys/"));
    setCurrentFolder(dir.path());
    // The folder set last is remembered for the volume it lies on, so asking by the volume's root
    // gives it back.
    EXPECT_EQ(currentFolderOf(root), dir.path());
    int err = 0;
    EXPECT_TRUE(volumeReadable(root, &err));
    EXPECT_FALSE(volumeReadable(dir.path(), &err)) << "a folder that is not a mount root is no volume";
    // Uses the error left by the failed call just above, so the two checks must stay in this
    // order.
    EXPECT_TRUE(isDriveNotReady(err));
    ::chdir("/");
}

// Pseudo file systems are told by their statfs magic, and devtmpfs, which answers as a tmpfs, by
// the mount table's type; tmpfs itself holds files a user may erase.
struct PseudoName {
    const char* row;
    // The number statfs reports as the file system's type. It is shared by tmpfs and devtmpfs,
    // which is why the mount type is passed beside it.
    unsigned long magic;
    const char* mountType;
    const char* name; // empty: holds data
};

class PseudoFileSystems : public testing::TestWithParam<PseudoName> {};

TEST_P(PseudoFileSystems, AreNamedByMagicAndMountType)
{
    const PseudoName& c = GetParam();
    EXPECT_EQ(pseudoFileSystemNamed(c.magic, c.mountType), QString::fromLatin1(c.name));
}

// With the magic 0x01021994 the mount type decides: "devtmpfs" is named, while "tmpfs" or an
// unknown type is taken to hold data. The type has no weight on another magic, so "devtmpfs"
// beside 0xef53 still gives an empty name.
INSTANTIATE_TEST_SUITE_P(Table, PseudoFileSystems,
                         testing::Values(PseudoName{"devtmpfs_answers_as_tmpfs", 0x01021994, "devtmpfs", "devtmpfs"},
                                         PseudoName{"tmpfs_holds_data", 0x01021994, "tmpfs", ""},
                                         PseudoName{"tmpfs_of_unknown_mount_holds_data", 0x01021994, "", ""},
                                         PseudoName{"proc_by_magic_alone", 0x9fa0, "", "proc"},
                                         PseudoName{"sysfs_by_magic_alone", 0x62656572, "sysfs", "sysfs"},
                                         PseudoName{"ext4_holds_data", 0xef53, "ext4", ""},
                                         PseudoName{"devtmpfs_name_on_another_magic_is_not_trusted", 0xef53, "devtmpfs",
                                                    ""}),
                         [](const testing::TestParamInfo<PseudoName>& info) { return std::string(info.param.row); });

// The real /dev, only looked at: where the mount table says devtmpfs, the open folder is told so.
TEST(DevFolder, IsToldAsADevtmpfsWhereTheMountTableSaysSo)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QList<MountRow> rows = parseMountInfo(table.readAll());
    // The result points into rows, so the list must outlive it.
    const MountRow* dev = mountHolding(rows, NativePath("/dev"));
    // When /dev has no mount of its own, the mount holding it is one further up, such as "/". The
    // mount point is therefore compared before the type is relied on.
    if (!dev || dev->mountPoint != NativePath("/dev") || dev->fsType != "devtmpfs")
        GTEST_SKIP() << "/dev is not a devtmpfs mount here";
    const FolderHandle folder = openFolderNoFollow(NativePath("/dev/"));
    ASSERT_TRUE(folder.isOpen());
    // Asks through the open folder and not by path, so the answer is about the folder actually
    // held open.
    EXPECT_EQ(pseudoFileSystemOf(folder), QStringLiteral("devtmpfs"));
}
