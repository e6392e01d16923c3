// The Problems list as a user meets it: it shows the current document's problems, follows
// an edit and its undo and the document worked in, and a row leads to its control.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"

#include "ZPContentsWindow.h"
#include "ZPCurrentDocument.h"
#include "ZPDialogEditLayer.h"
#include "ZPDialogProblemTexts.h"
#include "ZPProblemsList.h"
#include "ZPProblemsListModel.h"

#include <QScrollArea>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

namespace {

// A large dialog: "Far" is out of sight when the canvas shows its top left corner, and
// has the item ID of "One".
QByteArray spreadFile() {
    return ZPMakeDialogFile(ZPBounds{0, 0, 3000, 3000},
                            {{ZPControlTypeButton, 1, {100, 100, 130, 160}, "One"},
                             {ZPControlTypeButton, 2, {200, 100, 230, 160}, "Two"},
                             {ZPControlTypeButton, 1, {2800, 2800, 2830, 2880}, "Far"}});
}

QStringList rows(const ZPProblemsList& list) {
    QStringList texts;
    for (const ZPDialogProblem& p : list.model()->problems())
        texts << ZPDialogProblemText(p);
    return texts;
}

QWidget* viewport(ZPContentsWindow* w) {
    return w->canvas()->parentWidget();
}

bool isShown(ZPContentsWindow* w, const ZPRect& frame) {
    const QRect pixels(int(frame.x), int(frame.y), int(frame.width), int(frame.height));
    const QRect shown(w->canvas()->mapTo(viewport(w), pixels.topLeft()), pixels.size());
    return viewport(w)->rect().contains(shown);
}

const QString kFar = QStringLiteral("controls[2] (item_id 1): has the same item ID as controls[0]");

} // namespace

class tst_ZPProblemsList : public QObject {
    Q_OBJECT

private slots:
    void followsAnEditAndItsUndo() {
        ZPScriptedDocumentController documents;
        auto* d = documents.openBytes(spreadFile());
        ZPCurrentDocument::shared().makeCurrent(d->editLayer());
        ZPProblemsList list;
        list.show();
        QCOMPARE(rows(list), QStringList{kFar});

        // Two's text emptied: one step, one more problem.
        const ZPZervControlRef& twoRef = d->model().controls()[1];
        ZPZervControl* two = twoRef.get();
        QVERIFY(d->editLayer()->changeControls({{twoRef, two->data(), ""}}, "Change Text"));
        QTRY_COMPARE(rows(list),
                     (QStringList{"controls[1] (item_id 2): is a button with no text", kFar}));
        // Moved onto One: the same bounds.
        QVERIFY(d->editLayer()->moveControls({two}, 0, -100, "Move"));
        QTRY_COMPARE(rows(list).size(), 3);
        QCOMPARE(rows(list)[1], "controls[1] (item_id 2): lies exactly on controls[0]");

        d->undoStack()->undo();
        QTRY_COMPARE(rows(list).size(), 2);
        d->undoStack()->undo();
        QTRY_COMPARE(rows(list), QStringList{kFar});
        d->undoStack()->redo();
        QTRY_COMPARE(rows(list).size(), 2);
    }

    void followsTheDocumentWorkedIn() {
        ZPScriptedDocumentController documents;
        auto* a = documents.openBytes(spreadFile());
        auto* b = documents.openBytes(ZPMakeDialogFile(
            ZPBounds{0, 0, 100, 100}, {{ZPControlTypeStatic, 1, {10, 10, 20, 50}, "Name:"}}));
        ZPProblemsList list;
        list.show();
        ZPCurrentDocument::shared().makeCurrent(a->editLayer());
        QCOMPARE(list.editLayer(), a->editLayer());
        QCOMPARE(rows(list), QStringList{kFar});
        // Selecting in another document makes it the one worked in.
        b->selectAll();
        QCOMPARE(list.editLayer(), b->editLayer());
        QCOMPARE(rows(list), QStringList());
        // Only the followed document's changes reach the list.
        a->editLayer()->moveControls({a->model().controls()[0].get()}, -500, 0, "Move");
        QTest::qWait(10);
        QCOMPARE(rows(list), QStringList());

        documents.controller.closeDocument(b);
        QCOMPARE(list.editLayer(), nullptr);
        QCOMPARE(list.model()->rowCount(), 0);
    }

    void aRowLeadsToItsControl() {
        ZPScriptedDocumentController documents;
        auto* d = documents.openBytes(spreadFile());
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ZPZervControl* far = d->model().controls()[2].get();
        QVERIFY(!isShown(w, far->frame()));
        ZPCurrentDocument::shared().makeCurrent(d->editLayer());
        ZPProblemsList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(rows(list), QStringList{kFar});

        QTreeView* view = list.view();
        const QModelIndex row = view->model()->index(0, ZPProblemsListModel::kProblemColumn);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        QCOMPARE(d->editLayer()->selection(), std::vector<ZPZervControl*>{far});
        QVERIFY(isShown(w, far->frame()));

        // A row whose control is gone since (the check not yet run) leads nowhere.
        d->editLayer()->setSelection({});
        d->editLayer()->removeControls({far}, "Delete");
        list.goToProblem(row);
        QVERIFY(d->editLayer()->selection().empty());
        QTRY_COMPARE(rows(list), QStringList());
    }
};

QTEST_MAIN(tst_ZPProblemsList)
#include "tst_ZPProblemsList.moc"
