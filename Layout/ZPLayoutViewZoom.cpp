// The layout view's zoom: everything inside the view is in units; only painting,
// invalidation and Qt's pointer positions meet the screen's pixels.
#include "ZPLayoutView.h"

#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

void ZPLayoutView::setZoom(float zoom) {
    if (!(zoom > 0.0f))
        return;
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // Painted at another scale, the objects kept are of no use.
    backing_ = ZPCanvasBackingImage();
    update();
    emit zoomChanged(zoom_);
}

ZPSize ZPLayoutView::canvasSize() const {
    if (canvasSizeSet_)
        return canvasSize_;
    return ZPMakeSize(float(width() / double(zoom_)), float(height() / double(zoom_)));
}

void ZPLayoutView::setCanvasSize(ZPSize size) {
    canvasSize_ = size;
    canvasSizeSet_ = true;
}

QRect ZPLayoutView::pixelsOfRect(const ZPRect& rect) const {
    // Whatever a mark or guide draws around the rectangle is repainted with it.
    const double margin = double(handleSize) + 1.0;
    const double zoom = double(zoom_);
    // Only what the widget covers can be repainted; a frame far off (or not a number)
    // needs no update and must not reach QRect's integers.
    const double left = std::max(double(rect.x) * zoom - margin, 0.0);
    const double top = std::max(double(rect.y) * zoom - margin, 0.0);
    const double right =
        std::min((double(rect.x) + double(rect.width)) * zoom + margin, double(width()));
    const double bottom =
        std::min((double(rect.y) + double(rect.height)) * zoom + margin, double(height()));
    if (!(right > left && bottom > top))
        return QRect();
    return QRectF(left, top, right - left, bottom - top).toAlignedRect();
}

void ZPLayoutView::paintZoomed(const QRect& exposed, QPainter& painter) {
    // Drawn into an image whose pixels are those of the device painted on (the screen's
    // backing store, or an image the widget is rendered into), in units: styles and text
    // then draw at the device's resolution, crisp at every zoom.
    const QPaintDevice* device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
    const double scale = ratio * double(zoom_);
    QImage image(QSizeF(QSizeF(exposed.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    // A painter ignores an image's pixel ratio below 1 and would draw the units one to a
    // pixel, clipped: below 1 the painter is scaled instead.
    image.setDevicePixelRatio(std::max(scale, 1.0));
    image.fill(palette().color(QPalette::Window));
    {
        QPainter units(&image);
        takeViewPainterDefaults(units);
        if (scale < 1.0)
            units.scale(scale, scale);
        const ZPRect area = ZPMakeRect(
            float(exposed.x() / double(zoom_)), float(exposed.y() / double(zoom_)),
            float(exposed.width() / double(zoom_)), float(exposed.height() / double(zoom_)));
        units.translate(-double(area.x), -double(area.y));
        drawRect(area, units);
    }
    painter.drawImage(QRectF(exposed), image);
}
