// The one way a dialog document changes: every edit is a command on the document's undo
// stack, and every view follows the signals below instead of being updated by hand. The
// layer also owns the document's ordered selection, so the canvas, the list and the
// inspector never copy it between them.
#pragma once

#include "ZPTagRecords.h"
#include "ZPZervControl.h"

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

// New values for one control: its whole record and its text.
struct ZPControlChange {
    ZPZervControlRef control;
    ZPControlRecord record;
    std::string text;
};

// Controls with their positions in the control list, ascending.
using ZPPlacedControls = std::vector<std::pair<size_t, ZPZervControlRef>>;

class ZPDialogEditLayer : public QObject {
    Q_OBJECT
public:
    // How consecutive edits merge into one step of the history.
    enum class Merge {
        None,
        // Frames set within one gesture of the canvas (a whole drag, one key press); `key`
        // is the gesture's serial number.
        Gesture,
        // Arrow-key nudges: one gesture, or consecutive nudges of the same controls.
        Nudge,
        // Commits into one field of one object; `key` names the field and the object.
        Field,
        // A window being resized by the user: the resize events of one resize.
        WindowResize,
    };

    explicit ZPDialogEditLayer(ZPZervDialogDocument& model, QObject* parent = nullptr);
    ~ZPDialogEditLayer() override;

    // The layer of the document that holds `object` (one of its controls or the document
    // itself), or null.
    static ZPDialogEditLayer* layerOwning(const ZPObject* object);

    ZPZervDialogDocument& model() const { return model_; }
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

    // The ordered selection: listed controls, each once, in the order they were selected.
    const std::vector<ZPZervControl*>& selection() const { return selection_; }
    bool isSelected(const ZPZervControl* control) const;
    // Unlisted controls and repeats are left out; signals only a real change.
    void setSelection(const std::vector<ZPZervControl*>& controls);
    void selectAll();
    // The selection in list order, for copying and deleting.
    std::vector<ZPZervControl*> selectionInListOrder() const;

    // Drops the history (after a revert replaced the contents) and the selection of
    // controls that are gone; re-reads the control list.
    void reset();

signals:
    void controlsInserted(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    // Positions as they were before the removal.
    void controlsRemoved(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsChanged(const std::vector<ZPZervControl*>& controls);
    // Only the controls' places changed, all by the same offset.
    void controlsMoved(const std::vector<ZPZervControl*>& controls, int32_t dx, int32_t dy);
    void dialogChanged();
    void selectionChanged();

private:
    friend class ZPChangeControlsCommand;
    friend class ZPChangeDialogCommand;
    friend class ZPListControlsCommand;
    friend class ZPMoveControlsCommand;

    // The only writers of the model, called by the commands.
    void applyControls(const std::vector<ZPControlChange>& values);
    void applyMove(const std::vector<ZPZervControlRef>& controls, int32_t dx, int32_t dy);
    void applyDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog);
    void applyInsert(const ZPPlacedControls& controls);
    void applyRemove(const ZPPlacedControls& controls);

    void rebuildPositions() const;
    void dropFromSelection(const std::unordered_set<const ZPZervControl*>& gone);

    ZPZervDialogDocument& model_;
    QUndoStack* undoStack_;
    // The listed controls by their ZPObject address.
    std::unordered_map<const void*, ZPZervControl*> owned_;
    mutable std::unordered_map<const ZPZervControl*, size_t> positions_;
    mutable bool positionsValid_ = false;
    std::vector<ZPZervControl*> selection_;
    std::unordered_set<const ZPZervControl*> selected_;
};
