// The layout view: registry, selection, delegate and guides.
#include "ZPLayoutView.h"

#include "ZPLayoutViewDelegate.h"

#include <algorithm>

namespace {

// Above this many objects in one call, addObjects and noteObjectsMovedBy stop invalidating per
// object and invalidate in bulk. addObjects compares it with the number of objects passed,
// counting null and already registered ones.
constexpr size_t manyObjects = 64;

} // namespace

ZPLayoutView::ZPLayoutView(QWidget* parent) : QWidget(parent) {
    // Every point of an area is painted (background first), and arrow keys and
    // Delete must reach the view once it has been clicked.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The pointer's shape and position follow it over the canvas, not only in drags.
    setMouseTracking(true);
    installAccessibility();
}

// drawingOrder_ holds raw pointers into the registry's entries, so it is emptied before registry_
// releases those registrations and the references they hold.
ZPLayoutView::~ZPLayoutView() {
    drawingOrder_.clear();
    registry_.clear();
}

// --- Registry ---

ZPRect ZPLayoutView::edgeFrame(const ZPRect& frame) {
    // The width and height are recomputed as right minus left and bottom minus top. For a large x
    // the rounded sum can drop low bits of the width, and the filed frame then agrees with the
    // edges that later arithmetic on it yields.
    return ZPMakeRect(frame.x, frame.y, (frame.x + frame.width) - frame.x,
                      (frame.y + frame.height) - frame.y);
}

// Fills only the registry entry; callers check that the object is not registered yet, then file it
// in grid_ and drawingOrder_. The returned pointer stays valid until the entry is erased, because
// registrations do not move.
ZPLayoutView::Registration* ZPLayoutView::registerObject(std::shared_ptr<ZPObject> object,
                                                         const ZPRect& frame) {
    ZPObject* identity = object.get();
    Registration& registration = registry_.insert(identity);
    registration.object = std::move(object);
    registration.frame = edgeFrame(frame);
    return &registration;
}

void ZPLayoutView::addObject(std::shared_ptr<ZPObject> object) {
    ZPObject* identity = object.get();
    if (identity == nullptr || isObjectRegistered(identity))
        return;
    Registration* registration = registerObject(std::move(object), delegateFrame(identity));
    grid_.insert(registration, registration->frame);
    // The position is the size before the push, so the new object is last in drawing order and
    // drawn on top.
    registration->position = drawingOrder_.size();
    drawingOrder_.push_back(registration);
    invalidateContent(delegateFrame(identity));
}

void ZPLayoutView::addObjects(const std::vector<std::shared_ptr<ZPObject>>& objects) {
    registry_.reserve(registry_.size() + objects.size());
    drawingOrder_.reserve(drawingOrder_.size() + objects.size());
    std::vector<ZPLayoutGridItem*> added;
    added.reserve(objects.size());
    for (const std::shared_ptr<ZPObject>& object : objects) {
        if (object == nullptr || isObjectRegistered(object.get()))
            continue;
        // Grid filing is left to the single insertMany after the loop.
        Registration* registration = registerObject(object, delegateFrame(object.get()));
        registration->position = drawingOrder_.size();
        drawingOrder_.push_back(registration);
        added.push_back(registration);
        if (objects.size() <= manyObjects)
            invalidateContent(registration->frame);
    }
    grid_.insertMany(added);
    // The rectangles of many objects (a file being opened) would merge into about the
    // whole canvas anyway.
    if (objects.size() > manyObjects) {
        backing_.invalidateAll();
        invalidatePixels(rect());
    }
}

void ZPLayoutView::insertObjectsAtIndexes(
    const std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>>& objects) {
    // Closing the gaps first makes the given indexes count only live objects and keeps positions
    // dense.
    closeDrawingOrderGaps();
    // One merge: each new object goes where inserting them one by one, in the order
    // given, would put it (past the end: at the end).
    std::vector<Registration*> order;
    order.reserve(drawingOrder_.size() + objects.size());
    std::vector<ZPLayoutGridItem*> added;
    registry_.reserve(registry_.size() + objects.size());
    size_t kept = 0;
    for (const auto& [index, object] : objects) {
        if (object == nullptr || isObjectRegistered(object.get()))
            continue;
        // Existing objects are copied until the merged list reaches the wanted index. For [A,B,C]
        // with (1,X),(3,Y): X gives [A,X]; Y copies B and gives [A,X,B,Y]; the tail then adds C,
        // leaving X at 1 and Y at 3.
        while (order.size() < index && kept < drawingOrder_.size())
            order.push_back(drawingOrder_[kept++]);
        Registration* registration = registerObject(object, delegateFrame(object.get()));
        // A position that is not ascending goes where it says all the same.
        order.insert(order.begin() + std::ptrdiff_t(std::min(index, order.size())), registration);
        added.push_back(registration);
    }
    // Nothing was new, so drawingOrder_ stays as it was, apart from its gaps having been closed.
    if (added.empty())
        return;
    grid_.insertMany(added);
    order.insert(order.end(), drawingOrder_.begin() + std::ptrdiff_t(kept), drawingOrder_.end());
    drawingOrder_ = std::move(order);
    // Every position after the merge point has shifted, so all of them are renumbered.
    for (size_t i = 0; i < drawingOrder_.size(); ++i)
        drawingOrder_[i]->position = i;
    for (const ZPLayoutGridItem* item : added)
        invalidateContent(item->frame);
}

void ZPLayoutView::unregister(ZPObject* object, Registration& registration) {
    // The grid entry and the drawing-order slot are reached through the registration, so both are
    // cleared before erase destroys it. The slot becomes a null gap, which keeps every other
    // position valid without shifting.
    grid_.remove(&registration);
    drawingOrder_[registration.position] = nullptr;
    ++drawingOrderGaps_;
    if (!accessibleObjects_.empty())
        accessibleObjects_.remove(object);
    // May destroy the object when the registration held the last reference.
    registry_.erase(object);
}

// Drops the null gaps and renumbers. [A, null, B] becomes [A, B], and B's position goes from 2 to
// 1.
void ZPLayoutView::closeDrawingOrderGaps() {
    if (drawingOrderGaps_ == 0)
        return;
    drawingOrder_.erase(std::remove(drawingOrder_.begin(), drawingOrder_.end(), nullptr),
                        drawingOrder_.end());
    for (size_t i = 0; i < drawingOrder_.size(); ++i)
        drawingOrder_[i]->position = i;
    drawingOrderGaps_ = 0;
}

void ZPLayoutView::removeObject(ZPObject* object) {
    Registration* found = registry_.find(object);
    if (found == nullptr)
        return;
    // Invalidation uses the recorded frame, so it has to happen before unregister discards that
    // frame.
    invalidateContent(found->frame);
    selection_.remove(object);
    noteReferenceObject();
    unregister(object, *found);
    // Gaps are closed only once they exceed half the slots. With 10 slots, the sixth gap gives 12
    // > 10 and triggers the close.
    if (2 * drawingOrderGaps_ > drawingOrder_.size())
        closeDrawingOrderGaps();
}

void ZPLayoutView::removeObjects(const std::vector<ZPObject*>& objects) {
    // As with removeObject, an object that is not registered keeps its selection.
    std::vector<ZPObject*> registered;
    registered.reserve(objects.size());
    for (ZPObject* object : objects)
        if (isObjectRegistered(object))
            registered.push_back(object);
    // One removal from the selection for the whole batch, followed by a single recheck of the
    // reference object.
    selection_.removeEach(registered);
    noteReferenceObject();
    for (ZPObject* object : registered) {
        Registration* found = registry_.find(object); // gone when listed twice
        if (found == nullptr)
            continue;
        invalidateContent(found->frame);
        unregister(object, *found);
    }
    if (2 * drawingOrderGaps_ > drawingOrder_.size())
        closeDrawingOrderGaps();
}

void ZPLayoutView::noteObjectChangedFrame(ZPObject* object, const ZPRect& frame) {
    Registration* found = registry_.find(object);
    if (found == nullptr)
        return;
    Registration& registration = *found;
    // The bounds cache is dropped even for an unselected object, because the check costs less than
    // recomputing.
    selectedBoundsValid_ = false;
    // Both the recorded old frame and the new one are repainted. The grid refiles the object under
    // the edge form of the new frame.
    invalidateContent(registration.frame);
    grid_.update(&registration, edgeFrame(frame));
    invalidateContent(frame);
}

void ZPLayoutView::noteObjectsMovedBy(const std::vector<ZPObject*>& objects, float dx, float dy) {
    if (objects.size() <= manyObjects) {
        for (ZPObject* object : objects) {
            // Objects that are not registered are skipped. Each call to noteObjectChangedFrame
            // also drops the selected-bounds cache.
            if (const Registration* found = registry_.find(object))
                noteObjectChangedFrame(object, ZPOffsetRect(found->frame, dx, dy));
        }
        return;
    }
    // Thousands of rectangles would merge into the boxes around where they were and are
    // anyway: those two are invalidated once.
    ZPRect before, after;
    bool first = true;
    for (ZPObject* object : objects) {
        Registration* found = registry_.find(object);
        if (found == nullptr)
            continue;
        const ZPRect moved = edgeFrame(ZPOffsetRect(found->frame, dx, dy));
        // first makes the first registered object seed both unions. If every object is
        // unregistered, nothing is invalidated and the cache is left alone.
        before = first ? found->frame : ZPUnionRect(before, found->frame);
        after = first ? moved : ZPUnionRect(after, moved);
        first = false;
        grid_.update(found, moved);
    }
    if (first)
        return;
    // The box of a selection moved as a whole moves with it.
    if (selectedBoundsValid_ && objects == selection_.objects())
        selectedBoundsCache_ = ZPOffsetRect(selectedBoundsCache_, dx, dy);
    else
        selectedBoundsValid_ = false;
    invalidateContent(before);
    invalidateContent(after);
}

bool ZPLayoutView::isObjectRegistered(ZPObject* object) const {
    return registry_.find(object) != nullptr;
}

std::vector<ZPObject*> ZPLayoutView::registeredObjects() const {
    std::vector<ZPObject*> objects;
    objects.reserve(registry_.size());
    // Gaps are skipped here rather than closed, because this method is const.
    for (const Registration* registration : drawingOrder_)
        if (registration != nullptr)
            objects.push_back(registration->object.get());
    return objects;
}

ZPRect ZPLayoutView::nodeFrameForObject(ZPObject* object) const {
    const Registration* found = registry_.find(object);
    return found == nullptr ? ZPRect{} : found->frame;
}

ZPObject* ZPLayoutView::registeredObjectAtIndex(size_t index) {
    // The gaps are closed so that index counts only live objects, which is why this method is not
    // const.
    closeDrawingOrderGaps();
    return index < drawingOrder_.size() ? drawingOrder_[index]->object.get() : nullptr;
}

std::ptrdiff_t ZPLayoutView::indexOfRegisteredObject(ZPObject* object) {
    const Registration* found = registry_.find(object);
    if (found == nullptr)
        return -1;
    // Closing the gaps renumbers positions in place; found stays valid because registrations do
    // not move, and its position is then dense.
    closeDrawingOrderGaps();
    return std::ptrdiff_t(found->position);
}

ZPLayoutView::Registration* ZPLayoutView::registrationAtPoint(ZPPoint point) const {
    std::vector<ZPLayoutGridItem*> found;
    grid_.itemsAtPoint(point, found);
    Registration* topmost = nullptr;
    for (ZPLayoutGridItem* item : found) {
        auto* registration = static_cast<Registration*>(item);
        // Positions grow with drawing order even while gaps exist, so the highest one among the
        // grid's hits is the topmost object, without closing the gaps.
        if (topmost == nullptr || registration->position > topmost->position)
            topmost = registration;
    }
    return topmost;
}

ZPObject* ZPLayoutView::objectAtPoint(ZPPoint point) const {
    const Registration* registration = registrationAtPoint(point);
    return registration != nullptr ? registration->object.get() : nullptr;
}

// --- Selection ---

bool ZPLayoutView::isObjectSelected(ZPObject* object) const {
    return selection_.contains(object);
}

bool ZPLayoutView::selectionIsOwned() const {
    return delegate_ != nullptr && delegate_->respondsToSelectObjects();
}

void ZPLayoutView::selectObjectByExtendingSelection(ZPObject* object, bool extend) {
    if (object == nullptr)
        return;
    if (selectionIsOwned()) {
        // When the delegate owns the selection, the view only proposes a list. Its own selection
        // changes only if the delegate answers through followSelection.
        std::vector<ZPObject*> wanted = extend ? selection_.objects() : std::vector<ZPObject*>{};
        wanted.push_back(object);
        delegate_->selectObjects(wanted);
        return;
    }
    if (!extend)
        deselectAllObjects();
    selection_.append(object);
    // Only the object's marks change, so this uses setNeedsDisplayInRect rather than
    // invalidateContent.
    setNeedsDisplayInRect(delegateFrame(object));
    noteReferenceObject();
    noteAccessibleSelection();
}

void ZPLayoutView::deselectObject(ZPObject* object) {
    if (object == nullptr)
        return;
    if (selectionIsOwned()) {
        std::vector<ZPObject*> wanted = selection_.objects();
        // Every occurrence of the object is removed from the proposed list.
        wanted.erase(std::remove(wanted.begin(), wanted.end(), object), wanted.end());
        delegate_->selectObjects(wanted);
        return;
    }
    selection_.remove(object);
    setNeedsDisplayInRect(delegateFrame(object));
    noteReferenceObject();
    noteAccessibleSelection();
}

void ZPLayoutView::deselectAllObjects() {
    if (selectionIsOwned()) {
        delegate_->selectObjects({});
        return;
    }
    // Each selected frame is invalidated before the list is cleared, while it can still be read.
    for (ZPObject* object : selection_.objects())
        setNeedsDisplayInRect(delegateFrame(object));
    selection_.clear();
    noteReferenceObject();
    noteAccessibleSelection();
}

void ZPLayoutView::setSelectedObjects(const std::vector<ZPObject*>& objects) {
    if (selectionIsOwned())
        delegate_->selectObjects(objects);
    else
        followSelection(objects);
}

void ZPLayoutView::followSelection(const std::vector<ZPObject*>& objects) {
    // An identical list in the same order changes nothing: no redraw and no accessibility note.
    if (objects == selection_.objects())
        return;
    for (ZPObject* object : selection_.objects())
        setNeedsDisplayInRect(delegateFrame(object));
    selection_.clear();
    for (ZPObject* object : objects) {
        if (object == nullptr)
            continue;
        selection_.append(object);
        setNeedsDisplayInRect(delegateFrame(object));
    }
    noteReferenceObject();
    noteAccessibleSelection();
}

int32_t ZPLayoutView::numberOfSelectedObjects() const {
    return static_cast<int32_t>(selection_.size());
}

// --- Delegate ---

void ZPLayoutView::setDelegate(ZPLayoutViewDelegate* delegate) {
    if (delegate == delegate_)
        return;
    if (delegate == nullptr || !delegate->respondsToFrameForObject())
        return;
    delegate_ = delegate;
    // The delegate draws the objects, so the backing image painted by the previous delegate is
    // stale.
    backing_.invalidateAll();
}

ZPRect ZPLayoutView::delegateFrame(ZPObject* object) {
    // Without a delegate, frames are the zero rectangle.
    return delegate_ != nullptr ? delegate_->frameForObject(object) : ZPRect{};
}

// --- Guides ---

bool ZPLayoutView::showsVerticalGuide() const {
    return (flags_ & ZPShowsVerticalGuide) != 0;
}

void ZPLayoutView::setShowsVerticalGuide(bool shows) {
    // Only this bit is set or cleared. Flags 0x5 (vertical guide and ResizeLeft) become 0x4 when
    // the guide is hidden, keeping ResizeLeft.
    flags_ = shows ? (flags_ | ZPShowsVerticalGuide) : (flags_ & ~uint32_t(ZPShowsVerticalGuide));
}

bool ZPLayoutView::showsHorizontalGuide() const {
    return (flags_ & ZPShowsHorizontalGuide) != 0;
}

void ZPLayoutView::setShowsHorizontalGuide(bool shows) {
    flags_ =
        shows ? (flags_ | ZPShowsHorizontalGuide) : (flags_ & ~uint32_t(ZPShowsHorizontalGuide));
}
