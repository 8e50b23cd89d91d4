#include "engine/DeletionEngine.h"
#include "engine/EraserPool.h"
#include "engine/FolderWalker.h"
#include "engine/Numbers.h"
#include "engine/Progress.h"
#include "platform/FileSystem.h"

#include "platform/Log.h"
#include <cerrno>

namespace dravik {

bool DeletionEngine::HasSubfolders(const NativePath& folder)
{
    return folderHasVisibleSubfolder(folder);
}

void DeletionEngine::DeleteFolder(const NativePath& folder)
{
    // Only a real folder is erased: a link in its place, or a folder that has gone, leaves
    // nothing to do, and so nothing may be shown as done.
    if (!folderExists(folder)) {
        qCWarning(lcWalk).noquote() << "delete folder:" << folder.quotedText() << "is not a folder; nothing erased";
        return;
    }
    if (isVolumeRoot(folder) && HasSubfolders(folder)) {
        if (!Confirm(QStringLiteral("The following folder appears to be a ROOT folder with subfolders.  Are you "
                                    "sure you want delete it?") +
                         QStringLiteral("\r\r") + folder.displayText(),
                     QStringLiteral("Remember, answering \"Yes\" will PERMANENTLY delete/remove all the files in the "
                                    "above folder, the folders beneath it, AND any and ALL files that may be in "
                                    "those folders!"),
                     wholeFolderLine(folder)))
            return;
    }
    const FolderId listed = listedIdentity(folder);
    if (!(folderIdOf(folder) == listed)) {
        folderChangedMessage(folder);
        return;
    }
    m_progress.setCaption(QStringLiteral("Analyzing Data ..."));
    m_progress.setVisible(ProgressLine::ErasingData, false);
    m_progress.setVisible(ProgressLine::lblFilesErased, false);
    AnalyzeFolder(folder);
    m_progress.setCaption(QStringLiteral("Erasing Files ..."));
    m_progress.setVisible(ProgressLine::ErasingData, true);
    m_progress.setVisible(ProgressLine::lblBytesProcessed, true);
    m_progress.setVisible(ProgressLine::lblFilesErased, true);
    RemoveFolderTree(folder);
    if (run.cancelRequested())
        return;
    // A volume root has no parent to move to and is never removed: the folder list stays on it.
    if (!isVolumeRoot(folder)) {
        m_main.OpenParentFolder();
        if (folderExists(folder))
            removeFolderChecked(folder, listed);
    }
    if (m_treeNotEntered) {
        // The folder changed under the run: nothing of it was erased, so nothing is shown done.
        m_progress.unload();
        reportLeft();
        m_main.MenuFileRefresh_Click();
        return;
    }
    FinishProgress(m_progress, [this] { m_main.MenuFileRefresh_Click(); });
    reportLeft();
    m_main.MenuFileRefresh_Click();
}

void DeletionEngine::showTotals()
{
    const DeletionCounters& c = run.counters;
    m_progress.setText(ProgressLine::TotalEntries,
                       QStringLiteral("Total Files to Erase: ") + QString::number(c.TotalFiles) +
                           QStringLiteral(" in ") + QString::number(c.TotalFolders + 1) +
                           (c.TotalFolders != 0 ? QStringLiteral(" folders") : QStringLiteral(" folder")));
    m_progress.repaint(ProgressLine::TotalEntries);
    m_progress.setText(ProgressLine::lblTotalBytes,
                       QStringLiteral("Total Bytes to Erase: ") + GroupedNumber(c.TotalBytes));
    m_progress.repaint(ProgressLine::lblTotalBytes);
}

void DeletionEngine::AnalyzeFolder(const NativePath& folder)
{
    DeletionCounters& c = run.counters;
    FolderVisitor counting;
    counting.enterSubfolder = [&](const NativePath&) { addCapped(c.TotalFolders, 1); };
    counting.file = [&](const FolderHandle& dir, const NativePath& file) {
        addCapped(c.TotalFiles, 1);
        // Links and special entries are removed as entries: no bytes of theirs are erased.
        const EntryInfo info = statEntryAt(dir.fd(), file.fileName().bytes());
        eraser.run().noteChosen(info);
        if (info.isRegular)
            addCapped(c.TotalBytes, info.length);
        return true;
    };
    // The totals are shown again as each folder is finished.
    counting.leave = [&](const FolderHandle*, const FolderHandle&) { showTotals(); };
    walkFolder(folder, WalkOrder::SubfoldersFirst, counting, listedIdentity(folder));
}

void DeletionEngine::RemoveFolderTree(const NativePath& folder)
{
    const bool cancelledBefore = run.cancelRequested();
    bool ended = false; // the cancel has been answered (message, window closed)
    const NativePath top = folder.withSlash();
    const auto cancelled = [this, top] {
        eraser.run().record(untouched(top,
                                      QStringLiteral("The run was cancelled before everything in this folder was "
                                                     "erased; the rest of it is as it was."),
                                      true));
    };
    TreeHooks tree;
    tree.beforeFile = [this, &ended, cancelled](const NativePath&) {
        if (!m_progress.cancelVisible()) {
            // The files already in flight are finished and their names gone before the count.
            eraser.FinishFiles();
            cancelled();
            cancelSeenBetweenFiles();
            ended = true;
            return false;
        }
        return true;
    };
    tree.folderLeft = [this](const NativePath&) { m_main.RefreshFolderList(); };
    m_treeNotEntered = false;
    tree.notEntered = [this, top](const NativePath& path, int) {
        if (path.withSlash() == top)
            m_treeNotEntered = true;
    };
    eraser.run().eraseTree(folder, listedIdentity(folder), tree);
    eraser.FinishFiles();
    if (!cancelledBefore && run.cancelRequested() && !ended) {
        // Cancel pressed while a file was erased, or at the question for one of the files.
        cancelled();
        endAfterCancel();
    }
    eraser.FinishNames();
}

} // namespace dravik
