// Recovery copies of unsaved work. While a document has unsaved changes its contents
// are copied (atomically) into this session's recovery folder at a steady interval; a
// copy goes as soon as its document is saved, reverted or closed, and a clean end of the
// session removes everything it wrote. A session that ends without that (a crash, a
// kill, a power cut) leaves its copies, and the next session offers each one: recover it
// (open it as unsaved changes of its file), discard it, or decide later. A copy never
// overwrites the user's file by itself.
//
// Copies live under QStandardPaths::AppDataLocation, in "recovery/<session>/", with a
// lock file that marks the session as running: only copies of sessions whose lock is
// stale (its process is gone) are offered. They hold a user's work, so the folders are
// 0700 and the copies 0600 whatever the umask. The area is walked without following
// links, and only what the editor wrote there (copies, locks) is ever removed: anything
// else, a link above all, is left alone.
#pragma once

#include "ZPRecoveryCopy.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLockFile;
class QTimer;
class ZPDocument;

class ZPAutosave : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMilliseconds = 60 * 1000;

    // A copy left by an earlier session.
    using Copy = ZPRecoveryCopy;
    enum class RecoveryAnswer { Recover, Discard, DecideLater };

    // Watches the shared document controller's documents from now on.
    explicit ZPAutosave(QObject* parent = nullptr);
    // A clean end: removes every copy this session wrote, except those of documents the
    // session dropped without asking (see keepUndecidedWork).
    ~ZPAutosave() override;

    static QString recoveryFolder();
    void setInterval(int milliseconds);
    // This session's folder (made with the first copy).
    QString sessionFolder() const { return sessionFolder_; }

    // Copies every edited document whose contents changed since its last copy, and
    // removes the copies of documents that are no longer edited. The timer calls this.
    void saveNow();

    // The copies of sessions that ended without cleaning up, oldest first. The sessions
    // are claimed, so that no other running session offers the same copies.
    std::vector<Copy> recoverableCopies();
    // Opens the copy as unsaved changes of its file; the copy goes once this session has
    // copied them, so that a crash at any moment leaves one. When the file changed since
    // the copy was made, the first save asks before it replaces it.
    bool recover(const Copy& copy, QString* error);
    void discard(const Copy& copy);
    // Asks about each recoverable copy and does what the user answers.
    void offerRecovery();
    // The name a copy goes by in the questions and messages: its file's, or "Untitled".
    static QString nameOf(const Copy& copy);

    // Presentation hooks, standard dialogs by default.
    std::function<RecoveryAnswer(const Copy&)> askToRecover;
    std::function<void(const QString& message, const QString& reason)> presentError;

private:
    void installDefaultHooks();
    struct Kept {
        QString path;
        QByteArray contents; // as last copied
        QMetaObject::Connection savedOrReverted;
        // An ended session's copy of the same work (recovered), which goes once this one
        // is written.
        QString replaces;
    };
    bool ensureSessionFolder();
    // Copies the document's contents when they changed since its last copy; answers
    // whether its copy is now up to date. `replacing`: an ended session's copy of the same
    // work, removed once this copy is written.
    bool writeCopy(ZPDocument* document, const QString& replacing = QString());
    void forget(const ZPDocument* document);
    void documentsChanged();
    void keepUndecidedWork();
    void removeEmptySessionFolder(const QString& folder);

    QTimer* timer_ = nullptr;
    QString sessionFolder_;
    std::unique_ptr<QLockFile> sessionLock_;
    std::map<const ZPDocument*, Kept> kept_;
    int nextCopy_ = 1;
    // Locks of the ended sessions whose copies this session offers.
    std::vector<std::unique_ptr<QLockFile>> claimed_;
};
