#include "core/FolderWalker.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SysCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace dravik {

namespace {

bool visitFiles(const FolderHandle& folder, const FolderListing& listing, const FolderVisitor& v)
{
    if (!v.file || (v.wantFiles && !v.wantFiles(folder.path())))
        return true;
    for (const NativePath& file : listing.files)
        if (!v.file(folder, file))
            return false;
    return true;
}

bool walkOpen(const FolderHandle* parent, const FolderHandle& folder, WalkOrder order, const FolderVisitor& v)
{
    const FolderListing listing = listFolderAt(folder);
    if (order == WalkOrder::FilesFirst && !visitFiles(folder, listing, v))
        return false;
    if (v.notEntered)
        for (const NativePath& mount : listing.otherMounts)
            v.notEntered(mount, EXDEV);
    for (qsizetype i = 0; i < listing.subfolders.size(); ++i) {
        const NativePath& sub = listing.subfolders.at(i);
        if (v.stopped && v.stopped())
            return false;
        if (v.enterSubfolder)
            v.enterSubfolder(sub);
        const FolderHandle child = openSubfolder(folder, sub.fileName().bytes(), listing.subfolderIds.at(i));
        if (!child.isOpen()) {
            // Gone meanwhile: nothing to walk.  Changed: not entered, and said so.
            if (child.error() != ENOENT && v.notEntered)
                v.notEntered(sub.withSlash(), child.error());
            continue;
        }
        if (!walkOpen(&folder, child, order, v))
            return false;
    }
    if (order == WalkOrder::SubfoldersFirst) {
        if (v.stopped && v.stopped())
            return false;
        if (!visitFiles(folder, listing, v))
            return false;
    }
    if (v.leave)
        v.leave(parent, folder);
    return true;
}

} // namespace

bool walkFolder(const NativePath& folder, WalkOrder order, const FolderVisitor& v, FolderId expected)
{
    if (v.stopped && v.stopped())
        return false;
    const NativePath path = folder.withSlash();
    if (!folderExists(path)) {
        // A folder chosen by identity that is no longer there as a folder (moved away, or a link
        // in its place) is said to be so, not walked as an empty one.
        if (expected.isValid() && v.notEntered)
            v.notEntered(path, entryExists(path.withoutSlash()) ? ESTALE : ENOENT);
        return true;
    }
    // The top folder is opened from its parent, so that it can be removed through it at the end.
    const NativePath up = path.parent();
    const FolderHandle parent = up.isEmpty() ? FolderHandle() : openFolderNoFollow(up);
    return walkFolderIn(parent.isOpen() ? &parent : nullptr, path, order, v, expected);
}

bool walkFolderIn(const FolderHandle* parent, const NativePath& folder, WalkOrder order, const FolderVisitor& v,
                  FolderId expected)
{
    if (v.stopped && v.stopped())
        return false;
    const NativePath path = folder.withSlash();
    FolderHandle top = parent ? openSubfolder(*parent, path.fileName().bytes(), expected) : openFolderNoFollow(path);
    if (top.isOpen() && expected.isValid() && !(top.id() == expected))
        top = FolderHandle::failed(path, ESTALE);
    if (!top.isOpen()) {
        // Gone: nothing to walk (said so only for a folder chosen by identity).  Changed: not
        // entered, and said so.
        if (v.notEntered && (top.error() != ENOENT || expected.isValid()))
            v.notEntered(path, top.error() == ENOTDIR || top.error() == ELOOP ? ESTALE : top.error());
        return true;
    }
    return walkOpen(parent, top, order, v);
}

bool removeFolderIn(const FolderHandle& parent, const QByteArray& name)
{
    if (sysCalls().unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR) != 0) {
        qCWarning(lcWalk).noquote() << "remove folder:" << (parent.path() / name).quotedText()
                                    << "failed:" << systemReason(errno);
        return false;
    }
    qCDebug(lcWalk).noquote() << "removed folder" << (parent.path() / name).quotedText();
    return true;
}

} // namespace dravik
