/*
 * Stands between a dialog document and its views. Each edit method checks its request against the
 * controls the layer owns and pushes an undo command only when something would change, returning
 * whether it did. The commands call back into the apply methods, which change the model, keep the
 * owned-control map current, mark the position table stale and emit signals. The position table is
 * refilled lazily on the next lookup. The selection holds only owned controls: every change to it
 * goes through setSelection(), which filters.
 */
#include "ZPDialogEditLayer.h"

#include "ZPEditCommands.h"
#include "ZPZervDialogDocument.h"

#include <QUndoStack>

#include <algorithm>
#include <cstdint>

namespace {

// Strips the shared references for the signals, keeping each control's position.
std::vector<std::pair<size_t, ZPZervControl*>> plain(const ZPPlacedControls& controls) {
    std::vector<std::pair<size_t, ZPZervControl*>> out;
    out.reserve(controls.size());
    for (const auto& [position, control] : controls)
        out.emplace_back(position, control.get());
    return out;
}

} // namespace

ZPDialogEditLayer::ZPDialogEditLayer(ZPZervDialogDocument& model, QObject* parent)
    : QObject(parent), model_(model), undoStack_(new QUndoStack(this)) {
    reset();
}

ZPDialogEditLayer::~ZPDialogEditLayer() = default;

namespace {

// Keys are the address of the control's ZPObject part; controlAtAddress() looks them up in the
// same form.
const void* address(const ZPZervControl* control) {
    return static_cast<const ZPObject*>(control);
}

} // namespace

bool ZPDialogEditLayer::ownsControl(const ZPZervControl* control) const {
    // Null is never owned. Membership comes from the map filled in reset() and kept by
    // applyInsert() and applyRemove().
    return control && owned_.count(address(control)) != 0;
}

ZPZervControl* ZPDialogEditLayer::controlAtAddress(const void* object) const {
    const auto found = owned_.find(object);
    return found == owned_.end() ? nullptr : found->second;
}

void ZPDialogEditLayer::rebuildPositions() const {
    // This const method writes the table and its flag. It refills only after a list change cleared
    // the flag.
    if (positionsValid_)
        return;
    positions_.fill(model_.controls());
    positionsValid_ = true;
}

int64_t ZPDialogEditLayer::positionOf(const ZPZervControl* control) const {
    rebuildPositions();
    return positions_.find(control);
}

void ZPDialogEditLayer::reset() {
    // The constructor runs this too. Undo history is dropped, ownership is rebuilt from the
    // model's list, and the selection keeps only controls still in it, so a replaced list never
    // leaves a stale selected control.
    undoStack_->clear();
    owned_.clear();
    owned_.reserve(model_.controls().size());
    for (const ZPZervControlRef& control : model_.controls())
        owned_.emplace(address(control.get()), control.get());
    positionsValid_ = false;
    std::vector<ZPZervControl*> kept;
    for (ZPZervControl* control : selection_) {
        if (ownsControl(control))
            kept.push_back(control);
    }
    setSelection(kept);
    emit contentsReplaced();
}

// --- Edits ---

bool ZPDialogEditLayer::changeControls(std::vector<ZPControlChange> changes, const QString& verb,
                                       Merge merge, uint64_t key) {
    std::vector<ZPControlChange> before;
    std::vector<ZPControlChange> after;
    std::unordered_set<const ZPZervControl*> seen;
    // Null, foreign and repeated controls are skipped, so the first change for a control wins. A
    // change whose record bytes and text both equal the control's current ones is skipped too.
    // `before` holds the current values for the command's undo.
    for (ZPControlChange& change : changes) {
        ZPZervControl* control = change.control.get();
        if (!control || !ownsControl(control) || !seen.insert(control).second)
            continue;
        if (control->data().bytes == change.record.bytes && control->string() == change.text)
            continue;
        before.push_back({change.control, control->data(), control->string()});
        after.push_back(std::move(change));
    }
    // When nothing would change, no command is pushed, so the undo stack gets no empty step.
    if (after.empty())
        return false;
    undoStack_->push(
        new ZPChangeControlsCommand(*this, std::move(before), std::move(after), verb, merge, key));
    return true;
}

bool ZPDialogEditLayer::changeDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog,
                                     const QString& name, Merge merge, uint64_t key) {
    // A header and dialog that are byte-equal to the model's make no step.
    if (header.bytes == model_.header().bytes && dialog.bytes == model_.dialog().bytes)
        return false;
    undoStack_->push(new ZPChangeDialogCommand(*this, header, dialog, name, merge, key));
    return true;
}

namespace {

bool edgeFits(int32_t edge) {
    // Edges are summed in 32 bits first so the range can be checked. For example, top 32760 with
    // dy 10 gives 32770, and the move is refused.
    return edge >= INT16_MIN && edge <= INT16_MAX;
}

ZPBounds movedBounds(const ZPBounds& b, int32_t dx, int32_t dy) {
    // The int16_t casts narrow the sums; moveControls() refuses any offset that would not fit
    // before a command is pushed.
    return ZPBounds{int16_t(b.top + dy), int16_t(b.left + dx), int16_t(b.bottom + dy),
                    int16_t(b.right + dx)};
}

} // namespace

bool ZPDialogEditLayer::moveControls(const std::vector<ZPZervControl*>& controls, int32_t dx,
                                     int32_t dy, const QString& verb, Merge merge, uint64_t key) {
    if (controls.empty() || (dx == 0 && dy == 0))
        return false;
    std::vector<ZPZervControlRef> moved;
    moved.reserve(controls.size());
    std::unordered_set<const ZPZervControl*> seen;
    seen.reserve(controls.size());
    for (ZPZervControl* control : controls) {
        // Unlike changeControls(), one foreign or repeated control refuses the whole move rather
        // than being skipped.
        if (!ownsControl(control) || !seen.insert(control).second)
            return false;
        // Every edge must stay a 16-bit value, so that the opposite offset gives the same
        // bytes back.
        const ZPBounds b = control->data().bounds();
        if (!edgeFits(int32_t(b.top) + dy) || !edgeFits(int32_t(b.bottom) + dy) ||
            !edgeFits(int32_t(b.left) + dx) || !edgeFits(int32_t(b.right) + dx))
            return false;
        // The command gets its own shared reference to each control.
        moved.push_back(std::static_pointer_cast<ZPZervControl>(control->shared_from_this()));
    }
    undoStack_->push(new ZPMoveControlsCommand(*this, std::move(moved), dx, dy, verb, merge, key));
    return true;
}

bool ZPDialogEditLayer::insertControls(const ZPPlacedControls& controls, const QString& name) {
    if (controls.empty())
        return false;
    // Counted in 64 bits, so the sum cannot wrap before the compare.
    if (int64_t(model_.controlCount()) + int64_t(controls.size()) >
        ZPZervDialogDocument::kMaxControlCount)
        return false;
    const size_t total = model_.controls().size() + controls.size();
    std::unordered_set<const ZPZervControl*> seen;
    // Positions must rise strictly and stay below the final list length. With 3 controls and 2
    // inserted, positions 1 and 4 pass, while 4 then 1, or 2 and 2, fail.
    size_t next = 0;
    for (const auto& [position, control] : controls) {
        if (!control || ownsControl(control.get()) || !seen.insert(control.get()).second ||
            position < next || position >= total)
            return false;
        next = position + 1;
    }
    undoStack_->push(new ZPListControlsCommand(*this, controls, true, name));
    return true;
}

bool ZPDialogEditLayer::appendControls(const std::vector<ZPZervControlRef>& controls,
                                       const QString& name) {
    ZPPlacedControls placed;
    placed.reserve(controls.size());
    // The new controls take the positions right after the current end, in the given order.
    const size_t start = model_.controls().size();
    for (size_t i = 0; i < controls.size(); ++i)
        placed.emplace_back(start + i, controls[i]);
    return insertControls(placed, name);
}

bool ZPDialogEditLayer::removeControls(const std::vector<ZPZervControl*>& controls,
                                       const QString& name) {
    ZPPlacedControls placed;
    std::unordered_set<const ZPZervControl*> seen;
    rebuildPositions();
    const auto& list = model_.controls();
    for (ZPZervControl* control : controls) {
        const int64_t position = positions_.find(control);
        // Controls not in the list, and repeats, are skipped rather than refused; the step is
        // refused only when none is left.
        if (position < 0 || !seen.insert(control).second)
            continue;
        placed.emplace_back(size_t(position), list[size_t(position)]);
    }
    if (placed.empty())
        return false;
    // Sorted by position, since the caller's order may be any.
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    undoStack_->push(new ZPListControlsCommand(*this, std::move(placed), false, name));
    return true;
}

bool ZPDialogEditLayer::reorderControls(const std::vector<ZPZervControl*>& order,
                                        const QString& name) {
    const auto& list = model_.controls();
    // The new order must name every control exactly once; anything else is refused.
    if (order.size() != list.size())
        return false;
    rebuildPositions();
    std::unordered_set<const ZPZervControl*> seen;
    for (ZPZervControl* control : order) {
        if (positions_.find(control) < 0 || !seen.insert(control).second)
            return false;
    }
    // The controls whose place changed relative to the rest: taken out where they are and
    // put in where they go, the others keep their order between them. Those that keep the
    // longest run of the old order in the new one stay; the rest move.
    std::vector<size_t> oldPlace(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        oldPlace[i] = size_t(positions_.find(order[i]));
    // Longest increasing subsequence of the old places, in the new order.
    std::vector<size_t> tails, tailIndex, previous(order.size(), SIZE_MAX);
    for (size_t i = 0; i < order.size(); ++i) {
        // tails[k] is the smallest old place that ends an increasing run of length k + 1, and
        // tailIndex[k] is where it sits in the new order. previous links each entry to the one
        // before it in its run.
        const size_t k =
            size_t(std::lower_bound(tails.begin(), tails.end(), oldPlace[i]) - tails.begin());
        if (k == tails.size()) {
            tails.push_back(oldPlace[i]);
            tailIndex.push_back(i);
        } else {
            tails[k] = oldPlace[i];
            tailIndex[k] = i;
        }
        previous[i] = k > 0 ? tailIndex[k - 1] : SIZE_MAX;
    }
    std::vector<bool> stays(order.size(), false);
    // Walks back from the end of the longest run, marking the controls that keep their place.
    for (size_t i = tailIndex.empty() ? SIZE_MAX : tailIndex.back(); i != SIZE_MAX; i = previous[i])
        stays[i] = true;
    ZPPlacedControls from, to;
    for (size_t i = 0; i < order.size(); ++i) {
        if (stays[i])
            continue;
        const ZPZervControlRef& control = list[oldPlace[i]];
        from.emplace_back(oldPlace[i], control);
        to.emplace_back(i, control);
    }
    // A new order equal to the old one makes no step.
    if (from.empty())
        return false;
    // `from` is sorted for removal by old position; `to` is already in new-position order.
    std::sort(from.begin(), from.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    undoStack_->push(new ZPReorderControlsCommand(*this, std::move(from), std::move(to), name));
    return true;
}

// --- Applying, for the commands only ---

void ZPDialogEditLayer::applyControls(const std::vector<ZPControlChange>& values) {
    std::vector<ZPZervControl*> changed;
    changed.reserve(values.size());
    for (const ZPControlChange& value : values) {
        // Both record and text are set, whichever of them differs; the signal lists the controls
        // in the order given.
        value.control->setData(value.record);
        value.control->setString(value.text);
        changed.push_back(value.control.get());
    }
    emit controlsChanged(changed);
}

void ZPDialogEditLayer::applyMove(const std::vector<ZPZervControlRef>& controls, int32_t dx,
                                  int32_t dy) {
    std::vector<ZPZervControl*> moved;
    moved.reserve(controls.size());
    for (const ZPZervControlRef& control : controls) {
        ZPControlRecord record = control->data();
        // The new bounds keep 16-bit edges only because moveControls() checked the offset against
        // every edge.
        record.set_bounds(movedBounds(record.bounds(), dx, dy));
        control->setData(record);
        moved.push_back(control.get());
    }
    emit controlsMoved(moved, dx, dy);
}

void ZPDialogEditLayer::applyDialog(const ZPTagHeader& header, const ZPDialogRecord& dialog) {
    model_.setHeader(header);
    model_.setDialogRecord(dialog);
    emit dialogChanged();
}

void ZPDialogEditLayer::applyInsert(const ZPPlacedControls& controls) {
    if (!model_.insertControlsAt(controls))
        return; // the command was checked when pushed; the list cannot have moved since
    std::vector<ZPZervControl*> inserted;
    inserted.reserve(controls.size());
    for (const auto& placed : controls) {
        // Each inserted control becomes owned before the selection is set, since setSelection()
        // keeps only owned controls.
        owned_.emplace(address(placed.second.get()), placed.second.get());
        inserted.push_back(placed.second.get());
    }
    positionsValid_ = false;
    emit controlsInserted(plain(controls));
    emit dialogChanged(); // the control count
    // The inserted controls replace the selection; setSelection() emits selectionChanged only if
    // the selection differs.
    setSelection(inserted);
}

void ZPDialogEditLayer::applyRemove(const ZPPlacedControls& controls) {
    std::vector<size_t> positions;
    positions.reserve(controls.size());
    std::unordered_set<const ZPZervControl*> gone;
    gone.reserve(controls.size());
    for (const auto& placed : controls) {
        positions.push_back(placed.first);
        gone.insert(placed.second.get());
        // Ownership ends here, so later edits naming these controls are refused until an undo
        // inserts them again.
        owned_.erase(address(placed.second.get()));
    }
    // The command keeps the controls alive; the model lets go of them here.
    model_.removeControlsAt(positions);
    positionsValid_ = false;
    // selectionChanged, if any, is emitted before controlsRemoved.
    dropFromSelection(gone);
    emit controlsRemoved(plain(controls));
    emit dialogChanged();
}

void ZPDialogEditLayer::applyReorder(const ZPPlacedControls& from, const ZPPlacedControls& to) {
    std::vector<size_t> positions;
    positions.reserve(from.size());
    for (const auto& placed : from)
        positions.push_back(placed.first);
    // The moved controls are taken out at their old, sorted positions, then put in at their new
    // ones. Ownership and selection stay as they are because the same controls remain.
    model_.removeControlsAt(positions);
    model_.insertControlsAt(to);
    positionsValid_ = false;
    emit controlsReordered(plain(from), plain(to));
}

// --- Selection ---

bool ZPDialogEditLayer::isSelected(const ZPZervControl* control) const {
    return selected_.count(control) != 0;
}

void ZPDialogEditLayer::setSelection(const std::vector<ZPZervControl*>& controls) {
    std::vector<ZPZervControl*> selection;
    std::unordered_set<const ZPZervControl*> selected;
    selection.reserve(controls.size());
    selected.reserve(controls.size());
    for (ZPZervControl* control : controls) {
        // Foreign and repeated controls are dropped, keeping each first occurrence in the given
        // order.
        if (ownsControl(control) && selected.insert(control).second)
            selection.push_back(control);
    }
    // An equal list emits nothing, but the same controls in a different order still emit.
    if (selection == selection_)
        return;
    selection_ = std::move(selection);
    selected_ = std::move(selected);
    emit selectionChanged();
}

void ZPDialogEditLayer::selectAll() {
    std::vector<ZPZervControl*> all;
    all.reserve(model_.controls().size());
    for (const ZPZervControlRef& control : model_.controls())
        all.push_back(control.get());
    setSelection(all);
}

std::vector<ZPZervControl*> ZPDialogEditLayer::selectionInListOrder() const {
    // The selection keeps the order controls were selected in; this sorts it by list position,
    // looked up in the position table.
    std::vector<std::pair<int64_t, ZPZervControl*>> ordered;
    ordered.reserve(selection_.size());
    for (ZPZervControl* control : selection_)
        ordered.emplace_back(positionOf(control), control);
    std::sort(ordered.begin(), ordered.end());
    std::vector<ZPZervControl*> out;
    out.reserve(ordered.size());
    for (const auto& entry : ordered)
        out.push_back(entry.second);
    return out;
}

void ZPDialogEditLayer::dropFromSelection(const std::unordered_set<const ZPZervControl*>& gone) {
    std::vector<ZPZervControl*> kept;
    kept.reserve(selection_.size());
    for (ZPZervControl* control : selection_) {
        // The rest keep their selection order; setSelection() emits only if a control actually
        // left.
        if (gone.count(control) == 0)
            kept.push_back(control);
    }
    setSelection(kept);
}
