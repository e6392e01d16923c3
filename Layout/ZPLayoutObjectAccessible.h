// What a screen reader sees of one object of a layout view: a child of the view's own
// accessible interface, with the role and name the view's delegate gives the object, its
// place on the screen and whether it is selected. Made only when a screen reader asks for
// one: tens of thousands of objects cost nothing until then. Holds the object by identity
// and reaches it only through the view, so it never touches an object that left.
#pragma once

#include <QAccessible>
#include <QPointer>

class ZPLayoutView;
class ZPObject;

class ZPLayoutObjectAccessible : public QAccessibleInterface {
public:
    ZPLayoutObjectAccessible(ZPLayoutView* view, ZPObject* object);

    ZPLayoutView* view() const { return view_; }
    ZPObject* layoutObject() const { return object_; }

    // Valid while the object is registered in a view that still exists.
    bool isValid() const override;
    // No QObject stands for an object of the view.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    // The object's frame on the screen, through the view's zoom and scrolling.
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<ZPLayoutView> view_;
    ZPObject* object_;
};

// The interface of an object registered in `view`, made and kept in the view's
// accessibleObjects() on first need; null for any other object. The view deletes it when
// the object leaves.
QAccessibleInterface* ZPAccessibleInterfaceOfObject(ZPLayoutView* view, ZPObject* object);
