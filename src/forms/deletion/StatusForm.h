#pragma once
// The progress window of a deletion, and the ProgressView that opens it on first use.
#include "deletion/ProgressView.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace dravik {

// The bar's track: drawn as a plain framed rectangle, and offered to screen readers as a progress
// indicator whose value (0 to 100) is the percentage the window shows.
class ProgressTrack : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    int value() const { return m_value; }
    void setValue(int percent);

private:
    int m_value = 0;
};

class StatusForm : public QWidget {
    Q_OBJECT
public:
    explicit StatusForm(QWidget* parent = nullptr);

    // The click sound, the gradient, centring on the screen, then shown (not modal) and painted.
    void Form_Load();

    // The bar in pixels of the design (96 dpi); the widgets are scaled to the screen.
    static constexpr int DesignTrackWidth = 281;
    int filledWidth() const { return m_filledWidth; }
    void setFilledWidth(int designPixels);
    // The persistent background drawn at load (null before).
    const QImage& background() const { return m_background; }
    // Design pixels to screen pixels (logical dpi / 96).
    int px(double designPixels) const;

    // The label that shows one progress line.
    QLabel* lineLabel(ProgressLine line) const;
    // The percentage line was written: the bar's value follows it.
    void percentShown();
    ProgressTrack* progressTrack() const { return m_barTrack; }
    // The flaring barrel (Image2) over the closed one.
    bool flareShown() const;
    void setFlareShown(bool shown);
    void repaintFlare();
    // The Cancel button: shown until a cancel is asked for.
    bool cancelShown() const;
    void hideCancel();

signals:
    // The user asked the deletion to stop (the button has hidden itself).
    void cancelClicked();

public slots:
    void btnCancel_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing from the title bar is refused: it would neither cancel nor stop the deletion.
    void closeEvent(QCloseEvent* event) override;

private:
    void place(QWidget* w, int left, int top, int width, int height);
    void paintGradient();

    // Bottom of the stack first: each control lies over the ones before it.
    QFrame* m_navyStripe = nullptr;        // Label1, along the bottom edge
    QFrame* m_blueStripe = nullptr;        // Label2, over the navy stripe
    QFrame* m_panelShadow = nullptr;       // Shape2
    QFrame* m_panelFrame = nullptr;        // Shape1
    QFrame* m_panel = nullptr;             // Frame2, holds the five text lines
    QLabel* m_bytesErasedLine = nullptr;   // lblBytesProcessed
    QLabel* m_totalBytesLine = nullptr;    // lblTotalBytes
    QLabel* m_totalFilesLine = nullptr;    // TotalEntries
    QLabel* m_erasingLine = nullptr;       // ErasingData
    QLabel* m_filesErasedLine = nullptr;   // lblFilesErased
    QLabel* m_rateLine = nullptr;          // lblRate
    QFrame* m_barShadow = nullptr;         // Label3
    ProgressTrack* m_barTrack = nullptr;   // lblUnfilledStatus
    QFrame* m_barFill = nullptr;           // lblFilledStatus
    QLabel* m_percentLine = nullptr;       // TotalComplete
    QPushButton* m_cancelButton = nullptr; // btnCancel
    QLabel* m_robot = nullptr;             // Image1
    QLabel* m_barrelClosed = nullptr;      // Image3
    QLabel* m_barrelOpen = nullptr;        // Image2, the flare

    double m_scale = 1.0;
    int m_filledWidth = 9;
    QImage m_background; // the persistent picture drawn at load
};

// The deletion procedures' view of StatusForm: any use opens (creates and loads) the window when
// it is not open; unload() destroys it without any closing handler.
class StatusFormView final : public ProgressView {
public:
    explicit StatusFormView(QWidget* owner = nullptr) : m_owner(owner) {}
    ~StatusFormView() override;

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
    void setCancelHandler(std::function<void()> handler) override { m_cancelHandler = std::move(handler); }
    void unload() override;
    bool isLoaded() const override { return !m_form.isNull(); }

    // The open window, or null; does not open it.
    StatusForm* form() const { return m_form; }

private:
    StatusForm* use(); // opens the window when needed; null if it was closed while loading
    QLabel* label(ProgressLine line);

    QPointer<QWidget> m_owner;
    QPointer<StatusForm> m_form;
    std::function<void()> m_cancelHandler;
};

} // namespace dravik
