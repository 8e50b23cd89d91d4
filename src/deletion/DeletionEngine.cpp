/*
 * Asks before a deletion, removes emptied folders, and ends a run, either after a cancel or with
 * the list of what was left. The walks take a folder's identity from here first and come back to
 * have the emptied folder removed under that same identity. All of it shares one run with the
 * eraser, which holds its counters and its cancel state. Held names must be finished before a
 * count is read or the main window is refreshed, or files already overwritten would still show.
 */
#include "deletion/DeletionEngine.h"

#include "core/FolderWalker.h"
#include "core/Numbers.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace dravik {

// The eraser takes references into run while it is being built, so run has to stay declared before
// eraser in the class.
DeletionEngine::DeletionEngine(MainWindowPort& main, ProgressView& progress)
    : eraser(run, progress), m_main(main), m_progress(progress)
{
    // The progress window's Cancel asks the run to stop; the loops see it between files.
    m_progress.setCancelHandler([this] { run.requestCancel(); });
    // A folder's names go together, after its files' data (see FileEraser::namesFinished).
    eraser.setHoldNames(true);
}

bool DeletionEngine::Confirm(const QString& question, const QString& warning, const QString& whatGoes)
{
    const bool yes = prompts().confirm(ConfirmRequest{question, warning, whatGoes});
    m_main.RepaintMainWindow();
    return yes;
}

void DeletionEngine::abortedMessage(bool nothingDeleted)
{
    if (nothingDeleted) {
        MsgBox(QCoreApplication::translate("DeletionEngine",
                                           "Deletion process aborted: no files or folders were deleted."),
               MsgButtons::Ok, MsgIcon::Information, QCoreApplication::translate("DeletionEngine", "Deletion Aborted"));
        return;
    }
    // The plural form takes an int, so a 64-bit count is capped rather than wrapped: 3,000,000,000
    // files would be shown as 2,147,483,647.
    const int n = static_cast<int>(std::min<qint64>(run.counters.FilesErased, std::numeric_limits<int>::max()));
    MsgBox(
        QCoreApplication::translate("DeletionEngine", "Deletion process aborted: %n file(s) were deleted.", nullptr, n),
        MsgButtons::Ok, MsgIcon::Exclamation, QCoreApplication::translate("DeletionEngine", "Deletion Aborted"));
}

FolderId DeletionEngine::listedIdentity(const NativePath& folder)
{
    // Both sides get a trailing slash, so "/a" and "/a/" match. The recorded identity reveals a
    // folder swapped since the listing; the fallback below is read now and can only reveal later
    // changes.
    if (folder.withSlash() == m_main.FolderPath().withSlash() && m_main.FolderIdentity().isValid())
        return m_main.FolderIdentity();
    return folderIdOf(folder);
}

void DeletionEngine::folderChangedMessage(const NativePath& folder)
{
    MsgBox(QCoreApplication::translate("DeletionEngine",
                                       "The folder %1 is no longer the folder that was listed: it was moved, removed "
                                       "or replaced by a link.  Nothing was deleted.")
               .arg(folder.shownText()),
           MsgButtons::Ok, MsgIcon::Exclamation, QCoreApplication::translate("DeletionEngine", "Folder Changed"));
    m_main.MenuFileRefresh_Click();
}

bool DeletionEngine::removeFolderChecked(const NativePath& folder, FolderId expected)
{
    const NativePath up = folder.parent();
    // A path without a parent cannot be removed through one.
    if (up.isEmpty())
        return false;
    const FolderHandle parent = openFolderNoFollow(up);
    if (!parent.isOpen())
        return false;
    const QByteArray name = folder.fileName().bytes();
    // Without a valid expected identity this check is skipped and the name alone decides.
    if (expected.isValid()) {
        const FolderHandle self = openSubfolder(parent, name, expected);
        if (!self.isOpen())
            return false;
    }
    return removeFolderIn(parent, name);
}

bool DeletionEngine::removeFolderChecked(const PlanItem& item)
{
    // Already removed by the walk, or never there: nothing to do.
    if (!item.parent || !statEntryAt(item.parent->fd(), item.name).exists)
        return false;
    // The name is opened again under the planned identity, so another folder now bearing that name
    // is left in place.
    const FolderHandle self = openSubfolder(*item.parent, item.name, item.folderId());
    if (!self.isOpen())
        return false;
    return removeFolderIn(*item.parent, item.name);
}

void DeletionEngine::reportLeft()
{
    const QList<LeftItem> left = eraser.left();
    if (left.isEmpty() || run.leftShown)
        return;
    // Set before the dialog opens, so a later call in the same run, such as the one when the
    // running guard ends, does not show the list twice.
    run.leftShown = true;
    LeftListRequest request{QCoreApplication::translate("DeletionEngine", "Not Everything Was Erased"),
                            QCoreApplication::translate("DeletionEngine", "These were chosen but not erased:"),
                            {}};
    for (const LeftItem& item : left) {
        qCWarning(lcErase).noquote() << "left:" << item.path.quotedText() << "-" << item.reason;
        request.items.append(leftEntry(item.path.shownText(), item.reason));
    }
    prompts().showLeft(request);
}

void DeletionEngine::cancelSeenBetweenFiles()
{
    // The count the message gives is what is gone from the disk: the held names go first.
    eraser.FinishNames();
    abortedMessage(false);
    // Callers test the run's cancel state after this returns; a cancel noticed only by the hidden
    // button would otherwise let them go on to the next item.
    run.requestCancel();
    endAfterCancel();
}

void DeletionEngine::endAfterCancel()
{
    // What was overwritten before the cancel loses its name before the window shows the folder.
    eraser.FinishNames();
    m_progress.unload();
    m_main.MenuFileRefresh_Click();
}

} // namespace dravik
