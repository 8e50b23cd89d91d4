#pragma once
// The list of what a run left and why: a small window of its own that stays open beside the main
// window until it is closed, so the user can go through it while working on.  Each item shows
// its name first, then its folder (elided in the middle), then the reason; the list copies to
// the clipboard as text.
#include "platform/Prompts.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace dravik {

class LeftListWindow : public QDialog {
    Q_OBJECT
public:
    enum Column { NameColumn, FolderColumn, ReasonColumn };

    explicit LeftListWindow(const LeftListRequest& request, QWidget* parent = nullptr);

    // Shows a new list without waiting; it deletes itself when closed.
    static LeftListWindow* showList(const LeftListRequest& request, QWidget* parent);

    QTreeWidget& items() const { return *m_items; }
    QPushButton& closeButton() const { return *m_closeButton; }
    QPushButton& copyButton() const { return *m_copyButton; }

    // Puts the selected items on the clipboard, or every item when none is selected.
    void copyToClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shares the list's width out: the names first, then the folders, the reasons the rest.
    void fitColumns(int viewWidth);

    QList<LeftEntry> m_entries;
    QLabel* m_intro = nullptr;
    QTreeWidget* m_items = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace dravik
