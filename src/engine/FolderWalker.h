#pragma once
// One folder walker for the special-file scan, the analysis and the tree removal.  It never
// follows a link to a folder (a link is among the files) and never enters another mounted file
// system; each folder's entries come ordered by name without regard to case.
#include "platform/NativePath.h"

#include <functional>

namespace dravik {

enum class WalkOrder {
    FilesFirst,      // a folder's files, then its subfolders
    SubfoldersFirst, // each subtree whole, then the folder's own files (files before their folder)
};

struct FolderVisitor {
    // Asked before each folder and, in SubfoldersFirst order, again before its files: true ends
    // the walk.
    std::function<bool()> stopped;
    // A subfolder is about to be walked.
    std::function<void(const NativePath& subfolder)> enterSubfolder;
    // Whether this folder's files are to be visited at all.
    std::function<bool(const NativePath& folder)> wantFiles;
    // One file (any entry that is not a real folder); false ends the walk.
    std::function<bool(const NativePath& file)> file;
    // After the folder's subfolders and files, with the folder's path ending with "/".
    std::function<void(const NativePath& folder)> leave;
    // A subfolder where another file system is mounted: it is not walked.
    std::function<void(const NativePath& mountPoint)> skippedMount;
};

// Walks the tree below folder (which must be a real folder: a link or a missing folder is not
// walked).  Returns false when the visitor ended the walk.
bool walkFolder(const NativePath& folder, WalkOrder order, const FolderVisitor& visitor);

} // namespace dravik
