// What a screen reader sees of a layout view: the view with one child per registered
// object, in the drawing order, followed by the view's child widgets. The children are
// made only when asked for (ZPLayoutObjectAccessible).
#pragma once

#include <QAccessibleWidget>

class ZPLayoutView;

class ZPLayoutViewAccessible : public QAccessibleWidget {
public:
    explicit ZPLayoutViewAccessible(ZPLayoutView* view);

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The current object (the one last selected), else what a widget would answer.
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

private:
    ZPLayoutView* view() const;
    int objectCount() const;
};

// Lets Qt make a ZPLayoutViewAccessible for every layout view, and starts following
// whether a screen reader listens; the first view calls it.
void ZPInstallLayoutViewAccessibility();
// Whether a screen reader listens: until one does, the views make no interfaces for their
// objects and send no events.
bool ZPScreenReaderListens();

// Where the views' accessibility events go: Qt's QAccessible::updateAccessibility, unless
// replaced (null puts Qt's back); answers the one replaced. Qt passes nothing on while no
// platform bridge is active, which a test cannot turn on: a test records them here.
using ZPAccessibilityEventSink = void (*)(QAccessibleEvent* event);
ZPAccessibilityEventSink ZPSetAccessibilityEventSink(ZPAccessibilityEventSink sink);
