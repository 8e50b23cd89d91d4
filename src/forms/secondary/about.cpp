#include "forms/secondary/about.h"

#include "forms/secondary/SecondaryResources.h"
#include "platform/Events.h"
#include "startup/AppState.h"
#include "startup/Settings.h"
#include "ui/Form.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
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
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void openWithDesktop(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void waitWhileOpen(double seconds, const std::function<bool()>& stillOpen)
{
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000.0));
    while (stillOpen() && !deadline.hasExpired())
        WaitForEvents(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
}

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

double AnimationWait(int i)
{
    double wait = (i % 3 == 0) ? 0.1 : 0.25;
    if (i % 5 == 0)
        wait += 0.25;
    return wait;
}

QColor GradientBandColour(int i)
{
    return QColor(i, 0, i);
}

QRectF GradientBandRect(int i, double width, double innerHeight)
{
    const double unit = innerHeight / 512.0;
    return QRectF(0.0, 2.0 * i * unit, width, 2.0 * unit);
}

QUrl VersionHistoryUrl()
{
    const QString address =
        ReadIniValue(QStringLiteral("General"), QStringLiteral("Version History Address"), QString(), IniPath)
            .trimmed();
    if (address.isEmpty())
        return QUrl::fromLocalFile(AppFolder + QStringLiteral("HISTORY.HTML"));
    return QUrl::fromUserInput(address);
}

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
    setFixedSize(twipsToPixelsX(6930), twipsToPixelsY(5295));

    const QColor yellow(255, 255, 0);
    lblTitleFront = new QLabel(QStringLiteral("Dravik"), this);
    lblTitleFront->setObjectName(QStringLiteral("lblTitleFront"));
    lblTitleFront->setFont(arial(24, true));
    setTextColour(lblTitleFront, yellow);
    lblTitleFront->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitleFront->setGeometry(twipsRect(1800, 240, 3255, 600));

    // The trademark mark stands just right of the centred title's last letter.
    lblTrademark = new QLabel(QStringLiteral("\u2122"), this);
    lblTrademark->setObjectName(QStringLiteral("lblTrademark"));
    lblTrademark->setFont(arial(9, true));
    setTextColour(lblTrademark, yellow);
    const int titleWidth = QFontMetrics(lblTitleFront->font()).horizontalAdvance(lblTitleFront->text());
    const QRect title = lblTitleFront->geometry();
    lblTrademark->adjustSize();
    lblTrademark->move(title.center().x() + titleWidth / 2 + 2, title.top() + 4);

    Label2 = new QLabel(QStringLiteral("Version 2.6.5"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arial(10, true));
    setTextColour(Label2, yellow);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(twipsRect(2160, 840, 2535, 300));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/secondary/about_document.png")));
    Image1->setGeometry(twipsRect(600, 240, 480, 480));
    const QString frames[2] = {QStringLiteral(":/secondary/about_spark0.png"),
                               QStringLiteral(":/secondary/about_spark1.png")};
    for (int k = 0; k < 2; ++k) {
        Image2[k] = new QLabel(this);
        Image2[k]->setObjectName(QStringLiteral("Image2_%1").arg(k));
        Image2[k]->setPixmap(QPixmap(frames[k]));
        Image2[k]->setGeometry(twipsRect(360, 480, 480, 480));
    }
    Image2[1]->raise(); // element 1 lies over element 0

    const QColor lightGrey(210, 210, 210);
    const QString notice[3] = {
        QStringLiteral("Copyright \u00A9 the Dravik developers.  All rights reserved."),
        QStringLiteral("Dravik is a trademark of the Dravik developers."),
        QStringLiteral("This program and its documentation are protected by copyright.  Copying them, in whole "
                       "or in part, or passing them on to others without the written permission of the "
                       "copyright holders is not allowed and may be prosecuted.")};
    const QRect noticeRects[3] = {twipsRect(360, 1380, 6240, 270), twipsRect(360, 1680, 6240, 270),
                                  twipsRect(480, 2760, 6000, 960)};
    for (int k = 0; k < 3; ++k) {
        lblNotice[k] = new QLabel(notice[k], this);
        lblNotice[k]->setObjectName(QStringLiteral("lblNotice_%1").arg(k));
        lblNotice[k]->setFont(arial(8, k == 2));
        setTextColour(lblNotice[k], k == 2 ? QColor(Qt::white) : lightGrey);
        lblNotice[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblNotice[k]->setWordWrap(k == 2);
        lblNotice[k]->setGeometry(noticeRects[k]);
    }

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
    Line1 = rule("Line1", 2160);
    Line2 = rule("Line2", 2640);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(twipsRect(2880, 3840, 1095, 495));
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &about::BtnOK_Click);

    btnVisitOfficialWebSite = new QPushButton(QStringLiteral("Check for &Updates Online ..."), this);
    btnVisitOfficialWebSite->setObjectName(QStringLiteral("btnVisitOfficialWebSite"));
    btnVisitOfficialWebSite->setGeometry(twipsRect(1200, 4680, 4455, 375));
    btnVisitOfficialWebSite->setAutoDefault(false);
    connect(btnVisitOfficialWebSite, &QPushButton::clicked, this, &about::btnVisitOfficialWebSite_Click);

    // Key preview: the window sees every key before the focused control does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

about::~about() = default;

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
    const double outerWidth = std::max<double>(width(), twipsToPixelsX(w.Width()));
    for (int i = 0; i <= 255; ++i)
        p.fillRect(GradientBandRect(i, outerWidth, height()), GradientBandColour(i));
}

void about::paintEvent(QPaintEvent*)
{
    QPainter p(this);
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
        m_activatePending = true;
        QMetaObject::invokeMethod(this, &about::Form_Activate, Qt::QueuedConnection);
    }
    return QDialog::event(e);
}

void about::Form_Activate()
{
    m_activatePending = false;
    if (m_sliding || m_closing || m_unloaded || !isVisible())
        return;
    QPointer<about> self(this);
    m_sliding = true;
    QtTwipsWindow w(this);
    SlideFormIn(w, Direction::Right);
    if (!self)
        return;
    m_sliding = false;
    if (m_unloaded || m_closing)
        return;
    BtnOk->repaint();
    // A later activation slides the window in again but leaves the running animation alone.
    if (!m_animating)
        animate();
}

void about::animate()
{
    QPointer<about> self(this);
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
        Image2[1]->setHidden(!Image2[1]->isHidden());
        ++m_toggles;
        events4();
        if (!open())
            break;
        const AnimationWaiter waiter = animationWaiter();
        waiter(AnimationWait(i), open);
        if (!open())
            break;
        events4();
    }
    if (self)
        m_animating = false;
}

void about::Form_KeyDown(int keyCode)
{
    if (keyCode == 27 || keyCode == Qt::Key_Escape)
        BtnOK_Click();
}

bool about::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Form_KeyDown(27);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void about::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Form_KeyDown(27);
        return;
    }
    QDialog::keyPressEvent(e);
}

void about::BtnOK_Click()
{
    if (m_closing || m_unloaded)
        return;
    m_closing = true;
    setDefaultPointer();
    QPointer<about> self(this);
    QtTwipsWindow w(this);
    SlideFormOut(w, Direction::Up);
    if (self)
        done(QDialog::Accepted);
    setDefaultPointer();
}

void about::btnVisitOfficialWebSite_Click()
{
    const UrlOpener opener = urlOpener();
    opener(VersionHistoryUrl());
}

void about::done(int r)
{
    m_unloaded = true;
    QDialog::done(r);
}

} // namespace dravik
