#include "core/FolderWalker.h"
#include "deletion/DeletionEngine.h"
#include "deletion/WhatGoes.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

namespace dravik {

void DeletionEngine::WarnSpecialFiles(const NativePath& file)
{
    warnSpecial(statEntry(file));
}

bool DeletionEngine::warnSpecial(const EntryInfo& info)
{
    // A file whose attributes cannot be read counts as special.
    const bool special = !info.exists || (info.attributes & (AttrReadOnly | AttrHidden | AttrSystem));
    if (!special)
        return false;
    //: "ReadOnly", "Hidden" and "System" are the words the file list shows for these attributes.
    const QString message =
        QCoreApplication::translate(
            "SpecialFiles", "Some files marked to delete have attributes set that indicate they are \"special\" "
                            "files.  Files with attributes such as \"ReadOnly\", \"Hidden\", and \"System\" "
                            "are generally not meant to be deleted.  Sometimes these files can be essential to "
                            "your operating system or other programs and deleting them can have harmful "
                            "consequences.  On the other hand, certain programs (or viruses) may have flagged "
                            "these files improperly.  The main point in this message is to give you the "
                            "opportunity to be absolutely sure you have only marked files that you intend to "
                            "delete since getting them back after deletion will not be possible!") +
        QStringLiteral("\r\r") +
        QCoreApplication::translate("SpecialFiles",
                                    "Are you absolutely sure you want to delete all selected files now?");
    if (MsgBox(message, MsgButtons::YesNo, MsgIcon::Stop,
               QCoreApplication::translate("SpecialFiles", "SPECIAL FILES HAVE BEEN MARKED")) == MsgAnswer::No)
        run.requestCancel();
    m_main.SetSpecialWarningShown(true);
    return true;
}

void DeletionEngine::ScanFolderForSpecialFiles(const NativePath& folder)
{
    FolderVisitor scanning;
    scanning.stopped = [this] { return run.cancelRequested(); };
    m_scanned = ScannedTree{folder.withSlash()};
    scanning.enterSubfolder = [this](const NativePath&) { addCapped(m_scanned.subfolders, 1); };
    // Once the warning has been shown in this folder, no file needs looking at again; each is
    // still counted for the question that follows.  Read from the window once; the scan itself
    // is the only one to set it meanwhile.
    bool warned = m_main.SpecialWarningShown();
    scanning.file = [this, &warned](const FolderHandle& dir, const NativePath& file) {
        addCapped(m_scanned.files, 1);
        if (!warned)
            warned = warnSpecial(statEntryAt(dir.fd(), file.fileName().bytes()));
        return !run.cancelRequested();
    };
    walkFolder(folder, WalkOrder::FilesFirst, scanning, listedIdentity(folder));
}

QString DeletionEngine::wholeFolderLine(const NativePath& folder) const
{
    if (m_scanned.folder.isEmpty() || !(m_scanned.folder == folder.withSlash()))
        return QString();
    return WholeFolderLine(folder.withoutSlash().shownText(), m_scanned.subfolders, m_scanned.files);
}

} // namespace dravik
