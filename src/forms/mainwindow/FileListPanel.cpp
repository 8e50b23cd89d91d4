#include "forms/mainwindow/FileListPanel.h"

#include "forms/mainwindow/FileListView.h"
#include "platform/Events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <atomic>

namespace dravik {

namespace {
// The reading thread says it has finished with this event: it wakes the waiting build at once.
const QEvent::Type BuildDone = static_cast<QEvent::Type>(QEvent::registerEventType());
// Upper bound of one wait for events while the folder is read.
constexpr int WaitSliceMs = 50;
// Rows laid out between two passes of the event loop.
constexpr int LayoutBatchRows = 50000;
} // namespace

// One build's work on its thread, and what it hands back.
struct FileListPanel::Build {
    NativePath folder;
    SortOrder order = SortOrder::ByName;
    std::shared_ptr<const FileListing> names; // the names to read again, or null: read the folder
    LineAdvances advances;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::shared_ptr<const FileListing> result;
    WidestRows widest;
};

FileListPanel::FileListPanel(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("LstDisplay"));
    m_model = new FileListModel(this);
    setModel(m_model);
    m_delegate = new TabStopDelegate(this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true); // no per-row measuring of a large list
    // Rows are laid out a batch at a time with events in between: a million rows would
    // otherwise hold the window for the whole layout.
    setLayoutMode(QListView::Batched);
    setBatchSize(LayoutBatchRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

FileListPanel::~FileListPanel()
{
    // A reading thread posts to this list when it ends: it must end first.
    for (auto& [build, thread] : m_threads)
        build->cancel = true;
    for (auto& [build, thread] : m_threads)
        thread.join();
}

void FileListPanel::setNamesFolder(const NativePath& folder)
{
    m_namesFolder = folder;
    refreshNames();
}

void FileListPanel::refreshNames()
{
    m_namesStale = true;
}

int FileListPanel::nameCount() const
{
    return m_names && m_names->folder() == m_namesFolder ? m_names->size() : 0;
}

bool FileListPanel::event(QEvent* event)
{
    if (event->type() == BuildDone)
        return true; // the waiting build looks at its own state
    return QListView::event(event);
}

std::optional<bool> FileListPanel::fill(const NativePath& folder, SortOrder order)
{
    // A build started from an event let through by this one takes the list over; this one then
    // stops and leaves the list to it, so the list never mixes two folders or two orders.
    const quint64 serial = ++m_buildSerial;
    setEnabled(false);
    m_model->clear();
    setUpdatesEnabled(false);

    auto build = std::make_shared<Build>();
    build->folder = folder;
    build->order = order;
    // A new order of the same names reads each of them again; a new folder or a refresh reads
    // the folder's names too.
    if (!m_namesStale && m_names && m_names->folder() == folder && m_namesFolder == folder)
        build->names = m_names;
    build->advances = TabStopDelegate::advances(font());
    QPointer<FileListPanel> self(this);
    m_threads.emplace_back(
        build, std::thread([build, target = this] {
            build->result = build->names ? FileListing::reread(*build->names, build->order, &build->cancel)
                                         : FileListing::read(build->folder, build->order, &build->cancel);
            if (!build->cancel && build->result->complete()) {
                build->advances.columns = listColumns(build->advances, build->result->largestLength());
                build->widest = widestRows(*build->result, build->advances, TabStopDelegate::ExactlyMeasured);
            }
            build->done = true;
            QCoreApplication::postEvent(target, new QEvent(BuildDone));
        }));

    ++m_buildsRunning;
    // The window goes on answering: events run while the folder is read, and wait for the next
    // one (the reading's end is one) without spinning.  They run at least once, however quick
    // the reading: what was asked before it is answered before the list changes under it.
    do {
        WaitForEvents(WaitSliceMs);
        if (!self) {
            build->cancel = true; // the list went away; its destructor waited for the thread
            return std::nullopt;
        }
        if (m_buildSerial != serial)
            build->cancel = true;
    } while (!build->done);
    for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
        if (it->first == build) {
            it->second.join();
            m_threads.erase(it);
            break;
        }
    --m_buildsRunning;
    if (m_buildSerial != serial || !build->result->complete())
        return std::nullopt; // a later build owns the list: this reading is dropped unseen

    if (!build->names)
        m_names = build->result;
    m_namesStale = false;
    // The rows are as wide as the widest line: the list scrolls across to the end of the longest
    // name, and shows no scroll bar when every line fits.
    m_delegate->setColumns(build->advances.columns);
    m_delegate->setRowWidth(
        TabStopDelegate::widestLine(font(), build->advances.columns, *build->result, build->widest));
    m_model->setListing(build->result);
    setUpdatesEnabled(true);
    return build->result->legend();
}

int FileListPanel::entryCount() const
{
    return m_model->rowCount();
}

NativePath FileListPanel::entryName(int index) const
{
    const FileListing* l = m_model->listing();
    return l ? l->name(index) : NativePath();
}

quint64 FileListPanel::entryInode(int index) const
{
    const FileListing* l = m_model->listing();
    return l ? l->inode(index) : 0;
}

QString FileListPanel::entryText(int index) const
{
    const FileListing* l = m_model->listing();
    return l && index >= 0 && index < l->size() ? l->text(index) : QString();
}

bool FileListPanel::entryMarked(int index) const
{
    return selectionModel()->isSelected(m_model->index(index, 0));
}

void FileListPanel::markEntry(int index, bool marked)
{
    const QModelIndex i = m_model->index(index, 0);
    if (i.isValid())
        selectionModel()->select(i, marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

} // namespace dravik
