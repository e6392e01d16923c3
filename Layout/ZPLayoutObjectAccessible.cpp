/*
 * Implements the accessible interface of one object of a layout view. The queries that read the
 * object first check through the view that it is still registered, and answer with an empty,
 * fallback or invalid result otherwise. Name and role come from the view's delegate. The screen
 * rectangle is the frame scaled by the zoom, clamped, rounded outward and mapped to global
 * coordinates. The object has no accessible children. ZPAccessibleInterfaceOfObject makes one
 * interface per registered object and hands back the stored one afterwards.
 */
#include "ZPLayoutObjectAccessible.h"

#include "ZPLayoutView.h"
#include "ZPLayoutViewDelegate.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// A coordinate in the widget's pixels, kept within what QRect holds: a delegate may report
// any frame, and a float beyond int's range must not reach an integer.
double pixel(float units, float zoom) {
    const double value = double(units) * double(zoom);
    // With 1 << 28 as the bound, right - left is at most 2^29 and still fits in an int. A NaN or
    // infinite product becomes 0.
    constexpr double limit = 1 << 28;
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : 0.0;
}

} // namespace

ZPLayoutObjectAccessible::ZPLayoutObjectAccessible(ZPLayoutView* view, ZPObject* object)
    : view_(view), object_(object) {}

bool ZPLayoutObjectAccessible::isValid() const {
    // QPointer turns null once the view is destroyed, so a stale interface never asks a freed view
    // about its object.
    return view_ && view_->isObjectRegistered(object_);
}

QWindow* ZPLayoutObjectAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

// Objects have no children, in line with childCount() answering 0.
QAccessibleInterface* ZPLayoutObjectAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* ZPLayoutObjectAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QAccessibleInterface* ZPLayoutObjectAccessible::child(int) const {
    return nullptr;
}

int ZPLayoutObjectAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString ZPLayoutObjectAccessible::text(QAccessible::Text t) const {
    // Only the name is supplied; other text kinds, an invalid object or a view without a delegate
    // give an empty string.
    if (t != QAccessible::Name || !isValid() || !view_->delegate())
        return QString();
    return view_->delegate()->accessibleNameOfObject(object_);
}

void ZPLayoutObjectAccessible::setText(QAccessible::Text, const QString&) {
    // Names come from the objects; a screen reader does not rename them.
}

QRect ZPLayoutObjectAccessible::rect() const {
    if (!isValid())
        return QRect();
    const ZPRect frame = view_->nodeFrameForObject(object_);
    const float zoom = view_->zoom();
    const double left = pixel(frame.x, zoom), top = pixel(frame.y, zoom);
    const double right = pixel(frame.x + frame.width, zoom);
    const double bottom = pixel(frame.y + frame.height, zoom);
    // toAlignedRect rounds outward: at zoom 2, x from 1.25 to 3.5 gives 2.5 to 7.0, so columns 2
    // through 6 are covered.
    const QRect pixels = QRectF(left, top, right - left, bottom - top).toAlignedRect();
    return QRect(view_->mapToGlobal(pixels.topLeft()), pixels.size());
}

QAccessible::Role ZPLayoutObjectAccessible::role() const {
    if (!isValid() || !view_->delegate())
        return QAccessible::Client;
    return view_->delegate()->accessibleRoleOfObject(object_);
}

QAccessible::State ZPLayoutObjectAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = view_->isObjectSelected(object_);
    state.focused = view_->currentObject() == object_;
    // Scrolled out of the window, or in a window not shown.
    const QRect visible = view_->visibleRegion().boundingRect();
    // Both rectangles are in global coordinates; an empty visible region intersects nothing, so
    // the object then reads as offscreen.
    state.offscreen =
        !QRect(view_->mapToGlobal(visible.topLeft()), visible.size()).intersects(rect());
    return state;
}

QAccessibleInterface* ZPAccessibleInterfaceOfObject(ZPLayoutView* view, ZPObject* object) {
    if (view == nullptr || object == nullptr || !view->isObjectRegistered(object))
        return nullptr;
    ZPAccessibleIds& made = view->accessibleObjects();
    // Handing back the stored interface keeps one per object, so a screen reader sees the same
    // identity on each query.
    if (QAccessibleInterface* found = made.find(object))
        return found;
    return made.add(object, new ZPLayoutObjectAccessible(view, object));
}
