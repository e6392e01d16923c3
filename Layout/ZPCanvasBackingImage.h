// The canvas's objects as last painted (background, grid and objects, without the marks
// drawn over them), kept for the part of the canvas that is shown. A change of the
// selection then repaints its marks over these pixels instead of laying out and drawing
// again every object under them, however many lie there.
//
// Pixels are reused only where the view itself asked for a repaint and no object changed
// since they were painted: a repaint anyone else asks for (an expose, a grab, an update()
// from outside) paints the objects afresh.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

class ZPCanvasBackingImage {
public:
    // Widget pixels the image's tiles are aligned to: at every pixel ratio in eighths the
    // tiles then start on whole device pixels, so the objects are drawn at the same phase
    // as when painted directly.
    static constexpr int alignment = 8;
    // The most device pixels kept (64 MiB at four bytes a pixel); a larger shown part is
    // painted directly.
    static constexpr qint64 maximumPixels = qint64(4096) * 4096;

    // Makes the image cover `shown` (widget pixels, widened to the alignment) at `ratio`
    // device pixels per widget pixel in `format`, keeping what stays valid. False when it
    // cannot (too large, a ratio the alignment does not make whole, an empty part): the
    // caller paints directly.
    bool cover(const QRect& shown, qreal ratio, QImage::Format format);
    // Forgets every pixel (a change of zoom, palette, font, style or delegate).
    void invalidateAll();
    // The objects in `pixels` changed: their painted pixels are no longer valid.
    void invalidate(const QRect& pixels);
    // The view asked for `pixels` to be repainted; only there may a paint reuse pixels.
    void noteRequested(const QRect& pixels);
    // Of the area `exposed` (within the covered part), what must be painted afresh, in
    // aligned tiles, before it is shown from the image; clears what was requested.
    QRegion staleTiles(const QRegion& exposed);
    // The objects of `tile` were just painted into the image.
    void noteValid(const QRect& tile) { valid_ += tile; }

    QImage& image() { return image_; }
    // The part of the canvas the image covers, in widget pixels.
    QRect covered() const { return covered_; }
    qreal ratio() const { return ratio_; }
    // Device pixels of the image that show widget pixels `pixels`.
    QRect devicePixels(const QRect& pixels) const;
    // The smallest rectangle of whole tiles holding `r`.
    static QRect aligned(const QRect& r);

private:
    // Adds `r` to a few gathered rectangles, merging when there are enough.
    static void gather(std::vector<QRect>& rects, const QRect& r);
    void applyInvalidations();

    QImage image_;
    QRect covered_;
    qreal ratio_ = 0.0;
    QRegion valid_;
    // Gathered since the last paint: what changed, and what the view asked to repaint.
    std::vector<QRect> invalidated_;
    std::vector<QRect> requested_;
};
