// The layout view inside something that scrolls it: revealing objects, scrolling while a
// drag is held at the edge of what is shown, and the pointer's place in the view when
// the view moves under a pointer that stays still.
#include "ZPLayoutView.h"

#include <QMoveEvent>
#include <QTimerEvent>

#include <algorithm>

namespace {

// Pixels one tick scrolls for a pointer `depth` pixels into the edge band (or past it):
// slowly at the band's inner side, faster the further out the pointer is held.
int scrollSpeed(double depth) {
    return std::clamp(int(depth / 2.0), 2, 48);
}

} // namespace

void ZPLayoutView::revealObjects(const std::vector<ZPObject*>& objects) {
    bool any = false;
    ZPRect box;
    for (ZPObject* object : objects) {
        if (!isObjectRegistered(object))
            continue;
        const ZPRect frame = nodeFrameForObject(object);
        box = any ? ZPUnionRect(box, frame) : frame;
        any = true;
    }
    if (!any)
        return;
    const QRect pixels = pixelsOfRect(box);
    if (!pixels.isEmpty())
        emit revealRequested(pixels);
}

void ZPLayoutView::notePointer(const QPointF& globalPosition) {
    lastGlobalPosition_ = globalPosition;
    pointerInside_ = true;
}

QPoint ZPLayoutView::autoScrollStep(const QPointF& position) const {
    // Only towards a side where the view goes on beyond what its owner shows.
    const QRect shown = visibleRegion().boundingRect();
    if (shown.isEmpty())
        return QPoint();
    const auto along = [](double p, int first, int last, int extent) {
        const double intoLow = double(first + autoScrollBand) - p;
        const double intoHigh = p - double(last + 1 - autoScrollBand);
        if (intoLow > 0.0 && first > 0)
            return -scrollSpeed(intoLow);
        if (intoHigh > 0.0 && last < extent - 1)
            return scrollSpeed(intoHigh);
        return 0;
    };
    return QPoint(along(position.x(), shown.left(), shown.right(), width()),
                  along(position.y(), shown.top(), shown.bottom(), height()));
}

void ZPLayoutView::followDragToEdge() {
    const bool atEdge = leftButtonDown_ && dragOperation_ != ZPDragNone &&
                        !autoScrollStep(mapFromGlobal(lastGlobalPosition_)).isNull();
    if (!atEdge)
        autoScrollTimer_.stop();
    else if (!autoScrollTimer_.isActive())
        autoScrollTimer_.start(autoScrollMilliseconds, this);
}

void ZPLayoutView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == heldDragTimer_.timerId()) {
        applyHeldDragMove();
        return;
    }
    if (event->timerId() != autoScrollTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    const QPoint step = leftButtonDown_ && dragOperation_ != ZPDragNone
                            ? autoScrollStep(mapFromGlobal(lastGlobalPosition_))
                            : QPoint();
    if (step.isNull()) {
        autoScrollTimer_.stop();
        return;
    }
    // The owner moves the view; moveEvent carries the drag along with it.
    emit scrollRequested(step);
}

void ZPLayoutView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!pointerInside_)
        return;
    const QPointF position = mapFromGlobal(lastGlobalPosition_);
    if (leftButtonDown_) {
        // A drag goes on under the pointer, wherever the pointer is held.
        dragTo(position, dragModifiers_);
        return;
    }
    if (!rect().contains(position.toPoint()))
        return;
    updateCursor(pixelInUnits(position));
    emit pointerMoved(pixelInUnits(position));
}
