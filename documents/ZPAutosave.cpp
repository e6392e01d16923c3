#include "ZPAutosave.h"

#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPFileIO.h"
#include "ZPFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace {

const char* const kLockName = "session.lock";
const char* const kCopySuffix = ".recovery";

// The names the editor gives: a session folder is a UUID, a copy a number.
bool isSessionFolderName(const QString& name) {
    return QUuid::fromString(name).toString(QUuid::WithoutBraces) == name;
}

bool isCopyName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}\\.recovery$"));
    return pattern.match(name).hasMatch();
}

// The copies in a session folder: regular files of the editor's names. Links, devices
// and anything else are not listed.
QStringList copiesIn(const QDir& folder) {
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        if (isCopyName(name))
            copies << folder.filePath(name);
    }
    return copies;
}

// Readable and writable by the user alone, whatever the umask made it. A link is not
// followed: a folder it leads to is not the editor's to change.
bool makePrivate(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return false;
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser | QFileDevice::ExeUser);
}

std::unique_ptr<QLockFile> makeLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockName)));
    // A running session holds its lock for as long as it runs; only a lock whose process
    // is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

ZPAutosave::ZPAutosave(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(kIntervalMilliseconds);
    connect(timer_, &QTimer::timeout, this, &ZPAutosave::saveNow);
    timer_->start();
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    connect(&documents, &ZPDocumentController::documentsChanged, this,
            &ZPAutosave::documentsChanged);
    connect(&documents, &ZPDocumentController::documentsAboutToBeDiscarded, this,
            &ZPAutosave::keepUndecidedWork);
    documentsChanged();
    installDefaultHooks();
}

ZPAutosave::~ZPAutosave() {
    std::vector<const ZPDocument*> all;
    for (const auto& [document, kept] : kept_)
        all.push_back(document);
    for (const ZPDocument* document : all)
        forget(document);
    if (sessionLock_) {
        sessionLock_->unlock();
        removeEmptySessionFolder(sessionFolder_);
    }
    claimed_.clear(); // undecided copies are offered again next time
    QDir().rmdir(recoveryFolder());
}

QString ZPAutosave::recoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

void ZPAutosave::setInterval(int milliseconds) {
    timer_->setInterval(milliseconds);
}

bool ZPAutosave::ensureSessionFolder() {
    if (sessionLock_)
        return true;
    const QString root = recoveryFolder();
    if (!QDir().mkpath(root))
        return false;
    // Made by an earlier version, or by mkpath under the umask. One that cannot be made
    // private (a link put there, a folder of another user's) still holds private folders.
    makePrivate(root);
    const QString folder = QDir(root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkdir(folder))
        return false;
    if (!makePrivate(folder)) {
        QDir().rmdir(folder);
        return false;
    }
    auto lock = makeLock(folder);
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
        if (!document->isDocumentEdited())
            forget(document.get());
        else
            writeCopy(document.get());
    }
}

bool ZPAutosave::writeCopy(ZPDocument* document, const QString& replacing) {
    QByteArray contents;
    if (!document->dataOfType(contents, nullptr) || !ensureSessionFolder())
        return false;
    auto it = kept_.find(document);
    if (it != kept_.end() && it->second.contents == contents && it->second.replaces.isEmpty())
        return true;
    if (it == kept_.end()) {
        const QString path =
            QDir(sessionFolder_)
                .filePath(QString::number(nextCopy_++) + QLatin1String(kCopySuffix));
        // Saved or reverted: the copy has served its purpose.
        const auto connection = connect(document, &ZPDocument::documentEditedChanged, this,
                                        [this, document](bool edited) {
                                            if (!edited)
                                                forget(document);
                                        });
        it = kept_.emplace(document, Kept{path, QByteArray(), connection, QString()}).first;
    }
    if (!replacing.isEmpty())
        it->second.replaces = replacing;
    // The name of the file as an absolute path: a relative one would name another file
    // when the next session runs from another folder.
    const QString fileName = ZPAbsoluteFileName(document->fileName());
    // A copy that cannot be written now is tried again at the next tick.
    if (!ZPWriteFileAtomically(it->second.path,
                               ZPRecoveryCopyText(fileName, document->fileStamp(), contents),
                               nullptr, ZPFileAccess::OwnerOnly))
        return false;
    it->second.contents = contents;
    if (!it->second.replaces.isEmpty()) {
        Copy replaced;
        replaced.path = std::exchange(it->second.replaces, QString());
        discard(replaced);
    }
    return true;
}

void ZPAutosave::forget(const ZPDocument* document) {
    const auto it = kept_.find(document);
    if (it == kept_.end())
        return;
    QFile::remove(it->second.path);
    disconnect(it->second.savedOrReverted);
    Copy replaced;
    replaced.path = it->second.replaces;
    kept_.erase(it);
    // Saved, reverted or closed: the recovered work is settled, its old copy too.
    if (!replaced.path.isEmpty())
        discard(replaced);
}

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

void ZPAutosave::keepUndecidedWork() {
    // The documents go without the user having saved or dropped their changes (the desktop
    // session ends and gives no leave to ask): their copies stay, up to date, for the next
    // start to offer, instead of going with the documents.
    for (const auto& document : ZPDocumentController::sharedDocumentController().documents()) {
        if (!document->isDocumentEdited() || !writeCopy(document.get()))
            continue;
        const auto it = kept_.find(document.get());
        disconnect(it->second.savedOrReverted);
        kept_.erase(it);
    }
}

std::vector<ZPAutosave::Copy> ZPAutosave::recoverableCopies() {
    std::vector<Copy> copies;
    const QDir root(recoveryFolder());
    // Without links: a link to a folder would make the editor lock, read and remove files
    // that are not its own.
    for (const QString& name :
         root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QString folder = root.filePath(name);
        if (folder == sessionFolder_ || !isSessionFolderName(name))
            continue;
        bool claimed = false;
        for (const auto& lock : claimed_)
            claimed = claimed || QFileInfo(lock->fileName()).absolutePath() == folder;
        if (!claimed) {
            auto lock = makeLock(folder);
            if (!lock->tryLock(0))
                continue; // a session that is still running
            claimed_.push_back(std::move(lock));
        }
        for (const QString& path : copiesIn(QDir(folder))) {
            Copy copy;
            if (ZPReadRecoveryCopy(path, copy, nullptr))
                copies.push_back(copy);
        }
    }
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.saved < b.saved; });
    return copies;
}

bool ZPAutosave::recover(const Copy& copy, QString* error) {
    Copy read;
    QByteArray contents;
    if (!ZPReadRecoveryCopy(copy.path, read, &contents)) {
        if (error)
            *error = tr("The recovered copy cannot be read.");
        return false;
    }
    const std::shared_ptr<ZPDocument> document =
        ZPDocumentController::sharedDocumentController().openDocumentWithData(read.fileName,
                                                                              contents, error);
    if (!document)
        return false;
    // The changes are of the file as it was then: when it changed since, saving asks
    // before it replaces that, as for a file changed while open.
    if (!read.fileName.isEmpty())
        document->setFileStamp(read.fileStamp);
    // The old copy goes only once this session has one of its own: a crash at any moment
    // leaves one of them.
    writeCopy(document.get(), copy.path);
    return true;
}

void ZPAutosave::discard(const Copy& copy) {
    QFile::remove(copy.path);
    removeEmptySessionFolder(QFileInfo(copy.path).absolutePath());
}

void ZPAutosave::removeEmptySessionFolder(const QString& folder) {
    if (!copiesIn(QDir(folder)).isEmpty())
        return;
    // The claim on an ended session goes with its folder; releasing it removes its lock.
    claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(),
                                  [&folder](const auto& lock) {
                                      return QFileInfo(lock->fileName()).absolutePath() == folder;
                                  }),
                   claimed_.end());
    // Only an empty folder goes: whatever else is in it is not the editor's to remove.
    if (folder != sessionFolder_ || !sessionLock_ || !sessionLock_->isLocked())
        QDir().rmdir(folder);
}

QString ZPAutosave::nameOf(const Copy& copy) {
    return copy.fileName.isEmpty() ? tr("Untitled") : QFileInfo(copy.fileName).fileName();
}

void ZPAutosave::offerRecovery() {
    for (const Copy& copy : recoverableCopies()) {
        switch (askToRecover(copy)) {
        case RecoveryAnswer::Recover: {
            QString error;
            if (!recover(copy, &error)) {
                presentError(
                    tr("The unsaved changes of “%1” could not be recovered.").arg(nameOf(copy)),
                    error);
            }
            break;
        }
        case RecoveryAnswer::Discard:
            discard(copy);
            break;
        case RecoveryAnswer::DecideLater:
            break;
        }
    }
}
