#pragma once
// Twips (1/1440 inch) at the screen's logical dots per inch; 96 dpi gives 15 twips per pixel.
#include "platform/Window.h"

#include <QPointer>
#include <QWidget>

namespace dravik {

double twipsPerPixelX();
double twipsPerPixelY();
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);
double screenWidthTwips();
double screenHeightTwips();

// A widget's top-level window seen in twips: outer rectangle (frame included) measured from the
// top-left corner of the screen.  The window is moved and sized by its inside, worked out from the
// frame the window manager reports, so that what is set is what is read back.  A window of fixed
// size stays fixed, at the size set here.
class QtTwipsWindow final : public TwipsWindow {
public:
    explicit QtTwipsWindow(QWidget* window) : m_window(window) {}
    QString caption() const override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    void Hide() override;
    bool alive() const override { return !m_window.isNull(); }
    double screenWidth() const override { return screenWidthTwips(); }
    double screenHeight() const override { return screenHeightTwips(); }
    QWidget* widget() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};

} // namespace dravik
