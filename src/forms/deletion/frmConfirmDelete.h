#pragma once
// The program's own confirmation dialog: red, in the top right-hand corner of the screen, with
// a question, a warning and Yes/No buttons that Y, N (and the buttons' access letters in the
// language shown) and Esc answer from the keyboard.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace dravik {

class frmConfirmDelete : public QDialog {
    Q_OBJECT
public:
    // The confirmation sequence every caller uses: labels, beep, modal show; returns the answer
    // (true = Yes).  whatGoes, where given, is the line under them saying what a Yes takes away.
    static bool Confirm(const QString& label1, const QString& label2, const QString& whatGoes = {});

    // The dialog while it is loaded (after its first use until Esc unloads it), else null.
    static frmConfirmDelete* loaded();

    // The question (Label1) and the warning (Label2); a carriage return starts a new line.  The
    // line saying what goes shows under the buttons and is what a screen reader is told first.
    void setTexts(const QString& question, const QString& warning, const QString& whatGoes = {});
    // The answer of the last showing: true = Yes.
    bool lastAnswer() const { return ConfirmAnswer; }
    // The buttons' one click handler: index 0 is Yes, 1 is No.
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
    bool ConfirmAnswer = false; // the answer of the last showing: true = Yes
    bool m_unrollPending = false;

    QLabel* m_question = nullptr;        // Label1
    QLabel* m_separator = nullptr;       // Label4, dark red
    QLabel* m_separatorShadow = nullptr; // Label3, the black line under it
    QLabel* m_warningSign = nullptr;     // Image1
    QLabel* m_warning = nullptr;         // Label2
    QPushButton* m_yesButton = nullptr;  // Command1(0)
    QPushButton* m_noButton = nullptr;   // Command1(1)
    QLabel* m_bottomStrip = nullptr;     // Label6
    QLabel* m_whatGoes = nullptr;        // the line under the buttons: what a Yes takes away
    QPixmap m_background;
    static QPointer<frmConfirmDelete> s_loaded;
};

} // namespace dravik
