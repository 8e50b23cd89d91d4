/*
 * Asks the user to confirm, reports an aborted run and closes it down, sharing the run's counters
 * and cancel flag with the eraser.
 */
#include "engine/DeletionEngine.h"

#include "engine/Numbers.h"
#include "platform/Prompts.h"

namespace dravik {

DeletionEngine::DeletionEngine(MainWindowPort& main, ProgressView& progress)
    : eraser(run, progress), m_main(main), m_progress(progress)
{
    // The progress window's Cancel asks the run to stop; the loops see it between files.
    m_progress.setCancelHandler([this] { run.requestCancel(); });
}

bool DeletionEngine::Confirm(const QString& question, const QString& warning)
{
    const bool yes = prompts().confirm(ConfirmRequest{question, warning});
    m_main.RepaintMainWindow();
    return yes;
}

void DeletionEngine::abortedMessage(bool nothingDeleted)
{
    if (nothingDeleted) {
        MsgBox(QStringLiteral("Deletion process aborted: no files or folders were deleted."), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("Deletion Aborted"));
        return;
    }
    // Zero takes the plural: 0 gives "0 files were deleted." and 1 gives "1 file was deleted."
    const qint64 n = run.counters.FilesErased;
    MsgBox(QStringLiteral("Deletion process aborted: ") + QString::number(n) +
               (n == 1 ? QStringLiteral(" file was deleted.") : QStringLiteral(" files were deleted.")),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Deletion Aborted"));
}

// RemoveFolderTree settles the files in flight before it calls this, because the message reads
// FilesErased.
void DeletionEngine::cancelSeenBetweenFiles()
{
    abortedMessage(false);
    // DeleteFolder checks this request after RemoveFolderTree and returns before opening the
    // parent or removing the folder.
    run.requestCancel();
    endAfterCancel();
}

// RemoveFolderTree calls this directly, without the abort message, when beforeFile has not already
// answered the cancel.
void DeletionEngine::endAfterCancel()
{
    m_progress.unload();
    m_main.MenuFileRefresh_Click();
}

} // namespace dravik
