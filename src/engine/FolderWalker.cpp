/*
 * Walks a folder tree by recursion and hands files and folders to the visitor's callbacks. A false
 * result passes straight up through each level, so no leave call comes for the folders still being
 * walked when the walk ends.
 */
#include "engine/FolderWalker.h"

#include "platform/FileSystem.h"

namespace dravik {

namespace {

bool visitFiles(const NativePath& folder, const FolderListing& listing, const FolderVisitor& v)
{
    // Files that are not wanted count as visited, so skipping them does not end the walk.
    if (!v.file || (v.wantFiles && !v.wantFiles(folder)))
        return true;
    for (const NativePath& file : listing.files)
        if (!v.file(file))
            return false;
    return true;
}

} // namespace

bool walkFolder(const NativePath& folder, WalkOrder order, const FolderVisitor& v)
{
    if (v.stopped && v.stopped())
        return false;
    const NativePath path = folder.withSlash();
    // A folder already gone is no failure: its siblings are still walked.
    if (!folderExists(path))
        return true;
    const FolderListing listing = listFolder(path);
    if (v.skippedMount)
        for (const NativePath& mount : listing.mounts)
            v.skippedMount(mount);
    if (order == WalkOrder::FilesFirst && !visitFiles(path, listing, v))
        return false;
    for (const NativePath& sub : listing.subfolders) {
        if (v.enterSubfolder)
            v.enterSubfolder(sub);
        if (!walkFolder(sub, order, v))
            return false;
    }
    if (order == WalkOrder::SubfoldersFirst) {
        if (v.stopped && v.stopped())
            return false;
        if (!visitFiles(path, listing, v))
            return false;
    }
    if (v.leave)
        v.leave(path);
    return true;
}

} // namespace dravik
