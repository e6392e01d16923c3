// Recovery copies: written while a document has unsaved changes and gone when it has
// none; left behind by a killed session and then recovered (as unsaved changes of the
// file, which stays as it was), discarded, or kept for later; never offered while
// their session still runs.
#include "ZPAutosave.h"
#include "ZPEditorTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

using Answer = ZPAutosave::RecoveryAnswer;

// Lists only the `.recovery` files directly inside the named folder, not in its subfolders, so a
// session's folder gives just that session's copies.
QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// Collects copies from every session, running or killed, by walking all subfolders of the recovery
// folder. It returns full paths, and an empty list when the folder is gone.
QStringList allCopies() {
    QStringList all;
    QDirIterator it(ZPAutosave::recoveryFolder(), {QStringLiteral("*.recovery")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    return all;
}

} // namespace

// `init` empties the recovery folder before each test, but the files in `dir` stay for the whole
// run, so each test writes under its own file names.
class tst_ZPAutosave : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // A 100 by 200 dialog with one OK button. Tests compare the file on disk against these bytes
    // to show that only saving writes it.
    QByteArray original = ZPMakeDialogFile(ZPBounds{0, 0, 100, 200},
                                           {{ZPControlTypeButton, 1, {10, 10, 30, 80}, "OK"}});

    // A session that is killed after copying its unsaved changes to `path`.
    bool killedSessionEditing(const QString& path) {
        QProcess session;
        session.start(QStringLiteral(ZP_AUTOSAVE_SESSION), {path});
        // The session prints "copied" only after `saveNow`, so its first output means its copy is
        // on disk. A timeout or any other output gives false.
        if (!session.waitForReadyRead(30000) || session.readAllStandardOutput() != "copied\n")
            return false;
        // The session never leaves its sleep loop, so `kill` is its only end and none of its clean
        // shutdown runs, which leaves the copy behind.
        session.kill();
        return session.waitForFinished(30000);
    }

private slots:
    // These are the same names the session program sets, so this process looks in the same
    // recovery folder as the sessions it starts.
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("zerv-dialog-editor-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("autosave"));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }
    // Removing a folder that does not exist succeeds, so the first test starts clean too.
    void init() { QVERIFY(QDir(ZPAutosave::recoveryFolder()).removeRecursively()); }

    void copiesFollowTheUnsavedChanges() {
        ZPScriptedDocumentController documents;
        auto* d = documents.open(ZPWriteTestFile(dir, "follow.zerv", original));
        QVERIFY(d);
        {
            // The inner scope ends `autosave` before the final checks, so those checks see what
            // its destruction leaves.
            ZPAutosave autosave;
            autosave.saveNow();
            QVERIFY(allCopies().isEmpty()); // nothing unsaved

            // The added control makes the document unsaved, so the next `saveNow` writes exactly
            // one copy for it.
            d->newControl();
            autosave.saveNow();
            const QStringList copies = copiesIn(autosave.sessionFolder());
            QCOMPARE(copies.size(), 1);
            const QString copy = QDir(autosave.sessionFolder()).filePath(copies[0]);
            QByteArray contents;
            // The copy stores the document's current data in base64, so finding that text in it
            // shows the copy is up to date.
            QVERIFY(d->dataOfType(contents, nullptr));
            QVERIFY(ZPReadTestFile(copy).contains(contents.toBase64()));
            // The file itself is untouched.
            QCOMPARE(ZPReadTestFile(d->fileName()), original);

            documents.controller.saveDocument(d);
            QVERIFY(!QFile::exists(copy)); // saved: nothing to recover

            d->newControl();
            autosave.saveNow();
            QCOMPARE(copiesIn(autosave.sessionFolder()).size(), 1);
            // The scripted controller gives this answer when closing asks whether to save, so the
            // edits are dropped.
            documents.answer = ZPDocumentController::SaveAnswer::DontSave;
            QVERIFY(documents.controller.closeDocument(d));
            QVERIFY(copiesIn(autosave.sessionFolder()).isEmpty()); // closed without saving

            // This document is still edited when the scope ends; the clean end must remove its
            // copy anyway.
            auto* again = documents.open(ZPWriteTestFile(dir, "quit.zerv", original));
            again->newControl();
            autosave.saveNow();
            QCOMPARE(allCopies().size(), 1);
        }
        // A clean end leaves nothing, edited documents or not.
        QVERIFY(allCopies().isEmpty());
        QVERIFY(!QFileInfo::exists(ZPAutosave::recoveryFolder()));
    }

    void aRunningSessionsCopiesAreNotOffered() {
        ZPScriptedDocumentController documents;
        auto* d = documents.open(ZPWriteTestFile(dir, "running.zerv", original));
        d->newControl();
        ZPAutosave running;
        running.saveNow();
        // Both sessions run in this one process; the copy `running` just wrote belongs to a live
        // session and must not be offered.
        ZPAutosave other;
        QVERIFY(other.recoverableCopies().empty());
    }

    void aKilledSessionsCopyIsRecoveredAsUnsavedChanges() {
        const QString path = ZPWriteTestFile(dir, "killed.zerv", original);
        QVERIFY(killedSessionEditing(path));
        QCOMPARE(allCopies().size(), 1);

        ZPScriptedDocumentController documents;
        ZPAutosave autosave;
        const std::vector<ZPAutosave::Copy> copies = autosave.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies[0].fileName, path);
        QVERIFY(copies[0].saved.isValid());
        QString error;
        QVERIFY2(autosave.recover(copies[0], &error), qPrintable(error));

        auto* d = dynamic_cast<ZPZervDialogEditorDocument*>(
            documents.controller.documentForFileName(path).get());
        QVERIFY(d);
        // The original file has one control, and the killed session added one more: 2.
        QCOMPARE(d->controlCount(), 2); // the killed session's new control
        QVERIFY(d->isDocumentEdited());
        QCOMPARE(ZPReadTestFile(path), original); // only saving writes the file
        QVERIFY(allCopies().isEmpty());
        QCOMPARE(QDir(ZPAutosave::recoveryFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList()); // the ended session's folder went with its last copy

        // Saving the recovered changes writes them to the file.
        QVERIFY(documents.controller.saveDocument(d));
        QVERIFY(ZPReadTestFile(path) != original);
    }

    // Each of the three killed sessions leaves its own folder with one copy.
    void discardAndDecideLater() {
        const QString kept = ZPWriteTestFile(dir, "later.zerv", original);
        const QString dropped = ZPWriteTestFile(dir, "discard.zerv", original);
        const QString open = ZPWriteTestFile(dir, "open.zerv", original);
        QVERIFY(killedSessionEditing(kept));
        QVERIFY(killedSessionEditing(dropped));
        QVERIFY(killedSessionEditing(open));

        ZPScriptedDocumentController documents;
        // Because `open` is already open, recovering its copy fails and reaches `presentError`
        // instead of replacing the document.
        QVERIFY(documents.open(open)); // a file open already is not replaced
        {
            ZPAutosave autosave;
            QStringList asked, errors;
            // `dropped` gets Discard, `open` gets Recover, and `kept` gets DecideLater.
            autosave.askToRecover = [&](const ZPAutosave::Copy& copy) {
                asked << QFileInfo(copy.fileName).fileName();
                if (copy.fileName == dropped)
                    return Answer::Discard;
                return copy.fileName == open ? Answer::Recover : Answer::DecideLater;
            };
            autosave.presentError = [&](const QString& message, const QString& reason) {
                errors << message + QLatin1Char(' ') + reason;
            };
            autosave.offerRecovery();
            asked.sort();
            QCOMPARE(asked, QStringList({"discard.zerv", "later.zerv", "open.zerv"}));
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].contains("open already"), qPrintable(errors[0]));
            QCOMPARE(documents.controller.documents().size(), size_t(1));
            // The failed recovery keeps `open`'s copy, and the deferred answer keeps `later`'s.
            QCOMPARE(allCopies().size(), 2); // later and open
        }
        // Undecided copies are offered again at the next start.
        ZPAutosave next;
        const std::vector<ZPAutosave::Copy> copies = next.recoverableCopies();
        QStringList names;
        for (const auto& copy : copies)
            names << QFileInfo(copy.fileName).fileName();
        names.sort();
        QCOMPARE(names, QStringList({"later.zerv", "open.zerv"}));
        for (const auto& copy : copies)
            next.discard(copy);
        QVERIFY(allCopies().isEmpty());
        QCOMPARE(ZPReadTestFile(kept), original);
    }
};

QTEST_MAIN(tst_ZPAutosave)
#include "tst_ZPAutosave.moc"
