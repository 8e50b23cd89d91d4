#pragma once
#include <QMainWindow>

namespace dravik {

// The main window: drives, folders and the file list.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    // Form_Load: placement, start folder, visible, file list.
    void Load();

public slots:
    // Brought forward at the request of a later instance.
    void restoreAndActivate();
};

} // namespace dravik
