/*
 * Keeps the grip in its canvas's bottom-right corner by filtering the canvas's resize events, and
 * turns a left-button drag into dialog sizes in units. A press numbers a new drag and records the
 * pointer's screen position and the canvas's pixel size; each move adds the pointer's offset to
 * that size and divides by the zoom set through setZoom. Screen positions are used because the
 * grip itself moves as the canvas follows the new size.
 */
#include "ZPDialogSizeGrip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

ZPDialogSizeGrip::ZPDialogSizeGrip(QWidget* canvas) : QWidget(canvas) {
    setFixedSize(kSize, kSize);
    setCursor(Qt::SizeFDiagCursor);
    setToolTip(tr("Drag to resize the dialog"));
    setAccessibleName(tr("Dialog size"));
    canvas->installEventFilter(this);
    followCanvas();
}

bool ZPDialogSizeGrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followCanvas();
    return QWidget::eventFilter(watched, event);
}

void ZPDialogSizeGrip::followCanvas() {
    const QWidget* canvas = parentWidget();
    move(std::max(0, canvas->width() - kSize), std::max(0, canvas->height() - kSize));
    raise();
}

void ZPDialogSizeGrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSizeGrip option;
    option.initFrom(this);
    option.corner = Qt::BottomRightCorner;
    style()->drawControl(QStyle::CE_SizeGrip, &option, &painter, this);
}

void ZPDialogSizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // Every sizes signal of one drag carries the same number, so the owner can join them into one
    // step.
    ++drag_;
    pressedAt_ = event->globalPosition().toPoint();
    startPixels_ = parentWidget()->size();
}

void ZPDialogSizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    const QPoint moved = event->globalPosition().toPoint() - pressedAt_;
    // Whole units, at least one each way.
    const auto units = [this](int pixels) {
        // Rounds to the nearest unit, at least 1: at zoom 2, a 300-pixel canvas dragged 25 pixels
        // wider gives 325 / 2 = 162.5, rounded to 163.
        return std::max(1, int(std::lround(double(pixels) / double(zoom_))));
    };
    emit resizeRequested(
        QSize(units(startPixels_.width() + moved.x()), units(startPixels_.height() + moved.y())),
        drag_);
}

void ZPDialogSizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}
