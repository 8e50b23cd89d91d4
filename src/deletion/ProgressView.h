#pragma once
// The progress window as the deletion procedures use it.  Any use of a line, the bar, the
// barrel or the caption opens the window when it is not open (and so runs its load: the click
// sound, the gradient, centring); unload() closes it and the next use opens a fresh one.
#include <QString>

#include <functional>

namespace dravik {

enum class ProgressLine {
    TotalEntries,      // "Total Files to Erase: ..."
    lblTotalBytes,     // "Total Bytes to Erase: ..."
    ErasingData,       // "Erasing Data in: ..."
    lblBytesProcessed, // "Bytes Erased: ..."
    lblFilesErased,    // "Files Erased: ..."
    TotalComplete,     // "42% Complete "
    Rate,              // "85.3 MiB/s, 0:21 left": a long run's pace, under the files erased
};

class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual QString text(ProgressLine line) = 0;
    virtual void setText(ProgressLine line, const QString& text) = 0;
    virtual bool isVisible(ProgressLine line) = 0;
    virtual void setVisible(ProgressLine line, bool visible) = 0;
    virtual void repaint(ProgressLine line) = 0; // at once
    // The bar: the track (lblUnfilledStatus) and the filled part (lblFilledStatus), in pixels.
    virtual int trackWidth() = 0;
    virtual int filledWidth() = 0;
    virtual void setFilledWidth(int width) = 0;
    // The flaring barrel (Image2) over the closed one (Image3).
    virtual bool flareVisible() = 0;
    virtual void setFlareVisible(bool visible) = 0;
    virtual void repaintFlare() = 0;
    // btnCancel: visible means no cancel was asked for in this window.
    virtual bool cancelVisible() = 0;
    virtual void hideCancel() = 0;
    // What a click on btnCancel does besides hiding it (the engine asks its run to stop).
    virtual void setCancelHandler(std::function<void()> handler) = 0;
    // Closes the window without any closing effect; the next use opens a new one.
    virtual void unload() = 0;
    virtual bool isLoaded() const = 0;
};

} // namespace dravik
