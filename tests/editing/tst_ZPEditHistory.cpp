// The edit layer as a user meets it: every kind of edit, made the way a user makes it, is
// one step that undoes to the file's bytes and redoes to the edited ones; the edited mark
// follows the history; drags and nudges merge; the clipboard between documents and bad
// clipboard text; one selection shown alike by the canvas, the list and the inspector.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestGestures.h"

#include "ZPControlClipboard.h"
#include "ZPFourCharCode.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// Bounds are top, left, bottom, right: the dialog is 320 wide and 240 tall, so the point (300,
// 200) used below lies inside it but on no control.
const ZPBounds kDialog{0, 0, 240, 320};

// Five controls: 1, 2, 3 in a row, 4 below, 5 overlapping nothing far right.
std::vector<ZPTestControl> fiveControls() {
    // Control 2 spans x 80..130, y 10..40, which is why the resize drag below starts at (129, 25)
    // on its right edge; control 4 has the four-char type 'icon'.
    return {{ZPControlTypeButton, 1, {10, 10, 40, 60}, "One"},
            {ZPControlTypeEdit, 2, {10, 80, 40, 130}, "Two"},
            {ZPControlTypeStatic, 3, {10, 150, 40, 200}, "Three"},
            {ZPFourCharCode('i', 'c', 'o', 'n'), 4, {60, 10, 90, 60}, "Four"},
            {ZPControlTypeButton, 5, {100, 250, 130, 300}, "Five"}};
}

// Same marker on failure as elsewhere, so two unsaveable states never compare equal as empty
// arrays.
QByteArray bytesOf(const ZPZervDialogEditorDocument& d) {
    QByteArray data;
    QString error;
    return d.dataOfType(data, &error) ? data : QByteArray("unsaveable: ") + error.toUtf8();
}

// Frames as text, so a failed comparison prints all four fields.
QString frameText(const ZPRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x).arg(r.y).arg(r.width).arg(r.height);
}

// Inspector fields are found by object name; qFatal stops the whole run, so a renamed field cannot
// pass silently.
QLineEdit* field(const char* name) {
    auto* f = ZPInspector::defaultInspector()->panel()->findChild<QLineEdit*>(name);
    if (!f)
        qFatal("no field %s", name);
    return f;
}

// Return commits the typed value the way a user does; only setting the text is not enough to make
// a step.
void enter(const char* name, const QString& text) {
    QLineEdit* f = field(name);
    f->setText(text);
    QTest::keyClick(f, Qt::Key_Return);
}

// The canvas and the list show exactly the document's controls, in its order, and the
// document's selection.
void checkViewsAgree(ZPZervDialogEditorDocument* d) {
    // Canvas objects must match the model's order and the canvas's selection must keep the edit
    // layer's order, while the list's selected rows are compared sorted because a row selection
    // has no order; positionOf gives each control's row.
    std::vector<ZPObject*> expected;
    QList<int> rows;
    for (const ZPZervControlRef& c : d->model().controls())
        expected.push_back(c.get());
    QCOMPARE(d->layoutView()->registeredObjects(), expected);
    QCOMPARE(d->controlList()->model()->rowCount(), int(d->model().controls().size()));
    for (int r = 0; r < int(d->model().controls().size()); ++r)
        QCOMPARE(d->controlList()->model()->index(r, 0).data().toString(),
                 QStringLiteral("Control ID: %1").arg(d->model().controls()[size_t(r)]->itemID()));
    const std::vector<ZPZervControl*>& selection = d->editLayer()->selection();
    QCOMPARE(d->layoutView()->selectedObjects(),
             std::vector<ZPObject*>(selection.begin(), selection.end()));
    for (ZPZervControl* c : selection)
        rows << int(d->editLayer()->positionOf(c));
    std::sort(rows.begin(), rows.end());
    QCOMPARE(selectedRows(d->controlList()), rows);
}

} // namespace

class tst_ZPEditHistory : public QObject {
    Q_OBJECT

private:
    // A fresh controller for every test function (init makes it, cleanup drops it), so no document
    // or history carries over between tests.
    std::unique_ptr<ZPScriptedDocumentController> documents;

    ZPZervDialogEditorDocument* openFile(const QByteArray& bytes) {
        return documents->openBytes(bytes);
    }

private slots:
    void init() { documents = std::make_unique<ZPScriptedDocumentController>(); }
    void cleanup() { documents.reset(); }

    void everyEditIsOneStepThatUndoesToTheBytes_data() {
        QTest::addColumn<QString>("edit");
        // The step's name, as the Edit menu shows it.
        QTest::addColumn<QString>("stepName");
        // The counts in the names follow the set-up below: the two selected controls give "Delete
        // 2 Controls", select all gives 5.
        const std::pair<const char*, const char*> rows[] = {
            {"drag two", "Move 2 Controls"},
            {"resize", "Resize Control"},
            {"nudge", "Move Control"},
            {"shift nudge", "Move Control"},
            {"delete key", "Delete 2 Controls"},
            {"select all delete", "Delete 5 Controls"},
            {"box select delete", "Delete 2 Controls"},
            {"new control", "New Control"},
            {"paste", "Paste 2 Controls"},
            {"duplicate", "Duplicate Control"},
            {"cut", "Cut 2 Controls"},
            {"inspector text", "Change Text"},
            {"inspector type", "Change Type"},
            {"inspector frame", "Change Frame"},
            {"inspector bitmap", "Change Bitmap ID"},
            {"inspector tag name", "Change Tag Name"},
            {"inspector subgroup", "Change Subgroup"},
            {"inspector dialog frame", "Change Dialog Frame"},
            {"window resize", "Resize Dialog"}};
        for (const auto& [edit, name] : rows)
            QTest::newRow(edit) << QString(edit) << QString(name);
    }
    void everyEditIsOneStepThatUndoesToTheBytes() {
        QFETCH(QString, edit);
        QFETCH(QString, stepName);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        ZPLayoutView* view = d->layoutView();
        QUndoStack* stack = d->undoStack();
        // c(i) reads the model on every call, so it sees the controls as they are at that moment.
        const auto c = [d](size_t i) { return d->model().controls()[i]; };
        const QByteArray before = bytesOf(*d);
        // What a user does before the edit itself: selecting, copying.
        if (edit == "drag two" || edit == "delete key" || edit == "cut" || edit == "paste") {
            click(view, centre(*c(0)));
            click(view, centre(*c(2)), ZPCommandKeyMask);
        } else if (edit.startsWith("inspector d") || edit == "inspector tag name" ||
                   edit == "inspector subgroup") {
            // Clicking empty space after a control leaves the dialog inspected, which the dialog
            // frame, tag name and subgroup fields need.
            click(view, centre(*c(1)));
            click(view, ZPMakePoint(300, 200)); // empty space: the dialog is inspected
        } else if (edit != "new control" && edit != "window resize" &&
                   edit != "box select delete" && edit != "select all delete") {
            // Every other edit that needs a selection works on control Two alone.
            click(view, centre(*c(1)));
        }
        // Copy is not a step; paste then pastes the two selected controls back in.
        if (edit == "paste")
            d->copy();
        // Selecting and copying leave the history empty, so the single step counted below is the
        // edit itself.
        QCOMPARE(stack->count(), 0);

        if (edit == "drag two") {
            drag(view, centre(*c(0)), 12, 9);
        } else if (edit == "resize") {
            drag(view, ZPMakePoint(129, 25), 10, 0); // the right edge band of control 2
        } else if (edit == "nudge") {
            view->keyDown(ZPEvent::key(ZPUpArrowKeyCode));
        } else if (edit == "shift nudge") {
            view->keyDown(ZPEvent::key(ZPLeftArrowKeyCode, ZPShiftKeyMask));
        } else if (edit == "delete key") {
            view->keyDown(ZPEvent::key(ZPDeleteKeyCode));
        } else if (edit == "select all delete") {
            d->selectAll();
            d->deleteSelection();
        } else if (edit == "box select delete") {
            view->mouseDown(ZPEvent::mouse(ZPMakePoint(5, 5)));
            // The box from (5, 5) to (140, 45) covers controls One (x 10..60) and Two (x 80..130)
            // but not Three, which starts at x 150.
            view->mouseDragged(ZPEvent::mouse(ZPMakePoint(140, 45), 0, 135, 40));
            view->mouseUp(ZPEvent::mouse(ZPMakePoint(140, 45)));
            QCOMPARE(d->editLayer()->selection().size(), size_t(2));
            d->deleteSelection();
        } else if (edit == "new control") {
            d->newControl();
        } else if (edit == "paste") {
            d->paste();
        } else if (edit == "duplicate") {
            d->duplicate();
        } else if (edit == "cut") {
            d->cut();
        } else if (edit == "inspector text") {
            enter("stringField", "Changed");
        } else if (edit == "inspector type") {
            auto* popup =
                ZPInspector::defaultInspector()->panel()->findChild<QComboBox*>("tagPopup");
            // The type is picked by its item data; activated is emitted by hand because
            // setCurrentIndex does not emit it, and the inspector acts on activation.
            popup->setCurrentIndex(popup->findData(QVariant::fromValue<uint>(ZPControlTypeStatic)));
            emit popup->activated(popup->currentIndex());
        } else if (edit == "inspector frame") {
            enter("cw", "77");
        } else if (edit == "inspector bitmap") {
            enter("onField", "300");
        } else if (edit == "inspector tag name") {
            enter("tag_name", "renamed");
        } else if (edit == "inspector subgroup") {
            enter("tag_subgroup", "abcd");
        } else if (edit == "inspector dialog frame") {
            enter("dw", "400");
        } else if (edit == "window resize") {
            // What the window does once the user has resized it.
            d->contentsWindow()->resize(300, 200 + d->contentsWindow()->height() -
                                                 d->contentsWindow()->contentSize().height());
            emit d->contentsWindow()->contentSizeChanged(d->contentsWindow()->contentSize());
        }

        const QByteArray after = bytesOf(*d);
        // The edit changed the bytes, made exactly one step with the menu's name, set the edited
        // mark and kept the views in agreement.
        QVERIFY(after != before);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), stepName);
        QVERIFY(d->isDocumentEdited());
        checkViewsAgree(d);

        // Undo must give back the file's exact bytes and clear the edited mark, since the history
        // is back at its clean index.
        stack->undo();
        QCOMPARE(bytesOf(*d), before);
        QVERIFY(!d->isDocumentEdited());
        checkViewsAgree(d);
        // Redo must rebuild exactly the edited bytes, not just an equivalent layout.
        stack->redo();
        QCOMPARE(bytesOf(*d), after);
        checkViewsAgree(d);
    }

    void stepsAreNamedForTheEditMenu() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        ZPLayoutView* view = d->layoutView();
        QUndoStack* stack = d->undoStack();
        click(view, centre(*d->model().controls()[0]));
        click(view, centre(*d->model().controls()[1]), ZPCommandKeyMask);
        // Two controls selected and dragged: the step's name counts them.
        drag(view, centre(*d->model().controls()[0]), 6, 3);
        QCOMPARE(stack->undoText(), QString("Move 2 Controls"));
        d->duplicate();
        QCOMPARE(stack->undoText(), QString("Duplicate 2 Controls"));
        // Two selected: the inspector edits both.
        enter("tagField", "abcd");
        QCOMPARE(stack->undoText(), QString("Change Type of 2 Controls"));
        // Clicking control Five alone makes the next inspector edit single again.
        click(view, centre(*d->model().controls()[4]));
        enter("idField", "99");
        QCOMPARE(stack->undoText(), QString("Change Item ID"));
        stack->undo();
        // After undo the same name moves to the redo side.
        QCOMPARE(stack->redoText(), QString("Change Item ID"));
    }

    void editedMarkFollowsTheCleanIndex() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        ZPLayoutView* view = d->layoutView();
        QUndoStack* stack = d->undoStack();
        click(view, centre(*d->model().controls()[0]));
        // One nudge marks both the document and its window as modified.
        view->keyDown(ZPEvent::key(ZPRightArrowKeyCode));
        QVERIFY(d->isDocumentEdited());
        QVERIFY(d->contentsWindow()->isWindowModified());
        // Saving sets the clean index at the current step, so the mark clears.
        QVERIFY(documents->controller.saveDocument(d));
        QVERIFY(!d->isDocumentEdited());

        d->newControl();
        QVERIFY(d->isDocumentEdited());
        // Undoing the new control returns to the saved step, so the document is clean again.
        stack->undo(); // back to what was saved
        QVERIFY(!d->isDocumentEdited());
        QVERIFY(!d->contentsWindow()->isWindowModified());
        // Undoing past the saved step is an edit too.
        stack->undo(); // past it
        QVERIFY(d->isDocumentEdited());
        stack->redo();
        QVERIFY(!d->isDocumentEdited());

        // A document marked edited without a step (a recovered copy) stays edited.
        d->setDocumentEdited(true);
        // The mark set by hand is not tied to any step, so undoing a later step keeps it.
        d->newControl();
        stack->undo();
        QVERIFY(d->isDocumentEdited());

        // Revert clears the history.
        QVERIFY(documents->controller.revertDocumentToSaved(d) || d->revertToSaved(nullptr));
        QCOMPARE(stack->count(), 0);
        QVERIFY(!d->isDocumentEdited());
        checkViewsAgree(d);
    }

    void dragsAndNudgesMerge() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        ZPLayoutView* view = d->layoutView();
        QUndoStack* stack = d->undoStack();
        const QByteArray before = bytesOf(*d);
        click(view, centre(*d->model().controls()[0]));
        // The click selects; the drag by 30, 20 is one step.
        drag(view, centre(*d->model().controls()[0]), 30, 20, 10);
        QCOMPARE(stack->count(), 1);
        // Presses of arrow keys on the same controls: one step, whatever the key.
        for (int i = 0; i < 5; ++i)
            view->keyDown(ZPEvent::key(ZPRightArrowKeyCode));
        view->keyDown(ZPEvent::key(ZPDownArrowKeyCode, ZPShiftKeyMask));
        QCOMPARE(stack->count(), 2);
        QCOMPARE(d->model().controls()[0]->frame().x, 10.0f + 30.0f + 5.0f);
        QCOMPARE(d->model().controls()[0]->frame().y, 10.0f + 20.0f + 10.0f);
        // Another control's nudge is a step of its own.
        click(view, centre(*d->model().controls()[4]));
        view->keyDown(ZPEvent::key(ZPLeftArrowKeyCode));
        QCOMPARE(stack->count(), 3);
        // A drag that ends where it started leaves no step.
        drag(view, centre(*d->model().controls()[4]), 15, 0, 3);
        // Separate drags are separate steps, even one that moves back by the same amount; only a
        // single press whose motion returns to the start leaves no step, as the count staying 5
        // shows.
        QCOMPARE(stack->count(), 4);
        drag(view, centre(*d->model().controls()[4]), -15, 0, 3);
        QCOMPARE(stack->count(), 5);
        view->mouseDown(ZPEvent::mouse(centre(*d->model().controls()[4])));
        view->mouseDragged(ZPEvent::mouse(centre(*d->model().controls()[4]), 0, 8, 0));
        view->mouseDragged(ZPEvent::mouse(centre(*d->model().controls()[4]), 0, -8, 0));
        view->mouseUp(ZPEvent::mouse(centre(*d->model().controls()[4])));
        QCOMPARE(stack->count(), 5);
        // Undoing every step, merged or not, must return to the opened bytes.
        while (stack->canUndo())
            stack->undo();
        QCOMPARE(bytesOf(*d), before);
    }

    // A drag of many controls is one step however many events it had, and undoes to the
    // bytes; where one control meets the end of the file's range, all of them stop.
    void largeDragUndoesToTheBytes_data() {
        QTest::addColumn<bool>("oneAtTheEdge");
        QTest::addColumn<float>("movedBy");
        QTest::newRow("300 controls") << false << 12.0f;
        QTest::newRow("one of them near the end of the range") << true << 7.0f;
    }
    void largeDragUndoesToTheBytes() {
        QFETCH(bool, oneAtTheEdge);
        QFETCH(float, movedBy);
        std::vector<ZPTestControl> controls;
        for (int16_t i = 0; i < 300; ++i) {
            // Twenty controls to a row: i = 1 has left 25 and i = 299 has left 10 + 15 * 19 = 295,
            // the values checked below.
            const int16_t top = int16_t(10 + 12 * (i / 20)), left = int16_t(10 + 15 * (i % 20));
            controls.push_back({ZPControlTypeButton,
                                int16_t(i + 1),
                                {top, left, int16_t(top + 10), int16_t(left + 12)},
                                "C"});
        }
        // This control's right edge is 32760; 32760 + 7 = 32767, the largest int16, so a drag of
        // 12 can move every control by only 7.
        if (oneAtTheEdge)
            controls.back().bounds = ZPBounds{100, 32700, 110, 32760};
        auto* d = openFile(ZPMakeDialogFile(ZPBounds{0, 0, 400, 400}, controls));
        ZPLayoutView* view = d->layoutView();
        QUndoStack* stack = d->undoStack();
        const QByteArray before = bytesOf(*d);
        d->selectAll();
        drag(view, centre(*d->model().controls()[0]), 12, 9, 3);
        const QByteArray after = bytesOf(*d);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QString("Move 300 Controls"));
        // Both the second control and the last moved by the same amount, so no control left the
        // group.
        QCOMPARE(d->model().controls()[1]->frame().x, 25.0f + movedBy);
        QCOMPARE(d->model().controls().back()->frame().x,
                 (oneAtTheEdge ? 32700.0f : 295.0f) + movedBy);
        // Every canvas frame must match its control's frame; the hit test is tried only left of x
        // 1000, which leaves out the control at x 32700.
        const auto canvasAgrees = [d, view] {
            for (const ZPZervControlRef& c : d->model().controls()) {
                QCOMPARE(frameText(view->nodeFrameForObject(c.get())), frameText(c->frame()));
                if (c->frame().x < 1000.0f)
                    QCOMPARE(view->objectAtPoint(centre(*c)), static_cast<ZPObject*>(c.get()));
            }
        };
        canvasAgrees();
        stack->undo();
        QCOMPARE(bytesOf(*d), before);
        canvasAgrees();
        stack->redo();
        QCOMPARE(bytesOf(*d), after);
        canvasAgrees();
    }

    void clipboardCarriesControlsBetweenDocuments() {
        auto* a = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        auto* b = openFile(ZPMakeDialogFile(ZPBounds{0, 0, 100, 100},
                                            {{ZPControlTypeButton, 1, {0, 0, 10, 10}, "B"}}));
        // Selected as Four then Two; the paste below puts them in list order, Two then Four.
        a->editLayer()->setSelection(
            {a->model().controls()[3].get(), a->model().controls()[1].get()});
        a->copy();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // The clipboard carries the controls' own MIME type and also plain JSON text holding each
        // control's text.
        QVERIFY(data->hasFormat(ZPControlsMimeType));
        QVERIFY(data->text().contains("\"text\": \"Two\""));

        b->paste();
        // B's one control plus the two pasted.
        QCOMPARE(b->model().controls().size(), size_t(3));
        const ZPZervControl& two = *b->model().controls()[1];
        const ZPZervControl& four = *b->model().controls()[2];
        // List order, every field kept; 10 units on; item 4 is free, item 2 is free.
        QCOMPARE(two.string(), std::string("Two"));
        QCOMPARE(two.tag(), ZPControlTypeEdit);
        QCOMPARE(two.itemID(), int16_t(2));
        QCOMPARE(four.tag(), ZPFourCharCode('i', 'c', 'o', 'n'));
        QCOMPARE(four.itemID(), int16_t(4));
        // Down by 10; the group (x 10..130) is wider than the 100-unit dialog, so it starts
        // at the dialog's left edge.
        QCOMPARE(two.data().bounds(), (ZPBounds{20, 70, 50, 120}));
        QCOMPARE(four.data().bounds(), (ZPBounds{70, 0, 100, 50}));
        QCOMPARE(b->editLayer()->selection().size(), size_t(2));
        QCOMPARE(b->undoStack()->count(), 1);

        // Pasted again: further on, and the IDs now taken get the next free ones above
        // the highest in use.
        a->paste();
        QCOMPARE(a->model().controls().size(), size_t(7));
        QCOMPARE(a->model().controls()[5]->itemID(), int16_t(6));
        QCOMPARE(a->model().controls()[6]->itemID(), int16_t(7));
        QCOMPARE(a->model().controls()[5]->frame().x, 80.0f + 10.0f);
        a->paste();
        QCOMPARE(a->model().controls()[7]->frame().x, 80.0f + 20.0f);
    }

    void shortControlTextTakesFreeItemIDs_data() {
        // Pasted into IDs 1..5: a control that names none takes the next free ID once
        // those that name one have kept theirs (6 is named here, so 7 is next).
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ids");
        const QString bounds =
            "\"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 20, \"right\": 40}";
        QTest::newRow("one without an ID")
            << "[{\"tag\": \"butt\", " + bounds + "}]" << QList<int>{6};
        QTest::newRow("before one that names the next ID")
            << "[{\"tag\": \"butt\", " + bounds + "}, {\"tag\": \"stat\", \"item_id\": 6, " +
                   bounds + "}]"
            << QList<int>{7, 6};
        QTest::newRow("beside one whose ID is taken")
            << "[{\"tag\": \"butt\", \"item_id\": 2, " + bounds + "}, {\"tag\": \"butt\", " +
                   bounds + "}]"
            << QList<int>{6, 7};
    }
    void shortControlTextTakesFreeItemIDs() {
        QFETCH(QString, text);
        QFETCH(QList<int>, ids);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        // Plain text with no controls MIME type: the JSON is read as short control records that
        // omit most fields.
        QApplication::clipboard()->setText(text);
        d->paste();
        QCOMPARE(d->model().controls().size(), 5 + size_t(ids.size()));
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const ZPZervControl& pasted = *d->model().controls()[5 + size_t(i)];
            QCOMPARE(int(pasted.itemID()), ids[i]);
            // A record that gives no bitmap IDs gets -1 for the first.
            QCOMPARE(pasted.data().bitmap_id(0), int16_t(-1));
        }
        QCOMPARE(d->undoStack()->count(), 1);
    }

    void badClipboardTextPastesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "hello";
        QTest::newRow("truncated") << "{\"controls\": [";
        QTest::newRow("wrong shape") << "{\"widgets\": []}";
        QTest::newRow("empty list") << "{\"controls\": []}";
        QTest::newRow("a number") << "42";
        // 70000 does not fit the int16 item ID, whose largest value is 32767.
        QTest::newRow("item ID out of range")
            << "[{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 70000, \"bitmap_ids\": [0, 0], "
               "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 1, "
               "\"right\": 1}, \"text\": \"\"}]";
        QTest::newRow("missing key")
            << "[{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, \"bitmap_ids\": [0, 0], "
               "\"flags\": 0, \"state\": 0, \"text\": \"\"}]";
        QTest::newRow("text the file cannot hold")
            << "[{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, \"bitmap_ids\": [0, 0], "
               "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 1, "
               "\"right\": 1}, \"text\": \"\\u4e2d\"}]";
        // One bad control rejects the whole paste, the good first one included.
        QTest::newRow("second control bad, first good")
            << "[{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, \"bitmap_ids\": [0, 0], "
               "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 1, "
               "\"right\": 1}, \"text\": \"\"}, {\"tag\": 5}]";
    }
    void badClipboardTextPastesNothing() {
        QFETCH(QString, text);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        // The windows are shown before pasting, since the failure is checked as a status-bar
        // message.
        d->showWindows();
        const QByteArray before = bytesOf(*d);
        QApplication::clipboard()->setText(text);
        d->paste();
        QCOMPARE(bytesOf(*d), before);
        QCOMPARE(d->undoStack()->count(), 0);
        // The paste fails without a step or a change to the bytes but with a message for the user.
        QVERIFY(!d->contentsWindow()->statusBar()->currentMessage().isEmpty());
    }

    void oneSelectionForCanvasListAndInspector() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fiveControls()));
        ZPLayoutView* view = d->layoutView();
        QItemSelectionModel* rows = d->controlList()->selectionModel();
        click(view, centre(*d->model().controls()[2]));
        checkViewsAgree(d);
        // The inspector shows the control clicked on the canvas.
        QCOMPARE(ZPInspector::defaultInspector()->inspectedObject().get(),
                 static_cast<ZPObject*>(d->model().controls()[2].get()));

        // Rows the user adds in the list follow in list order after what stays selected.
        rows->select(d->controlList()->model()->index(0, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        rows->select(d->controlList()->model()->index(4, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[2].get(),
                                              d->model().controls()[0].get(),
                                              d->model().controls()[4].get()}));
        checkViewsAgree(d);
        QCOMPARE(ZPInspector::defaultInspector()->inspectedControls(),
                 std::vector<ZPZervControlRef>({d->model().controls()[2], d->model().controls()[0],
                                                d->model().controls()[4]}));

        // Select All is one range in the list; a deletion keeps the rest selected.
        d->selectAll();
        // Select All gives one contiguous range in the list's selection, not a range per row.
        QCOMPARE(rows->selection().size(), 1);
        d->editLayer()->setSelection(
            {d->model().controls()[1].get(), d->model().controls()[3].get()});
        // Command-click on a selected control takes it out, leaving only the control at index 1.
        click(view, centre(*d->model().controls()[3]), ZPCommandKeyMask); // takes 4 out
        checkViewsAgree(d);
        d->editLayer()->setSelection(
            {d->model().controls()[1].get(), d->model().controls()[3].get()});
        // Removing one of two selected controls keeps the other selected.
        d->editLayer()->removeControls({d->model().controls()[3].get()}, "Delete");
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[1].get()}));
        checkViewsAgree(d);
        // Undo puts the removed control back and the selection becomes just that control.
        d->undoStack()->undo(); // the restored control is selected again
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[3].get()}));
        checkViewsAgree(d);
    }
};

QTEST_MAIN(tst_ZPEditHistory)
#include "tst_ZPEditHistory.moc"
