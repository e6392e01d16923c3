#include "ZPControlPositions.h"

void ZPControlPositions::fill(const std::vector<ZPZervControlRef>& controls) {
    size_t size = 16;
    while (size < 2 * controls.size())
        size *= 2;
    slots_.assign(size, {nullptr, 0});
    for (size_t i = 0; i < controls.size(); ++i) {
        size_t slot = slotOf(controls[i].get());
        while (slots_[slot].first != nullptr && slots_[slot].first != controls[i].get())
            slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = {controls[i].get(), i};
    }
}

int64_t ZPControlPositions::find(const ZPZervControl* control) const {
    if (slots_.empty() || control == nullptr)
        return -1;
    // At most half the slots are taken: an empty one ends every search.
    for (size_t slot = slotOf(control);; slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot].first == control)
            return int64_t(slots_[slot].second);
        if (slots_[slot].first == nullptr)
            return -1;
    }
}

size_t ZPControlPositions::slotOf(const ZPZervControl* control) const {
    // Addresses come at a regular stride, which a plain multiplication maps into clusters
    // that linear probing then walks: every bit is mixed into every other first.
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(control));
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDull;
    key ^= key >> 33;
    key *= 0xC4CEB9FE1A85EC53ull;
    key ^= key >> 33;
    return size_t(key) & (slots_.size() - 1);
}
