// The document controller's watch over open files: a change that another program makes
// to a document's file is offered for reloading, or told when the document has unsaved
// changes, and a save asks before it overwrites such a change. A file deleted or moved
// away is told, and its document marked edited, since its contents are then nowhere
// else. Our own saves are told apart by their contents (ZPFileStamp), not by timing.
#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPFileWatcher.h"

#include <QFileInfo>
#include <QPointer>

#include <optional>

void ZPDocumentController::adopt(const std::shared_ptr<ZPDocument>& document) {
    documents_.push_back(document);
    startWatching(document.get());
    // Save As gives the document another file to watch.
    connect(document.get(), &ZPDocument::fileNameChanged, this, [this, d = document.get()] {
        if (watchedPaths_.contains(d))
            startWatching(d);
    });
}

void ZPDocumentController::startWatching(ZPDocument* document) {
    stopWatching(document);
    const QString path = document->fileName();
    if (path.isEmpty())
        return;
    watchedPaths_.insert(document, path);
    watcher_->watch(path);
}

void ZPDocumentController::stopWatching(ZPDocument* document) {
    const auto it = watchedPaths_.find(document);
    if (it != watchedPaths_.end()) {
        watcher_->unwatch(*it);
        watchedPaths_.erase(it);
    }
    toldStamps_.remove(document);
    asking_.remove(document);
    changedWhileAsking_.remove(document);
}

void ZPDocumentController::fileMayHaveChanged(const QString& path) {
    // Copied: a question asked on the way may close documents.
    std::vector<QPointer<ZPDocument>> affected;
    for (const auto& d : documents_) {
        if (watchedPaths_.value(d.get()) == path)
            affected.emplace_back(d.get());
    }
    for (const QPointer<ZPDocument>& d : affected) {
        if (d)
            checkFileOnDisk(d);
    }
}

namespace {

// The document's file as it is now, when that is not what the document last read or
// wrote: other contents, or no file where the document had one. Nothing for a file that
// cannot be read now (a moment's permissions, a pipe), which says nothing, nor for one
// that was missing already (recovered work of a deleted file).
std::optional<ZPFileStamp> changedFile(const ZPDocument* document) {
    if (document->fileName().isEmpty())
        return std::nullopt;
    ZPFileStamp now = ZPFileStamp::ofFile(document->fileName());
    if ((now.exists && now.digest.isEmpty()) || now == document->fileStamp())
        return std::nullopt;
    return now;
}

} // namespace

bool ZPDocumentController::fileChangedOnDisk(const ZPDocument* document) {
    const std::optional<ZPFileStamp> now = changedFile(document);
    return now && now->exists;
}

void ZPDocumentController::checkFileOnDisk(ZPDocument* document) {
    if (asking_.contains(document)) {
        changedWhileAsking_.insert(document);
        return;
    }
    const std::optional<ZPFileStamp> now = changedFile(document);
    if (!now) {
        // As the document left it again: a later change is new, even to what was told.
        toldStamps_.remove(document);
        return;
    }
    // A missing file's stamp is the empty one: look it up, not value() it.
    const auto told = toldStamps_.constFind(document);
    if (told != toldStamps_.cend() && *told == *now)
        return;
    toldStamps_.insert(document, *now);

    QPointer<ZPDocument> guard(document);
    asking_.insert(document);
    commitPendingEdits();
    if (!now->exists) {
        // The contents are now only in the document: closing must ask, and the title shows
        // the mark while the user reads why.
        document->markEditedUntilSaved();
        tellFileDeleted(document);
    } else if (!document->isDocumentEdited()) {
        if (askToReloadChangedFile(document) && guard) {
            QString error;
            if (!document->revertToSaved(&error)) {
                presentError(
                    tr("The document “%1” could not be reloaded.").arg(document->displayName()),
                    error);
            }
        }
    } else {
        tellFileChangedWhileEdited(document);
    }
    if (!guard)
        return;
    asking_.remove(document);
    if (changedWhileAsking_.remove(document))
        checkFileOnDisk(document);
}

bool ZPDocumentController::confirmOverwriting(ZPDocument* document, const QString& path) {
    if (document->fileName().isEmpty() ||
        QFileInfo(path).absoluteFilePath() != QFileInfo(document->fileName()).absoluteFilePath())
        return true;
    return !fileChangedOnDisk(document) || askToOverwriteChangedFile(document);
}

void ZPDocumentController::didWrite(ZPDocument* document) {
    // The save replaced the file: watch the new one, and the change it makes on disk is
    // our own (the document's stamp is what it wrote).
    watcher_->rearm(document->fileName());
    toldStamps_.remove(document);
}
