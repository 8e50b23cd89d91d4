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
// How many of the widest lines by estimate are measured exactly.
constexpr size_t ExactlyMeasured = 16;

// A line's width from the widths of its characters, each looked up once per font: measuring
// every line of a large folder as laid-out text would cost more than building the list.
// Kerning and shaping make the true width differ slightly, so the widest lines by this
// estimate are measured again exactly.
class LineWidthEstimate {
public:
    LineWidthEstimate(const QFont& font, qreal tabStop) : m_metrics(font), m_tabStop(tabStop)
    {
        for (char16_t c = 0; c < 256; ++c)
            m_latin1[c] = m_metrics.horizontalAdvance(QChar(c));
    }

    qreal operator()(const QString& line)
    {
        qreal x = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line.at(i).unicode();
            if (c == u'\t')
                x = (std::floor(x / m_tabStop) + 1) * m_tabStop; // on to the next tab stop
            else if (c < 256)
                x += m_latin1[c];
            else if (QChar::isHighSurrogate(c) && i + 1 < line.size())
                x += other(line.mid(i++, 2));
            else
                x += other(QString(QChar(c)));
        }
        return x;
    }

private:
    qreal other(const QString& character)
    {
        auto it = m_other.constFind(character);
        if (it == m_other.constEnd())
            it = m_other.insert(character, m_metrics.horizontalAdvance(character));
        return it.value();
    }

    QFontMetricsF m_metrics;
    qreal m_tabStop;
    qreal m_latin1[256] = {};
    QHash<QString, qreal> m_other;
};

QTextOption lineOption(const QFont& font)
{
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    to.setTabStopDistance(TabStopDelegate::tabStopDistance(font));
    return to;
}

// The width of a line as painted.
qreal laidOutWidth(const QFont& font, const QString& line)
{
    QTextLayout layout(line, font);
    layout.setTextOption(lineOption(font));
    layout.beginLayout();
    QTextLine text = layout.createLine();
    text.setLineWidth(1e9);
    layout.endLayout();
    return text.naturalTextWidth();
}

} // namespace

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const ListEntry& e = m_entries.at(index.row());
    if (role == Qt::DisplayRole)
        return e.text;
    if (role == FileNameRole)
        return e.name.bytes();
    return {};
}

void FileListModel::setEntries(QList<ListEntry>&& entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void FileListModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    m_entries.squeeze();
    endResetModel();
}

qreal TabStopDelegate::tabStopDistance(const QFont& font)
{
    const QFontMetricsF fm(font);
    return std::max(8 * fm.averageCharWidth(), fm.horizontalAdvance(QStringLiteral("9999999")));
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background, selection, focus

    const QTextOption to = lineOption(opt.font);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = opt.rect.adjusted(TextInset, 0, -TextInset, 0);
    painter->setClipRect(r);
    painter->drawText(QRectF(r), text, to);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QFontMetrics fm(option.font);
    return {m_rowWidth, fm.height() + 2};
}

int TabStopDelegate::widestLine(const QFont& font, const QList<ListEntry>& entries)
{
    if (entries.isEmpty())
        return 0;
    LineWidthEstimate estimate(font, tabStopDistance(font));
    std::vector<std::pair<qreal, qsizetype>> widths; // estimate, line
    widths.reserve(static_cast<size_t>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        widths.emplace_back(estimate(entries.at(i).text), i);
    const size_t exact = std::min(ExactlyMeasured, widths.size());
    std::partial_sort(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(exact), widths.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    // The widest estimate stays in: a line just outside the exactly measured ones may be wider
    // than they are by a kerning pair or two.
    qreal widest = widths.front().first;
    for (size_t k = 0; k < exact; ++k)
        widest = std::max(widest, laidOutWidth(font, entries.at(widths[k].second).text));
    return static_cast<int>(std::ceil(widest)) + 2 * TextInset;
}

} // namespace dravik
