#include "forms/mainwindow/FileListPanel.h"

#include "forms/mainwindow/FileListView.h"
#include "platform/Events.h"

#include <QPointer>

namespace dravik {

namespace {
constexpr qint64 EventIntervalMs = 5;
}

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void FileListPanel::setNamesFolder(const NativePath& folder)
{
    m_namesFolder = folder;
    refreshNames();
}

void FileListPanel::refreshNames()
{
    m_names = listFileNames(m_namesFolder);
}

std::optional<bool> FileListPanel::fill(const NativePath& folder, SortOrder order)
{
    // A build started from an event let through by this one takes the list over; this one then
    // stops and leaves the list to it, so the list never mixes two folders or two orders.
    const quint64 serial = ++m_buildSerial;
    setEnabled(false);
    m_model->clear();
    setUpdatesEnabled(false);

    const QList<NativePath> names = m_names; // shared copy: a nested change cannot pull it away
    QPointer<FileListPanel> self(this);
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
        return std::nullopt;
    --m_buildsRunning;
    if (!result.complete)
        return std::nullopt;
    // The rows are as wide as the widest line: the list scrolls across to the end of the longest
    // name, and shows no scroll bar when every line fits.
    m_delegate->setRowWidth(TabStopDelegate::widestLine(font(), result.entries));
    m_model->setEntries(std::move(result.entries));
    setUpdatesEnabled(true);
    return result.legend;
}

int FileListPanel::entryCount() const
{
    return m_model->rowCount();
}

NativePath FileListPanel::entryName(int index) const
{
    return index >= 0 && index < m_model->entries().size() ? m_model->entries().at(index).name : NativePath();
}

QString FileListPanel::entryText(int index) const
{
    return index >= 0 && index < m_model->entries().size() ? m_model->entries().at(index).text : QString();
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
