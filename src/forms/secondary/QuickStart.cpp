#include "forms/secondary/QuickStart.h"

#include "forms/secondary/SecondaryResources.h"
#include "platform/Profile.h"
#include "startup/StartupValues.h"
#include "ui/Form.h"
#include "ui/Look.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik {

namespace {

// Geometry in twips of the client area, converted at the widget boundary.
QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height)};
}

QFont paragraphFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.0);
    return ownFont(f);
}

} // namespace

QString accessKeyToRichText(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            const QChar next = caption.at(++i);
            if (next == QLatin1Char('&'))
                html += QStringLiteral("&amp;");
            else
                html += QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    // pre-wrap keeps the two blanks after each full stop and still wraps at the label's edge.
    return QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">") + html + QStringLiteral("</p>");
}

QString QuickStart::paragraphText(int index)
{
    switch (index) {
    case 2:
        return tr("Choose the file(s) or the entire folder you want to delete, then select \"Delete Selected I"
                  "tems\" from the &File pull-down menu (or press the \"Delete\" key on your keyboard).  Dravik "
                  "will kick into action and securely delete the file(s) you have selected.");
    case 3:
        return tr("You may delete just one file, or mark and delete multiple files using the usual desktop con"
                  "ventions.  Pressing Shift and clicking the mouse or pressing Shift and one of the arrow ke"
                  "ys extends the selection from the previously selected item to the current item. Pressing C"
                  "trl and clicking the mouse selects or deselects individual items in the list.");
    case 4:
        return tr("To quickly delete only one file, just double click on the file name.");
    case 1:
        return tr("If you would like to, you can point to a specific folder when Dravik first starts: just in"
                  "clude that folder as part of the command line with the parameter \"folder=\".  (for example,"
                  " \"dravik folder=/home/me/secret data\").");
    case 6:
        return tr("Whether you are deleting a single file, several files, or an entire folder, a confirmation"
                  " screen will keep you from erasing and deleting files accidently.  Do NOT answer yes to th"
                  "e confirmation question unless you are ABSOLUTELY SURE you have selected only the folders "
                  "and/or files you want to delete.  Obviously, due to the whole intent of Dravik, getting fo"
                  "lders or files back after you have deleted them will not be possible!!!");
    default:
        return QString();
    }
}

QuickStart::QuickStart(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    initSecondaryResources();
    setObjectName(QStringLiteral("QuickStart"));
    setWindowTitle(tr("Quick Start"));
    setFixedSize(twipsToPixelsX(8175), twipsToPixelsY(6120));
    applyDesignPalette(this);
    // Opened from the Help menu the main window owns it, and its bold font would pass to every
    // control (wider paragraphs that run into each other): the window keeps the regular font
    // it has at start-up, when nothing owns it.
    setFont(ownFont(QApplication::font()));
    showFocusRing();
    fitWindowsWhenShown();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The controls lie on a page of the design size.  The page scrolls only when the window had
    // to be made smaller than that to fit a small or highly scaled screen.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("pageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // the keyboard goes to the controls; the page follows it
    scroller->setWidgetResizable(false);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setFixedSize(size());
    page->setAutoFillBackground(true);
    scroller->setWidget(page);
    scroller->setGeometry(rect());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    setProperty(ShrinksWithScrolling, true);

    // Paragraphs from top to bottom: Label1 index, top, height (twips).
    struct Paragraph {
        int index;
        int top;
        int height;
        bool bullet;
    };
    const Paragraph paragraphs[] = {
        {2, 240, 960, true}, {3, 1200, 1080, true}, {4, 2280, 480, true}, {1, 2760, 960, true}, {6, 3720, 1620, false}};
    const QPixmap bullet(QStringLiteral(":/secondary/qs_bullet.png"));
    int bulletNo = 0;
    for (const Paragraph& p : paragraphs) {
        auto* label = new QLabel(page);
        label->setObjectName(QStringLiteral("Label1_%1").arg(p.index));
        label->setTextFormat(Qt::RichText);
        label->setText(accessKeyToRichText(paragraphText(p.index)));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(paragraphFont());
        label->setGeometry(twipsRect(720, p.top, 8175 - 720 - 300, p.height));
        m_paragraphs[p.index] = label;
        if (p.bullet) {
            auto* image2 = new QLabel(page);
            image2->setObjectName(QStringLiteral("Image2_%1").arg(bulletNo++));
            image2->setPixmap(bullet);
            image2->setScaledContents(true);
            image2->setGeometry(twipsRect(390, p.top + 15, 200, 200));
        }
    }
    auto* image1 = new QLabel(page);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QStringLiteral(":/secondary/qs_warning.png")));
    image1->setGeometry(twipsRect(150, 3720, 480, 480));

    m_bottomSeparator = new QLabel(page);
    m_bottomSeparator->setObjectName(QStringLiteral("lblBottomSeparator"));
    m_bottomSeparator->setAutoFillBackground(true);
    QPalette bar = m_bottomSeparator->palette();
    bar.setColor(QPalette::Window, QColor(128, 0, 0));
    m_bottomSeparator->setPalette(bar);
    m_bottomSeparator->setGeometry(0, twipsToPixelsY(5400), page->width(), std::max(1, twipsToPixelsY(45)));

    m_doNotShowAgain =
        new QCheckBox(tr("Do not &show this \"Quick Start\" information automatically at startup.."), page);
    m_doNotShowAgain->setObjectName(QStringLiteral("chkDoNotShowAgain"));
    // The long caption needs the small dialog font to fit between 1800 and the right edge.
    QFont small = paragraphFont();
    small.setPointSizeF(8.25);
    m_doNotShowAgain->setFont(small);
    m_doNotShowAgain->setGeometry(twipsRect(1800, 5640, 8175 - 1800 - 60, 300));
    // As wide as its caption, and never so wide that the focus ring around it leaves the window.
    const int ringReach = 1 + 2 * FocusRingBand;
    m_doNotShowAgain->setFixedWidth(
        std::min(m_doNotShowAgain->sizeHint().width(), page->width() - m_doNotShowAgain->x() - ringReach));

    m_closeButton = new QPushButton(tr("&Close"), page);
    m_closeButton->setObjectName(QStringLiteral("btnCloseWindow"));
    m_closeButton->setGeometry(twipsRect(200, 5600, 1215, 375));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QuickStart::btnCloseWindow_Click);
}

QuickStart::~QuickStart() = default;

void QuickStart::ShowModal(QWidget* owner)
{
    // The owner may go away while the window is up (the main window ends the program), so the
    // window is held by a guarded pointer rather than by the stack.
    QPointer<QuickStart> window = new QuickStart(owner);
    window->Form_Load();
    window->exec();
    delete window.data();
}

QLabel* QuickStart::paragraph(int index) const
{
    return index >= 0 && index < 7 ? m_paragraphs[index] : nullptr;
}

void QuickStart::Form_Load()
{
    QtTwipsWindow w(this);
    w.setTop(100);
    w.setLeft(100);
    if (!ShowQuickStart)
        m_doNotShowAgain->setChecked(true);
}

bool QuickStart::event(QEvent* e)
{
    // The slide runs after the activation has been delivered, not inside the platform's event.
    if (e->type() == QEvent::WindowActivate && !m_activatePending && !m_sliding && !m_unloaded) {
        m_activatePending = true;
        QMetaObject::invokeMethod(this, &QuickStart::Form_Activate, Qt::QueuedConnection);
    }
    return QDialog::event(e);
}

void QuickStart::Form_Activate()
{
    m_activatePending = false;
    if (m_sliding || m_unloaded || !isVisible())
        return;
    QPointer<QuickStart> self(this);
    m_sliding = true;
    QtTwipsWindow w(this);
    SlideFormIn(w, Direction::Down);
    if (self)
        m_sliding = false;
}

void QuickStart::btnCloseWindow_Click()
{
    if (m_unloaded)
        return;
    QPointer<QuickStart> self(this);
    QtTwipsWindow w(this);
    SlideFormOut(w, Direction::Left);
    if (self)
        done(QDialog::Accepted);
}

void QuickStart::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void QuickStart::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    const bool ticked = !m_doNotShowAgain || m_doNotShowAgain->isChecked(); // unreadable box: "NO"
    ShowQuickStart = !ticked;
    WritePrivateProfileString(QStringLiteral("General"), QStringLiteral("Show Quick Start Information"),
                              ticked ? QStringLiteral("NO") : QStringLiteral("YES"), IniPath);
}

} // namespace dravik
