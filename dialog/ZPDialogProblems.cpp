/*
 * Finds what a dialog model would show wrongly and returns it as values. ZPDialogProblems first
 * compares the stored control count with the list. It then builds two tables with
 * firstWithSameKey, one by item ID and one by packed bounds. Last, it walks the controls in list
 * order through a single Checker, which appends each control's problems to the shared output
 * vector. Checker's add reads the control and position that check set just before, so add is
 * meaningful only while a check runs.
 */
#include "ZPDialogProblems.h"

#include "ZPZervDialogDocument.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Kind = ZPDialogProblemKind;
// Marks "no earlier control"; no list position can reach the largest size_t.
constexpr size_t kNone = std::numeric_limits<size_t>::max();

// For each control, the first control with the same key, or kNone: the keys sorted with
// their positions, so equal keys stand together, first one first.
template <typename Key, typename KeyOf>
std::vector<size_t> firstWithSameKey(const std::vector<ZPZervControlRef>& controls, KeyOf keyOf) {
    // Sorting (key, position) pairs orders by key, then by position, so each run of equal keys
    // begins with its earliest control. Example: IDs [5, 3, 5] sort to (3,1), (5,0), (5,2), giving
    // first = [kNone, kNone, 0].
    std::vector<std::pair<Key, size_t>> keyed;
    keyed.reserve(controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
        keyed.emplace_back(keyOf(controls[i]->data()), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<size_t> first(controls.size(), kNone);
    size_t start = 0;
    // Starting at 1 leaves the first entry of every run at kNone; an empty list skips the loop and
    // returns an empty table.
    for (size_t i = 1; i < keyed.size(); ++i) {
        if (keyed[i].first != keyed[start].first)
            start = i;
        else
            first[keyed[i].second] = keyed[start].second;
    }
    return first;
}

// The four edges, top first, as one sortable value.
uint64_t boundsKey(const ZPControlRecord& record) {
    // Only equality of keys is used, so the order that negative edges take after the 16-bit cast
    // does not matter.
    const ZPBounds b = record.bounds();
    return uint64_t(uint16_t(b.top)) << 48 | uint64_t(uint16_t(b.left)) << 32 |
           uint64_t(uint16_t(b.bottom)) << 16 | uint64_t(uint16_t(b.right));
}

class Checker {
public:
    // Widths are taken in 32 bits so that right minus left of 16-bit edges cannot overflow; the
    // dialog's own origin plays no part in placement.
    Checker(const ZPZervDialogDocument& document, std::vector<ZPDialogProblem>& out) : out_(out) {
        const ZPBounds dialog = document.dialog().bounds();
        width_ = int32_t(dialog.right) - dialog.left;
        height_ = int32_t(dialog.bottom) - dialog.top;
    }

    // sameID and sameBounds are this control's entries from the firstWithSameKey tables, kNone
    // when it is the first with its key.
    void check(const ZPZervControl& control, size_t position, size_t sameID, size_t sameBounds) {
        control_ = &control;
        position_ = position;
        const ZPBounds b = control.data().bounds();
        checkPlace(b);
        const int32_t width = int32_t(b.right) - b.left;
        const int32_t height = int32_t(b.bottom) - b.top;
        // For example, left 10 and right 10 give width 0 and report NoArea.
        if (width <= 0 || height <= 0) {
            ZPDialogProblem& p = add(Kind::NoArea);
            p.width = width;
            p.height = height;
        }
        if (sameID != kNone)
            add(Kind::DuplicateItemID).otherPosition = sameID;
        // The tag first: the text comes as a copy.
        const uint32_t tag = control.tag();
        if ((tag == ZPControlTypeButton || tag == ZPControlTypeStatic) && control.string().empty())
            add(Kind::NoText).tag = tag;
        if (sameBounds != kNone)
            add(Kind::SameBounds).otherPosition = sameBounds;
    }

private:
    // The returned reference is valid only until the next add, since emplace_back may reallocate;
    // every caller sets its fields at once.
    ZPDialogProblem& add(Kind kind) {
        ZPDialogProblem& p = out_.emplace_back();
        p.kind = kind;
        p.ofControl = true;
        p.position = position_;
        p.itemID = control_->itemID();
        p.control = control_;
        return p;
    }

    // Against the dialog's area, from 0 to its width and height: controls are placed
    // from the dialog's top left corner.
    void checkPlace(const ZPBounds& b) {
        // Edges in either order: a control of negative width still spans them.
        const int32_t left = std::min(b.left, b.right), right = std::max(b.left, b.right);
        const int32_t top = std::min(b.top, b.bottom), bottom = std::max(b.top, b.bottom);
        // Touching counts as outside: with a dialog 100 wide, left 100 or right 0 shares no area.
        // The early return keeps PartlyOutsideDialog from being reported as well.
        if (right <= 0 || bottom <= 0 || left >= width_ || top >= height_) {
            add(Kind::OutsideDialog);
            return;
        }
        // One bit per edge crossed; a control crossing both left and right gets both bits.
        const uint8_t edges = (left < 0 ? ZPDialogEdgeLeft : 0) | (top < 0 ? ZPDialogEdgeTop : 0) |
                              (right > width_ ? ZPDialogEdgeRight : 0) |
                              (bottom > height_ ? ZPDialogEdgeBottom : 0);
        if (edges != 0)
            add(Kind::PartlyOutsideDialog).edges = edges;
    }

    // The caller's vector; the Checker must not outlive it.
    std::vector<ZPDialogProblem>& out_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Set by check, read by add.
    const ZPZervControl* control_ = nullptr;
    size_t position_ = 0;
};

} // namespace

std::vector<ZPDialogProblem> ZPDialogProblems(const ZPZervDialogDocument& document) {
    std::vector<ZPDialogProblem> found;
    const std::vector<ZPZervControlRef>& controls = document.controls();
    // The stored count goes in width and the list size in height.
    if (document.controlCount() < 0 || size_t(document.controlCount()) != controls.size()) {
        ZPDialogProblem& p = found.emplace_back();
        p.kind = Kind::CountDiffers;
        p.width = document.controlCount();
        p.height = int32_t(controls.size()); // at most 32,767
    }
    const std::vector<size_t> sameID =
        firstWithSameKey<int16_t>(controls, [](const ZPControlRecord& r) { return r.item_id(); });
    // Bounds are compared as one 64-bit value, so equal keys mean all four edges are equal.
    const std::vector<size_t> sameBounds = firstWithSameKey<uint64_t>(controls, boundsKey);
    // Problems of the dialog are already in found, so they come before any control's.
    Checker checker(document, found);
    for (size_t i = 0; i < controls.size(); ++i)
        checker.check(*controls[i], i, sameID[i], sameBounds[i]);
    return found;
}
