// The layout view's invalidation and drawing: invalidated rectangles are gathered into
// a few per event, and painting asks the grid which objects meet the area instead of
// looking at every registered object.
#include "ZPLayoutView.h"

#include "ZPLayoutViewDelegate.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>

namespace {

// Gathered rectangles per event at the most: enough to keep apart the places a move
// touches at once (a cluster dragged, a distant object deselected), few enough that Qt
// and the painter's clip stay simple.
constexpr size_t dirtyRectLimit = 4;

// Beyond this many rectangles a paint region is painted as its bounding rectangle.
constexpr int paintRectLimit = 16;

// Fills a frame `width` wide just inside `rect` as four strips that never overlap, so a
// translucent colour is applied once everywhere.
void fillFrame(QPainter& painter, const ZPRect& rect, float width, const QColor& color) {
    if (ZPIsEmptyRect(rect))
        return;
    const float w = std::min(width, rect.width * 0.5f);
    const float h = std::min(width, rect.height * 0.5f);
    const float innerHeight = rect.height - 2.0f * h;
    painter.fillRect(QRectF(rect.x, rect.y, rect.width, h), color);
    painter.fillRect(QRectF(rect.x, ZPMaxY(rect) - h, rect.width, h), color);
    if (innerHeight > 0.0f) {
        painter.fillRect(QRectF(rect.x, rect.y + h, w, innerHeight), color);
        painter.fillRect(QRectF(ZPMaxX(rect) - w, rect.y + h, w, innerHeight), color);
    }
}

ZPRect rectFromQRect(const QRect& r) {
    return ZPMakeRect(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
}

qint64 area(const QRect& r) {
    return qint64(r.width()) * qint64(r.height());
}

} // namespace

// --- Invalidation ---

void ZPLayoutView::setNeedsDisplayInRect(const ZPRect& rect) {
    if (ZPIsEmptyRect(rect))
        return;
    invalidatePixels(pixelsOfRect(rect));
}

void ZPLayoutView::invalidatePixels(const QRect& r) {
    if (r.isEmpty())
        return;
    for (const QRect& dirty : dirtyRects_)
        if (dirty.contains(r))
            return;
    if (dirtyRects_.size() < dirtyRectLimit) {
        dirtyRects_.push_back(r);
    } else {
        // Merged into the rectangle it enlarges least.
        QRect* best = &dirtyRects_[0];
        qint64 bestGrowth = area(best->united(r)) - area(*best);
        for (QRect& dirty : dirtyRects_) {
            const qint64 growth = area(dirty.united(r)) - area(dirty);
            if (growth < bestGrowth) {
                best = &dirty;
                bestGrowth = growth;
            }
        }
        *best = best->united(r);
    }
    if (!flushQueued_) {
        // Changes made outside an event handler of the view reach Qt once control is
        // back in the event loop.
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued_ = false;
                flushInvalidation();
            },
            Qt::QueuedConnection);
    }
}

void ZPLayoutView::flushInvalidation() {
    for (const QRect& r : dirtyRects_) {
        // Only where the view asked may a paint show the objects it keeps.
        backing_.noteRequested(r);
        update(r);
    }
    dirtyRects_.clear();
}

// --- Drawing ---

void ZPLayoutView::paintEvent(QPaintEvent* event) {
    const auto painted = qScopeGuard([this] { noteDragStepPainted(); });
    QPainter painter(this);
    const QRegion& region = event->region();
    if (zoom_ != 1.0f) {
        paintZoomed(region.boundingRect(), painter);
        return;
    }
    const QRegion shown =
        region.rectCount() > paintRectLimit ? QRegion(region.boundingRect()) : region;
    std::vector<ZPRect> areas;
    for (const QRect& r : shown)
        areas.push_back(rectFromQRect(r));
    if (!drawObjectsFromBacking(shown, painter))
        drawObjects(areas, painter);
    drawOverObjects(areas, painter);
}

void ZPLayoutView::drawRect(const ZPRect& area, QPainter& painter) {
    drawAreas({area}, painter);
}

std::vector<ZPLayoutView::Registration*>
ZPLayoutView::registrationsMeeting(const std::vector<ZPRect>& areas) {
    std::vector<ZPLayoutGridItem*> found;
    for (const ZPRect& area : areas)
        grid_.itemsInRect(area, found);
    std::vector<Registration*> registrations;
    registrations.reserve(found.size());
    for (ZPLayoutGridItem* item : found)
        registrations.push_back(static_cast<Registration*>(item));
    std::sort(
        registrations.begin(), registrations.end(),
        [](const Registration* a, const Registration* b) { return a->position < b->position; });
    // An object meeting several areas was found once for each.
    registrations.erase(std::unique(registrations.begin(), registrations.end()),
                        registrations.end());
    return registrations;
}

void ZPLayoutView::drawAreas(const std::vector<ZPRect>& areas, QPainter& painter) {
    drawObjects(areas, painter);
    drawOverObjects(areas, painter);
}

void ZPLayoutView::drawObjects(const std::vector<ZPRect>& areas, QPainter& painter) {
    ZPRect bounds;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ZPRect& area : areas) {
        painter.fillRect(ZPQRectFromRect(area), palette().color(QPalette::Window));
        bounds = ZPUnionRect(bounds, area);
    }
    painter.restore();
    if (showsGrid_) {
        for (const ZPRect& area : areas)
            drawGrid(area, painter);
    }

    for (const Registration* registration : registrationsMeeting(areas)) {
        if (delegate_ != nullptr) {
            // The delegate's painter settings must not leak into the marks or the next
            // object. It is given the whole area being drawn.
            painter.save();
            delegate_->drawObjectClipRect(registration->object.get(), bounds, painter);
            painter.restore();
        }
    }
}

void ZPLayoutView::drawOverObjects(const std::vector<ZPRect>& areas, QPainter& painter) {
    drawMarksOfSelection(areas, painter);
    drawGuides(painter);

    if (dragOperation_ == ZPDragSelect)
        drawSelectionBox(painter);
}

void ZPLayoutView::drawMarksOfSelection(const std::vector<ZPRect>& areas, QPainter& painter) {
    // The marks lie around the objects, over their neighbours: they come after every
    // object, for each selected one whose marks meet the areas, found through the grid
    // like the objects. Gathered first and filled a colour at a time: a selection of
    // thousands costs a few calls, not tens of thousands.
    if (selection_.empty())
        return;
    const float margin = handleSize / zoom_;
    std::vector<ZPRect> marked;
    marked.reserve(areas.size());
    for (const ZPRect& area : areas)
        marked.push_back(ZPInsetRect(area, -margin, -margin));
    ZPObject* reference = referenceObject();
    MarkRects marks;
    for (const Registration* registration : registrationsMeeting(marked)) {
        ZPObject* object = registration->object.get();
        if (selection_.contains(object))
            addSelectionMarks(registration->frame, object == reference, marks);
    }
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const auto& [rects, colour] :
         {std::pair{&marks.outline, highlight}, std::pair{&marks.border, highlight.darker(150)},
          std::pair{&marks.hollow, palette().color(QPalette::Base)},
          std::pair{&marks.filled, highlight}}) {
        if (rects->empty())
            continue;
        painter.setBrush(colour);
        painter.drawRects(rects->data(), int(rects->size()));
    }
    painter.restore();
}

void ZPLayoutView::drawSelectionBox(QPainter& painter) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor highlight = palette().color(QPalette::Highlight);
    highlight.setAlphaF(0.5f);
    painter.fillRect(ZPQRectFromRect(selectionBox_), highlight);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    fillFrame(painter, selectionBox_, 1.0f / zoom_, QColor::fromRgbF(0.833f, 0.833f, 0.833f, 1.0f));
    painter.restore();
}
