// Snapping a dragged frame: to the lines of other frames and of the dialog (smart
// guides) and to a grid. Plain functions on frames; the canvas prepares the lines once
// per drag and asks at every drag event.
#pragma once

#include "ZPGeometry.h"

#include <cstdint>
#include <vector>

// A line a dragged edge or centre matched, drawn as a guide while the drag lasts: a
// vertical line at x = `position` from y = `from` to y = `to` (or a horizontal one at
// y = `position` from x = `from` to x = `to`), spanning the dragged frame and every frame
// that has the line; or one across a gap between the dragged frame and a neighbour as
// wide as the gap on its other side.
struct ZPGuide {
    bool vertical = true;
    float position = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};

inline bool operator==(const ZPGuide& a, const ZPGuide& b) {
    return a.vertical == b.vertical && a.position == b.position && a.from == b.from && a.to == b.to;
}

// The edges and centre lines of the frames a drag may snap to, sorted for lookup.
class ZPSnapLines {
public:
    ZPSnapLines() = default;
    // Lines of `frames` (empty frames left out) and of `dialog`.
    ZPSnapLines(const std::vector<ZPRect>& frames, const ZPRect& dialog);

    struct Line {
        float position;
        ZPRect frame; // the frame the line belongs to
    };
    const std::vector<Line>& vertical() const { return vertical_; }
    const std::vector<Line>& horizontal() const { return horizontal_; }
    // The frames themselves (the dialog's left out), for the gaps between them.
    const std::vector<ZPRect>& frames() const { return frames_; }

private:
    std::vector<ZPRect> frames_;
    std::vector<Line> vertical_;   // x = left, centre, right
    std::vector<Line> horizontal_; // y = top, centre, bottom
};

struct ZPSnapRules {
    // Grid step in units; 0 snaps to no grid.
    float gridStep = 0.0f;
    // Whether edges and centres snap to the lines, and how near (in units) they must be.
    bool guides = false;
    float reach = 4.0f;
};

// Edge bits of a resize, as ZPLayoutView's resize flags.
enum ZPSnapEdge : uint32_t {
    ZPSnapLeft = 0x4,
    ZPSnapRight = 0x8,
    ZPSnapTop = 0x10,
    ZPSnapBottom = 0x20,
};

struct ZPSnapResult {
    // Whole units to add to what was asked (a frame's place, or an edge's).
    float dx = 0.0f;
    float dy = 0.0f;
    std::vector<ZPGuide> guides;
};

// A frame being moved to `frame`: its left, centre or right line, whichever is nearest
// to a line within reach, snaps to it (the same for top, centre, bottom); on an axis
// that met no line, a frame between two neighbours level with it whose gaps to it differ
// by up to twice the reach goes to the middle, with a hint across each gap; otherwise
// its top-left corner snaps to the grid. Answers the whole-unit offset to add to
// `frame`, and the guides of the lines (and gaps) it met.
ZPSnapResult ZPSnapMovedFrame(const ZPRect& frame, const ZPSnapLines& lines,
                              const ZPSnapRules& rules);

// A resize that has just put the `edges` of `frame` where the pointer is: each moving
// edge snaps to the nearest line within reach, or else to the grid. Answers the
// whole-unit offset to add to the moving vertical edge (dx) and horizontal edge (dy),
// and the guides of the lines met by the frame as snapped.
ZPSnapResult ZPSnapResizedFrame(const ZPRect& frame, uint32_t edges, const ZPSnapLines& lines,
                                const ZPSnapRules& rules);
