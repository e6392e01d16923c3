// The keyboard reaches everything: the canvas has the keys from the moment a document
// opens, Ctrl+I goes into the inspector's first field, and Escape there comes back to the
// canvas with the field as it was.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPZervDialogEditorApplicationController.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

const ZPBounds kDialog{0, 0, 240, 320};

std::vector<ZPTestControl> twoControls() {
    return {{ZPControlTypeButton, 1, {10, 10, 40, 60}, "One"},
            {ZPControlTypeEdit, 2, {10, 80, 40, 130}, "Two"}};
}

} // namespace

class tst_ZPKeyboardReach : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    ZPZervDialogEditorDocument* openShown(ZPScriptedDocumentController& documents,
                                          const QString& name) {
        auto* d =
            documents.open(ZPWriteTestFile(dir, name, ZPMakeDialogFile(kDialog, twoControls())));
        if (!d)
            return nullptr;
        d->showWindows();
        if (!QTest::qWaitForWindowActive(d->contentsWindow()))
            return nullptr;
        return d;
    }

private slots:
    // The first Tab in a document just opened selects its first control.
    void theFirstTabSelectsTheFirstControl() {
        ZPScriptedDocumentController documents;
        auto* d = openShown(documents, QStringLiteral("tab.zerv"));
        QVERIFY(d);
        QCOMPARE(QApplication::focusWidget(), d->layoutView());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(d->editLayer()->selection().size(), size_t(1));
        QCOMPARE(d->editLayer()->selection().front(), d->model().controls().front().get());
    }

    // Ctrl+I puts the focus in the inspector's first field, for the dialog and for a
    // control; typing there and pressing Escape leaves the field and the file as they were
    // and gives the keys back to the canvas.
    void ctrlIGoesInAndEscapeComesBack_data() {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("typedInto");
        QTest::newRow("the dialog") << false << "tag_name";
        QTest::newRow("a control") << true << "stringField";
    }
    void ctrlIGoesInAndEscapeComesBack() {
        QFETCH(bool, control);
        QFETCH(QString, typedInto);
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        auto* d = openShown(documents, QStringLiteral("keys.zerv"));
        QVERIFY(d);
        if (control)
            QTest::keyClick(d->layoutView(), Qt::Key_Tab);
        QWidget* panel = ZPInspector::defaultInspector()->panel();

        QTest::keyClick(d->layoutView(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(panel->isActiveWindow());
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && panel->isAncestorOf(first));
        QCOMPARE(first->objectName(), control ? QStringLiteral("tagPopup") : typedInto);

        auto* field = panel->findChild<QLineEdit*>(typedInto);
        QVERIFY(field && field->isVisible());
        const QString shown = field->text();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("xyz"));
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), shown);
        QTRY_COMPARE(QApplication::focusWidget(), d->layoutView());
        QVERIFY(d->contentsWindow()->isActiveWindow());
        QVERIFY(!d->isDocumentEdited());

        // From the pop-up as well.
        QTest::keyClick(d->layoutView(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(panel->isActiveWindow());
        if (auto* popup = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
            QTest::keyClick(popup, Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), d->layoutView());
        }
        panel->hide();
    }
};

QTEST_MAIN(tst_ZPKeyboardReach)
#include "tst_ZPKeyboardReach.moc"
