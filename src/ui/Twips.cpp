#include "ui/Twips.h"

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

QSize QtTwipsWindow::frameExtra() const
{
    if (!m_window)
        return {};
    const QRect frame = m_window->frameGeometry();
    const QRect inner = m_window->geometry();
    return {frame.width() - inner.width(), frame.height() - inner.height()};
}

double QtTwipsWindow::Left() const
{
    return m_window ? pixelsToTwipsX(m_window->frameGeometry().x()) : 0.0;
}
double QtTwipsWindow::Top() const
{
    return m_window ? pixelsToTwipsY(m_window->frameGeometry().y()) : 0.0;
}
double QtTwipsWindow::Width() const
{
    return m_window ? pixelsToTwipsX(m_window->frameGeometry().width()) : 0.0;
}
double QtTwipsWindow::Height() const
{
    return m_window ? pixelsToTwipsY(m_window->frameGeometry().height()) : 0.0;
}

void QtTwipsWindow::setLeft(double twips)
{
    if (m_window)
        m_window->move(twipsToPixelsX(twips), m_window->frameGeometry().y());
}

void QtTwipsWindow::setTop(double twips)
{
    if (m_window)
        m_window->move(m_window->frameGeometry().x(), twipsToPixelsY(twips));
}

void QtTwipsWindow::setWidth(double twips)
{
    if (m_window)
        m_window->resize(std::max(0, twipsToPixelsX(twips) - frameExtra().width()), m_window->height());
}

void QtTwipsWindow::setHeight(double twips)
{
    if (m_window)
        m_window->resize(m_window->width(), std::max(0, twipsToPixelsY(twips) - frameExtra().height()));
}

void QtTwipsWindow::Hide()
{
    if (m_window)
        m_window->hide();
}

} // namespace dravik
