#include "forms/mainwindow/FolderList.h"

#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/Volumes.h"

#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include <sys/stat.h>

namespace dravik {

namespace {

constexpr int FolderPathRole = Qt::UserRole + 1;
constexpr int FolderDepthRole = Qt::UserRole + 2;
// While a large folder's subfolders are read, events run at least this often.
constexpr int EventIntervalMs = 10;

// The entries show as a tree: each one indented by its depth.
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

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            setPath(item->data(FolderPathRole).toByteArray());
    });
}

bool FolderList::isFolder(const NativePath& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderList::setPath(const NativePath& folder)
{
    // Opened by its real name: what the list shows is what a deletion scans and erases.
    const NativePath path = resolveFolder(folder);
    if (!isFolder(path))
        return false;
    if (path == m_path)
        return true;
    m_path = path;
    m_id = folderIdOf(path);
    fill();
    if (m_path != path)
        return true; // a folder opened while this one was read has said so itself
    emit pathChanged();
    return true;
}

void FolderList::fill()
{
    const quint64 serial = ++m_fillSerial;
    {
        const QSignalBlocker block(this);
        clear();
    }
    if (m_path.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The volume's root first, then each folder down to the open one.
    const NativePath root = volumeRootOf(m_path);
    QList<NativePath> chain{root};
    if (m_path.startsWith(root)) {
        NativePath at = root;
        for (const QByteArray& part : NativePath(m_path.bytes().mid(root.size())).components()) {
            at = (at / part).withSlash();
            chain.append(at);
        }
    }
    int depth = 0;
    {
        const QSignalBlocker block(this);
        for (const NativePath& p : chain) {
            auto* item = new QListWidgetItem(open, depth == 0 ? p.shownText() : p.fileName().shownText());
            item->setData(FolderPathRole, p.bytes());
            item->setData(FolderDepthRole, depth++);
            addItem(item);
        }
        setCurrentRow(count() - 1); // the open folder is highlighted
    }
    const int openRow = count() - 1;
    // A folder of a million entries takes a while to read: events run in between, and a fill
    // started by one of them takes the list over and this one stops.
    const NativePath folder = m_path;
    QPointer<FolderList> self(this);
    EventPacer letEventsRun(EventIntervalMs);
    const QList<NativePath> names = listSubfolderNames(folder, true, nullptr, [&] {
        letEventsRun();
        return !self.isNull() && m_fillSerial == serial;
    });
    if (!self || m_fillSerial != serial)
        return;
    const QSignalBlocker block(this);
    for (const NativePath& name : names) {
        auto* item = new QListWidgetItem(closed, name.shownText());
        item->setData(FolderPathRole, (folder / name).withSlash().bytes());
        item->setData(FolderDepthRole, depth);
        addItem(item);
    }
    setCurrentRow(openRow); // the open folder is highlighted
}

void FolderList::refresh()
{
    const NativePath highlighted = highlightedFolder();
    m_id = folderIdOf(m_path); // what is listed now
    fill();
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(FolderPathRole).toByteArray() == highlighted.bytes()) {
            const QSignalBlocker block(this);
            setCurrentRow(i);
            break;
        }
}

NativePath FolderList::highlightedFolder() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(FolderPathRole).toByteArray() : NativePath();
}

void FolderList::openHighlightedFolder()
{
    const NativePath p = highlightedFolder();
    if (!p.isEmpty())
        setPath(p);
}

bool FolderList::openParentEntry()
{
    const int row = currentRow();
    if (row <= 0)
        return false;
    return setPath(item(row - 1)->data(FolderPathRole).toByteArray());
}

} // namespace dravik
