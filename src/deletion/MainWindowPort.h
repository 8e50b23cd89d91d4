#pragma once
// What the deletion procedures use of the main window: the open folder, the file list's
// entries and marks, the folder list, and the refresh.
#include "platform/FileSystem.h"

namespace dravik {

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // Dir1's path, ending with "/".
    virtual NativePath FolderPath() = 0;
    // What the open folder was when it was opened and listed (its device and inode).
    virtual FolderId FolderIdentity() = 0;
    // Opens the folder-list entry the user highlighted but did not open (nothing when it is the
    // open folder); opening runs Dir1_Change.
    virtual void OpenHighlightedFolder() = 0;
    // Opens the folder-list entry just above the open one: its parent.  Nothing at a root.
    virtual void OpenParentFolder() = 0;
    // Dir1.Refresh
    virtual void RefreshFolderList() = 0;
    virtual void MenuFileRefresh_Click() = 0;
    virtual void RepaintMainWindow() = 0;

    // LstDisplay: its entries, each with the real name of its file.
    virtual int EntryCount() = 0;
    virtual bool IsMarked(int index) = 0;
    virtual void MarkAllEntries() = 0;
    virtual NativePath EntryName(int index) = 0;
    // The inode of an entry's file when it was listed; 0 when not known.
    virtual quint64 EntryInode(int) { return 0; }
    // The marked entries, in list order: the deletion reads them once.
    struct MarkedEntry {
        NativePath name;
        quint64 inode = 0; // when it was listed; 0: not known
    };
    virtual QList<MarkedEntry> MarkedEntries()
    {
        QList<MarkedEntry> marked;
        const int count = EntryCount();
        for (int i = 0; i < count; ++i)
            if (IsMarked(i))
                marked.append({EntryName(i), EntryInode(i)});
        return marked;
    }

    virtual bool SpecialWarningShown() = 0;
    virtual void SetSpecialWarningShown(bool shown) = 0;
};

} // namespace dravik
