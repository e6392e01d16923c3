// The layout view's mouse and keyboard editing: selecting by clicks, box drags,
// moving, resizing, nudging and deleting, and the translation of Qt's events.
#include "ZPLayoutView.h"

#include "ZPLayoutViewDelegate.h"
#include "ZPNotificationCenter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <optional>

void ZPLayoutView::postSelectionIsChanging() {
    ZPNotificationCenter::defaultCenter().postNotificationName(
        ZPLayoutViewSelectionIsChangingNotification, static_cast<const void*>(this));
}

void ZPLayoutView::postSelectionDidChange() {
    ZPNotificationCenter::defaultCenter().postNotificationName(
        ZPLayoutViewSelectionDidChangeNotification, static_cast<const void*>(this));
}

void ZPLayoutView::mouseDown(const ZPEvent& event) {
    ++gestureSerial_;
    const ZPPoint p = event.location;
    setActiveGuides({});
    resizeGrabOffset_ = ZPPoint{};
    // A move or resize takes the lines it may snap to at its first drag event: a click
    // that never drags does not pay for them.
    snappingBegun_ = false;

    // Asked once per event, and only when a drag could follow.
    std::optional<bool> canSetFrameAnswer;
    const auto canSetFrame = [&] {
        if (!canSetFrameAnswer)
            canSetFrameAnswer = delegate_ != nullptr && delegate_->respondsToSetFrameForObject();
        return *canSetFrameAnswer;
    };

    // The object the user sees at the point: the topmost one.
    const Registration* registration = registrationAtPoint(p);
    ZPObject* hit = registration != nullptr ? registration->object.get() : nullptr;

    // The handles of the selected objects lie outside their frames, over the other
    // objects; inside a selected object, the object's own bands and move area count.
    if (!event.hasCommand() && !(hit != nullptr && isObjectSelected(hit))) {
        ZPObject* handled = nullptr;
        const uint32_t edges = handleEdgesAtPoint(p, &handled);
        if (edges != 0 && canSetFrame()) {
            clickedObject_ = handled;
            dragOperation_ = ZPDragResize;
            flags_ =
                (flags_ & ~uint32_t(ZPResizeLeft | ZPResizeRight | ZPResizeTop | ZPResizeBottom)) |
                edges;
            // The moving edges keep their distance from the pointer, in whole units.
            const ZPRect f = nodeFrameForObject(handled);
            const float ex = (edges & ZPResizeLeft) ? f.x : ZPMaxX(f);
            const float ey = (edges & ZPResizeTop) ? f.y : ZPMaxY(f);
            resizeGrabOffset_ = ZPMakePoint(std::round(ex - p.x), std::round(ey - p.y));
            return;
        }
    }

    if (event.hasCommand()) {
        if (hit != nullptr) {
            clickedObject_ = hit;
            postSelectionIsChanging();
            if (isObjectSelected(hit))
                deselectObject(hit);
            else
                selectObjectByExtendingSelection(hit, true);
            postSelectionDidChange();
            dragOperation_ = ZPDragNone;
            return;
        }
    } else if (hit != nullptr) {
        clickedObject_ = hit;
        if (!isObjectSelected(hit)) {
            postSelectionIsChanging();
            selectObjectByExtendingSelection(hit, false);
            postSelectionDidChange();
            dragOperation_ = canSetFrame() ? ZPDragMove : ZPDragNone;
            return;
        }
        if (!canSetFrame()) {
            dragOperation_ = ZPDragNone;
            return;
        }
        const uint32_t edges = bandEdges(registration->frame, p);
        if (edges == 0) {
            dragOperation_ = ZPDragMove;
            return;
        }
        dragOperation_ = ZPDragResize;
        flags_ = (flags_ & ~uint32_t(ZPResizeLeft | ZPResizeRight | ZPResizeTop | ZPResizeBottom)) |
                 edges;
        return;
    } else if (!selection_.empty()) {
        postSelectionIsChanging();
        deselectAllObjects();
        postSelectionDidChange();
    }

    // A selection-box drag starts; the box keeps the previous drag's value until the
    // first drag event spans it anew.
    selectionPoint_ = p;
    dragOperation_ = ZPDragSelect;
    boxSpanned_ = false;
}

uint32_t ZPLayoutView::bandEdges(const ZPRect& f, ZPPoint p) const {
    // The band keeps its width on screen whatever the zoom.
    const float band = edgeBand / zoom_;
    if (ZPPointInRect(p, ZPInsetRect(f, band, band)))
        return 0;
    uint32_t edges = 0;
    const float toRight = (f.x + f.width) - p.x;
    const float toBottom = (f.y + f.height) - p.y;
    const float toLeft = p.x - f.x;
    const float toTop = p.y - f.y;
    if (toRight <= band)
        edges |= ZPResizeRight;
    if (toBottom <= band)
        edges |= ZPResizeBottom;
    if (toLeft <= band)
        edges |= ZPResizeLeft;
    if (toTop <= band)
        edges |= ZPResizeTop;
    // On an object too narrow (or low) for a move area both opposite edges are in
    // reach; dragging both to the pointer would collapse it, so only the nearer
    // edge follows (the right or bottom one on a tie).
    if ((edges & ZPResizeLeft) && (edges & ZPResizeRight))
        edges &= ~uint32_t(toLeft < toRight ? ZPResizeRight : ZPResizeLeft);
    if ((edges & ZPResizeTop) && (edges & ZPResizeBottom))
        edges &= ~uint32_t(toTop < toBottom ? ZPResizeBottom : ZPResizeTop);
    return edges;
}

void ZPLayoutView::mouseDragged(const ZPEvent& event) {
    switch (dragOperation_) {
    case ZPDragNone:
        break;
    case ZPDragSelect: {
        const ZPPoint p = event.location;
        const ZPPoint s = selectionPoint_;
        setNeedsDisplayInRect(selectionBox_);
        selectionBox_.x = s.x <= p.x ? s.x : p.x;
        selectionBox_.y = s.y > p.y ? p.y : s.y;
        selectionBox_.width = s.x >= p.x ? s.x - p.x : p.x - s.x;
        selectionBox_.height = s.y >= p.y ? s.y - p.y : p.y - s.y;
        boxSpanned_ = true;
        setNeedsDisplayInRect(selectionBox_);
        break;
    }
    case ZPDragMove:
        snapMoveSelectedObjects(event);
        break;
    case ZPDragResize:
        resizeClickedObject(snapResizePoint(ZPMakePoint(event.location.x + resizeGrabOffset_.x,
                                                        event.location.y + resizeGrabOffset_.y),
                                            event));
        break;
    }
}

void ZPLayoutView::mouseUp(const ZPEvent& event) {
    const bool boxDrag = dragOperation_ == ZPDragSelect && boxSpanned_;
    if (dragOperation_ == ZPDragSelect)
        setNeedsDisplayInRect(selectionBox_);
    clickedObject_ = nullptr;
    dragOperation_ = ZPDragNone;
    boxSpanned_ = false;
    // Guides show for the duration of a drag only.
    setActiveGuides({});
    if (boxDrag)
        selectObjectsInBox(event.hasCommand());
}

void ZPLayoutView::selectObjectsInBox(bool extend) {
    // What the box meets, in drawing order; with Command added to the selection.
    std::vector<ZPObject*> selection = extend ? selection_.objects() : std::vector<ZPObject*>{};
    for (const Registration* registration : registrationsMeeting({selectionBox_})) {
        ZPObject* object = registration->object.get();
        if (!(extend && isObjectSelected(object)))
            selection.push_back(object);
    }
    if (selection == selection_.objects())
        return;
    postSelectionIsChanging();
    setSelectedObjects(selection);
    postSelectionDidChange();
}

void ZPLayoutView::keyDown(const ZPEvent& event) {
    ++gestureSerial_;
    const float step = event.hasShift() ? largeNudge : nudge;
    float dx = 0.0f;
    float dy = 0.0f;
    switch (event.keyCode) {
    case ZPDeleteKeyCode:
        deleteSelectedObjects();
        return;
    case ZPTabKeyCode:
        selectAdjacentObject(!event.hasShift());
        return;
    case ZPEscapeKeyCode:
        clearSelectionByKey();
        return;
    case ZPLeftArrowKeyCode:
        dx = -step;
        break;
    case ZPRightArrowKeyCode:
        dx = step;
        break;
    case ZPDownArrowKeyCode:
        dy = step;
        break;
    case ZPUpArrowKeyCode:
        dy = -step;
        break;
    default:
        return;
    }
    if (delegate_ != nullptr && delegate_->respondsToSetFrameForObject())
        moveSelectedObjects(dx, dy);
}

void ZPLayoutView::selectAdjacentObject(bool next) {
    const std::vector<ZPObject*> order = registeredObjects();
    if (order.empty())
        return;
    // From the last selected object in drawing order forward, or the first one backward;
    // around the end to the other end.
    std::ptrdiff_t first = -1, last = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (isObjectSelected(order[i])) {
            if (first < 0)
                first = std::ptrdiff_t(i);
            last = std::ptrdiff_t(i);
        }
    }
    const std::ptrdiff_t count = std::ptrdiff_t(order.size());
    std::ptrdiff_t target;
    if (first < 0)
        target = next ? 0 : count - 1;
    else
        target = next ? (last + 1) % count : (first - 1 + count) % count;
    const std::vector<ZPObject*> selection{order[size_t(target)]};
    if (selection != selectedObjects()) {
        postSelectionIsChanging();
        setSelectedObjects(selection);
        postSelectionDidChange();
    }
    emit revealRequested(pixelsOfRect(nodeFrameForObject(selection.front())));
}

void ZPLayoutView::clearSelectionByKey() {
    if (selectedObjects().empty())
        return;
    postSelectionIsChanging();
    deselectAllObjects();
    postSelectionDidChange();
}

void ZPLayoutView::moveSelectedObjects(float dx, float dy) {
    if (delegate_ == nullptr)
        return;
    // A copy: the delegate's answers may change the selection under the walk.
    const std::vector<ZPObject*> objects = selection_.objects();
    if (delegate_->respondsToMoveObjectsBy()) {
        delegate_->moveObjectsBy(objects, dx, dy);
        return;
    }
    const bool asks = delegate_->respondsToShouldMoveObjectToNewFrame();
    delegate_->layoutViewWillSetFrames();
    for (ZPObject* object : objects) {
        const ZPRect moved = ZPOffsetRect(delegate_->frameForObject(object), dx, dy);
        if (asks && !delegate_->shouldMoveObjectToNewFrame(object, moved))
            continue;
        delegate_->setFrameForObject(moved, object);
        noteObjectChangedFrame(object, moved);
    }
    delegate_->layoutViewDidSetFrames();
}

void ZPLayoutView::resizeClickedObject(ZPPoint p) {
    ZPObject* object = clickedObject_;
    // The clicked object holds no reference: once it has left the registry it may be
    // gone, and it must not be reached.
    if (delegate_ == nullptr || !isObjectRegistered(object))
        return;
    ZPRect f = delegate_->frameForObject(object);
    // A moving edge stops one unit short of the opposite edge: an object of zero or
    // negative size is never drawn and can never be clicked again.
    if (flags_ & ZPResizeLeft) {
        const float right = f.x + f.width;
        float width = f.width + (f.x - p.x);
        float x = p.x;
        if (!(width >= 1.0f)) {
            x = right - 1.0f;
            width = 1.0f;
        }
        f.x = x;
        f.width = width;
    }
    if (flags_ & ZPResizeRight) {
        f.width = p.x - f.x;
        if (!(f.width >= 1.0f))
            f.width = 1.0f;
    }
    if (flags_ & ZPResizeTop) {
        const float bottom = f.y + f.height;
        float height = f.height + (f.y - p.y);
        float y = p.y;
        if (!(height >= 1.0f)) {
            y = bottom - 1.0f;
            height = 1.0f;
        }
        f.y = y;
        f.height = height;
    }
    if (flags_ & ZPResizeBottom) {
        f.height = p.y - f.y;
        if (!(f.height >= 1.0f))
            f.height = 1.0f;
    }
    if (delegate_->respondsToShouldResizeObjectToNewFrame() &&
        !delegate_->shouldResizeObjectToNewFrame(object, f))
        return;
    delegate_->setFrameForObject(f, object);
    noteObjectChangedFrame(object, f);
}

void ZPLayoutView::deleteSelectedObjects() {
    const std::vector<ZPObject*> objects = selection_.objects();
    if (objects.empty())
        return;
    const bool asks = delegate_ != nullptr && delegate_->respondsToShouldDeleteObject();
    if (delegate_ != nullptr)
        delegate_->layoutViewWillDeleteObjects();
    for (ZPObject* object : objects) {
        // Only what the view holds can be deleted; an object that has left the registry
        // meanwhile (an observer may remove it) may be gone and is not reached.
        if (!isObjectRegistered(object))
            continue;
        if (asks && !delegate_->shouldDeleteObject(object))
            continue;
        removeObject(object);
        ZPNotificationCenter::defaultCenter().postNotificationName(
            ZPLayoutViewDidDeleteObjectNotification, static_cast<const void*>(object));
    }
    if (delegate_ != nullptr)
        delegate_->layoutViewDidDeleteObjects();
}

// --- Qt event translation ---

namespace {

// Command (Ctrl; Qt maps Command to it on macOS), Shift and Alt.
uint32_t modifierFlags(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = 0;
    if (modifiers & Qt::ControlModifier)
        flags |= ZPCommandKeyMask;
    if (modifiers & Qt::ShiftModifier)
        flags |= ZPShiftKeyMask;
    if (modifiers & Qt::AltModifier)
        flags |= ZPAlternateKeyMask;
    return flags;
}

} // namespace

// On a fractionally scaled screen the pointer has fractional positions. The canvas
// works in whole units, the ones frames are stored in: a drag's point stands for the
// unit it lies in, so that moves and resizes produce frames that are stored exactly, and
// the canvas never draws or hit-tests an object where its stored frame is not. A click
// is hit-tested where the pixel under the pointer is, so that at any zoom the edge bands
// and handles are as wide on screen as they are drawn.
ZPPoint ZPLayoutView::pixelInUnits(const QPointF& position) const {
    return ZPMakePoint(float(std::floor(position.x()) / double(zoom_)),
                       float(std::floor(position.y()) / double(zoom_)));
}

ZPPoint ZPLayoutView::unitAt(const QPointF& position) const {
    const ZPPoint p = pixelInUnits(position);
    return ZPMakePoint(std::floor(p.x), std::floor(p.y));
}

void ZPLayoutView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    leftButtonDown_ = true;
    stepAwaitsPaint_ = false;
    notePointer(event->globalPosition());
    dragModifiers_ = event->modifiers();
    const ZPPoint unit = unitAt(event->position());
    lastMousePosition_ = QPointF(unit.x, unit.y);
    mouseDown(ZPEvent::mouse(pixelInUnits(event->position()), modifierFlags(event->modifiers())));
    flushInvalidation();
    updateCursor(pixelInUnits(event->position()));
    event->accept();
}

void ZPLayoutView::mouseMoveEvent(QMouseEvent* event) {
    notePointer(event->globalPosition());
    if (!leftButtonDown_ || !(event->buttons() & Qt::LeftButton)) {
        updateCursor(pixelInUnits(event->position()));
        emit pointerMoved(pixelInUnits(event->position()));
        QWidget::mouseMoveEvent(event);
        return;
    }
    dragModifiers_ = event->modifiers();
    if (!holdDragMove(event->position())) {
        dragTo(event->position(), event->modifiers());
        followDragToEdge();
    }
    event->accept();
}

void ZPLayoutView::dragTo(const QPointF& position, Qt::KeyboardModifiers modifiers) {
    // This position supersedes any move held back.
    dragIsHeld_ = false;
    heldDragTimer_.stop();
    const ZPPoint unit = unitAt(position);
    ZPEvent e = ZPEvent::mouse(unit, modifierFlags(modifiers));
    e.deltaX = float(double(unit.x) - lastMousePosition_.x());
    e.deltaY = float(double(unit.y) - lastMousePosition_.y());
    lastMousePosition_ = QPointF(unit.x, unit.y);
    mouseDragged(e);
    stepAwaitsPaint_ = !dirtyRects_.empty();
    flushInvalidation();
    emit pointerMoved(pixelInUnits(position));
}

void ZPLayoutView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftButtonDown_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The drag ends where the pointer was last seen.
    applyHeldDragMove();
    leftButtonDown_ = false;
    stepAwaitsPaint_ = false;
    autoScrollTimer_.stop();
    mouseUp(ZPEvent::mouse(unitAt(event->position()), modifierFlags(event->modifiers())));
    flushInvalidation();
    updateCursor(pixelInUnits(event->position()));
    emit pointerMoved(pixelInUnits(event->position()));
    event->accept();
}

void ZPLayoutView::contextMenuEvent(QContextMenuEvent* event) {
    QPoint pixel = event->pos();
    // From the keyboard (the Menu key), where the user works: the first selected object,
    // else the middle of what is shown.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (ZPObject* first = selection_.front())
            pixel = pixelsOfRect(nodeFrameForObject(first)).center();
        else
            pixel = visibleRegion().boundingRect().center();
    }
    emit contextMenuRequested(unitAt(pixel), mapToGlobal(pixel));
    event->accept();
}

void ZPLayoutView::keyPressEvent(QKeyEvent* event) {
    uint16_t code = ZPUnknownKeyCode;
    uint32_t flags = modifierFlags(event->modifiers());
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        code = ZPDeleteKeyCode;
        break;
    case Qt::Key_Left:
        code = ZPLeftArrowKeyCode;
        break;
    case Qt::Key_Right:
        code = ZPRightArrowKeyCode;
        break;
    case Qt::Key_Down:
        code = ZPDownArrowKeyCode;
        break;
    case Qt::Key_Up:
        code = ZPUpArrowKeyCode;
        break;
    case Qt::Key_Tab:
        code = ZPTabKeyCode;
        break;
    case Qt::Key_Backtab:
        code = ZPTabKeyCode;
        flags |= ZPShiftKeyMask;
        break;
    case Qt::Key_Escape:
        code = ZPEscapeKeyCode;
        break;
    default:
        break;
    }
    keyDown(ZPEvent::key(code, flags));
    flushInvalidation();
    // Every key is handled here, the unknown ones by doing nothing.
    event->accept();
}

bool ZPLayoutView::focusNextPrevChild(bool) {
    // Tab reaches keyPressEvent: it selects objects here instead of leaving the canvas.
    return false;
}

void ZPLayoutView::wheelEvent(QWheelEvent* event) {
    notePointer(event->globalPosition());
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Plain wheels scroll whatever holds the canvas.
        event->ignore();
        return;
    }
    // Whole notches; a touchpad's small steps add up to one.
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0)
        emit zoomRequested(steps, event->position());
    event->accept();
}

void ZPLayoutView::leaveEvent(QEvent* event) {
    pointerInside_ = false;
    emit pointerLeft();
    QWidget::leaveEvent(event);
}
