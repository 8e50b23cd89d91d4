// Reads with several requests in flight: handed back in file order, each byte once, the file's
// end and a failed read reported as they are, and nothing left in flight after a stop.
#include "core/QueuedReads.h"

#include "TempFolder.h"
#include "platform/SysCalls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dravik {
namespace {

using test::TempFolder;

// Reads a patterned temporary file through QueuedReads over the real kernel calls and compares
// what the callback receives with the pattern. A SysCalls subclass in between counts reads
// submitted and not yet completed, and can turn one result into an error. The tests call start()
// with a descriptor and an offset, then advance() with an end and the callback from keep(), whose
// record they check afterwards. Without direct or asynchronous reads they skip.
constexpr qint64 Request = 64 * 1024;

// The real calls, with one read's result turned into a failure and the reads in flight counted.
class FaultyReads final : public SysCalls {
public:
    qint64 failAt = -1; // the read starting here comes back with EIO
    int inFlight = 0, mostInFlight = 0;
    int io_submit(aio_context_t context, long count, struct iocb** requests) override
    {
        const int n = SysCalls::io_submit(context, count, requests);
        // A submit can fail with a negative result or take part of the batch, so n is added and
        // not count. The sum is made inside the max, so the peak includes the new reads.
        if (n > 0)
            mostInFlight = std::max(mostInFlight, inFlight += n);
        return n;
    }
    int io_getevents(aio_context_t context, long least, long most, struct io_event* events) override
    {
        const int n = SysCalls::io_getevents(context, least, most, events);
        for (int i = 0; i < n; ++i) {
            --inFlight;
            // The kernel hands back the request's address in obj, which gives the offset. The read
            // has really run; a negative errno in res is how a failure looks to the caller.
            if (reinterpret_cast<const struct iocb*>(events[i].obj)->aio_offset == failAt)
                events[i].res = -EIO;
        }
        return n;
    }
};

struct Taken {
    qint64 offset, got, wanted;
    bool asWritten;
};

class QueuedReadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        // 65536 leaves 9 when divided by 23, so offset 0 holds 'a' and offset 65536 holds 'j': a
        // piece handed back under another request's offset does not match.
        for (qint64 i = 0; i < contents.size(); ++i)
            contents[i] = static_cast<char>('a' + i % 23);
        const NativePath file = temp.write("data.bin", contents);
        fd = ::open(file.bytes().constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
        if (fd < 0)
            GTEST_SKIP() << "no direct reads in the temporary folder's file system";
    }
    void TearDown() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    QueuedReads::Take keep()
    {
        return [this](qint64 offset, const char* data, qint64 got, qint64 wanted) {
            taken.push_back({offset, got, wanted, QByteArray(data, got) == contents.mid(offset, got)});
            return true;
        };
    }

    TempFolder temp;
    // Ten and a half requests.
    QByteArray contents = QByteArray(10 * Request + Request / 2, '\0');
    int fd = -1;
    FaultyReads sys;
    std::vector<Taken> taken;
};

TEST_F(QueuedReadsTest, EveryByteComesBackOnceInFileOrderWithSeveralInFlight)
{
    QueuedReads reads(sys, Request, 4);
    if (!reads.ready())
        GTEST_SKIP() << "no asynchronous I/O here: " << std::strerror(errno);
    reads.start(fd, Request); // what lies before was read another way

    ASSERT_TRUE(reads.advance(contents.size(), true, keep()));

    // 688128 bytes less the first 65536 leave nine and a half requests, hence ten pieces, the last
    // wanting 32768.
    ASSERT_EQ(taken.size(), 10u);
    qint64 next = Request;
    for (const Taken& t : taken) {
        EXPECT_EQ(t.offset, next);
        EXPECT_EQ(t.got, t.wanted);
        EXPECT_TRUE(t.asWritten) << "at " << t.offset;
        next += t.wanted;
    }
    EXPECT_EQ(next, contents.size());
    EXPECT_EQ(reads.taken(), contents.size());
    EXPECT_GT(sys.mostInFlight, 1);
    EXPECT_LE(sys.mostInFlight, 4);
}

TEST_F(QueuedReadsTest, AFileEndingBeforeWhatWasAskedForComesBackShort)
{
    QueuedReads reads(sys, Request, 4);
    if (!reads.ready())
        GTEST_SKIP() << "no asynchronous I/O here: " << std::strerror(errno);
    reads.start(fd, 0);

    // Asks for 720896 bytes of a file of 688128. The short last piece is no failure: advance()
    // still returns true.
    ASSERT_TRUE(reads.advance(11 * Request, true, keep()));

    ASSERT_EQ(taken.size(), 11u);
    EXPECT_EQ(taken[10].offset, 10 * Request);
    EXPECT_EQ(taken[10].got, Request / 2) << "what lies past the end was not there";
    EXPECT_EQ(taken[10].wanted, Request);
}

TEST_F(QueuedReadsTest, AFailedReadStopsWithItsReasonAndLeavesNothingInFlight)
{
    sys.failAt = 3 * Request;
    QueuedReads reads(sys, Request, 4);
    if (!reads.ready())
        GTEST_SKIP() << "no asynchronous I/O here: " << std::strerror(errno);
    reads.start(fd, 0);

    // Cleared so that an EIO left from earlier cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(reads.advance(contents.size(), true, keep()));
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(taken.size(), 3u) << "only what lies before the failed read is taken";
    EXPECT_EQ(reads.taken(), 3 * Request);
    // Other reads submitted along with the failed one have to be collected before advance()
    // returns, or this stays above 0.
    EXPECT_EQ(sys.inFlight, 0);

    // Started again, it reads on from there.
    sys.failAt = -1;
    reads.start(fd, reads.taken());
    ASSERT_TRUE(reads.advance(contents.size(), true, keep()));
    // The record was not cleared: three pieces from before and eight from the second run, at 3 to
    // 10 times Request.
    EXPECT_EQ(taken.size(), 11u);
    EXPECT_EQ(taken[3].offset, 3 * Request);
}

TEST_F(QueuedReadsTest, TakeSayingStopEndsTheReadsThere)
{
    QueuedReads reads(sys, Request, 4);
    if (!reads.ready())
        GTEST_SKIP() << "no asynchronous I/O here: " << std::strerror(errno);
    reads.start(fd, 0);
    int calls = 0;

    // The first call returns 1 < 2, true; the second returns 2 < 2, false, so the piece at 65536
    // is refused.
    EXPECT_FALSE(
        reads.advance(contents.size(), true, [&](qint64, const char*, qint64, qint64) { return ++calls < 2; }));

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(reads.taken(), Request) << "the refused read does not count as taken";
    EXPECT_EQ(sys.inFlight, 0);
}

} // namespace
} // namespace dravik
