// The document as the canvas's delegate and the list's data source.
#include "ZPZervDialogEditorDocument.h"

#include "ZPControlListModel.h"
#include "ZPControlRenderer.h"
#include "ZPInspectorCodeText.h"
#include "ZPLayoutView.h"

#include <QTreeView>

#include <algorithm>
#include <cmath>

// The ID column's text: a control's item ID, the dialog's tag name (empty when it has none), or an
// empty string for anything else.
QString ZPControlListText(const ZPObject* item) {
    if (const auto* control = dynamic_cast<const ZPZervControl*>(item))
        return QStringLiteral("Control ID: %1").arg(int(control->itemID()));
    if (const auto* document = dynamic_cast<const ZPZervDialogDocument*>(item)) {
        const std::optional<std::string> name = document->tagName();
        return QStringLiteral("Dialog: %1").arg(QString::fromStdString(name.value_or("")));
    }
    return QString();
}

// During a batch the canvas sees the frames it already set in it but which are not yet stored, so
// later steps of the same batch, drawing included, use the new places.
ZPRect ZPZervDialogEditorDocument::frameForObject(ZPObject* object) {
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

void ZPZervDialogEditorDocument::setFrameForObject(const ZPRect& frame, ZPObject* object) {
    auto* control = dynamic_cast<ZPZervControl*>(object);
    // Objects that are not controls owned by the edit layer are ignored.
    if (!control || !editLayer_->ownsControl(control))
        return;
    ZPControlRecord record = control->data();
    record.set_bounds(ZPBoundsFromRect(frame));
    // The change holds the control's whole record with only its bounds replaced, and its string as
    // it is.
    ZPControlChange change{std::static_pointer_cast<ZPZervControl>(control->shared_from_this()),
                           record, control->string()};
    if (collectingFrames_) {
        // frameIndex_ maps each control to its slot in framesSet_: a control set twice in one
        // batch keeps one change, with the last frame, in the place of the first.
        const auto [at, added] = frameIndex_.emplace(control, framesSet_.size());
        if (added)
            framesSet_.push_back(std::move(change));
        else
            framesSet_[at->second] = std::move(change);
        return;
    }
    storeFrames({std::move(change)});
}

// Opens a batch: frames set until layoutViewDidSetFrames are gathered rather than stored one by
// one.
void ZPZervDialogEditorDocument::layoutViewWillSetFrames() {
    collectingFrames_ = true;
    framesSet_.clear();
    frameIndex_.clear();
}

void ZPZervDialogEditorDocument::layoutViewDidSetFrames() {
    collectingFrames_ = false;
    std::vector<ZPControlChange> changes;
    // Swapped out so the batch is empty again before it is stored, and the whole batch goes to the
    // edit layer in one call.
    changes.swap(framesSet_);
    frameIndex_.clear();
    storeFrames(std::move(changes));
}

ZPDialogEditLayer::Merge ZPZervDialogEditorDocument::canvasMerge() const {
    // While a drag is under way the change merges as part of the gesture; otherwise it merges as a
    // nudge.
    const bool dragging = layoutView_ && layoutView_->dragOperation() != ZPDragNone;
    return dragging ? ZPDialogEditLayer::Merge::Gesture : ZPDialogEditLayer::Merge::Nudge;
}

void ZPZervDialogEditorDocument::storeFrames(std::vector<ZPControlChange> changes) {
    // Named "Resize" only for a resize drag and "Move" otherwise; without a view the gesture
    // serial is 0.
    const bool resizing = layoutView_ && layoutView_->dragOperation() == ZPDragResize;
    const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
    editLayer_->changeControls(std::move(changes), resizing ? tr("Resize") : tr("Move"),
                               canvasMerge(), gesture);
}

void ZPZervDialogEditorDocument::moveObjectsBy(const std::vector<ZPObject*>& objects, float dx,
                                               float dy) {
    if (objects.empty() || (dx == 0.0f && dy == 0.0f))
        return;
    // The edges are 16-bit: a whole offset beyond their span moves nothing anyway.
    const auto whole = [](float d) { return std::fabs(d) <= 65535.0f && d == std::trunc(d); };
    if (whole(dx) && whole(dy)) {
        std::vector<ZPZervControl*> controls;
        controls.reserve(objects.size());
        for (ZPObject* object : objects) {
            if (ZPZervControl* control = editLayer_->controlAtAddress(object))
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
        // std::clamp needs its low end not above its high end; the max keeps that.
        const int32_t x = std::clamp(int32_t(dx), lowX, std::max(lowX, highX));
        const int32_t y = std::clamp(int32_t(dy), lowY, std::max(lowY, highY));
        const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
        // Only when every object is one of this document's controls does the whole selection move
        // as one offset.
        if (controls.size() == objects.size()) {
            editLayer_->moveControls(controls, x, y, tr("Move"), canvasMerge(), gesture);
            return;
        }
    }
    // An offset that is not whole, or objects that are not this document's controls:
    // each as the canvas sets frames one by one.
    layoutViewWillSetFrames();
    for (ZPObject* object : objects) {
        const ZPRect moved = ZPOffsetRect(frameForObject(object), dx, dy);
        // A moved frame that shouldMoveObjectToNewFrame refuses leaves that object where it was,
        // while the others still move.
        if (shouldMoveObjectToNewFrame(object, moved))
            setFrameForObject(moved, object);
    }
    layoutViewDidSetFrames();
}

bool ZPZervDialogEditorDocument::shouldMoveObjectToNewFrame(ZPObject*, const ZPRect& frame) {
    return ZPRectFitsBounds(frame);
}

bool ZPZervDialogEditorDocument::shouldResizeObjectToNewFrame(ZPObject*, const ZPRect& frame) {
    return ZPRectFitsBounds(frame);
}

bool ZPZervDialogEditorDocument::shouldDeleteObject(ZPObject*) {
    return true;
}

void ZPZervDialogEditorDocument::layoutViewWillDeleteObjects() {
    collectingDeletions_ = true;
    deletedByCanvas_.clear();
}

// The deletions gathered since layoutViewWillDeleteObjects go to the edit layer as one Delete
// step.
void ZPZervDialogEditorDocument::layoutViewDidDeleteObjects() {
    collectingDeletions_ = false;
    std::vector<ZPZervControl*> deleted;
    deleted.swap(deletedByCanvas_);
    editLayer_->removeControls(deleted, tr("Delete"));
}

void ZPZervDialogEditorDocument::drawObjectClipRect(ZPObject* object, const ZPRect&,
                                                    QPainter& painter) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    // Drawn at frameForObject, so a control with a frame pending in the current batch already
    // draws at its new place.
    if (control)
        ZPControlRenderer::drawControl(*control, frameForObject(object), painter, layoutView_);
}

// A flat list: the null root item has every control as a child, and every other item has none.
int ZPZervDialogEditorDocument::outlineViewNumberOfChildrenOfItem(const ZPObject* item) const {
    return item ? 0 : int(controls().size());
}

ZPZervControl* ZPZervDialogEditorDocument::outlineViewChildOfItem(int index,
                                                                  const ZPObject* item) const {
    // A non-null parent item or an index out of range gives null.
    if (item || index < 0 || size_t(index) >= controls().size())
        return nullptr;
    return controls()[size_t(index)].get();
}

bool ZPZervDialogEditorDocument::outlineViewIsItemExpandable(const ZPObject* item) const {
    return dynamic_cast<const ZPZervDialogDocument*>(item) != nullptr;
}

QString
ZPZervDialogEditorDocument::outlineViewObjectValueForTableColumnByItem(int column,
                                                                       const ZPObject* item) const {
    const auto* control = dynamic_cast<const ZPZervControl*>(item);
    // Items that are not controls, and the ID column, show the ZPControlListText text.
    if (!control || column == ZPControlListModel::kIDColumn)
        return ZPControlListText(item);
    if (column == ZPControlListModel::kTypeColumn)
        return ZPCodeText(control->tag());
    // One line per row: line breaks of the text show as spaces. Replaced in the UTF-8
    // bytes, where they are single bytes, in one plain pass over a text that may be long.
    std::string text = control->string();
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return QString::fromStdString(text);
}

// No cell of the list is editable in place.
bool ZPZervDialogEditorDocument::outlineViewShouldEditTableColumnItem(int, const ZPObject*) const {
    return false;
}
