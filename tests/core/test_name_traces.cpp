// Names leave no more trace than a plain `rm -r`: the same tree is made on two identical fresh
// ext4 images; Dravik erases it on one, `rm -r` removes it on the other, and each raw image is
// searched for every name.  The file contents must be gone from Dravik's image as well.  A
// folder's block is copied into the journal at every commit while it is dirty, so each extra
// commit of a folder still holding names shows up as one more copy of each of them.
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "terminal/ScriptErase.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <cstring>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;
using namespace dravik::test::disk;

namespace {

// Long and short names, a hidden file, a name that is not UTF-8.
const QList<QByteArray>& topFiles()
{
    static const QList<QByteArray> names = {
        "Quarterly_Report_of_the_Secret_Merger_between_Two_Companies_Draft_Seven_Final_Really_Final_Copy_"
        "Kept_for_the_Lawyers_and_Nobody_Else_Xq",
        "Qz7",
        "Mid_Length_Name_Vb",
        ".Hidden_Notes_Kx",
        "Caf\xe9_Men\xfc_\xff\xfe_Zw",
        "Tax_Return_2025_Jm.pdf",
    };
    return names;
}

const QByteArray KeptMarker = "KEPT-BY-ANOTHER-NAME-";

// An entry that is not a plain file, made once the files and folders are there.
struct Other {
    enum Kind { ReadOnly, SymbolicLink, Fifo, Socket, SecondName, NameOutside };
    QByteArray path;
    Kind kind;
    QByteArray target; // a link's text; the file a second name is given to
};

// A tree below tree/: its entries in the order they are made (a folder ends in '/'), each
// file written and synced; the entries of other kinds; and, optionally, a folder crowded with
// far more files than a run holds names back at once (written, then synced together), whose
// own names are not searched: a folder that crowded loses its names in parts.
struct Tree {
    const char* label;
    QList<QByteArray> entries;
    QByteArray crowdedFolder;
    int crowdSize = 0;
    QByteArray rmFirst; // a branch rm is given before the tree itself
    QList<Other> others;
};

const Tree& flatTree()
{
    static const Tree tree{
        "OneSubfolder", QList<QByteArray>{"Sub_Folder_Wq/"} + topFiles() +
                            QList<QByteArray>{"Sub_Folder_Wq/Inner_Name_Jv", "Sub_Folder_Wq/Second_Inner_Name_Pt.txt"}};
    return tree;
}

// Files at the top and two levels of subfolders.  Dravik walks the small branch first (folders
// go by name), so the top folder holds that branch's removal while the crowd is erased.  rm is
// given the crowded branch first, its best order: it changes the top folder's block only once
// the crowd is gone.
const Tree& deepTree()
{
    static const Tree tree{"TwoLevelsAndACrowd",
                           QList<QByteArray>{"Sub_Folder_Wq/", "Sub_Folder_Wq/Deeper_Folder_Ng/", "Wide_Folder_Mz/",
                                             "Wide_Folder_Mz/Crowded_Folder_Lp/"} +
                               topFiles() +
                               QList<QByteArray>{"Sub_Folder_Wq/Inner_Name_Jv",
                                                 "Sub_Folder_Wq/Second_Inner_Name_Pt.txt",
                                                 "Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Name_Hb",
                                                 "Sub_Folder_Wq/Deeper_Folder_Ng/Second_Deep_Name_Fo.txt",
                                                 "Wide_Folder_Mz/Beside_The_Crowd_Tf"},
                           "Wide_Folder_Mz/Crowded_Folder_Lp/", 5000, "Wide_Folder_Mz"};
    return tree;
}

// Every kind of entry at two levels: hidden and read-only files, links, FIFOs, sockets, a file
// with a second name in the tree and one whose other name lies outside it; names of several
// lengths and bytes.  A link's text is not a name: it lives in the link's inode, which goes to
// the journal with its neighbours' at every flush (it is printed, not compared), so the texts
// here are none of the names searched for.
const Tree& mixedTree()
{
    static const Tree tree{"EveryKindOfEntry",
                           QList<QByteArray>{"Sub_Folder_Wq/", "Sub_Folder_Wq/Deeper_Folder_Ng/"} + topFiles() +
                               QList<QByteArray>{"Sub_Folder_Wq/Inner_Name_Jv", "Sub_Folder_Wq/.Hidden_Inner_Tn",
                                                 "Sub_Folder_Wq/Inner_\xe9\xff_Kb",
                                                 "Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Name_Hb"},
                           {},
                           0,
                           {},
                           {
                               {"Read_Only_Ledger_Qk", Other::ReadOnly, {}},
                               {"Link_To_File_Yx", Other::SymbolicLink, "./Text_Of_A_Link_Aa"},
                               {"Link_To_Folder_Uv", Other::SymbolicLink, "Text_Of_A_Link_Bb/"},
                               {"Pipe_Named_Ob", Other::Fifo, {}},
                               {"Socket_Named_Ea", Other::Socket, {}},
                               {"Second_Name_Of_Mid_Gh", Other::SecondName, "Mid_Length_Name_Vb"},
                               {"Shared_With_Outside_Rc", Other::NameOutside, {}},
                               {"Sub_Folder_Wq/Inner_Read_Only_Zb", Other::ReadOnly, {}},
                               {"Sub_Folder_Wq/Inner_Link_Dc", Other::SymbolicLink, "../Text_Of_A_Link_Cc"},
                               {"Sub_Folder_Wq/Inner_Pipe_Wd", Other::Fifo, {}},
                               {"Sub_Folder_Wq/Inner_Second_Name_Mf", Other::SecondName, "Sub_Folder_Wq/Inner_Name_Jv"},
                               {"Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Link_Sq", Other::SymbolicLink, "nowhere_at_all"},
                               {"Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Pipe_Vn", Other::Fifo, {}},
                               {"Sub_Folder_Wq/Deeper_Folder_Ng/Deep_Socket_Ju", Other::Socket, {}},
                           }};
    return tree;
}

void PrintTo(const Tree& tree, std::ostream* out)
{
    *out << tree.label;
}

// The last part of each entry: the names searched for.
QList<QByteArray> namesOf(const QList<QByteArray>& entries)
{
    QList<QByteArray> names;
    for (QByteArray e : entries) {
        if (e.endsWith('/'))
            e.chop(1);
        names.append(e.mid(e.lastIndexOf('/') + 1));
    }
    return names;
}

// The entries whose data the run must leave (their other names were not chosen).
QList<QByteArray> keptData(const Tree& tree)
{
    QList<QByteArray> kept;
    for (const Other& o : tree.others)
        if (o.kind == Other::NameOutside)
            kept.append(o.path.mid(o.path.lastIndexOf('/') + 1));
    return kept;
}

// Every name of the tree that is searched for.
QList<QByteArray> namesOf(const Tree& tree)
{
    QList<QByteArray> paths = tree.entries;
    for (const Other& o : tree.others)
        paths.append(o.path);
    return namesOf(paths);
}

bool makeOther(const NativePath& top, const NativePath& outside, const Other& o)
{
    const NativePath path = top + o.path;
    switch (o.kind) {
    case Other::ReadOnly:
        writeSynced(path, 5000);
        return ::chmod(path.constData(), 0444) == 0;
    case Other::SymbolicLink:
        return ::symlink(o.target.constData(), path.constData()) == 0;
    case Other::Fifo:
        return ::mkfifo(path.constData(), 0644) == 0;
    case Other::Socket:
        return ::mknod(path.constData(), S_IFSOCK | 0644, 0) == 0;
    case Other::SecondName:
        return ::link((top + o.target).constData(), path.constData()) == 0;
    case Other::NameOutside:
        // Its data stays with the other name: a marker of its own, not searched for.
        writeSynced(path, 6000, KeptMarker);
        return ::link(path.constData(), (outside + "Other_Name_Outside").constData()) == 0;
    }
    return false;
}

// Makes the image and the tree on it; false when this machine cannot.
bool makeImageWithTree(const NativePath& image, const NativePath& mnt, const Tree& tree, std::string& why)
{
    // A journal big enough for the whole run (a crowded tree's erase fills less than a third):
    // the log never comes round over older copies of a folder's block, so every copy a run
    // made is still there to be counted.
    if (run("truncate -s 64M " + quoted(image)) != 0 || run("mkfs.ext4 -q -F -J size=24 " + quoted(image)) != 0) {
        why = "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";
        return false;
    }
    LoopMount mount(image, mnt);
    if (!mount.mounted()) {
        why = "mounting a loop device is not possible here (needs root and /dev/loop*)";
        return false;
    }
    const NativePath top = mnt + "tree/";
    ::mkdir(top.constData(), 0755);
    qint64 size = 1000;
    for (const QByteArray& e : tree.entries) {
        if (e.endsWith('/'))
            ::mkdir((top + e).constData(), 0755);
        else
            writeSynced(top + e, size += 7000);
    }
    for (const Other& o : tree.others)
        EXPECT_TRUE(makeOther(top, mnt, o)) << "cannot make " << o.path.constData() << ": " << std::strerror(errno);
    ::sync();
    // The crowd reaches the disk with the unmount.
    for (int i = 0; i < tree.crowdSize; ++i) {
        const NativePath path = top + tree.crowdedFolder + "Crowd_" + QByteArray::number(i);
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        EXPECT_TRUE(fd >= 0 && ::write(fd, Marker.constData(), static_cast<size_t>(Marker.size())) == Marker.size())
            << "cannot write " << path.constData();
        if (fd >= 0)
            ::close(fd);
    }
    return mount.unmount();
}

qint64 occurrences(const QByteArray& image, const QByteArray& name)
{
    qint64 n = 0;
    for (qsizetype at = image.indexOf(name); at >= 0; at = image.indexOf(name, at + 1))
        ++n;
    return n;
}

QByteArray output(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// Where the journal lies in an image (ext4's inode 8): copies there are the log's; every other
// copy of a name is in a folder's block, in its place.
struct JournalArea {
    qint64 blockSize = 0;
    QSet<qint64> blocks;
};

JournalArea journalArea(const NativePath& image)
{
    JournalArea area;
    const QString path = QString::fromLocal8Bit(image.bytes());
    for (const QByteArray& line : output("dumpe2fs", {"-h", path}).split('\n'))
        if (line.startsWith("Block size:"))
            area.blockSize = line.mid(11).trimmed().toLongLong();
    for (const QByteArray& block : output("debugfs", {"-R", "blocks <8>", path}).simplified().split(' '))
        if (!block.isEmpty())
            area.blocks.insert(block.toLongLong());
    return area;
}

qint64 copiesInPlace(const QByteArray& image, const JournalArea& journal, const QByteArray& name)
{
    qint64 n = 0;
    for (qsizetype at = image.indexOf(name); at >= 0; at = image.indexOf(name, at + 1))
        n += journal.blocks.contains(at / journal.blockSize) ? 0 : 1;
    return n;
}

// Since Linux 5.15 ext4 wipes a removed entry in its folder's block.
bool wipesRemovedEntries()
{
    struct utsname u {};
    int major = 0, minor = 0;
    return ::uname(&u) == 0 && std::sscanf(u.release, "%d.%d", &major, &minor) == 2 &&
           (major > 5 || (major == 5 && minor >= 15));
}

// Two identical fresh images holding the same tree: Dravik works on one, rm on the other.
class NameTraces : public testing::Test {
protected:
    virtual const Tree& tree() const { return flatTree(); }

    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(temp.ok());
        dravikImage = temp.file("dravik.img");
        rmImage = temp.file("rm.img");
        mnt = temp.mkdir("mnt");
        std::string why;
        if (!makeImageWithTree(dravikImage, mnt, tree(), why))
            GTEST_SKIP() << why;
        // One image copied: the twins are the same to the byte, journal and all.
        ASSERT_EQ(run("cp " + quoted(dravikImage) + " " + quoted(rmImage)), 0);
        before = TempFolder::read(dravikImage);
        for (const QByteArray& n : namesOf(tree()))
            ASSERT_GE(occurrences(before, n), 1) << "the search does not find " << n.constData();
        ASSERT_GT(countMarkers(before), 0);
    }

    // Runs the command with the rm image mounted at mnt.
    void removeOnRmImage(const std::string& command)
    {
        LoopMount mount(rmImage, mnt);
        ASSERT_TRUE(mount.mounted());
        ASSERT_EQ(run(command), 0);
        ASSERT_TRUE(mount.unmount());
    }

    // Told as left: only what is shared with a name that was not chosen.
    void expectLeftOnlyKeptData(const QList<LeftItem>& left)
    {
        QList<QByteArray> names;
        for (const LeftItem& item : left)
            names.append(item.path.fileName().bytes());
        EXPECT_EQ(names, keptData(tree()));
    }

    void expectNoContentLeft()
    {
        EXPECT_EQ(countMarkers(TempFolder::read(dravikImage)), 0) << "file contents are still on the disk";
    }

    // Each name turns up in the erased image no more often than in the image rm worked on.
    void expectNoMoreTracesThanRm(const char* label, const QList<QByteArray>& names)
    {
        const QByteArray erased = TempFolder::read(dravikImage), removed = TempFolder::read(rmImage);
        for (const QByteArray& n : names) {
            const qint64 dravik = occurrences(erased, n), rm = occurrences(removed, n);
            std::cout << label << " " << n.toPercentEncoding().constData() << ": before " << occurrences(before, n)
                      << ", after Dravik " << dravik << ", after rm " << rm << "\n";
            EXPECT_LE(dravik, rm) << "more traces of " << n.toPercentEncoding().constData() << " than rm leaves";
        }
    }

    // Beyond rm: no name is left in a folder's block, in its place on the disk, whether the folder
    // stayed or was removed; only the journal's older copies remain.
    void expectNoNameInPlace(const char* label, const QList<QByteArray>& names)
    {
        const JournalArea journal = journalArea(dravikImage);
        ASSERT_GT(journal.blockSize, 0) << "dumpe2fs did not tell the block size";
        ASSERT_FALSE(journal.blocks.isEmpty()) << "debugfs did not tell where the journal lies";
        const QByteArray erased = TempFolder::read(dravikImage), removed = TempFolder::read(rmImage);
        for (const QByteArray& n : names) {
            const qint64 dravik = copiesInPlace(erased, journal, n);
            std::cout << label << " " << n.toPercentEncoding().constData() << ": in place after Dravik " << dravik
                      << ", after rm " << copiesInPlace(removed, journal, n) << "\n";
            if (wipesRemovedEntries())
                EXPECT_EQ(dravik, 0) << n.toPercentEncoding().constData() << " is still in its folder's block";
        }
    }

    TempFolder temp;
    NativePath dravikImage, rmImage, mnt;
    QByteArray before;
};

// The whole tree, erased by the window and by `dravik erase -r`.
class WholeTree : public NameTraces, public testing::WithParamInterface<Tree> {
protected:
    const Tree& tree() const override { return GetParam(); }

    void removeTreeOnRmImage()
    {
        std::string command = "rm -r";
        if (!tree().rmFirst.isEmpty())
            command += " " + quoted(mnt + "tree/" + tree().rmFirst);
        removeOnRmImage(command + " " + quoted(mnt + "tree"));
    }
};

// Delete with nothing marked in the open folder: the folder and everything below it.
TEST_P(WholeTree, ErasedAsTheOpenFolderItLeavesNoMoreNameTracesThanRmRAndNoContent)
{
    ASSERT_NO_FATAL_FAILURE(removeTreeOnRmImage());
    {
        ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning (a hidden file)
        prompts.answerConfirms({true});
        services().sound = {};
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        FakeProgressView view;
        FakeMainWindow main(mnt + "tree/");
        DeletionEngine engine(main, view);
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        main.open(mnt + "tree/");
        engine.MenuFileDelete_Click();
        EXPECT_FALSE(entryExists(mnt + "tree")) << "the tree is still there";
        EXPECT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.confirms.size(), 1);
        expectLeftOnlyKeptData(engine.eraser.left());
        ASSERT_TRUE(mount.unmount());
    }
    expectNoContentLeft();
    expectNoMoreTracesThanRm("window", namesOf(GetParam()));
    expectNoNameInPlace("window", namesOf(GetParam()));
}

// The script mode holds a folder's names in the same way.
TEST_P(WholeTree, ErasedByTheScriptModeItLeavesNoMoreNameTracesThanRmR)
{
    ASSERT_NO_FATAL_FAILURE(removeTreeOnRmImage());
    {
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        EraseOptions options;
        options.recursive = true;
        options.yes = true;
        options.paths = {mnt + "tree"};
        RecordingConsole rec;
        ScriptErase erase(options, rec.console);
        EXPECT_EQ(erase.run(), keptData(tree()).isEmpty() ? ExitAllErased : ExitSomethingLeft) << rec.err.toStdString();
        EXPECT_FALSE(entryExists(mnt + "tree")) << "the tree is still there";
        ASSERT_TRUE(mount.unmount());
    }
    expectNoContentLeft();
    expectNoMoreTracesThanRm("script", namesOf(GetParam()));
    expectNoNameInPlace("script", namesOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Trees, WholeTree, testing::Values(flatTree(), deepTree(), mixedTree()),
                         [](const testing::TestParamInfo<Tree>& info) { return std::string(info.param.label); });

// The entries right in the open folder (no subfolder), marked one by one.
class MarkedEntries : public WholeTree {
protected:
    QList<QByteArray> topEntries() const
    {
        QList<QByteArray> top;
        for (const QByteArray& n : namesOf(tree()))
            if (!n.isEmpty() && entryExistsAtTop(n))
                top.append(n);
        return top;
    }
    bool entryExistsAtTop(const QByteArray& name) const
    {
        for (const QByteArray& e : tree().entries)
            if (e == name)
                return true;
        for (const Other& o : tree().others)
            if (o.path == name)
                return true;
        return false;
    }
};

TEST_P(MarkedEntries, ErasedMarkedEntriesLeaveNoMoreNameTracesThanRm)
{
    const QList<QByteArray> marked = topEntries();
    ASSERT_FALSE(marked.isEmpty());
    std::string command = "rm";
    for (const QByteArray& n : marked)
        command += " " + quoted(mnt + "tree/" + n);
    ASSERT_NO_FATAL_FAILURE(removeOnRmImage(command));
    {
        ScriptedPrompts prompts;
        prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning (a hidden file is marked)
        prompts.answerConfirms({true});
        services().sound = {};
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        FakeProgressView view;
        FakeMainWindow main(mnt + "tree/");
        DeletionEngine engine(main, view);
        LoopMount mount(dravikImage, mnt);
        ASSERT_TRUE(mount.mounted());
        main.open(mnt + "tree/");
        for (const QByteArray& n : marked)
            main.mark(n);
        engine.MenuFileDelete_Click();
        expectLeftOnlyKeptData(engine.eraser.left());
        for (const QByteArray& n : marked)
            EXPECT_FALSE(entryExists(mnt + "tree/" + n)) << n.constData();
        ASSERT_TRUE(mount.unmount());
    }
    expectNoMoreTracesThanRm("marked", marked);
    expectNoNameInPlace("marked", marked);
}

INSTANTIATE_TEST_SUITE_P(Trees, MarkedEntries, testing::Values(flatTree(), mixedTree()),
                         [](const testing::TestParamInfo<Tree>& info) { return std::string(info.param.label); });

} // namespace
