#include "ui/Twips.h"

#include "ui/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace dravik {

namespace {
QScreen* screen()
{
    return QGuiApplication::primaryScreen();
}
double dpiX()
{
    return screen() ? screen()->logicalDotsPerInchX() : 96.0;
}
double dpiY()
{
    return screen() ? screen()->logicalDotsPerInchY() : 96.0;
}
} // namespace

double twipsPerPixelX()
{
    return 1440.0 / dpiX();
}
double twipsPerPixelY()
{
    return 1440.0 / dpiY();
}
int twipsToPixelsX(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}
double pixelsToTwipsX(int pixels)
{
    return pixels * twipsPerPixelX();
}
double pixelsToTwipsY(int pixels)
{
    return pixels * twipsPerPixelY();
}
double screenWidthTwips()
{
    return screen() ? pixelsToTwipsX(screen()->geometry().width()) : 0.0;
}
double screenHeightTwips()
{
    return screen() ? pixelsToTwipsY(screen()->geometry().height()) : 0.0;
}

QString QtTwipsWindow::caption() const
{
    return m_window ? m_window->windowTitle() : QString();
}

// The frame is known only for a window that exists on the window system: a window placed or
// measured here is made there first (not yet shown).
static QMargins frameOf(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->testAttribute(Qt::WA_WState_Created))
        window->winId();
    return windowFrame(window);
}

double QtTwipsWindow::Left() const
{
    return m_window ? pixelsToTwipsX(m_window->geometry().x() - frameOf(m_window).left()) : 0.0;
}
double QtTwipsWindow::Top() const
{
    return m_window ? pixelsToTwipsY(m_window->geometry().y() - frameOf(m_window).top()) : 0.0;
}
double QtTwipsWindow::Width() const
{
    if (!m_window)
        return 0.0;
    const QMargins f = frameOf(m_window);
    return pixelsToTwipsX(m_window->geometry().width() + f.left() + f.right());
}
double QtTwipsWindow::Height() const
{
    if (!m_window)
        return 0.0;
    const QMargins f = frameOf(m_window);
    return pixelsToTwipsY(m_window->geometry().height() + f.top() + f.bottom());
}

// Positions go to the inside of the window: Qt places a window by its frame only once it has
// measured the frame, and may measure it while the window manager is still building it.
void QtTwipsWindow::setLeft(double twips)
{
    if (!m_window)
        return;
    QRect g = m_window->geometry();
    g.moveLeft(twipsToPixelsX(twips) + frameOf(m_window).left());
    m_window->setGeometry(g);
}

void QtTwipsWindow::setTop(double twips)
{
    if (!m_window)
        return;
    QRect g = m_window->geometry();
    g.moveTop(twipsToPixelsY(twips) + frameOf(m_window).top());
    m_window->setGeometry(g);
}

// A window has at least one pixel inside: Qt takes a window of no width or height off the screen.
void QtTwipsWindow::setWidth(double twips)
{
    if (!m_window)
        return;
    const QMargins f = frameOf(m_window);
    const int inside = std::max(1, twipsToPixelsX(twips) - f.left() - f.right());
    if (m_window->minimumWidth() == m_window->maximumWidth())
        m_window->setFixedWidth(inside);
    else
        m_window->resize(inside, m_window->height());
}

void QtTwipsWindow::setHeight(double twips)
{
    if (!m_window)
        return;
    const QMargins f = frameOf(m_window);
    const int inside = std::max(1, twipsToPixelsY(twips) - f.top() - f.bottom());
    if (m_window->minimumHeight() == m_window->maximumHeight())
        m_window->setFixedHeight(inside);
    else
        m_window->resize(m_window->width(), inside);
}

void QtTwipsWindow::Hide()
{
    if (m_window)
        m_window->hide();
}

} // namespace dravik
