// A dialog open in the editor: the hub of one document. It holds the dialog model, the
// edit layer (the history and the one ordered selection) and its file state, and, once
// the document controller asks, its windows. Nothing here updates a view: the canvas,
// the list, the status bar and the inspector each follow the edit layer's signals.
#pragma once

#include "ZPArrange.h"
#include "ZPControlOrder.h"
#include "ZPDialogEditLayer.h"
#include "ZPDocument.h"
#include "ZPGeometry.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class QMimeData;
class QTreeView;
class QUndoStack;
class QWidget;
class ZPContentsWindow;
class ZPDialogCanvasDelegate;
class ZPDialogDocumentWindows;
class ZPLayoutView;
class ZPZervDialogDocument;

// The name of an arrangement, as its menu item and its step in the history show it.
QString ZPArrangementName(ZPArrangement arrangement);

class ZPZervDialogEditorDocument final : public ZPDocument {
    Q_OBJECT
public:
    ZPZervDialogEditorDocument();
    ~ZPZervDialogEditorDocument() override;

    // The dialog model. Read it freely; change it only through the edit layer.
    ZPZervDialogDocument& model() const { return *model_; }
    // The history and the selection.
    ZPDialogEditLayer* editLayer() const { return editLayer_; }
    QUndoStack* undoStack() const;

    // Platform document.
    bool readFromData(const QByteArray& data, QString* error) override;
    bool dataOfType(QByteArray& data, QString* error) const override;
    // "zrv2" for a 'zrv2' file, else "zerv".
    QString fileExtension() const override;
    void makeWindowControllers() override;
    // Where the windows live: their own, or the current window host's.
    void showWindows() override;
    void close() override;

    // The windows, once made (null before and after).
    ZPDialogDocumentWindows* windows() const { return windows_.get(); }
    QWidget* heirarchyWindow() const;
    ZPContentsWindow* contentsWindow() const;
    QTreeView* controlList() const;
    ZPLayoutView* layoutView() const;

    // Interface actions, each one step of the history.
    void newControl();
    // A new control whose top-left corner is `origin` (snapped to the grid when that is on).
    void newControlAt(ZPPoint origin);
    // Deletes the canvas's selection, as the Delete key on the canvas does.
    void deleteSelection();
    void copy() const;
    void cut();
    void paste();
    // Pastes with the group's top-left corner at `origin` (kept inside the dialog where
    // it fits, snapped to the grid when that is on).
    void pasteAt(ZPPoint origin);
    void duplicate();
    void selectAll();
    bool hasSelection() const;
    // Says `message` in the contents window's status line.
    void showStatusMessage(const QString& message) const;
    // Says why a command was refused: whole above the canvas, short in the status line.
    void showRefusal(const QString& message) const;

    // Arranges the selected controls, the first selected being the reference, as one step
    // named after the arrangement. Refused whole, with a message above the canvas, when
    // a control would leave the range of coordinates the file can hold.
    bool canArrange(ZPArrangement arrangement) const;
    bool arrange(ZPArrangement arrangement);
    // Moves the selected controls in the control list (the file's, drawing and tab order)
    // as one step; possible when it would change the order.
    bool canReorder(ZPOrderCommand command) const;
    bool reorder(ZPOrderCommand command);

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
    bool hasUnsavedSteps() const override;
    void markStepsSaved() override;

private:
    // Adds a 'newc' control at `origin`; says `tooFar` when its edges would leave the range.
    void addNewControl(ZPPoint origin, const QString& tooFar);
    // Pastes controls read from the clipboard (or a copy), offset by `offset` units.
    void pasteControls(const QMimeData* data, float offset, const QString& name,
                       std::optional<ZPPoint> at = std::nullopt);

    // Shared: the inspector and the canvas hold the model and its controls as objects.
    std::shared_ptr<ZPZervDialogDocument> model_;
    ZPDialogEditLayer* editLayer_ = nullptr;
    // The canvas's delegate; it outlives the canvas, which goes with the windows.
    std::unique_ptr<ZPDialogCanvasDelegate> canvasDelegate_;
    std::unique_ptr<ZPDialogDocumentWindows> windows_;
};
