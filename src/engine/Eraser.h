#pragma once
// EraseFile: destroys one file through the erase chain and keeps the run's counters and the
// progress window up to date; when the file is still there it asks whether to try again.  And
// UpdateProgress, which shows the bytes, the percentage, the bar and the flaring barrel.
//
// Several files may be in flight at once (EraserPool): StartFile hands a file to a worker and
// returns, and the files come back to this thread, which counts them and asks the question for
// each one that is still there, one at a time.  With one file in flight everything runs on the
// calling thread, block by block, as a single EraseFile does.  With names held (setHoldNames)
// the workers run only the data part of the chain (open, overwrite, lengthen, flush, read back);
// the names they leave are renamed and unlinked here, a folder's together.
#include "engine/DeletionRun.h"
#include "engine/EraserPool.h"
#include "engine/FileEraser.h"
#include "engine/ProgressView.h"

#include <functional>
#include <memory>

namespace dravik {

// The retry question for a file that is still there after an attempt, without the reason.
QString UnableToDeleteText(const QString& path);
// The whole question: the text above and, on a line of its own, the system's reason.
QString UnableToDeleteQuestion(const QString& path, const QString& reason);

class Eraser {
public:
    Eraser(DeletionRun& run, ProgressView& view, int filesInFlight = DefaultFilesInFlight);
    ~Eraser();

    // How many files may be erased at once; 1: one after the other on the calling thread.
    void setFilesInFlight(int count);
    int filesInFlight() const { return m_width; }

    // Destroys the file; on return it is gone, or the user answered No or Cancel at the
    // question.  Its random name is made in its own folder.  Files in flight are finished first.
    void EraseFile(const NativePath& path);
    // The same for the entry name of an open folder.
    void EraseFileIn(const FolderHandle& folder, const QByteArray& name);

    // Begins the erase of the entry name of an open folder and returns once it is in flight.
    // While it waits for room, events run and the files that come back are settled (counted,
    // or asked about).  Nothing is begun once the run is cancelled: false then.
    bool StartFileIn(const FolderHandle& folder, const QByteArray& name);
    // Waits, while events run, until every file in flight is settled and the steps queued
    // behind them have run.
    void FinishFiles();
    // Runs the step (on this thread) once every file begun before it is settled: at once when
    // none is in flight.
    void AfterFiles(std::function<void()> step);
    // Bytes erased, percentage and bar (when they change), and the barrel's flare once a second.
    void UpdateProgress();
    // Finishes the held names (of one folder, or all) and makes the folder entries changed since
    // the last call durable (one sync per folder).
    void SyncFolders();
    // While on, files keep their names after their data reached the disk until FinishNames (or
    // SyncFolders): a folder's names then go together (see FileEraser::namesFinished).
    void setHoldNames(bool on);
    // Renames and deletes the held files (of one folder, or all); a file still there gets the
    // retry question now.  Files in flight keep their names until they are settled: a folder's
    // names are finished once its files are (see AfterFiles).
    void FinishNames(const FolderHandle* folder = nullptr);
    void FinishNames(const FolderId& folder);
    // Removes an emptied subfolder together with its parent's held names.
    void RemoveFolderLater(const FolderHandle& parent, const QByteArray& name);

    // Kept from one call to the next for the life of the main window.
    double LastPercent = 0;
    int LastSecond = 0;

    // "Let pending window events run", before each block.  Paced by default.
    void setEvents(std::function<void()> doEvents) { m_events = std::move(doEvents); }
    // Whether each file is read back from the disk after the flush (on by default).
    void setVerify(bool on) { m_files.verify = on; }
    // Runs after the rename, just before the delete, with the file's random path.
    void setBeforeDelete(std::function<void(const NativePath& randomPath)> hook)
    {
        m_files.beforeDelete = std::move(hook);
    }

private:
    void eraseFile(const FolderHandle* folder, const NativePath& path);
    void launch(const std::shared_ptr<EraseJob>& job);
    // One turn of the wait: takes back what has finished, counts the bytes written meanwhile,
    // lets events run and settles the files that came back.
    void pump(int waitMs);
    void settle(const std::shared_ptr<EraseJob>& job);
    // Adds what the job has written since the last look to BytesErased.
    bool countWritten(EraseJob& job);
    std::shared_ptr<const FolderHandle> sharedFolder(const FolderHandle& folder);
    // The window's lines while files are in flight: redrawn at most every LineIntervalMs, and
    // always once all are settled.
    void showLines(bool now);
    void finishNames(const std::function<void()>& finish);
    // A name removed while its data was shared goes on the list of what was left, until the data
    // is overwritten through another of its names later in the run.
    void noteSharedData(const NativePath& path, const EraseOutcome& outcome);
    // After an attempt that left the file: bytes taken off, the question; true to try again.
    bool askAfterFailure(const NativePath& path, const EraseOutcome& outcome, qint64 added);

    DeletionRun& m_run;
    ProgressView& m_view;
    FileEraser m_files;
    std::function<void()> m_events;
    QSet<NativePath> m_unsyncedFolders;
    std::shared_mutex m_flushGate; // see FileEraser::flushGate
    int m_width = 1;
    std::unique_ptr<EraserPool> m_pool;
    QList<std::shared_ptr<EraseJob>> m_flying;        // handed to the pool, not yet settled
    std::shared_ptr<const FolderHandle> m_lastFolder; // the folder of the last file begun
    std::shared_ptr<EraseJob> m_shown;                // the file the "Erasing Data in:" line names
    bool m_bytesChanged = false, m_filesChanged = false;
    qint64 m_linesShownAt = -1; // milliseconds on the monotonic clock
    bool m_holdNames = false;
    QList<std::pair<NativePath, EraseOutcome>> m_finished; // names finished, not yet looked at
};

} // namespace dravik
