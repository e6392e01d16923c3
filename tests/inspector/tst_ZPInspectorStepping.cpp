// Number fields that step: Up and Down by one, Shift by ten, the wheel over the focused
// field; for one control, the dialog and several controls; refused at the ends of a
// range like a typed value; consecutive steps of one field are one step of the history.
#include "ZPInspectorTestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

namespace {

// "up", "down", "wheel up", "wheel down", each with an optional "shift+" before it.
void stepBy(QLineEdit* field, const QString& gesture) {
    // A leading "shift+" becomes the Shift modifier and is cut off by its six characters, so
    // "shift+wheel up" leaves "wheel up" with Shift held.
    const bool shift = gesture.startsWith("shift+");
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QString what = shift ? gesture.mid(6) : gesture;
    // Arrow keys go as one key click to the field itself, so they need no focus set up beforehand.
    if (what == "up" || what == "down") {
        QTest::keyClick(field, what == "up" ? Qt::Key_Up : Qt::Key_Down, modifiers);
        return;
    }
    // Any other gesture is one wheel notch of 120 at a point inside the field; startsWith lets
    // "wheel up unfocused" roll up as well.
    const QPointF at(5, 5);
    QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(),
                      QPoint(0, what.startsWith("wheel up") ? 120 : -120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers straight to the field whether or not it has the focus, so the unfocused
    // row really reaches the field and the test can expect nothing to happen.
    QApplication::sendEvent(field, &wheel);
}

// The field takes the focus only once its window is shown and active, hence the wait; QTRY_VERIFY
// then polls until the focus has arrived.
void focus(ZPInspector& inspector, QLineEdit* field) {
    inspector.showWindow();
    inspector.panel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(inspector.panel()));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
}

// Commits a value as typed, outside the history the test looks at.
void commitFirst(ThreeControls& dialog, QLineEdit* field, const QString& value) {
    // An empty start keeps the fixture's own value.
    if (value.isEmpty())
        return;
    field->setText(value);
    QTest::keyClick(field, Qt::Key_Return);
    // Clearing the stack drops the typed commit, so the history count checked afterwards counts
    // only the step.
    dialog.layer->undoStack()->clear();
}

} // namespace

class tst_ZPInspectorStepping : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void stepsOfOneFieldMerge();
};

void tst_ZPInspectorStepping::steps_data() {
    QTest::addColumn<QString>("target"); // "control" (the first), "dialog" or "several"
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value"); // its position in describe(), for controls
    // Text committed as typed before the step; empty keeps the fixture's value.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("gesture");
    // The field's text after, for one control or the dialog; each control's value for
    // several.
    QTest::addColumn<QStringList>("expected");
    // Whether the step must be refused: no history entry and a message shown.
    QTest::addColumn<bool>("refused");

    // Positions in describe()'s list; dialog rows pass -1 because they read the field's text
    // instead.
    enum { Flags = 3, ItemID = 4, BitmapOn = 6, X = 7, Y = 8, Width = 9, Height = 10 };
    QTest::newRow("flags up") << "control"
                              << "flagsField" << int(Flags) << ""
                              << "up" << QStringList{"4"} << false;
    // Shift steps by ten: 13 goes down to 3.
    QTest::newRow("flags shift+down") << "control"
                                      << "flagsField" << int(Flags) << "13"
                                      << "shift+down" << QStringList{"3"} << false;
    // At the top of the range the value stays put and the step is refused, as a typed value past
    // the end would be.
    QTest::newRow("flags at the top") << "control"
                                      << "flagsField" << int(Flags) << "65535"
                                      << "up" << QStringList{"65535"} << true;
    QTest::newRow("flags at 0") << "control"
                                << "flagsField" << int(Flags) << "0"
                                << "down" << QStringList{"0"} << true;
    QTest::newRow("item ID wheel up") << "control"
                                      << "idField" << int(ItemID) << ""
                                      << "wheel up" << QStringList{"2"} << false;
    QTest::newRow("item ID at the bottom, wheel") << "control"
                                                  << "idField" << int(ItemID) << "-32768"
                                                  << "wheel down" << QStringList{"-32768"} << true;
    QTest::newRow("bitmap on down") << "control"
                                    << "onField" << int(BitmapOn) << ""
                                    << "down" << QStringList{"100"} << false;
    // The first control's x is 10 (the unfocused row expects it unchanged): Shift with the wheel
    // gives 10 + 10 = 20, the plain wheel down 10 - 1 = 9.
    QTest::newRow("x shift+wheel up") << "control"
                                      << "cx" << int(X) << ""
                                      << "shift+wheel up" << QStringList{"20"} << false;
    QTest::newRow("x wheel down") << "control"
                                  << "cx" << int(X) << ""
                                  << "wheel down" << QStringList{"9"} << false;
    // Without the focus the wheel moves nothing, yet nothing is refused either, so no message is
    // shown.
    QTest::newRow("wheel over a field without the focus")
        << "control"
        << "cx" << int(X) << ""
        << "wheel up unfocused" << QStringList{"10"} << false;
    QTest::newRow("width at 1") << "control"
                                << "cw" << int(Width) << "1"
                                << "down" << QStringList{"1"} << true;
    // With the height of 30 that "height shift+up" implies (30 + 10 = 40), a y of 32737 puts the
    // bottom edge at 32737 + 30 = 32767, and one step more is refused.
    QTest::newRow("bottom edge at the last one") << "control"
                                                 << "cy" << int(Y) << "32737"
                                                 << "up" << QStringList{"32737"} << true;
    QTest::newRow("height shift+up") << "control"
                                     << "ch" << int(Height) << ""
                                     << "shift+up" << QStringList{"40"} << false;
    QTest::newRow("dialog width up") << "dialog"
                                     << "dw" << -1 << ""
                                     << "up" << QStringList{"301"} << false;
    QTest::newRow("dialog x shift+down") << "dialog"
                                         << "dx" << -1 << ""
                                         << "shift+down" << QStringList{"-10"} << false;
    QTest::newRow("dialog height at 1") << "dialog"
                                        << "dh" << -1 << "1"
                                        << "down" << QStringList{"1"} << true;
    // Several: each control's own value, shared or mixed.
    QTest::newRow("x of each up") << "several"
                                  << "cx" << int(X) << ""
                                  << "up" << QStringList{"11", "11", "71"} << false;
    // Widths 40, 40 and 50 each go down by ten.
    QTest::newRow("width of each shift+wheel down")
        << "several"
        << "cw" << int(Width) << ""
        << "shift+wheel down" << QStringList{"30", "30", "40"} << false;
    QTest::newRow("flags of each down") << "several"
                                        << "flagsField" << int(Flags) << ""
                                        << "down" << QStringList{"2", "2", "2"} << false;
    QTest::newRow("flags of each at the top")
        << "several"
        << "flagsField" << int(Flags) << "65535"
        << "up" << QStringList{"65535", "65535", "65535"} << true;
    // The third one ends at the last edge: none of them moves.
    QTest::newRow("one of several at the last edge")
        << "several"
        << "cx" << int(X) << "32717"
        << "up" << QStringList{"32717", "32717", "32717"} << true;
    // Stepping the item IDs of several controls is refused, and each keeps its own ID.
    QTest::newRow("item IDs of several") << "several"
                                         << "idField" << int(ItemID) << ""
                                         << "up" << QStringList{"1", "2", "3"} << true;
}

void tst_ZPInspectorStepping::steps() {
    QFETCH(QString, target);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, start);
    QFETCH(QString, gesture);
    QFETCH(QStringList, expected);
    QFETCH(bool, refused);

    ThreeControls dialog;
    ZPInspector inspector;
    // For "dialog" neither branch runs and the selection stays as the fixture made it.
    if (target == "several")
        dialog.selectAll(inspector);
    else if (target == "control")
        dialog.layer->setSelection({dialog.at(0)});
    inspector.inspectSelectionOf(dialog.layer.get());
    QLineEdit* edit = inspectorWidget(inspector, field);
    commitFirst(dialog, edit, start);
    // Wheel rows need the focus first, except the row that tests its absence; key clicks do not.
    if (gesture.contains("wheel") && !gesture.endsWith("unfocused"))
        focus(inspector, edit);
    stepBy(edit, gesture);

    QUndoStack* history = dialog.layer->undoStack();
    // An unfocused wheel makes no step even though it is not refused.
    const bool stepped = !refused && !gesture.endsWith("unfocused");
    QCOMPARE(history->count(), stepped ? 1 : 0);
    // Dialog and controls each have their own message label; it is empty exactly when nothing was
    // refused.
    QCOMPARE(
        inspectorWidget<QLabel>(inspector, target == "dialog" ? "dialogMessage" : "controlMessage")
            ->text()
            .isEmpty(),
        !refused);
    if (target == "dialog") {
        // Dialog rows have no control values to read, so the field's text is the only check.
        QCOMPARE(edit->text(), expected[0]);
        return;
    }
    QStringList values;
    // One value per expected entry: "control" rows read only the first control, "several" rows
    // read all three.
    for (size_t i = 0; i < size_t(expected.size()); ++i)
        values << describe(*dialog.at(i))[value];
    QCOMPARE(values, expected);
    // Only for one control is the field's text compared, as the values of several need not share a
    // single text.
    if (target == "control")
        QCOMPARE(edit->text(), expected[0]);
    inspector.panel()->hide();
}

void tst_ZPInspectorStepping::stepsOfOneFieldMerge() {
    ThreeControls dialog;
    ZPInspector inspector;
    QUndoStack* history = dialog.layer->undoStack();
    dialog.layer->setSelection({dialog.at(0)});
    inspector.inspectSelectionOf(dialog.layer.get());
    QLineEdit* cw = inspectorWidget(inspector, "cw");
    // Three Up clicks on the width merge into one history entry: 40 + 3 = 43.
    for (int i = 0; i < 3; ++i)
        stepBy(cw, "up");
    QCOMPARE(history->count(), 1);
    QCOMPARE(dialog.at(0)->frame().width, 43.0f);
    // A step of another field ends the run, so the flags step is entry two and the following
    // Shift+Up of the width is entry three: 43 + 10 = 53.
    stepBy(inspectorWidget(inspector, "flagsField"), "up");
    stepBy(cw, "shift+up");
    QCOMPARE(history->count(), 3);
    QCOMPARE(dialog.at(0)->frame().width, 53.0f);

    // A new selection starts a new run: two X steps on all three controls merge into entry four,
    // named after the number of controls.
    dialog.selectAll(inspector);
    stepBy(inspectorWidget(inspector, "cx"), "down");
    stepBy(inspectorWidget(inspector, "cx"), "down");
    QCOMPARE(history->count(), 4);
    QCOMPARE(history->undoText(), QString("Change X of 3 Controls"));

    // An empty selection shows the dialog; two width steps merge into entry five, 300 + 2 = 302.
    dialog.layer->setSelection({});
    inspector.inspectSelectionOf(dialog.layer.get());
    stepBy(inspectorWidget(inspector, "dw"), "up");
    stepBy(inspectorWidget(inspector, "dw"), "up");
    QCOMPARE(history->count(), 5);
    QCOMPARE(dialog.document->dialogFrame().width, 302.0f);

    // Undoing every entry, merged ones included, must give back the file's bytes exactly.
    while (history->canUndo())
        history->undo();
    QCOMPARE(dialog.bytes(), dialog.fileBytes);
}

QTEST_MAIN(tst_ZPInspectorStepping)
#include "tst_ZPInspectorStepping.moc"
