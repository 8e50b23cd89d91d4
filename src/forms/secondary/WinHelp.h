#pragma once
// The WinHelp module: the program's help document "DRAVIK.HTML" (or its translation) in its own
// viewer.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace dravik {

inline constexpr int HELP_PARTIALKEY = 0x105;

// The help document: AppFolder + "DRAVIK_<language>.HTML" for the language of the program's texts
// when that file is there ("DRAVIK_de.HTML"), else AppFolder + "DRAVIK.HTML".
QString helpDocumentPath();

// Opens the help document (helpDocumentPath) in the help viewer.  With HELP_PARTIALKEY the
// viewer goes to the anchor named by the keyword; any other command opens it at the top.
void ShowHelp(QWidget* owner, int command, const QString& keyword);

// Seam for tests: how the help document is shown (the HelpViewer by default).  Returns the
// previous one.
using HelpOpener = std::function<void(QWidget* owner, const QString& path, const QString& keyword)>;
HelpOpener setHelpOpener(HelpOpener opener);

// The help viewer: a window of its own, not modal, owned by the window that asked for it and
// reused while it is open.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner = nullptr);

    // Shows the document at the anchor (empty: at the top), creating the viewer when none is open.
    static HelpViewer* Open(QWidget* owner, const QString& path, const QString& keyword);
    static HelpViewer* current();

    // Loads the document, or shows the viewer's own notice when it cannot be read.
    void showDocument(const QString& path, const QString& keyword);
    // The notice shown for a help document that cannot be read.
    static QString missingNotice(const QString& path);

    QTextBrowser* browser() const { return m_browser; }
    bool showingNotice() const { return m_notice; }

private:
    QTextBrowser* m_browser = nullptr;
    bool m_notice = false;
};

} // namespace dravik
