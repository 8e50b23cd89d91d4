/*
 * Paints windows in one fixed light palette and adds two drawing aids, a shade behind label text
 * and a ring around the focused control. Both the palette and the ring rely on a helper object
 * owned by the application: one filters the application's events to catch windows shown later, the
 * other listens for focus changes. The palette goes onto a window and its existing child windows
 * at once, and a dynamic property marks the windows that have it, which is how later ones are
 * recognised. The ring is a separate widget placed beside the focused control and moved along with
 * it.
 */
#include "ui/Look.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QWidget>

namespace dravik {

QPalette designPalette()
{
    // The greys are derived from this one: mid, dark and shadow come out at about 184, 159 and
    // 118, while lighter(150) would pass 255 and so ends as white.
    const QColor background(239, 239, 239);
    const QColor light = background.lighter(150);
    const QColor mid = background.darker(130);
    const QColor dark = background.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, background);
        p.setColor(g, QPalette::WindowText, Qt::black);
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(g, QPalette::ToolTipText, Qt::black);
        p.setColor(g, QPalette::PlaceholderText, placeholder);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::Button, background);
        p.setColor(g, QPalette::ButtonText, Qt::black);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Light, light);
        p.setColor(g, QPalette::Midlight, mid.lighter(110));
        p.setColor(g, QPalette::Mid, mid);
        p.setColor(g, QPalette::Dark, dark);
        p.setColor(g, QPalette::Shadow, shadow);
        p.setColor(g, QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::Link, QColor(0, 0, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(255, 0, 255));
        p.setColor(g, QPalette::NoRole, QColor(0, 0, 0, 0));
    }
    // Must come after the loop, which has just written the normal colours into the Disabled group
    // as well.
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, background);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

namespace {

// Set on a window by applyTo and read by PaletteKeeper, both to recognise an owner that has the
// palette and to skip a window already done.
constexpr const char* DesignPaletteSet = "_dravik_design_palette";

void applyTo(QWidget* window)
{
    window->setAttribute(Qt::WA_WindowPropagation);
    // The propagation that brings the palette would bring the owner's font too: the main window's
    // bold would make every box and the help's whole document bold.  A window owned by another
    // keeps the program's font unless it chose its own; menus and drop-downs keep their owner's.
    const Qt::WindowType type = window->windowType();
    if (window->parentWidget() && type != Qt::Popup && type != Qt::ToolTip && !window->testAttribute(Qt::WA_SetFont))
        window->setFont(ownFont(QApplication::font()));
    window->setProperty(DesignPaletteSet, true);
    // Roles the window set for itself (a red or white background) stay as they are.
    const QPalette own = window->palette();
    // Starts from the design palette and lays the window's explicitly set brushes over it. On a
    // second run the colours set by the first count as the window's own, so they stay.
    QPalette p = designPalette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (own.isBrushSet(group, role))
                p.setBrush(group, role, own.brush(group, role));
        }
    window->setPalette(p);
}

// Windows made later inside a window of the design palette (a list's drop-down) get it too,
// before they are first shown.
class PaletteKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    // Sits on the application, so it sees the events of every widget, before the widget itself
    // handles them. It returns false throughout, so no event is held back.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            QWidget* parent = w->parentWidget();
            // The parent may be a control deep inside a window, so the mark is looked up on that
            // control's top-level window. Since applyTo marks the new window too, windows opened
            // from it qualify in turn.
            if (w->isWindow() && parent && parent->window()->property(DesignPaletteSet).toBool() &&
                !w->property(DesignPaletteSet).toBool())
                applyTo(w);
        }
        return false;
    }
};

} // namespace

void applyDesignPalette(QWidget* window)
{
    if (!window)
        return;
    // The application owns the keeper and deletes it; the QPointer then turns null instead of
    // dangling, and a later call can install a new one.
    static QPointer<PaletteKeeper> keeper;
    if (!keeper && qApp) {
        keeper = new PaletteKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    applyTo(window);
    // Child windows made so far (menus): they take no palette from their parent by themselves.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->isWindow())
            applyTo(child);
}

// ------------------------------------------------------------------------ the shade behind text

namespace {
// Added at the left and right of the text only; the patch is no taller than the text.
constexpr int ShadePadding = 3;
}

ShadedLabel::ShadedLabel(const QString& text, const QColor& shade, QWidget* parent, Shape shape)
    : QLabel(text, parent), m_shade(shade), m_shape(shape)
{}

// Uses the same area, alignment and wrapping flags as the outline drawing in paintEvent.
// visualAlignment swaps left and right for right-to-left layouts, so the patch stays under the
// text there too.
QRect ShadedLabel::textRect() const
{
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
    return fontMetrics().boundingRect(area, flags, text());
}

// Draws the shade first and leaves the text to QLabel, which paints over it. With empty text or a
// fully transparent shade it is a plain label.
void ShadedLabel::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty() && m_shade.alpha() > 0 && m_shape == Shape::Outline) {
        // The text drawn in the shade one pixel off in every direction, then over it in its colour.
        QPainter p(this);
        p.setFont(font());
        p.setPen(m_shade);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags =
            int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    p.drawText(area.translated(dx, dy), flags, text());
    } else if (!text().isEmpty() && m_shade.alpha() > 0) {
        // Each painter lives only inside its branch: it has to be finished before QLabel opens its
        // own on the same widget.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_shade);
        // Cut to the label's own rectangle, so text starting at x = 1 gets a patch from 0, not
        // from -2.
        p.drawRoundedRect(QRectF(textRect().adjusted(-ShadePadding, 0, ShadePadding, 0)).intersected(rect()), 3, 3);
    }
    QLabel::paintEvent(event);
}

// ------------------------------------------------------------------------ the focus ring

namespace {

// Lies on top of the focused control, so it lets mouse events through, takes no focus itself and
// erases no background; the control stays visible and usable through the middle.
class RingWidget final : public QWidget {
public:
    explicit RingWidget(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("_dravik_focus_ring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        const int b = FocusRingBand;
        // Outer black band, then the white band inside it; the middle is left alone.
        const QRegion outer = QRegion(r).subtracted(QRegion(r.adjusted(b, b, -b, -b)));
        // With a band of 2, pixels 0 and 1 from the edge are black, 2 and 3 white, and pixel 4 is
        // the gap before the control.
        const QRegion inner =
            QRegion(r.adjusted(b, b, -b, -b)).subtracted(QRegion(r.adjusted(2 * b, 2 * b, -2 * b, -2 * b)));
        for (const QRect& part : outer)
            p.fillRect(part, FocusRingOuter);
        for (const QRect& part : inner)
            p.fillRect(part, FocusRingInner);
    }
};

class FocusRingKeeper final : public QObject {
public:
    explicit FocusRingKeeper(QObject* parent) : QObject(parent)
    {
        // Followed a moment later: the focus also moves while a window is being destroyed, and no
        // ring may be made inside a window that is going away.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // The target is held in a QPointer because it may be deleted before the queued call
            // runs; follow then receives null and removes the ring.
            QMetaObject::invokeMethod(
                this, [this, target = QPointer<QWidget>(now)] { follow(target); }, Qt::QueuedConnection);
        });
    }
    QWidget* ring() const { return m_ring; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            // A control raised among its siblings would cover the ring, so place() raises the ring
            // again.
            case QEvent::ZOrderChange:
            case QEvent::EnabledChange:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    // Moves the event filter from the old target to the new one and creates, reuses or deletes the
    // ring. Calls arrive queued, so a target that has lost the focus meanwhile gets no ring.
    void follow(QWidget* target)
    {
        if (m_target)
            m_target->removeEventFilter(this);
        m_target = target;
        QWidget* parent =
            target && !target->isWindow() && target->window()->isVisible() && target == QApplication::focusWidget()
                ? target->parentWidget()
                : nullptr;
        if (!parent) {
            delete m_ring.data();
            return;
        }
        // The ring is a sibling of its target, which lets both share one coordinate system; a
        // target under another parent therefore needs a new ring.
        if (!m_ring || m_ring->parentWidget() != parent) {
            delete m_ring.data();
            m_ring = new RingWidget(parent);
        }
        target->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!m_ring)
            return;
        if (!m_target || !m_target->isVisible() || !m_target->isEnabled()) {
            m_ring->hide();
            return;
        }
        // One pixel of gap plus two bands gives 5: a 100 by 20 control at (10, 10) gets a 110 by
        // 30 ring at (5, 5).
        const int reach = 1 + 2 * FocusRingBand;
        m_ring->setGeometry(m_target->geometry().adjusted(-reach, -reach, reach, reach));
        m_ring->show();
        m_ring->raise();
        // A heading close above a control stays readable: text lies over the ring.
        const QList<QLabel*> labels = m_ring->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // Has to follow the ring's raise(), which would otherwise put it back above the labels.
        for (QLabel* label : labels)
            if (!label->text().isEmpty() && label->isVisible() && label->geometry().intersects(m_ring->geometry()))
                label->raise();
    }

    // Both widgets can be destroyed along with their parent, so each use checks for null first.
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_ring;
};

QPointer<FocusRingKeeper>& keeper()
{
    static QPointer<FocusRingKeeper> k;
    return k;
}

} // namespace

void showFocusRing()
{
    if (keeper() || !qApp)
        return;
    keeper() = new FocusRingKeeper(qApp);
}

QWidget* focusRing()
{
    return keeper() ? keeper()->ring() : nullptr;
}

QFont ownFont(QFont font)
{
    // Marks every property as explicitly set, so that setFont has nothing left to fill in from the
    // parent's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace dravik
