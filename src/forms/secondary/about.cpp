/*
 * Shows the modal about window over a painted gradient, slides it in and out, and blinks a small
 * picture until it closes. ShowModal runs Form_Load, which paints the background, and then the
 * dialog's loop; activation queues Form_Activate, which slides the window in and starts animate.
 * The slides and the animation share the flags m_sliding, m_closing, m_unloaded and m_animating,
 * and check a guarded pointer, because the window can close or be destroyed while events are
 * served. How addresses are opened and how the animation waits can both be replaced through setter
 * functions.
 */
#include "forms/secondary/about.h"

#include "forms/secondary/SecondaryResources.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "startup/Settings.h"
#include "startup/StartupValues.h"
#include "ui/Form.h"
#include "ui/Look.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace dravik {

namespace {

QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height)};
}

// Where the named family is not installed, the style hint lets Qt pick another sans-serif font.
QFont arial(double points, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// The screen-wide mouse pointer back to the default arrow.
void setDefaultPointer()
{
    // Override pointers are stacked, so they are removed until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// Waits in pieces until the time is up or the window has closed: 0.25 seconds gives a deadline of
// 250 ms. The time left can drop to 0 between the loop's test and the call, so at least 1 ms is
// passed on.
void waitWhileOpen(double seconds, const std::function<bool()>& stillOpen)
{
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000.0));
    while (stillOpen() && !deadline.hasExpired())
        WaitForEvents(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
}

// Being a function-local static, the opener is set up on first use and does not depend on the
// order in which other static objects are initialized.
UrlOpener& urlOpener()
{
    static UrlOpener opener = openWithDesktop;
    return opener;
}

AnimationWaiter& animationWaiter()
{
    static AnimationWaiter waiter = waitWhileOpen;
    return waiter;
}

} // namespace

// Gives an uneven rhythm that repeats every 15 steps. Step 1 waits 0.25 s, step 3 waits 0.1 s,
// step 5 waits 0.25 + 0.25 = 0.5 s, and step 15, divisible by both, 0.1 + 0.25 = 0.35 s. One full
// cycle comes to 3.75 s.
double AnimationWait(int i)
{
    double wait = (i % 3 == 0) ? 0.1 : 0.25;
    if (i % 5 == 0)
        wait += 0.25;
    return wait;
}

// Runs from black at 0 to full magenta at 255; values outside that range give no valid colour.
QColor GradientBandColour(int i)
{
    return QColor(i, 0, i);
}

// The height is cut into 512 units and each band takes two, so bands 0 to 255 fill it exactly. At
// a height of 256 a unit is 0.5: band 10 starts at 10 and is 1 high, and band 255 ends at 256.
QRectF GradientBandRect(int i, double width, double innerHeight)
{
    const double unit = innerHeight / 512.0;
    return QRectF(0.0, 2.0 * i * unit, width, 2.0 * unit);
}

// Meant for after an opening has failed: whether the file exists tells a missing file from one
// that no program handles. An address that is not a local file cannot be checked this way and gets
// its own text.
QString HistoryNotOpenedText(const QUrl& url)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (!QFileInfo::exists(path))
            return about::tr("The version history could not be opened: the file %1 is missing.").arg(path);
        return about::tr("The version history could not be opened: no program is set to open the file %1.").arg(path);
    }
    return about::tr("The version history could not be opened: no program is set to open the address %1.")
        .arg(url.toDisplayString());
}

// A missing or blank setting leads to the local history file. Otherwise fromUserInput is used, so
// an address entered without a scheme can still become a full URL.
QUrl VersionHistoryUrl()
{
    const QString address =
        ReadIniValue(QStringLiteral("General"), QStringLiteral("Version History Address"), QString(), IniPath)
            .trimmed();
    if (address.isEmpty())
        return QUrl::fromLocalFile(AppFolder + QStringLiteral("HISTORY.HTML"));
    return QUrl::fromUserInput(address);
}

// Returns the opener it replaces so that the caller can put it back; an empty function brings back
// the desktop's.
UrlOpener setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = urlOpener();
    urlOpener() = opener ? std::move(opener) : UrlOpener(openWithDesktop);
    return previous;
}

AnimationWaiter setAnimationWaiter(AnimationWaiter waiter)
{
    AnimationWaiter previous = animationWaiter();
    animationWaiter() = waiter ? std::move(waiter) : AnimationWaiter(waitWhileOpen);
    return previous;
}

about::about(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    initSecondaryResources();
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QString());
    // No caption to read out: the window still says what it is.
    setAccessibleName(tr("About Dravik"));
    setFixedSize(twipsToPixelsX(6930), twipsToPixelsY(5295));
    applyDesignPalette(this);
    showFocusRing();
    fitWindowsWhenShown();

    const QColor yellow(255, 255, 0);
    m_title = new QLabel(QStringLiteral("Dravik"), this);
    m_title->setObjectName(QStringLiteral("lblTitleFront"));
    m_title->setFont(arial(24, true));
    setTextColour(m_title, yellow);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setGeometry(twipsRect(1800, 240, 3255, 600));

    // The trademark mark stands just right of the centred title's last letter.
    m_trademark = new QLabel(QStringLiteral("\u2122"), this);
    m_trademark->setObjectName(QStringLiteral("lblTrademark"));
    m_trademark->setFont(arial(9, true));
    setTextColour(m_trademark, yellow);
    // The title's label is wider than its text, so the end of the text is worked out from the
    // centre. With the centre at 230 and a text width of 120, the mark goes to 230 + 60 + 2 = 292.
    const int titleWidth = QFontMetrics(m_title->font()).horizontalAdvance(m_title->text());
    const QRect title = m_title->geometry();
    m_trademark->adjustSize();
    m_trademark->move(title.center().x() + titleWidth / 2 + 2, title.top() + 4);

    m_version = new QLabel(tr("Version %1").arg(QStringLiteral("2.6.5")), this);
    m_version->setObjectName(QStringLiteral("Label2"));
    m_version->setFont(arial(10, true));
    setTextColour(m_version, yellow);
    m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_version->setGeometry(twipsRect(2160, 840, 2535, 300));

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Image1"));
    m_icon->setPixmap(QPixmap(QStringLiteral(":/secondary/about_document.png")));
    m_icon->setGeometry(twipsRect(600, 240, 480, 480));
    // Both pictures get the same rectangle, so the animation only has to hide and show the upper
    // one; the lower one stays visible throughout.
    const QString frames[2] = {QStringLiteral(":/secondary/about_spark0.png"),
                               QStringLiteral(":/secondary/about_spark1.png")};
    for (int k = 0; k < 2; ++k) {
        m_sparkFrames[k] = new QLabel(this);
        m_sparkFrames[k]->setObjectName(QStringLiteral("Image2_%1").arg(k));
        m_sparkFrames[k]->setPixmap(QPixmap(frames[k]));
        m_sparkFrames[k]->setGeometry(twipsRect(360, 480, 480, 480));
    }
    m_sparkFrames[1]->raise(); // element 1 lies over element 0

    const QColor lightGrey(210, 210, 210);
    const QString notice[3] = {
        tr("Copyright \u00A9 the Dravik developers.  All rights reserved."),
        tr("Dravik is a trademark of the Dravik developers."),
        tr("This program and its documentation are protected by copyright.  Copying them, in whole "
           "or in part, or passing them on to others without the written permission of the "
           "copyright holders is not allowed and may be prosecuted.")};
    const QRect noticeRects[3] = {twipsRect(360, 1380, 6240, 270), twipsRect(360, 1680, 6240, 270),
                                  twipsRect(480, 2760, 6000, 960)};
    // The last notice is the long one: it alone is bold, white and wrapped, and has the taller
    // rectangle.
    for (int k = 0; k < 3; ++k) {
        m_notice[k] = new QLabel(notice[k], this);
        m_notice[k]->setObjectName(QStringLiteral("lblNotice_%1").arg(k));
        m_notice[k]->setFont(arial(8, k == 2));
        setTextColour(m_notice[k], k == 2 ? QColor(Qt::white) : lightGrey);
        m_notice[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_notice[k]->setWordWrap(k == 2);
        m_notice[k]->setGeometry(noticeRects[k]);
    }

    // The line is a filled widget without a frame. Its height is given as one pixel, not in twips,
    // so rounding cannot make it vanish.
    auto rule = [this](const char* name, int top) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, QColor(230, 230, 230));
        line->setPalette(pal);
        line->setGeometry(twipsToPixelsX(360), twipsToPixelsY(top), twipsToPixelsX(6600 - 360), 1);
        return line;
    };
    m_upperRule = rule("Line1", 2160);
    m_lowerRule = rule("Line2", 2640);

    m_okButton = new QPushButton(tr("&Ok"), this);
    m_okButton->setObjectName(QStringLiteral("BtnOk"));
    m_okButton->setGeometry(twipsRect(2880, 3840, 1095, 495));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &about::BtnOK_Click);

    m_historyButton = new QPushButton(tr("Check for &Updates Online ..."), this);
    m_historyButton->setObjectName(QStringLiteral("btnVisitOfficialWebSite"));
    m_historyButton->setGeometry(twipsRect(1200, 4680, 4455, 375));
    m_historyButton->setAutoDefault(false);
    connect(m_historyButton, &QPushButton::clicked, this, &about::btnVisitOfficialWebSite_Click);

    // Key preview: the window sees every key before the focused control does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

about::~about() = default;

// The window is held by a guarded pointer because destroying the owner while the loop runs
// destroys the window too; deleting the then null pointer does nothing.
void about::ShowModal(QWidget* owner)
{
    QPointer<about> window = new about(owner);
    window->Form_Load();
    window->exec();
    delete window.data();
}

void about::Form_Load()
{
    QtTwipsWindow w(this);
    w.setTop(200);
    w.setLeft(200);
    // Painted once here and kept: the window redraws it from this picture whenever it repaints.
    m_background = QPixmap(size());
    QPainter p(&m_background);
    // The bands are at least as wide as the client area, so no strip at the right stays unpainted;
    // what reaches beyond the picture is cut off.
    const double outerWidth = std::max<double>(width(), twipsToPixelsX(w.Width()));
    for (int i = 0; i <= 255; ++i)
        p.fillRect(GradientBandRect(i, outerWidth, height()), GradientBandColour(i));
}

void about::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before Form_Load there is no stored picture, and the bands are then drawn directly.
    if (!m_background.isNull()) {
        p.drawPixmap(0, 0, m_background);
        return;
    }
    for (int i = 0; i <= 255; ++i)
        p.fillRect(GradientBandRect(i, width(), height()), GradientBandColour(i));
}

bool about::event(QEvent* e)
{
    // The slide and the animation run after the activation has been delivered, from the event
    // loop, so they never sit inside the platform's activation handling.
    if (e->type() == QEvent::WindowActivate && !m_activatePending && !m_sliding && !m_unloaded) {
        // Set until Form_Activate runs, so several activations in a row queue only one call.
        m_activatePending = true;
        QMetaObject::invokeMethod(this, &about::Form_Activate, Qt::QueuedConnection);
    }
    return QDialog::event(e);
}

// The conditions are tested again here because the window may have been closed or hidden between
// the queuing and this call.
void about::Form_Activate()
{
    m_activatePending = false;
    if (m_sliding || m_closing || m_unloaded || !isVisible())
        return;
    QPointer<about> self(this);
    m_sliding = true;
    QtTwipsWindow w(this);
    SlideFormIn(w, Direction::Right);
    // The window may be gone after the slide, so no member is touched before this test.
    if (!self)
        return;
    m_sliding = false;
    if (m_unloaded || m_closing)
        return;
    m_okButton->repaint();
    // A later activation slides the window in again but leaves the running animation alone.
    if (!m_animating)
        animate();
}

// Does not return until the window closes or the step count runs out, so Form_Activate stays on
// the call stack all that time. Serving events can close or destroy the window, which is why
// open() is asked again after each such step and before a member is used.
void about::animate()
{
    QPointer<about> self(this);
    // The test refers to the local guarded pointer, so it must not be kept by a waiter after this
    // call has returned.
    auto open = [&self] { return !self.isNull() && self->isOpen(); };
    auto events4 = [&open] {
        for (int k = 0; k < 4 && open(); ++k)
            DoEvents();
    };
    m_animating = true;
    m_toggles = 0;
    for (int i = 1; i <= 99999 && open(); ++i) {
        events4();
        if (!open())
            break;
        // isHidden reports the label's own state, whereas isVisible would also depend on whether
        // the window is showing.
        m_sparkFrames[1]->setHidden(!m_sparkFrames[1]->isHidden());
        ++m_toggles;
        events4();
        if (!open())
            break;
        // The waiter is copied for each step, so one installed meanwhile takes effect at the next
        // step without destroying the one that is running.
        const AnimationWaiter waiter = animationWaiter();
        waiter(AnimationWait(i), open);
        if (!open())
            break;
        events4();
    }
    if (self)
        m_animating = false;
}

void about::Form_KeyDown(Qt::Key key)
{
    if (key == Qt::Key_Escape)
        BtnOK_Click();
}

// Reached for the controls the constructor put the filter on; keyPressEvent handles Escape sent to
// the window itself. Both lead to BtnOK_Click, as QDialog's own handling would close the window
// without the slide. The key is swallowed even when closing has already begun.
bool about::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Form_KeyDown(Qt::Key_Escape);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void about::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Form_KeyDown(Qt::Key_Escape);
        return;
    }
    QDialog::keyPressEvent(e);
}

void about::BtnOK_Click()
{
    if (m_closing || m_unloaded)
        return;
    // Set before the slide, so a second click or Escape during it is ignored and an activation
    // does not slide the window back in.
    m_closing = true;
    setDefaultPointer();
    QPointer<about> self(this);
    QtTwipsWindow w(this);
    SlideFormOut(w, Direction::Up);
    if (self)
        done(QDialog::Accepted);
    // Uses no member, so it may run even if the window was destroyed during the slide.
    setDefaultPointer();
}

void about::btnVisitOfficialWebSite_Click()
{
    // The opener is copied before the call, as in ShowHelp, and the URL is kept so that the
    // message names the address that was tried.
    const UrlOpener opener = urlOpener();
    const QUrl url = VersionHistoryUrl();
    // Where nothing takes the address, the click must not pass in silence.
    if (!opener(url))
        MsgBox(HistoryNotOpenedText(url), MsgButtons::Ok, MsgIcon::Exclamation, tr("Version History Not Opened"));
}

// Accepting and rejecting the dialog both end here. The flag is set before the base class closes
// the window, so no activation arriving afterwards starts another slide.
void about::done(int r)
{
    m_unloaded = true;
    QDialog::done(r);
}

} // namespace dravik
