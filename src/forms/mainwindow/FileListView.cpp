/*
 * Serves a shared, immutable listing as list rows and paints each row with its tabs at the
 * columns' stops. Measuring and painting both take their layout from lineOption, so a width
 * computed here matches what is drawn as long as font and columns are the same. FileListPanel's
 * fill takes the advances before its reading thread starts, then sets columns, row width and
 * listing in that order, so the rows are laid out with values that belong to them.
 */
#include "forms/mainwindow/FileListView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravik {

namespace {

// The text is drawn this many pixels in from either side of its row.
constexpr int TextInset = 2;

// The width of a line as painted.
qreal laidOutWidth(const QFont& font, const ListColumns& columns, const QString& line)
{
    QTextLayout layout(line, font);
    layout.setTextOption(TabStopDelegate::lineOption(font, columns));
    layout.beginLayout();
    QTextLine text = layout.createLine();
    // The line is given far more room than a name needs, so the natural width is that of the whole
    // text, tabs included.
    text.setLineWidth(1e9);
    layout.endLayout();
    return text.naturalTextWidth();
}

} // namespace

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() || !m_listing ? 0 : m_listing->size();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_listing || index.row() >= m_listing->size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_listing->text(index.row());
    case FileNameRole:
        return m_listing->name(index.row()).bytes();
    case Qt::AccessibleTextRole:
        return m_listing->accessibleText(index.row());
    default:
        return {};
    }
}

void FileListModel::setListing(std::shared_ptr<const FileListing> listing)
{
    beginResetModel();
    m_listing = std::move(listing);
    endResetModel();
}

void FileListModel::clear()
{
    // With nothing listed there is no reset, so attached views are not disturbed.
    if (!m_listing)
        return;
    beginResetModel();
    m_listing.reset();
    endResetModel();
}

qreal TabStopDelegate::tabStopDistance(const QFont& font)
{
    const QFontMetricsF fm(font);
    // With an average character of 7 pixels and digits of 9, the distance is max(56, 63) = 63.
    return std::max(8 * fm.averageCharWidth(), fm.horizontalAdvance(QStringLiteral("9999999")));
}

QTextOption TabStopDelegate::lineOption(const QFont& font, const ListColumns& columns)
{
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    to.setTabStopDistance(tabStopDistance(font));
    // Tabs past these two stops fall back to the even distance set above.
    to.setTabs(
        {QTextOption::Tab(columns.size, QTextOption::LeftTab), QTextOption::Tab(columns.name, QTextOption::LeftTab)});
    return to;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style would draw the text without the tab stops, so it gets an empty one and the saved
    // copy is drawn below.
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background, selection, focus

    const QTextOption to = lineOption(opt.font, m_columns);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = opt.rect.adjusted(TextInset, 0, -TextInset, 0);
    // Keeps a line wider than its row from painting outside it.
    painter->setClipRect(r);
    painter->drawText(QRectF(r), text, to);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QFontMetrics fm(option.font);
    // The index is ignored: the height comes from the font and the width must already have been
    // set by setRowWidth.
    return {m_rowWidth, fm.height() + 2};
}

LineAdvances TabStopDelegate::advances(const QFont& font)
{
    LineAdvances a;
    const QFontMetricsF metrics(font);
    for (char16_t c = 0; c < 256; ++c)
        a.latin1[c] = metrics.horizontalAdvance(QChar(c));
    // Other scripts: about as wide as the line is high (ideographs fill a square).
    a.other = std::max(metrics.height(), metrics.averageCharWidth());
    a.tabStop = tabStopDistance(font);
    a.columns = listColumns(a, 0);
    return a;
}

int TabStopDelegate::widestLine(const QFont& font, const ListColumns& columns, const FileListing& listing,
                                const WidestRows& widest)
{
    if (widest.rows.empty())
        return 0;
    // A line outside the exactly measured ones is at most as wide as its estimate.
    qreal width = widest.nextEstimate;
    for (int row : widest.rows)
        width = std::max(width, laidOutWidth(font, columns, listing.text(row)));
    // Rounded up so the last character is not cut: an estimate of 300 and a measured 310.4 give
    // 311 + 4 = 315.
    return static_cast<int>(std::ceil(width)) + 2 * TextInset;
}

} // namespace dravik
