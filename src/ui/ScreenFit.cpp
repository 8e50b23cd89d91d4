#include "ui/ScreenFit.h"

#include "ui/Twips.h"
#include "ui/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace dravik {

QRect fittedOuterRect(const QRect& outer, const QRect& available, const QSize& minimum, const QSize& maximum)
{
    if (available.isEmpty() || available.contains(outer))
        return outer;
    if (outer.width() <= available.width() && outer.height() <= available.height()) {
        // It fits where it stands once moved in: as little as that needs.
        QRect moved = outer;
        moved.moveLeft(std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
        moved.moveTop(std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
        return moved;
    }
    // Too large: the top-left corner, so that the title bar and the menu are on the screen, and
    // no larger than the free area where the window may be made smaller.
    const int width = std::clamp(available.width(), minimum.width(), std::max(minimum.width(), maximum.width()));
    const int height = std::clamp(available.height(), minimum.height(), std::max(minimum.height(), maximum.height()));
    return {available.topLeft(), QSize(std::min(outer.width(), width), std::min(outer.height(), height))};
}

bool titleBarReachable(const QRect& outer, const QRect& available, int grip, int titleBar)
{
    // A few rows of it on the free area are enough for the pointer to take it.
    constexpr int Rows = 2;
    const int rows = std::min(outer.top() + titleBar, available.bottom() + 1) - std::max(outer.top(), available.top());
    if (rows < std::min(Rows, titleBar))
        return false;
    const int across = std::min(outer.right(), available.right()) - std::max(outer.left(), available.left()) + 1;
    return across >= std::min(grip, outer.width());
}

void fitToScreen(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = windowFrame(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect inside = window->geometry();
    const QRect outer = inside.marginsAdded(frame);
    const bool scrolls = window->property(ShrinksWithScrolling).toBool();
    const QSize minimum = (scrolls ? QSize(1, 1) : window->minimumSize()) + frameSize;
    const QSize maximum =
        window->maximumSize().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) - frameSize) + frameSize;
    const QRect available = screen->availableGeometry();
    // A window nobody placed is placed by the window manager: it only has to fit in size.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QRect asked = placed ? outer : QRect(available.topLeft(), outer.size());
    // A placement the user chose is kept while any of its title bar can be grabbed: about 20
    // pixels of it across at 96 dots an inch.
    const int grip = qRound(300 / twipsPerPixelX());
    const int titleBar = std::max(frame.top(), qRound(300 / twipsPerPixelY()));
    if (placed && window->property(KeepsReachablePlace).toBool() && outer.width() <= available.width() &&
        outer.height() <= available.height() && titleBarReachable(outer, available, grip, titleBar))
        return;
    const QRect fitted = fittedOuterRect(asked, available, minimum, scrolls ? outer.size() : maximum);
    if (fitted == asked)
        return;
    const QRect newInside = fitted.marginsRemoved(frame);
    if (newInside.size() != inside.size() && (scrolls || window->minimumSize() == window->maximumSize()))
        window->setFixedSize(newInside.size());
    // Placed by its inside, as the twips windows are: Qt may not have measured the frame yet.
    window->setGeometry(newInside);
}

namespace {

class ShowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                fitToScreen(w);
        }
        return false;
    }
};

} // namespace

void fitWindowsWhenShown()
{
    static QPointer<ShowWatcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new ShowWatcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace dravik
