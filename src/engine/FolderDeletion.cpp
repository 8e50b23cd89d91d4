#include "engine/DeletionEngine.h"
#include "engine/Numbers.h"
#include "engine/Progress.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "startup/AppState.h"

namespace dravik {

bool DeletionEngine::HasSubfolders(const NativePath& folder)
{
    return folderHasVisibleSubfolder(folder);
}

void DeletionEngine::DeleteFolder(const NativePath& folder)
{
    if (isVolumeRoot(folder) && HasSubfolders(folder)) {
        if (!Confirm(QStringLiteral("The following folder appears to be a ROOT folder with subfolders.  Are you "
                                    "sure you want delete it?") +
                         QStringLiteral("\r\r") + displayName(folder),
                     QStringLiteral("Remember, answering \"Yes\" will PERMANENTLY delete/remove all the files in the "
                                    "above folder, the folders beneath it, AND any and ALL files that may be in "
                                    "those folders!")))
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
    if (CancelRequested)
        return;
    // A volume root has no parent to move to and is never removed: the folder list stays on it.
    if (!isVolumeRoot(folder)) {
        m_main.OpenParentFolder();
        removeFolder(folder);
    }
    FinishProgress(m_progress, [this] { m_main.MenuFileRefresh_Click(); });
    m_main.MenuFileRefresh_Click();
}

void DeletionEngine::AnalyzeFolder(const NativePath& folder)
{
    if (!folderExists(folder))
        return;
    const FolderListing listing = listFolder(withSlash(folder));
    for (const NativePath& sub : listing.subfolders) {
        addCapped(counters.TotalFolders, 1);
        AnalyzeFolder(sub);
    }
    for (const NativePath& file : listing.files) {
        const EntryInfo info = statEntry(file);
        addCapped(counters.TotalFiles, 1);
        // Links and special entries are removed as entries: no bytes of theirs are erased.
        if (info.isRegular)
            addCapped(counters.TotalBytes, info.length);
    }
    m_progress.setText(ProgressLine::TotalEntries,
                       QStringLiteral("Total Files to Erase: ") + QString::number(counters.TotalFiles) +
                           QStringLiteral(" in ") + QString::number(counters.TotalFolders + 1) +
                           (counters.TotalFolders != 0 ? QStringLiteral(" folders") : QStringLiteral(" folder")));
    m_progress.repaint(ProgressLine::TotalEntries);
    m_progress.setText(ProgressLine::lblTotalBytes,
                       QStringLiteral("Total Bytes to Erase: ") + GroupedNumber(counters.TotalBytes));
    m_progress.repaint(ProgressLine::lblTotalBytes);
}

void DeletionEngine::RemoveFolderTree(const NativePath& folder)
{
    if (CancelRequested)
        return;
    const NativePath path = withSlash(folder);
    if (!folderExists(path))
        return;
    // Links to folders are among the files (removed as entries); other file systems are absent.
    const FolderListing listing = listFolder(path);
    for (const NativePath& sub : listing.subfolders)
        RemoveFolderTree(sub);
    if (CancelRequested)
        return;
    for (const NativePath& file : listing.files) {
        DoEvents();
        if (!m_progress.cancelVisible()) {
            cancelSeenBetweenFiles();
            return;
        }
        eraser.EraseFile(file, path);
        if (CancelRequested) {
            endAfterCancel();
            return;
        }
    }
    if (!isVolumeRoot(path))
        removeFolder(path);
    m_main.RefreshFolderList();
}

} // namespace dravik
