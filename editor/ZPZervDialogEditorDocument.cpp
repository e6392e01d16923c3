#include "ZPZervDialogEditorDocument.h"

#include "ZPContentsWindow.h"
#include "ZPControlListModel.h"
#include "ZPInspector.h"
#include "ZPLayoutView.h"
#include "ZPNotificationCenter.h"

#include <QTreeView>
#include <QUndoStack>

#include <algorithm>

ZPZervDialogEditorDocument::ZPZervDialogEditorDocument()
    : editLayer_(new ZPDialogEditLayer(*this, this)),
      canvasDelegate_(std::make_unique<ZPDialogCanvasDelegate>(*editLayer_)) {
    // The edited mark is the history's clean state: undoing back to the saved state
    // clears it.
    connect(editLayer_->undoStack(), &QUndoStack::cleanChanged, this,
            [this] { editedMayHaveChanged(); });
}

bool ZPZervDialogEditorDocument::hasUnsavedSteps() const {
    return !editLayer_->undoStack()->isClean();
}

void ZPZervDialogEditorDocument::markStepsSaved() {
    editLayer_->undoStack()->setClean();
}

ZPZervDialogEditorDocument::~ZPZervDialogEditorDocument() {
    ZPNotificationCenter::defaultCenter().removeObserver(this);
    // The canvas and the list call back into this document: they go first.
    releaseWindowControllers();
}

std::shared_ptr<ZPZervDialogEditorDocument> ZPZervDialogEditorDocument::self() {
    return std::static_pointer_cast<ZPZervDialogEditorDocument>(
        static_cast<ZPZervDialogDocument*>(this)->shared_from_this());
}

QUndoStack* ZPZervDialogEditorDocument::undoStack() const {
    return editLayer_->undoStack();
}

bool ZPZervDialogEditorDocument::readFromData(const QByteArray& data, QString* error) {
    std::string why;
    if (!loadDataRepresentationOfType(reinterpret_cast<const uint8_t*>(data.constData()),
                                      size_t(data.size()), "ZervDialog", &why)) {
        if (error)
            *error = QString::fromStdString(why);
        return false;
    }
    // New contents: no step of the history applies to them.
    editLayer_->reset();
    return true;
}

QString ZPZervDialogEditorDocument::fileExtension() const {
    return header_version() == 2 ? QStringLiteral("zrv2") : QStringLiteral("zerv");
}

bool ZPZervDialogEditorDocument::dataOfType(QByteArray& data, QString* error) const {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!dataRepresentationOfType("ZervDialog", bytes, &why)) {
        if (error)
            *error = QString::fromStdString(why);
        return false;
    }
    data = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return true;
}

void ZPZervDialogEditorDocument::contentsWindowSetContentSize(ZPSize size) {
    if (contentsWindow_)
        contentsWindow_->setContentSize(shownSize(size));
}

ZPSize ZPZervDialogEditorDocument::shownSize(ZPSize size) const {
    // A dialog with no width or height (a file may say so) would give a canvas nothing
    // shows on: that extent shows the controls instead, and at least a usable area.
    constexpr float kUsableWidth = 240.0f;
    constexpr float kUsableHeight = 160.0f;
    const bool wide = size.width >= 1.0f;
    const bool tall = size.height >= 1.0f;
    if (wide && tall)
        return size;
    float right = kUsableWidth;
    float bottom = kUsableHeight;
    for (const ZPZervControlRef& control : controls()) {
        const ZPRect frame = control->frame();
        right = std::max(right, ZPMaxX(frame));
        bottom = std::max(bottom, ZPMaxY(frame));
    }
    return ZPMakeSize(wide ? size.width : right, tall ? size.height : bottom);
}

bool ZPZervDialogEditorDocument::inspectorShowsThisDocument() const {
    return ZPInspector::defaultInspector()->inspectedObject().get() == modelObject();
}

void ZPZervDialogEditorDocument::didRevert() {
    // The old controls are gone from the model: take them off the canvas and out of the
    // inspector, then show the file's controls.
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    const ZPObject* inspected = inspector.inspectedObject().get();
    const bool inspectingUs = inspected == modelObject();
    bool inspectingOldControl = false;
    if (layoutView_) {
        const std::vector<ZPObject*> old = layoutView_->registeredObjects();
        for (ZPObject* object : old)
            inspectingOldControl = inspectingOldControl || object == inspected;
        layoutView_->removeObjects(old);
        layoutView_->addObjects({controls().begin(), controls().end()});
    }
    if (contentsWindow_)
        contentsWindow_->setContentSize(dialogFrame().size());
    if (layoutView_)
        layoutView_->setCanvasSize(dialogFrame().size());
    updateList([this] { listModel_->reload(); });
    selectionWasChanged();
    if (inspectingUs || inspectingOldControl) {
        // The same object again would refill nothing.
        inspector.setInspectedObject(nullptr, nullptr);
        inspector.setInspectedObject(self(), editLayer_);
    }
}

void ZPZervDialogEditorDocument::close() {
    // The inspector never edits a document, or a control of one, that has closed.
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    if (inspector.inspectedObject() && inspector.editLayer() == editLayer_)
        inspector.setInspectedObject(nullptr, nullptr);
    ZPNotificationCenter::defaultCenter().removeObserver(this);
    disconnect(editLayer_, nullptr, this, nullptr);
    ZPDocument::close();
}
