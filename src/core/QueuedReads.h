#pragma once
// Reads one file past the page cache from a given byte on, with several requests in flight at
// once through the kernel's asynchronous I/O.  The disk serves them while the caller goes on
// writing; each finished read is handed back in file order.  The big-file read-back uses it.
#include <QtGlobal>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <linux/aio_abi.h>

namespace dravik {

class SysCalls;

class QueuedReads {
public:
    // What was read at offset: `got` bytes of the `wanted` asked for (fewer: the file ended
    // there).  Returns false to stop reading.
    using Take = std::function<bool(qint64 offset, const char* data, qint64 got, qint64 wanted)>;

    // request: bytes per read, a multiple of the direct-I/O alignment; depth: reads in flight.
    QueuedReads(SysCalls& sys, qint64 request, int depth);
    ~QueuedReads(); // waits for the reads in flight
    QueuedReads(const QueuedReads&) = delete;
    QueuedReads& operator=(const QueuedReads&) = delete;

    // False with errno where the kernel offers no asynchronous I/O or there is no memory: the
    // caller then reads one request at a time.
    bool ready();
    // Reads fd (opened with O_DIRECT) from `from` on; reads still in flight are waited for first.
    void start(int fd, qint64 from);
    // Hands the reads below `upTo` to the disk, as many as may be in flight, and gives those that
    // have finished to `take` in order; with `wait`, until every byte below `upTo` was taken.
    // False when a read failed (errno) or `take` said stop; the reads in flight are then waited
    // for and dropped.
    bool advance(qint64 upTo, bool wait, const Take& take);
    // Where the bytes taken so far end.
    qint64 taken() const { return m_taken; }

private:
    struct Slot {
        struct iocb request {};
        qint64 wanted = 0;
        bool finished = false;
        qint64 result = 0; // bytes read, or -errno
    };
    bool submit(qint64 upTo);
    bool reap(long least);
    void drain();

    SysCalls& m_sys;
    const qint64 m_request;
    const int m_depth;
    aio_context_t m_context = 0;
    bool m_setUp = false;
    std::unique_ptr<char, void (*)(void*)> m_buffers{nullptr, nullptr};
    std::vector<Slot> m_slots;
    std::vector<int> m_free;    // slots not in flight
    std::deque<int> m_inFlight; // in the order of their offsets
    int m_fd = -1;
    qint64 m_next = 0;  // where the next read starts
    qint64 m_taken = 0; // where the bytes handed to `take` end
};

} // namespace dravik
