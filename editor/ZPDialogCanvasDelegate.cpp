#include "ZPDialogCanvasDelegate.h"

#include "ZPControlAccessibility.h"
#include "ZPControlRenderer.h"
#include "ZPLayoutView.h"
#include "ZPZervDialogDocument.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The steps keep the names the document's Edit menu has always given them, and share
// their translations. The edit layer adds the number of controls after a name of one
// word, in every language.
//: One word: the undo entry adds the number of controls after it.
constexpr const char* kDeleteStep = QT_TRANSLATE_NOOP("ZPZervDialogEditorDocument", "Delete");
//: One word: the undo entry adds the number of controls after it.
constexpr const char* kMoveStep = QT_TRANSLATE_NOOP("ZPZervDialogEditorDocument", "Move");
//: One word: the undo entry adds the number of controls after it.
constexpr const char* kResizeStep = QT_TRANSLATE_NOOP("ZPZervDialogEditorDocument", "Resize");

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
        layer_.removeControls({control}, stepName(kDeleteStep));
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

ZPDialogEditLayer::Merge ZPDialogCanvasDelegate::canvasMerge() const {
    const bool dragging = layoutView_ && layoutView_->dragOperation() != ZPDragNone;
    return dragging ? ZPDialogEditLayer::Merge::Gesture : ZPDialogEditLayer::Merge::Nudge;
}

void ZPDialogCanvasDelegate::storeFrames(std::vector<ZPControlChange> changes) {
    const bool resizing = layoutView_ && layoutView_->dragOperation() == ZPDragResize;
    const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
    layer_.changeControls(std::move(changes),
                          resizing ? stepName(kResizeStep) : stepName(kMoveStep), canvasMerge(),
                          gesture);
}

void ZPDialogCanvasDelegate::moveObjectsBy(const std::vector<ZPObject*>& objects, float dx,
                                           float dy) {
    if (objects.empty() || (dx == 0.0f && dy == 0.0f))
        return;
    // The edges are 16-bit: a whole offset beyond their span moves nothing anyway.
    const auto whole = [](float d) { return std::fabs(d) <= 65535.0f && d == std::trunc(d); };
    if (whole(dx) && whole(dy)) {
        std::vector<ZPZervControl*> controls;
        controls.reserve(objects.size());
        for (ZPObject* object : objects) {
            if (ZPZervControl* control = layer_.controlAtAddress(object))
                controls.push_back(control);
        }
        // The selection stops as a whole where one of its controls meets the end of the
        // 16-bit range, and so stays one offset, and one step of the history.
        int32_t lowX = INT16_MIN, highX = INT16_MAX, lowY = INT16_MIN, highY = INT16_MAX;
        for (const ZPZervControl* control : controls) {
            const ZPBounds b = control->data().bounds();
            lowX = std::max(lowX, INT16_MIN - std::min<int32_t>(b.left, b.right));
            highX = std::min(highX, INT16_MAX - std::max<int32_t>(b.left, b.right));
            lowY = std::max(lowY, INT16_MIN - std::min<int32_t>(b.top, b.bottom));
            highY = std::min(highY, INT16_MAX - std::max<int32_t>(b.top, b.bottom));
        }
        const int32_t x = std::clamp(int32_t(dx), lowX, std::max(lowX, highX));
        const int32_t y = std::clamp(int32_t(dy), lowY, std::max(lowY, highY));
        const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
        if (controls.size() == objects.size()) {
            layer_.moveControls(controls, x, y, stepName(kMoveStep), canvasMerge(), gesture);
            return;
        }
    }
    // An offset that is not whole, or objects that are not this document's controls:
    // each as the canvas sets frames one by one.
    layoutViewWillSetFrames();
    for (ZPObject* object : objects) {
        const ZPRect moved = ZPOffsetRect(frameForObject(object), dx, dy);
        if (shouldMoveObjectToNewFrame(object, moved))
            setFrameForObject(moved, object);
    }
    layoutViewDidSetFrames();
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
    layer_.removeControls(deleted, stepName(kDeleteStep));
}

void ZPDialogCanvasDelegate::drawObjectClipRect(ZPObject* object, const ZPRect&,
                                                QPainter& painter) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    if (control)
        ZPControlRenderer::drawControl(*control, frameForObject(object), painter, layoutView_);
}

QAccessible::Role ZPDialogCanvasDelegate::accessibleRoleOfObject(ZPObject* object) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    return control ? ZPAccessibleRoleOfControl(*control) : QAccessible::Client;
}

QString ZPDialogCanvasDelegate::accessibleNameOfObject(ZPObject* object) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    return control ? ZPAccessibleNameOfControl(*control) : QString();
}

// --- The canvas follows the layer ---

void ZPDialogCanvasDelegate::setLayoutView(ZPLayoutView* view) {
    layoutView_ = view;
    if (view) {
        view->setCanvasSize(layer_.model().dialogFrame().size());
        followEditLayer(view);
        showSelection();
    }
}

void ZPDialogCanvasDelegate::selectObjects(const std::vector<ZPObject*>& objects) {
    std::vector<ZPZervControl*> controls;
    controls.reserve(objects.size());
    for (ZPObject* object : objects) {
        if (ZPZervControl* control = layer_.controlAtAddress(object))
            controls.push_back(control);
    }
    layer_.setSelection(controls);
    // The layer signals only a change; the canvas shows the layer's selection either way
    // (an object it does not hold stays out).
    showSelection();
}

void ZPDialogCanvasDelegate::showSelection() {
    if (!layoutView_)
        return;
    const std::vector<ZPZervControl*>& selection = layer_.selection();
    layoutView_->followSelection({selection.begin(), selection.end()});
}

void ZPDialogCanvasDelegate::followEditLayer(ZPLayoutView* view) {
    // Connected with the canvas as context: the connections go with it.
    QObject::connect(&layer_, &ZPDialogEditLayer::controlsInserted, view,
                     [view](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
                         std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>> objects;
                         objects.reserve(placed.size());
                         for (const auto& [position, control] : placed)
                             objects.emplace_back(position, control->shared_from_this());
                         view->insertObjectsAtIndexes(objects);
                     });
    QObject::connect(&layer_, &ZPDialogEditLayer::controlsRemoved, view,
                     [view](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
                         std::vector<ZPObject*> objects;
                         objects.reserve(placed.size());
                         for (const auto& entry : placed)
                             objects.push_back(entry.second);
                         view->removeObjects(objects);
                     });
    // A new order is a new drawing order: the moved controls are filed again where they go.
    QObject::connect(&layer_, &ZPDialogEditLayer::controlsReordered, view,
                     [this, view](const std::vector<std::pair<size_t, ZPZervControl*>>& from,
                                  const std::vector<std::pair<size_t, ZPZervControl*>>& to) {
                         std::vector<ZPObject*> moved;
                         moved.reserve(from.size());
                         for (const auto& entry : from)
                             moved.push_back(entry.second);
                         view->removeObjects(moved);
                         std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>> placed;
                         placed.reserve(to.size());
                         for (const auto& [position, control] : to)
                             placed.emplace_back(position, control->shared_from_this());
                         view->insertObjectsAtIndexes(placed);
                         showSelection();
                     });
    QObject::connect(&layer_, &ZPDialogEditLayer::controlsChanged, view,
                     [view](const std::vector<ZPZervControl*>& controls) {
                         for (ZPZervControl* control : controls)
                             view->noteObjectChangedFrame(control, control->frame());
                     });
    QObject::connect(
        &layer_, &ZPDialogEditLayer::controlsMoved, view,
        [view](const std::vector<ZPZervControl*>& controls, int32_t dx, int32_t dy) {
            view->noteObjectsMovedBy({controls.begin(), controls.end()}, float(dx), float(dy));
        });
    QObject::connect(&layer_, &ZPDialogEditLayer::dialogChanged, view,
                     [this, view] { view->setCanvasSize(layer_.model().dialogFrame().size()); });
    QObject::connect(&layer_, &ZPDialogEditLayer::selectionChanged, view,
                     [this] { showSelection(); });
    // New contents (a revert): the old controls leave, the file's come.
    QObject::connect(&layer_, &ZPDialogEditLayer::contentsReplaced, view, [this, view] {
        view->removeObjects(view->registeredObjects());
        const ZPZervDialogDocument& model = layer_.model();
        view->addObjects({model.controls().begin(), model.controls().end()});
        view->setCanvasSize(model.dialogFrame().size());
        showSelection();
    });
}
