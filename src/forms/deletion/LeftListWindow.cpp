#include "forms/deletion/LeftListWindow.h"

#include "ui/Look.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik {

namespace {

// Names and folders stay on one line; a long one loses its middle, so that both the start of
// a folder and the part nearest the file still show.
class OneLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

LeftListWindow::LeftListWindow(const LeftListRequest& request, QWidget* parent)
    : QDialog(parent), m_entries(request.items)
{
    setObjectName(QStringLiteral("LeftList"));
    setWindowTitle(request.title);
    setModal(false);
    // The desktop's regular font whichever window was active when the run ended: the main
    // window's bold would otherwise pass to this list after one run and not after another.
    setFont(ownFont(QApplication::font()));
    auto* layout = new QVBoxLayout(this);

    m_intro = new QLabel(request.intro, this);
    m_intro->setObjectName(QStringLiteral("lblIntro"));
    m_intro->setTextFormat(Qt::PlainText);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);

    m_items = new QTreeWidget(this);
    m_items->setObjectName(QStringLiteral("lstLeft"));
    m_items->setColumnCount(3);
    m_items->setHeaderLabels({tr("Name"), tr("In folder"), tr("Why")});
    m_items->setRootIsDecorated(false);
    m_items->setWordWrap(true);
    m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* oneLine = new OneLineDelegate(m_items);
    m_items->setItemDelegateForColumn(NameColumn, oneLine);
    m_items->setItemDelegateForColumn(FolderColumn, oneLine);
    for (const LeftEntry& entry : request.items) {
        auto* row = new QTreeWidgetItem(m_items, {entry.name, entry.folder, entry.reason});
        row->setToolTip(NameColumn, entry.path);
        row->setToolTip(FolderColumn, entry.folder);
        row->setToolTip(ReasonColumn, entry.reason);
    }
    m_items->header()->setStretchLastSection(true);
    m_items->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The list's own Ctrl+C would copy one cell: the window's copy comes first.
    m_items->installEventFilter(this);
    layout->addWidget(m_items, 1);

    m_copyButton = new QPushButton(tr("C&opy"), this);
    m_copyButton->setObjectName(QStringLiteral("btnCopy"));
    m_copyButton->setAutoDefault(false);
    m_copyButton->setToolTip(tr("Copy the list (or the selected lines) as text"));
    connect(m_copyButton, &QPushButton::clicked, this, &LeftListWindow::copyToClipboard);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &LeftListWindow::copyToClipboard);
    addAction(copy);

    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copyButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    resize(760, 340);

    fitColumns(760 - layout->contentsMargins().left() - layout->contentsMargins().right());
}

void LeftListWindow::fitColumns(int viewWidth)
{
    // The names whole where the window allows, leaving the folders and the reasons a quarter each
    // at least; the folders at most half of what the names leave, the reasons the rest.  A name
    // cut still shows whole in its tooltip.
    m_items->resizeColumnToContents(NameColumn);
    const int name = std::min(m_items->columnWidth(NameColumn), viewWidth / 2);
    m_items->setColumnWidth(NameColumn, name);
    m_items->resizeColumnToContents(FolderColumn);
    m_items->setColumnWidth(FolderColumn, std::min(m_items->columnWidth(FolderColumn), (viewWidth - name) / 2));
}

void LeftListWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        fitColumns(event->size().width() - layout()->contentsMargins().left() - layout()->contentsMargins().right());
}

bool LeftListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_items && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LeftListWindow::copyToClipboard()
{
    QList<LeftEntry> chosen;
    for (int i = 0; i < m_items->topLevelItemCount() && i < m_entries.size(); ++i)
        if (m_items->topLevelItem(i)->isSelected())
            chosen.append(m_entries.at(i));
    QApplication::clipboard()->setText(leftListText(chosen.isEmpty() ? m_entries : chosen));
}

LeftListWindow* LeftListWindow::showList(const LeftListRequest& request, QWidget* parent)
{
    auto* window = new LeftListWindow(request, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace dravik
