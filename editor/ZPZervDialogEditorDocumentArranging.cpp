// The Arrange menu's commands on a document: each arranges or reorders the selected
// controls as one step of the history, or refuses whole.
#include "ZPZervDialogEditorDocument.h"

#include "ZPBounds.h"
#include "ZPZervDialogDocument.h"

QString ZPArrangementName(ZPArrangement arrangement) {
    switch (arrangement) {
    case ZPArrangement::AlignLeftEdges:
        return ZPZervDialogEditorDocument::tr("Align Left Edges");
    case ZPArrangement::AlignRightEdges:
        return ZPZervDialogEditorDocument::tr("Align Right Edges");
    case ZPArrangement::AlignTopEdges:
        return ZPZervDialogEditorDocument::tr("Align Top Edges");
    case ZPArrangement::AlignBottomEdges:
        return ZPZervDialogEditorDocument::tr("Align Bottom Edges");
    case ZPArrangement::AlignHorizontalCentres:
        return ZPZervDialogEditorDocument::tr("Align Horizontal Centres");
    case ZPArrangement::AlignVerticalCentres:
        return ZPZervDialogEditorDocument::tr("Align Vertical Centres");
    case ZPArrangement::DistributeHorizontally:
        return ZPZervDialogEditorDocument::tr("Distribute Horizontally");
    case ZPArrangement::DistributeVertically:
        return ZPZervDialogEditorDocument::tr("Distribute Vertically");
    case ZPArrangement::MakeSameWidth:
        return ZPZervDialogEditorDocument::tr("Make Same Width");
    case ZPArrangement::MakeSameHeight:
        return ZPZervDialogEditorDocument::tr("Make Same Height");
    case ZPArrangement::MakeSameSize:
        return ZPZervDialogEditorDocument::tr("Make Same Size");
    case ZPArrangement::CentreHorizontallyInDialog:
        return ZPZervDialogEditorDocument::tr("Centre Horizontally in Dialog");
    case ZPArrangement::CentreVerticallyInDialog:
        return ZPZervDialogEditorDocument::tr("Centre Vertically in Dialog");
    }
    // Reached only for a value outside the cases above; the name is then empty.
    return QString();
}

bool ZPZervDialogEditorDocument::canArrange(ZPArrangement arrangement) const {
    // Each arrangement needs its own minimum number of selected controls; the selection's size is
    // compared against it.
    return int(editLayer_->selection().size()) >= ZPArrangementMinimumCount(arrangement);
}

bool ZPZervDialogEditorDocument::arrange(ZPArrangement arrangement) {
    if (!canArrange(arrangement))
        return false;
    // Frames are gathered in selection order, so index 0 is the first selected control, the
    // reference, and arranged[i] belongs to selection[i].
    const std::vector<ZPZervControl*>& selection = editLayer_->selection();
    std::vector<ZPRect> frames;
    frames.reserve(selection.size());
    for (const ZPZervControl* control : selection)
        frames.push_back(control->frame());
    const std::vector<ZPRect> arranged =
        ZPArrangeFrames(arrangement, frames, model_->dialogFrame().size());
    std::vector<ZPControlChange> changes;
    changes.reserve(selection.size());
    // Every frame is checked before anything is changed, so a single out-of-range frame leaves the
    // whole selection as it was.
    for (size_t i = 0; i < selection.size(); ++i) {
        // Stored, an edge past the 16-bit range would wrap around to the other end.
        if (!ZPRectFitsBounds(arranged[i])) {
            showRefusal(tr("Nothing was arranged: a control would leave the range of "
                           "coordinates a dialog tag file can hold."));
            return false;
        }
        // The control's record is copied and only its bounds are replaced; its string is carried
        // over unchanged.
        ZPControlRecord record = selection[i]->data();
        record.set_bounds(ZPBoundsFromRect(arranged[i]));
        changes.push_back(
            {std::static_pointer_cast<ZPZervControl>(selection[i]->shared_from_this()), record,
             selection[i]->string()});
    }
    // All the changes go in as one history step, named as the menu item is.
    return editLayer_->changeControls(std::move(changes), ZPArrangementName(arrangement));
}

namespace {

// Flags indexed by list position. For a list of 4 with controls at positions 2 and 0 selected, the
// result is {true, false, true, false}. A control whose position is negative is skipped.
std::vector<bool> selectedPlaces(const ZPDialogEditLayer& layer, size_t count) {
    std::vector<bool> selected(count, false);
    for (const ZPZervControl* control : layer.selection()) {
        const int64_t position = layer.positionOf(control);
        if (position >= 0)
            selected[size_t(position)] = true;
    }
    return selected;
}

// The order is a change unless it is the identity: {0, 1, 2} changes nothing, while {1, 0, 2}
// does.
bool changesOrder(const std::vector<size_t>& order) {
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i)
            return true;
    }
    return false;
}

} // namespace

bool ZPZervDialogEditorDocument::canReorder(ZPOrderCommand command) const {
    // An empty selection is refused before any order is computed.
    if (editLayer_->selection().empty())
        return false;
    return changesOrder(
        ZPOrderAfter(command, selectedPlaces(*editLayer_, model_->controls().size())));
}

bool ZPZervDialogEditorDocument::reorder(ZPOrderCommand command) {
    const auto& list = model_->controls();
    const std::vector<size_t> order =
        ZPOrderAfter(command, selectedPlaces(*editLayer_, list.size()));
    // The same test canReorder makes; the order is computed first so it can be reused below.
    if (editLayer_->selection().empty() || !changesOrder(order))
        return false;
    std::vector<ZPZervControl*> controls;
    controls.reserve(order.size());
    // order[i] is the old index of the control that lands at place i, so {1, 0, 2} yields list[1],
    // list[0], list[2].
    for (size_t old : order)
        controls.push_back(list[old].get());
    return editLayer_->reorderControls(controls, ZPOrderCommandName(command));
}
