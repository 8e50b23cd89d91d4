/*
 * Builds and drives the small window that shows an erase in progress. StatusForm lays its parts
 * out in design pixels scaled to the screen, paints a gradient behind them and refuses to be
 * closed. StatusFormView stands between the run and the window: its calls for showing and asking
 * go through use(), which opens the window when there is none, and unload() destroys it. The text
 * of the percent line also feeds the value a screen reader gets, while the width of the bar is set
 * separately. A click on Cancel goes from the button through cancelClicked to the view's handler.
 */
#include "forms/deletion/StatusForm.h"

#include "ui/Form.h"
#include "ui/Resources.h"
#include "ui/Twips.h"

#include "ui/Look.h"
#include "ui/ScreenFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace dravik {

namespace {

// 9.75 points are 13 pixels at 96 dpi. The style hint leads Qt to another sans-serif font where
// this one is not installed.
QFont arial(bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

// Changes one role in a copy of the widget's palette and sets it back, so colours given earlier
// for other roles stay.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// The type is a parameter so that the bar's track can be a ProgressTrack, which carries a value
// for screen readers, while the other rectangles stay plain frames.
template <typename Frame = QFrame>
Frame* filledRect(QWidget* parent, const char* objectName, const QColor& colour, bool border)
{
    auto* f = new Frame(parent);
    f->setObjectName(QLatin1String(objectName));
    // A child widget does not paint its Window colour unless this is set.
    f->setAutoFillBackground(true);
    setColour(f, QPalette::Window, colour);
    if (border) {
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(1);
        // A plain frame is drawn in the WindowText colour, so this is what makes the border black.
        setColour(f, QPalette::WindowText, Qt::black);
    }
    return f;
}

QLabel* textLabel(QWidget* parent, const char* objectName, const QString& text, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setTextFormat(Qt::PlainText); // paths are shown as they are, never as markup
    l->setFont(arial(bold));
    setColour(l, QPalette::WindowText, Qt::white);
    l->setText(text);
    return l;
}

QLabel* picture(QWidget* parent, const char* objectName, const QString& resource)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setPixmap(QPixmap(resource));
    // The picture fills whatever size place() gives the label, so it grows with the screen's dpi.
    l->setScaledContents(true);
    return l;
}

// The track as a screen reader sees it: a progress bar from 0 to 100.
class AccessibleProgressTrack final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgressTrack(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
    // Qt reaches the value interface through this call. The cast matters: with two base classes
    // the value part has its own address, which a bare "this" turned into void* would miss.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Only the value is answered here, as "42%" for 42; the name and the description set on the
    // widget come from the base class.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            //: The progress bar's value as a screen reader says it: a percentage.
            return StatusForm::tr("%1%").arg(track()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return track()->value(); }
    void setCurrentValue(const QVariant&) override {} // shown, not set by the user
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ProgressTrack* track() const { return static_cast<const ProgressTrack*>(widget()); }
};

// Qt asks the factory about other classes too, and null tells it to look further. The check of the
// class name is what makes the cast in track() valid.
QAccessibleInterface* progressTrackAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ProgressTrack::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleProgressTrack(static_cast<QWidget*>(object));
    return nullptr;
}

// The static is initialised once in a process, so opening the window again does not install the
// factory a second time.
void registerProgressTrackAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(progressTrackAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// The number before "%" in "42% Complete " (or "42 % abgeschlossen", "Terminé à 42 %"), or nothing.
std::optional<int> percentOf(const QString& line)
{
    // Works backwards from the sign: blanks before it are skipped, then the digits in front are
    // gathered. In "Terminé à 42 %" the sign is at 13, end stops at 12 and start at 10, which
    // leaves "42". A sign at the very start has no number before it.
    const qsizetype sign = line.indexOf(QLatin1Char('%'));
    if (sign <= 0)
        return std::nullopt;
    qsizetype end = sign;
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && line.at(start - 1).isDigit())
        --start;
    // With no digit before the sign the piece is empty and toInt() refuses it, so the result is
    // nothing rather than 0. A figure over 100, such as 250, is cut to 100.
    bool ok = false;
    const int value = line.mid(start, end - start).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(value, 0, 100);
}

} // namespace

// Screen readers are told only of a change, so repeated updates with the same percentage stay
// silent. The value is stored before the event goes out, since a listener may read it back at
// once.
void ProgressTrack::setValue(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == m_value)
        return;
    m_value = percent;
    QAccessibleValueChangeEvent event(this, m_value);
    QAccessible::updateAccessibility(&event);
}

// Builds the widgets in their starting state; the gradient, the centring and the showing wait for
// Form_Load(). The window flags ask for a title bar without a close button.
StatusForm::StatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    initDravikResources();
    applyDesignPalette(this);
    showFocusRing();
    fitWindowsWhenShown();
    registerProgressTrackAccessible();
    // Has to be set before the first px() or place(). At 120 dpi it is 1.25, and the 516 by 335
    // design becomes 645 by 419.
    m_scale = logicalDpiX() / 96.0;
    setWindowTitle(tr("Erasing Files ..."));
    setFixedSize(px(516), px(335));

    // Created bottom first: each control lies over the ones made before it.
    m_navyStripe = filledRect(this, "Label1", QColor(0, 0, 128), false);
    place(m_navyStripe, 0, 320, 533, 16);
    m_blueStripe = filledRect(this, "Label2", QColor(0, 0, 192), false);
    place(m_blueStripe, -8, 320, 533, 8);
    m_panelShadow = filledRect(this, "Shape2", QColor(128, 128, 128), false);
    place(m_panelShadow, 24, 24, 460, 161);
    m_panelFrame = filledRect(this, "Shape1", QColor(0, 0, 128), false);
    place(m_panelFrame, 32, 32, 459, 161);

    // The text lines are children of this panel, so their positions count from its corner and not
    // from the window's.
    m_panel = filledRect(this, "Frame2", QColor(0, 0, 128), false);
    place(m_panel, 32, 32, 441, 137);
    m_bytesErasedLine = textLabel(m_panel, "lblBytesProcessed",
                                  QString(12, QLatin1Char(' ')) + tr("======= ANALYZING FILES TO BE ERASED ======="));
    place(m_bytesErasedLine, 10, 80, 381, 16);
    m_totalBytesLine = textLabel(m_panel, "lblTotalBytes", tr("Total Bytes to Erase:"));
    place(m_totalBytesLine, 10, 16, 377, 16);
    m_totalFilesLine = textLabel(m_panel, "TotalEntries", tr("Total Files to Erase:"));
    place(m_totalFilesLine, 10, 32, 377, 16);
    m_erasingLine = textLabel(m_panel, "ErasingData", tr("Erasing Data in:"));
    place(m_erasingLine, 10, 64, 377, 16);
    m_filesErasedLine = textLabel(m_panel, "lblFilesErased", tr("Files Erased: 0"));
    place(m_filesErasedLine, 8, 96, 377, 16);
    // The pace of a long run and the time left, in the room under the last line.
    m_rateLine = textLabel(m_panel, "lblRate", QString());
    place(m_rateLine, 8, 112, 377, 16);

    m_barShadow = filledRect(this, "Label3", Qt::black, false);
    place(m_barShadow, 130, 216, 284, 28);
    m_barTrack = filledRect<ProgressTrack>(this, "lblUnfilledStatus", QColor(224, 224, 224), true);
    m_barTrack->setAccessibleName(tr("Erasing progress"));
    m_barTrack->setAccessibleDescription(tr("Share of the bytes to erase that have been erased"));
    place(m_barTrack, 128, 213, DesignTrackWidth, 25);
    // A sibling of the track made after it, so it lies over the track's left part. It starts lower
    // and is shorter than the track.
    m_barFill = filledRect(this, "lblFilledStatus", QColor(128, 0, 0), true);
    place(m_barFill, 128, 215, m_filledWidth, 23);

    m_percentLine = textLabel(this, "TotalComplete", tr("0% Complete"), true);
    m_percentLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wider than its 83 px design box, about the same centre: "100% Complete " in Liberation Sans
    // Bold is 100 px, and "100 % abgeschlossen" about 140 px; the text stays where it was.
    place(m_percentLine, 164, 248, 203, 16);

    m_cancelButton = new QPushButton(tr("&Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    QFont buttonFont = QApplication::font();
    buttonFont.setPointSizeF(8.25);
    m_cancelButton->setFont(buttonFont);
    place(m_cancelButton, 224, 280, 73, 25);
    connect(m_cancelButton, &QPushButton::clicked, this, &StatusForm::btnCancel_Click);

    m_robot = picture(this, "Image1", QStringLiteral(":/robot.png"));
    place(m_robot, 48, 240, 32, 32);
    m_barrelClosed = picture(this, "Image3", QStringLiteral(":/barrel_closed.png"));
    place(m_barrelClosed, 32, 256, 32, 32);
    // Lies exactly over the closed barrel and hides it while shown, so setFlareShown() needs to
    // switch only this picture.
    m_barrelOpen = picture(this, "Image2", QStringLiteral(":/barrel_open.png"));
    place(m_barrelOpen, 32, 256, 32, 32);
}

int StatusForm::px(double designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_scale));
}

void StatusForm::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// Takes design pixels, the same measure as DesignTrackWidth, and keeps them unscaled in
// m_filledWidth, so no rounding builds up. The height is already in screen pixels and is passed on
// as it is.
void StatusForm::setFilledWidth(int designPixels)
{
    if (designPixels < 0)
        return; // not a width: the bar stays as it is
    m_filledWidth = designPixels;
    m_barFill->resize(px(designPixels), m_barFill->height());
}

// Paints the gradient once into an image, which paintEvent() then only copies to the window.
void StatusForm::paintGradient()
{
    // The client height counts as 512 units; band i covers units 2i to 2i + 2 in blue i (the
    // band for 256 falls below the window).
    const int w = width();
    const int h = height();
    m_background = QImage(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    m_background.fill(Qt::black);
    QPainter p(&m_background);
    for (int i = 0; i <= 256; ++i) {
        // The lower edge of a band and the upper edge of the next round the same number, so no gap
        // or overlap appears. At a height of 335 band 0 covers row 0 and band 1 rows 1 and 2; in a
        // very low window some bands have no row and are skipped.
        const int y0 = static_cast<int>(std::lround(2.0 * i * h / 512.0));
        const int y1 = static_cast<int>(std::lround((2.0 * i + 2.0) * h / 512.0));
        if (y1 > y0)
            p.fillRect(0, y0, w, y1 - y0, QColor(0, 0, std::min(i, 255)));
    }
    p.end();
    update();
}

// Prepares and shows the window. The guarded pointer is needed because the form may be deleted
// while the sound call runs, after which no member may be touched.
void StatusForm::Form_Load()
{
    QPointer<StatusForm> self(this);
    PlaySound(QStringLiteral("ClickBg.wav"));
    if (!self)
        return; // unloaded by a handler that ran after the sound
    paintGradient();
    create(); // the native window first, so that centring counts its frame
    QtTwipsWindow window(this);
    CenterForm(window);
    const QSize outer = frameGeometry().size();
    show();
    if (frameGeometry().size() != outer)
        CenterForm(window); // the frame only became known when the window was shown
    // Draws at once instead of waiting for the event loop, so the window is not blank if the
    // caller goes straight on working.
    repaint();
}

// The button is hidden before the signal, so a second click cannot come while the handler runs.
void StatusForm::btnCancel_Click()
{
    m_cancelButton->hide();
    emit cancelClicked();
}

// Reads the number back from the shown text, whatever the language. A text without a number leaves
// the track's value as it was.
void StatusForm::percentShown()
{
    if (const auto percent = percentOf(m_percentLine->text()))
        m_barTrack->setValue(*percent);
}

QLabel* StatusForm::lineLabel(ProgressLine line) const
{
    switch (line) {
    case ProgressLine::TotalEntries:
        return m_totalFilesLine;
    case ProgressLine::lblTotalBytes:
        return m_totalBytesLine;
    case ProgressLine::ErasingData:
        return m_erasingLine;
    case ProgressLine::lblBytesProcessed:
        return m_bytesErasedLine;
    case ProgressLine::lblFilesErased:
        return m_filesErasedLine;
    case ProgressLine::TotalComplete:
        return m_percentLine;
    case ProgressLine::Rate:
        return m_rateLine;
    }
    // Reached only by a value outside the enumeration; the callers in StatusFormView test for
    // null.
    return nullptr;
}

bool StatusForm::flareShown() const
{
    // isHidden() tells whether this picture itself was hidden; isVisible() would also be false
    // while the whole window is not shown.
    return !m_barrelOpen->isHidden();
}

void StatusForm::setFlareShown(bool shown)
{
    m_barrelOpen->setVisible(shown);
}

void StatusForm::repaintFlare()
{
    m_barrelOpen->repaint();
}

bool StatusForm::cancelShown() const
{
    return !m_cancelButton->isHidden();
}

void StatusForm::hideCancel()
{
    m_cancelButton->hide();
}

void StatusForm::paintEvent(QPaintEvent*)
{
    // Until Form_Load() has painted the gradient there is no image to copy.
    if (m_background.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
}

// Refuses every request to close, so the window stays until it is deleted, which sends no close
// event.
void StatusForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// --- StatusFormView -----------------------------------------------------------------------

StatusFormView::~StatusFormView()
{
    delete m_form.data();
}

// Gives the open window or makes one, so even a mere question such as text() opens it, also after
// unload(). The result can be null, because the form may be deleted during Form_Load(); hence the
// tests in the callers.
StatusForm* StatusFormView::use()
{
    if (!m_form) {
        m_form = new StatusForm(m_owner);
        // The form is the context object, so the connection ends with it. The handler is looked up
        // at the click, so one set or replaced after the window opened is used.
        QObject::connect(m_form, &StatusForm::cancelClicked, m_form, [this] {
            if (m_cancelHandler)
                m_cancelHandler();
        });
        m_form->Form_Load();
    }
    return m_form;
}

QLabel* StatusFormView::label(ProgressLine line)
{
    StatusForm* f = use();
    return f ? f->lineLabel(line) : nullptr;
}

void StatusFormView::setCaption(const QString& caption)
{
    if (StatusForm* f = use())
        f->setWindowTitle(caption);
}

QString StatusFormView::text(ProgressLine line)
{
    QLabel* l = label(line);
    return l ? l->text() : QString();
}

void StatusFormView::setText(ProgressLine line, const QString& text)
{
    if (QLabel* l = label(line)) {
        l->setText(text);
        // Comes after setText(), because percentShown() reads the label's new text. Other lines do
        // not affect the track's value.
        if (line == ProgressLine::TotalComplete && m_form)
            m_form->percentShown();
    }
}

bool StatusFormView::isVisible(ProgressLine line)
{
    QLabel* l = label(line);
    // A missing label counts as not visible.
    return l && !l->isHidden();
}

void StatusFormView::setVisible(ProgressLine line, bool visible)
{
    if (QLabel* l = label(line))
        l->setVisible(visible);
}

void StatusFormView::repaint(ProgressLine line)
{
    if (QLabel* l = label(line))
        l->repaint();
}

// Given in design pixels and not scaled, so a caller can work out a share of it and pass that to
// setFilledWidth(): half the track is half this number at any dpi. It is 0 when no window could be
// had.
int StatusFormView::trackWidth()
{
    return use() ? StatusForm::DesignTrackWidth : 0;
}

int StatusFormView::filledWidth()
{
    StatusForm* f = use();
    return f ? f->filledWidth() : 0;
}

void StatusFormView::setFilledWidth(int width)
{
    if (StatusForm* f = use())
        f->setFilledWidth(width);
}

bool StatusFormView::flareVisible()
{
    StatusForm* f = use();
    return f && f->flareShown();
}

void StatusFormView::setFlareVisible(bool visible)
{
    if (StatusForm* f = use())
        f->setFlareShown(visible);
}

void StatusFormView::repaintFlare()
{
    if (StatusForm* f = use())
        f->repaintFlare();
}

bool StatusFormView::cancelVisible()
{
    StatusForm* f = use();
    return f && f->cancelShown();
}

void StatusFormView::hideCancel()
{
    if (StatusForm* f = use())
        f->hideCancel();
}

void StatusFormView::unload()
{
    // Destroyed at once: no closing handler runs, and the next use opens a new window.
    delete m_form.data();
}

} // namespace dravik
