// The layout view's backing image: the objects as last painted, so that a repaint of the
// marks alone (a click, Select All, a selection box) shows them from there instead of
// drawing every object under the marks again. Every change of what the objects look like
// goes through invalidateContent (or forgets the whole image).
#include "ZPLayoutView.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The format the backing image must have so that its pixels are those a direct paint on
// `device` gives (text is blended differently into opaque and translucent images); none
// for devices of other kinds.
QImage::Format formatFor(const QPaintDevice& device) {
    switch (device.devType()) {
    case QInternal::Image:
        return static_cast<const QImage&>(device).format();
    case QInternal::Pixmap: {
        const auto& pixmap = static_cast<const QPixmap&>(device);
        if (pixmap.hasAlphaChannel())
            return QImage::Format_ARGB32_Premultiplied;
        return pixmap.depth() == 32 ? QImage::Format_RGB32 : QImage::Format_Invalid;
    }
    default:
        return QImage::Format_Invalid;
    }
}

bool isWhole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace

void ZPLayoutView::invalidateContent(const ZPRect& rect) {
    backing_.invalidate(pixelsOfRect(rect));
    setNeedsDisplayInRect(rect);
}

void ZPLayoutView::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    // The colours of an active and an inactive window may differ.
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        backing_.invalidateAll();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// Nothing on the canvas shows whether it has the focus, so Qt's repaint of the whole view
// on a focus change (every object drawn anew, which a large dialog makes the user wait
// for) is left out, here and in focusInEvent.
void ZPLayoutView::focusOutEvent(QFocusEvent* event) {
    event->accept();
}

void ZPLayoutView::hideEvent(QHideEvent* event) {
    backing_ = ZPCanvasBackingImage();
    QWidget::hideEvent(event);
}

void ZPLayoutView::takeViewPainterDefaults(QPainter& painter) const {
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
}

bool ZPLayoutView::drawObjectsFromBacking(const QRegion& region, QPainter& painter) {
    const QPaintDevice* device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (device == nullptr)
        return false;
    const QImage::Format format = formatFor(*device);
    // Only where the image's pixels fall on whole device pixels are they the same as a
    // direct paint's.
    const QTransform& transform = painter.deviceTransform();
    if (format == QImage::Format_Invalid || transform.type() > QTransform::TxScale ||
        !isWhole(transform.dx()) || !isWhole(transform.dy()))
        return false;
    const QRect shown = visibleRegion().boundingRect();
    if (!shown.contains(region.boundingRect()) ||
        !backing_.cover(shown, device->devicePixelRatioF(), format))
        return false;

    const QRegion stale = backing_.staleTiles(region);
    if (!stale.isEmpty()) {
        QImage& image = backing_.image();
        // Text is sized for the view's resolution, as when painting on it.
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter objects(&image);
        takeViewPainterDefaults(objects);
        objects.translate(-backing_.covered().topLeft());
        // All tiles at once, as a direct paint of the region does: an object that meets
        // several of them is drawn once.
        objects.setClipRegion(stale);
        std::vector<ZPRect> areas;
        for (const QRect& tile : stale) {
            areas.push_back(ZPMakeRect(float(tile.x()), float(tile.y()), float(tile.width()),
                                       float(tile.height())));
            backing_.noteValid(tile);
        }
        drawObjects(areas, objects);
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : region) {
        const QRect tile = ZPCanvasBackingImage::aligned(r) & backing_.covered();
        painter.drawImage(QRectF(tile), backing_.image(), QRectF(backing_.devicePixels(tile)));
    }
    painter.restore();
    return true;
}
