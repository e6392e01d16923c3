#include "ZPDialogCanvasDelegate.h"

#include "ZPControlRenderer.h"
#include "ZPLayoutView.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The steps keep the names the document's Edit menu has always given them.
QString stepName(const char* name) {
    return QCoreApplication::translate("ZPZervDialogEditorDocument", name);
}

} // namespace

void ZPDialogCanvasDelegate::objectWasDeleted(const void* object) {
    // Found by address alone: an object of another document's canvas may be gone.
    ZPZervControl* control = layer_.controlAtAddress(object);
    if (!control)
        return;
    if (collectingDeletions_)
        deletedByCanvas_.push_back(control);
    else
        layer_.removeControls({control}, stepName("Delete"));
}

ZPRect ZPDialogCanvasDelegate::frameForObject(ZPObject* object) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    if (!control)
        return ZPRect{};
    if (collectingFrames_) {
        const auto pending = frameIndex_.find(control);
        if (pending != frameIndex_.end())
            return ZPRectFromBounds(framesSet_[pending->second].record.bounds());
    }
    return control->frame();
}

void ZPDialogCanvasDelegate::setFrameForObject(const ZPRect& frame, ZPObject* object) {
    auto* control = dynamic_cast<ZPZervControl*>(object);
    if (!control || !layer_.ownsControl(control))
        return;
    ZPControlRecord record = control->data();
    record.set_bounds(ZPBoundsFromRect(frame));
    ZPControlChange change{std::static_pointer_cast<ZPZervControl>(control->shared_from_this()),
                           record, control->string()};
    if (collectingFrames_) {
        const auto [at, added] = frameIndex_.emplace(control, framesSet_.size());
        if (added)
            framesSet_.push_back(std::move(change));
        else
            framesSet_[at->second] = std::move(change);
        return;
    }
    storeFrames({std::move(change)});
}

void ZPDialogCanvasDelegate::layoutViewWillSetFrames() {
    collectingFrames_ = true;
    framesSet_.clear();
    frameIndex_.clear();
}

void ZPDialogCanvasDelegate::layoutViewDidSetFrames() {
    collectingFrames_ = false;
    std::vector<ZPControlChange> changes;
    changes.swap(framesSet_);
    frameIndex_.clear();
    storeFrames(std::move(changes));
}

void ZPDialogCanvasDelegate::storeFrames(std::vector<ZPControlChange> changes) {
    // A whole drag is one step; so are the presses of an arrow key on the same controls.
    const bool dragging = layoutView_ && layoutView_->dragOperation() != ZPDragNone;
    const bool resizing = dragging && layoutView_->dragOperation() == ZPDragResize;
    const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
    layer_.changeControls(
        std::move(changes), resizing ? stepName("Resize") : stepName("Move"),
        dragging ? ZPDialogEditLayer::Merge::Gesture : ZPDialogEditLayer::Merge::Nudge, gesture);
}

bool ZPDialogCanvasDelegate::shouldMoveObjectToNewFrame(ZPObject*, const ZPRect& frame) {
    return ZPRectFitsBounds(frame);
}

bool ZPDialogCanvasDelegate::shouldResizeObjectToNewFrame(ZPObject*, const ZPRect& frame) {
    return ZPRectFitsBounds(frame);
}

bool ZPDialogCanvasDelegate::shouldDeleteObject(ZPObject*) {
    return true;
}

void ZPDialogCanvasDelegate::layoutViewWillDeleteObjects() {
    collectingDeletions_ = true;
    deletedByCanvas_.clear();
}

void ZPDialogCanvasDelegate::layoutViewDidDeleteObjects() {
    collectingDeletions_ = false;
    std::vector<ZPZervControl*> deleted;
    deleted.swap(deletedByCanvas_);
    layer_.removeControls(deleted, stepName("Delete"));
}

void ZPDialogCanvasDelegate::drawObjectClipRect(ZPObject* object, const ZPRect&,
                                                QPainter& painter) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    if (control)
        ZPControlRenderer::drawControl(*control, frameForObject(object), painter, layoutView_);
}
