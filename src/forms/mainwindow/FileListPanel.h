#pragma once
// The main window's file list: one line per file of the folder shown (date, size, name,
// attribute tag), several of which the user marks for deletion.  It keeps the folder's names
// (hidden and system files included), from which its lines are built.
#include "browser/FileList.h"

#include <QListView>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace dravik {

class FileListModel;
class TabStopDelegate;

class FileListPanel final : public QListView {
    Q_OBJECT
public:
    explicit FileListPanel(QWidget* parent = nullptr);
    ~FileListPanel() override;

    // The folder whose file names the list holds.  Setting it (or refreshing) has the names read
    // afresh by the next build, together with each file's status.
    NativePath namesFolder() const { return m_namesFolder; }
    void setNamesFolder(const NativePath& folder);
    void refreshNames();
    // How many names the last build read from that folder (0 until one has read it).
    int nameCount() const;

    // Replaces the lines with those of the names in `folder`, in the given order.  The folder is
    // read on a thread of its own while events run here; a build started by one of them takes
    // the list over, and this one's reading is abandoned and never shown.  Returns whether a tag
    // with letters was shown (the legend is wanted), or nothing when the build was taken over or
    // the list went away meanwhile.  The list is left disabled.
    std::optional<bool> fill(const NativePath& folder, SortOrder order);
    // True while a build is running.
    bool building() const { return m_buildsRunning > 0; }

    // The lines: count, the file's real name, the shown text, the mark.
    int entryCount() const;
    NativePath entryName(int index) const;
    // The inode of the entry's file when it was listed (0: not known).
    quint64 entryInode(int index) const;
    QString entryText(int index) const;
    bool entryMarked(int index) const;
    void markEntry(int index, bool marked = true);

protected:
    bool event(QEvent* event) override;

private:
    struct Build;

    FileListModel* m_model = nullptr;
    TabStopDelegate* m_delegate = nullptr;
    NativePath m_namesFolder;
    bool m_namesStale = true; // the names are read again by the next build
    // The names of the folder as the last complete build read them.
    std::shared_ptr<const FileListing> m_names;
    quint64 m_buildSerial = 0; // the build that owns the list
    int m_buildsRunning = 0;
    // The reading threads not yet joined (an abandoned one finishes at its next file).
    std::vector<std::pair<std::shared_ptr<Build>, std::thread>> m_threads;
};

} // namespace dravik
