#pragma once
// The main window: a drive list and a folder list choose the folder, a multi-select list shows
// its files; the File and Help menus lead to the deletion commands and the secondary windows.
// The three lists are classes of their own; this window places them and wires them together.
#include "browser/FileList.h"
#include "browser/MainLayout.h"
#include "platform/FileSystem.h"
#include "startup/MarkPlan.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QThread;
class QTimer;

namespace dravik {

class DeletionEngine;
class DriveSelector;
class FileListPanel;
class FolderList;
class MainWindowPort;
class ProgressView;
class StatusFormView;
class WindowThreadServices;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Form_Load: placement, start folder, visible, file list, default pointer.
    void Load();

    // The order of the file list; only MenuFileSort_Click changes it.
    SortOrder sortOrder() const { return m_sortOrder; }
    // The special-file warning has been shown since the open folder last changed.
    bool specialWarningShown() const { return m_specialWarningShown; }
    void setSpecialWarningShown(bool shown) { m_specialWarningShown = shown; }

    FolderList& folderList() const { return *m_folderList; }
    DriveSelector& driveList() const { return *m_driveList; }
    FileListPanel& fileList() const { return *m_fileList; }

    // The deletion engine behind the delete commands, and its progress window.
    DeletionEngine& engine() { return *m_engine; }
    StatusFormView& progressWindow() { return *m_progress; }
    // True from a delete command until its run has ended (the run's thread included).
    bool deletionRunning() const;

    // The layout Form_Resize computed last, in twips (before conversion to pixels).
    const MainLayout& layoutTwips() const { return m_layout; }

    // How Form_Unload ends the process.  The program ends at once; tests put in their own.
    static void setEndProcess(std::function<void()> endProcess);

    // Opens the plan's folder with exactly its files marked (nothing for a folder opened
    // whole) and says which paths were left out.  Ignored while a deletion runs.
    void openAndMark(const MarkPlan& plan);
    // The same for paths handed over by a later start: while a deletion runs they wait for its end.
    void openAndMarkWhenIdle(const MarkPlan& plan);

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
    void MenuFileWipeFreeSpace_Click();
    void MenuFileEraseTrash_Click();
    void LstDisplay_DblClick();

    void Drv_DriveList_Change();
    void Dir1_Change();
    void Dir1_Click();
    // Enter or Return opens the highlighted folder at once; false for any other key, which is
    // left to the folder list.
    bool Dir1_KeyPress(Qt::Key key);
    void Form_Resize();
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files and folders dropped from a file manager are marked as with --mark.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createMenus();
    void showFileCount();
    // The volume's verdict for the open folder, in the line under the file list.
    void showVolumeVerdict();
    void elideVolumeVerdict();
    void applyLayout();
    static void setDefaultPointer();
    // While a deletion runs nothing else may start: the lists, the drive list and the File
    // menu's commands take no input (the progress window's Cancel and the prompts still work).
    // The command runs on a thread of its own; this thread goes back to its events.
    void runDeletion(std::function<void()> command);
    void deletionEnded();
    // What the progress window's Cancel does; before the window is open, the run is asked directly.
    void cancelDeletion();
    // A window destroyed during a run: the run is stopped and served until its thread has ended.
    void stopDeletionNow();
    void setCommandsEnabled(bool enabled);

    SortOrder m_sortOrder = SortOrder::ByName;
    bool m_specialWarningShown = false;

    QLabel* m_backgroundPicture = nullptr; // Image4
    QLabel* m_drivesHeading = nullptr;     // Label2
    DriveSelector* m_driveList = nullptr;  // Drv_DriveList
    QLabel* m_foldersHeading = nullptr;    // Label1
    FolderList* m_folderList = nullptr;    // Dir1
    QLabel* m_sortOrderLabel = nullptr;    // lblSortedBy
    QLabel* m_fileCountLabel = nullptr;    // lblFiles
    FileListPanel* m_fileList = nullptr;   // LstDisplay, with File1's names
    QLabel* m_attributeLegend = nullptr;   // lblAttrLegend
    QLabel* m_volumeVerdict = nullptr;     // lblVolume: what the erase reaches on the folder's volume

    QAction* m_deleteAction = nullptr;     // MenuFileDelete
    QAction* m_deleteAllAction = nullptr;  // MenuFileDeleteAll
    QAction* m_wipeFreeAction = nullptr;   // MenuFileWipeFreeSpace
    QAction* m_eraseTrashAction = nullptr; // MenuFileEraseTrash
    QAction* m_refreshAction = nullptr;    // MenuFileRefresh
    QAction* m_sortAction = nullptr;       // MenuFileSort

    MainLayout m_layout;
    bool m_loading = false;
    bool m_unloading = false;
    // The placement as the window stood once settled after a start that found one saved: the
    // same at the end, the saved one is left as it was (the user did not change it).
    QString m_placementAsPlaced;
    bool m_closeAfterRun = false; // the window was closed during a run: it closes once the run has ended
    QTimer* m_cancelAgain = nullptr;
    std::unique_ptr<StatusFormView> m_progress;
    std::unique_ptr<MainWindowPort> m_port;
    // The two windows as the run's thread reaches them.
    std::unique_ptr<MainWindowPort> m_forwardedPort;
    std::unique_ptr<ProgressView> m_forwardedProgress;
    std::unique_ptr<DeletionEngine> m_engine;
    QThread* m_runThread = nullptr; // the run of a delete command; null between runs
    std::unique_ptr<WindowThreadServices> m_runServices;
};

} // namespace dravik
