#pragma once
// Stand-ins for the main window and the progress window that record what the deletion
// procedures did to them.
#include "deletion/MainWindowPort.h"
#include "deletion/ProgressView.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>

namespace dravik::test {

// The control's name of a progress window line, for records and messages.
const char* lineName(ProgressLine line);

class FakeProgressView : public ProgressView {
public:
    void setCaption(const QString& caption) override;
    QString text(ProgressLine line) override;
    void setText(ProgressLine line, const QString& text) override;
    bool isVisible(ProgressLine line) override;
    void setVisible(ProgressLine line, bool visible) override;
    void repaint(ProgressLine line) override;
    int trackWidth() override;
    int filledWidth() override;
    void setFilledWidth(int width) override;
    bool flareVisible() override;
    void setFlareVisible(bool visible) override;
    void repaintFlare() override;
    bool cancelVisible() override;
    void hideCancel() override;
    void setCancelHandler(std::function<void()> handler) override { cancelHandler = std::move(handler); }
    // A click on btnCancel: the button hides and the engine's handler runs.
    void pressCancel();
    // A click that reaches the window a moment later, at the run's next look at the button (any
    // thread may ask for it).
    void pressCancelAtNextCheck() { pressPending = true; }
    std::atomic<bool> pressPending{false};
    void unload() override;
    bool isLoaded() const override { return loaded; }

    QString caption;
    QHash<ProgressLine, QString> texts;
    QHash<ProgressLine, int> setCount;
    QList<QString> percentTexts; // every TotalComplete text, in order
    QSet<ProgressLine> hidden;
    int track = 281;
    int filled = 9;
    bool flare = true;
    int flareRepaints = 0;
    bool cancel = true;
    std::function<void()> cancelHandler;

    // Every change in order ("text TotalEntries=...", "caption ...", "hide ErasingData",
    // "width 140", "repaint TotalComplete", "show Image2", "unload"); a test may add its own lines.
    QStringList log;
    // What the window looked like each time it was unloaded.
    struct AtUnload {
        bool flare, cancel, erasingData, percent;
        int filled;
    };
    QList<AtUnload> unloads;
    bool loaded = false; // any use opens the window; unload() closes it
    int loads = 0;
    // Runs at every use of the window; a test can press Cancel from here.
    std::function<void()> onUse;
    // Runs just before the Cancel button's visibility is read: a press that arrived while the
    // events before that check ran.
    std::function<void()> beforeCancelCheck;

private:
    void use();
};

class FakeMainWindow : public MainWindowPort {
public:
    explicit FakeMainWindow(const NativePath& folder);
    NativePath FolderPath() override { return folder; }
    FolderId FolderIdentity() override { return identity; }
    void OpenHighlightedFolder() override;
    void OpenParentFolder() override;
    void RefreshFolderList() override { ++folderRefreshes; }
    void MenuFileRefresh_Click() override;
    void RepaintMainWindow() override {}
    int EntryCount() override { return names.size(); }
    bool IsMarked(int index) override { return marked.contains(index); }
    void MarkAllEntries() override
    {
        ++markAllCalls;
        for (int i = 0; i < names.size(); ++i)
            marked.insert(i);
    }
    NativePath EntryName(int index) override { return names.value(index); }
    bool SpecialWarningShown() override { return warningShown; }
    void SetSpecialWarningShown(bool shown) override { warningShown = shown; }

    // Opens a folder as the user would: list rebuilt, nothing marked, warning flag cleared.
    void open(const NativePath& path);
    void mark(const NativePath& name);

    NativePath folder;
    FolderId identity;      // taken when the folder is opened
    NativePath highlighted; // a folder highlighted in the folder list but not opened
    QList<NativePath> names;
    QSet<int> marked;
    bool warningShown = false;
    int refreshes = 0;
    int markAllCalls = 0;
    int folderRefreshes = 0;
};

} // namespace dravik::test
