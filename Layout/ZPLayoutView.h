// A canvas for rectangular objects whose frames its delegate owns. It keeps a
// registry of the objects it shows (each with a node in a layout web, and filed in a
// grid that answers clicks and painting), an ordered selection, draws the objects
// through its delegate with selection marks over them, and lets the user select, move,
// resize and delete objects with the mouse and the keyboard.
#pragma once

#include "ZPEvent.h"
#include "ZPGeometry.h"
#include "ZPGeometryQt.h"
#include "ZPLayoutGrid.h"
#include "ZPLayoutSelection.h"
#include "ZPObject.h"

#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class ZPLayoutViewDelegate;

struct ZPLayoutNode;
struct ZPLayoutWeb;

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

    explicit ZPLayoutView(QWidget* parent = nullptr);
    // Unregisters every object silently (no delegate call, no notification).
    ~ZPLayoutView() override;

    // Registry. The view's node holds a reference to each registered object.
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
    bool isObjectRegistered(ZPObject* object) const;
    // What a click at `point` meets: the topmost registered object (the last in drawing
    // order) whose node frame contains the point (ZPPointInRect), or null.
    ZPObject* objectAtPoint(ZPPoint point) const;
    // The registered objects in registration order (the drawing order: later on top).
    std::vector<ZPObject*> registeredObjects() const;
    // The frame the view last recorded for a registered object (what hit testing and
    // drawing use); the zero rectangle for an object not registered.
    ZPRect nodeFrameForObject(ZPObject* object) const;

    // Selection: ordered, holds no references, accepts any non-null object. These
    // operations post no notification; only clicks do.
    bool isObjectSelected(ZPObject* object) const;
    void selectObjectByExtendingSelection(ZPObject* object, bool extend);
    void deselectObject(ZPObject* object);
    void deselectAllObjects();
    // Makes `objects` (null ones left out) the selection, in their order.
    void setSelectedObjects(const std::vector<ZPObject*>& objects);
    int32_t numberOfSelectedObjects() const;
    // The selection itself, in the order objects were added to it.
    const std::vector<ZPObject*>& selectedObjects() const { return selection_.objects(); }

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
    // Counts mouse-downs and key-downs: every frame change made within one gesture (a
    // whole drag, one key press) sees the same number, so an owner can take them as one
    // edit.
    uint64_t gestureSerial() const { return gestureSerial_; }

    // Paints `area`: background, each registered object meeting it with its marks right
    // after it, then the selection box while a box drag is in progress.
    void drawRect(const ZPRect& area, QPainter& painter);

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

private:
    ZPRect delegateFrame(ZPObject* object);
    void postSelectionIsChanging();
    void postSelectionDidChange();
    void moveSelectedObjects(float dx, float dy);
    void resizeClickedObject(ZPPoint location);
    void deleteSelectedObjects();
    void selectObjectsInBox(bool extend);

    // One registered object: its node in the web, its place in the drawing order, and
    // its entry in the grid, filed under the node's frame.
    struct Registration : ZPLayoutGridItem {
        ZPLayoutNode* node = nullptr;
        size_t position = 0; // index in drawingOrder_
    };
    Registration* registrationAtPoint(ZPPoint point) const;
    Registration* registerObject(std::shared_ptr<ZPObject> object, const ZPRect& frame);
    void fileInWeb(const std::vector<Registration*>& added);
    void unregister(ZPObject* object, Registration& registration);
    void closeDrawingOrderGaps();
    // The registrations whose node frames meet any of `areas`, in drawing order.
    std::vector<Registration*> registrationsMeeting(const std::vector<ZPRect>& areas);

    void flushInvalidation();
    void drawAreas(const std::vector<ZPRect>& areas, QPainter& painter);
    void drawSelectionMarks(const ZPRect& frame, const QColor& tint, const QColor& outline,
                            QPainter& painter);
    void drawSelectionBox(QPainter& painter);

    ZPLayoutViewDelegate* delegate_ = nullptr;
    ZPLayoutSelection selection_;
    // Lookup by identity (node-based: a registration stays where it is until erased).
    std::unordered_map<ZPObject*, Registration> registry_;
    // The drawing order; a removal leaves a gap (null), closed once gaps are half of it.
    std::vector<Registration*> drawingOrder_;
    size_t drawingOrderGaps_ = 0;
    ZPLayoutWeb* web_ = nullptr;
    ZPLayoutGrid grid_;
    // Invalidated rectangles not yet handed to Qt, at most a few.
    std::vector<QRect> dirtyRects_;
    bool flushQueued_ = false;
    uint32_t flags_ = 0;
    ZPPoint guideConvergencePoint_;
    ZPDragOperation dragOperation_ = ZPDragNone;
    ZPPoint selectionPoint_;
    ZPRect selectionBox_;
    ZPObject* clickedObject_ = nullptr;
    uint64_t gestureSerial_ = 0;
    // Whether the current box drag has spanned a box yet (a click alone selects nothing).
    bool boxSpanned_ = false;

    // Qt gives positions, not deltas: the last pointer position of the current drag.
    QPointF lastMousePosition_;
    bool leftButtonDown_ = false;
};
