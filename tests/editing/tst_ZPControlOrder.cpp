// The order of the control list (the file's, drawing and tab order): the four order
// commands and a list drop, each one step that undoes to the file's bytes, with the
// canvas's drawing order and the list's rows following.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPControlListModel.h"
#include "ZPControlOrder.h"

#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

namespace {

// Five controls A..E, item IDs 1..5, in that order.
QByteArray fiveControls() {
    // Each control is 25 wide and sits 30 to the right of the one before; for i = 2 the left edge
    // is 70, the right 95, the item ID 3 and the name "C".
    std::vector<ZPTestControl> controls;
    for (int16_t i = 0; i < 5; ++i) {
        const int16_t left = int16_t(10 + 30 * i);
        controls.push_back({ZPControlTypeButton, int16_t(i + 1),
                            ZPBounds{10, left, 30, int16_t(left + 25)},
                            std::string(1, char('A' + i))});
    }
    return ZPMakeDialogFile(ZPBounds{0, 0, 200, 200}, controls);
}

// Casts each canvas object to a control, so it expects the canvas to hold only controls; the
// one-letter names joined give the drawing order, e.g. "ACDEB".
QString namesOf(const std::vector<ZPObject*>& objects) {
    QString names;
    for (const ZPObject* object : objects)
        names += QString::fromStdString(static_cast<const ZPZervControl*>(object)->string());
    return names;
}

// The model's own order, the one that is written to the file.
QString listOrder(ZPZervDialogEditorDocument* d) {
    QString names;
    for (const ZPZervControlRef& c : d->model().controls())
        names += QString::fromStdString(c->string());
    return names;
}

// The list's order, read from the text column of each row.
QString rowsOf(QTreeView* list) {
    QString names;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        names += list->model()->index(r, ZPControlListModel::kTextColumn).data().toString();
    return names;
}

// On a failed save it returns a marker holding the error text, so two failures never compare equal
// as two empty arrays and the message shows in the failing comparison.
QByteArray bytesOf(const ZPZervDialogEditorDocument& d) {
    QByteArray data;
    QString error;
    return d.dataOfType(data, &error) ? data : QByteArray("unsaveable: ") + error.toUtf8();
}

// Each letter is an index into the current model order ('C' is index 2), so call it before any
// reordering; the string's order is the selection's order.
void select(ZPZervDialogEditorDocument* d, const QString& names) {
    std::vector<ZPZervControl*> selection;
    for (QChar name : names)
        selection.push_back(d->model().controls()[size_t(name.unicode() - 'A')].get());
    d->editLayer()->setSelection(selection);
}

} // namespace

Q_DECLARE_METATYPE(ZPOrderCommand)

class tst_ZPControlOrder : public QObject {
    Q_OBJECT

private slots:
    // Worked cases: "forward apart" AC swaps A with B and C with D, giving BADCE; in "forward, top
    // one stays" E cannot rise, so only C passes D; "backward apart" BE gives BACED.
    void commands_data() {
        QTest::addColumn<ZPOrderCommand>("command");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after"); // empty: nothing to do, the command is disabled
        const auto front = ZPOrderCommand::BringToFront;
        const auto back = ZPOrderCommand::SendToBack;
        const auto forward = ZPOrderCommand::BringForward;
        const auto backward = ZPOrderCommand::SendBackward;
        QTest::newRow("front one") << front << "B"
                                   << "ACDEB";
        QTest::newRow("front two keep their order") << front << "DB"
                                                    << "ACEBD";
        QTest::newRow("front at the front") << front << "DE"
                                            << "";
        QTest::newRow("back two") << back << "DB"
                                  << "BDACE";
        QTest::newRow("back at the back") << back << "AB"
                                          << "";
        QTest::newRow("forward one") << forward << "B"
                                     << "ACBDE";
        QTest::newRow("forward a run") << forward << "BC"
                                       << "ADBCE";
        QTest::newRow("forward apart") << forward << "AC"
                                       << "BADCE";
        QTest::newRow("forward, top one stays") << forward << "CE"
                                                << "ABDCE";
        QTest::newRow("forward at the top") << forward << "E"
                                            << "";
        QTest::newRow("backward one") << backward << "D"
                                      << "ABDCE";
        QTest::newRow("backward apart") << backward << "BE"
                                        << "BACED";
        QTest::newRow("backward at the bottom") << backward << "A"
                                                << "";
        QTest::newRow("nothing selected") << front << ""
                                          << "";
    }

    // Each command is one step; the canvas draws and the list shows the new order; undo
    // gives the file's bytes back, redo the new order.
    void commands() {
        QFETCH(ZPOrderCommand, command);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        ZPScriptedDocumentController documents;
        auto* d = documents.openBytes(fiveControls());
        QVERIFY(d);
        const QByteArray before = bytesOf(*d);
        select(d, selected);
        // canReorder and reorder must agree with the row: an empty expected order means both
        // return false.
        QCOMPARE(d->canReorder(command), !after.isEmpty());
        QCOMPARE(d->reorder(command), !after.isEmpty());
        if (after.isEmpty()) {
            // A disabled command leaves no step on the undo stack.
            QCOMPARE(d->undoStack()->count(), 0);
            return;
        }
        QCOMPARE(listOrder(d), after);
        // The canvas's drawing order and the list's rows follow the model in the same step.
        QCOMPARE(namesOf(d->layoutView()->registeredObjects()), after);
        QCOMPARE(rowsOf(d->controlList()), after);
        QCOMPARE(d->undoStack()->count(), 1);
        // The step's undo text is the command's display name, as the Edit menu shows it.
        QCOMPARE(d->undoStack()->undoText(), ZPOrderCommandName(command));
        // The selection stays, on the canvas too.
        QCOMPARE(int(d->editLayer()->selection().size()), selected.size());
        QCOMPARE(d->layoutView()->numberOfSelectedObjects(), int(selected.size()));
        // The file's bytes change, so the new order is part of what is saved.
        QVERIFY(bytesOf(*d) != before);

        d->undoStack()->undo();
        QCOMPARE(bytesOf(*d), before);
        // After undo the canvas and the list are back in the opened order, not just the model.
        QCOMPARE(namesOf(d->layoutView()->registeredObjects()), QString("ABCDE"));
        QCOMPARE(rowsOf(d->controlList()), QString("ABCDE"));
        // Redo must rebuild the same reordered model, not some other order.
        d->undoStack()->redo();
        QCOMPARE(listOrder(d), after);
    }

    // Rows dropped in the list move the selection there, as one step.
    void droppedRowsMoveTheSelection() {
        ZPScriptedDocumentController documents;
        auto* d = documents.openBytes(fiveControls());
        select(d, "AD");
        auto* model = qobject_cast<ZPControlListModel*>(d->controlList()->model());
        QVERIFY(model);
        // Rows 0 and 3 are A and D, the same controls that are selected.
        const QModelIndexList dragged = {model->index(0, 0), model->index(3, 0)};
        std::unique_ptr<QMimeData> data(model->mimeData(dragged));
        // Row 5 is one past the last row, a drop at the end: A and D leave their places and follow
        // in their own order, giving BCEAD.
        QVERIFY(model->canDropMimeData(data.get(), Qt::MoveAction, 5, 0, {}));
        model->dropMimeData(data.get(), Qt::MoveAction, 5, 0, {});
        QCOMPARE(listOrder(d), QString("BCEAD"));
        QCOMPARE(rowsOf(d->controlList()), QString("BCEAD"));
        // The whole drop is one step with this undo text.
        QCOMPARE(d->undoStack()->undoText(), QString("Move in List"));
        // Onto a row: before it.
        model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, model->index(1, 0));
        QCOMPARE(listOrder(d), QString("BADCE"));

        // Another document's rows are not this list's.
        auto* other = documents.openBytes(fiveControls());
        auto* otherModel = qobject_cast<ZPControlListModel*>(other->controlList()->model());
        // The other document's model refuses the first document's data even though its rows look
        // the same.
        QVERIFY(!otherModel->canDropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
    }
};

QTEST_MAIN(tst_ZPControlOrder)
#include "tst_ZPControlOrder.moc"
