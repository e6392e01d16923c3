/*
 * Keeps crash-recovery copies of edited documents and offers them back at the next start. A timer
 * calls saveNow(), which writes each edited document's serialized data as a JSON file, together
 * with its file name and the time. Each file goes into a folder that belongs to this session
 * alone, under recoveryFolder(); that folder is made on first need and held by a lock file for as
 * long as the session runs. A copy is removed when its document is saved, reverted, no longer
 * edited or closed, and the destructor removes those still left. offerRecovery() looks only at
 * folders of other sessions whose lock can be taken, meaning their process is gone, and claims
 * them while it asks about each copy, oldest first.
 */
#include "ZPAutosave.h"

#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPFileIO.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace {

const char* const kLockName = "session.lock";
const char* const kCopySuffix = ".recovery";

// Wraps a document's bytes for one recovery file: the document's file name (empty for an untitled
// one), the UTC time of writing, and the bytes in Base64 so any data fits in a JSON string.
QByteArray copyText(const QString& fileName, const QByteArray& contents) {
    QJsonObject o;
    o.insert(QStringLiteral("file"), fileName);
    o.insert(QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("data"), QString::fromLatin1(contents.toBase64()));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reads a copy written by copyText(); false for anything else.
bool readCopy(const QString& path, ZPAutosave::Copy& copy, QByteArray* contents) {
    QByteArray text;
    if (!ZPReadWholeFile(path, text, nullptr))
        return false;
    // Text that is not JSON, or not a JSON object, gives an empty object, whose missing fields
    // fail the test below.
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    const QJsonValue file = o.value(QLatin1String("file"));
    const QJsonValue data = o.value(QLatin1String("data"));
    if (!file.isString() || !data.isString())
        return false;
    // Strict decoding, so a damaged data field rejects the whole copy instead of yielding partial
    // bytes.
    const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    copy.path = path;
    copy.fileName = file.toString();
    // A missing or unreadable time does not refuse the copy; it only leaves saved invalid.
    copy.saved =
        QDateTime::fromString(o.value(QLatin1String("saved")).toString(), Qt::ISODateWithMs);
    if (contents)
        *contents = *decoded;
    return true;
}

std::unique_ptr<QLockFile> makeLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockName)));
    // A running session holds its lock for as long as it runs; only a lock whose process
    // is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

// The timer starts at once, so the first copies are written one interval after construction;
// setInterval() changes that later.
ZPAutosave::ZPAutosave(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(kIntervalMilliseconds);
    connect(timer_, &QTimer::timeout, this, &ZPAutosave::saveNow);
    timer_->start();
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    connect(&documents, &ZPDocumentController::documentsChanged, this,
            &ZPAutosave::documentsChanged);
    documentsChanged();

    askToRecover = [](const Copy& copy) {
        const QString name =
            copy.fileName.isEmpty() ? tr("Untitled") : QFileInfo(copy.fileName).fileName();
        QMessageBox box(
            QMessageBox::Question, QApplication::applicationDisplayName(),
            tr("“%1” has changes that were not saved when the editor last ended.").arg(name));
        box.setInformativeText(
            tr("Recover opens them as unsaved changes of %1 (copied %2); the file itself "
               "stays as it is until you save. Decide Later asks again at the next start.")
                .arg(copy.fileName.isEmpty() ? name : copy.fileName,
                     QLocale().toString(copy.saved.toLocalTime(), QLocale::ShortFormat)));
        QPushButton* recover = box.addButton(tr("Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
        QPushButton* later = box.addButton(tr("Decide Later"), QMessageBox::RejectRole);
        box.setDefaultButton(recover);
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == recover)
            return RecoveryAnswer::Recover;
        // Anything but the two named buttons, Escape included, leaves the copy for the next start.
        return box.clickedButton() == discard ? RecoveryAnswer::Discard
                                              : RecoveryAnswer::DecideLater;
    };
    presentError = [](const QString& message, const QString& reason) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message);
        box.setInformativeText(reason);
        box.exec();
    };
}

ZPAutosave::~ZPAutosave() {
    // This session's copies are removed first, so its folder is empty when
    // removeEmptySessionFolder() checks it.
    for (const auto& [document, kept] : kept_)
        QFile::remove(kept.path);
    kept_.clear();
    if (sessionLock_) {
        // Unlocking before the call lets removeEmptySessionFolder() remove this session's own
        // folder, which it leaves alone while the lock is held.
        sessionLock_->unlock();
        removeEmptySessionFolder(sessionFolder_);
    }
    claimed_.clear(); // undecided copies are offered again next time
    // Succeeds only when no session folders are left, since QDir::rmdir removes only empty
    // folders.
    QDir().rmdir(recoveryFolder());
}

QString ZPAutosave::recoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

void ZPAutosave::setInterval(int milliseconds) {
    timer_->setInterval(milliseconds);
}

// Called only once there is something to write, so a session that never edits leaves no folder; a
// fresh UUID name keeps sessions from sharing one.
bool ZPAutosave::ensureSessionFolder() {
    if (sessionLock_)
        return true;
    const QString folder =
        QDir(recoveryFolder()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkpath(folder))
        return false;
    auto lock = makeLock(folder);
    // If the lock cannot be taken, the empty folder is removed and false answers; saveNow() skips
    // the document, and the next tick tries again with a new folder.
    if (!lock->tryLock(0)) {
        QDir().rmdir(folder);
        return false;
    }
    sessionFolder_ = folder;
    sessionLock_ = std::move(lock);
    return true;
}

void ZPAutosave::saveNow() {
    for (const auto& document : ZPDocumentController::sharedDocumentController().documents()) {
        // A document that is no longer edited needs no copy, and any copy it had is removed.
        if (!document->isDocumentEdited()) {
            forget(document.get());
            continue;
        }
        QByteArray contents;
        // Data that cannot be serialized, or a folder that cannot be made, skips the document for
        // this tick only.
        if (!document->dataOfType(contents, nullptr) || !ensureSessionFolder())
            continue;
        auto it = kept_.find(document.get());
        // Unchanged since the last write: the file on disk already holds these bytes.
        if (it != kept_.end() && it->second.contents == contents)
            continue;
        if (it == kept_.end()) {
            // Each document gets its own file, numbered by nextCopy_, and keeps it for as long as
            // it stays in kept_.
            const QString path =
                QDir(sessionFolder_)
                    .filePath(QString::number(nextCopy_++) + QLatin1String(kCopySuffix));
            // Saved or reverted: the copy has served its purpose.
            const ZPDocument* key = document.get();
            // The raw pointer is captured only as a key into kept_; forget() with a key no longer
            // present does nothing.
            const auto connection = connect(document.get(), &ZPDocument::documentEditedChanged,
                                            this, [this, key](bool edited) {
                                                if (!edited)
                                                    forget(key);
                                            });
            // The stored contents start empty and are set only after a successful write, so a
            // failed first write is retried as well.
            it = kept_.emplace(document.get(), Kept{path, QByteArray(), connection}).first;
        }
        // A copy that cannot be written now is tried again at the next tick.
        if (ZPWriteFileAtomically(it->second.path, copyText(document->fileName(), contents),
                                  nullptr))
            it->second.contents = contents;
    }
}

// Removes the document's file and its connection; a document without a copy is ignored, so every
// tick may call this.
void ZPAutosave::forget(const ZPDocument* document) {
    const auto it = kept_.find(document);
    if (it == kept_.end())
        return;
    QFile::remove(it->second.path);
    disconnect(it->second.savedOrReverted);
    kept_.erase(it);
}

// Drops the copies of documents the controller no longer holds. Closed ones are gathered first,
// because forget() erases from kept_ and would break the loop over it.
void ZPAutosave::documentsChanged() {
    const auto& open = ZPDocumentController::sharedDocumentController().documents();
    std::vector<const ZPDocument*> closed;
    for (const auto& [document, kept] : kept_) {
        const bool stillOpen =
            std::any_of(open.begin(), open.end(),
                        [document = document](const auto& d) { return d.get() == document; });
        if (!stillOpen)
            closed.push_back(document);
    }
    for (const ZPDocument* document : closed)
        forget(document);
}

// Claims made here stay in claimed_ until the folder empties or this object is destroyed, so other
// sessions starting meanwhile see these folders as in use.
std::vector<ZPAutosave::Copy> ZPAutosave::recoverableCopies() {
    std::vector<Copy> copies;
    const QDir root(recoveryFolder());
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        // This session's own folder is locked by itself and holds live copies, not ones to
        // recover.
        if (folder == sessionFolder_)
            continue;
        // A folder claimed by an earlier call is listed again without a second lock; locking it
        // anew would find this running process as owner and fail.
        bool claimed = false;
        for (const auto& lock : claimed_)
            claimed = claimed || QFileInfo(lock->fileName()).absolutePath() == folder;
        if (!claimed) {
            auto lock = makeLock(folder);
            if (!lock->tryLock(0))
                continue; // a session that is still running
            claimed_.push_back(std::move(lock));
        }
        const QDir dir(folder);
        for (const QString& file :
             dir.entryList({QStringLiteral("*") + QLatin1String(kCopySuffix)}, QDir::Files)) {
            Copy copy;
            if (readCopy(dir.filePath(file), copy, nullptr))
                copies.push_back(copy);
        }
    }
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.saved < b.saved; });
    return copies;
}

// Reads the file again for its bytes, since a listed Copy carries none. On failure the file stays,
// and so do the claim and the chance to be offered again.
bool ZPAutosave::recover(const Copy& copy, QString* error) {
    Copy read;
    QByteArray contents;
    if (!readCopy(copy.path, read, &contents)) {
        if (error)
            *error = tr("The recovered copy cannot be read.");
        return false;
    }
    if (!ZPDocumentController::sharedDocumentController().openDocumentWithData(read.fileName,
                                                                               contents, error))
        return false;
    // The copy is removed only after the document is open, so a failed open loses nothing.
    discard(copy);
    return true;
}

void ZPAutosave::discard(const Copy& copy) {
    QFile::remove(copy.path);
    // When that was the folder's last copy, the folder goes too, and its claim with it.
    removeEmptySessionFolder(QFileInfo(copy.path).absolutePath());
}

void ZPAutosave::removeEmptySessionFolder(const QString& folder) {
    QDir dir(folder);
    if (!dir.entryList({QStringLiteral("*") + QLatin1String(kCopySuffix)}, QDir::Files).isEmpty())
        return;
    // The claim on an ended session goes with its folder.
    claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(),
                                  [&folder](const auto& lock) {
                                      return QFileInfo(lock->fileName()).absolutePath() == folder;
                                  }),
                   claimed_.end());
    // This session's folder survives while its lock is held, since saveNow() writes new copies
    // there; any other empty folder is removed together with its lock file.
    if (folder != sessionFolder_ || !sessionLock_ || !sessionLock_->isLocked())
        dir.removeRecursively();
}

// Asks about each copy in turn; an error in recovering one is shown and does not stop the others.
void ZPAutosave::offerRecovery() {
    for (const Copy& copy : recoverableCopies()) {
        switch (askToRecover(copy)) {
        case RecoveryAnswer::Recover: {
            QString error;
            if (!recover(copy, &error)) {
                presentError(tr("The unsaved changes of “%1” could not be recovered.")
                                 .arg(QFileInfo(copy.fileName).fileName()),
                             error);
            }
            break;
        }
        case RecoveryAnswer::Discard:
            discard(copy);
            break;
        case RecoveryAnswer::DecideLater:
            // The copy and the claim on its folder stay until this object is destroyed, so the
            // next start asks again.
            break;
        }
    }
}
