/*
 * Holds a document's file name, its file stamp and its edited state, and does the file handling
 * around the bytes that a subclass parses (readFromData) and produces (dataOfType). Reading,
 * writing and reverting follow the same path: bytes go to or from the disk through the ZPFileIO
 * helpers, and the stamp is then taken from those same bytes. The edited state joins a flag set
 * directly with the subclass's unsaved steps. editedMayHaveChanged compares it with the last shown
 * value, so windows and documentEditedChanged only see real changes. Window controllers are owned
 * here; they are closed, then destroyed, with the document.
 */
#include "ZPDocument.h"

#include "ZPFileIO.h"
#include "ZPWindowController.h"

#include <QFileInfo>
#include <QWidget>

ZPDocument::ZPDocument() = default;

ZPDocument::~ZPDocument() {
    releaseWindowControllers();
}

void ZPDocument::releaseWindowControllers() {
    for (auto& controller : windowControllers_)
        controller->close();
    windowControllers_.clear();
}

void ZPDocument::setFileName(const QString& path) {
    // An unchanged path updates no titles and emits no signal.
    if (fileName_ == path)
        return;
    fileName_ = path;
    for (auto& controller : windowControllers_)
        controller->setDocumentName(displayName());
    emit fileNameChanged(path);
}

QString ZPDocument::displayName() const {
    return fileName_.isEmpty() ? tr("Untitled") : QFileInfo(fileName_).fileName();
}

void ZPDocument::setDocumentEdited(bool edited) {
    editedWithoutStep_ = edited;
    // Clearing the mark also takes the subclass's present undo state as saved. Without this,
    // hasUnsavedSteps would keep the document edited.
    if (!edited)
        markStepsSaved();
    editedMayHaveChanged();
}

void ZPDocument::editedMayHaveChanged() {
    const bool edited = isDocumentEdited();
    if (edited_ == edited)
        return;
    edited_ = edited;
    for (auto& controller : windowControllers_) {
        if (QWidget* w = controller->window())
            w->setWindowModified(edited);
    }
    emit documentEditedChanged(edited);
}

bool ZPDocument::readFromFile(const QString& path, QString* error) {
    QByteArray data;
    if (!ZPReadWholeFile(path, data, error))
        return false;
    // The stamp and name change only after readFromData accepts the bytes. A failed read returns
    // before either is touched.
    if (!readFromData(data, error))
        return false;
    fileStamp_ = ZPFileStamp::ofContents(data);
    setFileName(path);
    return true;
}

bool ZPDocument::writeToFile(const QString& path, QString* error) {
    QByteArray data;
    if (!dataOfType(data, error))
        return false;
    if (!ZPWriteFileAtomically(path, data, error))
        return false;
    // The stamp is of the bytes just written, not a second look at the disk, so a later change by
    // another program differs from it.
    fileStamp_ = ZPFileStamp::ofContents(data);
    setFileName(path);
    // Name and stamp are set before the edited mark is cleared, so documentEditedChanged(false)
    // listeners see the saved state complete.
    setDocumentEdited(false);
    return true;
}

bool ZPDocument::revertToSaved(QString* error) {
    if (fileName_.isEmpty()) {
        if (error)
            *error = tr("The document has never been saved.");
        return false;
    }
    QByteArray data;
    if (!ZPReadWholeFile(fileName_, data, error))
        return false;
    if (!readFromData(data, error))
        return false;
    fileStamp_ = ZPFileStamp::ofContents(data);
    setDocumentEdited(false);
    // didRevert runs once the edited mark is already cleared.
    didRevert();
    return true;
}

void ZPDocument::addWindowController(std::unique_ptr<ZPWindowController> controller) {
    controller->setDocumentName(displayName());
    // A controller added later takes the current mark here, because editedMayHaveChanged only
    // touches windows when the mark flips.
    if (QWidget* w = controller->window())
        w->setWindowModified(edited_);
    windowControllers_.push_back(std::move(controller));
}

void ZPDocument::showWindows() {
    // Shown in reverse order, so the first controller's window is raised last and ends on top.
    for (auto it = windowControllers_.rbegin(); it != windowControllers_.rend(); ++it)
        (*it)->showWindow();
}

// Unlike releaseWindowControllers, this keeps the controllers; they are destroyed with the
// document.
void ZPDocument::close() {
    for (auto& controller : windowControllers_)
        controller->close();
}

bool ZPDocument::ownsWindow(const QWidget* window) const {
    if (!window)
        return false;
    for (const auto& controller : windowControllers_) {
        if (controller->window() == window)
            return true;
    }
    return false;
}
