#pragma once
// The main window's file list: one line per file of the folder shown (date, size, name,
// attribute tag), several of which the user marks for deletion.  It keeps the folder's names
// (hidden and system files included), from which its lines are built.
#include "browser/FileList.h"

#include <QListView>

#include <optional>

namespace dravik {

class FileListModel;
class TabStopDelegate;

class FileListPanel final : public QListView {
    Q_OBJECT
public:
    explicit FileListPanel(QWidget* parent = nullptr);

    // The folder whose file names the list holds; setting it reads the names.
    NativePath namesFolder() const { return m_namesFolder; }
    void setNamesFolder(const NativePath& folder);
    // Reads the names of that folder again.
    void refreshNames();
    int nameCount() const { return static_cast<int>(m_names.size()); }

    // Replaces the lines with those of the names in `folder`, in the given order.  Events run
    // between files; a build started by one of them takes the list over and this one stops.
    // Returns whether a tag with letters was shown (the legend is wanted), or nothing when the
    // build was taken over or the list went away meanwhile.  The list is left disabled.
    std::optional<bool> fill(const NativePath& folder, SortOrder order);
    // True while a build is running.
    bool building() const { return m_buildsRunning > 0; }

    // The lines: count, the file's real name, the shown text, the mark.
    int entryCount() const;
    NativePath entryName(int index) const;
    QString entryText(int index) const;
    bool entryMarked(int index) const;
    void markEntry(int index, bool marked = true);

private:
    FileListModel* m_model = nullptr;
    TabStopDelegate* m_delegate = nullptr;
    NativePath m_namesFolder;
    QList<NativePath> m_names;
    quint64 m_buildSerial = 0; // the build that owns the list
    int m_buildsRunning = 0;
};

} // namespace dravik
