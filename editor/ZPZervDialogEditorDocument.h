// The window side of a dialog document: its hierarchy and contents windows, the
// canvas's delegate, and the edit commands of the Edit menu.
// Every change reaches the model through the document's edit layer; the canvas, the list
// and the shared inspector follow the layer's signals.
#pragma once

#include "ZPArrange.h"
#include "ZPContentsWindow.h"
#include "ZPDialogCanvasDelegate.h"
#include "ZPDialogEditLayer.h"
#include "ZPDocument.h"
#include "ZPLayoutView.h"
#include "ZPZervDialogDocument.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QUndoStack;
class ZPCanvasStatus;
class ZPControlListFilter;
class ZPControlListModel;
struct ZPNotification;

// The name of an arrangement, as its menu item and its step in the history show it.
QString ZPArrangementName(ZPArrangement arrangement);
// The zoom `steps` levels above (below, for negative steps) `zoom`, up to the highest
// (lowest) level: 25 %, 33 %, 50 %, 67 %, 75 %, 100 %, 125 %, 150 %, 200 % … 800 %.
float ZPZoomLevelAfter(float zoom, int steps);

class ZPZervDialogEditorDocument final : public ZPDocument, public ZPZervDialogDocument {
    Q_OBJECT
public:
    ZPZervDialogEditorDocument();
    ~ZPZervDialogEditorDocument() override;

    // Platform document.
    bool readFromData(const QByteArray& data, QString* error) override;
    bool dataOfType(QByteArray& data, QString* error) const override;
    // "zrv2" for a 'zrv2' file, else "zerv".
    QString fileExtension() const override;
    void makeWindowControllers() override;
    void close() override;

    // Windows, once made.
    QWidget* heirarchyWindow() const;
    ZPContentsWindow* contentsWindow() const { return contentsWindow_; }
    QTreeView* controlList() const { return controlList_; }
    ZPLayoutView* layoutView() const { return layoutView_; }

    // The history and the selection.
    ZPDialogEditLayer* editLayer() const { return editLayer_; }
    QUndoStack* undoStack() const;

    // Notification handlers.
    void updateSelection(const void* sender);
    void dialogChangedSize();
    void respondToObjectDeleted(const ZPNotification& notification);

    // Interface actions, each one step of the history.
    void newControl();
    // Deletes the canvas's selection, as the Delete key on the canvas does.
    void deleteSelection();
    void copy() const;
    void cut();
    void paste();
    void duplicate();
    void selectAll();
    bool hasSelection() const;
    // Says `message` in the contents window's status line.
    void showStatusMessage(const QString& message) const;

    // Arranges the selected controls, the first selected being the reference, as one step
    // named after the arrangement. Refused whole, with a message in the status line, when
    // a control would leave the range of coordinates the file can hold.
    bool canArrange(ZPArrangement arrangement) const;
    bool arrange(ZPArrangement arrangement);

    // The canvas's zoom (1 is 100 %), kept within the canvas's limits. `anchor` is a point
    // of the canvas, in its own pixels, that stays where it is on the screen (the middle
    // of what is shown when none is given).
    float zoom() const;
    void setZoom(float zoom, std::optional<QPointF> anchor = std::nullopt);
    // One step up or down the zoom levels; to 100 %; as large as the window shows whole.
    void zoomIn();
    void zoomOut();
    void zoomToActualSize();
    void zoomToFit();

protected:
    void contentsWindowSetContentSize(ZPSize size) override;
    void didRevert() override;
    bool hasUnsavedSteps() const override;
    void markStepsSaved() override;

private:
    void placeWindows(QWidget* heirarchy, QWidget* contents);
    // The size the canvas shows for a dialog of `size`: the dialog's, but where it has no
    // width or height, enough for the controls; the dialog itself stays as it is.
    ZPSize shownSize(ZPSize size) const;
    // The canvas's grid, snapping and guides as the shared settings say.
    void applyCanvasSettings();
    // Where a new or pasted group whose top-left corner is `origin` goes: snapped to the
    // grid when the settings say so.
    ZPPoint snappedToGrid(ZPPoint origin) const;
    void subscribe();
    void followEditLayer();
    // What the views do when the layer says the document changed.
    void controlsWereInserted(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsWereRemoved(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsWereChanged(const std::vector<ZPZervControl*>& controls);
    void controlsWereMoved(const std::vector<ZPZervControl*>& controls, int32_t dx, int32_t dy);
    void dialogWasChanged();
    void selectionWasChanged();
    // The list's selection as the layer's: what stays selected keeps its place, rows the
    // user added follow in list order.
    void takeListSelection();
    void showSelectionInList();
    // The list's rows as it shows them (through the search's filter while one is on): the
    // control of a row, the row of a control (invalid when the search hides it).
    ZPZervControl* controlAtListRow(int row) const;
    QModelIndex listIndexForControl(const ZPZervControl* control) const;
    void followListSelection();
    void filterList(const QString& text);
    // Runs `change` of the list's rows as the program's, then shows the selection again
    // where a search may have shown or hidden rows.
    void updateList(const std::function<void()>& change);
    void inspectSelection();
    // Pastes controls read from the clipboard (or a copy), offset by `offset` units.
    void pasteControls(const QMimeData* data, float offset, const QString& name);
    // This document as the canvas, the list and the inspector refer to it.
    const ZPObject* modelObject() const { return static_cast<const ZPZervDialogDocument*>(this); }
    bool inspectorShowsThisDocument() const;
    std::shared_ptr<ZPZervDialogEditorDocument> self();

    ZPDialogEditLayer* editLayer_ = nullptr;
    QPointer<ZPContentsWindow> contentsWindow_;
    QPointer<QWidget> heirarchyWindow_;
    QPointer<QTreeView> controlList_;
    QPointer<ZPLayoutView> layoutView_;
    ZPControlListModel* listModel_ = nullptr;
    // What the list shows of the list model: the rows its search field lets through.
    ZPControlListFilter* listFilter_ = nullptr;
    // Set while the list's rows or selection change by the program (a search, the
    // document's changes, showing the document's selection): the list's selection then
    // changes with them, which is not the user selecting.
    bool updatingList_ = false;
    ZPCanvasStatus* canvasStatus_ = nullptr;
    // The canvas's delegate; it outlives the canvas, which goes with the windows.
    std::unique_ptr<ZPDialogCanvasDelegate> canvasDelegate_;
};
