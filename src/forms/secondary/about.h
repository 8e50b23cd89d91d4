#pragma once
// The about window: title, version and legal notice on a magenta gradient, a small two-frame
// animation, and a button that opens the version history.
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class QFrame;

namespace dravik {

// The wait after the i-th toggle of the animation (i from 1): 0.1 s on multiples of 3, else
// 0.25 s, plus 0.25 s on multiples of 5.  The pattern repeats every 15 toggles.
double AnimationWait(int i);

// The colour of gradient band i (0..255) and the band's rectangle in pixels: the inner height is
// taken as 512 units, band i covering units 2i to 2i + 2, across the whole width.
QColor GradientBandColour(int i);
QRectF GradientBandRect(int i, double width, double innerHeight);

// The address the update button opens: the "Version History Address" setting of section
// "General" in IniPath, or the file AppFolder + "HISTORY.HTML" when it is not set.
QUrl VersionHistoryUrl();

// What the update button says when no program opened the address: which file or address, and
// why (the file is missing, or no program is set to open it).
QString HistoryNotOpenedText(const QUrl& url);

// Seam for tests: how an address is opened (QDesktopServices::openUrl by default): true when a
// program took it.  Returns the previous opener.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

// Seam for tests: how the animation waits between toggles.  By default it sleeps on the event
// queue, letting events run, and stops early once stillOpen() turns false.  Returns the previous.
using AnimationWaiter = std::function<void(double seconds, const std::function<bool()>& stillOpen)>;
AnimationWaiter setAnimationWaiter(AnimationWaiter waiter);

class about : public QDialog {
    Q_OBJECT
public:
    explicit about(QWidget* parent = nullptr);
    ~about() override;

    // Loads a fresh window, shows it modally and unloads it when it has closed.
    static void ShowModal(QWidget* owner);

    void Form_Load();
    void Form_Activate();
    // Escape does what OK does; other keys are left to the controls.
    void Form_KeyDown(Qt::Key key);
    void BtnOK_Click();
    void btnVisitOfficialWebSite_Click();

    // Open: loaded and not yet unloaded.
    bool isOpen() const { return !m_unloaded; }
    bool animationRunning() const { return m_animating; }
    int toggleCount() const { return m_toggles; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

public slots:
    void done(int r) override;

private:
    void animate();

    QLabel* m_title = nullptr;              // lblTitleFront
    QLabel* m_trademark = nullptr;          // lblTrademark
    QLabel* m_version = nullptr;            // Label2
    QLabel* m_icon = nullptr;               // Image1
    QLabel* m_sparkFrames[2] = {};          // Image2(0), Image2(1): the animation's two pictures
    QLabel* m_notice[3] = {};               // lblNotice(0..2)
    QFrame* m_upperRule = nullptr;          // Line1
    QFrame* m_lowerRule = nullptr;          // Line2
    QPushButton* m_okButton = nullptr;      // BtnOk
    QPushButton* m_historyButton = nullptr; // btnVisitOfficialWebSite
    QPixmap m_background;

    bool m_unloaded = false;
    bool m_closing = false;
    bool m_activatePending = false;
    bool m_sliding = false;
    bool m_animating = false;
    int m_toggles = 0;
};

} // namespace dravik
