#include "forms/mainwindow/FolderList.h"

#include "platform/Volumes.h"

#include <QDir>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <sys/stat.h>

namespace dravik {

namespace {

constexpr int FolderPathRole = Qt::UserRole + 1;
constexpr int FolderDepthRole = Qt::UserRole + 2;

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

NativePath FolderList::cleanPath(const NativePath& path)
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

bool FolderList::setPath(const NativePath& folder)
{
    const NativePath path = cleanPath(folder);
    if (!isFolder(path))
        return false;
    if (path == m_path)
        return true;
    m_path = path;
    fill();
    emit pathChanged();
    return true;
}

void FolderList::fill()
{
    const QSignalBlocker block(this);
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The volume's root first, then each folder down to the open one.
    const NativePath root = volumeRootOf(m_path);
    QList<NativePath> chain{root};
    if (m_path.startsWith(root)) {
        NativePath at = root;
        for (const QByteArray& part : m_path.mid(root.size()).split('/')) {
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
        addItem(item);
    }
    const int openRow = count() - 1;
    for (const NativePath& name : listSubfolderNames(m_path, true)) {
        auto* item = new QListWidgetItem(closed, displayName(name));
        item->setData(FolderPathRole, m_path + name + '/');
        item->setData(FolderDepthRole, depth);
        addItem(item);
    }
    setCurrentRow(openRow); // the open folder is highlighted
}

void FolderList::refresh()
{
    const NativePath highlighted = highlightedFolder();
    fill();
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(FolderPathRole).toByteArray() == highlighted) {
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
