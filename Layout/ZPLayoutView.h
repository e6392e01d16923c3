// A canvas for rectangular objects whose frames its delegate owns. It keeps a
// registry of the objects it shows (each filed in a grid that answers clicks and
// painting), an ordered selection, draws the objects through its delegate with
// selection marks over them, and lets the user select, move, resize and delete objects
// with the mouse and the keyboard.
#pragma once

#include "ZPAccessibleIds.h"
#include "ZPCanvasBackingImage.h"
#include "ZPEvent.h"
#include "ZPGeometry.h"
#include "ZPGeometryQt.h"
#include "ZPIdentityMap.h"
#include "ZPLayoutGrid.h"
#include "ZPLayoutSelection.h"
#include "ZPObject.h"
#include "ZPSnapping.h"

#include <QBasicTimer>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ZPLayoutViewDelegate;

// Posted on ZPNotificationCenter::defaultCenter(). The `object` of the two selection
// notifications is the posting view as `static_cast<const void*>(ZPLayoutView*)`; the
// `object` of the deletion notification is the deleted object as
// `static_cast<const void*>(ZPObject*)` (convert a subclass pointer to ZPObject* before
// comparing). The deleted object is no longer registered when its notification
// arrives and may already be destroyed if nobody else owns it.
inline constexpr char ZPLayoutViewSelectionIsChangingNotification[] =
    "ZPLayoutViewSelectionIsChangingNotification";
inline constexpr char ZPLayoutViewSelectionDidChangeNotification[] =
    "ZPLayoutViewSelectionDidChangeNotification";
inline constexpr char ZPLayoutViewDidDeleteObjectNotification[] =
    "ZPLayoutViewDidDeleteObjectNotification";

// What a mouse drag currently does.
enum ZPDragOperation : int32_t {
    ZPDragNone = 0,
    ZPDragSelect = 1, // selection box
    ZPDragMove = 2,   // move the selected objects
    ZPDragResize = 3, // resize the clicked object
};

// Bits of ZPLayoutView::flags().
enum ZPLayoutViewFlag : uint32_t {
    ZPShowsVerticalGuide = 0x1,
    ZPShowsHorizontalGuide = 0x2,
    ZPResizeLeft = 0x4,
    ZPResizeRight = 0x8,
    ZPResizeTop = 0x10,
    ZPResizeBottom = 0x20,
};

class ZPLayoutView : public QWidget {
    Q_OBJECT

public:
    // Width of the band along each edge of a selected object in which a plain click
    // starts a resize instead of a move.
    static constexpr float edgeBand = 4.0f;
    // Distance one arrow-key press moves the selected objects; with Shift, largeNudge.
    static constexpr float nudge = 1.0f;
    static constexpr float largeNudge = 10.0f;
    // Side of the square resize handles outside a selected object's corners and edge
    // midpoints, in screen pixels, and the width of its outline just outside its frame.
    static constexpr float handleSize = 6.0f;
    static constexpr float outlineWidth = 2.0f;
    // How near (in screen pixels) a dragged edge or centre must come to another's to snap.
    static constexpr float guideReach = 4.0f;
    static constexpr float minimumZoom = 0.25f;
    static constexpr float maximumZoom = 8.0f;

    explicit ZPLayoutView(QWidget* parent = nullptr);
    // Unregisters every object silently (no delegate call, no notification).
    ~ZPLayoutView() override;

    // Registry. The view holds a reference to each registered object.
    // addObject ignores null and objects already registered.
    void addObject(std::shared_ptr<ZPObject> object);
    // Ignored for objects not registered; a selected object leaves the selection
    // silently.
    void removeObject(ZPObject* object);
    // Batch forms, for loading, deleting and undoing many objects at once.
    // addObjects appends in the given order, skipping null and registered objects.
    void addObjects(const std::vector<std::shared_ptr<ZPObject>>& objects);
    // Registers each object at its position in the drawing order, counted once all are
    // in: the positions are ascending and the objects not registered yet.
    void insertObjectsAtIndexes(
        const std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>>& objects);
    // Unregisters each registered object, silently (as removeObject does).
    void removeObjects(const std::vector<ZPObject*>& objects);
    // Tells the view the object's new frame (the delegate already holds it). The only
    // way the view learns of a frame change; ignored for objects not registered.
    void noteObjectChangedFrame(ZPObject* object, const ZPRect& frame);
    // The same for objects that all moved by (dx, dy) from the frames the view recorded,
    // in one pass.
    void noteObjectsMovedBy(const std::vector<ZPObject*>& objects, float dx, float dy);
    bool isObjectRegistered(ZPObject* object) const;
    // What a click at `point` meets: the topmost registered object (the last in drawing
    // order) whose node frame contains the point (ZPPointInRect), or null.
    ZPObject* objectAtPoint(ZPPoint point) const;
    // The registered objects in registration order (the drawing order: later on top).
    std::vector<ZPObject*> registeredObjects() const;
    // The frame the view last recorded for a registered object (what hit testing and
    // drawing use); the zero rectangle for an object not registered.
    ZPRect nodeFrameForObject(ZPObject* object) const;
    // The registered objects one at a time, as a screen reader walks them: how many, the
    // one at a place in the drawing order (null past the end), and the place of one (-1 for
    // an object not registered).
    size_t numberOfRegisteredObjects() const { return registry_.size(); }
    ZPObject* registeredObjectAtIndex(size_t index);
    std::ptrdiff_t indexOfRegisteredObject(ZPObject* object);

    // Selection: ordered, holds no references, accepts any non-null object. These
    // operations post no notification; only clicks do. When the delegate keeps the
    // selection (respondsToSelectObjects), each of them and each gesture asks the delegate
    // for the selection it would make, and the view's selection changes only when the
    // delegate answers through followSelection().
    bool isObjectSelected(ZPObject* object) const;
    void selectObjectByExtendingSelection(ZPObject* object, bool extend);
    void deselectObject(ZPObject* object);
    void deselectAllObjects();
    // Makes `objects` (null ones left out) the selection, in their order.
    void setSelectedObjects(const std::vector<ZPObject*>& objects);
    int32_t numberOfSelectedObjects() const;
    // The selection itself, in the order objects were added to it.
    const std::vector<ZPObject*>& selectedObjects() const { return selection_.objects(); }
    // Shows `objects` (null ones left out) as the selection, without asking the delegate:
    // how the owner of the selection tells the view what it keeps.
    void followSelection(const std::vector<ZPObject*>& objects);
    // The object a screen reader takes as the one being worked on: the one last selected,
    // or null.
    ZPObject* currentObject() const;
    // The accessible interfaces made for its objects so far (ZPLayoutObjectAccessible),
    // each deleted when its object leaves.
    ZPAccessibleIds& accessibleObjects() { return accessibleObjects_; }

    // Not owned. setDelegate ignores a delegate that does not respond to frameForObject,
    // null included, so once set a delegate is replaced but never cleared.
    ZPLayoutViewDelegate* delegate() const { return delegate_; }
    void setDelegate(ZPLayoutViewDelegate* delegate);

    // Guides only store values: nothing draws, snaps to or invalidates for them.
    bool showsVerticalGuide() const;
    void setShowsVerticalGuide(bool shows);
    bool showsHorizontalGuide() const;
    void setShowsHorizontalGuide(bool shows);
    float verticalGuidePosition() const { return guideConvergencePoint_.x; }
    void setVerticalGuidePosition(float position) { guideConvergencePoint_.x = position; }
    float horizontalGuidePosition() const { return guideConvergencePoint_.y; }
    void setHorizontalGuidePosition(float position) { guideConvergencePoint_.y = position; }
    ZPPoint guideConvergencePoint() const { return guideConvergencePoint_; }
    void setGuideConvergencePoint(ZPPoint point) { guideConvergencePoint_ = point; }

    // Screen pixels per unit, minimumZoom..maximumZoom. The view's own coordinates (every
    // frame, event location and drag) stay in units; its owner sizes the widget to
    // canvasSize() times the zoom. The edge bands and handles keep their size on screen.
    float zoom() const { return zoom_; }
    void setZoom(float zoom);
    // The size of the canvas in units (the dialog's): its edges and centre lines are
    // lines a drag snaps to. Until set, the widget's size at the present zoom.
    ZPSize canvasSize() const;
    void setCanvasSize(ZPSize size);

    // Grid: drawn under the objects when shown; a move drag snaps the selection's
    // top-left corner to it, and a resize the moving edge, when snapping is on. Arrow
    // keys never snap.
    bool showsGrid() const { return showsGrid_; }
    void setShowsGrid(bool shows);
    float gridStep() const { return gridStep_; }
    void setGridStep(float step);
    bool snapsToGrid() const { return snapsToGrid_; }
    void setSnapsToGrid(bool snaps) { snapsToGrid_ = snaps; }
    // Smart guides: while moving or resizing (Alt not held), an edge or centre line of the
    // dragged objects within guideReach pixels of one of another object or of the canvas
    // snaps to it, and the lines it met are drawn until the drag ends.
    bool usesSmartGuides() const { return usesSmartGuides_; }
    void setUsesSmartGuides(bool uses) { usesSmartGuides_ = uses; }
    // The guides of the drag in progress.
    const std::vector<ZPGuide>& activeGuides() const { return activeGuides_; }

    // The resize edges (ZPResizeLeft…) a plain mouse-down at `point` would start on a
    // selected object, and that object: inside a selected object (the topmost there) by
    // its edge bands, elsewhere by the handles of the selected objects; none (0) for a
    // point that would move, select or start a box.
    uint32_t resizeEdgesAtPoint(ZPPoint point, ZPObject** object = nullptr) const;

    // Editing entry points; the Qt event handlers translate into these.
    void mouseDown(const ZPEvent& event);
    void mouseDragged(const ZPEvent& event);
    void mouseUp(const ZPEvent& event);
    void keyDown(const ZPEvent& event);

    // Editing state, read-only.
    ZPDragOperation dragOperation() const { return dragOperation_; }
    uint32_t flags() const { return flags_; }
    ZPPoint selectionPoint() const { return selectionPoint_; }
    ZPRect selectionBox() const { return selectionBox_; }
    // The object under the last mouse-down that hit one; null after mouse-up.
    ZPObject* clickedObject() const { return clickedObject_; }
    // What a drag in progress moves: the selected objects' bounding box while moving, the
    // clicked object's frame while resizing; the zero rectangle otherwise.
    ZPRect draggedFrame() const;
    // Counts mouse-downs and key-downs: every frame change made within one gesture (a
    // whole drag, one key press) sees the same number, so an owner can take them as one
    // edit.
    uint64_t gestureSerial() const { return gestureSerial_; }

    // Paints `area`: background, the grid when shown, each registered object meeting it,
    // the marks of the selected objects, then the guides of a drag and the selection box
    // while a box drag is in progress. `painter` draws in units.
    void drawRect(const ZPRect& area, QPainter& painter);

    // Asks the owner to scroll the registered ones of `objects` into view, as much of them
    // as fits (revealRequested with their bounding box).
    void revealObjects(const std::vector<ZPObject*>& objects);
    // How near (in pixels) the edge of the shown part of the view a held drag scrolls, and
    // how often.
    static constexpr int autoScrollBand = 16;
    static constexpr int autoScrollMilliseconds = 30;

signals:
    // The user asked for a context menu at `location` (in units; from the keyboard, the
    // middle of the first selected object, or of the view's shown part), to be shown at
    // `screen` (global pixels). The owner decides what it holds.
    void contextMenuRequested(ZPPoint location, QPoint screen);
    // Where the pointer is over the view, in units, as it moves (dragging or not).
    void pointerMoved(ZPPoint location);
    void pointerLeft();
    void zoomChanged(float zoom);
    // Ctrl+wheel over the view: `steps` notches up (positive) or down, at `position` in
    // the widget's pixels.
    void zoomRequested(int steps, QPointF position);
    // Tab selected an object that the owner may have to scroll into view (or the owner
    // asked to reveal objects); its frame, in the widget's pixels.
    void revealRequested(QRect pixels);
    // A drag or selection box is held at the edge of the part of the view that is shown:
    // the owner scrolls the view by `pixels` (towards that edge) if it can.
    void scrollRequested(QPoint pixels);

protected:
    // Marks a rectangle for redrawing; every invalidation of the view goes through here.
    // The rectangles of one event are gathered into a few and handed to Qt together,
    // at the end of the event (or, outside one, when control returns to the event loop).
    virtual void setNeedsDisplayInRect(const ZPRect& rect);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The owner scrolled the view: the pointer now lies over another point of it.
    void moveEvent(QMoveEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // A new palette, font or style changes how every object looks; a hidden view keeps
    // no painted objects.
    void changeEvent(QEvent* event) override;
    // A focus change repaints nothing (nothing shows the focus); a listening screen reader
    // hears which object is current once the view has the keys.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Tab and Shift+Tab select the next and previous object instead of moving the focus.
    bool focusNextPrevChild(bool next) override;

private:
    ZPRect delegateFrame(ZPObject* object);
    // Whether the delegate keeps the selection and the view only follows it.
    bool selectionIsOwned() const;
    void postSelectionIsChanging();
    void postSelectionDidChange();
    void moveSelectedObjects(float dx, float dy);
    void resizeClickedObject(ZPPoint location);
    void deleteSelectedObjects();
    void selectObjectsInBox(bool extend);
    // Tells a listening screen reader of the new selection and, when the view has the
    // keys, of the current object; nothing at all while none listens.
    void noteAccessibleSelection();
    void noteAccessibleFocus();
    // Lets Qt make the view's accessible interface. A member defined with that interface
    // (ZPLayoutViewAccessible.cpp), so that this file need not include its header, which
    // includes this one.
    static void installAccessibility();

    // One registered object: a reference to it, its place in the drawing order, and its
    // entry in the grid, filed under its node frame.
    struct Registration : ZPLayoutGridItem {
        std::shared_ptr<ZPObject> object;
        size_t position = 0; // index in drawingOrder_
    };
    // A frame as its edges give it back, which is what the view reports and files.
    static ZPRect edgeFrame(const ZPRect& frame);
    Registration* registrationAtPoint(ZPPoint point) const;
    Registration* registerObject(std::shared_ptr<ZPObject> object, const ZPRect& frame);
    void unregister(ZPObject* object, Registration& registration);
    void closeDrawingOrderGaps();
    // The registrations whose node frames meet any of `areas`, in drawing order.
    std::vector<Registration*> registrationsMeeting(const std::vector<ZPRect>& areas);

    void flushInvalidation();
    // Marks a rectangle for redrawing because what the objects there look like changed
    // (added, removed, moved, resized, edited), not only their marks.
    void invalidateContent(const ZPRect& rect);
    // Joins widget pixels to the rectangles handed to Qt at the end of the event.
    void invalidatePixels(const QRect& pixels);
    void drawAreas(const std::vector<ZPRect>& areas, QPainter& painter);
    // The two layers of a paint: the background, grid and objects, and what is drawn over
    // them (the selection's marks, a drag's guides, the selection box).
    void drawObjects(const std::vector<ZPRect>& areas, QPainter& painter);
    void drawOverObjects(const std::vector<ZPRect>& areas, QPainter& painter);
    // Paints the objects of `region` from the backing image, bringing it up to date
    // first; false when it cannot be used there, and nothing was painted.
    bool drawObjectsFromBacking(const QRegion& region, QPainter& painter);
    // Gives a painter on an image the pen, background, font and direction a painter on
    // the view starts with, so that objects drawn there look as drawn on the view.
    void takeViewPainterDefaults(QPainter& painter) const;
    // The selection marks of a paint, by colour: outlines, handle borders, and the insides
    // of hollow and filled (reference) handles.
    struct MarkRects {
        std::vector<QRectF> outline, border, hollow, filled;
    };
    void addSelectionMarks(const ZPRect& frame, bool reference, MarkRects& marks) const;
    void drawMarksOfSelection(const std::vector<ZPRect>& areas, QPainter& painter);
    // The object the Arrange commands follow, marked apart: the first selected of two or
    // more. Redraws the old and the new one when it changes.
    ZPObject* referenceObject() const;
    void noteReferenceObject();
    // Painting at a zoom other than 1, and the widget's pixels that show a rectangle of
    // units (with the marks around it).
    void paintZoomed(const QRect& exposed, QPainter& painter);
    QRect pixelsOfRect(const ZPRect& rect) const;
    void drawGrid(const ZPRect& area, QPainter& painter);
    void drawGuides(QPainter& painter);
    // The area a selected object's marks cover: its frame and what lies around it.
    ZPRect markedFrame(const ZPRect& frame) const;
    // The handles of a frame: four corners, then four edge midpoints, and their edges.
    struct Handle {
        ZPRect rect;
        uint32_t edges;
    };
    std::vector<Handle> handlesOfFrame(const ZPRect& frame) const;
    // Selecting by keys: the next (previous) object after (before) the selection in the
    // drawing order, or none.
    void selectAdjacentObject(bool next);
    void clearSelectionByKey();
    // Snapping: lines of the other objects and the canvas, taken at a drag's first event.
    void beginSnapping();
    ZPSnapRules snapRules(const ZPEvent& event) const;
    void setActiveGuides(std::vector<ZPGuide> guides);
    void snapMoveSelectedObjects(const ZPEvent& event);
    ZPPoint snapResizePoint(ZPPoint point, const ZPEvent& event);
    void updateCursor(ZPPoint location);
    // The resize edges of a plain click at `p` on a selected object of frame `f` by its
    // edge bands; 0 in its move area.
    uint32_t bandEdges(const ZPRect& f, ZPPoint p) const;
    // The edges of the handle of a selected object at `p`, and that object; 0 for none.
    uint32_t handleEdgesAtPoint(ZPPoint p, ZPObject** object) const;
    // Qt's pointer positions in units: where the pixel under the pointer begins, and the
    // whole unit it lies in.
    ZPPoint pixelInUnits(const QPointF& position) const;
    ZPPoint unitAt(const QPointF& position) const;
    void drawSelectionBox(QPainter& painter);
    // A drag's pointer at `position` (the widget's pixels), from Qt or after scrolling.
    void dragTo(const QPointF& position, Qt::KeyboardModifiers modifiers);
    // Holds a drag's pointer move while the previous step waits to be painted (answers
    // whether it did); the held move is applied after that paint, or a frame later at
    // the latest, or before the button is released.
    bool holdDragMove(const QPointF& position);
    void applyHeldDragMove();
    void noteDragStepPainted();
    // Where the pointer was last seen, for scrolls that move the view under it.
    void notePointer(const QPointF& globalPosition);
    // Starts or stops auto-scrolling as the pointer of a drag is at the shown part's edge.
    void followDragToEdge();
    // How far to scroll for a pointer at `position`: none away from the edges.
    QPoint autoScrollStep(const QPointF& position) const;

    ZPLayoutViewDelegate* delegate_ = nullptr;
    ZPLayoutSelection selection_;
    // Lookup by identity (a registration stays where it is until erased).
    ZPIdentityMap<Registration> registry_;
    // The drawing order; a removal leaves a gap (null), closed once gaps are half of it.
    std::vector<Registration*> drawingOrder_;
    size_t drawingOrderGaps_ = 0;
    ZPLayoutGrid grid_;
    // Invalidated rectangles not yet handed to Qt, at most a few.
    std::vector<QRect> dirtyRects_;
    bool flushQueued_ = false;
    // The objects as last painted, for repaints of the marks alone.
    ZPCanvasBackingImage backing_;
    uint32_t flags_ = 0;
    ZPPoint guideConvergencePoint_;
    ZPDragOperation dragOperation_ = ZPDragNone;
    ZPPoint selectionPoint_;
    ZPRect selectionBox_;
    ZPObject* clickedObject_ = nullptr;
    uint64_t gestureSerial_ = 0;
    // Whether the current box drag has spanned a box yet (a click alone selects nothing).
    bool boxSpanned_ = false;

    float zoom_ = 1.0f;
    ZPSize canvasSize_;
    bool canvasSizeSet_ = false;
    bool showsGrid_ = false;
    float gridStep_ = 8.0f;
    bool snapsToGrid_ = false;
    bool usesSmartGuides_ = false;
    // Snapping during a drag: the lines to snap to; for a move, the selection's bounding
    // box at mouse-down, how far the pointer has gone and how far the objects have; for a
    // resize, where the pointer grabbed the moving edges (a handle lies outside them).
    ZPSnapLines snapLines_;
    // The selected objects' bounding box, kept while it is valid: the status of a drag asks
    // for it at every step.
    mutable ZPRect selectedBoundsCache_;
    mutable bool selectedBoundsValid_ = false;
    bool snappingBegun_ = false;
    ZPRect dragStartBox_;
    ZPPoint dragPointerOffset_;
    ZPPoint dragAppliedOffset_;
    ZPPoint resizeGrabOffset_;
    std::vector<ZPGuide> activeGuides_;
    // The reference object as last drawn; held by identity only, never reached.
    ZPObject* markedReference_ = nullptr;

    // Qt gives positions, not deltas: the last pointer position of the current drag.
    QPointF lastMousePosition_;
    bool leftButtonDown_ = false;
    // Eighths of a degree of Ctrl+wheel turned but not yet a whole notch.
    int wheelRemainder_ = 0;
    // The pointer as last seen over the view (global), whether it is over it, the
    // modifiers held in the drag, and the timer that scrolls a drag held at an edge.
    QPointF lastGlobalPosition_;
    bool pointerInside_ = false;
    Qt::KeyboardModifiers dragModifiers_;
    QBasicTimer autoScrollTimer_;
    // Drag pacing: whether the last drag step's invalidation is still to be painted, and
    // the latest pointer move held meanwhile.
    static constexpr int heldDragMilliseconds = 16;
    bool stepAwaitsPaint_ = false;
    bool dragIsHeld_ = false;
    QPointF heldDragPosition_;
    QBasicTimer heldDragTimer_;
    // Empty until a screen reader asks for an object.
    ZPAccessibleIds accessibleObjects_;
};
