/*
 * Holds the steps of a dialog document's undo history: each command keeps the values before and
 * after (or the controls with their list positions) and passes one or the other to its edit target
 * in redo and undo. The change, move and dialog commands return their merge mode as their id, so
 * QUndoStack offers each new command of the same id to the one on top. mergeWith then folds it in
 * when the key matches, when nudges touch the same controls, or when window resize events come
 * within a second of each other. A merged step that ends back at its starting values marks itself
 * obsolete, and the stack drops it. The list and reorder commands keep the default id and never
 * merge.
 */
#include "ZPEditCommands.h"

#include "ZPZervDialogDocument.h"

#include <QCoreApplication>

namespace {

// A verb with no space gets the control count added: "Move" with count 1 gives "Move Control",
// with count 3 "Move 3 Controls", and with count 0 "Move 0 Controls".
QString controlsText(const QString& verb, size_t count) {
    // A single word is a verb that takes the controls as its object.
    if (verb.contains(QLatin1Char(' ')))
        return verb;
    return count == 1 ? QCoreApplication::translate("ZPEditCommands", "%1 Control").arg(verb)
                      : QCoreApplication::translate("ZPEditCommands", "%1 %2 Controls")
                            .arg(verb)
                            .arg(count);
}

// Compares the raw record bytes and the text, so a change that writes back the stored bytes counts
// as no change.
bool sameValues(const ZPControlChange& a, const ZPControlChange& b) {
    return a.record.bytes == b.record.bytes && a.text == b.text;
}

// How long after its last resize event a window resize still belongs to the same step.
constexpr std::chrono::milliseconds kResizeMergeWindow(1000);

} // namespace

ZPChangeControlsCommand::ZPChangeControlsCommand(ZPDialogEditTarget& layer,
                                                 std::vector<ZPControlChange> before,
                                                 std::vector<ZPControlChange> after,
                                                 const QString& verb, ZPEditMerge merge,
                                                 uint64_t key)
    : layer_(layer), before_(std::move(before)), after_(std::move(after)), verb_(verb),
      merge_(merge), key_(key) {
    // Maps each control to its slot in after_, which is also its slot in before_. mergeWith uses
    // it to find an earlier change of the same control. If a control is listed twice, emplace
    // keeps its first slot.
    index_.reserve(after_.size());
    for (size_t i = 0; i < after_.size(); ++i)
        index_.emplace(after_[i].control.get(), i);
    updateText();
}

void ZPChangeControlsCommand::updateText() {
    setText(controlsText(verb_, after_.size()));
}

void ZPChangeControlsCommand::redo() {
    layer_.applyControls(after_);
}

void ZPChangeControlsCommand::undo() {
    layer_.applyControls(before_);
}

// The three merging classes share their id values, because each id is only int(merge_). A
// dynamic_cast therefore guards against a move or dialog command being offered here.
bool ZPChangeControlsCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ZPChangeControlsCommand*>(other);
    if (!next || &next->layer_ != &layer_ || next->merge_ != merge_ || next->verb_ != verb_)
        return false;
    // Nudges also merge across keys when every control of the new step is already in this one. For
    // example, nudging {A, B} and then {A} merges, but nudging {A} and then {A, B} does not.
    bool merges = next->key_ == key_;
    if (!merges && merge_ == ZPEditMerge::Nudge) {
        // A further press of an arrow key on the same controls.
        merges = true;
        for (const ZPControlChange& change : next->after_)
            merges = merges && index_.count(change.control.get()) != 0;
    }
    if (!merges)
        return false;
    // A control already in the step takes only its new after value and keeps the earliest before
    // value. A new control appends to before_ and after_ together, so that index i names the same
    // control in both.
    for (size_t i = 0; i < next->after_.size(); ++i) {
        const ZPControlChange& change = next->after_[i];
        const auto found = index_.find(change.control.get());
        if (found != index_.end()) {
            after_[found->second] = change;
        } else {
            index_.emplace(change.control.get(), after_.size());
            after_.push_back(change);
            before_.push_back(next->before_[i]);
        }
    }
    // Takes the newest key, so the next event of the same gesture compares against it.
    key_ = next->key_;
    updateText();
    // A drag that ends where it started leaves no step behind.
    bool unchanged = true;
    // The step is obsolete only when every control's after value equals its before value. The loop
    // stops at the first control that differs.
    for (size_t i = 0; i < after_.size() && unchanged; ++i)
        unchanged = sameValues(after_[i], before_[i]);
    setObsolete(unchanged);
    return true;
}

ZPMoveControlsCommand::ZPMoveControlsCommand(ZPDialogEditTarget& layer,
                                             std::vector<ZPZervControlRef> controls, int32_t dx,
                                             int32_t dy, const QString& verb, ZPEditMerge merge,
                                             uint64_t key)
    : layer_(layer), controls_(std::move(controls)), dx_(dx), dy_(dy), verb_(verb), merge_(merge),
      key_(key) {
    setText(controlsText(verb_, controls_.size()));
}

void ZPMoveControlsCommand::redo() {
    layer_.applyMove(controls_, dx_, dy_);
}

void ZPMoveControlsCommand::undo() {
    // Undo applies the negated offset to the same controls.
    layer_.applyMove(controls_, -dx_, -dy_);
}

bool ZPMoveControlsCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ZPMoveControlsCommand*>(other);
    // Requires the same number of controls; the loop below also requires the same controls in the
    // same order.
    if (!next || &next->layer_ != &layer_ || next->merge_ != merge_ || next->verb_ != verb_ ||
        next->controls_.size() != controls_.size())
        return false;
    // Nudges of the same controls merge whatever the gesture, drag events within theirs.
    if (merge_ != ZPEditMerge::Nudge && next->key_ != key_)
        return false;
    for (size_t i = 0; i < controls_.size(); ++i) {
        if (next->controls_[i] != controls_[i])
            return false;
    }
    // Offsets add up across merged events: a drag of (+3, 0) then (-3, 0) gives (0, 0), and the
    // step turns obsolete.
    dx_ += next->dx_;
    dy_ += next->dy_;
    key_ = next->key_;
    // A drag that ends where it started leaves no step behind.
    setObsolete(dx_ == 0 && dy_ == 0);
    return true;
}

// Reads the before values from the model when the command is built. It must therefore be made
// before the edit is applied, and its first redo applies it.
ZPChangeDialogCommand::ZPChangeDialogCommand(ZPDialogEditTarget& layer, const ZPTagHeader& header,
                                             const ZPDialogRecord& dialog, const QString& name,
                                             ZPEditMerge merge, uint64_t key)
    : layer_(layer), headerBefore_(layer.model().header()), headerAfter_(header),
      dialogBefore_(layer.model().dialog()), dialogAfter_(dialog), merge_(merge), key_(key),
      last_(std::chrono::steady_clock::now()) {
    setText(name);
}

void ZPChangeDialogCommand::redo() {
    layer_.applyDialog(headerAfter_, dialogAfter_);
}

void ZPChangeDialogCommand::undo() {
    layer_.applyDialog(headerBefore_, dialogBefore_);
}

bool ZPChangeDialogCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ZPChangeDialogCommand*>(other);
    // Matches on the step's name (its text), since this command has no verb of its own.
    if (!next || &next->layer_ != &layer_ || next->merge_ != merge_ || next->text() != text())
        return false;
    if (merge_ == ZPEditMerge::WindowResize) {
        // Compares against the time of the last merged event, not the first. Events at 0, 800 and
        // 1600 ms all merge into one step, though the last comes 1600 ms after the first.
        if (next->last_ - last_ > kResizeMergeWindow)
            return false;
    } else if (next->key_ != key_) {
        return false;
    }
    // Only the after values move forward; the values from before the first event stay.
    headerAfter_ = next->headerAfter_;
    dialogAfter_ = next->dialogAfter_;
    last_ = next->last_;
    setObsolete(headerAfter_.bytes == headerBefore_.bytes &&
                dialogAfter_.bytes == dialogBefore_.bytes);
    return true;
}

ZPListControlsCommand::ZPListControlsCommand(ZPDialogEditTarget& layer, ZPPlacedControls controls,
                                             bool inserting, const QString& name)
    : layer_(layer), controls_(std::move(controls)), inserting_(inserting) {
    setText(controlsText(name, controls_.size()));
}

// One class serves both insertion and removal; inserting_ chooses which of the two redo does.
void ZPListControlsCommand::redo() {
    apply(inserting_);
}

void ZPListControlsCommand::undo() {
    apply(!inserting_);
}

void ZPListControlsCommand::apply(bool insert) {
    if (insert)
        layer_.applyInsert(controls_);
    else
        layer_.applyRemove(controls_);
}

ZPReorderControlsCommand::ZPReorderControlsCommand(ZPDialogEditTarget& layer, ZPPlacedControls from,
                                                   ZPPlacedControls to, const QString& name)
    : layer_(layer), from_(std::move(from)), to_(std::move(to)) {
    setText(name);
}

void ZPReorderControlsCommand::redo() {
    layer_.applyReorder(from_, to_);
}

void ZPReorderControlsCommand::undo() {
    // Undo swaps the two lists: it takes the controls from their to positions and puts them back
    // at their from positions.
    layer_.applyReorder(to_, from_);
}
