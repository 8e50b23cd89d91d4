/*
 * Finds the help document for the current language and hands it to a replaceable opener, by
 * default a single shared viewer window. ShowHelp picks the path and the anchor; the opener leads
 * to HelpViewer::Open, which creates or reuses the viewer, brings it to the front and has it load
 * the document. The shared state is the opener and a guarded pointer to the viewer, both held in
 * function-local statics.
 */
#include "forms/secondary/WinHelp.h"

#include "platform/Language.h"
#include "startup/StartupValues.h"
#include "ui/Look.h"
#include "ui/ScreenFit.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace dravik {

namespace {

void openInViewer(QWidget* owner, const QString& path, const QString& keyword)
{
    HelpViewer::Open(owner, path, keyword);
}

HelpOpener& helpOpener()
{
    static HelpOpener opener = openInViewer;
    return opener;
}

// The viewer deletes itself when closed, and the guarded pointer then turns null by itself, so the
// next Open creates a new one instead of using a dead window.
QPointer<HelpViewer>& openViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

} // namespace

QString helpDocumentPath()
{
    // The document in the language of the program's texts where there is one, else the English.
    const QString language = currentLanguage();
    // English has no suffixed file to look for. For "de" the file DRAVIK_de.HTML is tried, and if
    // it is not there the English document is named without checking that it exists; showDocument
    // deals with a missing one.
    if (language != QLatin1String("en")) {
        const QString translated = AppFolder + QStringLiteral("DRAVIK_%1.HTML").arg(language);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return AppFolder + QStringLiteral("DRAVIK.HTML");
}

void ShowHelp(QWidget* owner, int command, const QString& keyword)
{
    const QString path = helpDocumentPath();
    // A copy is called, so an opener that installs another one while it runs does not destroy
    // itself.
    const HelpOpener opener = helpOpener();
    opener(owner, path, command == HELP_PARTIALKEY ? keyword : QString());
}

HelpOpener setHelpOpener(HelpOpener opener)
{
    HelpOpener previous = helpOpener();
    // An empty function stands for the default, so the stored opener can be called without a
    // check.
    helpOpener() = opener ? std::move(opener) : HelpOpener(openInViewer);
    return previous;
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Dravik Help"));
    applyDesignPalette(this);
    showFocusRing();
    fitWindowsWhenShown();
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help document"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);
    // Closed from the keyboard as other document viewers are: Escape, and Ctrl+W (the platform's
    // Close key).
    // Close key).  One shortcut a key: two on the same key would both stay silent.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    // Only keys the platform does not already list for Close are added.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        if (!keys.contains(key))
            keys.append(key);
    for (const QKeySequence& key : std::as_const(keys)) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

HelpViewer* HelpViewer::current()
{
    return openViewer().data();
}

HelpViewer* HelpViewer::Open(QWidget* owner, const QString& path, const QString& keyword)
{
    // The owner counts only when a viewer is created; one already open keeps the owner it started
    // with.
    QPointer<HelpViewer>& viewer = openViewer();
    if (!viewer)
        viewer = new HelpViewer(owner);
    // Raising and activating do not bring a minimized window back, so it is restored first.
    if (viewer->isMinimized())
        viewer->showNormal();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    viewer->showDocument(path, keyword);
    return viewer;
}

QString HelpViewer::missingNotice(const QString& path)
{
    return tr("The help document \"%1\" could not be found.").arg(path);
}

void HelpViewer::showDocument(const QString& path, const QString& keyword)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        m_notice = true;
        m_browser->setPlainText(missingNotice(path));
        return;
    }
    m_notice = false;
    // Following a link inside the document leaves a fragment in the browser's source, so the
    // comparison drops it; otherwise the same file would look like another one.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // The same document again (perhaps after a notice took its place): read it afresh.
    if (m_browser->source().adjusted(QUrl::RemoveFragment) == url)
        m_browser->reload();
    else
        m_browser->setSource(url);
    if (keyword.isEmpty())
        m_browser->moveCursor(QTextCursor::Start);
    else
        m_browser->scrollToAnchor(keyword);
}

} // namespace dravik
