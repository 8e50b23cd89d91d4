// A file beyond 4 GiB is measured, overwritten and counted in full (64-bit lengths and counters).
#include "deletion/Eraser.h"
#include "platform/Services.h"

#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace dravik;
using dravik::test::FakeProgressView;
using dravik::test::ScriptedPrompts;
using dravik::test::TempFolder;

// Erases a file of 4 GiB plus one byte and checks that lengths, content and counters hold at sizes
// a 32-bit number cannot. A sparse file is marked at five offsets and handed straight to an
// Eraser, with no engine around it. The before-delete callback then reads the same offsets through
// the file's random name, the last moment its content can be seen.
TEST(LargeFile, BeyondFourGiBIsOverwrittenInFull)
{
    TempFolder temp;
    ASSERT_TRUE(temp.ok());
    const qint64 length = (qint64(1) << 32) + 1;
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(temp.path().constData(), &vfs), 0);
    // Overwriting gives the sparse file real blocks, so its full size must be free, with 1 GiB to
    // spare. Both factors are widened before the multiplication.
    const qint64 freeBytes = static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
    if (freeBytes < length + (qint64(1) << 30))
        GTEST_SKIP() << "the temp file system has " << freeBytes << " bytes free; 5 GiB are needed";

    // A sparse file with marks at the places where 32-bit arithmetic would go wrong.
    const NativePath file = temp.file("big.sparse");
    const qint64 samples[] = {0, (qint64(1) << 31) - 1, qint64(1) << 31, (qint64(1) << 32) - 1, length - 1};
    {
        const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, length), 0);
        for (qint64 at : samples)
            ASSERT_EQ(::pwrite(fd, "M", 1, at), 1);
        ::close(fd);
    }

    ServicesOverride servicesScope;
    DeletionRun run;
    DeletionCounters& counters = run.counters;
    counters.TotalBytes = length;
    FakeProgressView view;
    ScriptedPrompts prompts;
    Eraser eraser(run, view);
    eraser.setEvents([] {});
    services().random = [] { return 0.5; };
    qint64 seenLength = -1;
    QByteArray seenSamples;
    eraser.setBeforeDelete([&](const NativePath& randomPath) {
        const int fd = ::open(randomPath.constData(), O_RDONLY | O_CLOEXEC);
        // A failed ASSERT leaves only this callback; seenLength still at -1 then fails the check
        // after the erase.
        ASSERT_GE(fd, 0);
        seenLength = ::lseek(fd, 0, SEEK_END);
        for (qint64 at : samples) {
            char c = 0;
            ASSERT_EQ(::pread(fd, &c, 1, at), 1);
            seenSamples += c;
        }
        ::close(fd);
    });

    eraser.EraseFile(file);

    // 4,294,967,297 - 1 + 600 = 4,294,967,896: with random fixed at 0.5 the file has grown by 599
    // bytes, which BytesErased must not count.
    EXPECT_EQ(seenLength, length - 1 + 600);
    EXPECT_EQ(seenSamples, QByteArray(5, ' '));
    EXPECT_EQ(counters.BytesErased, length);
    EXPECT_EQ(counters.FilesErased, 1);
    EXPECT_EQ(view.text(ProgressLine::lblBytesProcessed), "Bytes Erased: 4,294,967,297");
    EXPECT_EQ(eraser.LastPercent, 97);
    EXPECT_FALSE(entryExists(file));
    EXPECT_TRUE(prompts.messages.isEmpty());
}
