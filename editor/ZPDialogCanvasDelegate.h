// The canvas's delegate for a dialog document: the controls' frames and pictures come
// from the model, and the frames the canvas sets, the controls it deletes and the
// selections it makes go through the document's edit layer, a whole drag or Delete key
// as one step. The canvas it serves follows the layer's signals through it: its objects,
// its size and its selection are the layer's.
#pragma once

#include "ZPDialogEditLayer.h"
#include "ZPLayoutViewDelegate.h"

#include <QPointer>

#include <unordered_map>
#include <vector>

class ZPLayoutView;

class ZPDialogCanvasDelegate final : public ZPLayoutViewDelegate {
public:
    explicit ZPDialogCanvasDelegate(ZPDialogEditLayer& layer) : layer_(layer) {}

    // The canvas this delegate serves, which from now on follows the layer.
    void setLayoutView(ZPLayoutView* view);
    // A canvas deleted the object at this address (it may be gone, or another document's).
    void objectWasDeleted(const void* object);

    ZPRect frameForObject(ZPObject* object) override;
    void drawObjectClipRect(ZPObject* object, const ZPRect& clipRect, QPainter& painter) override;
    bool respondsToSetFrameForObject() const override { return true; }
    void setFrameForObject(const ZPRect& frame, ZPObject* object) override;
    // Moves and resizes that would push an edge out of the file's 16-bit range are
    // refused: stored, that edge would wrap around to the other end.
    bool respondsToShouldMoveObjectToNewFrame() const override { return true; }
    bool shouldMoveObjectToNewFrame(ZPObject* object, const ZPRect& frame) override;
    bool respondsToShouldResizeObjectToNewFrame() const override { return true; }
    bool shouldResizeObjectToNewFrame(ZPObject* object, const ZPRect& frame) override;
    bool respondsToShouldDeleteObject() const override { return true; }
    bool shouldDeleteObject(ZPObject* object) override;
    void layoutViewWillSetFrames() override;
    void layoutViewDidSetFrames() override;
    // A move of whole units is one offset for all of the controls, short enough to keep
    // each in the file's range; any other goes control by control, as setFrameForObject
    // does.
    bool respondsToMoveObjectsBy() const override { return true; }
    void moveObjectsBy(const std::vector<ZPObject*>& objects, float dx, float dy) override;
    void layoutViewWillDeleteObjects() override;
    void layoutViewDidDeleteObjects() override;
    // The layer keeps the selection; the canvas shows what the layer keeps of it.
    bool respondsToSelectObjects() const override { return true; }
    void selectObjects(const std::vector<ZPObject*>& objects) override;
    // A screen reader hears a control's kind and text.
    QAccessible::Role accessibleRoleOfObject(ZPObject* object) override;
    QString accessibleNameOfObject(ZPObject* object) override;

private:
    // The canvas shows what the layer changed.
    void followEditLayer(ZPLayoutView* view);
    void showSelection();
    // Stores frames the canvas set as one step of a drag or a nudge.
    void storeFrames(std::vector<ZPControlChange> changes);
    // How a frame set by the canvas joins the history: a whole drag is one step; so are the
    // presses of an arrow key on the same controls.
    ZPDialogEditLayer::Merge canvasMerge() const;

    ZPDialogEditLayer& layer_;
    QPointer<ZPLayoutView> layoutView_;
    // Frames the canvas set within one step of a move, stored together at its end.
    bool collectingFrames_ = false;
    std::vector<ZPControlChange> framesSet_;
    std::unordered_map<const ZPZervControl*, size_t> frameIndex_;
    // Controls the canvas deleted within one Delete key, taken as one step at its end.
    bool collectingDeletions_ = false;
    std::vector<ZPZervControl*> deletedByCanvas_;
};
