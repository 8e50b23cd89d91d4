/*
 * Carries a deletion's calls to the main window, the progress window, the prompts and the sound
 * player over to the thread those live on. Each wrapper method packs its arguments into a lambda
 * and hands it to its WindowThread, which runs it at once when already on that thread. Otherwise
 * call() blocks until the result is there, while post() queues the work and returns. Both go
 * through the same event queue, so a blocking read runs after the changes the same thread queued
 * before it. WindowThreadServices puts the prompt and sound forwarders into the shared services
 * and takes them out again when destroyed.
 */
#include "forms/deletion/WindowThread.h"

namespace dravik {

// ---------------------------------------------------------------- the main window

NativePath WindowThreadMainWindow::FolderPath()
{
    return m_thread.call([this] { return m_window.FolderPath(); });
}

FolderId WindowThreadMainWindow::FolderIdentity()
{
    return m_thread.call([this] { return m_window.FolderIdentity(); });
}

void WindowThreadMainWindow::OpenHighlightedFolder()
{
    m_thread.call([this] { m_window.OpenHighlightedFolder(); });
}

void WindowThreadMainWindow::OpenParentFolder()
{
    m_thread.call([this] { m_window.OpenParentFolder(); });
}

void WindowThreadMainWindow::RefreshFolderList()
{
    m_thread.call([this] { m_window.RefreshFolderList(); });
}

void WindowThreadMainWindow::MenuFileRefresh_Click()
{
    m_thread.call([this] { m_window.MenuFileRefresh_Click(); });
}

void WindowThreadMainWindow::RepaintMainWindow()
{
    // Nothing is read back, so the deletion goes on without waiting for the painting.
    m_thread.post([this] { m_window.RepaintMainWindow(); });
}

int WindowThreadMainWindow::EntryCount()
{
    return m_thread.call([this] { return m_window.EntryCount(); });
}

bool WindowThreadMainWindow::IsMarked(int index)
{
    return m_thread.call([this, index] { return m_window.IsMarked(index); });
}

void WindowThreadMainWindow::MarkAllEntries()
{
    m_thread.call([this] { m_window.MarkAllEntries(); });
}

QList<MainWindowPort::MarkedEntry> WindowThreadMainWindow::MarkedEntries()
{
    // The whole list comes over in one blocking call, where asking IsMarked and EntryName index by
    // index costs a wait for each.
    return m_thread.call([this] { return m_window.MarkedEntries(); });
}

NativePath WindowThreadMainWindow::EntryName(int index)
{
    return m_thread.call([this, index] { return m_window.EntryName(index); });
}

bool WindowThreadMainWindow::SpecialWarningShown()
{
    return m_thread.call([this] { return m_window.SpecialWarningShown(); });
}

void WindowThreadMainWindow::SetSpecialWarningShown(bool shown)
{
    m_thread.post([this, shown] { m_window.SetSpecialWarningShown(shown); });
}

// ---------------------------------------------------------------- the progress window

void WindowThreadProgressView::setCaption(const QString& caption)
{
    // The caption is captured by value: the lambda may run after this method has returned, when
    // the caller's string may be gone.
    m_thread.post([this, caption] { m_view.setCaption(caption); });
}

QString WindowThreadProgressView::text(ProgressLine line)
{
    return m_thread.call([this, line] { return m_view.text(line); });
}

void WindowThreadProgressView::setText(ProgressLine line, const QString& text)
{
    m_thread.post([this, line, text] { m_view.setText(line, text); });
}

bool WindowThreadProgressView::isVisible(ProgressLine line)
{
    return m_thread.call([this, line] { return m_view.isVisible(line); });
}

void WindowThreadProgressView::setVisible(ProgressLine line, bool visible)
{
    m_thread.post([this, line, visible] { m_view.setVisible(line, visible); });
}

void WindowThreadProgressView::repaint(ProgressLine line)
{
    m_thread.post([this, line] { m_view.repaint(line); });
}

int WindowThreadProgressView::trackWidth()
{
    return m_thread.call([this] { return m_view.trackWidth(); });
}

int WindowThreadProgressView::filledWidth()
{
    // Waits behind any setFilledWidth still queued by this thread: after setFilledWidth(40) the
    // view has handled the 40 before it is asked.
    return m_thread.call([this] { return m_view.filledWidth(); });
}

void WindowThreadProgressView::setFilledWidth(int width)
{
    m_thread.post([this, width] { m_view.setFilledWidth(width); });
}

bool WindowThreadProgressView::flareVisible()
{
    return m_thread.call([this] { return m_view.flareVisible(); });
}

void WindowThreadProgressView::setFlareVisible(bool visible)
{
    m_thread.post([this, visible] { m_view.setFlareVisible(visible); });
}

void WindowThreadProgressView::repaintFlare()
{
    m_thread.post([this] { m_view.repaintFlare(); });
}

bool WindowThreadProgressView::cancelVisible()
{
    // Reads the local flag alone, so it neither waits for the window's thread nor opens the
    // window.
    return m_cancelShown.load();
}

void WindowThreadProgressView::hideCancel()
{
    // Cleared before the queued hide has run, so the next cancelVisible() already answers false
    // while the button may still be on the screen.
    m_cancelShown = false;
    m_thread.post([this] { m_view.hideCancel(); });
}

void WindowThreadProgressView::setCancelHandler(std::function<void()> handler)
{
    // Run on the window's thread when Cancel is clicked: the button has hidden itself.
    auto clicked = [this, handler = std::move(handler)] {
        // Set before the handler runs, so whatever the handler sets off already finds the button
        // counted as hidden.
        m_cancelShown = false;
        if (handler)
            handler();
    };
    // Capturing the local by reference holds only because call() returns after the lambda has run;
    // with post() it would dangle.
    m_thread.call([this, &clicked] { m_view.setCancelHandler(std::move(clicked)); });
}

void WindowThreadProgressView::unload()
{
    // The next use opens a fresh window, its Cancel button showing.
    m_cancelShown = true;
    m_thread.post([this] { m_view.unload(); });
}

bool WindowThreadProgressView::isLoaded() const
{
    return m_thread.call([this] { return m_view.isLoaded(); });
}

// ---------------------------------------------------------------- the prompts and the sound

MsgAnswer WindowThreadPrompts::message(const MessageRequest& request)
{
    // The request is passed by reference without a copy, since the asking thread stands still here
    // until the answer is back.
    return m_thread.call([this, &request] { return m_prompts.message(request); });
}

bool WindowThreadPrompts::confirm(const ConfirmRequest& request)
{
    return m_thread.call([this, &request] { return m_prompts.confirm(request); });
}

void WindowThreadPrompts::showLeft(const LeftListRequest& request)
{
    m_thread.call([this, &request] { m_prompts.showLeft(request); });
}

namespace {

// The sound player's two functions, passed over to the window's thread (Qt Multimedia's output
// belongs there).  The owner tells whose they are when the player is put back.
struct ForwardedPlay {
    std::function<void(const QString&)> play;
    WindowThread thread;
    const void* owner;
    void operator()(const QString& path) const
    {
        thread.call([this, &path] { play(path); });
    }
};

struct ForwardedCount {
    std::function<int()> outputCount;
    WindowThread thread;
    const void* owner;
    int operator()() const
    {
        // Runs the wrapped function on the window's thread and waits for its count.
        return thread.call([this] { return outputCount(); });
    }
};

} // namespace

WindowThreadServices::WindowThreadServices(WindowThread thread)
    : m_previousPrompts(services().prompts), m_previousSound(services().sound)
{
    // Nothing installed: the declining prompts and silence need no window.
    if (m_previousPrompts) {
        // The wrapper keeps a reference to the earlier prompts, so they must outlive this object.
        m_prompts = std::make_unique<WindowThreadPrompts>(*m_previousPrompts, thread);
        services().prompts = m_prompts.get();
    }
    SoundPlayer& sound = services().sound;
    // An empty function is left empty: wrapped, it would look callable and then throw
    // std::bad_function_call when used.
    if (sound.play)
        sound.play = ForwardedPlay{m_previousSound.play, thread, this};
    if (sound.outputCount)
        sound.outputCount = ForwardedCount{m_previousSound.outputCount, thread, this};
}

WindowThreadServices::~WindowThreadServices()
{
    // Put back before the members are destroyed, or the services would keep a pointer to the
    // deleted wrapper. Prompts installed by someone else since then stay.
    if (m_prompts && services().prompts == m_prompts.get())
        services().prompts = m_previousPrompts;
    SoundPlayer& sound = services().sound;
    // target() gives null when another kind of function has been installed, and the owner check
    // tells this object's forwarder from that of another WindowThreadServices.
    if (const auto* play = sound.play.target<ForwardedPlay>(); play && play->owner == this)
        sound.play = m_previousSound.play;
    if (const auto* count = sound.outputCount.target<ForwardedCount>(); count && count->owner == this)
        sound.outputCount = m_previousSound.outputCount;
}

} // namespace dravik
