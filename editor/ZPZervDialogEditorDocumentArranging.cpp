// The Arrange menu's commands on a document: each arranges the selected controls as one
// step of the history, or refuses whole.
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
    return QString();
}

bool ZPZervDialogEditorDocument::canArrange(ZPArrangement arrangement) const {
    return int(editLayer_->selection().size()) >= ZPArrangementMinimumCount(arrangement);
}

bool ZPZervDialogEditorDocument::arrange(ZPArrangement arrangement) {
    if (!canArrange(arrangement))
        return false;
    const std::vector<ZPZervControl*>& selection = editLayer_->selection();
    std::vector<ZPRect> frames;
    frames.reserve(selection.size());
    for (const ZPZervControl* control : selection)
        frames.push_back(control->frame());
    const std::vector<ZPRect> arranged =
        ZPArrangeFrames(arrangement, frames, model_->dialogFrame().size());
    std::vector<ZPControlChange> changes;
    changes.reserve(selection.size());
    for (size_t i = 0; i < selection.size(); ++i) {
        // Stored, an edge past the 16-bit range would wrap around to the other end.
        if (!ZPRectFitsBounds(arranged[i])) {
            showRefusal(tr("Nothing was arranged: a control would leave the range of "
                           "coordinates a dialog tag file can hold."));
            return false;
        }
        ZPControlRecord record = selection[i]->data();
        record.set_bounds(ZPBoundsFromRect(arranged[i]));
        changes.push_back(
            {std::static_pointer_cast<ZPZervControl>(selection[i]->shared_from_this()), record,
             selection[i]->string()});
    }
    return editLayer_->changeControls(std::move(changes), ZPArrangementName(arrangement));
}
