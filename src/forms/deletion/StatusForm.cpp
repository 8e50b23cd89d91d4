#include "forms/deletion/StatusForm.h"

#include "startup/AppState.h"
#include "ui/Form.h"
#include "ui/Resources.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

QFont arial(bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QFrame* filledRect(QWidget* parent, const QColor& colour, bool border)
{
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    setColour(f, QPalette::Window, colour);
    if (border) {
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(1);
        setColour(f, QPalette::WindowText, Qt::black);
    }
    return f;
}

QLabel* textLabel(QWidget* parent, const QString& text, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText); // paths are shown as they are, never as markup
    l->setFont(arial(bold));
    setColour(l, QPalette::WindowText, Qt::white);
    l->setText(text);
    return l;
}

QLabel* picture(QWidget* parent, const QString& resource)
{
    auto* l = new QLabel(parent);
    l->setPixmap(QPixmap(resource));
    l->setScaledContents(true);
    return l;
}

} // namespace

StatusForm::StatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    initDravikResources();
    m_scale = logicalDpiX() / 96.0;
    setWindowTitle(QStringLiteral("Erasing Files ..."));
    setFixedSize(px(516), px(335));

    // Created bottom first: each control lies over the ones made before it.
    Label1 = filledRect(this, QColor(0, 0, 128), false);
    place(Label1, 0, 320, 533, 16);
    Label2 = filledRect(this, QColor(0, 0, 192), false);
    place(Label2, -8, 320, 533, 8);
    Shape2 = filledRect(this, QColor(128, 128, 128), false);
    place(Shape2, 24, 24, 460, 161);
    Shape1 = filledRect(this, QColor(0, 0, 128), false);
    place(Shape1, 32, 32, 459, 161);

    Frame2 = filledRect(this, QColor(0, 0, 128), false);
    place(Frame2, 32, 32, 441, 137);
    lblBytesProcessed = textLabel(Frame2, QString(12, QLatin1Char(' ')) +
                                              QStringLiteral("======= ANALYZING FILES TO BE ERASED ======="));
    place(lblBytesProcessed, 10, 80, 381, 16);
    lblTotalBytes = textLabel(Frame2, QStringLiteral("Total Bytes to Erase:"));
    place(lblTotalBytes, 10, 16, 377, 16);
    TotalEntries = textLabel(Frame2, QStringLiteral("Total Files to Erase:"));
    place(TotalEntries, 10, 32, 377, 16);
    ErasingData = textLabel(Frame2, QStringLiteral("Erasing Data in:"));
    place(ErasingData, 10, 64, 377, 16);
    lblFilesErased = textLabel(Frame2, QStringLiteral("Files Erased: 0"));
    place(lblFilesErased, 8, 96, 377, 16);

    Label3 = filledRect(this, Qt::black, false);
    place(Label3, 130, 216, 284, 28);
    lblUnfilledStatus = filledRect(this, QColor(224, 224, 224), true);
    place(lblUnfilledStatus, 128, 213, DesignTrackWidth, 25);
    lblFilledStatus = filledRect(this, QColor(128, 0, 0), true);
    place(lblFilledStatus, 128, 215, m_filledWidth, 23);

    TotalComplete = textLabel(this, QStringLiteral("0% Complete"), true);
    TotalComplete->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // 40 px wider than its 83 px design box, about the same centre: "100% Complete " in
    // Liberation Sans Bold is 100 px and would be cut at both ends.
    place(TotalComplete, 204, 248, 123, 16);

    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    QFont buttonFont = QApplication::font();
    buttonFont.setPointSizeF(8.25);
    btnCancel->setFont(buttonFont);
    place(btnCancel, 224, 280, 73, 25);
    connect(btnCancel, &QPushButton::clicked, this, &StatusForm::btnCancel_Click);

    Image1 = picture(this, QStringLiteral(":/robot.png"));
    place(Image1, 48, 240, 32, 32);
    Image3 = picture(this, QStringLiteral(":/barrel_closed.png"));
    place(Image3, 32, 256, 32, 32);
    Image2 = picture(this, QStringLiteral(":/barrel_open.png"));
    place(Image2, 32, 256, 32, 32);
}

int StatusForm::px(double designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_scale));
}

void StatusForm::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void StatusForm::setFilledWidth(int designPixels)
{
    if (designPixels < 0)
        return; // not a width: the bar stays as it is
    m_filledWidth = designPixels;
    lblFilledStatus->resize(px(designPixels), lblFilledStatus->height());
}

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
        const int y0 = static_cast<int>(std::lround(2.0 * i * h / 512.0));
        const int y1 = static_cast<int>(std::lround((2.0 * i + 2.0) * h / 512.0));
        if (y1 > y0)
            p.fillRect(0, y0, w, y1 - y0, QColor(0, 0, std::min(i, 255)));
    }
    p.end();
    update();
}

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
    repaint();
}

void StatusForm::btnCancel_Click()
{
    CancelRequested = true;
    btnCancel->hide();
}

void StatusForm::paintEvent(QPaintEvent*)
{
    if (m_background.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
}

void StatusForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// --- StatusFormView -----------------------------------------------------------------------

StatusFormView::~StatusFormView()
{
    delete m_form.data();
}

StatusForm* StatusFormView::use()
{
    if (!m_form) {
        m_form = new StatusForm(m_owner);
        m_form->Form_Load();
    }
    return m_form;
}

QLabel* StatusFormView::label(ProgressLine line)
{
    StatusForm* f = use();
    if (!f)
        return nullptr;
    switch (line) {
    case ProgressLine::TotalEntries:
        return f->TotalEntries;
    case ProgressLine::lblTotalBytes:
        return f->lblTotalBytes;
    case ProgressLine::ErasingData:
        return f->ErasingData;
    case ProgressLine::lblBytesProcessed:
        return f->lblBytesProcessed;
    case ProgressLine::lblFilesErased:
        return f->lblFilesErased;
    case ProgressLine::TotalComplete:
        return f->TotalComplete;
    }
    return nullptr;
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
    if (QLabel* l = label(line))
        l->setText(text);
}

bool StatusFormView::isVisible(ProgressLine line)
{
    QLabel* l = label(line);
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
    return f && !f->Image2->isHidden();
}

void StatusFormView::setFlareVisible(bool visible)
{
    if (StatusForm* f = use())
        f->Image2->setVisible(visible);
}

void StatusFormView::repaintFlare()
{
    if (StatusForm* f = use())
        f->Image2->repaint();
}

bool StatusFormView::cancelVisible()
{
    StatusForm* f = use();
    return f && !f->btnCancel->isHidden();
}

void StatusFormView::hideCancel()
{
    if (StatusForm* f = use())
        f->btnCancel->hide();
}

void StatusFormView::unload()
{
    // Destroyed at once: no closing handler runs, and the next use opens a new window.
    delete m_form.data();
}

} // namespace dravik
