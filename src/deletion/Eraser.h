#pragma once
// The window's side of the one run (EraseRun): EraseFile and the files in flight keep the
// progress window up to date, the retry question is asked for each file still there, and what
// the run did not erase goes on the run's list.  And UpdateProgress, which shows the bytes, the
// percentage, the bar and the flaring barrel.
#include "core/DeletionRun.h"
#include "core/EraseRun.h"
#include "deletion/ProgressView.h"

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
    void setFilesInFlight(int count) { m_erase.setFilesInFlight(count); }
    int filesInFlight() const { return m_erase.filesInFlight(); }

    // Destroys the file; on return it is gone, or the user answered No or Cancel at the
    // question.  Its random name is made in its own folder.  Files in flight are finished first.
    void EraseFile(const NativePath& path);
    // The same for the entry name of an open folder.
    void EraseFileIn(const FolderHandle& folder, const QByteArray& name);

    // Begins the erase of the entry name of an open folder and returns once it is in flight.
    // While it waits for room, the files that come back are settled (counted, or asked about).
    // Nothing is begun once the run is cancelled: false then.  With a pin, only that file.
    bool StartFileIn(const FolderHandle& folder, const QByteArray& name, const Pin& pin = {});
    // Waits until every file in flight is settled and the steps queued behind them have run.
    void FinishFiles()
    {
        m_erase.finishFiles();
        showLines(true);
    }
    // Runs the step (on this thread) once every file begun before it is settled.
    void AfterFiles(std::function<void()> step) { m_erase.afterFiles(std::move(step)); }
    // Bytes erased, percentage and bar (when they change), and the barrel's flare once a second.
    void UpdateProgress();
    // Finishes the held names and makes the folder entries changed since the last call durable.
    void SyncFolders()
    {
        m_erase.syncFolders();
        showLines(true);
    }
    // While on, files keep their names after their data reached the disk until FinishNames (or
    // SyncFolders): a folder's names then go together (see FileEraser::namesFinished).
    void setHoldNames(bool on) { m_erase.setHoldNames(on); }
    // Renames and deletes the held files (of one folder, or all); a file still there gets the
    // retry question now.
    void FinishNames(const FolderHandle* folder = nullptr);
    void FinishNames(const FolderId& folder) { m_erase.finishNames(folder); }
    // Removes an emptied subfolder together with its parent's held names.
    void RemoveFolderLater(const FolderHandle& parent, const QByteArray& name)
    {
        m_erase.removeFolderLater(parent, name);
    }

    // What the run chose and did not erase, with the reason: read off its records.
    QList<LeftItem> left() const;

    // The one run behind this window's deletions.
    EraseRun& run() { return m_erase; }

    // Kept from one call to the next for the life of the main window.
    double LastPercent = 0;
    int LastSecond = 0;

    // Runs before each block of a file erased on this thread, and at each turn of a wait (tests
    // act there as a user would; the window needs nothing: the run is on a thread of its own).
    void setEvents(std::function<void()> doEvents) { m_events = std::move(doEvents); }
    // The clock the pace and the time left are measured by (seconds); empty: a steady clock.
    void setPaceClock(std::function<double()> clock) { m_paceClock = std::move(clock); }
    // Whether each file is read back from the disk after the flush (on by default).
    void setVerify(bool on) { m_erase.setVerify(on); }
    // Runs after the rename, just before the delete, with the file's random path.
    void setBeforeDelete(std::function<void(const NativePath& randomPath)> hook)
    {
        m_erase.setBeforeDelete(std::move(hook));
    }

private:
    // The window's lines while files are in flight: redrawn at most every LineIntervalMs, and
    // always once all are settled.
    void showLines(bool now);
    // The pace and the time left, as of NOW on the pace clock.
    void showPace(double now);
    bool askAgain(const ItemRecord& record);
    void settled(const ItemRecord& record);

    DeletionRun& m_run;
    ProgressView& m_view;
    EraseRun m_erase;
    std::function<void()> m_events;
    NativePath m_shown;     // the file the "Erasing Data in:" line names
    NativePath m_begun;     // the file begun last
    quint64 m_shownRun = 0; // the run they belong to: a new run's window names its first file anew
    bool m_bytesChanged = false, m_filesChanged = false;
    bool m_inline = false;      // a file erased on this thread, block by block
    qint64 m_linesShownAt = -1; // milliseconds on the monotonic clock
    std::function<double()> m_paceClock;
    // The pace line last shown with a time left in it; empty when the line shown has none.
    QString m_paceWithTimeLeft;
};

} // namespace dravik
