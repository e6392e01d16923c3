/*
 * Snaps a dragged frame's edges and centres to the lines of other frames and the dialog, or else
 * to a grid. The ZPSnapLines constructor collects three lines per non-empty frame on each axis and
 * sorts them by position, because both lookups below binary-search that order. ZPSnapMovedFrame
 * and ZPSnapResizedFrame compute an offset per axis and round it to whole units. They then build
 * guides from the frame as snapped, not as asked.
 */
#include "ZPSnapping.h"

#include <algorithm>
#include <cmath>

namespace {

using Line = ZPSnapLines::Line;

bool byPosition(const Line& a, const Line& b) {
    return a.position < b.position;
}

// Whole units: the rule every stored frame follows.
float whole(double v) {
    // Halves round up, also below zero: 2.5 gives 3, -2.5 gives -2.
    return float(std::floor(v + 0.5));
}

// The line nearest to `value` within `reach`, as a distance to go; false when none is.
bool nearestLine(const std::vector<Line>& lines, float value, float reach, double& distance) {
    // The nearest line is either the first at or after `value` or the one just before it. Checking
    // `at` first with a strict `<` means an equal distance keeps the later line. With lines at 10
    // and 20, value 14 and reach 4, the line at 20 (d = 6) is out of reach, but the line at 10 (d
    // = -4) is within it, since the test is `<=`.
    const auto at = std::lower_bound(lines.begin(), lines.end(), Line{value, {}}, byPosition);
    bool found = false;
    double best = 0.0;
    const auto consider = [&](std::vector<Line>::const_iterator it) {
        const double d = double(it->position) - double(value);
        if (std::fabs(d) <= double(reach) && (!found || std::fabs(d) < std::fabs(best))) {
            best = d;
            found = true;
        }
    };
    if (at != lines.end())
        consider(at);
    if (at != lines.begin())
        consider(at - 1);
    if (found)
        distance = best;
    return found;
}

double gridDistance(float value, float step) {
    // The distance to the nearest grid multiple, with halves going up. With step 8, value 13 gives
    // 1.625 + 0.5, floored to 2, so the answer is 16 - 13 = 3. Value 12 gives exactly 2, so the
    // answer is 4.
    return double(step) * std::floor(double(value) / double(step) + 0.5) - double(value);
}

// Guides for every line of `lines` that one of `values` lies on (within half a unit,
// since a centre of an odd length has no whole-unit match), spanning `frame` and the
// frames that have the line.
void addGuides(const std::vector<Line>& lines, bool vertical, const ZPRect& frame,
               std::initializer_list<float> values, std::vector<ZPGuide>& guides) {
    for (const float value : values) {
        // This finds the first line no lower than half a unit below `value`. Only lines at that
        // one position make the guide, and the sort keeps them adjacent.
        auto it = std::lower_bound(lines.begin(), lines.end(), Line{value - 0.5f, {}}, byPosition);
        if (it == lines.end() || it->position > value + 0.5f)
            continue;
        ZPGuide guide;
        guide.vertical = vertical;
        guide.position = it->position;
        guide.from = vertical ? frame.y : frame.x;
        guide.to = vertical ? ZPMaxY(frame) : ZPMaxX(frame);
        // Lines share a position only by exact equality. The loop widens the span to cover every
        // frame with that line.
        for (; it != lines.end() && it->position == guide.position; ++it) {
            const ZPRect& r = it->frame;
            guide.from = std::min(guide.from, vertical ? r.y : r.x);
            guide.to = std::max(guide.to, vertical ? ZPMaxY(r) : ZPMaxX(r));
        }
        // Two values can match the same line with the same span, for example a frame's centre and
        // its edge on a zero-width frame. The guide is then kept once.
        if (std::find(guides.begin(), guides.end(), guide) == guides.end())
            guides.push_back(guide);
    }
}

void addFrameGuides(const ZPRect& frame, const ZPSnapLines& lines, bool x, bool y,
                    std::vector<ZPGuide>& guides) {
    if (x)
        addGuides(lines.vertical(), true, frame,
                  {frame.x, frame.x + frame.width * 0.5f, ZPMaxX(frame)}, guides);
    if (y)
        addGuides(lines.horizontal(), false, frame,
                  {frame.y, frame.y + frame.height * 0.5f, ZPMaxY(frame)}, guides);
}

// The nearest frames before and after `frame` along an axis (left and right for the
// horizontal one) among those level with it across the axis, and the gaps to them.
struct Neighbours {
    ZPRect first, second;
    float before = 0.0f, after = 0.0f;
};

bool neighbours(const std::vector<ZPRect>& frames, const ZPRect& frame, bool horizontal,
                Neighbours& out) {
    const auto start = [horizontal](const ZPRect& r) { return horizontal ? r.x : r.y; };
    const auto end = [horizontal](const ZPRect& r) { return horizontal ? ZPMaxX(r) : ZPMaxY(r); };
    const auto level = [horizontal, &frame](const ZPRect& r) {
        // Touching is not level: the overlap across the axis is strict.
        return horizontal ? r.y < ZPMaxY(frame) && frame.y < ZPMaxY(r)
                          : r.x < ZPMaxX(frame) && frame.x < ZPMaxX(r);
    };
    bool hasFirst = false, hasSecond = false;
    for (const ZPRect& r : frames) {
        if (!level(r))
            continue;
        // A frame overlapping `frame` along the axis is neither before nor after it. The else
        // means that one frame is never taken for both sides.
        if (end(r) <= start(frame) && (!hasFirst || end(r) > end(out.first))) {
            out.first = r;
            hasFirst = true;
        } else if (start(r) >= end(frame) && (!hasSecond || start(r) < start(out.second))) {
            out.second = r;
            hasSecond = true;
        }
    }
    if (!hasFirst || !hasSecond)
        return false;
    out.before = start(frame) - end(out.first);
    out.after = start(out.second) - end(frame);
    return true;
}

// Where a moved frame sits just as far from its two neighbours along an axis: a line
// across each gap, level with the frame's middle.
void addGapHints(const std::vector<ZPRect>& frames, const ZPRect& frame, bool horizontal,
                 std::vector<ZPGuide>& guides) {
    Neighbours n;
    // A hint is drawn only when the snapped gaps are exactly equal and not zero. Before 10 and
    // after 13 give a move of 1.5, rounded to 2, which leaves gaps of 12 and 11, so no hint is
    // drawn.
    if (!neighbours(frames, frame, horizontal, n) || n.before != n.after || !(n.before > 0.0f))
        return;
    ZPGuide gap;
    // A gap along the horizontal axis is drawn as a horizontal line, at the frame's vertical
    // middle.
    gap.vertical = !horizontal;
    gap.position = horizontal ? frame.y + frame.height * 0.5f : frame.x + frame.width * 0.5f;
    gap.from = horizontal ? ZPMaxX(n.first) : ZPMaxY(n.first);
    gap.to = horizontal ? frame.x : frame.y;
    guides.push_back(gap);
    gap.from = horizontal ? ZPMaxX(frame) : ZPMaxY(frame);
    gap.to = horizontal ? n.second.x : n.second.y;
    guides.push_back(gap);
}

} // namespace

ZPSnapLines::ZPSnapLines(const std::vector<ZPRect>& frames, const ZPRect& dialog) {
    const auto add = [this](const ZPRect& r) {
        vertical_.push_back({r.x, r});
        vertical_.push_back({r.x + r.width * 0.5f, r});
        vertical_.push_back({ZPMaxX(r), r});
        horizontal_.push_back({r.y, r});
        horizontal_.push_back({r.y + r.height * 0.5f, r});
        horizontal_.push_back({ZPMaxY(r), r});
    };
    // The extra three lines are for the dialog.
    vertical_.reserve(3 * (frames.size() + 1));
    horizontal_.reserve(3 * (frames.size() + 1));
    for (const ZPRect& r : frames) {
        // An empty frame gives no lines and is left out of `frames_`, so it never counts as a
        // neighbour either.
        if (!ZPIsEmptyRect(r)) {
            add(r);
            frames_.push_back(r);
        }
    }
    if (!ZPIsEmptyRect(dialog))
        add(dialog);
    // A stable sort keeps lines at the same position in the order they were added: frames first,
    // the dialog last.
    std::stable_sort(vertical_.begin(), vertical_.end(), byPosition);
    std::stable_sort(horizontal_.begin(), horizontal_.end(), byPosition);
}

ZPSnapResult ZPSnapMovedFrame(const ZPRect& frame, const ZPSnapLines& lines,
                              const ZPSnapRules& rules) {
    ZPSnapResult result;
    // Per axis: a line within reach; else the middle between two neighbours within reach;
    // else the grid.
    enum class Met { Nothing, Line, Gap };
    // The three values compete, and the strict `<` lets an earlier one win a tie (start over
    // centre over end). When guides are off, or nothing is met and there is no grid step, the
    // offset stays 0.
    const auto axis = [&](const std::vector<Line>& list, bool horizontal, float& offset) {
        const float start = horizontal ? frame.x : frame.y;
        const float length = horizontal ? frame.width : frame.height;
        Met met = Met::Nothing;
        double best = 0.0;
        if (rules.guides) {
            for (const float value : {start, start + length * 0.5f, start + length}) {
                double d = 0.0;
                if (nearestLine(list, value, rules.reach, d) &&
                    (met == Met::Nothing || std::fabs(d) < std::fabs(best))) {
                    best = d;
                    met = Met::Line;
                }
            }
            Neighbours n;
            if (met == Met::Nothing && neighbours(lines.frames(), frame, horizontal, n) &&
                std::fabs(double(n.after) - double(n.before)) <= 2.0 * double(rules.reach)) {
                best = (double(n.after) - double(n.before)) / 2.0;
                met = Met::Gap;
            }
        }
        if (met == Met::Nothing && rules.gridStep > 0.0f)
            best = gridDistance(start, rules.gridStep);
        // Rounding can leave a snapped centre half a unit off its line. This is why addGuides
        // matches within half a unit.
        offset = whole(best);
        return met;
    };
    const Met x = axis(lines.vertical(), true, result.dx);
    const Met y = axis(lines.horizontal(), false, result.dy);
    const ZPRect snapped = ZPOffsetRect(frame, result.dx, result.dy);
    // Guides are drawn only for axes that met a line. A gap or grid snap draws none of these.
    addFrameGuides(snapped, lines, x == Met::Line, y == Met::Line, result.guides);
    if (x == Met::Gap)
        addGapHints(lines.frames(), snapped, true, result.guides);
    if (y == Met::Gap)
        addGapHints(lines.frames(), snapped, false, result.guides);
    return result;
}

ZPSnapResult ZPSnapResizedFrame(const ZPRect& frame, uint32_t edges, const ZPSnapLines& lines,
                                const ZPSnapRules& rules) {
    ZPSnapResult result;
    // Returns whether a line was met. The grid is used only when no line was met.
    const auto edge = [&](const std::vector<Line>& list, float value, float& offset) {
        double d = 0.0;
        const bool met = rules.guides && nearestLine(list, value, rules.reach, d);
        if (!met && rules.gridStep > 0.0f)
            d = gridDistance(value, rules.gridStep);
        offset = whole(d);
        return met;
    };
    bool x = false, y = false;
    // When both bits are set, left wins over right and top wins over bottom, both here and below.
    if (edges & ZPSnapLeft)
        x = edge(lines.vertical(), frame.x, result.dx);
    else if (edges & ZPSnapRight)
        x = edge(lines.vertical(), ZPMaxX(frame), result.dx);
    if (edges & ZPSnapTop)
        y = edge(lines.horizontal(), frame.y, result.dy);
    else if (edges & ZPSnapBottom)
        y = edge(lines.horizontal(), ZPMaxY(frame), result.dy);

    ZPRect snapped = frame;
    // The right edge stays put. With x = 10, width 50 and dx = 3, the result is x = 13 and width
    // 47, so the right edge is still at 60.
    if (edges & ZPSnapLeft) {
        snapped.x += result.dx;
        snapped.width -= result.dx;
    } else if (edges & ZPSnapRight) {
        snapped.width += result.dx;
    }
    if (edges & ZPSnapTop) {
        snapped.y += result.dy;
        snapped.height -= result.dy;
    } else if (edges & ZPSnapBottom) {
        snapped.height += result.dy;
    }
    // Only the moving edges show guides: the others did not snap to anything.
    if (x) {
        // The edge is chosen with the same bit order as the snapping, so the guide matches the
        // edge that snapped.
        const float value = (edges & ZPSnapLeft) ? snapped.x : ZPMaxX(snapped);
        addGuides(lines.vertical(), true, snapped, {value}, result.guides);
    }
    if (y) {
        const float value = (edges & ZPSnapTop) ? snapped.y : ZPMaxY(snapped);
        addGuides(lines.horizontal(), false, snapped, {value}, result.guides);
    }
    return result;
}
