// A document's contents window. Its content area (below whatever menu bar the window
// carries) is the dialog: the canvas sits in it at exactly the dialog's size, inside a
// scroll area so that a dialog larger than the screen stays reachable.
//
// Only a resize the user makes may change the dialog. Sizes the system imposes while
// the window is being opened (a window manager fitting it to the screen or enforcing
// a minimum), and the window's own sizing to the dialog, never reach the document.
#pragma once

#include "ZPGeometry.h"

#include <QMainWindow>
#include <QPointF>

#include <optional>

class QScrollArea;
class ZPMessageBar;
class QStatusBar;
class QWheelEvent;

class ZPContentsWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ZPContentsWindow(QWidget* parent = nullptr);

    // The canvas shown in the content area; the window does not own it beyond Qt's
    // parent-child ownership.
    void setCanvas(QWidget* canvas);
    QWidget* canvas() const { return canvas_; }

    // Sizes the canvas to `size` (truncated like the dialog's bounds; negative as 0)
    // and the window so that its content area shows it, up to the screen's free area:
    // a larger dialog is scrolled. Sends no contentSizeChanged.
    void setContentSize(ZPSize size);
    // The size of the content area.
    QSize contentSize() const;

    // Shows the canvas `zoom` times the content size; the point of the canvas at
    // `anchor` (in the canvas's pixels; the middle of what is shown when none is given)
    // stays where it is on the screen. At any zoom but 1 the window's resizes never change
    // the dialog; back at 1 the window fits the dialog again.
    void setZoom(float zoom, std::optional<QPointF> anchor = std::nullopt);
    float zoom() const { return zoom_; }
    // What the window shows of the canvas when it needs no scroll bars.
    QSize viewportSize() const;
    // Scrolls so that `pixels` of the canvas are shown, as much of them as fits.
    void revealCanvasRect(const QRect& pixels);
    // Scrolls the canvas by `pixels` (positive: towards its right and bottom), as far as
    // it goes.
    void scrollCanvasBy(QPoint pixels);

    // Embedded in another window (a tab of the single window): the window's size is the
    // tab's and never the dialog's, and its menu bar and tool bars are hidden (the host
    // window has its own). Out again, it is a window of its own sized to the dialog.
    void setEmbedded(bool embedded);
    bool isEmbedded() const { return embedded_; }

    // Says `message` whole in a bar above the canvas, and its short form in the status
    // line. The window grows by the bar's height while it shows, so that the canvas keeps
    // its place and the content area stays the dialog.
    void showMessage(const QString& message);
    ZPMessageBar* messageBar() const { return messageBar_; }

    // Whether resizes are taken as the user's: once the window has been shown, has
    // settled, and the user has worked in it (clicked, typed or scrolled), since a
    // window manager may still fit a newly shown window to its rules. Even then, only a
    // window that showed the whole dialog before the resize changes its size.
    bool acceptsUserResizes() const { return settled_ && hadUserInput_; }
    // Milliseconds after the first show before resizes count as the user's.
    static constexpr int kSettleMilliseconds = 400;

signals:
    // The user resized the window; the content area has this new size.
    void contentSizeChanged(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int chromeHeight(int width) const;
    // Shift+wheel over the canvas scrolls it sideways; whether `wheel` was one.
    bool scrollSideways(const QWheelEvent& wheel);
    // The canvas's size in pixels for a content size at the present zoom.
    QSize zoomed(const QSize& content) const;
    // The largest window that fits the screen's free area.
    QSize largestSize() const;
    // Whether a window of this size shows the whole canvas, with no need to scroll.
    bool showsWholeCanvas(const QSize& windowSize) const;
    // Changes the window's height by `delta` without the dialog following.
    void growBy(int delta);
    void messageDismissed();
    // A window frame's size before the window manager has told it.
    static constexpr QSize kGuessedFrame{16, 48};

    QScrollArea* scrollArea_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    ZPMessageBar* messageBar_ = nullptr;
    // How much taller the window was made for the message bar.
    int messageGrowth_ = 0;
    QWidget* canvas_ = nullptr;
    // The content size last asked for, and the zoom it is shown at.
    QSize content_;
    float zoom_ = 1.0f;
    bool applyingContentSize_ = false;
    bool settled_ = false;
    bool hadUserInput_ = false;
    bool settleScheduled_ = false;
    bool embedded_ = false;
};
