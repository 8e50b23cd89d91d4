/*
 * Reads a file ahead through the kernel's asynchronous I/O and hands the blocks to a callback in
 * file order. ready() must have succeeded before advance() is used, and start() sets the file and
 * offset; advance() then submits, reaps and delivers in a loop. A slot's index is either in m_free
 * or in m_inFlight, whose order is the order of the offsets. Failures and changes of file go
 * through drain(), because the kernel may still be writing into the buffers.
 */
#include "core/QueuedReads.h"

#include "platform/Log.h"
#include "platform/SysCalls.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace dravik {

namespace {
constexpr qint64 DirectAlignment = 4096;
}

QueuedReads::QueuedReads(SysCalls& sys, qint64 request, int depth) : m_sys(sys), m_request(request), m_depth(depth) {}

QueuedReads::~QueuedReads()
{
    // The reads must be over before the buffers they write into are freed. drain() can give up the
    // context itself, so m_setUp is tested after it.
    drain();
    if (m_setUp)
        m_sys.io_destroy(m_context);
}

bool QueuedReads::ready()
{
    if (m_setUp)
        return true;
    void* buffers = nullptr;
    // One block of memory serves all slots, slot i starting at i * m_request. Only a request size
    // that is a multiple of 4096 keeps each slot aligned and large enough for a rounded-up read.
    if (::posix_memalign(&buffers, DirectAlignment, static_cast<size_t>(m_request * m_depth)) != 0) {
        // posix_memalign returns its error instead of setting errno, which callers read.
        errno = ENOMEM;
        return false;
    }
    m_buffers = decltype(m_buffers)(static_cast<char*>(buffers), &std::free);
    if (m_sys.io_setup(static_cast<unsigned>(m_depth), &m_context) != 0) {
        m_buffers.reset();
        return false;
    }
    m_setUp = true;
    m_slots.assign(static_cast<size_t>(m_depth), Slot{});
    m_free.clear();
    for (int i = m_depth - 1; i >= 0; --i)
        m_free.push_back(i);
    return true;
}

void QueuedReads::start(int fd, qint64 from)
{
    drain();
    m_fd = fd;
    m_next = m_taken = from;
}

bool QueuedReads::submit(qint64 upTo)
{
    while (m_next < upTo && !m_free.empty()) {
        const int index = m_free.back();
        Slot& slot = m_slots[static_cast<size_t>(index)];
        // m_next must stay aligned for direct reads, so only the last upTo, at the file's end, may
        // be unaligned. A wanted of 5000 is then requested as 8192, and advance() cuts the result
        // back to 5000.
        slot.wanted = std::min(m_request, upTo - m_next);
        slot.finished = false;
        std::memset(&slot.request, 0, sizeof slot.request);
        // The kernel returns this value with the completion, and reap() finds the slot by it.
        slot.request.aio_data = static_cast<__u64>(index);
        slot.request.aio_lio_opcode = IOCB_CMD_PREAD;
        slot.request.aio_fildes = static_cast<__u32>(m_fd);
        slot.request.aio_buf = reinterpret_cast<__u64>(m_buffers.get() + index * m_request);
        // Whole aligned blocks; the file's end shortens what comes back.
        slot.request.aio_nbytes =
            static_cast<__u64>((slot.wanted + DirectAlignment - 1) / DirectAlignment * DirectAlignment);
        slot.request.aio_offset = m_next;
        struct iocb* one = &slot.request;
        int rc;
        while ((rc = m_sys.io_submit(m_context, 1, &one)) < 0 && errno == EINTR) {
        }
        if (rc != 1) {
            // The kernel's queue is full for now: the next reap makes room.
            if (!m_inFlight.empty() && (rc == 0 || errno == EAGAIN))
                return true;
            if (rc == 0)
                errno = EAGAIN;
            return false;
        }
        // The slot changes lists only once the kernel has accepted it, so a failed submit leaves
        // it free.
        m_free.pop_back();
        m_inFlight.push_back(index);
        m_next += slot.wanted;
    }
    return true;
}

bool QueuedReads::reap(long least)
{
    struct io_event events[16];
    const long most = std::min<long>(m_depth, 16);
    int n;
    // With least 0 this only polls. Completions may arrive in any order, so they are just marked
    // here and advance() restores the order.
    while ((n = m_sys.io_getevents(m_context, std::min(least, most), most, events)) < 0 && errno == EINTR) {
    }
    if (n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        Slot& slot = m_slots[static_cast<size_t>(events[i].data)];
        slot.finished = true;
        slot.result = events[i].res;
    }
    return true;
}

bool QueuedReads::advance(qint64 upTo, bool wait, const Take& take)
{
    // drain() keeps errno: a failure returns the reason it was given.
    for (;;) {
        if (!submit(upTo)) {
            drain();
            return false;
        }
        if (m_inFlight.empty())
            return true;
        if (!reap(wait ? 1 : 0)) {
            drain();
            return false;
        }
        bool tookAny = false;
        // A finished read behind an unfinished one stays queued until its turn.
        while (!m_inFlight.empty() && m_slots[static_cast<size_t>(m_inFlight.front())].finished) {
            const int index = m_inFlight.front();
            const Slot& slot = m_slots[static_cast<size_t>(index)];
            m_inFlight.pop_front();
            // The slot is free already, but its buffer stays intact for take() because submit()
            // runs only after this loop.
            m_free.push_back(index);
            const qint64 offset = static_cast<qint64>(slot.request.aio_offset);
            if (slot.result < 0) {
                errno = static_cast<int>(-slot.result);
                drain();
                return false;
            }
            if (!take(offset, m_buffers.get() + index * m_request, std::min(slot.result, slot.wanted), slot.wanted)) {
                drain();
                return false;
            }
            // Moves by what was wanted, even when the read came back short.
            m_taken = offset + slot.wanted;
            tookAny = true;
        }
        // After taking something the loop goes round again to refill the freed slots. With wait
        // set it ends only when everything up to upTo has been taken.
        if (!wait && !tookAny)
            return true;
    }
}

void QueuedReads::drain()
{
    const int error = errno;
    for (;;) {
        long waiting = 0;
        for (const int index : m_inFlight)
            waiting += !m_slots[static_cast<size_t>(index)].finished;
        if (waiting == 0)
            break;
        // One reap returns at most 16 events, so a deeper queue needs several rounds.
        if (!reap(waiting)) {
            // Letting the context go waits for its reads as well.
            LogLine(QtWarningMsg, lcErase())
                << "read-back: waiting for the reads in flight failed:" << systemReason(errno);
            m_sys.io_destroy(m_context);
            // ready() has to set up a new context before further reads.
            m_setUp = false;
            break;
        }
    }
    for (const int index : m_inFlight)
        m_free.push_back(index);
    m_inFlight.clear();
    // Finished blocks not yet taken are dropped, and reading would resume at the first of them.
    m_next = m_taken;
    errno = error;
}

} // namespace dravik
