#include "forms/mainwindow/frmMain.h"

#include "engine/DeletionEngine.h"
#include "forms/deletion/StatusForm.h"
#include "forms/mainwindow/FileListView.h"
#include "platform/Events.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/Volumes.h"
#include "ui/Resources.h"
#include "ui/Twips.h"
#include "forms/secondary/HelpMenu.h"
#include "startup/AppState.h"
#include "platform/Pause.h"
#include "startup/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace dravik {

namespace {

constexpr int FolderPathRole = Qt::UserRole + 1;
constexpr int FolderDepthRole = Qt::UserRole + 2;
constexpr qint64 EventIntervalMs = 5;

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
    NativePath FolderPath() override { return w.openFolderPath(); }
    void OpenHighlightedFolder() override { w.openHighlightedFolder(); }
    void OpenParentFolder() override { w.openParentEntry(); }
    void RefreshFolderList() override { w.refreshDir1(); }
    void MenuFileRefresh_Click() override { w.MenuFileRefresh_Click(); }
    void RepaintMainWindow() override { w.repaint(); }
    int EntryCount() override { return w.entryCount(); }
    bool IsMarked(int index) override { return w.entryMarked(index); }
    void MarkEntry(int index) override { w.markEntry(index); }
    NativePath EntryName(int index) override { return w.entryName(index); }
    bool SpecialWarningShown() override { return w.SpecialWarningShown; }
    void SetSpecialWarningShown(bool shown) override { w.SpecialWarningShown = shown; }

private:
    frmMain& w;
};

// Dir1 shows its entries as a tree: each one indented by its depth.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        o.rect.adjust(index.data(FolderDepthRole).toInt() * 12, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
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

QLabel* whiteLabel(QWidget* parent, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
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

bool isFolder(const NativePath& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An absolute path with "." and ".." resolved and one "/" at the end.
NativePath cleanFolder(const NativePath& path)
{
    QString p = displayName(path);
    if (p.isEmpty())
        return {};
    if (!p.startsWith(QLatin1Char('/')))
        p = QDir::current().absoluteFilePath(p);
    // Keep the native bytes: clean the path on bytes when decoding would lose some.
    if (nativePath(p) != path && QDir::isAbsolutePath(displayName(path))) {
        NativePath out;
        for (const QByteArray& part : path.split('/')) {
            if (part.isEmpty() || part == ".")
                continue;
            if (part == "..") {
                out = parentFolder(out.isEmpty() ? NativePath("/") : out);
                if (out.size() > 1 && out.endsWith('/'))
                    out.chop(1);
                continue;
            }
            out += '/' + part;
        }
        return withSlash(out.isEmpty() ? NativePath("/") : out);
    }
    return withSlash(nativePath(QDir::cleanPath(p)));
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
    setWindowIcon(QIcon(QStringLiteral(":/dravik.png")));
    QFont f = QApplication::font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    m_layout = designLayout();
    createControls();
    createMenus();
    m_progress = std::make_unique<StatusFormView>(this);
    m_port = std::make_unique<frmMainPort>(*this);
    m_engine = std::make_unique<DeletionEngine>(*m_port, *m_progress);
    // Design placement of the outer rectangle: left 165, top 750, 8610 by 6345 twips.  The native
    // window comes first, so that the window manager can tell its frame before it is shown.
    winId();
    QtTwipsWindow design(this);
    design.setLeft(165);
    design.setTop(750);
    design.setWidth(8610);
    design.setHeight(6345);
}

frmMain::~frmMain() = default;

bool frmMain::deletionRunning() const
{
    return m_engine && m_engine->isRunning();
}

void frmMain::setCommandsEnabled(bool enabled)
{
    for (QAction* a : {MenuFileDelete, MenuFileDeleteAll, MenuFileRefresh, MenuFileSort})
        a->setEnabled(enabled);
    Drv_DriveList->setEnabled(enabled);
    Dir1->setEnabled(enabled);
    LstDisplay->setEnabled(enabled && !buildingFileList());
}

void frmMain::runDeletion(const std::function<void()>& command)
{
    if (deletionRunning())
        return;
    QPointer<frmMain> self(this);
    setCommandsEnabled(false);
    command();
    if (self)
        setCommandsEnabled(true);
}

void frmMain::MenuFileDelete_Click()
{
    runDeletion([this] { m_engine->MenuFileDelete_Click(); });
}

void frmMain::MenuFileDeleteAll_Click()
{
    runDeletion([this] { m_engine->MenuFileDeleteAll_Click(); });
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

    Image4 = new QLabel(client);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(blueGradient());
    Image4->setScaledContents(true);

    Label2 = whiteLabel(client, QStringLiteral("Drives:"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(twipsToPixelsX(150), twipsToPixelsY(50));
    Label2->adjustSize();

    Drv_DriveList = new QComboBox(client);
    Drv_DriveList->setObjectName(QStringLiteral("Drv_DriveList"));
    for (const Volume& v : mountedVolumes())
        Drv_DriveList->addItem(v.entryText(), v.root);
    connect(Drv_DriveList, &QComboBox::currentIndexChanged, this, [this] { Drv_DriveList_Change(); });

    Label1 = whiteLabel(client, QStringLiteral("Folders:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(twipsToPixelsX(150), twipsToPixelsY(645));
    Label1->adjustSize();

    Dir1 = new QListWidget(client);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir1->setItemDelegate(new IndentDelegate(Dir1));
    Dir1->installEventFilter(this);
    connect(Dir1, &QListWidget::itemClicked, this, [this] { Dir1_Click(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            setDir1Path(item->data(FolderPathRole).toByteArray());
    });

    lblSortedBy = whiteLabel(client, QStringLiteral("Sorted By: File Name"));
    lblSortedBy->setObjectName(QStringLiteral("lblSortedBy"));
    lblSortedBy->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblFiles = whiteLabel(client, QStringLiteral("Files: 0"));
    lblFiles->setObjectName(QStringLiteral("lblFiles"));

    m_model = new FileListModel(this);
    LstDisplay = new QListView(client);
    LstDisplay->setObjectName(QStringLiteral("LstDisplay"));
    QFont regular = font();
    regular.setBold(false);
    LstDisplay->setFont(regular);
    LstDisplay->setModel(m_model);
    LstDisplay->setItemDelegate(new TabStopDelegate(LstDisplay));
    LstDisplay->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstDisplay->setUniformItemSizes(true); // no per-row measuring of a large list
    LstDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(LstDisplay, &QListView::doubleClicked, this, [this] { LstDisplay_DblClick(); });

    lblAttrLegend = whiteLabel(client, QStringLiteral("H = Hidden  |   R = Readonly   |   S = System"));
    lblAttrLegend->setObjectName(QStringLiteral("lblAttrLegend"));
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    lblAttrLegend->setFont(arial);
    lblAttrLegend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAttrLegend->hide();

    Image4->lower();
    applyLayout();
}

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(QApplication::font());
    MenuFile = bar->addMenu(QStringLiteral("&File"));
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    MenuFileDelete = MenuFile->addAction(QStringLiteral("&Delete Selected Items"));
    MenuFileDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    MenuFileDeleteAll = MenuFile->addAction(QStringLiteral("Delete &All Files Shown"));
    MenuFileDeleteAll->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    MenuFileHash1 = MenuFile->addSeparator();
    MenuFileRefresh = MenuFile->addAction(QStringLiteral("&Refresh"));
    MenuFileRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    MenuFileHash2 = MenuFile->addSeparator();
    MenuFileSort = MenuFile->addAction(QStringLiteral("Sort By Date"));
    MenuFileSort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuFileHash3 = MenuFile->addSeparator();
    MenuFileExit = MenuFile->addAction(QStringLiteral("E&xit"));

    MenuHelp = bar->addMenu(QStringLiteral("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuHelpContents = MenuHelp->addAction(QStringLiteral("&Contents"));
    MenuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    MenuHelpShowQuickStart = MenuHelp->addAction(QStringLiteral("Show &Quick Start Information"));
    MenuHelpHashAbout = MenuHelp->addSeparator();
    MenuHelpAbout = MenuHelp->addAction(QStringLiteral("&About"));

    const std::pair<QAction*, const char*> names[] = {
        {MenuFileDelete, "MenuFileDelete"},       {MenuFileDeleteAll, "MenuFileDeleteAll"},
        {MenuFileHash1, "MenuFileHash1"},         {MenuFileRefresh, "MenuFileRefresh"},
        {MenuFileHash2, "MenuFileHash2"},         {MenuFileSort, "MenuFileSort"},
        {MenuFileHash3, "MenuFileHash3"},         {MenuFileExit, "MenuFileExit"},
        {MenuHelpContents, "MenuHelpContents"},   {MenuHelpShowQuickStart, "MenuHelpShowQuickStart"},
        {MenuHelpHashAbout, "MenuHelpHashAbout"}, {MenuHelpAbout, "MenuHelpAbout"}};
    for (const auto& [action, name] : names)
        action->setObjectName(QLatin1String(name));

    connect(MenuFileDelete, &QAction::triggered, this, [this] { MenuFileDelete_Click(); });
    connect(MenuFileDeleteAll, &QAction::triggered, this, [this] { MenuFileDeleteAll_Click(); });
    connect(MenuFileRefresh, &QAction::triggered, this, [this] { MenuFileRefresh_Click(); });
    connect(MenuFileSort, &QAction::triggered, this, [this] { MenuFileSort_Click(); });
    connect(MenuFileExit, &QAction::triggered, this, [this] { MenuFileExit_Click(); });
    connect(MenuHelpContents, &QAction::triggered, this, [this] { MenuHelpContents_Click(this); });
    connect(MenuHelpShowQuickStart, &QAction::triggered, this, [this] { MenuHelpShowQuickStart_Click(this); });
    connect(MenuHelpAbout, &QAction::triggered, this, [this] { MenuHelpAbout_Click(this); });
}

// ---------------------------------------------------------------- loading and unloading

void frmMain::Load()
{
    m_loading = true; // the handlers below build the list once, at the end
    winId();          // a native window, so the frame is known where the platform can tell it before showing
    QtTwipsWindow window(this);
    WindowPosition(window, Placement::Restore);

    // A start folder that exists opens (with or without a closing "/"); an empty one, or one
    // that is not a folder, opens the root of the volume it would lie on.
    const NativePath start = StartFolder.isEmpty() ? NativePath() : cleanFolder(nativePath(StartFolder));
    if (!start.isEmpty() && isFolder(start)) {
        setDriveList(volumeRootOf(start));
        setDir1Path(start);
    } else {
        const NativePath base = start.isEmpty() ? withSlash(nativePath(QDir::currentPath())) : start;
        const NativePath root = volumeRootOf(base);
        setDriveList(root);
        setDir1Path(root);
    }
    if (m_dirPath.isEmpty()) // nothing could be opened: stay on "/"
        setDir1Path("/");
    showFileCount();
    show();
    m_loading = false;
    Dir1_Change();
    setDefaultPointer();
}

void frmMain::closeEvent(QCloseEvent* event)
{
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
    WindowPosition(window, Placement::Save);
    if (endProcessHook())
        endProcessHook()();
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
    placeTwips(Image4, l.Image4.left, l.Image4.top, l.Image4.width, l.Image4.height);
    placeTwips(Drv_DriveList, DesignLeftColumn, 240, l.Drv_DriveListWidth, 315);
    placeTwips(Dir1, l.Dir1.left, l.Dir1.top, l.Dir1.width, l.Dir1.height);
    placeTwips(LstDisplay, l.LstDisplay.left, l.LstDisplay.top, l.LstDisplay.width, l.LstDisplay.height);
    lblFiles->adjustSize();
    lblFiles->move(twipsToPixelsX(l.lblFilesLeft), twipsToPixelsY(600));
    lblSortedBy->adjustSize();
    lblSortedBy->setGeometry(twipsToPixelsX(l.lblSortedByLeft), twipsToPixelsY(120),
                             std::max(0, twipsToPixelsX(l.lblSortedByWidth)), lblSortedBy->height());
    lblAttrLegend->adjustSize();
    lblAttrLegend->setGeometry(twipsToPixelsX(l.lblAttrLegend.left), twipsToPixelsY(l.lblAttrLegend.top),
                               std::max(0, twipsToPixelsX(l.lblAttrLegend.width)), lblAttrLegend->height());
}

// ---------------------------------------------------------------- drives and folders

NativePath frmMain::selectedDrive() const
{
    return Drv_DriveList->currentData().toByteArray();
}

void frmMain::setDriveList(const NativePath& volumeRoot)
{
    const NativePath root = withSlash(volumeRoot);
    int index = Drv_DriveList->findData(root);
    if (index < 0) {
        Drv_DriveList->addItem(Volume{root, QString()}.entryText(), root);
        index = Drv_DriveList->count() - 1;
    }
    Drv_DriveList->setCurrentIndex(index); // runs Drv_DriveList_Change when it changes
}

void frmMain::Drv_DriveList_Change()
{
    const QString entry = Drv_DriveList->currentText();
    const NativePath root = selectedDrive();
    if (root.isEmpty())
        return;
    int error = 0;
    if (!volumeReadable(root, &error)) {
        QApplication::beep();
        if (isDriveNotReady(error))
            MsgBox(entry + QStringLiteral("\r\r") + QStringLiteral("Drive not ready"), MsgButtons::Ok, MsgIcon::Stop,
                   QString());
        else
            MsgBox(entry + QStringLiteral("\r\r") + QString::fromLocal8Bit(std::strerror(error)), MsgButtons::Ok,
                   MsgIcon::Stop, QStringLiteral("ERROR: ") + QString::number(error));
        // Back to the drive of the folder still shown.  Set quietly: that folder is unchanged,
        // and a volume that has gone away too must not bring the box up again and again.
        if (!m_dirPath.isEmpty()) {
            const NativePath shown = volumeRootOf(m_dirPath);
            const QSignalBlocker block(Drv_DriveList);
            int index = Drv_DriveList->findData(shown);
            if (index < 0) {
                Drv_DriveList->addItem(Volume{shown, QString()}.entryText(), shown);
                index = Drv_DriveList->count() - 1;
            }
            Drv_DriveList->setCurrentIndex(index);
        }
        return;
    }
    const NativePath folder = currentFolderOf(root);
    m_file1Path = folder;
    refreshFile1();
    showFileCount();
    setDir1Path(folder);
    refreshDir1();
}

bool frmMain::setDir1Path(const NativePath& folder)
{
    const NativePath path = cleanFolder(folder);
    if (!isFolder(path))
        return false;
    if (path == m_dirPath)
        return true;
    m_dirPath = path;
    fillDir1();
    Dir1_Change();
    return true;
}

void frmMain::fillDir1()
{
    const QSignalBlocker block(Dir1);
    Dir1->clear();
    if (m_dirPath.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The volume's root first, then each folder down to the open one.
    const NativePath root = volumeRootOf(m_dirPath);
    QList<NativePath> chain{root};
    if (m_dirPath.startsWith(root)) {
        NativePath at = root;
        for (const QByteArray& part : m_dirPath.mid(root.size()).split('/')) {
            if (part.isEmpty())
                continue;
            at += part + '/';
            chain.append(at);
        }
    }
    int depth = 0;
    for (const NativePath& p : chain) {
        auto* item = new QListWidgetItem(open, depth == 0 ? displayName(p) : displayName(baseName(p)));
        item->setData(FolderPathRole, p);
        item->setData(FolderDepthRole, depth++);
        Dir1->addItem(item);
    }
    const int openRow = Dir1->count() - 1;
    for (const NativePath& name : listSubfolderNames(m_dirPath, true)) {
        auto* item = new QListWidgetItem(closed, displayName(name));
        item->setData(FolderPathRole, m_dirPath + name + '/');
        item->setData(FolderDepthRole, depth);
        Dir1->addItem(item);
    }
    Dir1->setCurrentRow(openRow); // the open folder is highlighted
}

void frmMain::refreshDir1()
{
    const NativePath highlighted = highlightedFolder();
    fillDir1();
    // A highlight the user moved elsewhere stays where it was when that entry is still there.
    for (int i = 0; i < Dir1->count(); ++i)
        if (Dir1->item(i)->data(FolderPathRole).toByteArray() == highlighted) {
            const QSignalBlocker block(Dir1);
            Dir1->setCurrentRow(i);
            break;
        }
}

NativePath frmMain::highlightedFolder() const
{
    const QListWidgetItem* item = Dir1->currentItem();
    return item ? item->data(FolderPathRole).toByteArray() : NativePath();
}

void frmMain::openHighlightedFolder()
{
    const NativePath p = highlightedFolder();
    if (!p.isEmpty())
        setDir1Path(p);
}

bool frmMain::openParentEntry()
{
    const int row = Dir1->currentRow();
    if (row <= 0)
        return false;
    return setDir1Path(Dir1->item(row - 1)->data(FolderPathRole).toByteArray());
}

void frmMain::Dir1_Change()
{
    SpecialWarningShown = false;
    setCurrentFolder(m_dirPath);
    m_file1Path = m_dirPath;
    refreshFile1();
    showFileCount();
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
    openHighlightedFolder();
}

void frmMain::Dir1_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        openHighlightedFolder();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Dir1_KeyPress(13);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the file list

void frmMain::refreshFile1()
{
    m_file1Names = listFileNames(m_file1Path);
}

void frmMain::showFileCount()
{
    lblFiles->setText(QStringLiteral("Files (") + QString::number(m_file1Names.size()) + QLatin1Char(')'));
    lblFiles->adjustSize();
}

void frmMain::setDefaultPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmMain::FillFileList()
{
    // A build started from an event let through by this one takes the list over; this one then
    // stops and leaves the list to it, so the list never mixes two folders or two orders.
    const quint64 serial = ++m_buildSerial;
    setDefaultPointer();
    LstDisplay->setEnabled(false);
    m_model->clear();
    LstDisplay->setUpdatesEnabled(false);

    const NativePath folder = m_dirPath;
    const QList<NativePath> names = m_file1Names; // shared copy: a nested change cannot pull it away
    const int order = SortOrder;
    QPointer<frmMain> self(this);
    ++m_buildsRunning;
    // Pending events run at the first file and then at the next file once 5 ms have passed:
    // input is still handled within a few milliseconds, and a large folder does not pay an
    // event-queue poll for every file.
    EventPacer letEventsRun(EventIntervalMs);
    FileListResult result = buildFileList(folder, names, order, [&] {
        letEventsRun();
        return !self.isNull() && m_buildSerial == serial;
    });
    if (!self)
        return;
    --m_buildsRunning;
    if (!result.complete)
        return;
    m_model->setEntries(std::move(result.entries));
    lblAttrLegend->setVisible(result.legend);
    LstDisplay->setUpdatesEnabled(true);
    LstDisplay->setEnabled(!deletionRunning());
    setDefaultPointer();
}

void frmMain::MenuFileRefresh_Click()
{
    refreshDir1();
    refreshFile1();
    showFileCount();
    FillFileList();
}

void frmMain::MenuFileSort_Click()
{
    if (SortOrder != SortByName) {
        lblSortedBy->setText(QStringLiteral("Sorted By: File Name"));
        SortOrder = SortByName;
        MenuFileSort->setText(QStringLiteral("&Sort by Date"));
    } else {
        lblSortedBy->setText(QStringLiteral("Sorted By: Date"));
        SortOrder = SortByDate;
        MenuFileSort->setText(QStringLiteral("&Sort by File Name"));
    }
    FillFileList();
}

int frmMain::entryCount() const
{
    return m_model->rowCount();
}

NativePath frmMain::entryName(int index) const
{
    return index >= 0 && index < m_model->entries().size() ? m_model->entries().at(index).name : NativePath();
}

QString frmMain::entryText(int index) const
{
    return index >= 0 && index < m_model->entries().size() ? m_model->entries().at(index).text : QString();
}

bool frmMain::entryMarked(int index) const
{
    return LstDisplay->selectionModel()->isSelected(m_model->index(index, 0));
}

void frmMain::markEntry(int index, bool marked)
{
    const QModelIndex i = m_model->index(index, 0);
    if (i.isValid())
        LstDisplay->selectionModel()->select(i, marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

} // namespace dravik
