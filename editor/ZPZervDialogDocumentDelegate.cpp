// The document as the canvas's delegate and the list's data source.
#include "ZPZervDialogEditorDocument.h"

#include "ZPControlListModel.h"
#include "ZPControlRenderer.h"
#include "ZPInspectorCodeText.h"
#include "ZPLayoutView.h"

#include <QTreeView>

#include <algorithm>

QString ZPControlListText(const ZPObject* item) {
    if (const auto* control = dynamic_cast<const ZPZervControl*>(item))
        return QStringLiteral("Control ID: %1").arg(int(control->itemID()));
    if (const auto* document = dynamic_cast<const ZPZervDialogDocument*>(item)) {
        const std::optional<std::string> name = document->tagName();
        return QStringLiteral("Dialog: %1").arg(QString::fromStdString(name.value_or("")));
    }
    return QString();
}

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
    if (!control || !editLayer_->ownsControl(control))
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

void ZPZervDialogEditorDocument::layoutViewWillSetFrames() {
    collectingFrames_ = true;
    framesSet_.clear();
    frameIndex_.clear();
}

void ZPZervDialogEditorDocument::layoutViewDidSetFrames() {
    collectingFrames_ = false;
    std::vector<ZPControlChange> changes;
    changes.swap(framesSet_);
    frameIndex_.clear();
    storeFrames(std::move(changes));
}

void ZPZervDialogEditorDocument::storeFrames(std::vector<ZPControlChange> changes) {
    // A whole drag is one step; so are the presses of an arrow key on the same controls.
    const bool dragging = layoutView_ && layoutView_->dragOperation() != ZPDragNone;
    const bool resizing = dragging && layoutView_->dragOperation() == ZPDragResize;
    const uint64_t gesture = layoutView_ ? layoutView_->gestureSerial() : 0;
    editLayer_->changeControls(
        std::move(changes), resizing ? tr("Resize") : tr("Move"),
        dragging ? ZPDialogEditLayer::Merge::Gesture : ZPDialogEditLayer::Merge::Nudge, gesture);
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

void ZPZervDialogEditorDocument::layoutViewDidDeleteObjects() {
    collectingDeletions_ = false;
    std::vector<ZPZervControl*> deleted;
    deleted.swap(deletedByCanvas_);
    editLayer_->removeControls(deleted, tr("Delete"));
}

void ZPZervDialogEditorDocument::drawObjectClipRect(ZPObject* object, const ZPRect&,
                                                    QPainter& painter) {
    const auto* control = dynamic_cast<const ZPZervControl*>(object);
    if (control)
        ZPControlRenderer::drawControl(*control, frameForObject(object), painter, layoutView_);
}

int ZPZervDialogEditorDocument::outlineViewNumberOfChildrenOfItem(const ZPObject* item) const {
    return item ? 0 : int(controls().size());
}

ZPZervControl* ZPZervDialogEditorDocument::outlineViewChildOfItem(int index,
                                                                  const ZPObject* item) const {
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

bool ZPZervDialogEditorDocument::outlineViewShouldEditTableColumnItem(int, const ZPObject*) const {
    return false;
}
