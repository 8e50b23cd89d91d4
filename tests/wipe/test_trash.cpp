// The user's trash: which folders count as the user's own, and `dravik erase --trash` emptying
// the home trash and a second volume's, records included, with the folders kept and nothing of
// the contents left in the raw image.
#include "core/Plan.h"
#include "terminal/ScriptErase.h"
#include "wipe/Trash.h"

#include "RecordingConsole.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::RecordingConsole;
using dravik::test::TempFolder;
using namespace dravik::test::disk;

namespace {

MountRow mountAt(const NativePath& point)
{
    // Only the mount point is filled in, and the other fields keep their defaults. The trailing
    // slash is dropped from the path first.
    MountRow row;
    row.mountPoint = point.withoutSlash();
    return row;
}

// What lies at a volume's top, and whether it is taken for the user's trash.
struct FolderCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char* name;
    const char* setUp;    // "home", "home-link", "volume", "shared", "shared-unsticky", "shared-link", "foreign"
    const char* expected; // relative to the temporary folder; "" for none
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as FolderCase.
std::ostream& operator<<(std::ostream& os, const FolderCase& c)
{
    return os << c.name;
}

class TrashFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(TrashFolders, OnlyRealFoldersOfTheUser)
{
    const FolderCase& c = GetParam();
    const QByteArray setUp(c.setUp);
    // Giving a folder away with chown needs root. Run as root, the folder is named .Trash-0 but
    // belongs to 65534, so its name fits the user and its owner does not.
    if (setUp == "foreign" && ::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder of another user";
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const QByteArray uid = QByteArray::number(::getuid());
    temp.mkdir("data");
    temp.mkdir("vol");
    temp.mkdir("elsewhere");
    if (setUp == "home")
        temp.mkdir("data/Trash");
    if (setUp == "home-link")
        ASSERT_EQ(::symlink(temp.file("elsewhere").constData(), temp.file("data/Trash").constData()), 0);
    if (setUp == "volume" || setUp == "foreign")
        temp.mkdir("vol/.Trash-" + uid);
    if (setUp == "foreign")
        ASSERT_EQ(::chown(temp.file("vol/.Trash-" + uid).constData(), 65534, 65534), 0);
    // Covers three setups. Each has a subfolder named after the user, so only the state of .Trash
    // itself can decide the outcome.
    if (setUp.startsWith("shared")) {
        if (setUp == "shared-link") {
            ASSERT_EQ(::symlink(temp.file("elsewhere").constData(), temp.file("vol/.Trash").constData()), 0);
            temp.mkdir("elsewhere/" + uid);
        } else {
            temp.mkdir("vol/.Trash/" + uid);
            // The mode is set explicitly because the umask may trim what mkdir gives. 01777 and
            // 0777 differ only in the sticky bit, the one thing these two cases compare.
            ASSERT_EQ(::chmod(temp.file("vol/.Trash").constData(), setUp == "shared" ? 01777 : 0777), 0);
        }
    }

    // The home data folder and the volume are both passed in every case, so a setup for one also
    // checks that the other adds nothing.
    const QList<NativePath> found = trashFoldersOf(::getuid(), temp.file("data"), {mountAt(temp.file("vol"))});
    if (QByteArray(c.expected).isEmpty())
        EXPECT_TRUE(found.isEmpty()) << found.value(0).constData();
    else
        EXPECT_EQ(found, QList<NativePath>{temp.file(QByteArray(c.expected).replace("UID", uid))});
}

INSTANTIATE_TEST_SUITE_P(Table, TrashFolders,
                         ::testing::Values(FolderCase{"TheHomeTrash", "home", "data/Trash"},
                                           FolderCase{"AHomeTrashThatIsALink", "home-link", ""},
                                           FolderCase{"AVolumesOwnTrash", "volume", "vol/.Trash-UID"},
                                           FolderCase{"AFolderInAStickySharedTrash", "shared", "vol/.Trash/UID"},
                                           FolderCase{"ASharedTrashWithoutTheStickyBit", "shared-unsticky", ""},
                                           FolderCase{"ASharedTrashThatIsALink", "shared-link", ""},
                                           FolderCase{"AVolumeTrashOfAnotherUser", "foreign", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A trash as a file manager leaves it: two items, one a folder, each with its record.
void fillTrash(const TempFolder& temp, const QByteArray& trash, const QByteArray& contents)
{
    temp.write(trash + "/files/report.txt", contents);
    // Twice the contents, so for the 20-byte home text this file has 40 bytes and report.txt 20.
    // The sizes count towards the total expected in the prompt.
    temp.write(trash + "/files/old/notes.txt", contents + contents);
    temp.write(trash + "/info/report.txt.trashinfo", "[Trash Info]\nPath=/home/me/report.txt\n");
    temp.write(trash + "/info/old.trashinfo", "[Trash Info]\nPath=/home/me/old\n");
}

TEST(EraseTrash, EverythingInEveryTrashGoesAndTheFoldersStay)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const NativePath image = temp.file("disk.img");
    const NativePath volume = temp.mkdir("vol");
    std::string why;
    const std::unique_ptr<LoopMount> mount = mountFreshExt4(image, volume, 32, why);
    if (!mount)
        GTEST_SKIP() << why;
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray onVolume = "vol/.Trash-" + uid;
    fillTrash(temp, "data/Trash", "home trash contents ");
    // Lies beside files and info, not in them, and must be erased as well.
    temp.write("data/Trash/directorysizes", "4096 1700000000 old\n");
    // Only the volume's trash gets the marker, since only its image is searched at the end. The
    // sync below pushes the contents out to the image before anything is erased; otherwise finding
    // no marker later would prove little.
    fillTrash(temp, onVolume, Marker);
    temp.write("vol/kept.txt", "not in the trash");
    ::sync();

    // Keeps each run on the temporary home and volume instead of the real user's trash.
    const auto folders = [&] { return trashFoldersOf(::getuid(), temp.file("data"), {mountAt(volume)}); };
    RecordingConsole asked(true);
    // Declining must leave everything in place and report that something is left.
    asked.answers.enqueue(QStringLiteral("n"));
    EraseOptions options;
    options.trash = true;
    ScriptErase refused(options, asked.console);
    refused.trashFolders = folders;
    EXPECT_EQ(refused.run(), ExitSomethingLeft);
    // Each trash holds four files, and directorysizes is the ninth; the two folders are the "old"
    // ones. The home trash comes to 20 + 40 + 38 + 31 + 20 = 149 bytes, and the volume's makes up
    // the other 111. Changing any text in fillTrash changes this total.
    EXPECT_TRUE(asked.err.contains(QStringLiteral("about to erase 9 files (260 B) and remove 2 folders")))
        << asked.err.toStdString();
    EXPECT_TRUE(entryExists(temp.file(onVolume + "/files/report.txt")));

    RecordingConsole rec;
    // No answer is queued for this run, as yes stands in for the prompt.
    options.yes = true;
    ScriptErase erase(options, rec.console);
    erase.trashFolders = folders;
    EXPECT_EQ(erase.run(), ExitAllErased) << rec.err.toStdString();
    for (const QByteArray& trash : {QByteArray("data/Trash"), onVolume}) {
        for (const char* part : {"files", "info"}) {
            const NativePath folder = temp.file(trash + "/" + part);
            EXPECT_TRUE(folderExists(folder)) << folder.constData();
            // An empty plan shows that nothing is left to erase below the trash, while the check
            // above shows that files and info themselves remain.
            EXPECT_TRUE(planTrash({temp.file(trash)}, ::getuid()).isEmpty());
        }
    }
    EXPECT_FALSE(entryExists(temp.file("data/Trash/directorysizes")));
    // A neighbour on the same volume, outside the trash, must keep its contents.
    EXPECT_EQ(TempFolder::read(temp.file("vol/kept.txt")), "not in the trash");

    RecordingConsole again;
    ScriptErase empty(options, again.console);
    empty.trashFolders = folders;
    // Having nothing to erase counts as success.
    EXPECT_EQ(empty.run(), ExitAllErased);
    EXPECT_EQ(again.out, QStringLiteral("The trash is empty.\n"));

    // Unmounting comes before reading, so that pending writes have reached the image and the
    // search sees its final state.
    ASSERT_TRUE(mount->unmount());
    QFile raw(QString::fromLocal8Bit(image.constData()));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(countMarkers(raw.readAll()), 0);
}

} // namespace
