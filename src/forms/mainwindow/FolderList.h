#pragma once
// The main window's folder list: the open folder's volume root and each folder down to the
// open one, then the open folder's subfolders.  Opening an entry makes it the open folder.
#include "platform/FileSystem.h"

#include <QListWidget>

namespace dravik {

class FolderList final : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    static bool isFolder(const NativePath& path);

    // The open folder, ending with "/"; empty before one is opened.
    NativePath path() const { return m_path; }
    // What the open folder was when it was opened (device and inode).
    FolderId identity() const { return m_id; }
    // Opens the folder.  False (nothing changes) when it is not a folder; emits pathChanged
    // when it differs from the open folder.
    bool setPath(const NativePath& folder);

    // The highlighted entry (the open folder unless the user moved the highlight), as a path
    // ending with "/"; empty when nothing is highlighted.
    NativePath highlightedFolder() const;
    // Opens the highlighted entry.
    void openHighlightedFolder();
    // Opens the entry just above the highlighted one: the parent of the open folder.  False
    // when there is none (the open folder is its volume's root).
    bool openParentEntry();
    // Lists the open folder's subfolders again; a highlight the user moved stays on its entry
    // when that entry is still there.
    void refresh();

signals:
    // The open folder changed.
    void pathChanged();

private:
    void fill();

    NativePath m_path; // ends with "/"
    FolderId m_id;
    quint64 m_fillSerial = 0; // the fill that owns the entries
};

} // namespace dravik
