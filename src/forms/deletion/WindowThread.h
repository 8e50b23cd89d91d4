#pragma once
// A deletion runs on a thread of its own while the windows, the message boxes and the sound
// player stay on the window's thread.  These pass the deletion's calls over to that thread:
// what only changes a window is queued (no wait, in the order made), what answers waits.
#include "deletion/MainWindowPort.h"
#include "deletion/ProgressView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>

namespace dravik {

// Runs functions on the thread of a context object that lives there.  Called on that thread
// itself they run at once: a blocking call to one's own thread would wait forever.  Queued and
// blocking calls made from one thread arrive in the order they were made.
class WindowThread {
public:
    explicit WindowThread(QObject* context) : m_context(context) {}
    bool isCurrent() const { return QThread::currentThread() == m_context->thread(); }

    // Runs f there and returns its result once it has run.
    template <typename F> std::invoke_result_t<F&> call(F f) const
    {
        using Result = std::invoke_result_t<F&>;
        if (isCurrent())
            return f();
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(m_context, std::move(f), Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(m_context, std::move(f), Qt::BlockingQueuedConnection, &result);
            return result;
        }
    }
    // Queues f there and returns at once.
    template <typename F> void post(F f) const
    {
        if (isCurrent())
            f();
        else
            QMetaObject::invokeMethod(m_context, std::move(f), Qt::QueuedConnection);
    }

private:
    QObject* m_context;
};

// The main window as a deletion on another thread sees it.  The moves of the folder list and the
// refresh wait for their end: the deletion removes folders and reads the list right after them.
class WindowThreadMainWindow final : public MainWindowPort {
public:
    WindowThreadMainWindow(MainWindowPort& window, WindowThread thread) : m_window(window), m_thread(thread) {}
    NativePath FolderPath() override;
    FolderId FolderIdentity() override;
    void OpenHighlightedFolder() override;
    void OpenParentFolder() override;
    void RefreshFolderList() override;
    void MenuFileRefresh_Click() override;
    void RepaintMainWindow() override;
    int EntryCount() override;
    bool IsMarked(int index) override;
    void MarkAllEntries() override;
    NativePath EntryName(int index) override;
    QList<MarkedEntry> MarkedEntries() override;
    bool SpecialWarningShown() override;
    void SetSpecialWarningShown(bool shown) override;

private:
    MainWindowPort& m_window;
    WindowThread m_thread;
};

// The progress window as a deletion on another thread sees it.  The cancel handler is run by the
// window's thread when Cancel is clicked.
class WindowThreadProgressView final : public ProgressView {
public:
    WindowThreadProgressView(ProgressView& view, WindowThread thread) : m_view(view), m_thread(thread) {}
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
    void setCancelHandler(std::function<void()> handler) override;
    void unload() override;
    bool isLoaded() const override;

private:
    ProgressView& m_view;
    WindowThread m_thread;
    // Whether btnCancel shows, kept here: the run looks before every file, and a wait for the
    // window's thread each time would cost more than a small file's erase.
    std::atomic<bool> m_cancelShown{true};
};

// Every question waits for its answer from the prompts behind, asked on the window's thread.
class WindowThreadPrompts final : public Prompts {
public:
    WindowThreadPrompts(Prompts& prompts, WindowThread thread) : m_prompts(prompts), m_thread(thread) {}
    MsgAnswer message(const MessageRequest& request) override;
    bool confirm(const ConfirmRequest& request) override;
    void showLeft(const LeftListRequest& request) override;

private:
    Prompts& m_prompts;
    WindowThread m_thread;
};

// For its lifetime the services' prompts and sound player answer on the window's thread,
// whichever thread asks; at its end what was there before is put back, unless something else
// was installed meanwhile.
class WindowThreadServices {
public:
    explicit WindowThreadServices(WindowThread thread);
    ~WindowThreadServices();
    WindowThreadServices(const WindowThreadServices&) = delete;
    WindowThreadServices& operator=(const WindowThreadServices&) = delete;

private:
    Prompts* m_previousPrompts = nullptr;
    std::unique_ptr<WindowThreadPrompts> m_prompts;
    SoundPlayer m_previousSound;
};

} // namespace dravik
