/*
 * Builds the model, the edit layer over it and the canvas delegate over the layer, in that order,
 * since each takes a reference to the one before and members are made in declaration order.
 * Loading and saving go through the model's "ZervDialog" tag-file representation, with any failure
 * turned into text for the caller. The undo stack's clean state stands for the saved state. The
 * window accessors, the status calls and the zoom calls forward to the windows object and answer
 * null, 1 or nothing while it does not exist.
 */
#include "ZPZervDialogEditorDocument.h"

#include "ZPContentsWindow.h"
#include "ZPCurrentDocument.h"
#include "ZPDialogCanvasDelegate.h"
#include "ZPDialogDocumentWindows.h"
#include "ZPDocumentWindowHost.h"
#include "ZPTagFileMessages.h"
#include "ZPWindowController.h"
#include "ZPZervDialogDocument.h"

#include <QUndoStack>

ZPZervDialogEditorDocument::ZPZervDialogEditorDocument()
    : model_(std::make_shared<ZPZervDialogDocument>()),
      editLayer_(new ZPDialogEditLayer(*model_, this)),
      canvasDelegate_(std::make_unique<ZPDialogCanvasDelegate>(*editLayer_)) {
    // The edited mark is the history's clean state: undoing back to the saved state
    // clears it.
    connect(editLayer_->undoStack(), &QUndoStack::cleanChanged, this,
            [this] { editedMayHaveChanged(); });
}

ZPZervDialogEditorDocument::~ZPZervDialogEditorDocument() {
    // The canvas and the list call back into the layer and the delegate: they go first.
    releaseWindowControllers();
    // Reset in the body, while the document and all its members are still whole; the controllers
    // made from these windows are released just before it.
    windows_.reset();
}

bool ZPZervDialogEditorDocument::hasUnsavedSteps() const {
    // Unsaved means the stack's index differs from its clean index, so undoing back to the saved
    // state counts as saved again.
    return !editLayer_->undoStack()->isClean();
}

void ZPZervDialogEditorDocument::markStepsSaved() {
    // Setting the clean index emits cleanChanged, which the constructor's connection turns into
    // editedMayHaveChanged.
    editLayer_->undoStack()->setClean();
}

QUndoStack* ZPZervDialogEditorDocument::undoStack() const {
    return editLayer_->undoStack();
}

bool ZPZervDialogEditorDocument::readFromData(const QByteArray& data, QString* error) {
    ZPTagFileError why;
    if (!model_->loadDataRepresentationOfType(reinterpret_cast<const uint8_t*>(data.constData()),
                                              size_t(data.size()), "ZervDialog", &why)) {
        if (error)
            *error = ZPTagFileErrorText(why);
        return false;
    }
    // New contents: no step of the history applies to them, and every view reads them
    // anew (a revert).
    editLayer_->reset();
    // A failed load returns before this reset, so the history and the views stay as they were.
    return true;
}

QString ZPZervDialogEditorDocument::fileExtension() const {
    // A header version of 2 gives "zrv2"; any other value gives "zerv".
    return model_->header_version() == 2 ? QStringLiteral("zrv2") : QStringLiteral("zerv");
}

bool ZPZervDialogEditorDocument::dataOfType(QByteArray& data, QString* error) const {
    std::vector<uint8_t> bytes;
    ZPTagFileError why;
    if (!model_->dataRepresentationOfType("ZervDialog", bytes, &why)) {
        if (error)
            *error = ZPTagFileErrorText(why);
        return false;
    }
    // `data` is written only after the model has produced every byte, so a failed save leaves the
    // caller's buffer untouched.
    data = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return true;
}

void ZPZervDialogEditorDocument::makeWindowControllers() {
    // The windows are made over the layer and the delegate that the document owns, so those must
    // outlive them.
    windows_ = std::make_unique<ZPDialogDocumentWindows>(*editLayer_, *canvasDelegate_);
    addWindowController(std::make_unique<ZPWindowController>(windows_->contentsWindow()));
    addWindowController(
        std::make_unique<ZPWindowController>(windows_->heirarchyWindow(), tr(" — Controls")));
    // With no current window host, the windows stay with their own controllers.
    if (ZPDocumentWindowHost* host = ZPDocumentWindowHost::current())
        host->adopt(this);
}

void ZPZervDialogEditorDocument::showWindows() {
    ZPDocumentWindowHost* host = ZPDocumentWindowHost::current();
    // The base showing is used when there is no host or the host does not take the document.
    if (!(host && host->showDocument(this)))
        ZPDocument::showWindows();
}

void ZPZervDialogEditorDocument::close() {
    // Nothing edits a document, or a control of one, that has closed.
    ZPCurrentDocument::shared().forget(editLayer_);
    // Done after the document is forgotten and before the base close, so no further layer signal
    // reaches this document while it closes.
    disconnect(editLayer_, nullptr, this, nullptr);
    ZPDocument::close();
}

// --- The windows ---

QWidget* ZPZervDialogEditorDocument::heirarchyWindow() const {
    return windows_ ? windows_->heirarchyWindow() : nullptr;
}

ZPContentsWindow* ZPZervDialogEditorDocument::contentsWindow() const {
    return windows_ ? windows_->contentsWindow() : nullptr;
}

QTreeView* ZPZervDialogEditorDocument::controlList() const {
    return windows_ ? windows_->controlList() : nullptr;
}

ZPLayoutView* ZPZervDialogEditorDocument::layoutView() const {
    return windows_ ? windows_->layoutView() : nullptr;
}

void ZPZervDialogEditorDocument::showStatusMessage(const QString& message) const {
    if (windows_)
        windows_->showStatusMessage(message);
}

void ZPZervDialogEditorDocument::showRefusal(const QString& message) const {
    if (windows_)
        windows_->showRefusal(message);
}

float ZPZervDialogEditorDocument::zoom() const {
    // Before the windows exist, the zoom reads as 100 %.
    return windows_ ? windows_->zoom() : 1.0f;
}

void ZPZervDialogEditorDocument::setZoom(float zoom, std::optional<QPointF> anchor) {
    if (windows_)
        windows_->setZoom(zoom, anchor);
}

void ZPZervDialogEditorDocument::zoomIn() {
    // No anchor is passed, so the middle of what is shown stays in place.
    setZoom(ZPZoomLevelAfter(zoom(), 1));
}

void ZPZervDialogEditorDocument::zoomOut() {
    setZoom(ZPZoomLevelAfter(zoom(), -1));
}

void ZPZervDialogEditorDocument::zoomToActualSize() {
    setZoom(1.0f);
}

void ZPZervDialogEditorDocument::zoomToFit() {
    if (windows_)
        windows_->zoomToFit();
}
