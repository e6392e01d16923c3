// The document life cycle: opening (and refusing) files, saving all-or-nothing,
// reverting, and the questions asked before unsaved changes could be lost.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const ZPBounds kDialog{0, 0, 240, 320};

std::vector<ZPTestControl> twoControls() {
    return {{ZPControlTypeButton, 1, {10, 10, 40, 60}, "OK"},
            {ZPControlTypeStatic, 2, {50, 10, 70, 200}, "Hello"}};
}

// Limits the size of files this process may write, for provoking a failing write
// (root ignores permissions, but not this).
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

} // namespace

class tst_ZPDocumentController : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<ZPScriptedDocumentController> documents;

    QString write(const QString& name, const QByteArray& bytes) {
        return ZPWriteTestFile(dir, name, bytes);
    }

private slots:
    void init() { documents = std::make_unique<ZPScriptedDocumentController>(); }
    void cleanup() { documents.reset(); }

    // Opening the same file through a different spelling of its path must return the existing
    // document rather than a second one; the recent-files list records the canonical path, not the
    // spelling used to open it.
    void openingTwiceGivesTheSameDocument() {
        const QString path = write("a.zerv", ZPMakeDialogFile(kDialog, twoControls()));
        ZPZervDialogEditorDocument* d = documents->open(path);
        QVERIFY(d);
        QCOMPARE(d->fileName(), path);
        QCOMPARE(d->windowControllers().size(), size_t(2));
        // The "/./" makes the string differ from path while naming the same file, so the lookup
        // cannot match on text alone.
        const QString again = dir.path() + "/./a.zerv";
        QCOMPARE(documents->open(again), d);
        QCOMPARE(documents->controller.documents().size(), size_t(1));
        QCOMPARE(documents->controller.recentDocumentFileNames().first(),
                 QFileInfo(path).canonicalFilePath());
    }

    // Each row damages a valid two-control file in one way, and gives the text the error message
    // must contain.
    void unreadableFilesAreRefusedWithTheirReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = ZPMakeDialogFile(kDialog, twoControls());
        QByteArray badSignature = good;
        // Overwrites one byte inside what the row expects to be read as the signature, so the
        // expected reason names both accepted signatures.
        badSignature[63] = 'x';
        QTest::newRow("too short") << good.left(40) << "40 bytes long";
        QTest::newRow("other signature") << badSignature << "not 'zerv' or 'zrv2'";
        // The length is cut so the second of the two control records is incomplete, as the
        // expected reason says.
        QTest::newRow("records cut off") << good.left(64 + 12 + 30) << "control record 2 of 2";
        // Dropping the last byte removes the terminator of the last text, which is the second
        // control's "Hello".
        QTest::newRow("text without NUL") << good.left(good.size() - 1) << "text 2 of 2";
    }
    // Uses openFiles rather than open so the failure is reported through the scripted controller's
    // errors list, one message per file, which must name the file and the reason.
    void unreadableFilesAreRefusedWithTheirReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = write("bad.zerv", bytes);
        QVERIFY(!documents->controller.openFiles({path}));
        QCOMPARE(documents->errors.size(), 1);
        QVERIFY2(documents->errors[0].contains("bad.zerv"), qPrintable(documents->errors[0]));
        QVERIFY2(documents->errors[0].contains(reason), qPrintable(documents->errors[0]));
        // A refused file must not leave a half-built document registered with the controller.
        QVERIFY(documents->controller.documents().empty());
    }

    // Two bad paths give two errors in the same order, so openFiles goes on after the first
    // failure instead of stopping.
    void missingFilesAndFoldersAreRefused() {
        QVERIFY(!documents->controller.openFiles({dir.filePath("nothing.zerv"), dir.path()}));
        QCOMPARE(documents->errors.size(), 2);
        QVERIFY(documents->errors[0].contains("nothing.zerv"));
        QVERIFY(documents->errors[1].contains("folder"));
    }

    // The document is first marked edited by adding a control, so the save has something new to
    // write and a mark to clear.
    void savingWritesTheDocumentAndClearsTheMark() {
        const QByteArray original = ZPMakeDialogFile(kDialog, twoControls());
        const QString path = write("s.zerv", original);
        ZPZervDialogEditorDocument* d = documents->open(path);
        d->newControl();
        QVERIFY(d->isDocumentEdited());
        QVERIFY(documents->controller.saveDocument(d));
        QVERIFY(!d->isDocumentEdited());
        QByteArray expected;
        // dataOfType gives the bytes a save writes, so comparing the file with them checks the
        // whole output, not just its length.
        QVERIFY(d->dataOfType(expected, nullptr));
        QCOMPARE(ZPReadTestFile(path), expected);
        // Adding a control leaves the first 64 bytes of the file as they were.
        QVERIFY(expected.startsWith(original.left(64)));

        // Save As takes the new name; the old file stays as saved.
        documents->saveAsPath = dir.filePath("copy.zerv");
        // A further edit makes the Save As contents differ from the file saved above, so the check
        // below shows the old file was not touched.
        d->newControl();
        QVERIFY(documents->controller.saveDocumentAs(d));
        QCOMPARE(d->fileName(), documents->saveAsPath);
        QCOMPARE(ZPReadTestFile(path), expected);
    }

    void unchangedFilesAreSavedByteForByte_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("headerVersion");
        QTest::addColumn<int>("rows");
        QTest::newRow("zerv") << "login.zerv" << 1 << 5;
        QTest::newRow("zrv2") << "options.zrv2" << 2 << 6;
    }
    // Loads each example file, checks its header version and how many controls the list shows,
    // then checks that serializing it unchanged reproduces the file exactly.
    void unchangedFilesAreSavedByteForByte() {
        QFETCH(QString, example);
        QFETCH(int, headerVersion);
        QFETCH(int, rows);
        // QFINDTESTDATA gives an empty string when the example is not found, which the next check
        // turns into a clear failure.
        const QString path = QFINDTESTDATA("../../examples/" + example);
        QVERIFY(!path.isEmpty());
        const QByteArray original = ZPReadTestFile(path);
        ZPZervDialogEditorDocument* d = documents->open(path);
        QVERIFY(d);
        QCOMPARE(int(d->model().header_version()), headerVersion);
        QCOMPARE(d->controlList()->model()->rowCount(), rows);
        QByteArray data;
        QVERIFY(d->dataOfType(data, nullptr));
        QCOMPARE(data, original);
    }

    // A save that fails says which step failed, keeps the mark and the file on disk.
    void failedSavesLeaveTheFileAsItWas() {
        const QByteArray original = ZPMakeDialogFile(kDialog, twoControls());
        // A directory of its own, so the listing at the end shows any leftover temporary file and
        // nothing from other tests.
        QTemporaryDir own; // so that a temporary file left behind would show
        const QString path = ZPWriteTestFile(own, "f.zerv", original);
        ZPZervDialogEditorDocument* d = documents->open(path);
        // Twenty more controls make sure the save must write more than the limit set below allows.
        for (int i = 0; i < 20; ++i)
            d->newControl();
        {
            // The limit lives only inside this block, so reading the file afterwards is not
            // affected.
            FileSizeLimit limit(100);
            QVERIFY(!documents->controller.saveDocument(d));
        }
        QCOMPARE(documents->errors.size(), 1);
        QVERIFY2(documents->errors[0].contains("could not be saved"),
                 qPrintable(documents->errors[0]));
        // The message carries both the summary and the failing step's own text, which begins with
        // "Could not".
        QVERIFY(documents->errors[0].contains("Could not"));
        QVERIFY(d->isDocumentEdited());
        QCOMPARE(ZPReadTestFile(path), original);
        // Only the original file is present: the failed save left neither a partial file nor a
        // temporary one.
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList({"f.zerv"}));

        // A folder path through a regular file cannot be written at all.
        documents->saveAsPath = path + "/inside.zerv";
        QVERIFY(!documents->controller.saveDocumentAs(d));
        QCOMPARE(documents->errors.size(), 2);
        QCOMPARE(d->fileName(), path);
        QVERIFY(d->isDocumentEdited());
    }

    // The answer is stored as an int and cast back in the test, so the column needs no enum
    // registered as a test type.
    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(ZPDocumentController::SaveAnswer::Cancel) << false << false;
        QTest::newRow("don't save")
            << int(ZPDocumentController::SaveAnswer::DontSave) << true << false;
        QTest::newRow("save") << int(ZPDocumentController::SaveAnswer::Save) << true << true;
    }
    void closingAsksAboutUnsavedChanges() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const QByteArray original = ZPMakeDialogFile(kDialog, twoControls());
        const QString path = write("c.zerv", original);
        ZPZervDialogEditorDocument* d = documents->open(path);
        d->newControl();
        documents->answer = ZPDocumentController::SaveAnswer(answer);
        QCOMPARE(documents->controller.closeDocument(d), closed);
        // The scripted controller records each question as the file name and what it asked about;
        // every answer is preceded by exactly one question.
        QCOMPARE(documents->questions, QStringList({"c.zerv closing"}));
        QCOMPARE(documents->controller.documents().empty(), closed);
        // The file on disk differs from the original only when the answer was Save.
        QCOMPARE(ZPReadTestFile(path) != original, saved);
    }

    // Closing either window closes the document, after the question; both windows go.
    void closingAWindowClosesTheDocument() {
        ZPZervDialogEditorDocument* d =
            documents->open(write("w.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        d->showWindows();
        d->newControl();
        documents->answer = ZPDocumentController::SaveAnswer::Cancel;
        // With Cancel the close is refused and close() returns false; the other window stays shown
        // and the document stays open.
        QVERIFY(!d->heirarchyWindow()->close());
        QVERIFY(d->contentsWindow()->isVisible());
        QCOMPARE(documents->controller.documents().size(), size_t(1));

        documents->answer = ZPDocumentController::SaveAnswer::DontSave;
        // QPointer becomes null when the widget is deleted, which is how the end of the test sees
        // both windows destroyed.
        QPointer<QWidget> contents = d->contentsWindow();
        QPointer<QWidget> heirarchy = d->heirarchyWindow();
        QVERIFY(contents->close());
        QVERIFY(documents->controller.documents().empty());
        QVERIFY(!contents->isVisible());
        QVERIFY(!heirarchy->isVisible());
        // Deletion happens later in the event loop, so this waits for it instead of checking at
        // once.
        QTRY_VERIFY(contents.isNull() && heirarchy.isNull()); // gone once events run
    }

    // A name typed without an extension gets the file's; an existing file is replaced only
    // when the user says so.
    void saveAsAddsTheExtensionAndAsksBeforeReplacing_data() {
        QTest::addColumn<uint32_t>("signature");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        // An empty name means Save As is expected to fail and the document keeps its old name.
        QTest::addColumn<QString>("savedAs"); // empty: nothing saved
        QTest::addColumn<QStringList>("questions");
        const uint32_t zerv = ZPSignatureZerv;
        const uint32_t zrv2 = ZPSignatureZrv2;
        QTest::newRow("zerv") << zerv << "copy" << false << true << "copy.zerv" << QStringList();
        QTest::newRow("zrv2") << zrv2 << "copy" << false << true << "copy.zrv2" << QStringList();
        QTest::newRow("extension typed")
            << zrv2 << "copy.zrv2" << false << true << "copy.zrv2" << QStringList();
        QTest::newRow("another extension kept")
            << zerv << "copy.bak" << false << true << "copy.bak" << QStringList();
        QTest::newRow("replaced") << zerv << "copy" << true << true << "copy.zerv"
                                  << QStringList{"copy.zerv replace"};
        QTest::newRow("not replaced")
            << zerv << "copy" << true << false << "" << QStringList{"copy.zerv replace"};
    }
    void saveAsAddsTheExtensionAndAsksBeforeReplacing() {
        QFETCH(uint32_t, signature);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        QFETCH(QString, savedAs);
        QFETCH(QStringList, questions);
        QTemporaryDir own;
        const QString path =
            ZPWriteTestFile(own, "d.zerv", ZPMakeDialogFile(kDialog, twoControls(), signature));
        // A file with known foreign contents, so a refused replacement can be checked byte for
        // byte.
        if (exists)
            QVERIFY(!ZPWriteTestFile(own, "copy.zerv", "theirs").isEmpty());
        ZPZervDialogEditorDocument* d = documents->open(path);
        QVERIFY(d);
        documents->saveAsPath = own.filePath(typed);
        // The scripted controller's answer to the replace question.
        documents->replace = replace;
        QCOMPARE(documents->controller.saveDocumentAs(d), !savedAs.isEmpty());
        QCOMPARE(documents->questions, questions);
        QVERIFY(documents->errors.isEmpty());
        QCOMPARE(d->fileName(), savedAs.isEmpty() ? path : own.filePath(savedAs));
        if (savedAs.isEmpty()) {
            QCOMPARE(ZPReadTestFile(own.filePath("copy.zerv")), QByteArray("theirs"));
            return;
        }
        QByteArray ours;
        QVERIFY(d->dataOfType(ours, nullptr));
        QCOMPARE(ZPReadTestFile(own.filePath(savedAs)), ours);
        // When the extension was added, no file with the name as typed is made as well.
        QVERIFY(!QFile::exists(own.filePath(typed)) || typed == savedAs);
    }

    // The name of another open document's file is refused before anything is asked, with
    // the extension added or typed.
    void saveAsOntoAnotherOpenDocumentIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed whole") << "one.zerv";
        QTest::newRow("without the extension") << "one";
    }
    // Both rows name the file of the first open document; Save As must refuse without asking to
    // replace it and without writing to it.
    void saveAsOntoAnotherOpenDocumentIsRefused() {
        QFETCH(QString, typed);
        const QString first = write("one.zerv", ZPMakeDialogFile(kDialog, twoControls()));
        const QByteArray bytes = ZPReadTestFile(first);
        documents->open(first);
        ZPZervDialogEditorDocument* second =
            documents->open(write("two.zerv", ZPMakeDialogFile(kDialog, {})));
        documents->saveAsPath = dir.filePath(typed);
        QVERIFY(!documents->controller.saveDocumentAs(second));
        QCOMPARE(documents->questions, QStringList());
        QCOMPARE(documents->errors.size(), 1);
        QVERIFY(documents->errors[0].contains("open in the editor"));
        QCOMPARE(ZPReadTestFile(first), bytes);
    }

    // The Save As dialog returns an existing file's name without asking: the question
    // comes from Save As, after a name it refuses is refused.
    void theSaveDialogLeavesReplacingToSaveAs() {
        // Drives the real save dialog: a timer looks every 20 ms for the active modal widget and
        // answers it, recording what it saw.
        const QString existing = write("there.zerv", ZPMakeDialogFile(kDialog, {}));
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << QStringLiteral("question");
                // Answering no to any question; one seen here would mean the dialog itself asked
                // about replacing.
                box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Seeing the dialog a second time means it asked and stayed open, so it is closed
                // to end the run.
                if (seen.contains(QStringLiteral("dialog"))) {
                    dialog->reject(); // it asked, and stayed open when told no
                    return;
                }
                seen << QStringLiteral("dialog");
                // Typed, as a user does: the dialog's list may not have loaded yet.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(QFileInfo(existing).fileName());
                // As Save does; queued, so that this timer can answer a question it asks.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answer.start(20);
        const QString chosen = ZPDocumentController::runSaveDialog(
            dir.filePath("new.zerv"), {QStringLiteral("Dialog tag files (*.zerv *.zrv2)")});
        // Only the dialog was seen, once: it asked nothing and returned the existing file's name.
        QCOMPARE(seen, QStringList{"dialog"});
        // Compared as canonical paths, since the dialog may return the name spelled differently.
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());
    }

    void devicesAreNotRead() {
        // A device that never reaches end of file is refused as not regular, not read.
        QVERIFY(!documents->controller.openFiles({"/dev/zero"}));
        QCOMPARE(documents->errors.size(), 1);
        QVERIFY2(documents->errors[0].contains("not a regular file"),
                 qPrintable(documents->errors[0]));
    }

    void closingUneditedDocumentsAsksNothing() {
        ZPZervDialogEditorDocument* d =
            documents->open(write("u.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        QVERIFY(documents->controller.closeDocument(d));
        QVERIFY(documents->questions.isEmpty());
    }

    // Two edited documents: with Cancel, closing all stops at the first question, so one question
    // is asked; with Don't Save, both are asked, two more, giving the three counted below.
    void quittingStopsAtTheFirstCancel() {
        auto* a = documents->open(write("qa.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        auto* b = documents->open(write("qb.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        a->newControl();
        b->newControl();
        documents->answer = ZPDocumentController::SaveAnswer::Cancel;
        QVERIFY(!documents->controller.closeAllDocuments());
        QCOMPARE(documents->controller.documents().size(), size_t(2));
        documents->answer = ZPDocumentController::SaveAnswer::DontSave;
        QVERIFY(documents->controller.closeAllDocuments());
        QVERIFY(documents->controller.documents().empty());
        QCOMPARE(documents->questions.size(), 3);
    }

    // Revert asks only whether to drop the changes: saving them first would make it
    // pointless.
    void revertAsksAndReloads() {
        const QString path = write("r.zerv", ZPMakeDialogFile(kDialog, twoControls()));
        ZPZervDialogEditorDocument* d = documents->open(path);
        d->newControl();
        documents->revert = false;
        QVERIFY(!documents->controller.revertDocumentToSaved(d));
        // Two controls from the file plus the one added.
        QCOMPARE(d->model().controls().size(), size_t(3));
        QCOMPARE(documents->questions, QStringList{"r.zerv revert"});
        documents->revert = true;
        QVERIFY(documents->controller.revertDocumentToSaved(d));
        QCOMPARE(documents->questions, QStringList({"r.zerv revert", "r.zerv revert"}));
        QCOMPARE(d->model().controls().size(), size_t(2));
        // After reloading, the model's own count and its list of controls agree at the file's two.
        QCOMPARE(d->model().controlCount(), 2);
        QVERIFY(!d->isDocumentEdited());
    }

    void windowTitlesShowTheNameAndTheMark() {
        ZPZervDialogEditorDocument* d =
            documents->open(write("t.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        QWidget* contents = d->contentsWindow();
        // "[*]" is where Qt draws the unsaved-changes mark when the window is marked modified.
        QCOMPARE(contents->windowTitle(), QStringLiteral("t.zerv[*]"));
        QVERIFY(!contents->isWindowModified());
        d->newControl();
        QVERIFY(contents->isWindowModified());
        // The edit marks both of the document's windows, not only the one checked above.
        QVERIFY(d->heirarchyWindow()->isWindowModified());
    }

    // Logging out asks about unsaved changes as Quit does, when the session lets it ask.
    void theSessionsEndAsksLikeQuit_data() {
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("open");
        QTest::newRow("may not ask")
            << false << int(ZPDocumentController::SaveAnswer::Cancel) << true << 0 << true;
        QTest::newRow("cancel") << true << int(ZPDocumentController::SaveAnswer::Cancel) << false
                                << 1 << true;
        QTest::newRow("don't save")
            << true << int(ZPDocumentController::SaveAnswer::DontSave) << true << 1 << false;
    }
    void theSessionsEndAsksLikeQuit() {
        QFETCH(bool, mayAsk);
        QFETCH(int, answer);
        QFETCH(bool, goOn);
        QFETCH(int, questions);
        QFETCH(bool, open);
        ZPZervDialogEditorDocument* d =
            documents->open(write("l.zerv", ZPMakeDialogFile(kDialog, twoControls())));
        d->newControl();
        documents->answer = ZPDocumentController::SaveAnswer(answer);
        QCOMPARE(documents->controller.closeAllDocumentsForSessionEnd(mayAsk), goOn);
        QCOMPARE(documents->questions.size(), questions);
        QCOMPARE(!documents->controller.documents().empty(), open);
    }
};

// QTEST_MAIN makes the application object the widgets and the save dialog need, then runs each
// private slot as a test, calling init before and cleanup after.
QTEST_MAIN(tst_ZPDocumentController)
#include "tst_ZPDocumentController.moc"
