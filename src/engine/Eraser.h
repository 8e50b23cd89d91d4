#pragma once
// EraseFile: destroys one file through the erase chain and keeps the run's counters and the
// progress window up to date; when the file is still there it asks whether to try again.  And
// UpdateProgress, which shows the bytes, the percentage, the bar and the flaring barrel.
#include "engine/DeletionRun.h"
#include "engine/FileEraser.h"
#include "engine/ProgressView.h"

#include <functional>

namespace dravik {

// The retry question for a file that is still there after an attempt, without the reason.
QString UnableToDeleteText(const QString& path);
// The whole question: the text above and, on a line of its own, the system's reason.
QString UnableToDeleteQuestion(const QString& path, const QString& reason);

class Eraser {
public:
    Eraser(DeletionRun& run, ProgressView& view);

    // Destroys the file; on return it is gone, or the user answered No or Cancel at the
    // question.  Its random name is made in its own folder.
    void EraseFile(const NativePath& path);
    // The same for the entry name of an open folder.
    void EraseFileIn(const FolderHandle& folder, const QByteArray& name);
    // Bytes erased, percentage and bar (when they change), and the barrel's flare once a second.
    void UpdateProgress();
    // Finishes the held names (of one folder, or all) and makes the folder entries changed since
    // the last call durable (one sync per folder).
    void SyncFolders();
    // While on, files keep their names after their data reached the disk until FinishNames (or
    // SyncFolders): a folder's names then go together (see FileEraser::namesFinished).
    void setHoldNames(bool on);
    // Renames and deletes the held files (of one folder, or all); a file still there gets the
    // retry question now.
    void FinishNames(const FolderHandle* folder = nullptr);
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
    // After an attempt that left the file: bytes taken off, the question; true to try again.
    bool askAfterFailure(const NativePath& path, const EraseOutcome& outcome, qint64 added);

    DeletionRun& m_run;
    ProgressView& m_view;
    FileEraser m_files;
    std::function<void()> m_events;
    QSet<NativePath> m_unsyncedFolders;
    bool m_holdNames = false;
    QList<std::pair<NativePath, EraseOutcome>> m_finished; // names finished, not yet looked at
};

} // namespace dravik
