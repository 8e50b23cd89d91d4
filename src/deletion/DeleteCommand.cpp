#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "core/Plan.h"
#include "deletion/DeletionEngine.h"
#include "deletion/Progress.h"
#include "deletion/WhatGoes.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"

#include <QCoreApplication>

namespace dravik {

namespace {
const QString CR = QStringLiteral("\r");

// A file for the folder questions: any entry that is not a folder, hidden or not, whatever its
// kind or number of links.  The folder erase takes each of them (a name whose data is shared
// with names elsewhere goes as a name only), and the folder is not empty while one is there.
bool holdsFileToErase(const NativePath& folder)
{
    return folderHoldsFile(folder);
}
} // namespace

void DeletionEngine::MenuFileDeleteAll_Click()
{
    if (isRunning())
        return;
    {
        RunningGuard guard(*this);
        // Every entry in one selection: marking row by row grows with the square of the count,
        // and a folder of 100,000 files would never reach the question.
        m_main.MarkAllEntries();
    }
    MenuFileDelete_Click();
}

void DeletionEngine::MenuFileDelete_Click()
{
    // Only one deletion at a time: a second one let through by a pending event is refused.
    if (isRunning())
        return;
    RunningGuard guard(*this);

    run.restart();
    // Read once per run: a change to the settings file takes effect at the next deletion.
    eraser.setVerify(ReadVerifyErase(IniPath));
    m_main.OpenHighlightedFolder();
    const NativePath folder = m_main.FolderPath().withSlash();
    // The folder is held open from here to the end of the run, and only if it is still the one
    // that was listed: moving it, or putting a link in its place, cannot redirect the erase.
    FolderHandle dir = openFolderNoFollow(folder);
    const FolderId listed = m_main.FolderIdentity();
    if (!dir.isOpen() || (listed.isValid() && !(dir.id() == listed))) {
        folderChangedMessage(folder);
        return;
    }
    const QString pseudo = pseudoFileSystemOf(dir);
    if (!pseudo.isEmpty()) {
        MsgBox(QCoreApplication::translate("DeleteCommand",
                                           "%1 lies on %2, a file system of the kernel's settings and information, "
                                           "not of data on a disk.  Dravik does not erase anything there.  Nothing "
                                           "was deleted.")
                   .arg(folder.shownText(), pseudo),
               MsgButtons::Ok, MsgIcon::Stop, QCoreApplication::translate("DeleteCommand", "Nothing Deleted"));
        return;
    }

    // Counting pass, over the marked entries read in one go (the marks cannot change while a
    // deletion runs).  The plan pins each marked file as it was listed (or, where the list did
    // not know, as it is now, before the question): what stands under its name later and is not
    // that file is not touched, and a name with nothing under it now is never acted on.
    QList<MarkedName> names;
    for (const MainWindowPort::MarkedEntry& entry : m_main.MarkedEntries())
        names.append({entry.name.bytes(), entry.inode});
    const auto shared = std::make_shared<const FolderHandle>(std::move(dir));
    Plan plan = planMarked(shared, names);
    countPlan(plan, eraser.run());
    // Every marked entry is counted, as the list showed it.
    run.counters.TotalFiles = names.size();
    run.counters.TotalBytes = plan.counts.bytes;
    // Each marked entry in the list's order, as the look found it: one gone since counts as
    // special too, its attributes cannot be read.
    QHash<QByteArray, EntryInfo> looked;
    for (const PlanItem& item : std::as_const(plan.items))
        looked.insert(item.name, item.info);
    bool warned = m_main.SpecialWarningShown();
    for (const MarkedName& name : std::as_const(names)) {
        if (!warned)
            warned = warnSpecial(looked.value(name.name));
        if (run.cancelRequested()) {
            abortedMessage(true);
            return;
        }
    }

    if (run.counters.TotalFiles == 0) {
        nothingMarked(folder);
        return;
    }

    // Marked files.
    const QString whatGoes =
        MarkedFilesLine(run.counters.TotalFiles, run.counters.TotalBytes, folder.withoutSlash().shownText());
    if (!Confirm(CR + QCoreApplication::translate("DeleteCommand", "Delete all selected files now?"),
                 QCoreApplication::translate("DeleteCommand",
                                             "Answering \"Yes\" will PERMANENTLY delete all the files that are "
                                             "marked.  Be absolutely sure that only the file(s) you want to have "
                                             "PERMANENTLY deleted are marked."),
                 whatGoes))
        return;

    m_progress.setText(
        ProgressLine::TotalEntries,
        QCoreApplication::translate("DeleteCommand", "Total Files to Erase: %1").arg(run.counters.TotalFiles));
    m_progress.repaint(ProgressLine::TotalEntries);
    m_progress.setText(ProgressLine::lblTotalBytes,
                       QCoreApplication::translate("DeleteCommand", "Total Bytes to Erase: %1")
                           .arg(GroupedNumber(run.counters.TotalBytes)));
    if (run.counters.TotalFiles == 1)
        m_progress.setVisible(ProgressLine::lblFilesErased, false);
    m_progress.repaint(ProgressLine::lblTotalBytes);

    // Erase pass, over the entries planned above, each through its pin.
    if (!erasePlanned(plan))
        return;

    eraser.FinishNames();
    FinishProgress(m_progress, [this] { m_main.MenuFileRefresh_Click(); });
    emptyFolderRemoval(folder);
    reportLeft();
}

void DeletionEngine::emptyFolderRemoval(NativePath folder)
{
    for (;;) {
        if (holdsFileToErase(folder) || HasSubfolders(folder) || isVolumeRoot(folder))
            return;
        if (!Confirm(
                QCoreApplication::translate("DeleteCommand",
                                            "The following folder is empty, and no subfolders exist.  Would "
                                            "you like to remove it now?") +
                    CR + CR + folder.shownText(),
                QCoreApplication::translate("DeleteCommand", "Answering \"Yes\" will PERMANENTLY remove the folder.")))
            return;
        m_main.OpenParentFolder();
        removeFolderChecked(folder, {});
        m_main.RefreshFolderList();
        const NativePath next = m_main.FolderPath().withSlash();
        // The folder list did not move to a parent: asking again would be about the same folder.
        if (next == folder)
            return;
        folder = next;
    }
}

void DeletionEngine::nothingMarked(const NativePath& folder)
{
    ScanFolderForSpecialFiles(folder);
    if (run.cancelRequested()) {
        abortedMessage(true);
        return;
    }
    const QString path = folder.shownText();
    const QString whatGoes = wholeFolderLine(folder);
    const QString treeWarning = QCoreApplication::translate(
        "DeleteCommand", "Answering \"Yes\" will PERMANENTLY delete/remove the above folder, the folders beneath it, "
                         "AND any and ALL files that may be in those folders!");
    if (!holdsFileToErase(folder) && !HasSubfolders(folder)) {
        emptyFolderRemoval(folder);
        return;
    }
    if (!holdsFileToErase(folder) && HasSubfolders(folder)) {
        if (Confirm(QCoreApplication::translate("DeleteCommand",
                                                "Delete the following folder and all the subfolders beneath it?") +
                        CR + CR + path,
                    treeWarning, whatGoes))
            DeleteFolder(folder);
        return;
    }
    if (holdsFileToErase(folder) && HasSubfolders(folder)) {
        if (Confirm(QCoreApplication::translate("DeleteCommand",
                                                "No files selected.  Delete the following folder and all the "
                                                "subfolders beneath it?") +
                        CR + CR + path,
                    treeWarning, whatGoes))
            DeleteFolder(folder);
        return;
    }
    if (holdsFileToErase(folder) && !HasSubfolders(folder)) {
        if (Confirm(QCoreApplication::translate("DeleteCommand",
                                                "No files selected.  Delete all the files shown in the following "
                                                "folder now?") +
                        CR + CR + path,
                    QCoreApplication::translate("DeleteCommand",
                                                "Answering \"Yes\" will PERMANENTLY delete ALL the files!"),
                    whatGoes))
            DeleteFolder(folder);
        return;
    }
}

} // namespace dravik
