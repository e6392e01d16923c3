// What a step of a dialog document's history changes: the model, through the only
// writers it has. The edit layer is the one target; the steps know it only as this, so
// that the layer can make its steps without the two knowing each other.
#pragma once

#include "ZPTagRecords.h"
#include "ZPZervControl.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ZPZervDialogDocument;

// New values for one control: its whole record and its text.
struct ZPControlChange {
    ZPZervControlRef control;
    ZPControlRecord record;
    std::string text;
};

// Controls with their positions in the control list, ascending.
using ZPPlacedControls = std::vector<std::pair<size_t, ZPZervControlRef>>;

// How consecutive edits merge into one step of the history.
enum class ZPEditMerge {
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

class ZPDialogEditTarget {
public:
    virtual ZPZervDialogDocument& model() const = 0;
    virtual void applyControls(const std::vector<ZPControlChange>& values) = 0;
    // Moves the controls' bounds by whole units; every edge stays in range (checked when
    // the step was made).
    virtual void applyMove(const std::vector<ZPZervControlRef>& controls, int32_t dx,
                           int32_t dy) = 0;
    virtual void applyDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog) = 0;
    virtual void applyInsert(const ZPPlacedControls& controls) = 0;
    virtual void applyRemove(const ZPPlacedControls& controls) = 0;
    // Takes `from` out of the list (their positions as they are) and puts the same
    // controls back at `to` (their positions once all are in): a new order, nothing else.
    virtual void applyReorder(const ZPPlacedControls& from, const ZPPlacedControls& to) = 0;

protected:
    ~ZPDialogEditTarget() = default;
};
