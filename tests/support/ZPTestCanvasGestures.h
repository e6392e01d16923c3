// Pointer gestures on a layout view, as the canvas tests make them: through the view's
// own mouse operations (in units), or as Qt mouse events (in pixels).
#pragma once

#include "ZPEvent.h"
#include "ZPLayoutView.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

inline void click(ZPLayoutView* view, ZPPoint p, uint32_t flags = 0) {
    view->mouseDown(ZPEvent::mouse(p, flags));
    view->mouseUp(ZPEvent::mouse(p, flags));
}

// Presses at `from`, moves by (dx, dy) in `steps` equal steps, and releases.
inline void drag(ZPLayoutView* view, ZPPoint from, float dx, float dy, int steps = 3) {
    view->mouseDown(ZPEvent::mouse(from));
    ZPPoint at = from;
    for (int i = 0; i < steps; ++i) {
        at = ZPMakePoint(at.x + dx / float(steps), at.y + dy / float(steps));
        view->mouseDragged(ZPEvent::mouse(at, 0, dx / float(steps), dy / float(steps)));
    }
    view->mouseUp(ZPEvent::mouse(at));
}

// Presses at `from`, then moves by `delta` in three steps of whole units, holding `flags`;
// the button stays down.
inline void dragBy(ZPLayoutView& view, ZPPoint from, ZPPoint delta, uint32_t flags = 0) {
    view.mouseDown(ZPEvent::mouse(from, flags));
    ZPPoint at = from;
    for (int i = 1; i <= 3; ++i) {
        const ZPPoint next = ZPMakePoint(from.x + std::floor(delta.x * float(i) / 3.0f),
                                         from.y + std::floor(delta.y * float(i) / 3.0f));
        view.mouseDragged(ZPEvent::mouse(next, flags, next.x - at.x, next.y - at.y));
        at = next;
    }
}

// A Qt mouse event of the left button at `pixel`: a press, a release, or a move with
// `buttons` held.
inline void ZPSendMouse(QWidget* view, QEvent::Type type, QPointF pixel, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pixel, view->mapToGlobal(pixel), button, buttons, {});
    QApplication::sendEvent(view, &e);
}
