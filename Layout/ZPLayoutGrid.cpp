/*
 * A multi-level spatial grid for point and area queries over item frames. Each frame goes to the
 * finest level whose cells are at least as wide as the frame's longer side, so at most two cells
 * on each axis hold it. Frames that fit no level or have non-finite edges go into one oversized
 * list. Each level maps packed cell coordinates through a flat table to a cell number, and each
 * cell is a vector of item pointers. Every item records its cell numbers and its index in each
 * cell, so removing it swaps the cell's last item into its slot; area queries stamp visited items
 * with visit_ so each is reported once.
 */
#include "ZPLayoutGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int finestShift = 4;              // cells of the finest level are 2^4 units wide
constexpr double coordinateLimit = 1 << 30; // cell coordinates are clamped to ±2^30

// One over the width of a level's cells: a power of two, so multiplying by it is exact
// and spares a division per coordinate.
double cellScale(int level) {
    // Computed once on first use; a static local's initialisation runs only once.
    static const auto scales = [] {
        std::array<double, 32> table{};
        for (size_t l = 0; l < table.size(); ++l)
            table[l] = std::ldexp(1.0, -(finestShift + int(l)));
        return table;
    }();
    return scales[size_t(level)];
}

bool finite(float value) {
    return std::isfinite(value);
}

} // namespace

uint32_t ZPLayoutGrid::Level::find(uint64_t key) const {
    const uint32_t* number = table.find(key);
    return number != nullptr ? *number : noCell;
}

uint32_t ZPLayoutGrid::Level::findOrAdd(uint64_t key) {
    return table.findOrAdd(key, [this] {
        if (!freeNumbers.empty()) {
            const uint32_t number = freeNumbers.back();
            freeNumbers.pop_back();
            return number;
        }
        cells.emplace_back();
        return uint32_t(cells.size() - 1);
    });
}

void ZPLayoutGrid::Level::erase(uint64_t key) {
    uint32_t number = 0;
    if (table.erase(key, number))
        freeNumbers.push_back(number);
}

ZPLayoutGrid::ZPLayoutGrid() = default;

int32_t ZPLayoutGrid::cellCoordinate(float value, int level) {
    // Clamping keeps far-off frames in the edge cells instead of overflowing; it is
    // monotonic, so a point still lands in a cell of every frame that contains it.
    double c = std::floor(double(value) * cellScale(level));
    // The negated comparison also catches NaN, which lands at -2^30.
    if (!(c >= -coordinateLimit))
        c = -coordinateLimit;
    if (c > coordinateLimit)
        c = coordinateLimit;
    // Example: 35 at level 0 gives floor(2.1875) = 2, and -1 gives floor(-0.0625) = -1.
    return int32_t(c);
}

uint64_t ZPLayoutGrid::key(int32_t x, int32_t y) {
    // Adding 2^30 maps the clamped range onto non-negative values below 2^32, with x in the high
    // word and y in the low word.
    const auto shifted = [](int32_t c) { return uint64_t(int64_t(c) + (int64_t(1) << 30)); };
    return (shifted(x) << 32) | shifted(y);
}

ZPLayoutGrid::Placement ZPLayoutGrid::placementFor(const ZPRect& frame) {
    Placement placement;
    // An empty frame keeps the default placement, whose level decides whether file adds it
    // anywhere.
    if (ZPIsEmptyRect(frame))
        return placement;
    const float right = ZPMaxX(frame);
    const float bottom = ZPMaxY(frame);
    // Oversized stays the answer unless a level below is found to fit.
    placement.level = oversized;
    if (!finite(frame.x) || !finite(frame.y) || !finite(right) || !finite(bottom))
        return placement;
    const double extent = std::max(double(frame.width), double(frame.height));
    int level = 0;
    // Example: a 40 by 10 frame has an extent of 40, which is 2.5 cells at level 0 and 1.25 at
    // level 1, so the search starts at level 2 (0.625).
    while (level < levelCount && extent * cellScale(level) > 1.0)
        ++level;
    // Rounding of the edges far from the origin can stretch a frame over a third cell;
    // a coarser level takes it then.
    for (; level < levelCount; ++level) {
        placement.firstX = cellCoordinate(frame.x, level);
        placement.firstY = cellCoordinate(frame.y, level);
        placement.lastX = cellCoordinate(right, level);
        placement.lastY = cellCoordinate(bottom, level);
        // Accepts at most two cells per axis, so an item fills at most four cells.
        if (placement.lastX - placement.firstX <= 1 && placement.lastY - placement.firstY <= 1) {
            placement.level = level;
            break;
        }
    }
    return placement;
}

ZPLayoutGrid::Cell& ZPLayoutGrid::cellOf(int level, uint32_t number) {
    // The oversized list is a single cell, always numbered 0.
    return level == oversized ? oversized_ : levels_[level].cells[number];
}

void ZPLayoutGrid::file(ZPLayoutGridItem* item, const Placement& placement) {
    // The placement is recorded on the item so that unfile and update can find and compare its
    // cells later.
    item->level = int8_t(placement.level);
    item->firstX = placement.firstX;
    item->firstY = placement.firstY;
    item->lastX = placement.lastX;
    item->lastY = placement.lastY;
    item->cellCount = 0;
    if (placement.level < 0)
        return;
    const auto fileIn = [item](Cell& cell, uint32_t number) {
        cell.push_back(item);
        // The cell number and position recorded here let unfile remove the item without searching
        // the cell.
        item->cells[item->cellCount] = number;
        item->indexes[item->cellCount] = uint32_t(cell.size() - 1);
        ++item->cellCount;
    };
    // If findOrAdd or push_back throws, unfile takes the item out of the cells it already joined,
    // counted by cellCount, so no cell keeps a half-filed item.
    try {
        if (placement.level == oversized) {
            fileIn(oversized_, 0);
            return;
        }
        Level& level = levels_[placement.level];
        // Rows outer and columns inner: the i-th recorded cell lies at (firstX + i % width, firstY
        // + i / width), which unfile relies on.
        for (int32_t y = placement.firstY; y <= placement.lastY; ++y) {
            for (int32_t x = placement.firstX; x <= placement.lastX; ++x) {
                const uint32_t number = level.findOrAdd(key(x, y));
                fileIn(level.cells[number], number);
            }
        }
    } catch (...) {
        unfile(item);
        throw;
    }
}

void ZPLayoutGrid::unfile(ZPLayoutGridItem* item) {
    for (uint8_t i = 0; i < item->cellCount; ++i) {
        Cell& cell = cellOf(item->level, item->cells[i]);
        const uint32_t index = item->indexes[i];
        ZPLayoutGridItem* moved = cell.back();
        // When the item is the last entry, pop_back alone removes it.
        if (moved != item) {
            cell[index] = moved;
            // The moved item is on the same level, so the cell's number names it.
            for (uint8_t j = 0; j < moved->cellCount; ++j)
                if (moved->cells[j] == item->cells[i])
                    moved->indexes[j] = index;
        }
        cell.pop_back();
    }
    // Empty cells leave their level, so that dragging leaves no trail of them behind.
    if (item->level >= 0 && item->level < levelCount) {
        Level& level = levels_[item->level];
        for (uint8_t i = 0; i < item->cellCount; ++i) {
            if (!level.cells[item->cells[i]].empty())
                continue;
            // Recovers coordinates from the filing order: with a width of 2, i = 3 is (firstX + 1,
            // firstY + 1).
            const int32_t width = item->lastX - item->firstX + 1;
            // The empty vector stays in cells, and its number goes to freeNumbers so findOrAdd can
            // reuse it.
            level.erase(key(item->firstX + i % width, item->firstY + i / width));
        }
    }
    item->cellCount = 0;
    item->level = -1;
}

void ZPLayoutGrid::insert(ZPLayoutGridItem* item, const ZPRect& frame) {
    item->frame = frame;
    item->visit = 0; // area queries stamp from 1 on
    file(item, placementFor(frame));
}

// Reads each item's frame as it stands, so frames must be set before the call.
void ZPLayoutGrid::insertMany(const std::vector<ZPLayoutGridItem*>& items) {
    // First every cell is made and its items counted, so that each cell then grows
    // once to its size instead of step by step.
    std::vector<Placement> placements(items.size());
    std::vector<uint32_t> counts[levelCount];
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->visit = 0; // area queries stamp from 1 on
        const Placement placement = placementFor(items[i]->frame);
        placements[i] = placement;
        if (placement.level < 0 || placement.level == oversized)
            continue;
        Level& level = levels_[placement.level];
        std::vector<uint32_t>& count = counts[placement.level];
        for (int32_t y = placement.firstY; y <= placement.lastY; ++y) {
            for (int32_t x = placement.firstX; x <= placement.lastX; ++x) {
                const uint32_t number = level.findOrAdd(key(x, y));
                // New cells take either a reused number or the next one, so resizing to the count
                // of cells covers every number handed out.
                if (number >= count.size())
                    count.resize(level.cells.size());
                ++count[number];
            }
        }
    }
    for (int l = 0; l < levelCount; ++l) {
        Level& level = levels_[l];
        for (size_t number = 0; number < counts[l].size(); ++number)
            if (counts[l][number] > 0)
                level.cells[number].reserve(level.cells[number].size() + counts[l][number]);
    }
    for (size_t i = 0; i < items.size(); ++i)
        file(items[i], placements[i]);
}

void ZPLayoutGrid::update(ZPLayoutGridItem* item, const ZPRect& frame) {
    item->frame = frame;
    const Placement placement = placementFor(frame);
    // Same level and same cells: nothing to refile, and the frame is already stored.
    if (placement.level == item->level && placement.level != oversized &&
        placement.firstX == item->firstX && placement.firstY == item->firstY &&
        placement.lastX == item->lastX && placement.lastY == item->lastY)
        return;
    // Both oversized: the item stays in the one list, whatever coordinates the failed level search
    // left behind.
    if (placement.level == oversized && item->level == oversized)
        return;
    unfile(item);
    file(item, placement);
}

void ZPLayoutGrid::remove(ZPLayoutGridItem* item) {
    unfile(item);
}

void ZPLayoutGrid::itemsAtPoint(ZPPoint point, std::vector<ZPLayoutGridItem*>& found) const {
    for (int l = 0; l < levelCount; ++l) {
        const Level& level = levels_[l];
        // An empty level has no cell to find, so its hashing is skipped.
        if (level.table.size() == 0)
            continue;
        // At each level the point lies in exactly one cell, and a frame holding the point was
        // filed in that cell.
        const uint32_t number =
            level.find(key(cellCoordinate(point.x, l), cellCoordinate(point.y, l)));
        if (number == noCell)
            continue;
        for (ZPLayoutGridItem* item : level.cells[number])
            if (ZPPointInRect(point, item->frame))
                found.push_back(item);
    }
    for (ZPLayoutGridItem* item : oversized_)
        if (ZPPointInRect(point, item->frame))
            found.push_back(item);
}

void ZPLayoutGrid::collectFromCell(const Cell& cell, const ZPRect& area,
                                   std::vector<ZPLayoutGridItem*>& found) {
    for (ZPLayoutGridItem* item : cell) {
        // An item in several cells is tested once.
        if (item->visit == visit_)
            continue;
        item->visit = visit_;
        if (ZPIntersectsRect(item->frame, area))
            found.push_back(item);
    }
}

void ZPLayoutGrid::itemsInRect(const ZPRect& area, std::vector<ZPLayoutGridItem*>& found) {
    if (ZPIsEmptyRect(area))
        return;
    // Each query gets a new stamp, so marks left by earlier queries never match.
    if (++visit_ == 0) {
        // The stamp wrapped round: no item may keep one that could be taken as current.
        for (Level& level : levels_)
            for (const Cell& cell : level.cells)
                for (ZPLayoutGridItem* item : cell)
                    item->visit = 0;
        for (ZPLayoutGridItem* item : oversized_)
            item->visit = 0;
        visit_ = 1;
    }
    for (int l = 0; l < levelCount; ++l) {
        const Level& level = levels_[l];
        if (level.table.size() == 0)
            continue;
        const int32_t firstX = cellCoordinate(area.x, l);
        const int32_t firstY = cellCoordinate(area.y, l);
        const int32_t lastX = cellCoordinate(ZPMaxX(area), l);
        const int32_t lastY = cellCoordinate(ZPMaxY(area), l);
        // Counted in double so that spans near ±2^30 cannot overflow. Example: an area from 0 to
        // 100 at level 0 covers 7 by 7 = 49 cells, and with only 20 cells in use the table is
        // walked instead.
        const double covered = (double(lastX) - firstX + 1) * (double(lastY) - firstY + 1);
        if (covered > double(level.table.size())) {
            // Fewer cells in use than under the area: visit those in use.
            level.table.forEach([&](uint64_t cellKey, uint32_t number) {
                // Inverts key(): subtracting 2^30 recovers the signed coordinates.
                const auto x = int32_t(int64_t(cellKey >> 32) - (int64_t(1) << 30));
                const auto y = int32_t(int64_t(cellKey & 0xffffffffu) - (int64_t(1) << 30));
                if (x >= firstX && x <= lastX && y >= firstY && y <= lastY)
                    collectFromCell(level.cells[number], area, found);
            });
            continue;
        }
        for (int32_t y = firstY; y <= lastY; ++y) {
            for (int32_t x = firstX; x <= lastX; ++x) {
                const uint32_t number = level.find(key(x, y));
                if (number != noCell)
                    collectFromCell(level.cells[number], area, found);
            }
        }
    }
    // The oversized list is always scanned, since its frames are in no level's cells.
    collectFromCell(oversized_, area, found);
}
