/*
 * Keeps the open documents, owned through shared pointers, and takes each through opening, saving,
 * reverting and closing. Questions and file choices go through replaceable hooks. Every addition
 * or removal emits documentsChanged, which ZPAutosave uses to drop copies of closed documents.
 * Quitting goes through discardAllDocuments, which first emits documentsAboutToBeDiscarded.
 * Logging out goes through closeAllDocumentsForSessionEnd. The current document follows window
 * focus, and the recent list is kept in QSettings.
 */
#include "ZPDocumentController.h"

#include "ZPDocument.h"
#include "ZPFileWatcher.h"
#include "ZPWindowController.h"

#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Links and ".." are resolved, so two spellings of one file compare equal; for example,
// "a/../b.txt" in /home/u becomes /home/u/b.txt. A file that does not exist has no canonical path,
// so its absolute path is used instead.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

// The QSettings key holding the recent list as a string list, newest first.
const char* const kRecentKey = "recentDocuments";

// A name typed without an extension gets the document's, as a file dialog's default
// suffix would: a name with a dot anywhere is kept as typed, and so is a folder (writing
// to it fails, saying why).
QString withExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    // For example, "notes" with extension "txt" becomes "notes.txt", while "notes.old" and
    // ".profile" stay as typed. An empty extension leaves every name alone.
    if (extension.isEmpty() || info.fileName().contains(QLatin1Char('.')) || info.isDir())
        return path;
    return path + QLatin1Char('.') + extension;
}

} // namespace

ZPDocumentController& ZPDocumentController::sharedDocumentController() {
    // Made once and never destroyed: its windows must go before the application object,
    // which discardAllDocuments() on aboutToQuit sees to.
    static ZPDocumentController* controller = new ZPDocumentController;
    return *controller;
}

ZPDocumentController::ZPDocumentController() : watcher_(new ZPFileWatcher(this)) {
    installDefaultHooks();
    connect(watcher_, &ZPFileWatcher::fileMayHaveChanged, this,
            &ZPDocumentController::fileMayHaveChanged);
    // Without an application object, none of the quit, focus or logout connections are made.
    if (qApp) {
        connect(qApp, &QCoreApplication::aboutToQuit, this,
                &ZPDocumentController::discardAllDocuments);
        connect(qApp, &QApplication::focusWindowChanged, this,
                &ZPDocumentController::noteFocusWindow);
        // Logging out ends the application: ask about unsaved changes first.
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
            const bool mayAsk = session.allowsInteraction();
            // When interaction is not allowed, this returns true without closing anything. The
            // documents stay, and the later aboutToQuit discard keeps their autosave copies.
            const bool goOn = closeAllDocumentsForSessionEnd(mayAsk);
            if (mayAsk)
                session.release();
            // A Cancel, or a failed save, in any document stops the logout. The documents after it
            // stay open.
            if (!goOn)
                session.cancel();
        });
    }
}

void ZPDocumentController::setDocumentFactory(
    std::function<std::shared_ptr<ZPDocument>()> factory) {
    factory_ = std::move(factory);
}

// Returns the first document whose file has the same canonical path. Untitled documents have an
// empty name and never match.
std::shared_ptr<ZPDocument> ZPDocumentController::documentForFileName(const QString& path) const {
    const QString wanted = canonical(path);
    for (const auto& d : documents_) {
        if (!d->fileName().isEmpty() && canonical(d->fileName()) == wanted)
            return d;
    }
    return nullptr;
}

// For a null window every ownsWindow is false, so the answer is nullptr.
ZPDocument* ZPDocumentController::documentForWindow(const QWidget* window) const {
    for (const auto& d : documents_) {
        if (d->ownsWindow(window))
            return d.get();
    }
    return nullptr;
}

void ZPDocumentController::noteFocusWindow() {
    // Only a document's own window changes lastCurrent_. Focus moving to a dialog or to another
    // window keeps the previous document current.
    if (ZPDocument* d = documentForWindow(QApplication::activeWindow()))
        lastCurrent_ = d;
}

void ZPDocumentController::setCurrentDocument(ZPDocument* document) {
    lastCurrent_ = document;
}

// Order of choice: the document of the active window, then the last one noted, then the last in
// the list, or nullptr when none is open.
ZPDocument* ZPDocumentController::currentDocument() const {
    if (ZPDocument* d = documentForWindow(QApplication::activeWindow()))
        return d;
    if (lastCurrent_)
        return lastCurrent_.data();
    return documents_.empty() ? nullptr : documents_.back().get();
}

std::shared_ptr<ZPDocument>
ZPDocumentController::openDocumentWithContentsOfFile(const QString& path, bool display,
                                                     QString* error) {
    // An already open file is not read again: its windows come forward and the same document is
    // returned. The recent list and documentsChanged are left untouched.
    if (auto open = documentForFileName(path)) {
        if (display)
            open->showWindows();
        lastCurrent_ = open.get();
        return open;
    }
    if (!factory_) {
        if (error)
            *error = tr("The application cannot make documents.");
        return nullptr;
    }
    std::shared_ptr<ZPDocument> document = factory_();
    // A document that fails to read is dropped here. It gets no windows, no recent entry and no
    // signal.
    if (!document->readFromFile(path, error))
        return nullptr;
    adopt(document);
    makeWindows(*document);
    if (display)
        document->showWindows();
    lastCurrent_ = document.get();
    noteNewRecentDocument(path);
    emit documentsChanged();
    return document;
}

// The title uses only the file name, or the whole path when that name is empty (a path ending in a
// separator). The reason always carries the full path.
void ZPDocumentController::presentOpenError(const QString& path, const QString& reason) {
    presentError(tr("The document “%1” could not be opened.")
                     .arg(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName()),
                 path + QStringLiteral(": ") + reason);
}

// A failure does not stop the loop, so each path gets its own attempt and its own message. The
// result is false if any one failed.
bool ZPDocumentController::openFiles(const QStringList& paths) {
    bool all = true;
    for (const QString& path : paths) {
        QString error;
        if (!openDocumentWithContentsOfFile(path, true, &error)) {
            all = false;
            presentOpenError(path, error);
        }
    }
    return all;
}

bool ZPDocumentController::openRecentDocument(const QString& path) {
    QString error;
    if (openDocumentWithContentsOfFile(path, true, &error))
        return true;
    // Only a file that no longer exists leaves the recent list; one that exists but cannot be read
    // stays listed.
    if (!ZPFileStamp::ofFile(path).exists) {
        removeRecentDocument(path);
        error += QLatin1Char('\n') + tr("It is no longer listed under Open Recent.");
    }
    presentOpenError(path, error);
    return false;
}

void ZPDocumentController::openDocument() {
    openFiles(chooseFilesToOpen());
}

void ZPDocumentController::commitPendingEdits() {
    // The hook lets an edit still in progress reach the document before its edited state is
    // checked or its bytes are written.
    if (commitEditing)
        commitEditing();
}

bool ZPDocumentController::saveDocument(ZPDocument* document) {
    if (!document)
        return false;
    commitPendingEdits();
    // An untitled document goes through Save As, which asks for a name.
    if (document->fileName().isEmpty())
        return saveDocumentAs(document);
    if (!confirmOverwriting(document, document->fileName()))
        return false;
    QString error;
    if (!document->writeToFile(document->fileName(), &error)) {
        presentError(tr("The document “%1” could not be saved.").arg(document->displayName()),
                     error);
        return false;
    }
    didWrite(document);
    return true;
}

bool ZPDocumentController::saveDocumentAs(ZPDocument* document) {
    if (!document)
        return false;
    commitPendingEdits();
    QString path = chooseSaveFileName(document);
    if (path.isEmpty())
        return false;
    // The extension is added after the dialog, so the open-file check and the replace question
    // both use the final name.
    path = withExtension(path, document->fileExtension());
    const std::shared_ptr<ZPDocument> holder = documentForFileName(path);
    if (holder && holder.get() != document) {
        // Two documents on one file would overwrite each other's saves.
        presentError(tr("The document “%1” could not be saved as “%2”.")
                         .arg(document->displayName(), QFileInfo(path).fileName()),
                     tr("That file is open in the editor. Close it first, or choose another "
                        "name."));
        return false;
    }
    // Asked here, not by the file dialog: only now is the name final and allowed.
    const QFileInfo target(path);
    // isSymLink is also true for a link to nothing, where exists() is false, so such a link still
    // gets the question before it is replaced.
    if ((target.exists() || target.isSymLink()) && !askToReplaceFile(document, path))
        return false;
    if (!confirmOverwriting(document, path))
        return false;
    QString error;
    if (!document->writeToFile(path, &error)) {
        presentError(tr("The document “%1” could not be saved as “%2”.")
                         .arg(document->displayName(), QFileInfo(path).fileName()),
                     error);
        return false;
    }
    didWrite(document);
    noteNewRecentDocument(path);
    return true;
}

// `action` is the wording put into the question, such as "closing". The result is true when
// nothing is edited, when the user declines to save, or when the save succeeds.
bool ZPDocumentController::confirmDiscarding(ZPDocument* document, const QString& action) {
    commitPendingEdits();
    if (!document->isDocumentEdited())
        return true;
    switch (askToSave(document, action)) {
    case SaveAnswer::Save:
        // A save that fails, or a Save As dialog that is dismissed, returns false, so whatever
        // asked stops.
        return saveDocument(document);
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool ZPDocumentController::revertDocumentToSaved(ZPDocument* document) {
    if (!document || document->fileName().isEmpty())
        return false;
    // Saving first would make the revert pointless: the only question is whether to
    // drop the changes.
    commitPendingEdits();
    // A document with no edits reverts without a question.
    if (document->isDocumentEdited() && !askToRevert(document))
        return false;
    QString error;
    if (!document->revertToSaved(&error)) {
        presentError(tr("The document “%1” could not be reverted.").arg(document->displayName()),
                     error);
        return false;
    }
    return true;
}

bool ZPDocumentController::closeDocument(ZPDocument* document) {
    const auto it = std::find_if(documents_.begin(), documents_.end(),
                                 [document](const auto& d) { return d.get() == document; });
    // A document not in the list is refused without asking anything.
    if (it == documents_.end())
        return false;
    if (!confirmDiscarding(document, tr("closing")))
        return false;
    removeDocument(document);
    return true;
}

void ZPDocumentController::makeWindows(ZPDocument& document) {
    document.makeWindowControllers();
    for (const auto& controller : document.windowControllers())
        controller->setCloseRequestHandler([this, &document] { return closeDocument(&document); });
}

void ZPDocumentController::removeDocument(ZPDocument* document) {
    const auto it = std::find_if(documents_.begin(), documents_.end(),
                                 [document](const auto& d) { return d.get() == document; });
    if (it == documents_.end())
        return;
    // The document goes to closing_ and is freed by a queued call. When a window's close request
    // started this, the document and its windows thus outlive the current call and go once control
    // is back in the event loop.
    std::shared_ptr<ZPDocument> keep = *it;
    documents_.erase(it);
    stopWatching(keep.get());
    keep->close();
    closing_.push_back(std::move(keep));
    QMetaObject::invokeMethod(
        this, [this] { closing_.clear(); }, Qt::QueuedConnection);
    // Emitted after the document left the list, so ZPAutosave's handler sees it missing and
    // forgets its copy.
    emit documentsChanged();
}

bool ZPDocumentController::closeAllDocuments() {
    // The front document is always closed first. The loop stops at the first one the user keeps,
    // leaving it and those after it open.
    while (!documents_.empty()) {
        if (!closeDocument(documents_.front().get()))
            return false;
    }
    return true;
}

bool ZPDocumentController::closeAllDocumentsForSessionEnd(bool mayAsk) {
    // Without leave to ask, nothing is saved or dropped behind the user's back: the
    // documents stay as they are for whatever ends the process.
    return !mayAsk || closeAllDocuments();
}

void ZPDocumentController::discardAllDocuments() {
    // Emitted while the list still holds the documents, so ZPAutosave can write and keep copies of
    // the edited ones before they go.
    if (!documents_.empty())
        emit documentsAboutToBeDiscarded();
    std::vector<std::shared_ptr<ZPDocument>> all;
    // The list is emptied before any document closes, so anything that looks at it during the
    // closing finds none.
    all.swap(documents_);
    for (auto& d : all) {
        stopWatching(d.get());
        d->close();
    }
    all.clear();
    // Cleared here as well: the queued clears posted by removeDocument may not run once the
    // application is quitting.
    closing_.clear();
    emit documentsChanged();
}

QStringList ZPDocumentController::recentDocumentFileNames() const {
    return QSettings().value(kRecentKey).toStringList();
}

void ZPDocumentController::noteNewRecentDocument(const QString& path) {
    // Stored canonically, so one file reached by two paths appears once. It moves to the front,
    // and the oldest entries beyond kMaximumRecentDocuments drop off; for example, [a, b] after
    // opening b becomes [b, a].
    const QString full = canonical(path);
    QStringList list = recentDocumentFileNames();
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > kMaximumRecentDocuments)
        list.removeLast();
    QSettings().setValue(kRecentKey, list);
    emit recentDocumentsChanged();
}

void ZPDocumentController::removeRecentDocument(const QString& path) {
    QStringList list = recentDocumentFileNames();
    // The path is compared as given, not canonicalised. When no entry matches, nothing is stored
    // and no signal is emitted.
    if (list.removeAll(path) == 0)
        return;
    QSettings().setValue(kRecentKey, list);
    emit recentDocumentsChanged();
}

void ZPDocumentController::clearRecentDocuments() {
    QSettings().remove(kRecentKey);
    emit recentDocumentsChanged();
}

// Makes a document from bytes only: it is not added to the list, and it has no windows and no file
// name.
std::shared_ptr<ZPDocument> ZPDocumentController::documentFromData(const QByteArray& data,
                                                                   QString* error) {
    if (!factory_) {
        if (error)
            *error = tr("The application cannot make documents.");
        return nullptr;
    }
    std::shared_ptr<ZPDocument> document = factory_();
    if (!document->readFromData(data, error))
        return nullptr;
    return document;
}

void ZPDocumentController::showNewDocument(const std::shared_ptr<ZPDocument>& document,
                                           bool edited) {
    adopt(document);
    makeWindows(*document);
    // Set after the windows exist, so editedMayHaveChanged marks them modified.
    if (edited)
        document->setDocumentEdited(true);
    document->showWindows();
    lastCurrent_ = document.get();
    emit documentsChanged();
}

std::shared_ptr<ZPDocument> ZPDocumentController::openUntitledDocument(const QByteArray& data,
                                                                       QString* error) {
    std::shared_ptr<ZPDocument> document = documentFromData(data, error);
    if (document)
        showNewDocument(document, false);
    return document;
}

std::shared_ptr<ZPDocument> ZPDocumentController::openDocumentWithData(const QString& path,
                                                                       const QByteArray& data,
                                                                       QString* error) {
    // A second document on a file that is already open is refused, as Save As refuses one. An
    // empty path skips the check.
    if (!path.isEmpty() && documentForFileName(path)) {
        if (error)
            *error = tr("The file is open already.");
        return nullptr;
    }
    std::shared_ptr<ZPDocument> document = documentFromData(data, error);
    if (!document)
        return nullptr;
    document->setFileName(path);
    // Its unsaved changes are of the file as it is now: saving replaces that without asking.
    document->setFileStamp(ZPFileStamp::ofFile(path));
    // The document is shown as edited, since its bytes are not what its file holds.
    // ZPAutosave::recover then replaces this stamp with the one saved in its copy.
    showNewDocument(document, true);
    return document;
}
