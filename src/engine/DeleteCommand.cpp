/*
 * Runs the delete commands of the main window. A first pass over the marked entries counts them
 * and warns of special files, a confirmation follows, and a second pass hands each file to eraser;
 * with nothing marked, the open folder itself is offered for deletion. CancelRequested and
 * counters are shared by these steps and reset at the start of each delete. DoEvents lets clicks
 * through during the loops, so the running guard and the repeated checks of the list matter.
 */
#include "engine/DeletionEngine.h"
#include "engine/Numbers.h"
#include "engine/Progress.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "startup/AppState.h"

namespace dravik {

namespace {
const QString CR = QStringLiteral("\r");
} // namespace

DeletionEngine::DeletionEngine(MainWindowPort& main, ProgressView& progress)
    : eraser(counters, progress), m_main(main), m_progress(progress)
{}

// The answer does not come back from the prompt call; it is read from the shared ConfirmAnswer,
// which the prompt has to set first.
bool DeletionEngine::Confirm(const QString& label1, const QString& label2)
{
    prompts().confirm(ConfirmRequest{label1, label2});
    m_main.RepaintMainWindow();
    return ConfirmAnswer;
}

void DeletionEngine::abortedMessage(bool nothingDeleted)
{
    if (nothingDeleted) {
        MsgBox(QStringLiteral("Deletion process aborted: no files or folders were deleted."), MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("Deletion Aborted"));
        return;
    }
    // One file gives "1 file was deleted."; 0 takes the plural, "0 files were deleted."
    const qint64 n = counters.FilesErased;
    MsgBox(QStringLiteral("Deletion process aborted: ") + QString::number(n) +
               (n == 1 ? QStringLiteral(" file was deleted.") : QStringLiteral(" files were deleted.")),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Deletion Aborted"));
}

// For a cancel noticed by the erase loop itself. It shows the count of erased files, which the
// loop does not do when CancelRequested is already set after EraseFile.
void DeletionEngine::cancelSeenBetweenFiles()
{
    abortedMessage(false);
    CancelRequested = true;
    endAfterCancel();
}

void DeletionEngine::endAfterCancel()
{
    m_progress.unload();
    m_main.MenuFileRefresh_Click();
}

void DeletionEngine::MenuFileDeleteAll_Click()
{
    if (isRunning())
        return;
    {
        // The inner block ends the guard before MenuFileDelete_Click is called; with the guard
        // still held, that call would return at once and delete nothing.
        RunningGuard guard(*this);
        const int count = m_main.EntryCount();
        // DoEvents can change the list, so its length is asked again each round; count keeps
        // entries added meanwhile from prolonging the loop.
        for (int i = 0; i < count && i < m_main.EntryCount(); ++i) {
            DoEvents();
            m_main.MarkEntry(i);
        }
    }
    MenuFileDelete_Click();
}

void DeletionEngine::MenuFileDelete_Click()
{
    // Only one deletion at a time: a second one let through by a pending event is refused.
    if (isRunning())
        return;
    RunningGuard guard(*this);

    CancelRequested = false;
    counters.reset();
    // Has to precede FolderPath and EntryCount, since opening the highlighted folder changes what
    // both give.
    m_main.OpenHighlightedFolder();
    const NativePath folder = withSlash(m_main.FolderPath());

    // Counting pass.
    const int count = m_main.EntryCount();
    for (int i = 0; i < count && i < m_main.EntryCount(); ++i) {
        DoEvents();
        if (!m_main.IsMarked(i))
            continue;
        // Every marked entry counts as a file, but only a regular one adds its length to the
        // bytes.
        addCapped(counters.TotalFiles, 1);
        const NativePath path = folder + m_main.EntryName(i);
        const EntryInfo info = statEntry(path);
        if (info.isRegular)
            addCapped(counters.TotalBytes, info.length);
        if (!m_main.SpecialWarningShown())
            WarnSpecialFiles(path);
        // Nothing has been erased in this pass, so the message can say that no files were deleted.
        if (CancelRequested) {
            abortedMessage(true);
            return;
        }
    }

    if (counters.TotalFiles == 0) {
        nothingMarked(folder);
        return;
    }

    // Marked files.
    if (!Confirm(CR + QStringLiteral("Delete all selected files now?"),
                 QStringLiteral("Answering \"Yes\" will PERMANENTLY delete all the files that are marked.  Be "
                                "absolutely sure that only the file(s) you want to have PERMANENTLY deleted are "
                                "marked.")))
        return;

    m_progress.setText(ProgressLine::TotalEntries,
                       QStringLiteral("Total Files to Erase: ") + QString::number(counters.TotalFiles));
    m_progress.repaint(ProgressLine::TotalEntries);
    m_progress.setText(ProgressLine::lblTotalBytes,
                       QStringLiteral("Total Bytes to Erase: ") + GroupedNumber(counters.TotalBytes));
    if (counters.TotalFiles == 1)
        m_progress.setVisible(ProgressLine::lblFilesErased, false);
    m_progress.repaint(ProgressLine::lblTotalBytes);

    // Erase pass: marks and names are read from the list afresh, each file by its real name.
    const int entries = m_main.EntryCount();
    for (int i = 0; i < entries && i < m_main.EntryCount(); ++i) {
        DoEvents();
        if (!m_main.IsMarked(i))
            continue;
        DoEvents();
        // A hidden Cancel button is the sign that a cancel was asked for; the DoEvents just before
        // lets a waiting click hide it.
        if (!m_progress.cancelVisible()) {
            cancelSeenBetweenFiles();
            return;
        }
        eraser.EraseFile(folder + m_main.EntryName(i), folder);
        if (CancelRequested) {
            endAfterCancel();
            return;
        }
    }

    // The refresh runs inside FinishProgress, before the emptied folder is offered for removal.
    FinishProgress(m_progress, [this] { m_main.MenuFileRefresh_Click(); });
    emptyFolderRemoval(folder);
}

void DeletionEngine::emptyFolderRemoval(NativePath folder)
{
    // Each round climbs one level: once /a/b/c/ is removed, /a/b/ is offered if it is now empty
    // too. A file, a subfolder, a volume root or an answer of No ends the climb.
    for (;;) {
        if (folderHasNormalFile(folder) || HasSubfolders(folder) || isVolumeRoot(folder))
            return;
        if (!Confirm(QStringLiteral("The following folder is empty, and no subfolders exist.  Would you like to "
                                    "remove it now?") +
                         CR + CR + displayName(folder),
                     QStringLiteral("Answering \"Yes\" will PERMANENTLY remove the folder.")))
            return;
        // The window moves to the parent first, so the folder being removed is no longer the open
        // one.
        m_main.OpenParentFolder();
        removeFolder(folder);
        m_main.RefreshFolderList();
        const NativePath next = withSlash(m_main.FolderPath());
        // The folder list did not move to a parent: asking again would be about the same folder.
        if (next == folder)
            return;
        folder = next;
    }
}

// Scans for special files first, as a cancel there must come before any question. The four cases
// below then pair files or none with subfolders or none, and the question names what would go.
void DeletionEngine::nothingMarked(const NativePath& folder)
{
    ScanFolderForSpecialFiles(folder);
    if (CancelRequested) {
        abortedMessage(true);
        return;
    }
    const QString path = displayName(folder);
    const QString treeWarning = QStringLiteral(
        "Answering \"Yes\" will PERMANENTLY delete/remove the above folder, the folders beneath it, AND any and ALL "
        "files that may be in those folders!");
    if (!folderHasNormalFile(folder) && !HasSubfolders(folder)) {
        emptyFolderRemoval(folder);
        return;
    }
    if (!folderHasNormalFile(folder) && HasSubfolders(folder)) {
        if (Confirm(QStringLiteral("Delete the following folder and all the subfolders beneath it?") + CR + CR + path,
                    treeWarning))
            DeleteFolder(folder);
        return;
    }
    if (folderHasNormalFile(folder) && HasSubfolders(folder)) {
        if (Confirm(QStringLiteral("No files selected.  Delete the following folder and all the subfolders "
                                   "beneath it?") +
                        CR + CR + path,
                    treeWarning))
            DeleteFolder(folder);
        return;
    }
    if (folderHasNormalFile(folder) && !HasSubfolders(folder)) {
        if (Confirm(QStringLiteral("No files selected.  Delete all the files shown in the following folder now?") + CR +
                        CR + path,
                    QStringLiteral("Answering \"Yes\" will PERMANENTLY delete ALL the files!")))
            DeleteFolder(folder);
        return;
    }
}

} // namespace dravik
