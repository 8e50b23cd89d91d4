#include "forms/deletion/LeftListWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dravik {

LeftListWindow::LeftListWindow(const LeftListRequest& request, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LeftList"));
    setWindowTitle(request.title);
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    m_intro = new QLabel(request.intro, this);
    m_intro->setObjectName(QStringLiteral("lblIntro"));
    m_intro->setTextFormat(Qt::PlainText);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);

    m_items = new QTreeWidget(this);
    m_items->setObjectName(QStringLiteral("lstLeft"));
    m_items->setColumnCount(2);
    m_items->setHeaderLabels({QStringLiteral("Left"), QStringLiteral("Why")});
    m_items->setRootIsDecorated(false);
    m_items->setWordWrap(true);
    m_items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const LeftEntry& entry : request.items) {
        auto* row = new QTreeWidgetItem(m_items, {entry.path, entry.reason});
        row->setToolTip(0, entry.path);
        row->setToolTip(1, entry.reason);
    }
    m_items->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_items->header()->setStretchLastSection(true);
    m_items->resizeColumnToContents(0);
    layout->addWidget(m_items, 1);

    m_closeButton = new QPushButton(QStringLiteral("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    resize(640, 320);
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
