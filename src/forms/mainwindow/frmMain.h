#pragma once
// The main window: a drive list and a folder list choose the folder, a multi-select list shows
// its files; the File and Help menus lead to the deletion commands and the secondary windows.
#include "browser/FileList.h"
#include "browser/MainLayout.h"
#include "platform/FileSystem.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QMenu;

namespace dravik {

class FileListModel;
class DeletionEngine;
class MainWindowPort;
class StatusFormView;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Form_Load: placement, start folder, visible, file list, default pointer.
    void Load();

    // 0 = files in order of name, 1 = in order of date.  Only MenuFileSort_Click changes it.
    qint16 SortOrder = SortByName;
    // The special-file warning has been shown since the open folder last changed.
    bool SpecialWarningShown = false;

    // --- What the deletion commands read and drive ---
    // The open folder (Dir1's path), ending with "/".
    NativePath openFolderPath() const { return m_dirPath; }
    // LstDisplay's entries: count, the file's real name, the shown text, the mark.
    int entryCount() const;
    NativePath entryName(int index) const;
    QString entryText(int index) const;
    bool entryMarked(int index) const;
    void markEntry(int index, bool marked = true);
    // Dir1's highlighted entry (the open folder unless the user moved the highlight), as a path
    // ending with "/"; empty when nothing is highlighted.
    NativePath highlightedFolder() const;
    // Opens the highlighted entry (Dir1_Change runs when it differs from the open folder).
    void openHighlightedFolder();
    // Opens the entry just above the highlighted one: the parent of the open folder.  False
    // when there is none (the open folder is its volume's root).
    bool openParentEntry();
    // Lists the open folder's subfolders again (Dir1's refresh).
    void refreshDir1();
    // True while a file list is being built.
    bool buildingFileList() const { return m_buildsRunning > 0; }

    // --- Navigation as the controls do it ---
    // Dir1's path := folder.  False (nothing changes) when it is not a folder; runs Dir1_Change
    // when it differs from the open folder.
    bool setDir1Path(const NativePath& folder);
    // The drive list := the volume with this root (added when the list lacks it); runs
    // Drv_DriveList_Change when the entry changes.
    void setDriveList(const NativePath& volumeRoot);
    // The root of the drive list's selected entry.
    NativePath selectedDrive() const;
    // File1: its path and names (hidden and system files included).
    NativePath File1Path() const { return m_file1Path; }
    const QList<NativePath>& File1Names() const { return m_file1Names; }

    // The deletion engine behind the delete commands, and its progress window.
    DeletionEngine& engine() { return *m_engine; }
    StatusFormView& progressWindow() { return *m_progress; }

    // The layout Form_Resize computed last, in twips (before conversion to pixels).
    const MainLayout& layoutTwips() const { return m_layout; }

    // How Form_Unload ends the process.  The program ends at once; tests put in their own.
    static void setEndProcess(std::function<void()> endProcess);

    // Controls.
    QLabel* Image4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Drv_DriveList = nullptr;
    QListWidget* Dir1 = nullptr;
    QLabel* lblSortedBy = nullptr;
    QLabel* lblFiles = nullptr;
    QListView* LstDisplay = nullptr;
    QLabel* lblAttrLegend = nullptr;

    QMenu* MenuFile = nullptr;
    QAction* MenuFileDelete = nullptr;
    QAction* MenuFileDeleteAll = nullptr;
    QAction* MenuFileHash1 = nullptr;
    QAction* MenuFileRefresh = nullptr;
    QAction* MenuFileHash2 = nullptr;
    QAction* MenuFileSort = nullptr;
    QAction* MenuFileHash3 = nullptr;
    QAction* MenuFileExit = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuHelpContents = nullptr;
    QAction* MenuHelpShowQuickStart = nullptr;
    QAction* MenuHelpHashAbout = nullptr;
    QAction* MenuHelpAbout = nullptr;

public slots:
    // Brought forward at the request of a later instance.
    void restoreAndActivate();

    void FillFileList();
    void MenuFileRefresh_Click();
    void MenuFileSort_Click();
    void MenuFileExit_Click();
    // The deletion commands (built by the deletion engine).
    void MenuFileDelete_Click();
    void MenuFileDeleteAll_Click();
    void LstDisplay_DblClick();

    void Drv_DriveList_Change();
    void Dir1_Change();
    void Dir1_Click();
    void Dir1_KeyPress(int keyAscii);
    void Form_Resize();
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void fillDir1();
    void refreshFile1();
    void showFileCount();
    void applyLayout();
    static void setDefaultPointer();
    // While a deletion runs nothing else may start: the lists, the drive list and the File
    // menu's commands take no input (the progress window's Cancel and the prompts still work).
    void runDeletion(const std::function<void()>& command);
    void setCommandsEnabled(bool enabled);
    bool deletionRunning() const;

    FileListModel* m_model = nullptr;
    MainLayout m_layout;
    NativePath m_dirPath; // Dir1's path, ending with "/"
    NativePath m_file1Path;
    QList<NativePath> m_file1Names;
    quint64 m_buildSerial = 0; // the build that owns LstDisplay
    int m_buildsRunning = 0;
    bool m_loading = false;
    bool m_unloading = false;
    std::unique_ptr<StatusFormView> m_progress;
    std::unique_ptr<MainWindowPort> m_port;
    std::unique_ptr<DeletionEngine> m_engine;
};

} // namespace dravik
