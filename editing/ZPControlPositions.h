// Where each control stands in the list, by its address: filled in one pass after the list
// changes, asked on every click (the list row of the selected control). An open-addressing
// table twice the list's size: filling it allocates once, where a node-based map allocates
// per control and made the first click after opening 32,767 controls wait milliseconds.
#pragma once

#include "ZPZervDialogDocument.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ZPControlPositions {
public:
    void fill(const std::vector<ZPZervControlRef>& controls);
    // The control's position in the list last filled in, or -1 when it is not there.
    int64_t find(const ZPZervControl* control) const;

private:
    size_t slotOf(const ZPZervControl* control) const;

    // A power of two of them, at most half taken.
    std::vector<std::pair<const ZPZervControl*, size_t>> slots_;
};
