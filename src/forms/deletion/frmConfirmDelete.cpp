#include "forms/deletion/frmConfirmDelete.h"

#include "ui/Form.h"
#include "ui/Look.h"
#include "ui/Resources.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace dravik {

QPointer<frmConfirmDelete> frmConfirmDelete::s_loaded;

namespace {
constexpr int UnrollWithoutActivationMs = 500;
}

namespace {
QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

// The letter after the single "&" of a caption, in small letters; empty when it has none.
QString accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i; // "&&" is an ampersand shown as it is
    }
    return QString();
}

QString shownText(QString text)
{
    // A carriage return starts a new line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QLabel* bar(QWidget* parent, const char* objectName, const QColor& colour, const QRect& r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour);
    l->setPalette(p);
    l->setGeometry(r);
    return l;
}
} // namespace

frmConfirmDelete* frmConfirmDelete::loaded()
{
    return s_loaded.data();
}

frmConfirmDelete::frmConfirmDelete(QWidget* parent) : QDialog(parent)
{
    initDravikResources();
    setWindowTitle(tr("Delete?"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixelsX(4650), twipsToPixelsY(4395));
    applyDesignPalette(this);
    showFocusRing();
    fitWindowsWhenShown();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 0, 0));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    QFont sans = QApplication::font();
    sans.setPointSizeF(9.75);
    sans.setBold(true);
    // The question stands on the brightest red, where white alone falls short of easy reading:
    // a thin dark rim around its letters, straight on the gradient.
    m_question =
        new ShadedLabel(tr("Delete all selected files now?"), QColor(64, 0, 0, 110), this, ShadedLabel::Shape::Outline);
    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setGeometry(twipsRect(135, 240, 4335, 1215));
    m_question->setFont(sans);
    m_question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_question->setWordWrap(true);

    m_separator = bar(this, "Label4", QColor(128, 0, 0), twipsRect(120, 1650, 4335, 30));
    m_separatorShadow = bar(this, "Label3", Qt::black, twipsRect(120, 1680, 4335, 10));

    m_warningSign = new QLabel(this);
    m_warningSign->setObjectName(QStringLiteral("Image1"));
    m_warningSign->setGeometry(twipsRect(240, 1920, 480, 480));
    m_warningSign->setPixmap(QPixmap(QStringLiteral(":/warning.png")));
    m_warningSign->setScaledContents(true);

    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPointSizeF(9);
    arial.setBold(true);
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("Label2"));
    m_warning->setGeometry(twipsRect(840, 1920, 3615, 1575));
    m_warning->setFont(arial);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_warning->setWordWrap(true);

    for (QLabel* l : {m_question, m_warning}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(lp);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }

    m_yesButton = new QPushButton(tr("&Yes"), this);
    m_yesButton->setObjectName(QStringLiteral("Command1_0"));
    m_yesButton->setGeometry(twipsRect(960, 3720, 1215, 375));
    m_noButton = new QPushButton(tr("&No"), this);
    m_noButton->setObjectName(QStringLiteral("Command1_1"));
    m_noButton->setGeometry(twipsRect(2400, 3720, 1215, 375));
    int index = 0;
    for (QPushButton* button : {m_yesButton, m_noButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this); // the form sees keys before its buttons
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        ++index;
    }
    setTabOrder(m_yesButton, m_noButton);
    m_bottomStrip = bar(this, "Label6", QColor(128, 0, 0), twipsRect(-120, 4320, 9495, 150));

    // In the band between the buttons and the bottom strip, on the darkest part of the gradient:
    // one line, its middle elided when a long folder would not fit.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(8);
    small.setBold(false);
    m_whatGoes = new QLabel(this);
    m_whatGoes->setObjectName(QStringLiteral("lblWhatGoes"));
    m_whatGoes->setGeometry(twipsRect(120, 4110, 4410, 210));
    m_whatGoes->setFont(small);
    m_whatGoes->setTextFormat(Qt::PlainText);
    m_whatGoes->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette wp = m_whatGoes->palette();
    wp.setColor(QPalette::WindowText, Qt::white);
    m_whatGoes->setPalette(wp);
    m_whatGoes->setAttribute(Qt::WA_TranslucentBackground);
    m_whatGoes->hide();
    Form_Load();
}

void frmConfirmDelete::Form_Load()
{
    placeInCorner();

    // Red at the top fading to black at the bottom, in 256 bands of 2/512 of the height.
    m_background = QPixmap(size());
    QPainter p(&m_background);
    const double unit = height() / 512.0;
    for (int red = 255, band = 0; red >= 0; --red, ++band) {
        const double y0 = band * 2 * unit;
        const double y1 = (band * 2 + 2) * unit;
        p.fillRect(QRectF(0, y0, width(), y1 - y0 + 0.5), QColor(red, 0, 0));
    }
    m_yesButton->setFocus();
}

void frmConfirmDelete::placeInCorner()
{
    // 100 twips from the top and right edges of the screen (the outer width counts the frame,
    // which is known once the window exists on the screen: placed again at the first showing).
    QtTwipsWindow w(this);
    w.setTop(100);
    w.setLeft(w.screenWidth() - w.Width() - 100);
}

void frmConfirmDelete::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

void frmConfirmDelete::setTexts(const QString& question, const QString& warning, const QString& whatGoes)
{
    m_question->setText(shownText(question));
    m_warning->setText(shownText(warning));
    m_whatGoes->setText(m_whatGoes->fontMetrics().elidedText(whatGoes, Qt::ElideMiddle, m_whatGoes->width()));
    m_whatGoes->setToolTip(whatGoes);
    m_whatGoes->setAccessibleName(whatGoes);
    m_whatGoes->setVisible(!whatGoes.isEmpty());
    // What a screen reader says when the dialog opens: what goes, where that is known (the
    // question and the warning stay readable as the dialog's labels).
    setAccessibleDescription(whatGoes.isEmpty() ? m_question->text() + QLatin1Char('\n') + m_warning->text()
                                                : whatGoes);
}

void frmConfirmDelete::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_firstShow) {
        m_firstShow = false;
        placeInCorner();
    }
    // Every showing unrolls the dialog once, when it has become the active window: by then the
    // window manager has put it on the screen, and the unroll is seen.  Should no activation
    // come, it unrolls all the same a little later.
    m_unrollPending = true;
    QTimer::singleShot(UnrollWithoutActivationMs, this, [this] { unrollOnce(); });
}

bool frmConfirmDelete::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_unrollPending)
        QMetaObject::invokeMethod(this, &frmConfirmDelete::unrollOnce, Qt::QueuedConnection);
    return QDialog::event(event);
}

void frmConfirmDelete::unrollOnce()
{
    if (!m_unrollPending)
        return;
    m_unrollPending = false;
    Form_Activate();
}

void frmConfirmDelete::Form_Activate()
{
    if (!isVisible())
        return;
    QtTwipsWindow w(this);
    UnrollForm(w, Direction::Down);
}

void frmConfirmDelete::Command1_Click(int index)
{
    ConfirmAnswer = index == 0;
    hide();
}

bool frmConfirmDelete::Form_KeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    ConfirmAnswer = false;
    unloadForm();
    return true;
}

bool frmConfirmDelete::Form_KeyPress(const QString& text)
{
    // Y and N answer in every language, and so do the buttons' own access letters ("J" for "&Ja").
    // No is looked at first: a letter that could mean both never deletes.
    const QString key = text.toLower();
    if (key.isEmpty())
        return false;
    if (key == QLatin1String("n") || key == accessLetter(m_noButton->text())) {
        Command1_Click(1);
        return true;
    }
    if (key == QLatin1String("y") || key == accessLetter(m_yesButton->text())) {
        Command1_Click(0);
        return true;
    }
    return false;
}

bool frmConfirmDelete::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(key->key()) || Form_KeyPress(key->text()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfirmDelete::keyPressEvent(QKeyEvent* event)
{
    if (Form_KeyDown(event->key()) || Form_KeyPress(event->text()))
        return;
    QDialog::keyPressEvent(event);
}

void frmConfirmDelete::reject()
{
    // Closed from its frame or with the system's close key: that counts as No.
    ConfirmAnswer = false;
    hide();
}

void frmConfirmDelete::unloadForm()
{
    hide();
    s_loaded.clear();
    deleteLater();
}

bool frmConfirmDelete::Confirm(const QString& label1, const QString& label2, const QString& whatGoes)
{
    if (!s_loaded)
        s_loaded = new frmConfirmDelete(QApplication::activeWindow());
    frmConfirmDelete* dialog = s_loaded;
    dialog->setTexts(label1, label2, whatGoes);
    dialog->ConfirmAnswer = false;
    QApplication::beep();
    // A modal show; hiding the dialog (Yes, No) or unloading it (Esc) ends the wait.  An
    // unloaded dialog is deleted only later, so its answer can still be read here.
    QPointer<frmConfirmDelete> guard(dialog);
    dialog->exec();
    return guard && guard->ConfirmAnswer;
}

} // namespace dravik
