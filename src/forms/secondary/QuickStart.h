#pragma once
// The quick-start window: five paragraphs on using the program and the check box that stops it
// from opening at every start.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dravik {

// A caption with an "&" access key turned into rich text: the letter after "&" underlined,
// "&&" shown as one "&", blanks kept as they are.
QString accessKeyToRichText(const QString& caption);

class QuickStart : public QDialog {
    Q_OBJECT
public:
    explicit QuickStart(QWidget* parent = nullptr);
    ~QuickStart() override;

    // The text of the paragraph Label1(index) (indices 1, 2, 3, 4 and 6), empty for others.
    static QString paragraphText(int index);
    // Loads a fresh window, shows it modally and unloads it when it has closed.
    static void ShowModal(QWidget* owner);

    // The paragraph Label1(index), or null.
    QLabel* paragraph(int index) const;

    void Form_Load();
    void Form_Activate();
    void btnCloseWindow_Click();
    // Runs once, however the window closes.
    void Form_Unload();

protected:
    bool event(QEvent* e) override;

public slots:
    void done(int r) override;

private:
    QLabel* m_paragraphs[7] = {};          // Label1(1), (2), (3), (4), (6), by index
    QLabel* m_bottomSeparator = nullptr;   // lblBottomSeparator
    QCheckBox* m_doNotShowAgain = nullptr; // chkDoNotShowAgain
    QPushButton* m_closeButton = nullptr;  // btnCloseWindow
    bool m_unloaded = false;
    bool m_activatePending = false;
    bool m_sliding = false;
};

} // namespace dravik
