#pragma once
// The visible file list: a model holding each line's text and its file's real name, and a
// delegate that shows the tab characters as evenly spaced tab stops so the columns line up.
#include "browser/FileList.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace dravik {

// Role holding the file's real name (NativePath bytes).
inline constexpr int FileNameRole = Qt::UserRole + 1;

class FileListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Replaces every line at once (one model reset, no per-row signals).
    void setEntries(QList<ListEntry>&& entries);
    void clear();
    const QList<ListEntry>& entries() const { return m_entries; }

private:
    QList<ListEntry> m_entries;
};

class TabStopDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Distance between two tab stops for a font, in pixels: eight average characters, and never
    // less than a full size text, so each column starts at the same stop on every line.
    static qreal tabStopDistance(const QFont& font);

    // What the widest of the lines needs across, in pixels, with the room left on either side.
    static int widestLine(const QFont& font, const QList<ListEntry>& entries);
    // Every row is as wide as the widest line, so the list scrolls across to its end (the list
    // measures one row for all of them).
    void setRowWidth(int pixels) { m_rowWidth = pixels; }

private:
    int m_rowWidth = 0;
};

} // namespace dravik
