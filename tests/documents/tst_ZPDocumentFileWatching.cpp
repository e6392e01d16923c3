// Open files are watched: another program's change is offered for reloading, or told
// when the document has unsaved changes, and a save asks before it overwrites it; our own
// saves ask nothing, and the watch survives files being replaced, deleted and made again.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include <QSaveFile>
#include <QUndoStack>
#include <QtTest>

namespace {

const ZPBounds kDialog{0, 0, 240, 320};

QByteArray fileWithControls(int count) {
    std::vector<ZPTestControl> controls;
    for (int i = 0; i < count; ++i)
        controls.push_back({ZPControlTypeButton,
                            int16_t(i + 1),
                            {int16_t(10 + 30 * i), 10, int16_t(30 + 30 * i), 60},
                            "B"});
    return ZPMakeDialogFile(kDialog, controls);
}

// As another program writes: replacing the file by a rename, or rewriting it in place.
bool writeAsAnotherProgram(const QString& path, const QByteArray& bytes, bool inPlace) {
    if (inPlace) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

class tst_ZPDocumentFileWatching : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<ZPScriptedDocumentController> documents;
    QString sentinelPath;

    QString write(const QString& name, const QByteArray& bytes) {
        return ZPWriteTestFile(dir, name, bytes);
    }

    // Waits until the watch has passed on every event so far: a change to another open
    // file, made now, is reported after them.
    bool eventsSettled() {
        static int round = 0;
        if (sentinelPath.isEmpty()) {
            sentinelPath = write("sentinel.zerv", fileWithControls(1));
            if (!documents->open(sentinelPath))
                return false;
        }
        const int before = int(documents->fileQuestions.count("sentinel.zerv reload"));
        if (!writeAsAnotherProgram(sentinelPath, fileWithControls(2 + round++ % 3), false))
            return false;
        return QTest::qWaitFor(
            [&] { return documents->fileQuestions.count("sentinel.zerv reload") > before; });
    }
    QStringList questionsBesidesTheSentinel() const {
        QStringList q = documents->fileQuestions;
        q.removeAll("sentinel.zerv reload");
        return q;
    }

private slots:
    void init() {
        documents = std::make_unique<ZPScriptedDocumentController>();
        sentinelPath.clear();
    }
    void cleanup() { documents.reset(); }

    void anUneditedDocumentOffersToReload_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("reload");
        QTest::newRow("replaced, reloaded") << false << true;
        QTest::newRow("replaced, kept") << false << false;
        QTest::newRow("rewritten in place, reloaded") << true << true;
    }
    void anUneditedDocumentOffersToReload() {
        QFETCH(bool, inPlace);
        QFETCH(bool, reload);
        const QString path = write("a.zerv", fileWithControls(2));
        ZPZervDialogEditorDocument* d = documents->open(path);
        QVERIFY(d);
        documents->reload = reload;
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(3), inPlace));
        QTRY_COMPARE(documents->fileQuestions, QStringList{"a.zerv reload"});
        QCOMPARE(d->model().controls().size(), size_t(reload ? 3 : 2));
        QVERIFY(!d->isDocumentEdited());

        // One change is offered once; the next one again.
        documents->controller.checkFileOnDisk(d);
        QCOMPARE(documents->fileQuestions.size(), 1);
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(4), inPlace));
        QTRY_COMPARE(documents->fileQuestions.size(), 2);
        if (reload)
            return;
        // Back to what the document holds, then to the change offered before: new again.
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(2), inPlace));
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel().size(), 2);
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(4), inPlace));
        QTRY_COMPARE(questionsBesidesTheSentinel().size(), 3);
    }

    void anEditedDocumentIsToldAndSavingAsks() {
        const QString path = write("e.zerv", fileWithControls(2));
        ZPZervDialogEditorDocument* d = documents->open(path);
        d->newControl();
        const QByteArray theirs = fileWithControls(1);
        QVERIFY(writeAsAnotherProgram(path, theirs, false));
        QTRY_COMPARE(documents->fileQuestions, QStringList{"e.zerv told"});
        QCOMPARE(d->model().controls().size(), size_t(3)); // the user's changes are kept
        QVERIFY(d->isDocumentEdited());

        documents->overwrite = false;
        QVERIFY(!documents->controller.saveDocument(d));
        QCOMPARE(documents->fileQuestions, QStringList({"e.zerv told", "e.zerv overwrite"}));
        QCOMPARE(ZPReadTestFile(path), theirs);
        QVERIFY(d->isDocumentEdited());
        QVERIFY(documents->errors.isEmpty()); // cancelled, not failed

        // Closing asks to save as usual; saving then asks about the other program's change.
        documents->answer = ZPDocumentController::SaveAnswer::Save;
        QVERIFY(!documents->controller.closeDocument(d));
        QCOMPARE(documents->controller.documents().size(), size_t(1));

        documents->overwrite = true;
        QVERIFY(documents->controller.saveDocument(d));
        QByteArray ours;
        QVERIFY(d->dataOfType(ours, nullptr));
        QCOMPARE(ZPReadTestFile(path), ours);
        // Once overwritten, the next save asks nothing.
        d->newControl();
        QVERIFY(documents->controller.saveDocument(d));
        QCOMPARE(documents->fileQuestions.count("e.zerv overwrite"), 3);
    }

    void ourOwnSavesAskNothing() {
        const QString path = write("s.zerv", fileWithControls(2));
        ZPZervDialogEditorDocument* d = documents->open(path);
        for (int i = 0; i < 3; ++i) {
            d->newControl();
            QVERIFY(documents->controller.saveDocument(d));
        }
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel(), QStringList());
        // The watch followed the saves' replacing of the file.
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(1), true));
        QTRY_COMPARE(questionsBesidesTheSentinel(), QStringList{"s.zerv reload"});
    }

    // Its contents are then only in the document: it is told, and has unsaved changes
    // until a save writes the file again.
    void aDeletedOrMovedFileIsToldAndLeavesUnsavedChanges_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::newRow("deleted") << "delete" << false;
        QTest::newRow("deleted with unsaved changes") << "delete" << true;
        QTest::newRow("renamed") << "rename" << false;
        QTest::newRow("moved to another folder") << "move" << false;
    }
    void aDeletedOrMovedFileIsToldAndLeavesUnsavedChanges() {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        const QString path = write("d.zerv", fileWithControls(2));
        ZPZervDialogEditorDocument* d = documents->open(path);
        if (edited)
            d->newControl();
        QTemporaryDir other;
        if (how == "delete")
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::rename(path, how == "rename" ? dir.filePath("renamed.zerv")
                                                        : other.filePath("d.zerv")));
        QTRY_COMPARE(documents->fileQuestions, QStringList{"d.zerv deleted"});
        QVERIFY(d->isDocumentEdited());
        QVERIFY(d->contentsWindow()->isWindowModified());
        // Undoing every step does not make the document match a file that is not there.
        while (d->undoStack()->canUndo())
            d->undoStack()->undo();
        QVERIFY(d->isDocumentEdited());
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel(), QStringList{"d.zerv deleted"}); // told once

        documents->answer = ZPDocumentController::SaveAnswer::Cancel;
        QVERIFY(!documents->controller.closeDocument(d));
        QCOMPARE(documents->questions, QStringList{"d.zerv closing"});

        // Saving makes the file again where it was, asking nothing more.
        QVERIFY(documents->controller.saveDocument(d));
        QVERIFY(!d->isDocumentEdited());
        QByteArray ours;
        QVERIFY(d->dataOfType(ours, nullptr));
        QCOMPARE(ZPReadTestFile(path), ours);
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel(), QStringList{"d.zerv deleted"});

        // Deleted and made again by another program: watched again, and noticed.
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(questionsBesidesTheSentinel(),
                     QStringList({"d.zerv deleted", "d.zerv deleted"}));
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(3), true));
        QTRY_COMPARE(questionsBesidesTheSentinel(),
                     QStringList({"d.zerv deleted", "d.zerv deleted", "d.zerv told"}));
    }

    void saveAsMovesTheWatch() {
        const QString old = write("old.zerv", fileWithControls(2));
        ZPZervDialogEditorDocument* d = documents->open(old);
        documents->saveAsPath = dir.filePath("new.zerv");
        QVERIFY(documents->controller.saveDocumentAs(d));
        QVERIFY(writeAsAnotherProgram(old, fileWithControls(3), true));
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel(), QStringList());
        QVERIFY(writeAsAnotherProgram(documents->saveAsPath, fileWithControls(3), true));
        QTRY_COMPARE(questionsBesidesTheSentinel(), QStringList{"new.zerv reload"});
    }

    void aFileOnlyTouchedIsNotAChange() {
        const QString path = write("t.zerv", fileWithControls(2));
        documents->open(path);
        QVERIFY(writeAsAnotherProgram(path, fileWithControls(2), false));
        QVERIFY(eventsSettled());
        QCOMPARE(questionsBesidesTheSentinel(), QStringList());
    }

    // Recovered work is unsaved changes of the file as it is, or of one that is gone:
    // saving it asks nothing.
    void recoveredWorkSavesWithoutAsking_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file there") << true;
        QTest::newRow("file gone") << false;
    }
    void recoveredWorkSavesWithoutAsking() {
        QFETCH(bool, fileThere);
        const QString path =
            fileThere ? write("rec.zerv", fileWithControls(2)) : dir.filePath("gone.zerv");
        QString error;
        auto d = documents->controller.openDocumentWithData(path, fileWithControls(3), &error);
        QVERIFY2(d, qPrintable(error));
        QVERIFY(d->isDocumentEdited());
        QVERIFY(eventsSettled());
        QVERIFY(documents->controller.saveDocument(d.get()));
        QCOMPARE(questionsBesidesTheSentinel(), QStringList());
        QCOMPARE(ZPReadTestFile(path), fileWithControls(3));
    }
};

QTEST_MAIN(tst_ZPDocumentFileWatching)
#include "tst_ZPDocumentFileWatching.moc"
