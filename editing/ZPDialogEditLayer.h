// The one way a dialog document changes: every edit is a command on the document's undo
// stack, and every view follows the signals below instead of being updated by hand. The
// layer also owns the document's ordered selection, so the canvas, the list and the
// inspector never copy it between them.
#pragma once

#include "ZPControlPositions.h"
#include "ZPDialogEditTarget.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QUndoStack;
class ZPZervDialogDocument;

class ZPDialogEditLayer : public QObject, private ZPDialogEditTarget {
    Q_OBJECT
public:
    using Merge = ZPEditMerge;

    explicit ZPDialogEditLayer(ZPZervDialogDocument& model, QObject* parent = nullptr);
    ~ZPDialogEditLayer() override;

    ZPZervDialogDocument& model() const override { return model_; }
    QUndoStack* undoStack() const { return undoStack_; }
    bool ownsControl(const ZPZervControl* control) const;
    // The listed control whose ZPObject address is `object`, found without reaching the
    // object (which may be gone when it is not listed); null for any other address.
    ZPZervControl* controlAtAddress(const void* object) const;
    // Position of a listed control in the control list; -1 for others.
    int64_t positionOf(const ZPZervControl* control) const;

    // Edits. Each pushes one step named `name` and answers whether anything changed;
    // values equal to the stored ones, controls of another document and counts past the
    // file's limit change nothing.
    bool changeControls(std::vector<ZPControlChange> changes, const QString& verb,
                        Merge merge = Merge::None, uint64_t key = 0);
    bool changeDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog, const QString& name,
                      Merge merge = Merge::None, uint64_t key = 0);
    // Moves every control by whole units, as one step that stores the offset once for all
    // of them: a drag of thousands merges each event in without an entry per control.
    // Changes nothing when a control is not listed, is named twice, or would leave the
    // range of the file's edges.
    bool moveControls(const std::vector<ZPZervControl*>& controls, int32_t dx, int32_t dy,
                      const QString& verb, Merge merge = Merge::None, uint64_t key = 0);
    // Inserts controls at their positions (see ZPZervDialogDocument::insertControlsAt) and
    // selects them.
    bool insertControls(const ZPPlacedControls& controls, const QString& name);
    // Appends controls to the list and selects them.
    bool appendControls(const std::vector<ZPZervControlRef>& controls, const QString& name);
    bool removeControls(const std::vector<ZPZervControl*>& controls, const QString& name);
    // Gives the control list the order `order` (the same controls, each once), as one step;
    // the selection stays. Changes nothing for another set of controls or the same order.
    bool reorderControls(const std::vector<ZPZervControl*>& order, const QString& name);

    // The ordered selection: listed controls, each once, in the order they were selected.
    const std::vector<ZPZervControl*>& selection() const { return selection_; }
    bool isSelected(const ZPZervControl* control) const;
    // Unlisted controls and repeats are left out; signals only a real change.
    void setSelection(const std::vector<ZPZervControl*>& controls);
    void selectAll();
    // The selection in list order, for copying and deleting.
    std::vector<ZPZervControl*> selectionInListOrder() const;

    // Drops the history (after a revert replaced the contents) and the selection of
    // controls that are gone; re-reads the control list and says the contents were
    // replaced.
    void reset();

signals:
    void controlsInserted(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    // Positions as they were before the removal.
    void controlsRemoved(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsChanged(const std::vector<ZPZervControl*>& controls);
    // Controls took other places in the list: `from` their places before, `to` after (the
    // same controls); the others kept their order.
    void controlsReordered(const std::vector<std::pair<size_t, ZPZervControl*>>& from,
                           const std::vector<std::pair<size_t, ZPZervControl*>>& to);
    // Only the controls' places changed, all by the same offset.
    void controlsMoved(const std::vector<ZPZervControl*>& controls, int32_t dx, int32_t dy);
    void dialogChanged();
    void selectionChanged();
    // The model's contents were replaced as a whole (a revert): everything is read anew.
    void contentsReplaced();

private:
    // The only writers of the model, called by the steps of the history.
    void applyControls(const std::vector<ZPControlChange>& values) override;
    void applyMove(const std::vector<ZPZervControlRef>& controls, int32_t dx, int32_t dy) override;
    void applyDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog) override;
    void applyInsert(const ZPPlacedControls& controls) override;
    void applyRemove(const ZPPlacedControls& controls) override;
    void applyReorder(const ZPPlacedControls& from, const ZPPlacedControls& to) override;

    void rebuildPositions() const;
    void dropFromSelection(const std::unordered_set<const ZPZervControl*>& gone);

    ZPZervDialogDocument& model_;
    QUndoStack* undoStack_;
    // The listed controls by their ZPObject address.
    std::unordered_map<const void*, ZPZervControl*> owned_;
    mutable ZPControlPositions positions_;
    mutable bool positionsValid_ = false;
    std::vector<ZPZervControl*> selection_;
    std::unordered_set<const ZPZervControl*> selected_;
};
