// What a ZPLayoutView asks of the owner of its objects' frames. Required operations
// are pure virtual and sent without asking; each optional one comes with a
// capability query that the view asks once per event before sending it.
#pragma once

#include "ZPGeometry.h"

#include <QAccessible>
#include <QString>

#include <vector>

class QPainter;
class ZPObject;

class ZPLayoutViewDelegate {
public:
    virtual ~ZPLayoutViewDelegate() = default;

    // Required. The object's current frame in view coordinates.
    virtual ZPRect frameForObject(ZPObject* object) = 0;
    // Required. Draws the object with `painter`; `clipRect` is the whole area being
    // redrawn, not its intersection with the object.
    virtual void drawObjectClipRect(ZPObject* object, const ZPRect& clipRect,
                                    QPainter& painter) = 0;

    // setDelegate() refuses a delegate that answers false here, which stands for a
    // delegate without frameForObject.
    virtual bool respondsToFrameForObject() const { return true; }

    // Optional: stores a new frame. Without it nothing can be moved or resized.
    virtual bool respondsToSetFrameForObject() const { return false; }
    virtual void setFrameForObject(const ZPRect& frame, ZPObject* object) {
        (void)frame;
        (void)object;
    }

    // Optional: permission for one object's step of a move. Without it every move is
    // permitted.
    virtual bool respondsToShouldMoveObjectToNewFrame() const { return false; }
    virtual bool shouldMoveObjectToNewFrame(ZPObject* object, const ZPRect& frame) {
        (void)object;
        (void)frame;
        return true;
    }

    // Optional: permission for one resize step. Without it every resize is permitted.
    virtual bool respondsToShouldResizeObjectToNewFrame() const { return false; }
    virtual bool shouldResizeObjectToNewFrame(ZPObject* object, const ZPRect& frame) {
        (void)object;
        (void)frame;
        return true;
    }

    // Optional: permission to delete a selected object with the Delete key. Without it
    // every selected object is deleted.
    virtual bool respondsToShouldDeleteObject() const { return false; }
    virtual bool shouldDeleteObject(ZPObject* object) {
        (void)object;
        return true;
    }

    // Optional: bracket the frames set in one step of a move (a drag event, an arrow key),
    // so that the owner can store them together. Frames asked for inside the bracket are
    // the ones set in it. Nothing by default.
    virtual void layoutViewWillSetFrames() {}
    virtual void layoutViewDidSetFrames() {}

    // Optional: a step of a move (a drag event, an arrow key) of the selected objects, all
    // by (dx, dy), in one call instead of a frame, a permission and a setFrame for each:
    // the owner of thousands of frames can take them as one offset. The owner decides
    // which move, and tells the view where they went (noteObjectsMovedBy, or
    // noteObjectChangedFrame for each). The view sends it without asking the move
    // permission.
    virtual bool respondsToMoveObjectsBy() const { return false; }
    virtual void moveObjectsBy(const std::vector<ZPObject*>& objects, float dx, float dy) {
        (void)objects;
        (void)dx;
        (void)dy;
    }

    // Optional: bracket the deletions of one Delete key, before the first object is
    // asked about and after the last deletion notification, so that the owner can take
    // them as one edit. Nothing by default.
    virtual void layoutViewWillDeleteObjects() {}
    virtual void layoutViewDidDeleteObjects() {}

    // Optional: the owner keeps the selection and the view's selection follows it. Every
    // selection the view would make (a click, a box, a key, its selection operations) is
    // sent here instead; the owner answers with the selection it keeps through the view's
    // followSelection(), before this returns. The view posts its notifications around the
    // call as before. Without it the view keeps its own selection.
    virtual bool respondsToSelectObjects() const { return false; }
    virtual void selectObjects(const std::vector<ZPObject*>& objects) { (void)objects; }

    // Optional: what a screen reader is told of an object, its role and its name ("Button:
    // OK"); asked only while one is listening. By default a client area without a name.
    virtual QAccessible::Role accessibleRoleOfObject(ZPObject* object) {
        (void)object;
        return QAccessible::Client;
    }
    virtual QString accessibleNameOfObject(ZPObject* object) {
        (void)object;
        return QString();
    }
};
