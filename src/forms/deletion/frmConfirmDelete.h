#pragma once
// The program's own confirmation dialog: red, in the top right-hand corner of the screen, with
// a question, a warning and Yes/No buttons that Y, N and Esc answer from the keyboard.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace dravik {

class frmConfirmDelete : public QDialog {
    Q_OBJECT
public:
    // The confirmation sequence every caller uses: labels, beep, modal show; the answer is
    // left in ConfirmAnswer and returned (true = Yes).
    static bool Confirm(const QString& label1, const QString& label2);

    // The dialog while it is loaded (after its first use until Esc unloads it), else null.
    static frmConfirmDelete* loaded();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command1[2] = {nullptr, nullptr};

    void setTexts(const QString& label1, const QString& label2);
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    explicit frmConfirmDelete(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Activate();
    void unrollOnce();
    bool Form_KeyDown(int key);
    bool Form_KeyPress(const QString& text);
    void unloadForm();
    void placeInCorner();
    bool m_firstShow = true;
    bool m_unrollPending = false;

    QPixmap m_background;
    static QPointer<frmConfirmDelete> s_loaded;
};

} // namespace dravik
