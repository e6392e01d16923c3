// The canvas's index for clicks and painting: a grid of square cells in several sizes.
// An item is filed on the finest level whose cells are at least as large as its frame,
// so it lies in at most two by two cells there, and moving it by a little mostly
// changes nothing but its frame. A point query looks into one cell per level in use,
// an area query into the cells the area covers (or into every cell of a level, when
// that is fewer). Frames nearly as large as the float range and frames that are not
// numbers sit on a list that every query scans.
//
// Plain records, standard library only. The grid never owns its items: whoever files
// an item keeps it alive, in place, until it is removed.
#pragma once

#include "ZPFlatTable.h"
#include "ZPGeometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ZPLayoutGrid;

// Embedded in (or the base of) the owner's record of an object.
struct ZPLayoutGridItem {
    // The frame the item is filed under; written by the grid, except that insertMany
    // files the frame the item already holds.
    ZPRect frame;

private:
    friend class ZPLayoutGrid;
    // The cells holding the item, by their number on its level, and its index in each;
    // none while its frame is empty.
    uint32_t cells[4] = {};
    uint32_t indexes[4] = {};
    uint8_t cellCount = 0;
    int8_t level = -1;
    // The cells' span on their level, first and last on each axis.
    int32_t firstX = 0;
    int32_t firstY = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    uint32_t visit = 0; // stamp of the last area query that met it
};

class ZPLayoutGrid {
public:
    ZPLayoutGrid();
    ZPLayoutGrid(const ZPLayoutGrid&) = delete;
    ZPLayoutGrid& operator=(const ZPLayoutGrid&) = delete;

    // Files a new item under `frame`; an empty frame is kept but never met. Throws
    // std::bad_alloc when no memory can be had, with the item not filed.
    void insert(ZPLayoutGridItem* item, const ZPRect& frame);
    // Files new items, each under the frame it holds, as insert would one by one; each
    // cell is made once at the size it needs. Throws as insert does, with the items
    // filed so far kept.
    void insertMany(const std::vector<ZPLayoutGridItem*>& items);
    // Files a filed item under its new frame; throws as insert does, with the item then
    // kept but never met.
    void update(ZPLayoutGridItem* item, const ZPRect& frame);
    void remove(ZPLayoutGridItem* item);

    // Appends every filed item whose frame contains `point` (ZPPointInRect), in no
    // particular order.
    void itemsAtPoint(ZPPoint point, std::vector<ZPLayoutGridItem*>& found) const;
    // Appends every filed item whose frame intersects `area` (ZPIntersectsRect), each
    // once, in no particular order.
    void itemsInRect(const ZPRect& area, std::vector<ZPLayoutGridItem*>& found);

private:
    using Cell = std::vector<ZPLayoutGridItem*>;
    static constexpr uint32_t noCell = UINT32_MAX;

    // One level's cells, numbered; a flat table finds a cell's number from its
    // coordinates, and the numbers of emptied cells are reused.
    struct Level {
        ZPFlatTable<uint64_t, uint32_t, UINT64_MAX> table;
        std::vector<Cell> cells;
        std::vector<uint32_t> freeNumbers;

        uint32_t find(uint64_t key) const;
        uint32_t findOrAdd(uint64_t key);
        // Takes an emptied cell out of the table.
        void erase(uint64_t key);
    };

    // Cells of the finest level are 16 units wide; each level doubles them, up to
    // 2^31 units.
    static constexpr int levelCount = 28;
    static constexpr int oversized = levelCount;

    // Where a frame goes: its level (or oversized) and the span of its cells there.
    struct Placement {
        int level = -1;
        int32_t firstX = 0;
        int32_t firstY = 0;
        int32_t lastX = 0;
        int32_t lastY = 0;
    };
    static Placement placementFor(const ZPRect& frame);
    static int32_t cellCoordinate(float value, int level);
    static uint64_t key(int32_t x, int32_t y);
    Cell& cellOf(int level, uint32_t number);
    void file(ZPLayoutGridItem* item, const Placement& placement);
    void unfile(ZPLayoutGridItem* item);
    void collectFromCell(const Cell& cell, const ZPRect& area,
                         std::vector<ZPLayoutGridItem*>& found);

    Level levels_[levelCount];
    Cell oversized_; // number 0 of the oversized "level"
    uint32_t visit_ = 0;
};
