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
    return float(std::floor(v + 0.5));
}

// The line nearest to `value` within `reach`, as a distance to go; false when none is.
bool nearestLine(const std::vector<Line>& lines, float value, float reach, double& distance) {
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
    return double(step) * std::floor(double(value) / double(step) + 0.5) - double(value);
}

// Guides for every line of `lines` that one of `values` lies on (within half a unit,
// since a centre of an odd length has no whole-unit match), spanning `frame` and the
// frames that have the line.
void addGuides(const std::vector<Line>& lines, bool vertical, const ZPRect& frame,
               std::initializer_list<float> values, std::vector<ZPGuide>& guides) {
    for (const float value : values) {
        auto it = std::lower_bound(lines.begin(), lines.end(), Line{value - 0.5f, {}}, byPosition);
        if (it == lines.end() || it->position > value + 0.5f)
            continue;
        ZPGuide guide;
        guide.vertical = vertical;
        guide.position = it->position;
        guide.from = vertical ? frame.y : frame.x;
        guide.to = vertical ? ZPMaxY(frame) : ZPMaxX(frame);
        for (; it != lines.end() && it->position == guide.position; ++it) {
            const ZPRect& r = it->frame;
            guide.from = std::min(guide.from, vertical ? r.y : r.x);
            guide.to = std::max(guide.to, vertical ? ZPMaxY(r) : ZPMaxX(r));
        }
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
    vertical_.reserve(3 * (frames.size() + 1));
    horizontal_.reserve(3 * (frames.size() + 1));
    for (const ZPRect& r : frames) {
        if (!ZPIsEmptyRect(r))
            add(r);
    }
    if (!ZPIsEmptyRect(dialog))
        add(dialog);
    std::stable_sort(vertical_.begin(), vertical_.end(), byPosition);
    std::stable_sort(horizontal_.begin(), horizontal_.end(), byPosition);
}

ZPSnapResult ZPSnapMovedFrame(const ZPRect& frame, const ZPSnapLines& lines,
                              const ZPSnapRules& rules) {
    ZPSnapResult result;
    const auto axis = [&](const std::vector<Line>& list, float start, float length, float& offset) {
        bool met = false;
        double best = 0.0;
        if (rules.guides) {
            for (const float value : {start, start + length * 0.5f, start + length}) {
                double d = 0.0;
                if (nearestLine(list, value, rules.reach, d) &&
                    (!met || std::fabs(d) < std::fabs(best))) {
                    best = d;
                    met = true;
                }
            }
        }
        if (!met && rules.gridStep > 0.0f)
            best = gridDistance(start, rules.gridStep);
        offset = whole(best);
        return met;
    };
    const bool x = axis(lines.vertical(), frame.x, frame.width, result.dx);
    const bool y = axis(lines.horizontal(), frame.y, frame.height, result.dy);
    addFrameGuides(ZPOffsetRect(frame, result.dx, result.dy), lines, x, y, result.guides);
    return result;
}

ZPSnapResult ZPSnapResizedFrame(const ZPRect& frame, uint32_t edges, const ZPSnapLines& lines,
                                const ZPSnapRules& rules) {
    ZPSnapResult result;
    const auto edge = [&](const std::vector<Line>& list, float value, float& offset) {
        double d = 0.0;
        const bool met = rules.guides && nearestLine(list, value, rules.reach, d);
        if (!met && rules.gridStep > 0.0f)
            d = gridDistance(value, rules.gridStep);
        offset = whole(d);
        return met;
    };
    bool x = false, y = false;
    if (edges & ZPSnapLeft)
        x = edge(lines.vertical(), frame.x, result.dx);
    else if (edges & ZPSnapRight)
        x = edge(lines.vertical(), ZPMaxX(frame), result.dx);
    if (edges & ZPSnapTop)
        y = edge(lines.horizontal(), frame.y, result.dy);
    else if (edges & ZPSnapBottom)
        y = edge(lines.horizontal(), ZPMaxY(frame), result.dy);

    ZPRect snapped = frame;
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
        const float value = (edges & ZPSnapLeft) ? snapped.x : ZPMaxX(snapped);
        addGuides(lines.vertical(), true, snapped, {value}, result.guides);
    }
    if (y) {
        const float value = (edges & ZPSnapTop) ? snapped.y : ZPMaxY(snapped);
        addGuides(lines.horizontal(), false, snapped, {value}, result.guides);
    }
    return result;
}
