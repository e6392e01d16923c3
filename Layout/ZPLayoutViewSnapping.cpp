// The layout view's drawing aids: the grid under the objects, snapping a move or resize
// drag to the grid and to the lines of the other objects, and the guides of the lines a
// drag met.
#include "ZPLayoutView.h"

#include "ZPLayoutViewDelegate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

static_assert(uint32_t(ZPSnapLeft) == ZPResizeLeft && uint32_t(ZPSnapRight) == ZPResizeRight &&
                  uint32_t(ZPSnapTop) == ZPResizeTop && uint32_t(ZPSnapBottom) == ZPResizeBottom,
              "a resize's flags are its snapping edges");

namespace {

// Grid lines closer than this on screen are thinned to every second, fourth… line.
constexpr float kDensestGrid = 4.0f;

} // namespace

void ZPLayoutView::setShowsGrid(bool shows) {
    if (shows == showsGrid_)
        return;
    showsGrid_ = shows;
    backing_.invalidateAll();
    update();
}

void ZPLayoutView::setGridStep(float step) {
    if (!(step >= 1.0f) || step == gridStep_)
        return;
    gridStep_ = step;
    if (showsGrid_) {
        backing_.invalidateAll();
        update();
    }
}

void ZPLayoutView::drawGrid(const ZPRect& area, QPainter& painter) {
    float step = gridStep_;
    while (step * zoom_ < kDensestGrid)
        step *= 2.0f;
    QColor color = palette().color(QPalette::WindowText);
    color.setAlphaF(0.12f);
    const float pixel = 1.0f / zoom_;
    const double left = std::ceil(double(area.x) / step) * step;
    const double top = std::ceil(double(area.y) / step) * step;
    for (double x = left; x < double(ZPMaxX(area)); x += step)
        painter.fillRect(QRectF(x, area.y, pixel, area.height), color);
    for (double y = top; y < double(ZPMaxY(area)); y += step)
        painter.fillRect(QRectF(area.x, y, area.width, pixel), color);
}

void ZPLayoutView::beginSnapping() {
    snappingBegun_ = true;
    dragPointerOffset_ = ZPPoint{};
    dragAppliedOffset_ = ZPPoint{};
    dragStartBox_ = ZPRect{};
    bool first = true;
    for (ZPObject* object : selectedObjects()) {
        if (!isObjectRegistered(object))
            continue;
        const ZPRect f = nodeFrameForObject(object);
        dragStartBox_ = first ? f : ZPUnionRect(dragStartBox_, f);
        first = false;
    }
    if (!usesSmartGuides_) {
        snapLines_ = ZPSnapLines();
        return;
    }
    // What does not move: for a move every object but the selected ones, for a resize
    // every object but the one resized.
    std::vector<ZPRect> still;
    for (ZPObject* object : registeredObjects()) {
        const bool moving =
            dragOperation_ == ZPDragMove ? isObjectSelected(object) : object == clickedObject_;
        if (!moving)
            still.push_back(nodeFrameForObject(object));
    }
    const ZPSize canvas = canvasSize();
    snapLines_ = ZPSnapLines(still, ZPMakeRect(0.0f, 0.0f, canvas.width, canvas.height));
}

ZPSnapRules ZPLayoutView::snapRules(const ZPEvent& event) const {
    ZPSnapRules rules;
    rules.gridStep = snapsToGrid_ ? gridStep_ : 0.0f;
    rules.guides = usesSmartGuides_ && !event.hasAlternate();
    rules.reach = guideReach / zoom_;
    return rules;
}

void ZPLayoutView::setActiveGuides(std::vector<ZPGuide> guides) {
    if (guides == activeGuides_)
        return;
    const auto invalidate = [this](const std::vector<ZPGuide>& list) {
        const float pixel = 1.0f / zoom_;
        for (const ZPGuide& g : list)
            setNeedsDisplayInRect(g.vertical
                                      ? ZPMakeRect(g.position, g.from, pixel, g.to - g.from)
                                      : ZPMakeRect(g.from, g.position, g.to - g.from, pixel));
    };
    invalidate(activeGuides_);
    activeGuides_ = std::move(guides);
    invalidate(activeGuides_);
}

void ZPLayoutView::drawGuides(QPainter& painter) {
    const float pixel = 1.0f / zoom_;
    const QColor color(230, 0, 140);
    for (const ZPGuide& g : activeGuides_) {
        painter.fillRect(g.vertical ? QRectF(g.position, g.from, pixel, g.to - g.from)
                                    : QRectF(g.from, g.position, g.to - g.from, pixel),
                         color);
    }
}

void ZPLayoutView::snapMoveSelectedObjects(const ZPEvent& event) {
    if (!snappingBegun_)
        beginSnapping();
    // Where the pointer has taken the selection since mouse-down, and where snapping puts
    // it; the objects go by the difference from where they are.
    dragPointerOffset_.x += event.deltaX;
    dragPointerOffset_.y += event.deltaY;
    ZPPoint target = dragPointerOffset_;
    const ZPSnapRules rules = snapRules(event);
    if (rules.guides || rules.gridStep > 0.0f) {
        const ZPSnapResult snap =
            ZPSnapMovedFrame(ZPOffsetRect(dragStartBox_, target.x, target.y), snapLines_, rules);
        target.x += snap.dx;
        target.y += snap.dy;
        setActiveGuides(snap.guides);
    } else {
        setActiveGuides({});
    }
    const float dx = target.x - dragAppliedOffset_.x;
    const float dy = target.y - dragAppliedOffset_.y;
    dragAppliedOffset_ = target;
    moveSelectedObjects(dx, dy);
}

ZPPoint ZPLayoutView::snapResizePoint(ZPPoint p, const ZPEvent& event) {
    if (!snappingBegun_)
        beginSnapping();
    const ZPSnapRules rules = snapRules(event);
    if (!(rules.guides || rules.gridStep > 0.0f) || delegate_ == nullptr ||
        !isObjectRegistered(clickedObject_)) {
        setActiveGuides({});
        return p;
    }
    // The frame with its moving edges at the pointer, as the resize will make it.
    ZPRect f = delegate_->frameForObject(clickedObject_);
    if (flags_ & ZPResizeLeft) {
        f.width += f.x - p.x;
        f.x = p.x;
    } else if (flags_ & ZPResizeRight) {
        f.width = p.x - f.x;
    }
    if (flags_ & ZPResizeTop) {
        f.height += f.y - p.y;
        f.y = p.y;
    } else if (flags_ & ZPResizeBottom) {
        f.height = p.y - f.y;
    }
    const ZPSnapResult snap = ZPSnapResizedFrame(f, flags_, snapLines_, rules);
    setActiveGuides(snap.guides);
    return ZPMakePoint(p.x + snap.dx, p.y + snap.dy);
}
