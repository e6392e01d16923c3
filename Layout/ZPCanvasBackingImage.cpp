/*
 * Keeps an image of a widget-pixel rectangle widened to 8-pixel tiles, together with a region of
 * pixels known to still match a fresh paint. Changes and view requests are each gathered into at
 * most four rectangles between paints. staleTiles folds the changes into valid_, keeps only what
 * is both valid and requested, and answers the rest of the exposed area as aligned tiles clipped
 * to the covered part. cover reallocates when the shown part, ratio or format changes, and copies
 * the still-valid pixels when only the position moved.
 */
#include "ZPCanvasBackingImage.h"

#include <cmath>
#include <cstring>

namespace {

// Regions of more rectangles than this are not worth their bookkeeping: what they stand
// for is painted afresh instead.
constexpr int regionRectLimit = 64;
// Rectangles gathered between two paints, at the most: thousands of objects selected or
// removed at once cost a few comparisons each, not a region's bookkeeping.
constexpr size_t gatheredLimit = 4;
// Beyond this many rectangles what is painted afresh is painted as their bounding box,
// as a paint of the view does.
constexpr int tileRectLimit = 16;

bool isWhole(qreal value) {
    // A tolerance rather than equality, since ratio * alignment is a floating-point product.
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace

QRect ZPCanvasBackingImage::aligned(const QRect& r) {
    const auto down = [](int v) {
        // Rounds toward minus infinity to a multiple of 8: 13 gives 8, and -3 gives -8 rather than
        // 0.
        return v >= 0 ? v / alignment * alignment : -((-v + alignment - 1) / alignment * alignment);
    };
    const int left = down(r.left());
    const int top = down(r.top());
    // right() is inclusive, so adding 8 before rounding down gives an exclusive end rounded up:
    // right 13 gives 16, and right 16 gives 24.
    const int right = down(r.right() + alignment); // exclusive, rounded up
    const int bottom = down(r.bottom() + alignment);
    return QRect(left, top, right - left, bottom - top);
}

QRect ZPCanvasBackingImage::devicePixels(const QRect& pixels) const {
    // Offsets are taken from the covered part's origin, then scaled by the image's own ratio and
    // rounded.
    const QPoint at = pixels.topLeft() - covered_.topLeft();
    return QRect(int(std::lround(at.x() * ratio_)), int(std::lround(at.y() * ratio_)),
                 int(std::lround(pixels.width() * ratio_)),
                 int(std::lround(pixels.height() * ratio_)));
}

bool ZPCanvasBackingImage::cover(const QRect& shown, qreal ratio, QImage::Format format) {
    // Tiles start on whole device pixels only when ratio * 8 is whole: 1.25 gives 10 and is
    // accepted, while 1.1 gives 8.8 and is refused.
    if (shown.isEmpty() || !(ratio > 0.0) || !isWhole(ratio * alignment)) {
        invalidateAll();
        return false;
    }
    const QRect wanted = aligned(shown);
    const QSize size(int(std::lround(wanted.width() * ratio)),
                     int(std::lround(wanted.height() * ratio)));
    // The product is taken in 64 bits so that large sizes cannot overflow before the comparison.
    if (qint64(size.width()) * size.height() > maximumPixels) {
        invalidateAll();
        return false;
    }
    // Same coverage, ratio and format: the image and its valid region stay as they are.
    if (wanted == covered_ && ratio == ratio_ && format == image_.format())
        return true;
    QImage moved(size, format);
    if (moved.isNull()) {
        invalidateAll();
        return false;
    }
    moved.setDevicePixelRatio(ratio);
    if (ratio == ratio_ && format == image_.format() && !image_.isNull()) {
        // Scrolled: the pixels still shown keep their place on the canvas.
        applyInvalidations();
        // Pending changes are applied before the clip, so only pixels still valid and still
        // covered are carried over.
        valid_ &= wanted;
        const QRect kept = valid_.boundingRect();
        if (!kept.isEmpty()) {
            const QRect from = devicePixels(kept);
            // The destination is the same canvas position measured from the new covered origin.
            const QPoint to = QPoint(int(std::lround((kept.x() - wanted.x()) * ratio)),
                                     int(std::lround((kept.y() - wanted.y()) * ratio)));
            // Rows are copied raw: the old and new images share a format here, so bytes per pixel
            // come from the old depth.
            const int bytes = from.width() * image_.depth() / 8;
            for (int row = 0; row < from.height(); ++row)
                std::memcpy(moved.scanLine(to.y() + row) + to.x() * image_.depth() / 8,
                            image_.constScanLine(from.y() + row) + from.x() * image_.depth() / 8,
                            size_t(bytes));
        }
    } else {
        // A new ratio or format, or no previous image, leaves no pixel that can be reused.
        valid_ = QRegion();
    }
    image_ = std::move(moved);
    covered_ = wanted;
    ratio_ = ratio;
    return true;
}

void ZPCanvasBackingImage::invalidateAll() {
    valid_ = QRegion();
    invalidated_.clear();
}

void ZPCanvasBackingImage::gather(std::vector<QRect>& rects, const QRect& r) {
    // A rectangle already held inside another adds nothing.
    for (const QRect& held : rects) {
        if (held.contains(r))
            return;
    }
    if (rects.size() < gatheredLimit) {
        rects.push_back(r);
        return;
    }
    // Merged into the rectangle it enlarges least.
    const auto area = [](const QRect& a) { return qint64(a.width()) * qint64(a.height()); };
    QRect* best = &rects[0];
    // Example: with [0,0,10,10] held and r = [10,0,10,10], the union is 20x10, a growth of 100; a
    // smaller growth elsewhere wins.
    qint64 bestGrowth = area(best->united(r)) - area(*best);
    for (QRect& held : rects) {
        const qint64 growth = area(held.united(r)) - area(held);
        if (growth < bestGrowth) {
            best = &held;
            bestGrowth = growth;
        }
    }
    *best = best->united(r);
}

void ZPCanvasBackingImage::invalidate(const QRect& pixels) {
    // With nothing valid there is nothing to take away, so the rectangle is not even gathered.
    if (!valid_.isEmpty() && !pixels.isEmpty())
        gather(invalidated_, pixels);
}

void ZPCanvasBackingImage::noteRequested(const QRect& pixels) {
    if (!pixels.isEmpty())
        gather(requested_, pixels);
}

void ZPCanvasBackingImage::applyInvalidations() {
    for (const QRect& r : invalidated_)
        valid_ -= r;
    invalidated_.clear();
    // A region fragmented past the limit is dropped, so everything is painted afresh rather than
    // tracked.
    if (valid_.rectCount() > regionRectLimit)
        valid_ = QRegion();
}

QRegion ZPCanvasBackingImage::staleTiles(const QRegion& exposed) {
    applyInvalidations();
    QRegion requested;
    for (const QRect& r : requested_)
        requested += r;
    requested_.clear();
    // Only pixels both requested by the view and still valid are reused; any other exposed pixel
    // is stale.
    const QRegion stale = exposed - (requested & valid_);
    QRegion tiles;
    if (stale.rectCount() > tileRectLimit) {
        // Past 16 rectangles the stale area is painted as one tile-aligned bounding box, clipped
        // to the covered part.
        tiles = aligned(stale.boundingRect()) & covered_;
    } else {
        for (const QRect& r : stale)
            tiles += aligned(r) & covered_;
    }
    return tiles;
}
