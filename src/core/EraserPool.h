#pragma once
// Several files in flight at once.  A disk commits the flushes of many files together in about
// the time of one, so files are erased side by side by a few worker threads, each running the
// whole erase chain of one file (FileEraser: overwrite, flush, read back, rename, unlink) on its
// own.  The workers touch only the system calls; everything the user sees (counters, the
// progress window, the questions) stays with the thread that starts the files, which takes each
// finished file back and settles it.  Steps that must wait for files (a folder's removal) are
// queued behind them in the order they were asked for.
#include "core/FileEraser.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

#include <QList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik {

// The number of files in flight when nothing else is asked for.  Measured on an ext4 volume on
// a virtual disk (flush about 8-12 ms): 5,000 files of 4 KiB took 38-62 s one at a time, 3.5-4.4 s
// with 4 in flight, 2.1-2.8 s with 8, 1.8-2.1 s with 16, 1.3-1.5 s with 32 and 1.1-1.4 s with 64;
// beyond 32 the gain is small while each worker holds two 200 KB buffers.
inline constexpr int DefaultFilesInFlight = 32;

// One file for a worker: what to erase and, once it is back, what happened.
struct EraseJob {
    // The file's open folder (shared with the other files of that folder).
    std::shared_ptr<const FolderHandle> folder;
    NativePath path;
    Pin pin; // only the file it names is touched
    // The look and the open, taken by the starting thread in the order of the plan; the worker
    // goes on from there.
    Admission admission;
    qint64 length = 0; // its length when it was begun, for the bytes in flight
    bool verify = true;
    // The worker runs the data part of the chain only and leaves the name to the starting
    // thread, which finishes it with the other names of its folder (FileEraser::handOverNames).
    bool holdName = false;
    std::shared_mutex* flushGate = nullptr;   // see FileEraser::flushGate
    const std::atomic<bool>* abort = nullptr; // see FileEraser::abort
    // Runs on the worker after the rename, just before the unlink (tests look at the file there).
    std::function<void(const NativePath& randomPath)> beforeDelete;

    // Bytes of the file's own blocks written so far, read by the starting thread while it runs.
    std::atomic<qint64> written{0};
    // Valid once the job is back.
    EraseOutcome outcome;
    QSet<NativePath> changedFolders;
    QList<HeldLine> log; // what the chain logged, written by the starting thread

    // Kept by the starting thread: the order of starts, the bytes written that it has seen and
    // what of them it added to its counter.
    quint64 ticket = 0;
    qint64 seen = 0;
    qint64 counted = 0;
};

class EraserPool {
public:
    explicit EraserPool(int width);
    ~EraserPool(); // lets the workers finish the file each holds, then ends them
    EraserPool(const EraserPool&) = delete;
    EraserPool& operator=(const EraserPool&) = delete;

    int width() const { return m_width; }
    // Files handed over and not yet taken back.
    int inFlight() const { return m_inFlight; }
    bool hasRoom() const { return m_inFlight < m_width; }

    // Hands a file to a worker (never waits; the caller keeps to width() itself).  A job
    // started again (a retry) keeps its ticket, so the steps queued behind it still wait for it.
    void start(const std::shared_ptr<EraseJob>& job);
    // Waits at most the given milliseconds for a file to come back; returns those that have,
    // oldest first (none when the time ran out).
    QList<std::shared_ptr<EraseJob>> takeFinished(int waitMs);

    // The job's outcome has been dealt with for good (no retry follows).
    void settled(const EraseJob& job);
    // A step to run once every file started before it has been settled.
    void after(std::function<void()> step);
    // Runs the queued steps whose files are all settled, in the order they were queued.
    void runReadySteps();
    bool hasSteps() const { return !m_steps.empty(); }

private:
    void work();

    const int m_width;
    int m_inFlight = 0;
    quint64 m_nextTicket = 1;
    std::vector<quint64> m_unsettled; // tickets started and not yet settled, in start order
    struct Step {
        quint64 before; // runs once no ticket below this is unsettled
        std::function<void()> run;
    };
    std::deque<Step> m_steps;

    std::mutex m_mutex;
    std::condition_variable m_work;     // a job is waiting, or the pool ends
    std::condition_variable m_finished; // a job has come back
    std::deque<std::shared_ptr<EraseJob>> m_waiting;
    std::deque<std::shared_ptr<EraseJob>> m_done;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_ending = false;
};

// A second descriptor of an open folder, for files that are still in flight after the walk
// has left (and closed) the folder they lie in.
std::shared_ptr<const FolderHandle> shareFolder(const FolderHandle& folder);

} // namespace dravik
