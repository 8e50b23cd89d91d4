#pragma once
// The visible file list: a model over one folder's listing, which makes a line's text only when
// the line is drawn or asked for, and a delegate that shows the tab characters as evenly spaced
// tab stops so the columns line up.
#include "browser/FileList.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace dravik {

// Role holding the file's real name (NativePath bytes).
inline constexpr int FileNameRole = Qt::UserRole + 1;

class FileListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The line (display), the real name (FileNameRole) and what a screen reader says of the row
    // (Qt::AccessibleTextRole).
    QVariant data(const QModelIndex& index, int role) const override;
    // Replaces every line at once (one model reset, no per-row signals).
    void setListing(std::shared_ptr<const FileListing> listing);
    void clear();
    // The listing shown, or null.
    const FileListing* listing() const { return m_listing.get(); }

private:
    std::shared_ptr<const FileListing> m_listing;
};

class TabStopDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Distance between two tab stops for a font, in pixels: eight average characters, and never
    // less than seven digits.  The date column ends at such a stop.
    static qreal tabStopDistance(const QFont& font);

    // The character widths of a font for estimating lines away from the window's thread; the
    // columns are those of a listing of small files until setColumns says otherwise.
    static LineAdvances advances(const QFont& font);
    // How many of the widest lines by estimate are measured exactly.
    static constexpr size_t ExactlyMeasured = 16;
    // What the widest of the lines needs across, in pixels, with the room left on either side:
    // the widest rows by estimate are laid out exactly, with the given columns.
    static int widestLine(const QFont& font, const ListColumns& columns, const FileListing& listing,
                          const WidestRows& widest);
    // How a line is laid out: no wrapping, its tabs to the columns' stops.
    static QTextOption lineOption(const QFont& font, const ListColumns& columns);
    // Every row is as wide as the widest line, so the list scrolls across to its end (the list
    // measures one row for all of them).
    void setRowWidth(int pixels) { m_rowWidth = pixels; }
    // The columns of the listing shown (see listColumns).
    void setColumns(const ListColumns& columns) { m_columns = columns; }
    const ListColumns& columns() const { return m_columns; }

private:
    int m_rowWidth = 0;
    ListColumns m_columns;
};

} // namespace dravik
