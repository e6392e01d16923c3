// The pace of a drag: pointer moves that arrive while the previous step is still waiting
// to be painted are held, and only the latest of them is applied once the screen has
// shown that step, so a large selection moves once per frame instead of falling behind.
#include "ZPLayoutView.h"

#include <QMetaObject>

bool ZPLayoutView::holdDragMove(const QPointF& position) {
    // Without a paint to wait for (hidden, or the last step changed nothing) the move goes
    // through at once.
    if (!stepAwaitsPaint_ || !isVisible())
        return false;
    heldDragPosition_ = position;
    dragIsHeld_ = true;
    // A step whose paint never comes (its area scrolled out of sight) holds moves no
    // longer than a frame.
    if (!heldDragTimer_.isActive())
        heldDragTimer_.start(heldDragMilliseconds, this);
    return true;
}

void ZPLayoutView::applyHeldDragMove() {
    heldDragTimer_.stop();
    if (!dragIsHeld_)
        return;
    dragIsHeld_ = false;
    if (!leftButtonDown_)
        return;
    dragTo(heldDragPosition_, dragModifiers_);
    followDragToEdge();
}

void ZPLayoutView::noteDragStepPainted() {
    stepAwaitsPaint_ = false;
    if (!dragIsHeld_)
        return;
    // After the paint has reached the screen, not inside it.
    QMetaObject::invokeMethod(
        this, [this] { applyHeldDragMove(); }, Qt::QueuedConnection);
}
