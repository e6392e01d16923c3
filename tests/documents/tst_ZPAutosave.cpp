// Recovery copies: written while a document has unsaved changes and gone when it has
// none; left behind by a killed session and then recovered (as unsaved changes of the
// file, which stays as it was), discarded, or kept for later; never offered while
// their session still runs. The recovery area is private, its copies name their files
// absolutely and remember what the file was, recovered work has a copy at every moment,
// and nothing the editor did not make there is read or removed.
#include "ZPAutosave.h"
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Answer = ZPAutosave::RecoveryAnswer;

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

QStringList allCopies() {
    QStringList all;
    QDirIterator it(ZPAutosave::recoveryFolder(), {QStringLiteral("*.recovery")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next();
    return all;
}

mode_t modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every entry under `folder`, links not followed, with the contents of its files.
QStringList treeOf(const QString& folder) {
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isFile())
            entry += QStringLiteral(": ") + QString::fromLatin1(ZPReadTestFile(path).toHex());
        tree << entry;
    }
    tree.sort();
    return tree;
}

// Restores the working folder when it goes.
struct WorkingFolder {
    QString before = QDir::currentPath();
    explicit WorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(before); }
};

} // namespace

class tst_ZPAutosave : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QTemporaryDir home;
    QByteArray original = ZPMakeDialogFile(ZPBounds{0, 0, 100, 200},
                                           {{ZPControlTypeButton, 1, {10, 10, 30, 80}, "OK"}});

    // A session that is killed after copying its unsaved changes to `path` (run in
    // `folder` when one is given).
    bool killedSessionEditing(const QString& path, const QString& folder = QString()) {
        return killedSession({path}, "copied\n", folder);
    }
    // A session that is killed after `argument` did its part and it printed `said`.
    bool killedSession(const QStringList& arguments, const QByteArray& said,
                       const QString& folder = QString()) {
        QProcess session;
        session.setWorkingDirectory(folder);
        session.start(QStringLiteral(ZP_AUTOSAVE_SESSION), arguments);
        if (!session.waitForReadyRead(30000) || session.readAllStandardOutput() != said)
            return false;
        session.kill();
        return session.waitForFinished(30000);
    }

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("zerv-dialog-editor-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("autosave"));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        // A recovery area of this run's own (the sessions it starts inherit it): another
        // run of this suite at the same time, from another build, must not share it.
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QVERIFY(ZPAutosave::recoveryFolder().startsWith(home.path()));
    }
    void init() { QVERIFY(QDir(ZPAutosave::recoveryFolder()).removeRecursively()); }

    void copiesFollowTheUnsavedChanges() {
        ZPScriptedDocumentController documents;
        auto* d = documents.open(ZPWriteTestFile(dir, "follow.zerv", original));
        QVERIFY(d);
        {
            ZPAutosave autosave;
            autosave.saveNow();
            QVERIFY(allCopies().isEmpty()); // nothing unsaved

            d->newControl();
            autosave.saveNow();
            const QStringList copies = copiesIn(autosave.sessionFolder());
            QCOMPARE(copies.size(), 1);
            const QString copy = QDir(autosave.sessionFolder()).filePath(copies[0]);
            QByteArray contents;
            QVERIFY(d->dataOfType(contents, nullptr));
            QVERIFY(ZPReadTestFile(copy).contains(contents.toBase64()));
            // The file itself is untouched.
            QCOMPARE(ZPReadTestFile(d->fileName()), original);

            documents.controller.saveDocument(d);
            QVERIFY(!QFile::exists(copy)); // saved: nothing to recover

            d->newControl();
            autosave.saveNow();
            QCOMPARE(copiesIn(autosave.sessionFolder()).size(), 1);
            documents.answer = ZPDocumentController::SaveAnswer::DontSave;
            QVERIFY(documents.controller.closeDocument(d));
            QVERIFY(copiesIn(autosave.sessionFolder()).isEmpty()); // closed without saving

            auto* again = documents.open(ZPWriteTestFile(dir, "quit.zerv", original));
            again->newControl();
            autosave.saveNow();
            QCOMPARE(allCopies().size(), 1);
        }
        // A clean end leaves nothing, edited documents or not.
        QVERIFY(allCopies().isEmpty());
        QVERIFY(!QFileInfo::exists(ZPAutosave::recoveryFolder()));
    }

    // A desktop session that ends without leave to ask drops the documents unasked: their
    // unsaved work stays to be offered at the next start, and the saved one leaves nothing.
    void workDroppedUnaskedIsKept() {
        ZPScriptedDocumentController documents;
        auto* edited = documents.open(ZPWriteTestFile(dir, "unasked.zerv", original));
        QVERIFY(documents.open(ZPWriteTestFile(dir, "clean.zerv", original)));
        QVERIFY(edited);
        {
            ZPAutosave autosave;
            edited->newControl(); // after the last tick: never copied before the end
            QVERIFY(documents.controller.closeAllDocumentsForSessionEnd(false));
            documents.controller.discardAllDocuments(); // as on aboutToQuit
            QVERIFY(documents.controller.documents().empty());
        }
        ZPAutosave next;
        const std::vector<ZPAutosave::Copy> copies = next.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(QFileInfo(copies[0].fileName).fileName(), QStringLiteral("unasked.zerv"));
        QVERIFY(next.recover(copies[0], nullptr));
        auto* d = dynamic_cast<ZPZervDialogEditorDocument*>(
            documents.controller.documents().front().get());
        QVERIFY(d);
        QCOMPARE(d->model().controlCount(), 2);
    }

    void aRunningSessionsCopiesAreNotOffered() {
        ZPScriptedDocumentController documents;
        auto* d = documents.open(ZPWriteTestFile(dir, "running.zerv", original));
        d->newControl();
        ZPAutosave running;
        running.saveNow();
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
        QCOMPARE(d->model().controlCount(), 2); // the killed session's new control
        QVERIFY(d->isDocumentEdited());
        QCOMPARE(ZPReadTestFile(path), original); // only saving writes the file
        // The recovered work is copied again at once, by this session; the ended session's
        // folder went with its last copy.
        QCOMPARE(allCopies().size(), 1);
        QCOMPARE(copiesIn(autosave.sessionFolder()).size(), 1);
        QCOMPARE(QDir(ZPAutosave::recoveryFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({QFileInfo(autosave.sessionFolder()).fileName()}));

        // Saving the recovered changes writes them to the file.
        QVERIFY(documents.controller.saveDocument(d));
        QVERIFY(ZPReadTestFile(path) != original);
        QVERIFY(allCopies().isEmpty());
        QVERIFY(documents.fileQuestions.isEmpty());
    }

    void recoveredWorkSurvivesASecondCrash() {
        const QString path = ZPWriteTestFile(dir, "twice.zerv", original);
        QVERIFY(killedSessionEditing(path));
        // The same fault strikes the session that recovered the work, before its next copy.
        QVERIFY(killedSession({QStringLiteral("--recover")}, "recovered\n"));
        QCOMPARE(allCopies().size(), 1);

        ZPScriptedDocumentController documents;
        ZPAutosave autosave;
        const std::vector<ZPAutosave::Copy> copies = autosave.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies[0].fileName, path);
        QVERIFY(autosave.recover(copies[0], nullptr));
        auto* d = dynamic_cast<ZPZervDialogEditorDocument*>(
            documents.controller.documentForFileName(path).get());
        QVERIFY(d);
        QCOMPARE(d->model().controlCount(), 2);
    }

    void aRelativeNameMeansTheSameFile() {
        const QString path = ZPWriteTestFile(dir, "relative.zerv", original);
        QVERIFY(killedSessionEditing(QStringLiteral("relative.zerv"), dir.path()));
        // Recovered from another folder that holds a file of the same name.
        QTemporaryDir elsewhere;
        const QByteArray other = ZPMakeDialogFile(ZPBounds{0, 0, 50, 50}, {});
        const QString decoy = ZPWriteTestFile(elsewhere, "relative.zerv", other);
        const WorkingFolder cd(elsewhere.path());

        ZPScriptedDocumentController documents;
        ZPAutosave autosave;
        std::vector<ZPAutosave::Copy> copies = autosave.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies[0].fileName, path);
        QVERIFY(autosave.recover(copies[0], nullptr));
        ZPDocument* d = documents.controller.documentForFileName(path).get();
        QVERIFY(d);
        QVERIFY(documents.controller.saveDocument(d));
        QVERIFY(ZPReadTestFile(path) != original);
        QCOMPARE(ZPReadTestFile(decoy), other);

        // A copy that names its file relatively (as older editors wrote them) could mean
        // any file: it is recovered as a document that was never saved.
        const QString ended = QDir(ZPAutosave::recoveryFolder())
                                  .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(QDir().mkpath(ended));
        QFile old(QDir(ended).filePath(QStringLiteral("1.recovery")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(R"({"file":"relative.zerv","saved":"2026-01-01T00:00:00Z","data":")" +
                  other.toBase64() + R"("})");
        old.close();
        copies = autosave.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies[0].fileName, QString());
        QVERIFY(autosave.recover(copies[0], nullptr));
        QCOMPARE(documents.controller.documents().size(), size_t(2));
        QVERIFY(documents.controller.documents().back()->fileName().isEmpty());
        QCOMPARE(ZPReadTestFile(decoy), other);
    }

    void aFileChangedAfterTheCopy_data() {
        QTest::addColumn<QString>("since"); // what happened to the file after the copy
        QTest::addColumn<bool>("changed");  // as the recovery question tells
        QTest::addColumn<bool>("saved");    // saving, when asked, answers "don't replace"
        QTest::newRow("nothing") << "nothing" << false << true;
        QTest::newRow("another program wrote it") << "written" << true << false;
        QTest::newRow("only touched") << "touched" << false << true;
        QTest::newRow("deleted: saving makes it again") << "deleted" << false << true;
    }
    void aFileChangedAfterTheCopy() {
        QFETCH(QString, since);
        QFETCH(bool, changed);
        QFETCH(bool, saved);
        const QString path = ZPWriteTestFile(dir, "changed.zerv", original);
        QVERIFY(killedSessionEditing(path));
        const QByteArray newer = ZPMakeDialogFile(ZPBounds{0, 0, 300, 300}, {});
        if (since == "written")
            QVERIFY(!ZPWriteTestFile(dir, "changed.zerv", newer).isEmpty());
        else if (since == "touched")
            QVERIFY(::utimes(QFile::encodeName(path).constData(), nullptr) == 0);
        else if (since == "deleted")
            QVERIFY(QFile::remove(path));
        const QByteArray before = ZPReadTestFile(path);

        ZPScriptedDocumentController documents;
        documents.overwrite = false;
        ZPAutosave autosave;
        const std::vector<ZPAutosave::Copy> copies = autosave.recoverableCopies();
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies[0].fileChanged, changed);
        QVERIFY(autosave.recover(copies[0], nullptr));
        ZPDocument* d = documents.controller.documentForFileName(path).get();
        QVERIFY(d);
        QCOMPARE(documents.controller.saveDocument(d), saved);
        QCOMPARE(documents.fileQuestions,
                 changed ? QStringList{"changed.zerv overwrite"} : QStringList());
        if (saved)
            QVERIFY(ZPReadTestFile(path) != before);
        else
            QCOMPARE(ZPReadTestFile(path), before);
    }

    void theCopiesArePrivate_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 277") << 0277;
    }
    void theCopiesArePrivate() {
        QFETCH(int, mask);
        ZPScriptedDocumentController documents;
        auto* d = documents.open(ZPWriteTestFile(dir, "private.zerv", original));
        QVERIFY(d);
        d->newControl();
        const mode_t previous = ::umask(mode_t(mask));
        ZPAutosave autosave;
        autosave.saveNow();
        ::umask(previous);
        const QStringList copies = allCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(int(modeOf(ZPAutosave::recoveryFolder())), 0700);
        QCOMPARE(int(modeOf(autosave.sessionFolder())), 0700);
        QCOMPARE(int(modeOf(copies[0])), 0600);
    }

    // What the editor did not make in the recovery area is neither offered, nor read,
    // nor removed, nor written into; the ended session's own copy is still offered.
    void foreignEntriesAreLeftAlone_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a link to a folder") << "linked folder";
        QTest::newRow("a link to a copy") << "linked copy";
        QTest::newRow("a pipe named like a copy") << "pipe";
        QTest::newRow("a file of another name") << "other file";
        QTest::newRow("a folder of another name") << "other folder";
    }
    void foreignEntriesAreLeftAlone() {
        QFETCH(QString, entry);
        const QString path = ZPWriteTestFile(dir, "own.zerv", original);
        QVERIFY(killedSessionEditing(path));
        const QStringList own = allCopies();
        QCOMPARE(own.size(), 1);
        const QString ended = QFileInfo(own[0]).absolutePath();
        const QString area = ZPAutosave::recoveryFolder();

        // A folder of the user's, holding what looks like a copy, and more.
        QTemporaryDir users;
        QVERIFY(QFile::copy(own[0], users.filePath(QStringLiteral("1.recovery"))));
        QVERIFY(QDir(users.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(!ZPWriteTestFile(users, "notes.txt", "the user's").isEmpty());
        QVERIFY(!ZPWriteTestFile(users, "sub/more.txt", "more").isEmpty());
        const QStringList usersBefore = treeOf(users.path());

        QString foreign;
        if (entry == "linked folder") {
            foreign = QDir(area).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
            QVERIFY(QFile::link(users.path(), foreign));
        } else if (entry == "linked copy") {
            foreign = QDir(ended).filePath(QStringLiteral("2.recovery"));
            QVERIFY(QFile::link(users.filePath(QStringLiteral("1.recovery")), foreign));
        } else if (entry == "pipe") {
            foreign = QDir(ended).filePath(QStringLiteral("2.recovery"));
            QVERIFY(::mkfifo(QFile::encodeName(foreign).constData(), 0600) == 0);
        } else if (entry == "other file") {
            foreign = QDir(ended).filePath(QStringLiteral("notes.txt"));
            QVERIFY(QFile::copy(users.filePath(QStringLiteral("notes.txt")), foreign));
        } else {
            foreign = QDir(area).filePath(QStringLiteral("backup"));
            QVERIFY(QDir().mkpath(foreign));
            QVERIFY(QFile::copy(own[0], QDir(foreign).filePath(QStringLiteral("1.recovery"))));
        }
        const QFileInfo foreignBefore(foreign);
        const QStringList foreignTree = foreignBefore.isSymLink() ? QStringList() : treeOf(foreign);

        QStringList asked;
        {
            ZPScriptedDocumentController documents;
            ZPAutosave autosave;
            autosave.askToRecover = [&](const ZPAutosave::Copy& copy) {
                asked << copy.path;
                return Answer::Discard;
            };
            autosave.offerRecovery();
        }
        QVERIFY(!QFileInfo::exists(own[0]));
        QCOMPARE(treeOf(users.path()), usersBefore);
        const QFileInfo foreignAfter(foreign);
        QVERIFY(foreignAfter.exists() || foreignAfter.isSymLink());
        QCOMPARE(foreignAfter.isSymLink(), foreignBefore.isSymLink());
        if (!foreignBefore.isSymLink())
            QCOMPARE(treeOf(foreign), foreignTree);
        QCOMPARE(asked, own);
    }

    // A copy of an untitled document is named in messages as the question names it.
    void copiesAreNamedForMessages_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow("a file") << QStringLiteral("/some/where/login.zerv") << "login.zerv";
        QTest::newRow("untitled") << QString() << "Untitled";
    }
    void copiesAreNamedForMessages() {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        ZPAutosave::Copy copy;
        copy.fileName = fileName;
        QCOMPARE(ZPAutosave::nameOf(copy), name);
    }

    void discardAndDecideLater() {
        const QString kept = ZPWriteTestFile(dir, "later.zerv", original);
        const QString dropped = ZPWriteTestFile(dir, "discard.zerv", original);
        const QString open = ZPWriteTestFile(dir, "open.zerv", original);
        QVERIFY(killedSessionEditing(kept));
        QVERIFY(killedSessionEditing(dropped));
        QVERIFY(killedSessionEditing(open));

        ZPScriptedDocumentController documents;
        QVERIFY(documents.open(open)); // a file open already is not replaced
        {
            ZPAutosave autosave;
            QStringList asked, errors;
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
