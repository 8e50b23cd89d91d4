#include "forms/mainwindow/frmMain.h"

#include "deletion/DeletionEngine.h"
#include "forms/deletion/StatusForm.h"
#include "forms/deletion/WindowThread.h"
#include "forms/mainwindow/DriveSelector.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/secondary/HelpMenu.h"
#include "platform/Log.h"
#include "platform/Pause.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/VolumeVerdict.h"
#include "platform/Volumes.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"
#include "ui/Look.h"
#include "ui/Resources.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace dravik {

namespace {

// How often paths handed over during a deletion look again whether it has ended.
constexpr int IdleRetryMs = 250;
// While a closed window waits for its run, the cancel is asked again this often: a run that had
// not yet reset its state when the first request came would otherwise not see it.
constexpr int CancelAgainMs = 100;

std::function<void()>& endProcessHook()
{
    // Ends at once: no other window runs its closing handlers, no loop keeps erasing.
    static std::function<void()> hook = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    return hook;
}

// The main window as the deletion engine drives it.
class frmMainPort final : public MainWindowPort {
public:
    explicit frmMainPort(frmMain& window) : w(window) {}
    NativePath FolderPath() override { return w.folderList().path(); }
    FolderId FolderIdentity() override { return w.folderList().identity(); }
    void OpenHighlightedFolder() override { w.folderList().openHighlightedFolder(); }
    void OpenParentFolder() override { w.folderList().openParentEntry(); }
    void RefreshFolderList() override { w.folderList().refresh(); }
    void MenuFileRefresh_Click() override { w.MenuFileRefresh_Click(); }
    void RepaintMainWindow() override { w.repaint(); }
    int EntryCount() override { return w.fileList().entryCount(); }
    bool IsMarked(int index) override { return w.fileList().entryMarked(index); }
    quint64 EntryInode(int index) override { return w.fileList().entryInode(index); }
    void MarkAllEntries() override { w.fileList().selectAll(); }
    NativePath EntryName(int index) override { return w.fileList().entryName(index); }
    bool SpecialWarningShown() override { return w.specialWarningShown(); }
    void SetSpecialWarningShown(bool shown) override { w.setSpecialWarningShown(shown); }

private:
    frmMain& w;
};

QPixmap blueGradient()
{
    QPixmap pm(64, 256);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0.0, QColor(0, 0, 128));
    g.setColorAt(1.0, QColor(90, 150, 235));
    p.fillRect(pm.rect(), g);
    return pm;
}

// The local paths of a drag, or none when anything in it is not a local file.
QList<NativePath> droppedPaths(const QMimeData* data)
{
    QList<NativePath> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths.append(NativePath::fromDisplay(url.toLocalFile()));
    }
    return paths;
}

// Never a move: the file manager would then delete its own copies of what was dropped.
void acceptWithoutMove(QDropEvent* event)
{
    event->setDropAction(event->possibleActions() & Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
    event->accept();
}

// The legend stands on the light end of the gradient: a shade of navy behind its text keeps the
// white letters readable there.
const QColor LegendShade(0, 0, 64, 100);

QLabel* whiteLabel(QWidget* parent, const char* objectName, const QString& caption, const QColor& shade = {})
{
    QLabel* l = shade.isValid() ? new ShadedLabel(caption, shade, parent) : new QLabel(caption, parent);
    l->setObjectName(QLatin1String(objectName));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), std::max(0, twipsToPixelsX(width)),
                   std::max(0, twipsToPixelsY(height)));
}

} // namespace

void frmMain::setEndProcess(std::function<void()> endProcess)
{
    endProcessHook() = std::move(endProcess);
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Dravik"));
    initDravikResources();
    applyDesignPalette(this);
    showFocusRing();
    fitWindowsWhenShown();
    // Where the user left it, partly off the screen too, as long as it can be dragged back.
    setProperty(KeepsReachablePlace, true);
    setWindowIcon(QIcon(QStringLiteral(":/dravik.png")));
    QFont f = QApplication::font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    m_layout = designLayout();
    createControls();
    createMenus();
    applyDesignPalette(this); // again, for the menus' windows
    m_progress = std::make_unique<StatusFormView>(this);
    m_port = std::make_unique<frmMainPort>(*this);
    // The engine runs on a thread of its own: it reaches both windows through this thread.
    const WindowThread here(this);
    m_forwardedPort = std::make_unique<WindowThreadMainWindow>(*m_port, here);
    m_forwardedProgress = std::make_unique<WindowThreadProgressView>(*m_progress, here);
    m_engine = std::make_unique<DeletionEngine>(*m_forwardedPort, *m_forwardedProgress);
    m_cancelAgain = new QTimer(this);
    m_cancelAgain->setInterval(CancelAgainMs);
    connect(m_cancelAgain, &QTimer::timeout, this, [this] { cancelDeletion(); });
    setAcceptDrops(true);
    // Design placement of the outer rectangle: left 165, top 750, 8610 by 6345 twips.  The native
    // window comes first, so that the window manager can tell its frame before it is shown.
    winId();
    QtTwipsWindow design(this);
    design.setLeft(165);
    design.setTop(750);
    design.setWidth(8610);
    design.setHeight(6345);
}

frmMain::~frmMain()
{
    stopDeletionNow();
}

bool frmMain::deletionRunning() const
{
    // The engine's own flag is read only when no run thread could be writing it.
    return m_runThread || (m_engine && m_engine->isRunning());
}

void frmMain::setCommandsEnabled(bool enabled)
{
    for (QAction* a :
         {m_deleteAction, m_deleteAllAction, m_refreshAction, m_sortAction, m_wipeFreeAction, m_eraseTrashAction})
        a->setEnabled(enabled);
    m_driveList->setEnabled(enabled);
    m_folderList->setEnabled(enabled);
    m_fileList->setEnabled(enabled && !m_fileList->building());
}

void frmMain::runDeletion(std::function<void()> command)
{
    if (deletionRunning())
        return;
    setCommandsEnabled(false);
    m_runServices = std::make_unique<WindowThreadServices>(WindowThread(this));
    m_runThread = QThread::create(command);
    m_runThread->setParent(this);
    m_runThread->setObjectName(QStringLiteral("deletion"));
    connect(m_runThread, &QThread::finished, this, &frmMain::deletionEnded);
    m_runThread->start();
    if (m_runThread->isRunning() || m_runThread->isFinished())
        return; // deletionEnded follows the run
    // No thread could be made (Qt has written the system's reason): the run is made here, and
    // the window waits for it.
    qCWarning(lcWindow) << "no thread could be started for the deletion: it runs on the window's thread";
    delete std::exchange(m_runThread, nullptr);
    m_runServices.reset();
    QPointer<frmMain> self(this);
    command();
    if (self)
        setCommandsEnabled(true);
}

void frmMain::deletionEnded()
{
    if (!m_runThread)
        return;
    // The thread has emitted finished: what is left of its end takes no time.
    m_runThread->wait();
    std::exchange(m_runThread, nullptr)->deleteLater();
    m_cancelAgain->stop();
    m_runServices.reset();
    setCommandsEnabled(true);
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        close();
    }
}

void frmMain::cancelDeletion()
{
    if (StatusForm* form = m_progress->form(); form && form->cancelShown())
        form->btnCancel_Click();
    else
        m_engine->run.requestCancel();
}

void frmMain::stopDeletionNow()
{
    if (!m_runThread)
        return;
    m_closeAfterRun = false;
    cancelDeletion();
    // The run may be waiting for an answer from this thread: events go on while it ends (and
    // may deliver its end meanwhile).
    const QPointer<QThread> thread(m_runThread);
    while (thread && !thread->wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    deletionEnded();
}

void frmMain::MenuFileDelete_Click()
{
    runDeletion([this] { m_engine->MenuFileDelete_Click(); });
}

void frmMain::MenuFileDeleteAll_Click()
{
    runDeletion([this] { m_engine->MenuFileDeleteAll_Click(); });
}

void frmMain::MenuFileWipeFreeSpace_Click()
{
    runDeletion([this] { m_engine->WipeFreeSpace(); });
}

void frmMain::MenuFileEraseTrash_Click()
{
    runDeletion([this] { m_engine->EraseTrash(); });
}

void frmMain::LstDisplay_DblClick()
{
    runDeletion([this] { m_engine->LstDisplay_DblClick(); });
}

void frmMain::createControls()
{
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(pal);
    setCentralWidget(client);

    m_backgroundPicture = new QLabel(client);
    m_backgroundPicture->setObjectName(QStringLiteral("Image4"));
    m_backgroundPicture->setPixmap(blueGradient());
    m_backgroundPicture->setScaledContents(true);

    m_drivesHeading = whiteLabel(client, "Label2", tr("Drives:"));
    m_drivesHeading->move(twipsToPixelsX(150), twipsToPixelsY(50));
    m_drivesHeading->adjustSize();

    m_driveList = new DriveSelector(client);
    m_driveList->setAccessibleName(tr("Drive"));
    m_driveList->setAccessibleDescription(tr("The mounted volume whose folders are shown"));
    m_drivesHeading->setBuddy(m_driveList);
    connect(m_driveList, &QComboBox::currentIndexChanged, this, [this] { Drv_DriveList_Change(); });

    m_foldersHeading = whiteLabel(client, "Label1", tr("Folders:"));
    m_foldersHeading->move(twipsToPixelsX(150), twipsToPixelsY(645));
    m_foldersHeading->adjustSize();

    m_folderList = new FolderList(client);
    m_folderList->setAccessibleName(tr("Folders"));
    m_folderList->setAccessibleDescription(tr("The open folder's path from the volume's root, then its subfolders"
                                              "; Enter opens the highlighted folder"));
    m_foldersHeading->setBuddy(m_folderList);
    m_folderList->installEventFilter(this);
    connect(m_folderList, &FolderList::pathChanged, this, [this] { Dir1_Change(); });
    connect(m_folderList, &QListWidget::itemClicked, this, [this] { Dir1_Click(); });

    m_sortOrderLabel = whiteLabel(client, "lblSortedBy", tr("Sorted By: File Name"));
    m_sortOrderLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_fileCountLabel = whiteLabel(client, "lblFiles", tr("Files: 0"));

    m_fileList = new FileListPanel(client);
    m_fileList->setAccessibleName(tr("Files in this folder"));
    m_fileList->setAccessibleDescription(
        tr("Mark files, then press Delete to erase them, or Shift+Delete to erase all files shown"));
    m_fileCountLabel->setBuddy(m_fileList);
    QFont regular = font();
    regular.setBold(false);
    m_fileList->setFont(regular);
    connect(m_fileList, &QListView::doubleClicked, this, [this] { LstDisplay_DblClick(); });

    //: The letters are those of the file list's tags, which stay the same in every language.
    m_attributeLegend =
        whiteLabel(client, "lblAttrLegend", tr("H = Hidden  |   R = Readonly   |   S = System"), LegendShade);
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    m_attributeLegend->setFont(arial);
    m_attributeLegend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_attributeLegend->hide();

    // One plain line, never a dialog: the whole text stays in the tooltip when it is cut short.
    m_volumeVerdict = whiteLabel(client, "lblVolume", QString());
    m_volumeVerdict->setFont(regular);
    m_volumeVerdict->setTextFormat(Qt::PlainText);
    m_volumeVerdict->setWordWrap(false);

    m_backgroundPicture->lower();
    applyLayout();
}

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(QApplication::font());
    // The menus' items are found by the names they carry (objectName); the commands that change
    // state while a deletion runs are kept to switch them off.
    const auto item = [](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    m_deleteAction = item(file, "MenuFileDelete", tr("&Delete Selected Items"), Qt::Key_Delete);
    m_deleteAllAction = item(file, "MenuFileDeleteAll", tr("Delete &All Files Shown"), Qt::SHIFT | Qt::Key_Delete);
    separator(file, "MenuFileHash1");
    m_refreshAction = item(file, "MenuFileRefresh", tr("&Refresh"), Qt::Key_F5);
    separator(file, "MenuFileHash2");
    m_sortAction = item(file, "MenuFileSort", tr("Sort By Date"), Qt::CTRL | Qt::Key_S);
    // What was deleted before Dravik: the free space of the open folder's volume, and the trash.
    separator(file, "MenuFileHashBefore");
    m_wipeFreeAction = item(file, "MenuFileWipeFreeSpace", tr("Wipe &Free Space..."));
    m_eraseTrashAction = item(file, "MenuFileEraseTrash", tr("Erase the &Trash..."));
    separator(file, "MenuFileHash3");
    QAction* exit = item(file, "MenuFileExit", tr("E&xit"));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    QAction* contents = item(help, "MenuHelpContents", tr("&Contents"), Qt::Key_F1);
    QAction* quickStart = item(help, "MenuHelpShowQuickStart", tr("Show &Quick Start Information"));
    separator(help, "MenuHelpHashAbout");
    QAction* about = item(help, "MenuHelpAbout", tr("&About"));

    connect(m_deleteAction, &QAction::triggered, this, [this] { MenuFileDelete_Click(); });
    connect(m_deleteAllAction, &QAction::triggered, this, [this] { MenuFileDeleteAll_Click(); });
    connect(m_refreshAction, &QAction::triggered, this, [this] { MenuFileRefresh_Click(); });
    connect(m_sortAction, &QAction::triggered, this, [this] { MenuFileSort_Click(); });
    connect(m_wipeFreeAction, &QAction::triggered, this, [this] { MenuFileWipeFreeSpace_Click(); });
    connect(m_eraseTrashAction, &QAction::triggered, this, [this] { MenuFileEraseTrash_Click(); });
    connect(exit, &QAction::triggered, this, [this] { MenuFileExit_Click(); });
    connect(contents, &QAction::triggered, this, [this] { MenuHelpContents_Click(this); });
    connect(quickStart, &QAction::triggered, this, [this] { MenuHelpShowQuickStart_Click(this); });
    connect(about, &QAction::triggered, this, [this] { MenuHelpAbout_Click(this); });
}

// ---------------------------------------------------------------- loading and unloading

namespace {
constexpr int PlacementSettleMs = 1000;
}

void frmMain::Load()
{
    m_loading = true; // the handlers below build the list once, at the end
    winId();          // a native window, so the frame is known where the platform can tell it before showing
    QtTwipsWindow window(this);
    WindowPosition(window, Placement::Restore);

    // A start folder that exists opens (with or without a closing "/"); an empty one, or one
    // that is not a folder, opens the root of the volume it would lie on.
    const NativePath start = StartFolder.isEmpty() ? NativePath() : resolveFolder(StartFolder);
    if (!start.isEmpty() && FolderList::isFolder(start)) {
        m_driveList->select(volumeRootOf(start));
        m_folderList->setPath(start);
    } else {
        const NativePath base = start.isEmpty() ? NativePath::fromDisplay(QDir::currentPath()).withSlash() : start;
        const NativePath root = volumeRootOf(base);
        m_driveList->select(root);
        m_folderList->setPath(root);
    }
    if (m_folderList->path().isEmpty()) // nothing could be opened: stay on "/"
        m_folderList->setPath("/");
    showFileCount();
    const bool placementSaved = PlacementSaved(window);
    show();
    if (placementSaved) {
        // Looked at once the window manager has framed and placed the window.
        QTimer::singleShot(PlacementSettleMs, this, [this] {
            if (!m_unloading)
                m_placementAsPlaced = CurrentPlacement(QtTwipsWindow(this));
        });
    }
    m_loading = false;
    Dir1_Change();
    setDefaultPointer();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_runThread) {
        // The run still reads the window and asks through it: it is stopped as Cancel stops it,
        // and the window closes when its thread has ended (deletionEnded).
        event->ignore();
        m_closeAfterRun = true;
        cancelDeletion();
        m_cancelAgain->start();
        return;
    }
    if (!m_unloading)
        Form_Unload();
    event->accept();
}

void frmMain::MenuFileExit_Click()
{
    close();
}

void frmMain::Form_Unload()
{
    m_unloading = true;
    WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("File Pattern"), QString(), IniPath);
    if (isMinimized() || isMaximized()) {
        // The window system may apply the normal state later; the placement saved is the
        // normal one either way.
        const QRect normal = normalGeometry();
        showNormal();
        if (normal.isValid() && geometry() != normal)
            setGeometry(normal);
    }
    QtTwipsWindow window(this);
    if (m_placementAsPlaced.isEmpty() || CurrentPlacement(window) != m_placementAsPlaced)
        WindowPosition(window, Placement::Save);
    if (endProcessHook())
        endProcessHook()();
}

void frmMain::openAndMark(const MarkPlan& plan)
{
    if (deletionRunning())
        return;
    QPointer<frmMain> self(this);
    if (!plan.folder.isEmpty()) {
        if (plan.folder != m_folderList->path()) {
            m_driveList->select(volumeRootOf(plan.folder));
            m_folderList->setPath(plan.folder); // Dir1_Change builds the list with nothing marked
        } else {
            // The same folder: the files may be newer than its list, and old marks must go.
            MenuFileRefresh_Click();
        }
        if (!self)
            return;
        QSet<NativePath> wanted(plan.names.begin(), plan.names.end());
        int first = -1;
        for (int i = 0; i < m_fileList->entryCount(); ++i) {
            const bool marked = wanted.contains(m_fileList->entryName(i));
            m_fileList->markEntry(i, marked);
            if (marked && first < 0)
                first = i;
        }
        if (first >= 0)
            m_fileList->scrollTo(m_fileList->model()->index(first, 0));
        QStringList shown;
        for (int i = 0; i < m_fileList->entryCount(); ++i)
            if (m_fileList->entryMarked(i))
                shown << QLatin1Char('[') + m_fileList->entryName(i).shownText() + QLatin1Char(']');
        qCDebug(lcWindow).noquote() << "opened" << m_folderList->path().quotedText()
                                    << "marked:" << shown.join(QLatin1Char(' '));
    }
    const QString message = leftOutMessage(plan);
    if (!message.isEmpty())
        MsgBox(message, MsgButtons::Ok, MsgIcon::Information, tr("NOT MARKED"));
}

void frmMain::openAndMarkWhenIdle(const MarkPlan& plan)
{
    if (deletionRunning()) {
        QTimer::singleShot(IdleRetryMs, this, [this, plan] { openAndMarkWhenIdle(plan); });
        return;
    }
    openAndMark(plan);
}

void frmMain::restoreAndActivate()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- layout

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    QtTwipsWindow window(this);
    m_layout = computeMainLayout(window.Width(), window.Height(), m_layout);
    applyLayout();
}

void frmMain::applyLayout()
{
    const MainLayout& l = m_layout;
    placeTwips(m_backgroundPicture, l.Image4.left, l.Image4.top, l.Image4.width, l.Image4.height);
    placeTwips(m_driveList, DesignLeftColumn, 240, l.Drv_DriveListWidth, 315);
    placeTwips(m_folderList, l.Dir1.left, l.Dir1.top, l.Dir1.width, l.Dir1.height);
    placeTwips(m_fileList, l.LstDisplay.left, l.LstDisplay.top, l.LstDisplay.width, l.LstDisplay.height);
    m_fileCountLabel->adjustSize();
    m_fileCountLabel->move(twipsToPixelsX(l.lblFilesLeft), twipsToPixelsY(600));
    m_sortOrderLabel->adjustSize();
    m_sortOrderLabel->setGeometry(twipsToPixelsX(l.lblSortedByLeft), twipsToPixelsY(120),
                                  std::max(0, twipsToPixelsX(l.lblSortedByWidth)), m_sortOrderLabel->height());
    m_attributeLegend->adjustSize();
    m_attributeLegend->setGeometry(twipsToPixelsX(l.lblAttrLegend.left), twipsToPixelsY(l.lblAttrLegend.top),
                                   std::max(0, twipsToPixelsX(l.lblAttrLegend.width)), m_attributeLegend->height());
    placeTwips(m_volumeVerdict, l.lblVolume.left, l.lblVolume.top, l.lblVolume.width, l.lblVolume.height);
    elideVolumeVerdict();
}

void frmMain::showVolumeVerdict()
{
    const VolumeVerdict verdict = volumeVerdictOf(m_folderList->path());
    m_volumeVerdict->setToolTip(verdict.line);
    m_volumeVerdict->setAccessibleName(verdict.line);
    elideVolumeVerdict();
}

void frmMain::elideVolumeVerdict()
{
    const QString full = m_volumeVerdict->toolTip();
    m_volumeVerdict->setText(
        m_volumeVerdict->fontMetrics().elidedText(full, Qt::ElideRight, std::max(0, m_volumeVerdict->width())));
}

// ---------------------------------------------------------------- drives and folders

void frmMain::Drv_DriveList_Change()
{
    const NativePath root = m_driveList->selectedRoot();
    if (root.isEmpty() || !m_driveList->selectedDriveReady(m_folderList->path()))
        return;
    const NativePath folder = currentFolderOf(root);
    m_fileList->setNamesFolder(folder);
    showFileCount();
    m_folderList->setPath(folder);
    m_folderList->refresh();
}

void frmMain::Dir1_Change()
{
    m_specialWarningShown = false;
    setCurrentFolder(m_folderList->path());
    m_fileList->setNamesFolder(m_folderList->path());
    showFileCount();
    showVolumeVerdict();
    if (!m_loading)
        FillFileList();
}

void frmMain::Dir1_Click()
{
    QPointer<frmMain> self(this);
    Pause(2);
    // A deletion that started during the wait keeps its folder.
    if (!self || deletionRunning())
        return;
    // The entry selected now, after the wait: a later click or a double-click may have moved it.
    m_folderList->openHighlightedFolder();
}

bool frmMain::Dir1_KeyPress(Qt::Key key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_folderList->openHighlightedFolder();
    return true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_folderList && event->type() == QEvent::KeyPress &&
        Dir1_KeyPress(static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key())))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void frmMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (!deletionRunning() && !droppedPaths(event->mimeData()).isEmpty())
        acceptWithoutMove(event);
    else
        event->ignore();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QList<NativePath> paths = droppedPaths(event->mimeData());
    if (deletionRunning() || paths.isEmpty()) {
        event->ignore();
        return;
    }
    acceptWithoutMove(event);
    // The drop ends in the file manager before any message of the window is shown.
    const MarkPlan plan = planMarks(paths);
    QTimer::singleShot(0, this, [this, plan] { openAndMark(plan); });
}

// ---------------------------------------------------------------- the file list

void frmMain::showFileCount()
{
    m_fileCountLabel->setText(tr("Files (%1)").arg(m_fileList->nameCount()));
    m_fileCountLabel->adjustSize();
}

void frmMain::setDefaultPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmMain::FillFileList()
{
    setDefaultPointer();
    QPointer<frmMain> self(this);
    const std::optional<bool> legend = m_fileList->fill(m_folderList->path(), m_sortOrder);
    if (!self || !legend)
        return; // the window went away, or a later build took the list over
    m_attributeLegend->setVisible(*legend);
    showFileCount(); // the names were read with the lines
    m_fileList->setEnabled(!deletionRunning());
    setDefaultPointer();
}

void frmMain::MenuFileRefresh_Click()
{
    // Volumes come and go while the window is open.  When the drive of the folder shown is no
    // longer mounted, that is said as for a drive that is not ready.
    if (!m_driveList->refreshVolumes())
        m_driveList->selectedDriveReady(m_folderList->path());
    m_folderList->refresh();
    m_fileList->refreshNames();
    showFileCount();
    showVolumeVerdict();
    FillFileList();
}

void frmMain::MenuFileSort_Click()
{
    if (m_sortOrder != SortOrder::ByName) {
        m_sortOrderLabel->setText(tr("Sorted By: File Name"));
        m_sortOrder = SortOrder::ByName;
        m_sortAction->setText(tr("&Sort by Date"));
    } else {
        m_sortOrderLabel->setText(tr("Sorted By: Date"));
        m_sortOrder = SortOrder::ByDate;
        m_sortAction->setText(tr("&Sort by File Name"));
    }
    FillFileList();
}

} // namespace dravik
