#include "ZPLayoutViewAccessible.h"

#include "ZPLayoutObjectAccessible.h"
#include "ZPLayoutView.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

QAccessibleInterface* layoutViewInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("ZPLayoutView"))
        return nullptr;
    auto* view = qobject_cast<ZPLayoutView*>(object);
    return view ? new ZPLayoutViewAccessible(view) : nullptr;
}

// Whether a screen reader listens, as Qt's activation notices tell: the platform turns
// accessibility on and off through them (and tests can too, without a platform bridge).
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { active_ = active; }
    bool active() const { return active_; }

private:
    bool active_ = false;
};

// Never destroyed: Qt keeps the address until the process ends.
ActivationWatch& activationWatch() {
    static auto* watch = new ActivationWatch;
    return *watch;
}

ZPAccessibilityEventSink eventSink = QAccessible::updateAccessibility;

void announce(QAccessibleEvent& event) {
    eventSink(&event);
}

void announce(QAccessibleInterface* child, QAccessible::Event type) {
    if (child == nullptr)
        return;
    QAccessibleEvent event(child, type);
    announce(event);
}

} // namespace

void ZPInstallLayoutViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(layoutViewInterface);
        QAccessible::installActivationObserver(&activationWatch());
        return true;
    }();
    (void)installed;
}

ZPAccessibilityEventSink ZPSetAccessibilityEventSink(ZPAccessibilityEventSink sink) {
    const ZPAccessibilityEventSink previous = eventSink;
    eventSink = sink ? sink : QAccessible::updateAccessibility;
    return previous;
}

bool ZPScreenReaderListens() {
    // A platform that turned accessibility on before the first view was made told nobody.
    return activationWatch().active() || QAccessible::isActive();
}

ZPLayoutViewAccessible::ZPLayoutViewAccessible(ZPLayoutView* view)
    : QAccessibleWidget(view, QAccessible::Canvas) {}

ZPLayoutView* ZPLayoutViewAccessible::view() const {
    return static_cast<ZPLayoutView*>(widget());
}

int ZPLayoutViewAccessible::objectCount() const {
    // A dialog holds at most 32,767 controls; any view stops well short of int's end.
    return int(std::min<size_t>(view()->numberOfRegisteredObjects(), INT_MAX / 2));
}

int ZPLayoutViewAccessible::childCount() const {
    return objectCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* ZPLayoutViewAccessible::child(int index) const {
    if (index < 0)
        return nullptr;
    const int objects = objectCount();
    if (index < objects)
        return ZPAccessibleInterfaceOfObject(view(),
                                             view()->registeredObjectAtIndex(size_t(index)));
    return QAccessibleWidget::child(index - objects);
}

int ZPLayoutViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* object = dynamic_cast<const ZPLayoutObjectAccessible*>(child)) {
        if (object->view() != view())
            return -1;
        const std::ptrdiff_t index = view()->indexOfRegisteredObject(object->layoutObject());
        return index < objectCount() ? int(index) : -1;
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : objectCount() + index;
}

QAccessibleInterface* ZPLayoutViewAccessible::childAt(int x, int y) const {
    // The view's own widgets (a size grip) lie over its objects. Not asked of
    // QAccessibleWidget, which would look through every object's child.
    ZPLayoutView* canvas = view();
    const QObjectList& children = canvas->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && !widget->isWindow() && widget->isVisible() &&
            QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(widget);
    }
    const QPoint pixel = canvas->mapFromGlobal(QPoint(x, y));
    if (!canvas->rect().contains(pixel))
        return nullptr;
    // As a click there: the unit where that pixel begins.
    const double zoom = double(canvas->zoom());
    const ZPPoint unit = ZPMakePoint(float(pixel.x() / zoom), float(pixel.y() / zoom));
    return ZPAccessibleInterfaceOfObject(canvas, canvas->objectAtPoint(unit));
}

QAccessibleInterface* ZPLayoutViewAccessible::focusChild() const {
    if (QAccessibleInterface* current =
            ZPAccessibleInterfaceOfObject(view(), view()->currentObject()))
        return current;
    return QAccessibleWidget::focusChild();
}

QAccessible::State ZPLayoutViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    return state;
}

// --- The view's side ---

ZPObject* ZPLayoutView::currentObject() const {
    const std::vector<ZPObject*>& selected = selection_.objects();
    return selected.empty() ? nullptr : selected.back();
}

void ZPLayoutView::installAccessibility() {
    ZPInstallLayoutViewAccessibility();
}

void ZPLayoutView::noteAccessibleSelection() {
    if (!ZPScreenReaderListens())
        return;
    // One object selected is that object's news; any other selection the view's, once,
    // however many objects it holds.
    const std::vector<ZPObject*>& selected = selection_.objects();
    if (selected.size() == 1) {
        announce(ZPAccessibleInterfaceOfObject(this, selected.front()), QAccessible::Selection);
    } else {
        QAccessibleEvent event(this, QAccessible::SelectionWithin);
        announce(event);
    }
    noteAccessibleFocus();
}

void ZPLayoutView::noteAccessibleFocus() {
    // Only the view with the keys moves a screen reader's focus: selecting from the list
    // of another window leaves it there.
    if (!ZPScreenReaderListens() || !hasFocus())
        return;
    announce(ZPAccessibleInterfaceOfObject(this, currentObject()), QAccessible::Focus);
}

void ZPLayoutView::focusInEvent(QFocusEvent* event) {
    event->accept(); // no repaint: see focusOutEvent
    if (!ZPScreenReaderListens())
        return;
    // Qt announces the view itself after this returns; the current object comes after it.
    QMetaObject::invokeMethod(
        this, [this] { noteAccessibleFocus(); }, Qt::QueuedConnection);
}
