// After any of the document controller's standard dialogs, the keyboard focus is back in
// the window and the field that had it, so that the window's shortcuts work again at once.
#include "ZPDocumentController.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

// Lets a std::function sit in a QTest data column, so each row carries one call that opens one of
// the controller's dialogs.
Q_DECLARE_METATYPE(std::function<void()>)

class tst_ZPFocusReturn : public QObject {
    Q_OBJECT

private slots:
    void focusReturnsAfterEachDialog_data() {
        QTest::addColumn<std::function<void()>>("dialog");
        // The lambdas capture the reference that sharedDocumentController returns, so they rely on
        // that object still living when the test function runs them later.
        ZPDocumentController& c = ZPDocumentController::sharedDocumentController();
        QTest::newRow("error") << std::function<void()>(
            [&c] { c.presentError(QStringLiteral("It failed."), QStringLiteral("Because.")); });
        QTest::newRow("question") << std::function<void()>(
            [&c] { c.askToReplaceFile(nullptr, QStringLiteral("/x")); });
        // A row for each standard dialog: an error, the replace-file question (no window, path
        // "/x"), the open dialog and the static save dialog with one filter.
        QTest::newRow("open dialog") << std::function<void()>([&c] { c.chooseFilesToOpen(); });
        QTest::newRow("save dialog") << std::function<void()>(
            [] { ZPDocumentController::runSaveDialog(QString(), {QStringLiteral("All (*)")}); });
    }
    void focusReturnsAfterEachDialog() {
        QFETCH(std::function<void()>, dialog);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus goes to the second field, not the first, so a dialog that hands focus to the
        // window's first field fails the test.
        second->setFocus();
        QCOMPARE(QApplication::focusWidget(), second);

        // Answers the dialog as soon as it shows.
        QTimer answer;
        // dialog() blocks in the modal's own event loop, so the timer still fires inside it; if
        // the active modal widget is not a QDialog, that tick does nothing and the next tries
        // again.
        connect(&answer, &QTimer::timeout, this, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(10);
        dialog();
        // Stopped before the checks, so nothing later is rejected by a stray tick.
        answer.stop();
        // QTRY waits: the window's activation and the focus can come back through queued events
        // after the dialog call has returned.
        QTRY_VERIFY(window.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), second);
    }
};

QTEST_MAIN(tst_ZPFocusReturn)
#include "tst_ZPFocusReturn.moc"
