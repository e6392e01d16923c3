/*
 * Owns the open documents and carries out opening, saving, reverting and closing them, asking the
 * user through replaceable hook functions. Documents are held as shared pointers in documents_. A
 * new one comes from the factory, reads a file or bytes, and gets its window controllers before
 * documentsChanged() announces it. Before any save, revert or close, commitEditing lets typed but
 * uncommitted values reach the document. A closed document is kept alive in closing_ until control
 * returns to the event loop, and the recent-files list lives in QSettings as canonical paths,
 * newest first.
 */
#include "ZPDocumentController.h"

#include "ZPDocument.h"
#include "ZPWindowController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Gives a path one form for comparing: the canonical path with links resolved, or, for a file that
// does not exist yet such as a Save As target, its absolute path, since the canonical one is then
// empty.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

const char* const kRecentKey = "recentDocuments";

} // namespace

ZPDocumentController& ZPDocumentController::sharedDocumentController() {
    // Made once and never destroyed: its windows must go before the application object,
    // which discardAllDocuments() on aboutToQuit sees to.
    static ZPDocumentController* controller = new ZPDocumentController;
    return *controller;
}

// Without an application object the hooks are still set, but quitting and focus tracking are not
// connected.
ZPDocumentController::ZPDocumentController() {
    installDefaultHooks();
    if (qApp) {
        connect(qApp, &QCoreApplication::aboutToQuit, this,
                &ZPDocumentController::discardAllDocuments);
        connect(qApp, &QApplication::focusWindowChanged, this,
                &ZPDocumentController::noteFocusWindow);
    }
}

void ZPDocumentController::installDefaultHooks() {
    // The action text completes the sentence, e.g. "closing"; Escape or closing the box falls to
    // the default branch and answers Cancel.
    askToSave = [](ZPDocument* document, const QString& action) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        tr("Do you want to save the changes you made to “%1” before %2?")
                            .arg(document->displayName(), action),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setInformativeText(tr("Your changes will be lost if you don’t save them."));
        // Discard is only relabeled, so exec() still answers QMessageBox::Discard for it.
        box.button(QMessageBox::Discard)->setText(tr("Don’t Save"));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::DontSave;
        default:
            return SaveAnswer::Cancel;
        }
    };
    presentError = [](const QString& message, const QString& reason) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message);
        box.setInformativeText(reason);
        box.exec();
    };
    chooseFilesToOpen = [] {
        return QFileDialog::getOpenFileNames(QApplication::activeWindow(), tr("Open"), QString(),
                                             tr("Dialog tag files (*)"));
    };
    // The dialog starts at the document's current file name, which is empty for an untitled one.
    chooseSaveFileName = [](ZPDocument* document) {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), tr("Save As"),
                                            document->fileName());
    };
}

void ZPDocumentController::setDocumentFactory(
    std::function<std::shared_ptr<ZPDocument>()> factory) {
    factory_ = std::move(factory);
}

std::shared_ptr<ZPDocument> ZPDocumentController::documentForFileName(const QString& path) const {
    const QString wanted = canonical(path);
    // Untitled documents have no file and can never match.
    for (const auto& d : documents_) {
        if (!d->fileName().isEmpty() && canonical(d->fileName()) == wanted)
            return d;
    }
    return nullptr;
}

ZPDocument* ZPDocumentController::documentForWindow(const QWidget* window) const {
    for (const auto& d : documents_) {
        if (d->ownsWindow(window))
            return d.get();
    }
    return nullptr;
}

// Runs on each focus change; a window that belongs to no document, such as a dialog, leaves the
// last document in place.
void ZPDocumentController::noteFocusWindow() {
    if (ZPDocument* d = documentForWindow(QApplication::activeWindow()))
        lastCurrent_ = d;
}

ZPDocument* ZPDocumentController::currentDocument() const {
    if (ZPDocument* d = documentForWindow(QApplication::activeWindow()))
        return d;
    // lastCurrent_ is a QPointer, so a document that has been destroyed reads as null here and is
    // skipped.
    if (lastCurrent_)
        return lastCurrent_.data();
    // When no document's window was ever focused, the answer is the most recently added one.
    return documents_.empty() ? nullptr : documents_.back().get();
}

std::shared_ptr<ZPDocument>
ZPDocumentController::openDocumentWithContentsOfFile(const QString& path, bool display,
                                                     QString* error) {
    // A file already open is not read again and not moved in the recent list; its windows come
    // forward only when display is set.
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
    // A document that fails to read is dropped here and never joins documents_.
    if (!document->readFromFile(path, error))
        return nullptr;
    documents_.push_back(document);
    document->makeWindowControllers();
    if (display)
        document->showWindows();
    lastCurrent_ = document.get();
    noteNewRecentDocument(path);
    // Emitted once, after the document is listed and its windows exist.
    emit documentsChanged();
    return document;
}

bool ZPDocumentController::openFiles(const QStringList& paths) {
    bool all = true;
    for (const QString& path : paths) {
        QString error;
        // A failure is reported and the loop goes on, so one bad file does not stop the rest; the
        // answer is false if any one failed.
        if (!openDocumentWithContentsOfFile(path, true, &error)) {
            all = false;
            presentError(
                tr("The document “%1” could not be opened.")
                    .arg(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName()),
                path + QStringLiteral(": ") + error);
        }
    }
    return all;
}

void ZPDocumentController::openDocument() {
    // A cancelled dialog gives an empty list, which opens nothing and answers true.
    openFiles(chooseFilesToOpen());
}

void ZPDocumentController::commitPendingEdits() {
    if (commitEditing)
        commitEditing();
}

bool ZPDocumentController::saveDocument(ZPDocument* document) {
    if (!document)
        return false;
    // Committed first, so a value still being typed is in the data written.
    commitPendingEdits();
    // An untitled document has nowhere to go yet and takes the Save As path.
    if (document->fileName().isEmpty())
        return saveDocumentAs(document);
    QString error;
    if (!document->writeToFile(document->fileName(), &error)) {
        presentError(tr("The document “%1” could not be saved.").arg(document->displayName()),
                     error);
        return false;
    }
    return true;
}

bool ZPDocumentController::saveDocumentAs(ZPDocument* document) {
    if (!document)
        return false;
    commitPendingEdits();
    const QString path = chooseSaveFileName(document);
    // An empty name means the user cancelled.
    if (path.isEmpty())
        return false;
    const std::shared_ptr<ZPDocument> holder = documentForFileName(path);
    // Choosing the document's own file is allowed and simply saves it there.
    if (holder && holder.get() != document) {
        // Two documents on one file would overwrite each other's saves.
        presentError(tr("The document “%1” could not be saved as “%2”.")
                         .arg(document->displayName(), QFileInfo(path).fileName()),
                     tr("That file is open in the editor. Close it first, or choose another "
                        "name."));
        return false;
    }
    QString error;
    if (!document->writeToFile(path, &error)) {
        presentError(tr("The document “%1” could not be saved as “%2”.")
                         .arg(document->displayName(), QFileInfo(path).fileName()),
                     error);
        return false;
    }
    // Only Save As adds to the recent list here; a plain save leaves it alone.
    noteNewRecentDocument(path);
    return true;
}

bool ZPDocumentController::confirmDiscarding(ZPDocument* document, const QString& action) {
    // Committing before the edited check lets a value that was only typed so far count as a change
    // worth asking about.
    commitPendingEdits();
    if (!document->isDocumentEdited())
        return true;
    switch (askToSave(document, action)) {
    case SaveAnswer::Save:
        // A failed or cancelled save answers false, so the close or revert does not go ahead.
        return saveDocument(document);
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool ZPDocumentController::revertDocumentToSaved(ZPDocument* document) {
    // An untitled document has no saved state to go back to.
    if (!document || document->fileName().isEmpty())
        return false;
    if (!confirmDiscarding(document, tr("reverting")))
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
    // A document not in the list is refused before any question is asked.
    const auto it = std::find_if(documents_.begin(), documents_.end(),
                                 [document](const auto& d) { return d.get() == document; });
    if (it == documents_.end())
        return false;
    if (!confirmDiscarding(document, tr("closing")))
        return false;
    removeDocument(document);
    return true;
}

void ZPDocumentController::removeDocument(ZPDocument* document) {
    const auto it = std::find_if(documents_.begin(), documents_.end(),
                                 [document](const auto& d) { return d.get() == document; });
    if (it == documents_.end())
        return;
    // The last reference moves to closing_, and the queued clear releases it once control is back
    // in the event loop; several closes in one turn queue several clears, and the first empties
    // them all.
    std::shared_ptr<ZPDocument> keep = *it;
    documents_.erase(it);
    keep->close();
    closing_.push_back(std::move(keep));
    QMetaObject::invokeMethod(
        this, [this] { closing_.clear(); }, Qt::QueuedConnection);
    emit documentsChanged();
}

bool ZPDocumentController::closeAllDocuments() {
    // closeDocument() removes the front document, so each pass meets the next; a cancel leaves the
    // remaining ones open, while those already closed stay closed.
    while (!documents_.empty()) {
        if (!closeDocument(documents_.front().get()))
            return false;
    }
    return true;
}

void ZPDocumentController::discardAllDocuments() {
    std::vector<std::shared_ptr<ZPDocument>> all;
    // documents_ is emptied before any close() runs, so the list is already empty while the
    // documents close.
    all.swap(documents_);
    for (auto& d : all)
        d->close();
    all.clear();
    // At quit there may be no later turn of the event loop for a queued clear, so documents
    // waiting in closing_ are released now.
    closing_.clear();
    emit documentsChanged();
}

QStringList ZPDocumentController::recentDocumentFileNames() const {
    // QSettings() with no arguments uses the application's own settings; an absent key gives an
    // empty list.
    return QSettings().value(kRecentKey).toStringList();
}

void ZPDocumentController::noteNewRecentDocument(const QString& path) {
    // Stored in canonical form, so two spellings of one path make one entry. The path moves to the
    // front and the list is cut to kMaximumRecentDocuments: with ten entries, a new path makes
    // eleven and the oldest drops.
    const QString full = canonical(path);
    QStringList list = recentDocumentFileNames();
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > kMaximumRecentDocuments)
        list.removeLast();
    QSettings().setValue(kRecentKey, list);
    emit recentDocumentsChanged();
}

void ZPDocumentController::clearRecentDocuments() {
    QSettings().remove(kRecentKey);
    emit recentDocumentsChanged();
}

std::shared_ptr<ZPDocument> ZPDocumentController::openDocumentWithData(const QString& path,
                                                                       const QByteArray& data,
                                                                       QString* error) {
    // An empty path is an untitled document and cannot clash with an open one.
    if (!path.isEmpty() && documentForFileName(path)) {
        if (error)
            *error = tr("The file is open already.");
        return nullptr;
    }
    if (!factory_) {
        if (error)
            *error = tr("The application cannot make documents.");
        return nullptr;
    }
    std::shared_ptr<ZPDocument> document = factory_();
    if (!document->readFromData(data, error))
        return nullptr;
    // The name is set after reading, so the bytes alone decide the contents and the file itself is
    // not read.
    document->setFileName(path);
    documents_.push_back(document);
    document->makeWindowControllers();
    // Marked edited so the recovered work counts as unsaved, and closing it asks first; unlike
    // opening a file, this does not touch the recent list.
    document->setDocumentEdited(true);
    document->showWindows();
    lastCurrent_ = document.get();
    emit documentsChanged();
    return document;
}
