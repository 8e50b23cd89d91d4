#pragma once
// One folder walker for the special-file scan, the analysis and the tree removal.  It works on
// open folders: each subfolder is opened from its parent without following a link and only if
// it is still the folder that was listed, so a folder swapped for a link (or for another folder)
// is never entered, and depth is not limited by the length of a path.  It never enters another
// mounted file system; each folder's entries come ordered by name without regard to case.
#include "platform/FileSystem.h"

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
    // One file (any entry that is not a real folder) of the open folder; false ends the walk.
    std::function<bool(const FolderHandle& folder, const NativePath& file)> file;
    // After the folder's subfolders and files; parent is null for a top folder without one ("/").
    std::function<void(const FolderHandle* parent, const FolderHandle& folder)> leave;
    // A folder that was not walked: it changed after it was listed (error ESTALE, ELOOP,
    // ENOTDIR ...) or it is the root of another mounted file system (error EXDEV).
    std::function<void(const NativePath& folder, int error)> notEntered;
};

// Walks the tree below folder, which must be a real folder and, when expected is valid, still
// the one of that identity.  Returns false when the visitor ended the walk.
bool walkFolder(const NativePath& folder, WalkOrder order, const FolderVisitor& visitor, FolderId expected = {});

// The same from the open folder the tree lies in (null: a volume's root, opened by its path):
// the top is opened from it without following a link, and only as the folder expected.
bool walkFolderIn(const FolderHandle* parent, const NativePath& folder, WalkOrder order, const FolderVisitor& visitor,
                  FolderId expected = {});

// Removes the empty folder name of an open parent; false (logged) when it could not.
bool removeFolderIn(const FolderHandle& parent, const QByteArray& name);

} // namespace dravik
