/*
 * Runs file erases on up to m_width worker threads while one starting thread keeps the
 * bookkeeping. That thread queues a job with start, collects it through takeFinished, reports it
 * with settled and then calls runReadySteps. The mutex guards the two job queues, the idle count
 * and the ending flag; tickets, steps and the in-flight count are touched without it, so those
 * calls must stay on one thread.
 */
#include "core/EraserPool.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>

namespace dravik {

EraserPool::EraserPool(int width) : m_width(std::max(1, width)) {}

EraserPool::~EraserPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        // A file not yet begun is not begun now; the one a worker holds is finished.
        m_waiting.clear();
    }
    m_work.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void EraserPool::start(const std::shared_ptr<EraseJob>& job)
{
    if (job->ticket == 0) {
        job->ticket = m_nextTicket++;
        m_unsettled.push_back(job->ticket);
    }
    // Cleared before the job is queued, because from then on a worker may write these fields.
    job->written = 0;
    job->seen = 0;
    job->counted = 0;
    job->outcome = EraseOutcome();
    job->changedFolders.clear();
    job->log.clear();
    ++m_inFlight;
    bool spawn = false;
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(job);
        // Workers are made as they are needed, up to the width: a run of three files starts three.
        spawn = static_cast<int>(m_waiting.size()) > m_idle && static_cast<int>(m_threads.size()) < m_width;
        if (spawn)
            m_threads.emplace_back([this] { work(); });
    }
    // A new worker needs no wake-up: its wait tests the queue first and finds the job.
    if (!spawn)
        m_work.notify_one();
}

void EraserPool::work()
{
    FileEraser eraser;
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_work.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        --m_idle;
        if (m_waiting.empty())
            return; // ending
        std::shared_ptr<EraseJob> job = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();

        eraser.verify = job->verify;
        eraser.beforeBlock = nullptr;
        eraser.afterBlock = [&job](qint64 length) { job->written.fetch_add(length, std::memory_order_relaxed); };
        eraser.beforeDelete = job->beforeDelete;
        eraser.handOverNames = job->holdName && job->folder;
        eraser.flushGate = job->flushGate;
        eraser.abort = job->abort;
        holdLogLines(&job->log);
        // The admission is moved out with its descriptor, so a job started again needs a new one.
        job->outcome = eraser.eraseAdmitted(*job->folder, job->path.fileName().bytes(), std::move(job->admission));
        holdLogLines(nullptr);
        job->changedFolders = eraser.takeChangedFolders();
        eraser.beforeDelete = nullptr;

        // Handing the job back under the mutex makes the worker's plain writes to it visible to
        // the thread that takes it.
        lock.lock();
        m_done.push_back(std::move(job));
        m_finished.notify_all();
    }
}

QList<std::shared_ptr<EraseJob>> EraserPool::takeFinished(int waitMs)
{
    QList<std::shared_ptr<EraseJob>> out;
    // With nothing in flight no job can come back, and waiting would only use up the time.
    if (m_inFlight == 0)
        return out;
    std::unique_lock lock(m_mutex);
    if (m_done.empty() && waitMs > 0)
        m_finished.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return !m_done.empty(); });
    while (!m_done.empty()) {
        out.append(std::move(m_done.front()));
        m_done.pop_front();
    }
    m_inFlight -= static_cast<int>(out.size());
    return out;
}

void EraserPool::settled(const EraseJob& job)
{
    // Files may settle in any order; erasing in place keeps the oldest ticket in front.
    const auto at = std::find(m_unsettled.begin(), m_unsettled.end(), job.ticket);
    if (at != m_unsettled.end())
        m_unsettled.erase(at);
}

void EraserPool::after(std::function<void()> step)
{
    // With tickets 1 to 3 started, the step stores 4: it waits for those three, not for ticket 4.
    m_steps.push_back({m_nextTicket, std::move(step)});
}

void EraserPool::runReadySteps()
{
    while (!m_steps.empty()) {
        // Tickets grow with each start, so the oldest unsettled one is the first of the list.
        if (!m_unsettled.empty() && m_unsettled.front() < m_steps.front().before)
            return;
        // Taken off the queue before it runs, so a step may itself queue steps.
        std::function<void()> step = std::move(m_steps.front().run);
        m_steps.pop_front();
        step();
    }
}

std::shared_ptr<const FolderHandle> shareFolder(const FolderHandle& folder)
{
    if (!folder.isOpen())
        return std::make_shared<const FolderHandle>(FolderHandle::failed(folder.path(), folder.error()));
    // The duplicate stays open when the caller closes its own descriptor.
    const int fd = ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return std::make_shared<const FolderHandle>(FolderHandle::failed(folder.path(), errno));
    return std::make_shared<const FolderHandle>(fd, folder.path());
}

} // namespace dravik
