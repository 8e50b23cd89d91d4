#pragma once
// The list of what a run left and why: a small window of its own that stays open beside the main
// window until it is closed, so the user can go through it while working on.
#include "platform/Prompts.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace dravik {

class LeftListWindow : public QDialog {
    Q_OBJECT
public:
    explicit LeftListWindow(const LeftListRequest& request, QWidget* parent = nullptr);

    // Shows a new list without waiting; it deletes itself when closed.
    static LeftListWindow* showList(const LeftListRequest& request, QWidget* parent);

    QTreeWidget& items() const { return *m_items; }
    QPushButton& closeButton() const { return *m_closeButton; }

private:
    QLabel* m_intro = nullptr;
    QTreeWidget* m_items = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace dravik
