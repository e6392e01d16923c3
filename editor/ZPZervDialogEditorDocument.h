// The window side of a dialog document: its hierarchy and contents windows, the
// canvas's delegate, the list's data source, and the edit commands of the Edit menu.
// Every change reaches the model through the document's edit layer; the canvas, the list
// and the shared inspector follow the layer's signals.
#pragma once

#include "ZPContentsWindow.h"
#include "ZPDialogEditLayer.h"
#include "ZPDocument.h"
#include "ZPLayoutView.h"
#include "ZPLayoutViewDelegate.h"
#include "ZPZervDialogDocument.h"

#include <QPointer>
#include <QString>
#include <QTreeView>

#include <unordered_map>

class QMimeData;
class QUndoStack;
class ZPControlListModel;
struct ZPNotification;

// Text of a list row, by the kind of item.
QString ZPControlListText(const ZPObject* item);

class ZPZervDialogEditorDocument final : public ZPDocument,
                                         public ZPZervDialogDocument,
                                         public ZPLayoutViewDelegate {
    Q_OBJECT
public:
    ZPZervDialogEditorDocument();
    ~ZPZervDialogEditorDocument() override;

    // Platform document.
    bool readFromData(const QByteArray& data, QString* error) override;
    bool dataOfType(QByteArray& data, QString* error) const override;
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

    // Layout view delegate.
    ZPRect frameForObject(ZPObject* object) override;
    void drawObjectClipRect(ZPObject* object, const ZPRect& clipRect, QPainter& painter) override;
    bool respondsToSetFrameForObject() const override { return true; }
    void setFrameForObject(const ZPRect& frame, ZPObject* object) override;
    // Moves and resizes that would push an edge out of the file's 16-bit range are
    // refused: stored, that edge would wrap around to the other end.
    bool respondsToShouldMoveObjectToNewFrame() const override { return true; }
    bool shouldMoveObjectToNewFrame(ZPObject* object, const ZPRect& frame) override;
    bool respondsToShouldResizeObjectToNewFrame() const override { return true; }
    bool shouldResizeObjectToNewFrame(ZPObject* object, const ZPRect& frame) override;
    bool respondsToShouldDeleteObject() const override { return true; }
    bool shouldDeleteObject(ZPObject* object) override;
    void layoutViewWillSetFrames() override;
    void layoutViewDidSetFrames() override;
    void layoutViewWillDeleteObjects() override;
    void layoutViewDidDeleteObjects() override;

    // Outline data source: a flat list of the controls.
    int outlineViewNumberOfChildrenOfItem(const ZPObject* item) const;
    ZPZervControl* outlineViewChildOfItem(int index, const ZPObject* item) const;
    bool outlineViewIsItemExpandable(const ZPObject* item) const;
    QString outlineViewObjectValueForTableColumnByItem(int column, const ZPObject* item) const;
    bool outlineViewShouldEditTableColumnItem(int column, const ZPObject* item) const;

protected:
    void contentsWindowSetContentSize(ZPSize size) override;
    void didRevert() override;

private:
    void placeWindows(QWidget* heirarchy, QWidget* contents);
    void subscribe();
    void followEditLayer();
    // What the views do when the layer says the document changed.
    void controlsWereInserted(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsWereRemoved(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void controlsWereChanged(const std::vector<ZPZervControl*>& controls);
    void dialogWasChanged();
    void selectionWasChanged();
    // The list's selection as the layer's: what stays selected keeps its place, rows the
    // user added follow in list order.
    void takeListSelection();
    void showSelectionInList();
    void inspectSelection();
    // Stores frames the canvas set as one step of a drag or a nudge.
    void storeFrames(std::vector<ZPControlChange> changes);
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
    // Frames the canvas set within one step of a move, stored together at its end.
    bool collectingFrames_ = false;
    std::vector<ZPControlChange> framesSet_;
    std::unordered_map<const ZPZervControl*, size_t> frameIndex_;
    // Controls the canvas deleted within one Delete key, taken as one step at its end.
    bool collectingDeletions_ = false;
    std::vector<ZPZervControl*> deletedByCanvas_;
};
