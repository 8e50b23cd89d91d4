#pragma once
// A top-level window as the settings and the window effects see it: caption, geometry of the
// outer rectangle in twips, hiding, and the screen's size in twips.
#include <QString>

namespace dravik {

class TwipsWindow {
public:
    virtual ~TwipsWindow() = default;
    virtual QString caption() const = 0;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
    virtual void Hide() = 0;
    // False once the window has been closed or destroyed: effects stop touching it.
    virtual bool alive() const = 0;
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
};

} // namespace dravik
