// The window side of one dialog document: builds its two windows (the hierarchy window
// with the list of controls, the contents window with the canvas and its status bar) and
// keeps them in step with the document's edit layer by following its signals. The
// document's window controllers own the windows once made; this object holds them weakly.
#pragma once

#include "ZPDialogEditTarget.h"
#include "ZPGeometry.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QTreeView;
class QWidget;
class ZPCanvasStatus;
class ZPContentsWindow;
class ZPControlListModel;
class ZPControlListPane;
class ZPDialogCanvasDelegate;
class ZPDialogEditLayer;
class ZPDialogSizeGrip;
class ZPLayoutView;
class ZPObject;
struct ZPNotification;

// The zoom `steps` levels above (below, for negative steps) `zoom`, up to the highest
// (lowest) level: 25 %, 33 %, 50 %, 67 %, 75 %, 100 %, 125 %, 150 %, 200 % … 800 %.
float ZPZoomLevelAfter(float zoom, int steps);

class ZPDialogDocumentWindows : public QObject {
    Q_OBJECT
public:
    // Builds both windows, not shown yet, sized to the dialog and placed on the screen.
    ZPDialogDocumentWindows(ZPDialogEditLayer& layer, ZPDialogCanvasDelegate& canvasDelegate);
    ~ZPDialogDocumentWindows() override;

    QWidget* heirarchyWindow() const;
    ZPContentsWindow* contentsWindow() const;
    QTreeView* controlList() const;
    ZPControlListModel* listModel() const;
    ZPLayoutView* layoutView() const;

    // Whether the windows are shown inside another window (the single window): the
    // contents window is then a page whose size is not the dialog's, and a grip on the
    // canvas resizes the dialog instead.
    void setEmbedded(bool embedded);
    // The hierarchy window's content (search field and list), taken out to be shown
    // elsewhere, and put back.
    QWidget* takeListPane();
    void restoreListPane(QWidget* pane);

    // Says `message` in the contents window's status line.
    void showStatusMessage(const QString& message) const;
    // Says why something the user asked for was not done: whole, in the contents window's
    // message bar, and short in its status line.
    void showRefusal(const QString& message) const;
    // Scrolls the canvas to show `objects` (a paste may land where it is scrolled away).
    void revealObjects(const std::vector<ZPObject*>& objects);

    // The canvas's zoom (1 is 100 %), kept within the canvas's limits. `anchor` is a point
    // of the canvas, in its own pixels, that stays where it is on the screen (the middle
    // of what is shown when none is given).
    float zoom() const;
    void setZoom(float zoom, std::optional<QPointF> anchor = std::nullopt);
    // As large as the window shows the whole dialog.
    void zoomToFit();

    // Notification handlers: the canvas's selection changed (this document becomes the
    // one worked in), the user resized the contents window (the dialog follows, as one
    // step), the canvas deleted an object.
    void updateSelection(const void* sender);
    void dialogChangedSize();
    void respondToObjectDeleted(const ZPNotification& notification);
    // The canvas asked for a context menu at `location` (units).
    void showCanvasContextMenu(ZPPoint location, QPoint screen);
    // Makes the contents window's content area `size` (as the canvas shows a dialog of
    // that size).
    void contentsWindowSetContentSize(ZPSize size);

private:
    // Makes the dialog `size` units large as one step (`merge` and `key` say which
    // steps join it); refuses a size whose edges the file cannot hold, with a message.
    bool resizeDialog(QSize size, ZPEditMerge merge, uint64_t key);
    void makeHeirarchyWindow();
    void makeContentsWindow();
    void placeWindows();
    void subscribe();
    void followEditLayer();
    // The size the canvas shows for a dialog of `size`: the dialog's, but where it has no
    // width or height, enough for the controls; the dialog itself stays as it is.
    ZPSize shownSize(ZPSize size) const;
    // The contents window follows the dialog's size.
    void showDialogSize();
    // The canvas's grid, snapping and guides as the shared settings say.
    void applyCanvasSettings();

    ZPDialogEditLayer& layer_;
    ZPDialogCanvasDelegate& canvasDelegate_;
    QPointer<QWidget> heirarchyWindow_;
    QPointer<ZPContentsWindow> contentsWindow_;
    QPointer<QTreeView> controlList_;
    QPointer<ZPLayoutView> layoutView_;
    QPointer<ZPControlListPane> listPane_;
    ZPCanvasStatus* canvasStatus_ = nullptr;
    QPointer<ZPDialogSizeGrip> sizeGrip_;
    // Where the contents window stood before it was embedded, to stand there again.
    QPoint standingPosition_;
};
