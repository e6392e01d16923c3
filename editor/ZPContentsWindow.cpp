#include "ZPContentsWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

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
    setCentralWidget(scrollArea_);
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
    case QEvent::Wheel:
        hadUserInput_ = true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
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

void ZPContentsWindow::setContentSize(ZPSize size) {
    const QSize wanted(contentExtent(size.width), contentExtent(size.height));
    applyingContentSize_ = true;
    if (canvas_)
        canvas_->setFixedSize(wanted);
    // Never larger than the screen: a larger dialog is scrolled in the window.
    const QSize window(wanted.width(), wanted.height() + chromeHeight(wanted.width()));
    resize(window.boundedTo(largestSize()));
    applyingContentSize_ = false;
}

bool ZPContentsWindow::showsWholeCanvas(const QSize& windowSize) const {
    const QSize content(windowSize.width(),
                        std::max(0, windowSize.height() - chromeHeight(windowSize.width())));
    return !canvas_ || content == canvas_->size();
}

void ZPContentsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (settleScheduled_)
        return;
    settleScheduled_ = true;
    QTimer::singleShot(kSettleMilliseconds, this, [this] { settled_ = true; });
}

void ZPContentsWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applyingContentSize_ || !acceptsUserResizes() || !isVisible())
        return;
    const QSize content = contentSize();
    if (canvas_ && canvas_->size() == content)
        return;
    // A dialog the window did not show whole is scrolled, not resized, by the window.
    if (!showsWholeCanvas(event->oldSize()))
        return;
    emit contentSizeChanged(content);
}
