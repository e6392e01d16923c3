// The inspector with several controls selected: shared values shown, differing ones
// "Mixed", one field's edit applied to every control as one step that undoes to the
// file's bytes, and the switch between one control, several and the dialog.
#include "ZPInspectorTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

class tst_ZPInspectorSeveral : public QObject {
    Q_OBJECT

private slots:
    void editsOneFieldOfEveryControl_data();
    void editsOneFieldOfEveryControl();
    void commitsIntoOneFieldMerge();
    void followsTheSelection();
    void oneControlAfterSeveralShowsNoMixedMarks();
};

namespace {
// Positions in describe().
enum Value { Type, Text, State, Flags, ItemID, BitmapOff, BitmapOn, X, Y, Width, Height };
} // namespace

// Every row starts from the same three controls, as the rows' numbers show: all push buttons with
// flags 3, bitmap off 100 and height 30, left edges 10, 10 and 70, and tops 20, 60 and 20. Each
// row types one value into one field and names the single undo step the edit should make.
void tst_ZPInspectorSeveral::editsOneFieldOfEveryControl_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("mode");      // 0: width and height, 1: right and bottom edges
    QTest::addColumn<QString>("shown"); // "" for a mixed field
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");            // which value of each control changes
    QTest::addColumn<QStringList>("expected"); // its three values after; none when refused
    QTest::addColumn<QString>("step");

    // describe() gives the type as a base-16 number, so the expected values are built the same
    // way, not as the four-letter code that tagField shows.
    const QString stat = QString::number(ZPControlTypeStatic, 16);
    QTest::newRow("type, shared") << "tagField" << 0 << "butt"
                                  << "stat" << int(Type) << QStringList{stat, stat, stat}
                                  << "Change Type of 3 Controls";
    QTest::newRow("type from the pop-up")
        << "tagPopup" << 0 << "Push Button"
        << "Static Text" << int(Type) << QStringList{stat, stat, stat}
        << "Change Type of 3 Controls";
    QTest::newRow("text, mixed") << "stringField" << 0 << ""
                                 << "Cancel" << int(Text)
                                 << QStringList{"Cancel", "Cancel", "Cancel"}
                                 << "Change Text of 3 Controls";
    QTest::newRow("pressed, mixed") << "pressedButton" << 0 << ""
                                    << "click" << int(State) << QStringList{"1", "1", "1"}
                                    << "Change Pressed State of 3 Controls";
    QTest::newRow("flags, shared")
        << "flagsField" << 0 << "3"
        << "65535" << int(Flags) << QStringList{"65535", "65535", "65535"}
        << "Change Flags of 3 Controls";
    QTest::newRow("bitmap off, shared") << "offField" << 0 << "100"
                                        << "-1" << int(BitmapOff) << QStringList{"-1", "-1", "-1"}
                                        << "Change Bitmap ID of 3 Controls";
    QTest::newRow("bitmap on, mixed")
        << "onField" << 0 << ""
        << "7" << int(BitmapOn) << QStringList{"7", "7", "7"} << "Change Bitmap ID of 3 Controls";
    QTest::newRow("x keeps each size")
        << "cx" << 0 << ""
        << "5" << int(X) << QStringList{"5", "5", "5"} << "Change X of 3 Controls";
    QTest::newRow("y, mixed") << "cy" << 0 << ""
                              << "-3" << int(Y) << QStringList{"-3", "-3", "-3"}
                              << "Change Y of 3 Controls";
    QTest::newRow("width keeps each origin")
        << "cw" << 0 << ""
        << "25" << int(Width) << QStringList{"25", "25", "25"} << "Change Width of 3 Controls";
    QTest::newRow("height, shared")
        << "ch" << 0 << "30"
        << "12" << int(Height) << QStringList{"12", "12", "12"} << "Change Height of 3 Controls";
    // Edges mode: one right edge for all, each left edge kept.
    QTest::newRow("right edge keeps each left edge")
        << "cw" << 1 << ""
        << "130" << int(Width) << QStringList{"120", "120", "60"}
        << "Change Right Edge of 3 Controls";
    // A bottom edge of 100 against the tops 20, 60 and 20 gives heights of 80, 40 and 80. The
    // sizes differ afterwards, so the field stays mixed.
    QTest::newRow("bottom edge, shared") << "ch" << 1 << ""
                                         << "100" << int(Height) << QStringList{"80", "40", "80"}
                                         << "Change Bottom Edge of 3 Controls";
    // Refused as a whole: nothing changes, not even the controls that could take it.
    QTest::newRow("right edge left of one control") << "cw" << 1 << ""
                                                    << "60" << int(Width) << QStringList{} << "";
    // A width of 0 is refused for the whole selection.
    QTest::newRow("width 0") << "cw" << 0 << ""
                             << "0" << int(Width) << QStringList{} << "";
    // The first and third controls are 40 and 50 wide, so an x of 32740 would put their right
    // edges at 32780 and 32790. That is past the last edge the frame allows.
    QTest::newRow("x past the last edge") << "cx" << 0 << ""
                                          << "32740" << int(X) << QStringList{} << "";
    // 65536 is one more than the largest uint16_t, the type flags() returns. The field goes back
    // to showing 3.
    QTest::newRow("flags out of range") << "flagsField" << 0 << "3"
                                        << "65536" << int(Flags) << QStringList{} << "";
    QTest::newRow("not a number") << "cy" << 0 << ""
                                  << "abc" << int(Y) << QStringList{} << "";
    // An item ID is refused for several controls, because all of them would then share the one ID.
    QTest::newRow("item ID, which would be one for all")
        << "idField" << 0 << ""
        << "9" << int(ItemID) << QStringList{} << "";
    QTest::newRow("text the file cannot hold")
        << "stringField" << 0 << "" << QString::fromUtf8("日本") << int(Text) << QStringList{}
        << "";
}

// Selects all three controls, sets the frame mode, edits one field the way a user would, and then
// checks either a refusal or one undoable step. For an accepted edit it also checks undo and redo.
void tst_ZPInspectorSeveral::editsOneFieldOfEveryControl() {
    QFETCH(QString, field);
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QStringList, expected);
    QFETCH(QString, step);

    ThreeControls dialog;
    ZPInspector inspector;
    dialog.selectAll(inspector);
    // setCurrentIndex does not emit activated, so the test emits it itself. The inspector then
    // switches the frame mode as it would for a user's pick.
    auto* modes = inspectorWidget<QComboBox>(inspector, "cboxmode");
    modes->setCurrentIndex(mode);
    emit modes->activated(mode);
    // With several controls there is no single inspected object. The title counts the controls
    // instead.
    QVERIFY(!inspector.inspectedObject());
    QCOMPARE(inspector.inspectedControls().size(), size_t(3));
    QCOMPARE(inspector.panel()->windowTitle(), QString("3 Controls"));
    QCOMPARE(inspector.currentInspectionView(), inspector.controlInspectionView());

    // Each control's values are saved first, so that afterwards every value except the edited one
    // can be checked as unchanged.
    std::vector<QStringList> before;
    for (ZPZervControl* control : dialog.all())
        before.push_back(describe(*control));
    // controlChanged is expected once for each control whose value really changes.
    QSignalSpy changes(&inspector, &ZPInspector::controlChanged);
    auto* message = inspectorWidget<QLabel>(inspector, "controlMessage");

    // A mixed pressed state shows as a partly checked tristate box. One click sets every control
    // pressed, which is "1" in describe().
    if (field == "pressedButton") {
        auto* box = inspectorWidget<QCheckBox>(inspector, field);
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        box->click();
    } else if (field == "tagPopup") {
        auto* popup = inspectorWidget<QComboBox>(inspector, field);
        QCOMPARE(popup->currentText(), shown);
        // findText finds the item by its shown name. Setting the index and emitting activated then
        // acts as a user's pick.
        const int index = popup->findText(typed);
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    } else {
        QLineEdit* edit = inspectorWidget(inspector, field);
        QCOMPARE(edit->text(), shown);
        // A mixed field is empty and shows "Mixed" as its placeholder. A shared field shows the
        // value and has no placeholder.
        QCOMPARE(edit->placeholderText(), shown.isEmpty() ? QString("Mixed") : QString());
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QUndoStack* history = dialog.layer->undoStack();
    // A refused edit leaves the bytes as they are in the file, pushes no undo step, shows a
    // message, emits no signal and puts the old text back in the field.
    if (expected.isEmpty()) {
        QCOMPARE(dialog.bytes(), dialog.fileBytes);
        QCOMPARE(history->count(), 0);
        QVERIFY(!message->text().isEmpty());
        QCOMPARE(changes.count(), 0);
        if (field != "pressedButton" && field != "tagPopup")
            QCOMPARE(inspectorWidget(inspector, field)->text(), shown);
        return;
    }
    // An accepted edit makes exactly one step, named for the field and the number of controls, and
    // clears the message.
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), step);
    QVERIFY(message->text().isEmpty());
    int changed = 0;
    // Controls that already hold the new value emit nothing. For the mixed pressed state at least
    // one control was already pressed, so fewer than three signals come.
    for (size_t i = 0; i < 3; ++i)
        changed += before[i][value] != expected[int(i)] ? 1 : 0;
    QCOMPARE(changes.count(), changed);
    for (size_t i = 0; i < 3; ++i) {
        // That one value changed, each control's others as they were.
        QStringList after = before[i];
        after[value] = expected[int(i)];
        QCOMPARE(describe(*dialog.at(i)), after);
    }
    // Refilled: a value all of them have now is shown as it is.
    if (field != "pressedButton" && field != "tagPopup" && expected.count(expected[0]) == 3) {
        // This check runs only when all three end with the same value. The edge rows give
        // differing sizes, so their fields stay mixed.
        QLineEdit* edit = inspectorWidget(inspector, field);
        QVERIFY(!edit->text().isEmpty());
        QVERIFY(edit->placeholderText().isEmpty());
    }
    // Undo has to restore the file's exact bytes and what the field showed before the edit.
    history->undo();
    QCOMPARE(dialog.bytes(), dialog.fileBytes);
    if (field != "pressedButton" && field != "tagPopup")
        QCOMPARE(inspectorWidget(inspector, field)->text(), shown);
    // Redo applies the step again; the third control's value shows that it did.
    history->redo();
    QCOMPARE(describe(*dialog.at(2))[value], expected[2]);
}

// Three Return commits to cw merge into one undo step, while a commit to another field starts a
// new step. Two undos then take the dialog back to the file's bytes.
void tst_ZPInspectorSeveral::commitsIntoOneFieldMerge() {
    ThreeControls dialog;
    ZPInspector inspector;
    dialog.selectAll(inspector);
    QUndoStack* history = dialog.layer->undoStack();
    QLineEdit* cw = inspectorWidget(inspector, "cw");
    for (const char* width : {"20", "21", "22"}) {
        cw->setText(width);
        QTest::keyClick(cw, Qt::Key_Return);
    }
    QCOMPARE(history->count(), 1);
    QLineEdit* cx = inspectorWidget(inspector, "cx");
    cx->setText("0");
    QTest::keyClick(cx, Qt::Key_Return);
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->undoText(), QString("Change X of 3 Controls"));
    history->undo();
    history->undo();
    QCOMPARE(dialog.bytes(), dialog.fileBytes);

    // The same field of other controls is a step of its own.
    dialog.layer->setSelection({dialog.at(0), dialog.at(1)});
    // The selection changed, so the inspector is pointed at it again.
    inspector.inspectSelectionOf(dialog.layer.get());
    cw->setText("22");
    QTest::keyClick(cw, Qt::Key_Return);
    // After the two undos, pushing a new step drops the undone ones, so the count is 1. A width
    // edit of two controls does not merge with the earlier width edit of three.
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), QString("Change Width of 2 Controls"));
    // The third control is not selected, so it keeps its width of 50.
    QCOMPARE(dialog.at(2)->frame().width, 50.0f);
}

// Checks that the inspector follows the layer's selection. It moves between the dialog, several
// controls and one control, and commits pending text on the way.
void tst_ZPInspectorSeveral::followsTheSelection() {
    ThreeControls dialog;
    ZPInspector inspector;
    ZPDialogEditLayer* layer = dialog.layer.get();
    // With nothing selected, the dialog document is inspected.
    inspector.inspectSelectionOf(layer);
    QCOMPARE(inspector.inspectedObject().get(), static_cast<ZPObject*>(dialog.document.get()));

    dialog.selectAll(inspector);
    QVERIFY(inspector.inspectedControls().size() == 3);

    // Typed and not committed: goes to the controls it was typed for.
    inspectorWidget(inspector, "flagsField")->setText("9");
    // setModified marks the text as typed but not committed. On the selection change it is
    // committed to the controls it was typed for, and that includes at(1), which leaves the
    // selection.
    inspectorWidget(inspector, "flagsField")->setModified(true);
    layer->setSelection({dialog.at(0), dialog.at(2)});
    inspector.inspectSelectionOf(layer);
    QCOMPARE(dialog.at(1)->flags(), uint16_t(9));
    QCOMPARE(inspector.panel()->windowTitle(), QString("2 Controls"));
    // at(0) and at(2) share a top of 20, so cy shows it.
    QCOMPARE(inspectorWidget(inspector, "cy")->text(), QString("20"));

    // A change made elsewhere shows: here a move of one of them.
    layer->moveControls({dialog.at(2)}, 0, 5, "Move");
    // Moving at(2) down by 5 gives tops of 20 and 25, so cy turns mixed and empty.
    QCOMPARE(inspectorWidget(inspector, "cy")->text(), QString());

    // Deleting one of them leaves the other.
    layer->removeControls({dialog.at(2)}, "Delete");
    // With one control left, it is inspected as the single object and the title returns to the
    // one-control form.
    QCOMPARE(inspector.inspectedObject().get(), static_cast<ZPObject*>(dialog.at(0)));
    QCOMPARE(inspector.panel()->windowTitle(), QString("Control Inspector"));

    layer->setSelection({});
    // Clearing the selection goes back to the dialog and leaves no inspected controls.
    inspector.inspectSelectionOf(layer);
    QCOMPARE(inspector.inspectedObject().get(), static_cast<ZPObject*>(dialog.document.get()));
    QVERIFY(inspector.inspectedControls().empty());
}

// Going from several controls to one has to drop the tristate box and the Mixed placeholders, and
// single-control edits come back.
void tst_ZPInspectorSeveral::oneControlAfterSeveralShowsNoMixedMarks() {
    ThreeControls dialog;
    ZPInspector inspector;
    dialog.selectAll(inspector);
    dialog.layer->setSelection({dialog.at(1)});
    inspector.inspectSelectionOf(dialog.layer.get());
    QCOMPARE(inspector.panel()->windowTitle(), QString("Control Inspector"));
    auto* box = inspectorWidget<QCheckBox>(inspector, "pressedButton");
    QVERIFY(!box->isTristate());
    QCOMPARE(box->checkState(), Qt::Unchecked);
    for (const char* name : {"stringField", "idField", "onField", "cx", "cy", "cw"})
        QVERIFY2(inspectorWidget(inspector, name)->placeholderText().isEmpty(), name);
    auto* popup = inspectorWidget<QComboBox>(inspector, "tagPopup");
    QCOMPARE(popup->currentText(), QString("Push Button"));
    // Edits go to that one control again, named as before.
    QLineEdit* cw = inspectorWidget(inspector, "cw");
    cw->setText("41");
    QTest::keyClick(cw, Qt::Key_Return);
    // A single-control edit names its step "Change Frame" rather than using the per-field name
    // with a count.
    QCOMPARE(dialog.layer->undoStack()->undoText(), QString("Change Frame"));
    // at(0) was not selected, so it keeps its width of 40.
    QCOMPARE(dialog.at(0)->frame().width, 40.0f);
}

QTEST_MAIN(tst_ZPInspectorSeveral)
#include "tst_ZPInspectorSeveral.moc"
