#include "ZPContentsWindow.h"

#include "ZPMessageBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

int contentExtent(float v) {
    // Like the dialog's bounds: truncate toward zero; nothing below zero.
    if (!(v > 0.0f))
        return 0;
    return v >= float(QWIDGETSIZE_MAX) ? QWIDGETSIZE_MAX : int(std::trunc(v));
}

} // namespace

ZPContentsWindow::ZPContentsWindow(QWidget* parent) : QMainWindow(parent) {
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->setBackgroundRole(QPalette::Dark);
    scrollArea_->setMinimumSize(0, 0);
    // The keyboard belongs to the canvas: Tab selects controls there instead of moving
    // the focus between the scroll area and the canvas.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The message bar sits above the canvas, hidden until there is something to say.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    messageBar_ = new ZPMessageBar(central);
    column->addWidget(messageBar_);
    column->addWidget(scrollArea_, 1);
    setCentralWidget(central);
    connect(messageBar_, &ZPMessageBar::dismissed, this, &ZPContentsWindow::messageDismissed);
    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    setStatusBar(statusBar_);
    // No minimum size from the menu bar or the layout may force a size on the dialog.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
}

void ZPContentsWindow::setCanvas(QWidget* canvas) {
    canvas_ = canvas;
    scrollArea_->setWidget(canvas);
    canvas->installEventFilter(this);
    scrollArea_->viewport()->installEventFilter(this);
}

bool ZPContentsWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        hadUserInput_ = true;
        break;
    case QEvent::Wheel:
        hadUserInput_ = true;
        if (scrollSideways(*static_cast<QWheelEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool ZPContentsWindow::scrollSideways(const QWheelEvent& wheel) {
    // Ctrl+wheel stays the canvas's zoom; a wheel that already turns sideways needs no
    // help.
    if ((wheel.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != Qt::ShiftModifier ||
        wheel.angleDelta().y() == 0)
        return false;
    QScrollBar* h = scrollArea_->horizontalScrollBar();
    const double notches = wheel.angleDelta().y() / 120.0;
    const int pixels =
        !wheel.pixelDelta().isNull()
            ? wheel.pixelDelta().y()
            : int(std::lround(notches * QApplication::wheelScrollLines() * h->singleStep()));
    // Turning the wheel down goes right, as it goes down without Shift.
    h->setValue(h->value() - pixels);
    return true;
}

int ZPContentsWindow::chromeHeight(int width) const {
    // What the window needs around its content area: the menu bar at this width, and the
    // status line.
    int chrome = 0;
    if (const QWidget* bar = menuWidget(); bar && !bar->isHidden()) {
        const int h = bar->heightForWidth(width);
        chrome += h >= 0 ? h : bar->sizeHint().height();
    }
    if (statusBar_ && !statusBar_->isHidden())
        chrome += statusBar_->sizeHint().height();
    if (messageBar_ && !messageBar_->isHidden())
        chrome += messageBar_->heightForWidth(width);
    for (const QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        const Qt::ToolBarArea area = toolBarArea(const_cast<QToolBar*>(bar));
        if (bar->isHidden() || (area != Qt::TopToolBarArea && area != Qt::BottomToolBarArea))
            continue;
        // A bar whose buttons wrap is taller in a narrower window.
        const int h = bar->heightForWidth(width);
        chrome += h >= 0 ? h : bar->sizeHint().height();
    }
    return chrome;
}

QSize ZPContentsWindow::contentSize() const {
    // From the window's own size, which is right even before a hidden window's layout ran.
    return QSize(width(), std::max(0, height() - chromeHeight(width())));
}

QSize ZPContentsWindow::largestSize() const {
    // The screen's free area, less the window's frame (a guess until it has been shown).
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = frameGeometry().size() - size();
    if (!isVisible() || frame.isEmpty())
        frame = QSize(kGuessedFrame.width(), kGuessedFrame.height());
    return (s->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

QSize ZPContentsWindow::zoomed(const QSize& content) const {
    // Every unit shown, the last one whole.
    const auto scale = [this](int v) {
        return int(std::min(std::ceil(double(v) * double(zoom_)), double(QWIDGETSIZE_MAX)));
    };
    return QSize(scale(content.width()), scale(content.height()));
}

QSize ZPContentsWindow::viewportSize() const {
    return scrollArea_->maximumViewportSize();
}

void ZPContentsWindow::revealCanvasRect(const QRect& pixels) {
    if (!canvas_ || pixels.isEmpty())
        return;
    const QPoint centre = pixels.center();
    scrollArea_->ensureVisible(centre.x(), centre.y(), pixels.width() / 2 + 8,
                               pixels.height() / 2 + 8);
}

void ZPContentsWindow::scrollCanvasBy(QPoint pixels) {
    QScrollBar* h = scrollArea_->horizontalScrollBar();
    QScrollBar* v = scrollArea_->verticalScrollBar();
    h->setValue(h->value() + pixels.x());
    v->setValue(v->value() + pixels.y());
}

void ZPContentsWindow::setZoom(float zoom, std::optional<QPointF> anchor) {
    if (!(zoom > 0.0f) || zoom == zoom_)
        return;
    QWidget* viewport = scrollArea_->viewport();
    const QPoint shown = anchor ? canvas_ ? canvas_->mapTo(viewport, anchor->toPoint()) : QPoint()
                                : viewport->rect().center();
    QScrollBar* h = scrollArea_->horizontalScrollBar();
    QScrollBar* v = scrollArea_->verticalScrollBar();
    // The unit under the anchor, before and after.
    const QPointF unit = (QPointF(h->value(), v->value()) + QPointF(shown)) / double(zoom_);
    zoom_ = zoom;
    if (zoom == 1.0f) {
        setContentSize(ZPMakeSize(float(content_.width()), float(content_.height())));
    } else if (canvas_) {
        applyingContentSize_ = true;
        canvas_->setFixedSize(zoomed(content_));
        applyingContentSize_ = false;
    }
    h->setValue(int(std::lround(unit.x() * double(zoom) - shown.x())));
    v->setValue(int(std::lround(unit.y() * double(zoom) - shown.y())));
}

void ZPContentsWindow::setContentSize(ZPSize size) {
    const QSize wanted(contentExtent(size.width), contentExtent(size.height));
    content_ = wanted;
    applyingContentSize_ = true;
    if (canvas_)
        canvas_->setFixedSize(zoomed(wanted));
    if (zoom_ != 1.0f) {
        // A zoomed dialog is scrolled in the window as it stands.
        applyingContentSize_ = false;
        return;
    }
    // Embedded, the window is the size of the place it is shown in.
    if (embedded_) {
        applyingContentSize_ = false;
        return;
    }
    // Never larger than the screen: a larger dialog is scrolled in the window.
    const QSize window(wanted.width(), wanted.height() + chromeHeight(wanted.width()));
    resize(window.boundedTo(largestSize()));
    applyingContentSize_ = false;
}

void ZPContentsWindow::setEmbedded(bool embedded) {
    if (embedded == embedded_)
        return;
    embedded_ = embedded;
    if (QWidget* bar = menuWidget())
        bar->setVisible(!embedded);
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        bar->setVisible(!embedded);
    if (!embedded) {
        // A window of its own again: the dialog's size, at 100 %; what a window manager
        // does to it while it is shown anew is not the user's resize.
        settled_ = hadUserInput_ = settleScheduled_ = false;
        setContentSize(ZPMakeSize(float(content_.width()), float(content_.height())));
    }
}

void ZPContentsWindow::showMessage(const QString& message) {
    const int before = chromeHeight(width());
    messageBar_->showMessage(message);
    statusBar_->showMessage(ZPShortMessage(message), ZPMessageBar::kShowMilliseconds);
    const int grown = chromeHeight(width()) - before;
    // Never past the screen: there the canvas scrolls instead.
    const int room = std::max(0, largestSize().height() - height());
    // Embedded, the tab gives the room: the bar takes it from the canvas.
    const int delta = embedded_ ? 0 : std::min(grown, room);
    messageGrowth_ += delta;
    growBy(delta);
}

void ZPContentsWindow::messageDismissed() {
    growBy(-messageGrowth_);
    messageGrowth_ = 0;
}

void ZPContentsWindow::growBy(int delta) {
    if (delta == 0)
        return;
    applyingContentSize_ = true;
    resize(width(), std::max(1, height() + delta));
    applyingContentSize_ = false;
}

bool ZPContentsWindow::showsWholeCanvas(const QSize& windowSize) const {
    const QSize content(windowSize.width(),
                        std::max(0, windowSize.height() - chromeHeight(windowSize.width())));
    // A window a window manager made larger than the dialog (fitting it on map, a tiling
    // desktop) still shows all of it; requiring the exact size would stop the dialog from
    // ever following the window again after one such resize.
    return !canvas_ ||
           (content.width() >= canvas_->width() && content.height() >= canvas_->height());
}

void ZPContentsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (settleScheduled_)
        return;
    settleScheduled_ = true;
    // Opened, the window's keys go to the canvas: the first Tab selects the first control.
    if (canvas_)
        canvas_->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(kSettleMilliseconds, this, [this] { settled_ = true; });
}

void ZPContentsWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Made narrower or wider only, the window keeps its content height when its tool bar
    // wraps into more rows or fewer: the dialog's height does not follow its width.
    const QSize old = event->oldSize();
    if (!applyingContentSize_ && old.isValid() && old.height() == height() &&
        old.width() != width())
        growBy(chromeHeight(width()) - chromeHeight(old.width()));
    // A zoomed canvas is not the dialog's size: the window only shows more or less of it.
    // Nor is an embedded window's, which is the size of its tab.
    if (embedded_ || applyingContentSize_ || !acceptsUserResizes() || !isVisible() || zoom_ != 1.0f)
        return;
    const QSize content = contentSize();
    if (canvas_ && canvas_->size() == content)
        return;
    // A dialog the window did not show whole is scrolled, not resized, by the window.
    if (!showsWholeCanvas(event->oldSize()))
        return;
    emit contentSizeChanged(content);
}
