/*
 * Computes arranged frames as plain values. ZPArrangeFrames copies the input, checks the minimum
 * count, and dispatches to align, distribute, a size copy or centreInDialog. Each of these works
 * on one axis through Axis. Aligning and matching sizes follow frames[0], distributing orders the
 * frames by their start edge, and centring shifts every frame by one shared offset.
 */
#include "ZPArrange.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Which of a frame's two axes an arrangement works on.
struct Axis {
    // True works on x and width, false on y and height; the setters narrow the double back to the
    // frame's float.
    bool horizontal;
    double start(const ZPRect& r) const { return horizontal ? r.x : r.y; }
    double length(const ZPRect& r) const { return horizontal ? r.width : r.height; }
    void setStart(ZPRect& r, double v) const { (horizontal ? r.x : r.y) = float(v); }
    void setLength(ZPRect& r, double v) const { (horizontal ? r.width : r.height) = float(v); }
};

// Where a frame of `length` starts when its centre is the centre of [start, start + span):
// a half unit left over goes toward the start.
double centredStart(double start, double span, double length) {
    // floor sends a half unit toward the start: span 10 and length 5 give 2.5, floored to 2; span
    // 5 and length 10 give -2.5, floored to -3.
    return start + std::floor((span - length) / 2.0);
}

void align(std::vector<ZPRect>& frames, Axis axis, int where /* -1 start, 0 centre, 1 end */) {
    // frames[0] is only read, so the reference never moves; every other frame keeps its length and
    // gets only a new start.
    const ZPRect& reference = frames.front();
    const double start = axis.start(reference);
    const double span = axis.length(reference);
    for (size_t i = 1; i < frames.size(); ++i) {
        const double length = axis.length(frames[i]);
        // For the end, with a reference start of 10, a span of 100 and a frame length of 30, the
        // frame starts at 80 so its far edge meets 110.
        const double placed = where < 0   ? start
                              : where > 0 ? start + span - length
                                          : centredStart(start, span, length);
        axis.setStart(frames[i], placed);
    }
}

void distribute(std::vector<ZPRect>& frames, Axis axis) {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // stable_sort keeps frames with equal starts in their given order, so the result does not
    // depend on sort instability.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return axis.start(frames[a]) < axis.start(frames[b]);
    });
    // first has the lowest start and last the highest; last's far edge bounds the span the frames
    // are spread over.
    const ZPRect& first = frames[order.front()];
    const ZPRect& last = frames[order.back()];
    double lengths = 0.0;
    for (const ZPRect& r : frames)
        lengths += axis.length(r);
    // What lies between the outer two once every frame has its length; negative when
    // they overlap.
    const double free = axis.start(last) + axis.length(last) - axis.start(first) - lengths;
    // At least 2, since distributing needs three frames before it gets here.
    const double gaps = double(frames.size() - 1);
    double before = 0.0;
    for (size_t k = 0; k < order.size(); ++k) {
        ZPRect& r = frames[order[k]];
        // The k-th gap boundary, rounded down: the gaps differ by a unit at most and the
        // last frame lands exactly where it was.
        axis.setStart(r, axis.start(first) + before + std::floor(free * double(k) / gaps));
        before += axis.length(r);
    }
}

void centreInDialog(std::vector<ZPRect>& frames, Axis axis, double dialogLength) {
    // Taking the min and max of both edges keeps the bounding interval right even for a negative
    // length.
    double low = axis.start(frames.front());
    double high = low + axis.length(frames.front());
    for (const ZPRect& r : frames) {
        low = std::min(low, std::min(axis.start(r), axis.start(r) + axis.length(r)));
        high = std::max(high, std::max(axis.start(r), axis.start(r) + axis.length(r)));
    }
    // Example: a dialog 100 long and a block from 10 to 40 give centredStart(0, 100, 30) = 35, so
    // every frame moves by 25.
    const double offset = centredStart(0.0, dialogLength, high - low) - low;
    for (ZPRect& r : frames)
        axis.setStart(r, axis.start(r) + offset);
}

} // namespace

int ZPArrangementMinimumCount(ZPArrangement arrangement) {
    switch (arrangement) {
    case ZPArrangement::DistributeHorizontally:
    case ZPArrangement::DistributeVertically:
        return 3;
    case ZPArrangement::CentreHorizontallyInDialog:
    case ZPArrangement::CentreVerticallyInDialog:
        return 1;
    default:
        return 2;
    }
}

std::vector<ZPRect> ZPArrangeFrames(ZPArrangement arrangement, const std::vector<ZPRect>& frames,
                                    ZPSize dialogSize) {
    std::vector<ZPRect> out = frames;
    // Too few frames return the unchanged copy, so callers can pass any selection.
    if (int(out.size()) < ZPArrangementMinimumCount(arrangement))
        return out;
    const Axis x{true}, y{false};
    switch (arrangement) {
    case ZPArrangement::AlignLeftEdges:
        align(out, x, -1);
        break;
    case ZPArrangement::AlignRightEdges:
        align(out, x, 1);
        break;
    case ZPArrangement::AlignTopEdges:
        align(out, y, -1);
        break;
    case ZPArrangement::AlignBottomEdges:
        align(out, y, 1);
        break;
    case ZPArrangement::AlignHorizontalCentres:
        align(out, x, 0);
        break;
    case ZPArrangement::AlignVerticalCentres:
        align(out, y, 0);
        break;
    case ZPArrangement::DistributeHorizontally:
        distribute(out, x);
        break;
    case ZPArrangement::DistributeVertically:
        distribute(out, y);
        break;
    case ZPArrangement::MakeSameWidth:
    case ZPArrangement::MakeSameHeight:
    case ZPArrangement::MakeSameSize:
        // The sizes are read from the input, so the reference is given its own size and stays as
        // it was.
        for (ZPRect& r : out) {
            if (arrangement != ZPArrangement::MakeSameHeight)
                r.width = frames.front().width;
            if (arrangement != ZPArrangement::MakeSameWidth)
                r.height = frames.front().height;
        }
        break;
    case ZPArrangement::CentreHorizontallyInDialog:
        centreInDialog(out, x, dialogSize.width);
        break;
    case ZPArrangement::CentreVerticallyInDialog:
        centreInDialog(out, y, dialogSize.height);
        break;
    }
    return out;
}
