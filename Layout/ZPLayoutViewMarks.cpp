// The layout view's selection marks: an outline and eight resize handles just outside
// each selected object, so that nothing covers the object itself (its label stays
// whole and legible), and the pointer shape over the handles and edge bands.
#include "ZPLayoutView.h"

#include "ZPLayoutViewDelegate.h"

#include <QPainter>

namespace {

// The strips of a frame `width` wide just outside `rect`, none overlapping another.
void addOutline(const ZPRect& rect, float w, std::vector<QRectF>& out) {
    out.emplace_back(rect.x - w, rect.y - w, rect.width + 2.0f * w, w);
    out.emplace_back(rect.x - w, ZPMaxY(rect), rect.width + 2.0f * w, w);
    out.emplace_back(rect.x - w, rect.y, w, rect.height);
    out.emplace_back(ZPMaxX(rect), rect.y, w, rect.height);
}

Qt::CursorShape cursorForEdges(uint32_t edges) {
    const bool horizontal = edges & (ZPResizeLeft | ZPResizeRight);
    const bool vertical = edges & (ZPResizeTop | ZPResizeBottom);
    if (horizontal && vertical) {
        const bool falling = ((edges & ZPResizeLeft) != 0) == ((edges & ZPResizeTop) != 0);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace

ZPRect ZPLayoutView::markedFrame(const ZPRect& frame) const {
    const float margin = handleSize / zoom_;
    return ZPInsetRect(frame, -margin, -margin);
}

std::vector<ZPLayoutView::Handle> ZPLayoutView::handlesOfFrame(const ZPRect& f) const {
    const float s = handleSize / zoom_;
    const float left = f.x - s, right = ZPMaxX(f), top = f.y - s, bottom = ZPMaxY(f);
    const float midX = f.x + (f.width - s) * 0.5f, midY = f.y + (f.height - s) * 0.5f;
    return {{ZPMakeRect(left, top, s, s), ZPResizeLeft | ZPResizeTop},
            {ZPMakeRect(right, top, s, s), ZPResizeRight | ZPResizeTop},
            {ZPMakeRect(left, bottom, s, s), ZPResizeLeft | ZPResizeBottom},
            {ZPMakeRect(right, bottom, s, s), ZPResizeRight | ZPResizeBottom},
            {ZPMakeRect(midX, top, s, s), ZPResizeTop},
            {ZPMakeRect(midX, bottom, s, s), ZPResizeBottom},
            {ZPMakeRect(left, midY, s, s), ZPResizeLeft},
            {ZPMakeRect(right, midY, s, s), ZPResizeRight}};
}

uint32_t ZPLayoutView::handleEdgesAtPoint(ZPPoint p, ZPObject** object) const {
    for (ZPObject* selected : selectedObjects()) {
        if (!isObjectRegistered(selected))
            continue;
        const ZPRect frame = nodeFrameForObject(selected);
        if (ZPIsEmptyRect(frame) || !ZPPointInRect(p, markedFrame(frame)))
            continue;
        // Corners first: on a small object the midpoint handles reach under them.
        for (const Handle& handle : handlesOfFrame(frame)) {
            if (ZPPointInRect(p, handle.rect)) {
                if (object)
                    *object = selected;
                return handle.edges;
            }
        }
    }
    return 0;
}

uint32_t ZPLayoutView::resizeEdgesAtPoint(ZPPoint p, ZPObject** object) const {
    if (delegate_ == nullptr || !delegate_->respondsToSetFrameForObject())
        return 0;
    // As a click: inside a selected object its own bands count, elsewhere the handles.
    ZPObject* hit = objectAtPoint(p);
    if (hit == nullptr || !isObjectSelected(hit))
        return handleEdgesAtPoint(p, object);
    const uint32_t edges = bandEdges(nodeFrameForObject(hit), p);
    if (edges != 0 && object)
        *object = hit;
    return edges;
}

void ZPLayoutView::updateCursor(ZPPoint location) {
    // During a resize the pointer keeps the shape it started with.
    const uint32_t edges =
        dragOperation_ == ZPDragResize
            ? flags_ & (ZPResizeLeft | ZPResizeRight | ZPResizeTop | ZPResizeBottom)
            : resizeEdgesAtPoint(location);
    const Qt::CursorShape shape = cursorForEdges(edges);
    if (shape == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(shape);
}

ZPRect ZPLayoutView::draggedFrame() const {
    if (dragOperation_ == ZPDragResize)
        return nodeFrameForObject(clickedObject_);
    if (dragOperation_ != ZPDragMove)
        return ZPRect{};
    if (!selectedBoundsValid_) {
        ZPRect box;
        bool first = true;
        for (ZPObject* object : selection_.objects()) {
            const Registration* found = registry_.find(object);
            if (found == nullptr)
                continue;
            box = first ? found->frame : ZPUnionRect(box, found->frame);
            first = false;
        }
        selectedBoundsCache_ = box;
        selectedBoundsValid_ = true;
    }
    return selectedBoundsCache_;
}

ZPObject* ZPLayoutView::referenceObject() const {
    // Asked at every change of the selection: never by walking it.
    return selection_.size() > 1 ? selection_.front() : nullptr;
}

void ZPLayoutView::noteReferenceObject() {
    selectedBoundsValid_ = false;
    // The reference's marks differ from the others': a selection change that makes
    // another object the reference redraws both. Only their marks change, so this is no
    // invalidation of the objects: it joins the pixels handed to Qt directly.
    ZPObject* reference = referenceObject();
    if (reference == markedReference_)
        return;
    for (ZPObject* object : {markedReference_, reference}) {
        if (object != nullptr && isObjectRegistered(object))
            invalidatePixels(pixelsOfRect(nodeFrameForObject(object)));
    }
    markedReference_ = reference;
}

void ZPLayoutView::addSelectionMarks(const ZPRect& frame, bool reference, MarkRects& marks) const {
    if (ZPIsEmptyRect(frame))
        return;
    addOutline(frame, outlineWidth / zoom_, marks.outline);
    // The reference of the Arrange commands (the first selected of several) has filled
    // handles; the others hollow ones.
    const float pixel = 1.0f / zoom_;
    for (const Handle& handle : handlesOfFrame(frame)) {
        marks.border.push_back(ZPQRectFromRect(handle.rect));
        (reference ? marks.filled : marks.hollow)
            .push_back(ZPQRectFromRect(ZPInsetRect(handle.rect, pixel, pixel)));
    }
}
