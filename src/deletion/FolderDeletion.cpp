#include "core/EraserPool.h"
#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "deletion/DeletionEngine.h"
#include "deletion/Progress.h"
#include "platform/FileSystem.h"

#include "platform/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <limits>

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
        if (!Confirm(QCoreApplication::translate("FolderDeletion",
                                                 "The following folder appears to be a ROOT folder with "
                                                 "subfolders.  Are you sure you want delete it?") +
                         QStringLiteral("\r\r") + folder.shownText(),
                     QCoreApplication::translate("FolderDeletion",
                                                 "Remember, answering \"Yes\" will PERMANENTLY delete/remove all the "
                                                 "files in the above folder, the folders beneath it, AND any and ALL "
                                                 "files that may be in those folders!"),
                     wholeFolderLine(folder)))
            return;
    }
    // The folder is pinned as it was listed, and entered from here on only as that folder.
    Plan plan = planFolder(folder, listedIdentity(folder));
    if (plan.isEmpty()) {
        folderChangedMessage(folder);
        return;
    }
    const PlanItem& item = plan.items.constFirst();
    m_progress.setCaption(QCoreApplication::translate("FolderDeletion", "Analyzing Data ..."));
    m_progress.setVisible(ProgressLine::ErasingData, false);
    m_progress.setVisible(ProgressLine::lblFilesErased, false);
    analyze(plan);
    m_progress.setCaption(QCoreApplication::translate("FolderDeletion", "Erasing Files ..."));
    m_progress.setVisible(ProgressLine::ErasingData, true);
    m_progress.setVisible(ProgressLine::lblBytesProcessed, true);
    m_progress.setVisible(ProgressLine::lblFilesErased, true);
    removeTree(item);
    if (run.cancelRequested())
        return;
    // A volume root has no parent to move to and is never removed: the folder list stays on it.
    if (!isVolumeRoot(folder)) {
        m_main.OpenParentFolder();
        removeFolderChecked(item);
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
    // The folder itself counts among the folders.
    const int folders = static_cast<int>(std::min<qint64>(c.TotalFolders + 1, std::numeric_limits<int>::max()));
    m_progress.setText(
        ProgressLine::TotalEntries,
        QCoreApplication::translate("FolderDeletion", "Total Files to Erase: %1 in %n folder(s)", nullptr, folders)
            .arg(c.TotalFiles));
    m_progress.repaint(ProgressLine::TotalEntries);
    m_progress.setText(
        ProgressLine::lblTotalBytes,
        QCoreApplication::translate("FolderDeletion", "Total Bytes to Erase: %1").arg(GroupedNumber(c.TotalBytes)));
    m_progress.repaint(ProgressLine::lblTotalBytes);
}

void DeletionEngine::AnalyzeFolder(const NativePath& folder)
{
    Plan plan = planFolder(folder, listedIdentity(folder));
    analyze(plan);
}

void DeletionEngine::analyze(Plan& plan, bool showAsCounted)
{
    DeletionCounters& c = run.counters;
    const DeletionCounters before = c;
    const auto take = [&] {
        c.TotalFiles = before.TotalFiles + plan.counts.files;
        c.TotalBytes = before.TotalBytes + plan.counts.bytes;
        c.TotalFolders = before.TotalFolders + plan.counts.subfolders;
    };
    // The totals are shown again as each folder is finished.
    countPlan(plan, eraser.run(), [&] {
        take();
        if (showAsCounted)
            showTotals();
    });
    take();
}

void DeletionEngine::RemoveFolderTree(const NativePath& folder)
{
    const Plan plan = planFolder(folder, listedIdentity(folder));
    if (plan.isEmpty()) {
        eraser.run().recordEnded(plan);
        return;
    }
    removeTree(plan.items.constFirst());
}

void DeletionEngine::removeTree(const PlanItem& item)
{
    const bool cancelledBefore = run.cancelRequested();
    bool ended = false; // the cancel has been answered (message, window closed)
    const NativePath top = item.path.withSlash();
    const qsizetype firstRecord = eraser.run().records().size();
    const auto cancelled = [this, top, firstRecord] {
        eraser.run().record(treeLeft(top, eraser.run().filesErasedUnder(top, firstRecord), RunStop::Cancelled));
    };
    TreeHooks tree;
    tree.beforeFile = [this, &ended, cancelled](const NativePath&) {
        if (!m_progress.cancelVisible()) {
            // The files already in flight are finished and their names gone before the count.
            eraser.FinishFiles();
            eraser.FinishNames();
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
    eraser.run().startItem(item, tree);
    eraser.FinishFiles();
    if (!cancelledBefore && run.cancelRequested() && !ended) {
        // Cancel pressed while a file was erased, or at the question for one of the files.
        eraser.FinishNames();
        cancelled();
        endAfterCancel();
    }
    eraser.FinishNames();
}

bool DeletionEngine::erasePlanned(const Plan& plan)
{
    eraser.run().recordEnded(plan);
    for (qsizetype i = 0; i < plan.items.size(); ++i) {
        if (!m_progress.cancelVisible() || run.cancelRequested()) {
            // The files already in flight are finished, and their names gone, before the count
            // is shown.
            eraser.FinishFiles();
            eraser.run().recordUnreached(plan, i);
            cancelSeenBetweenFiles();
            return false;
        }
        const PlanItem& item = plan.items.at(i);
        if (item.tree) {
            removeTree(item);
            if (run.cancelRequested()) {
                // The tree's cancel has been answered.
                eraser.run().recordUnreached(plan, i + 1);
                return false;
            }
            continue;
        }
        // Not begun when the run was cancelled meanwhile (at the question for a file back).
        const bool begun = eraser.run().startItem(item);
        if (run.cancelRequested()) {
            eraser.FinishFiles();
            eraser.run().recordUnreached(plan, begun ? i + 1 : i);
            endAfterCancel();
            return false;
        }
    }
    eraser.FinishFiles();
    if (run.cancelRequested()) {
        // Cancel at the question for one of the last files, or pressed while they were finishing.
        endAfterCancel();
        return false;
    }
    return true;
}

} // namespace dravik
