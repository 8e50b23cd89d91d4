// File > Wipe Free Space... and File > Erase the Trash... as the window runs them: the question,
// the progress window and its Cancel, and what the disk holds afterwards, on a volume made for
// the test.
#include "core/Plan.h"
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "wipe/Trash.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;
using namespace dravik::test::disk;

namespace {

qint64 freeBlocks(const NativePath& at)
{
    struct statvfs vfs {};
    return ::statvfs(at.constData(), &vfs) == 0 ? static_cast<qint64>(vfs.f_bfree) : -1;
}

class WindowWipes : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        const NativePath image = temp.file("disk.img");
        volume = temp.mkdir("vol");
        std::string why;
        mount = mountFreshExt4(image, volume, 64, why);
        if (!mount)
            GTEST_SKIP() << why;
        services().sound = {};
        main = std::make_unique<FakeMainWindow>(volume.withSlash());
        engine = std::make_unique<DeletionEngine>(*main, view);
        before = freeBlocks(volume);
    }

    ServicesOverride servicesScope;
    TempFolder temp;
    NativePath volume;
    std::unique_ptr<LoopMount> mount;
    FakeProgressView view;
    std::unique_ptr<FakeMainWindow> main;
    std::unique_ptr<DeletionEngine> engine;
    ScriptedPrompts prompts;
    qint64 before = 0;
};

TEST_F(WindowWipes, TheFreeSpaceIsWipedUnderTheProgressWindow)
{
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Ok});
    engine->WipeFreeSpace();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages.at(0).title, QStringLiteral("Wipe Free Space"));
    EXPECT_TRUE(prompts.messages.at(0).text.contains(QStringLiteral("other programs' writes to this volume can fail")))
        << prompts.messages.at(0).text.toStdString();
    EXPECT_TRUE(prompts.messages.at(1).text.startsWith(QStringLiteral("Wiped the free space of volume ")))
        << prompts.messages.at(1).text.toStdString();
    EXPECT_TRUE(view.log.contains(QStringLiteral("caption Wiping Free Space ...")))
        << view.log.join('\n').toStdString();
    EXPECT_FALSE(view.loaded);
    EXPECT_LE(std::llabs(freeBlocks(volume) - before), before / 100);
}

TEST_F(WindowWipes, CancelLetsTheSpaceGoAtOnce)
{
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Ok});
    // Cancel once the first bytes written are shown: in the middle of the fill.
    bool pressed = false;
    view.onUse = [&] {
        if (!pressed &&
            view.texts.value(ProgressLine::lblBytesProcessed).startsWith(QStringLiteral("Bytes Written: "))) {
            pressed = true;
            view.pressCancel();
        }
    };
    engine->WipeFreeSpace();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages.at(1).text.startsWith(QStringLiteral("Wipe cancelled: the fill was let go at once.")))
        << prompts.messages.at(1).text.toStdString();
    EXPECT_FALSE(view.loaded);
    EXPECT_EQ(freeBlocks(volume), before);
}

TEST_F(WindowWipes, NoToTheQuestionWritesNothing)
{
    prompts.answerMessages({MsgAnswer::No});
    engine->WipeFreeSpace();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(view.loads, 0);
}

TEST_F(WindowWipes, TheTrashIsErasedAndItsFoldersStay)
{
    const QByteArray trash = "vol/.Trash-" + QByteArray::number(::getuid());
    temp.write(trash + "/files/plan.txt", Marker + Marker);
    temp.write(trash + "/files/old/notes.txt", Marker);
    temp.write(trash + "/info/plan.txt.trashinfo", "[Trash Info]\nPath=/home/me/plan.txt\n");
    temp.write(trash + "/info/old.trashinfo", "[Trash Info]\nPath=/home/me/old\n");
    // Two names of one file, both in the trash: its data goes with them, nothing is left shared.
    ASSERT_EQ(
        ::link(temp.file(trash + "/files/plan.txt").constData(), temp.file(trash + "/files/plan copy.txt").constData()),
        0);
    engine->trashFolders = [&] { return QList<NativePath>{temp.file(trash)}; };

    prompts.answerConfirms({true});
    engine->EraseTrash();
    ASSERT_EQ(prompts.confirms.size(), 1);
    EXPECT_EQ(prompts.confirms.at(0).label1, QStringLiteral("Erase everything in the trash now?"));
    EXPECT_TRUE(prompts.confirms.at(0).whatGoes.startsWith(QStringLiteral("3 items, ")))
        << prompts.confirms.at(0).whatGoes.toStdString();
    EXPECT_TRUE(prompts.leftLists.isEmpty()) << "a name of the linked file was left as shared";
    EXPECT_TRUE(planTrash({temp.file(trash)}, ::getuid()).isEmpty());
    EXPECT_TRUE(folderExists(temp.file(trash + "/files")));
    EXPECT_TRUE(folderExists(temp.file(trash + "/info")));

    prompts.answerMessages({MsgAnswer::Ok});
    engine->EraseTrash();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last().text, QStringLiteral("The trash is empty."));
}

} // namespace
