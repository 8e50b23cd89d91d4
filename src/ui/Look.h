#pragma once
// The colours the windows are drawn in, whatever the desktop's theme, and the two aids that keep
// them readable: a shade behind text that stands on a picture, and a focus ring that shows on
// any background.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace dravik {

// The light palette the windows were designed with (Qt's Fusion colours).  Every role of every
// group is set, so nothing of a dark system palette shows through.
QPalette designPalette();

// Gives a window the design palette, passed on to its child windows too (menus, the drive list's
// drop-down).  Colours the window's controls set for themselves stay.
void applyDesignPalette(QWidget* window);

// The font as given, whole: nothing of it is taken from the window that owns the widget (the
// main window's bold, say), so a window looks the same whoever opens it.
QFont ownFont(QFont font);

// A label whose text stands on a picture: a soft shade is drawn behind the text itself (not the
// whole label), so that the text keeps its contrast on the picture's lightest part.
class ShadedLabel : public QLabel {
public:
    // Box: a rounded patch behind the text's lines.  Outline: a thin rim around each letter, so
    // the text stands straight on the picture.
    enum class Shape { Box, Outline };
    ShadedLabel(const QString& text, const QColor& shade, QWidget* parent = nullptr, Shape shape = Shape::Box);
    QColor shade() const { return m_shade; }
    // Where the text is drawn, in the label's coordinates.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_shade;
    Shape m_shape;
};

// A ring around the widget that has the keyboard focus: a white band inside a black one, so that
// one of the two stands out on a dark and on a light background alike.  Installed once for the
// application; safe to call often (the forms call it in their constructor).
void showFocusRing();
// The ring's widget while a widget of the program has the focus (for tests), or null.
QWidget* focusRing();

inline constexpr QColor FocusRingOuter{0, 0, 0};
inline constexpr QColor FocusRingInner{255, 255, 255};
// Each band is this many pixels wide; the ring starts one pixel outside the widget.
inline constexpr int FocusRingBand = 2;

} // namespace dravik
