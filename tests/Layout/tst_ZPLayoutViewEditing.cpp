// Mouse and keyboard editing of the layout view, driven through ZPEvent where exact
// coordinates matter and through real Qt events for the translation.
#include "ZPTestLayoutCanvas.h"
#include "ZPTestMetaTypes.h"

#include <QtTest>

namespace {

// Tests of mouse and keyboard editing in the layout view. Mouse-down, drag, mouse-up and key-down
// drive a drag state (none, select, move or resize), the selection, the clicked object, the resize
// edge flags and the frame changes sent to the scripted delegate. Helpers turn the drag state and
// edge flags into short text, replay a ';'-separated event script on a view, and filter the
// delegate's log down to its setFrame entries, so that data rows can compare plain strings. Most
// tests build a fresh canvas, set the delegate's optional-method switches and the selection, clear
// the logs, run events and compare the results; the Qt tests instead send real QMouseEvent and
// QKeyEvent objects. resizeBits, the union of the four edge flags, masks the view's flags so only
// edge bits are compared.
constexpr uint32_t resizeBits = ZPResizeLeft | ZPResizeRight | ZPResizeTop | ZPResizeBottom;

// Maps each drag operation to the word the data tables use. A value outside the four cases falls
// out of the switch and yields "?", so an unexpected state shows up as a visible comparison
// failure.
QString stateName(ZPDragOperation operation) {
    switch (operation) {
    case ZPDragNone:
        return "none";
    case ZPDragSelect:
        return "select";
    case ZPDragMove:
        return "move";
    case ZPDragResize:
        return "resize";
    }
    return "?";
}

// Appends edge letters in the fixed order L, R, T, B however the flags were set, so a bottom-right
// corner press reads "RB" and a top-left one "LT". Flags with no edge bit give an empty string,
// which the rows use for "no resize".
QString bitsName(uint32_t flags) {
    QString text;
    if (flags & ZPResizeLeft)
        text += 'L';
    if (flags & ZPResizeRight)
        text += 'R';
    if (flags & ZPResizeTop)
        text += 'T';
    if (flags & ZPResizeBottom)
        text += 'B';
    return text;
}

// Runs events given as "down x y", "cmddown x y", "drag x y dx dy", "up x y",
// "key code", "cmdkey code", separated by ';'.
void runEvents(ZPLayoutView& view, const QString& script) {
    // SkipEmptyParts drops empty segments, so a trailing ';' adds no step, and splitting the words
    // the same way ignores the spaces after each ';'.
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ', Qt::SkipEmptyParts);
        // Parses word i as a float. QString::toFloat gives 0 for text that is not a number, so a
        // mistyped coordinate becomes 0 rather than a failure.
        const auto f = [&](int i) { return w.at(i).toFloat(); };
        // For "drag", words 3 and 4 are the pointer delta, passed apart from the position. Scripts
        // keep the two consistent themselves: "down 50 30; drag 60 35 10 5" moves the pointer from
        // (50, 30) to (60, 35), a delta of (10, 5). A step of unknown kind is recorded as a
        // failure naming the step, but qFail is called directly, so the loop still runs the
        // remaining steps.
        const QString& kind = w.at(0);
        if (kind == "down" || kind == "cmddown")
            view.mouseDown(
                ZPEvent::mouse(ZPMakePoint(f(1), f(2)), kind == "cmddown" ? ZPCommandKeyMask : 0));
        else if (kind == "drag")
            view.mouseDragged(ZPEvent::mouse(ZPMakePoint(f(1), f(2)), 0, f(3), f(4)));
        else if (kind == "up")
            view.mouseUp(ZPEvent::mouse(ZPMakePoint(f(1), f(2))));
        else if (kind == "key" || kind == "cmdkey")
            view.keyDown(
                ZPEvent::key(uint16_t(w.at(1).toUInt()), kind == "cmdkey" ? ZPCommandKeyMask : 0));
        else
            QTest::qFail(qPrintable("bad event: " + step), __FILE__, __LINE__);
    }
}

// Keeps only log entries that start with "setFrame", in log order, so rows can compare frame
// changes while ignoring reads such as "frame A" or questions such as "shouldResize".
QStringList setFrames(const ZPScriptedLayoutDelegate& delegate) {
    QStringList list;
    for (const QString& entry : delegate.log)
        if (entry.startsWith("setFrame"))
            list << entry;
    return list;
}

// A (10, 10, 100, 50) wide, B (200, 10, 6, 40) narrow, C (300, 100, 40, 40); nothing at
// (150, 150).
struct EditingCanvas : Canvas {
    // Registers the objects in drawing order A, B, C. Tab from A reaching B, and Shift-Tab from A
    // wrapping to C in qtKeys, depend on this order. B is only 6 wide, narrower than two 4-unit
    // edge bands.
    EditingCanvas() {
        add("A", ZPMakeRect(10, 10, 100, 50));
        add("B", ZPMakeRect(200, 10, 6, 40));
        add("C", ZPMakeRect(300, 100, 40, 40));
    }
};

} // namespace

// Each private slot is a QtTest function. A slot with a matching _data slot runs once per row that
// slot adds.
class tst_ZPLayoutViewEditing : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data();
    void stateTable();
    void edgeBand_data();
    void edgeBand();
    void resizeKeepsObjectsVisible_data();
    void resizeKeepsObjectsVisible();
    void storedNegativeFrameIsLeftAlone();
    void clickSelectsTheTopmostObject_data();
    void clickSelectsTheTopmostObject();
    void clickFindsAnObjectWhateverWasClickedBefore();
    void selectionNotificationsWrapTheChange();
    void aDelegateThatKeepsTheSelectionDecidesIt();
    void boxDragSelectsWhatItMeets();
    void moveStepsUseTheDelegatesCurrentFrame();
    void refusedMoveLeavesOnlyThatObject();
    void refusedResizeDropsTheStep();
    void deleteAsksAndAnnouncesEachObject();
    void deleteSkipsObjectsRemovedMeanwhile();
    void resizeOfAnObjectRemovedMidDragDoesNothing();
    void optionalOperationsAskedOncePerEvent();
    void withoutSetFrameKeysSendNothing();
    void qtMouseDragMovesByPointerDeltas();
    void qtControlClickIsCommandClick();
    void movesFasterThanPaintsEndWhereThePointerDid_data();
    void movesFasterThanPaintsEndWhereThePointerDid();
    void qtKeys_data();
    void qtKeys();
    void handlesYieldToTheSelectedObjectUnderThePointer_data();
    void handlesYieldToTheSelectedObjectUnderThePointer();
};

// Each row gives the starting selection, whether the delegate implements setFrame, and an event
// script. It then gives the expected drag state, the selection in order, the will/did notes joined
// by ", ", the clicked object's name ("-" for none), the edge letters and the setFrame entries.
void tst_ZPLayoutViewEditing::stateTable_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("setFrame");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("changes");

    // Mouse-down, from any state.
    QTest::newRow("Command-click adds an unselected object") << "B" << true << "cmddown 50 30"
                                                             << "none"
                                                             << "B A"
                                                             << "will, did"
                                                             << "A"
                                                             << ""
                                                             << "";
    // (50, 30) lies in A's move area. The row above appends A after B; here Command-click removes
    // the already selected A. Either way the state stays none and clickedObject still reports A.
    QTest::newRow("Command-click removes a selected object") << "A B" << true << "cmddown 50 30"
                                                             << "none"
                                                             << "B"
                                                             << "will, did"
                                                             << "A"
                                                             << ""
                                                             << "";
    // Command-click on empty space enters the select state for a box drag. It posts no notes and
    // leaves the existing selection in place.
    QTest::newRow("Command-click on empty space starts a box, keeps the selection")
        << "A" << true << "cmddown 150 150"
        << "select"
        << "A"
        << ""
        << "-"
        << ""
        << "";
    // A plain click on an unselected object replaces the whole selection with it, inside one
    // will/did pair. It enters move only because setFrame is implemented.
    QTest::newRow("click selects an unselected object alone") << "B C" << true << "down 50 30"
                                                              << "move"
                                                              << "A"
                                                              << "will, did"
                                                              << "A"
                                                              << ""
                                                              << "";
    // Without setFrame the same click still selects A, but no move can start, so the state stays
    // none.
    QTest::newRow("click selects, no drag without setFrame") << "B" << false << "down 50 30"
                                                             << "none"
                                                             << "A"
                                                             << "will, did"
                                                             << "A"
                                                             << ""
                                                             << "";
    // A click on an already selected object without setFrame changes nothing and posts no notes.
    QTest::newRow("click on a selected object without setFrame") << "B A" << false << "down 50 30"
                                                                 << "none"
                                                                 << "B A"
                                                                 << ""
                                                                 << "A"
                                                                 << ""
                                                                 << "";
    // With setFrame, a click on an already selected object keeps the whole selection, order
    // included, so the move drags B and A together.
    QTest::newRow("click in the move area keeps the selection") << "B A" << true << "down 50 30"
                                                                << "move"
                                                                << "B A"
                                                                << ""
                                                                << "A"
                                                                << ""
                                                                << "";
    // (12, 30) is 2 units inside A's left edge at x = 10, short of the move area that starts at
    // 14. It lands in the left band and starts a resize with L.
    QTest::newRow("click in the edge band starts a resize") << "A" << true << "down 12 30"
                                                            << "resize"
                                                            << "A"
                                                            << ""
                                                            << "A"
                                                            << "L"
                                                            << "";
    // A plain click on empty space clears the selection, inside one will/did pair, and starts a
    // box drag.
    QTest::newRow("click on empty space clears the selection") << "A B" << true << "down 150 150"
                                                               << "select"
                                                               << ""
                                                               << "will, did"
                                                               << "-"
                                                               << ""
                                                               << "";
    // With nothing selected, clearing has nothing to change, so no notes are posted.
    QTest::newRow("click on empty space with nothing selected") << "" << true << "down 150 150"
                                                                << "select"
                                                                << ""
                                                                << ""
                                                                << "-"
                                                                << ""
                                                                << "";
    // The Command-click puts the view into select; the plain click on the already selected A then
    // replaces that state with move.
    QTest::newRow("mouse-down ignores the state it finds")
        << "A" << true << "cmddown 150 150; down 50 30"
        << "move"
        << "A"
        << ""
        << "A"
        << ""
        << "";

    // Mouse-dragged, by state.
    QTest::newRow("drag after a Command-click does nothing")
        << "" << true << "cmddown 50 30; drag 60 40 10 10"
        << "none"
        << "A"
        << "will, did"
        << "A"
        << ""
        << "";
    // In this row and the one above it, the press leaves the state at none, so the drag is
    // ignored: no frame changes, and only the click's own selection notes.
    QTest::newRow("drag without setFrame does nothing")
        << "" << false << "down 50 30; drag 60 40 10 10"
        << "none"
        << "A"
        << "will, did"
        << "A"
        << ""
        << "";
    // The box from (150, 150) back to (20, 20) overlaps A, yet A is not selected; box selection
    // happens only at mouse-up.
    QTest::newRow("box drag changes no frame") << "" << true << "down 150 150; drag 20 20 -130 -130"
                                               << "select"
                                               << ""
                                               << ""
                                               << "-"
                                               << ""
                                               << "";
    // The first drag step moves A by its delta (10, 5): x 10 + 10 = 20, y 10 + 5 = 15, size
    // unchanged.
    QTest::newRow("clicked object moves at once") << "" << true << "down 50 30; drag 60 35 10 5"
                                                  << "move"
                                                  << "A"
                                                  << "will, did"
                                                  << "A"
                                                  << ""
                                                  << "setFrame A 20 15 100 50";
    // Each selected object is shifted by (1, -1) in selection order, C first: C becomes 301 99,
    // then A becomes 11 9.
    QTest::newRow("move drag moves every selected object in selection order")
        << "C A" << true << "down 50 30; drag 51 29 1 -1"
        << "move"
        << "C A"
        << ""
        << "A"
        << ""
        << "setFrame C 301 99 40 40, setFrame A 11 9 100 50";
    // The left edge takes the pointer's x of 5, not 10 + (-7) = 3. The right edge stays at 110, so
    // the width is 110 - 5 = 105.
    QTest::newRow("resize drag follows the pointer") << "A" << true << "down 12 30; drag 5 33 -7 3"
                                                     << "resize"
                                                     << "A"
                                                     << ""
                                                     << "A"
                                                     << "L"
                                                     << "setFrame A 5 10 105 50";

    // Mouse-up, by state.
    QTest::newRow("mouse-up ends a box drag")
        << "" << true << "down 150 150; drag 120 180 -30 30; up 120 180"
        << "none"
        << ""
        << ""
        << "-"
        << ""
        << "";
    // Mouse-up returns the state to none and clears the clicked object; the selection the click
    // made stays.
    QTest::newRow("mouse-up ends a move drag") << "" << true << "down 50 30; up 50 30"
                                               << "none"
                                               << "A"
                                               << "will, did"
                                               << "-"
                                               << ""
                                               << "";
    // Mouse-up clears the state but keeps the edge flags from the resize press.
    QTest::newRow("mouse-up ends a resize drag, the edges stay")
        << "A" << true << "down 12 30; up 12 30"
        << "none"
        << "A"
        << ""
        << "-"
        << "L"
        << "";
    // Once mouse-up has set the state to none, a later drag changes no frame.
    QTest::newRow("no drag after mouse-up")
        << "" << true << "down 50 30; up 50 30; drag 60 40 10 10"
        << "none"
        << "A"
        << "will, did"
        << "-"
        << ""
        << "";

    // Key-down never changes the state.
    QTest::newRow("Delete removes the selection") << "C A" << true << "key 51"
                                                  << "none"
                                                  << ""
                                                  << "deleted C, deleted A"
                                                  << "-"
                                                  << ""
                                                  << "";
    // The row above shows Delete announcing one "deleted" note per object in selection order, with
    // no will/did notes. With nothing selected, nothing is posted.
    QTest::newRow("Delete with nothing selected") << "" << true << "key 51"
                                                  << "none"
                                                  << ""
                                                  << ""
                                                  << "-"
                                                  << ""
                                                  << "";
    // Arrow keys move every selected object by one unit and never change the drag state.
    QTest::newRow("Left arrow") << "A" << true << "key 123"
                                << "none"
                                << "A"
                                << ""
                                << "-"
                                << ""
                                << "setFrame A 9 10 100 50";
    QTest::newRow("Right arrow") << "A" << true << "key 124"
                                 << "none"
                                 << "A"
                                 << ""
                                 << "-"
                                 << ""
                                 << "setFrame A 11 10 100 50";
    // Down increases y, so y grows downward in this view.
    QTest::newRow("Down arrow grows y") << "A" << true << "key 125"
                                        << "none"
                                        << "A"
                                        << ""
                                        << "-"
                                        << ""
                                        << "setFrame A 10 11 100 50";
    // Up moves each selected object by -1 in y, in selection order: A to 9, then C to 99.
    QTest::newRow("Up arrow") << "A C" << true << "key 126"
                              << "none"
                              << "A C"
                              << ""
                              << "-"
                              << ""
                              << "setFrame A 10 9 100 50, setFrame C 300 99 40 40";
    // The Command modifier does not enlarge the step; it is still one unit.
    QTest::newRow("Command-Up moves by one too") << "A" << true << "cmdkey 126"
                                                 << "none"
                                                 << "A"
                                                 << ""
                                                 << "-"
                                                 << ""
                                                 << "setFrame A 10 9 100 50";
    // An arrow pressed during a move drag moves A by one and leaves the drag in move.
    QTest::newRow("arrow during a move drag keeps the drag") << "" << true << "down 50 30; key 124"
                                                             << "move"
                                                             << "A"
                                                             << "will, did"
                                                             << "A"
                                                             << ""
                                                             << "setFrame A 11 10 100 50";
    // With nothing selected, an arrow has no object to move.
    QTest::newRow("arrow with nothing selected") << "" << true << "key 124"
                                                 << "none"
                                                 << ""
                                                 << ""
                                                 << "-"
                                                 << ""
                                                 << "";
    // Without setFrame, arrows send no frame change.
    QTest::newRow("arrow without setFrame") << "A" << false << "key 124"
                                            << "none"
                                            << "A"
                                            << ""
                                            << "-"
                                            << ""
                                            << "";
    // Keys that match no action change nothing and post nothing.
    QTest::newRow("other keys are swallowed") << "A" << true << "key 36; key 65535"
                                              << "none"
                                              << "A"
                                              << ""
                                              << "-"
                                              << ""
                                              << "";
}

// The delegate switch is set before the starting selection, and the recorder is created after it.
// Clearing the logs leaves only what the scripted events cause.
void tst_ZPLayoutViewEditing::stateTable() {
    QFETCH(QString, selected);
    QFETCH(bool, setFrame);
    QFETCH(QString, events);
    EditingCanvas canvas;
    canvas.delegate.implementsSetFrame = setFrame;
    canvas.select(selected);
    NotificationRecorder recorder(canvas);
    canvas.clearLogs();

    runEvents(canvas.view, events);

    QTEST(stateName(canvas.view.dragOperation()), "state");
    QTEST(canvas.selection(), "selection");
    QTEST(recorder.notes.join(", "), "notes");
    // The delegate's name for the clicked object has "?" replaced by "-", which is how rows spell
    // "no clicked object".
    QTEST(canvas.delegate.name(canvas.view.clickedObject()).replace("?", "-"), "clicked");
    QTEST(bitsName(canvas.view.flags()), "bits");
    QTEST(setFrames(canvas.delegate).join(", "), "changes");
}

// Presses on selected A at points around its 4-unit edge bands, with the expected state and, for
// resizes, the edge letters.
void tst_ZPLayoutViewEditing::edgeBand_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("bits");

    // A is (10, 10, 100, 50): its move area is 14 <= x < 106 and 14 <= y < 56.
    QTest::newRow("left border of the move area") << 14.0f << 30.0f << "move"
                                                  << "";
    // 13.5 is 3.5 units inside the left edge, just short of the move area at 14.
    QTest::newRow("just inside the left band") << 13.5f << 30.0f << "resize"
                                               << "L";
    // The move area is half-open, so x = 106 falls in the right band (106 <= x < 110).
    QTest::newRow("right border of the move area, excluded") << 106.0f << 30.0f << "resize"
                                                             << "R";
    QTest::newRow("just inside the move area on the right") << 105.5f << 30.0f << "move"
                                                            << "";
    QTest::newRow("top border of the move area") << 50.0f << 14.0f << "move"
                                                 << "";
    QTest::newRow("just inside the top band") << 50.0f << 13.5f << "resize"
                                              << "T";
    QTest::newRow("bottom border of the move area, excluded") << 50.0f << 56.0f << "resize"
                                                              << "B";
    // (108, 58) lies in both the right band (106 to 110) and the bottom band (56 to 60), so both
    // edge flags are set.
    QTest::newRow("bottom-right corner band") << 108.0f << 58.0f << "resize"
                                              << "RB";
    // The left and top edges themselves belong to the object, so its exact corner is in both
    // bands.
    QTest::newRow("top-left corner") << 10.0f << 10.0f << "resize"
                                     << "LT";
    // Clicks follow the half-open rule: the right and bottom edges lie outside.
    QTest::newRow("right edge itself is outside the object") << 110.0f << 30.0f << "select"
                                                             << "";
    // y = 59.5 is still below the bottom edge at 60, so it is inside A and in the bottom band.
    QTest::newRow("last unit before the bottom edge") << 50.0f << 59.5f << "resize"
                                                      << "B";
}

// A is selected first, so the press is judged against A's bands. Edge letters are checked only
// when the press started a resize; move and select rows expect none.
void tst_ZPLayoutViewEditing::edgeBand() {
    QFETCH(float, x);
    QFETCH(float, y);
    EditingCanvas canvas;
    canvas.select("A");
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(x, y)));
    QTEST(stateName(canvas.view.dragOperation()), "state");
    if (canvas.view.dragOperation() == ZPDragResize)
        QTEST(bitsName(canvas.view.flags()), "bits");
}

// Each row gives a frame, a press point, the edges it must take, one drag target and the frame
// after that drag. Across the rows the width and height never fall below 1.
void tst_ZPLayoutViewEditing::resizeKeepsObjectsVisible_data() {
    QTest::addColumn<ZPRect>("frame");
    QTest::addColumn<ZPPoint>("click");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<ZPPoint>("dragTo");
    QTest::addColumn<ZPRect>("expected");

    const ZPRect wide = ZPMakeRect(10, 10, 100, 50);
    QTest::newRow("right edge inward")
        << wide << ZPMakePoint(108, 30) << "R" << ZPMakePoint(80, 30) << ZPMakeRect(10, 10, 70, 50);
    // Dragging the right edge onto x = 10 would make the width 0; it stops at 1.
    QTest::newRow("right edge onto the left edge stops one short")
        << wide << ZPMakePoint(108, 30) << "R" << ZPMakePoint(10, 30) << ZPMakeRect(10, 10, 1, 50);
    // Dragging past the left edge would make the width negative; it is kept at 1 with x unchanged.
    QTest::newRow("right edge across the left edge")
        << wide << ZPMakePoint(108, 30) << "R" << ZPMakePoint(-40, 30) << ZPMakeRect(10, 10, 1, 50);
    // The left edge dragged to 200, past the right edge at 110, stops at 110 - 1 = 109, and the
    // right edge stays put.
    QTest::newRow("left edge across the right edge")
        << wide << ZPMakePoint(12, 30) << "L" << ZPMakePoint(200, 30) << ZPMakeRect(109, 10, 1, 50);
    QTest::newRow("left edge to one short of the right edge")
        << wide << ZPMakePoint(12, 30) << "L" << ZPMakePoint(109, 30) << ZPMakeRect(109, 10, 1, 50);
    QTest::newRow("bottom edge across the top edge")
        << wide << ZPMakePoint(50, 58) << "B" << ZPMakePoint(50, 0) << ZPMakeRect(10, 10, 100, 1);
    // The bottom edge dragged above the top keeps a height of 1 with y unchanged.
    QTest::newRow("top edge across the bottom edge")
        << wide << ZPMakePoint(50, 12) << "T" << ZPMakePoint(50, 90) << ZPMakeRect(10, 59, 100, 1);
    // Both clamps apply at once: 10 10 1 1.
    QTest::newRow("corner across both edges")
        << wide << ZPMakePoint(108, 58) << "RB" << ZPMakePoint(0, 0) << ZPMakeRect(10, 10, 1, 1);

    // Narrow objects: both opposite edges lie in reach, only the nearer one follows.
    const ZPRect narrow = ZPMakeRect(200, 10, 6, 40);
    // B spans 200 to 206, so 203 is 3 units from each edge, and the tie goes to the right edge.
    // Dragging to 250 gives width 250 - 200 = 50.
    QTest::newRow("narrow, click at the middle takes the right edge")
        << narrow << ZPMakePoint(203, 30) << "R" << ZPMakePoint(250, 30)
        << ZPMakeRect(200, 10, 50, 40);
    // The right edge taken at the middle, dragged to 150 past the left edge at 200, stops at width
    // 1.
    QTest::newRow("narrow, middle click dragged left stays one wide")
        << narrow << ZPMakePoint(203, 30) << "R" << ZPMakePoint(150, 30)
        << ZPMakeRect(200, 10, 1, 40);
    // 201 is 1 unit from the left edge and 5 from the right, so the left edge follows: x 150,
    // width 206 - 150 = 56.
    QTest::newRow("narrow, click near the left edge takes the left edge")
        << narrow << ZPMakePoint(201, 30) << "L" << ZPMakePoint(150, 30)
        << ZPMakeRect(150, 10, 56, 40);
    // 205.5 is nearer the right edge; dragging to 210 gives width 10.
    QTest::newRow("narrow, near the right edge")
        << narrow << ZPMakePoint(205.5f, 30) << "R" << ZPMakePoint(210, 30)
        << ZPMakeRect(200, 10, 10, 40);
    const ZPRect low = ZPMakeRect(10, 100, 40, 6);
    // Vertically the rule is the same: 103 is midway in 100 to 106, so the bottom edge follows and
    // is stopped at height 1.
    QTest::newRow("low, click at the middle takes the bottom edge")
        << low << ZPMakePoint(30, 103) << "B" << ZPMakePoint(30, 90) << ZPMakeRect(10, 100, 40, 1);
    // 101 is nearer the top edge; the top moves to 90, giving height 106 - 90 = 16.
    QTest::newRow("low, click near the top edge takes the top edge")
        << low << ZPMakePoint(30, 101) << "T" << ZPMakePoint(30, 90) << ZPMakeRect(10, 90, 40, 16);
}

// Uses a plain Canvas with shouldResize implemented, so the log shows the question. After one drag
// the view reads the frame, asks shouldResize with the already limited frame, then sends setFrame
// with that same frame.
void tst_ZPLayoutViewEditing::resizeKeepsObjectsVisible() {
    QFETCH(ZPRect, frame);
    QFETCH(ZPPoint, click);
    QFETCH(ZPPoint, dragTo);
    QFETCH(ZPRect, expected);
    Canvas canvas;
    canvas.delegate.implementsShouldResize = true;
    ZPObject* x = canvas.add("X", frame);
    canvas.select("X");
    canvas.view.mouseDown(ZPEvent::mouse(click));
    QCOMPARE(stateName(canvas.view.dragOperation()), QString("resize"));
    QTEST(bitsName(canvas.view.flags()), "bits");
    canvas.clearLogs();

    canvas.view.mouseDragged(ZPEvent::mouse(dragTo));
    const QString text = rectText(expected);
    // The permission question already sees the kept frame.
    QCOMPARE(canvas.delegate.log,
             QStringList({"frame X", "shouldResize X " + text, "setFrame X " + text}));
    // The view's own node frame matches the frame it sent.
    QCOMPARE(rectText(canvas.view.nodeFrameForObject(x)), text);
    // Still hit by a click, so the user can always get hold of it again.
    canvas.view.mouseUp(ZPEvent::mouse(dragTo));
    // Deselecting first lets the next press be tested as a plain click on an unselected object.
    canvas.view.deselectAllObjects();
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(expected.x, expected.y)));
    QCOMPARE(canvas.view.clickedObject(), x);
}

// A stored frame with a negative width, (50, 50, -20, 30), is pressed, dragged, released, pressed
// again and dragged. No setFrame is sent, and the delegate still holds the negative width.
void tst_ZPLayoutViewEditing::storedNegativeFrameIsLeftAlone() {
    Canvas canvas;
    ZPObject* x = canvas.add("X", ZPMakeRect(50, 50, -20, 30));
    canvas.select("X");
    runEvents(canvas.view, "down 40 60; drag 45 60 5 0; up 45 60; down 50 50; drag 0 0 -50 -50");
    QCOMPARE(rectText(canvas.delegate.frames[x]), QString("50 50 -20 30"));
    QVERIFY(setFrames(canvas.delegate).isEmpty());
}

// Each row registers objects, runs events, and names the clicked object ("-" for none) and the
// resulting selection.
void tst_ZPLayoutViewEditing::clickSelectsTheTopmostObject_data() {
    QTest::addColumn<QString>("objects"); // "name x y w h", in drawing order
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("selection");

    const QString pair = "A 0 0 100 100; B 50 50 100 100";
    // (75, 75) lies in both A and B; B, drawn later, is hit.
    QTest::newRow("overlap: the one drawn last") << pair << "down 75 75"
                                                 << "B"
                                                 << "B";
    // A previous click on A gives it no priority at the overlap.
    QTest::newRow("overlap: whatever was clicked before")
        << pair << "down 25 25; up 25 25; down 75 75"
        << "B"
        << "B";
    // (25, 25) lies only in A, so the object below is found there.
    QTest::newRow("overlap: the one below where only it lies")
        << pair << "down 75 75; up 75 75; down 25 25"
        << "A"
        << "A";
    QTest::newRow("Command-click toggles the topmost") << pair << "cmddown 75 75"
                                                       << "B"
                                                       << "B";
    // C is drawn after A and covers it, so no point of A can be reached.
    QTest::newRow("an object hidden under another is not reached") << "A 10 10 20 20; C 0 0 100 100"
                                                                   << "down 15 15"
                                                                   << "C"
                                                                   << "C";
    // Unregistering A and adding it again puts it after B in drawing order, so A wins the overlap.
    QTest::newRow("drawn first, then on top again after re-registration")
        << "A 0 0 100 100; B 50 50 100 100; -A; +A"
        << "down 75 75"
        << "A"
        << "A";
    // Frames are half-open: A covers 0 <= x < 100, so x = 100 misses it.
    QTest::newRow("right edge is outside") << "A 0 0 100 100"
                                           << "down 100 50"
                                           << "-"
                                           << "";
    QTest::newRow("bottom edge is outside") << "A 0 0 100 100"
                                            << "down 50 100"
                                            << "-"
                                            << "";
    QTest::newRow("top-left corner is inside") << "A 0 0 100 100"
                                               << "down 0 0"
                                               << "A"
                                               << "A";
    // A zero-size frame contains no point, not even its own origin.
    QTest::newRow("zero size is never hit") << "A 300 200 0 0"
                                            << "down 300 200"
                                            << "-"
                                            << "";
    // A, dragged by (200, 200), lands on B's spot. The press there still finds B, so moving A does
    // not bring it in front of B.
    QTest::newRow("a moved object is hit where it went")
        << "A 0 0 10 10; B 200 200 10 10"
        << "down 5 5; drag 205 205 200 200; up 205 205; "
           "down 205 205"
        << "B"
        << "B";
}

void tst_ZPLayoutViewEditing::clickSelectsTheTopmostObject() {
    QFETCH(QString, objects);
    QFETCH(QString, events);
    Canvas canvas;
    // "name x y w h" registers, "-name" unregisters, "+name" registers again on top.
    for (const QString& step : objects.split(';', Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ', Qt::SkipEmptyParts);
        // "-name" unregisters the canvas's object by pointer. "+name" passes the canvas's stored
        // object back to addObject, so the same object returns, now last in drawing order. Any
        // other step adds a new object from its five words.
        if (w.at(0).startsWith('-'))
            canvas.view.removeObject(canvas[w.at(0).mid(1)]);
        else if (w.at(0).startsWith('+'))
            canvas.view.addObject(canvas.objects.at(w.at(0).mid(1)));
        else
            canvas.add(w.at(0), ZPMakeRect(w.at(1).toFloat(), w.at(2).toFloat(), w.at(3).toFloat(),
                                           w.at(4).toFloat()));
    }
    runEvents(canvas.view, events);
    QTEST(canvas.delegate.name(canvas.view.clickedObject()).replace("?", "-"), "clicked");
    QTEST(canvas.selection(), "selection");
}

void tst_ZPLayoutViewEditing::clickFindsAnObjectWhateverWasClickedBefore() {
    // A miss at (5, 5), then a click on B at the very x where A starts: B is found.
    Canvas canvas;
    canvas.add("A", ZPMakeRect(10, 0, 10, 10));
    canvas.add("B", ZPMakeRect(10, 50, 10, 10));
    canvas.select("A");
    NotificationRecorder recorder(canvas);
    // (3, 5) misses A, which spans 10 to 20, so it clears the selection with one will/did pair.
    // The click on B at x = 10 selects B with a second pair.
    runEvents(canvas.view, "down 3 5; up 3 5; down 10 55");
    QCOMPARE(canvas.selection(), QString("B"));
    QCOMPARE(canvas.delegate.name(canvas.view.clickedObject()), QString("B"));
    QCOMPARE(recorder.notes, QStringList({"will", "did", "will", "did"}));
}

void tst_ZPLayoutViewEditing::selectionNotificationsWrapTheChange() {
    EditingCanvas canvas;
    canvas.select("B");
    NotificationRecorder recorder(canvas);
    runEvents(canvas.view, "down 50 30");
    QCOMPARE(recorder.notes, QStringList({"will", "did"})); // object: the view itself
    // The will note sees the old selection, B, and the did note sees the new one, A.
    QCOMPARE(recorder.selectionSeen, QStringList({"B", "A"}));

    recorder.notes.clear();
    recorder.selectionSeen.clear();
    runEvents(canvas.view, "up 50 30; cmddown 320 120");
    // The Command-click on C at (320, 120) appends C: A before the change, A C after it.
    QCOMPARE(recorder.selectionSeen, QStringList({"A", "A C"}));
}

// With the delegate keeping the selection and C unselectable, every route that changes the
// selection asks the delegate. Only what it accepts becomes the selection.
void tst_ZPLayoutViewEditing::aDelegateThatKeepsTheSelectionDecidesIt() {
    EditingCanvas canvas;
    canvas.delegate.selectionView = &canvas.view;
    canvas.delegate.unselectable = {canvas["C"]};
    // Collects the "select ..." entries from the delegate log and clears the log, so each check
    // sees only the questions since the last one.
    const auto asked = [&] {
        QStringList list;
        for (const QString& entry : canvas.delegate.log)
            if (entry.startsWith("select"))
                list << entry;
        canvas.delegate.log.clear();
        return list;
    };

    // A click asks; the notifications still wrap the change.
    NotificationRecorder recorder(canvas);
    runEvents(canvas.view, "down 50 30; up 50 30");
    QCOMPARE(asked(), QStringList({"select A"}));
    QCOMPARE(canvas.selection(), QString("A"));
    QCOMPARE(recorder.notes, QStringList({"will", "did"}));

    // What the delegate does not keep stays out, whichever way it was asked for.
    runEvents(canvas.view, "cmddown 320 120; up 320 120");
    // Command-click proposes "A C"; the delegate refuses C, so the selection stays A.
    QCOMPARE(asked(), QStringList({"select A C"}));
    QCOMPARE(canvas.selection(), QString("A"));
    canvas.view.selectObjectByExtendingSelection(canvas["B"], true);
    canvas.view.deselectObject(canvas["A"]);
    // The programmatic calls ask too: extending by B proposes "A B", and deselecting A proposes
    // "B".
    QCOMPARE(asked(), QStringList({"select A B", "select B"}));
    QCOMPARE(canvas.selection(), QString("B"));
    // A Command box from (5, 5) to (399, 299) meets all three objects, so "A B C" is proposed. C
    // is dropped, leaving A B.
    runEvents(canvas.view, "cmddown 5 5; drag 399 299 394 294; up 399 299");
    QCOMPARE(asked(), QStringList({"select A B C"}));
    QCOMPARE(canvas.selection(), QString("A B"));
    // Setting C and A proposes "select C A" and keeps only A. Deselecting all proposes an empty
    // list, logged as "select " with a trailing space.
    canvas.view.setSelectedObjects({canvas["C"], canvas["A"]});
    QCOMPARE(canvas.selection(), QString("A"));
    canvas.view.deselectAllObjects();
    QCOMPARE(canvas.selection(), QString());
    QCOMPARE(asked(), QStringList({"select C A", "select "}));
}

void tst_ZPLayoutViewEditing::boxDragSelectsWhatItMeets() {
    Canvas canvas;
    canvas.add("C", ZPMakeRect(300, 100, 40, 40));
    // The first box runs from (150, 150) to (160, 170) and meets nothing. Its frame stays stored
    // after the release.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(150, 150)));
    runEvents(canvas.view, "drag 160 170 10 20");
    canvas.view.mouseUp(ZPEvent::mouse(ZPMakePoint(160, 170)));
    canvas.clearLogs();

    // A new box drag keeps the last box until its first drag event.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(50, 40), ZPCommandKeyMask));
    // The new press only sets the anchor: the box keeps its last frame and nothing is invalidated
    // until the first drag.
    QCOMPARE(rectText(canvas.view.selectionBox()), QString("150 150 10 20"));
    QVERIFY(ZPEqualPoints(canvas.view.selectionPoint(), ZPMakePoint(50, 40)));
    QVERIFY(canvas.view.invalidated.empty());

    // From anchor (50, 40) to pointer (20, 70): x = min(20, 50) = 20, y = min(70, 40) = 40, width
    // 30, height 30. The old box and then the new box are invalidated.
    runEvents(canvas.view, "drag 20 70 -30 30");
    QCOMPARE(rectText(canvas.view.selectionBox()), QString("20 40 30 30"));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"150 150 10 20", "20 40 30 30"}));

    // Releasing selects what the box meets; with Command it adds to the selection.
    canvas.view.invalidated.clear();
    // The drag to (400, 300) makes the box 50 40 350 260, that is 400 - 50 by 300 - 40, which
    // covers C. The expected invalidations are the old box, the new box, the box again at release,
    // then C's frame as it becomes selected.
    runEvents(canvas.view, "drag 400 300 380 230; up 400 300");
    QCOMPARE(canvas.view.numberOfSelectedObjects(), 1);
    QCOMPARE(canvas.view.selectedObjects().front(), canvas["C"]);
    QCOMPARE(canvas.view.invalidatedText(),
             QStringList({"20 40 30 30", "50 40 350 260", "50 40 350 260", "300 100 40 40"}));
    QCOMPARE(rectText(canvas.view.selectionBox()), QString("50 40 350 260"));

    canvas.add("D", ZPMakeRect(10, 10, 20, 20));
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(0, 0), ZPCommandKeyMask));
    runEvents(canvas.view, "drag 15 15 15 15");
    canvas.view.mouseUp(ZPEvent::mouse(ZPMakePoint(15, 15), ZPCommandKeyMask));
    // D at 10 to 30 is met by the Command box (0, 0) to (15, 15) and added after C; C stays
    // selected.
    QCOMPARE(canvas.view.selectedObjects(), std::vector<ZPObject*>({canvas["C"], canvas["D"]}));

    // A box that meets nothing deselects; a click without a drag only deselects.
    runEvents(canvas.view, "down 200 250; drag 210 260 10 10; up 210 260");
    QCOMPARE(canvas.view.numberOfSelectedObjects(), 0);
}

// After one move step the delegate's frame for A is replaced behind the view's back. The next step
// (2, 1) is added to the delegate's current frame, giving 2 1 10 10. The invalidations are the
// view's previous node frame, 15 10 100 50 after the first step of 5, and the new frame.
void tst_ZPLayoutViewEditing::moveStepsUseTheDelegatesCurrentFrame() {
    EditingCanvas canvas;
    runEvents(canvas.view, "down 50 30; drag 55 30 5 0");
    canvas.delegate.frames[canvas["A"]] = ZPMakeRect(0, 0, 10, 10);
    canvas.clearLogs();
    runEvents(canvas.view, "drag 57 31 2 1");
    QCOMPARE(setFrames(canvas.delegate), QStringList({"setFrame A 2 1 10 10"}));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"15 10 100 50", "2 1 10 10"}));
}

// C is asked whether to move to 303 100, is refused and stays at 300 100. A still moves by 3 to x
// 13, and the Down key then moves only A, to y 11.
void tst_ZPLayoutViewEditing::refusedMoveLeavesOnlyThatObject() {
    EditingCanvas canvas;
    canvas.delegate.implementsShouldMove = true;
    canvas.delegate.refused.insert(canvas["C"]);
    canvas.select("C A");
    canvas.clearLogs();
    runEvents(canvas.view, "down 50 30; drag 53 30 3 0; key 125");
    QCOMPARE(setFrames(canvas.delegate),
             QStringList({"setFrame A 13 10 100 50", "setFrame A 13 11 100 50"}));
    QVERIFY(canvas.delegate.log.contains("shouldMove C 303 100 40 40"));
    QCOMPARE(rectText(canvas.view.nodeFrameForObject(canvas["C"])), QString("300 100 40 40"));
}

// Pulling A's right edge to 150 proposes width 150 - 10 = 140. The refusal sends no setFrame and
// invalidates nothing.
void tst_ZPLayoutViewEditing::refusedResizeDropsTheStep() {
    EditingCanvas canvas;
    canvas.delegate.implementsShouldResize = true;
    canvas.delegate.refused.insert(canvas["A"]);
    canvas.select("A");
    canvas.clearLogs();
    runEvents(canvas.view, "down 108 30; drag 150 30 42 0");
    QCOMPARE(canvas.delegate.log, QStringList({"frame A", "shouldResize A 10 10 140 50"}));
    QVERIFY(canvas.view.invalidated.empty());
}

// B is refused, so A and C are deleted and B stays selected and registered. The bracket log places
// the delegate's will/did delete calls among the notes.
void tst_ZPLayoutViewEditing::deleteAsksAndAnnouncesEachObject() {
    EditingCanvas canvas;
    canvas.delegate.implementsShouldDelete = true;
    canvas.delegate.refused.insert(canvas["B"]);
    canvas.select("A B C");
    NotificationRecorder recorder(canvas);
    canvas.delegate.bracketLog = &recorder.notes;
    QStringList registeredWhenNotified;
    // The address of this local int is the observer key, used again below to remove the observer.
    const int observer = 0;
    ZPNotificationCenter::defaultCenter().addObserver(
        &observer, ZPLayoutViewDidDeleteObjectNotification, nullptr, [&](const ZPNotification& n) {
            // The notification's object is the deleted object; it is cast back so its registration
            // can be checked.
            auto* object = const_cast<ZPObject*>(static_cast<const ZPObject*>(n.object));
            registeredWhenNotified << (canvas.view.isObjectRegistered(object) ? "yes" : "no");
        });
    canvas.clearLogs();

    canvas.view.keyDown(ZPEvent::key(ZPDeleteKeyCode));
    ZPNotificationCenter::defaultCenter().removeObserver(&observer);

    QCOMPARE(canvas.delegate.log,
             QStringList({"shouldDelete A", "shouldDelete B", "shouldDelete C"}));
    // One bracket around the batch, no selection notes.
    QCOMPARE(recorder.notes, QStringList({"will delete", "deleted A", "deleted C", "did delete"}));
    // At each did-delete notification the object is already unregistered.
    QCOMPARE(registeredWhenNotified, QStringList({"no", "no"}));
    QCOMPARE(canvas.selection(), QString("B"));
    QVERIFY(canvas.view.isObjectRegistered(canvas["B"]));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"10 10 100 50", "300 100 40 40"}));
    // A use count of 1 means only the canvas's map still holds A.
    QCOMPARE(canvas.objects["A"].use_count(), 1L); // the view let go of it
}

void tst_ZPLayoutViewEditing::deleteSkipsObjectsRemovedMeanwhile() {
    // An observer that takes C off the canvas while A's deletion is announced: C may be
    // gone by its turn, so it is neither asked about nor announced.
    EditingCanvas canvas;
    canvas.delegate.implementsShouldDelete = true;
    canvas.select("A C B");
    NotificationRecorder recorder(canvas);
    const int observer = 0;
    // The observer filters on A, so it runs only for A's announcement. With selection order A C B,
    // C is gone by its turn.
    ZPNotificationCenter::defaultCenter().addObserver(
        &observer, ZPLayoutViewDidDeleteObjectNotification, canvas["A"],
        [&](const ZPNotification&) { canvas.view.removeObject(canvas["C"]); });
    canvas.clearLogs();
    canvas.view.keyDown(ZPEvent::key(ZPDeleteKeyCode));
    ZPNotificationCenter::defaultCenter().removeObserver(&observer);

    QCOMPARE(canvas.delegate.log, QStringList({"shouldDelete A", "shouldDelete B"}));
    QCOMPARE(recorder.notes, QStringList({"deleted A", "deleted B"}));
    // Nothing is left registered: A and B were deleted and C removed by the observer.
    QVERIFY(canvas.view.registeredObjects().empty());
}

void tst_ZPLayoutViewEditing::resizeOfAnObjectRemovedMidDragDoesNothing() {
    EditingCanvas canvas;
    canvas.select("A");
    // x = 108 is in A's right band, so this press starts a resize. A is then unregistered before
    // any drag.
    runEvents(canvas.view, "down 108 30");
    canvas.view.removeObject(canvas["A"]);
    canvas.clearLogs();
    runEvents(canvas.view, "drag 150 30 42 0");
    QVERIFY(canvas.delegate.log.isEmpty());
    QVERIFY(canvas.view.invalidated.empty());
}

// Only setFrame is implemented by default, so each event checks each optional operation once,
// however many objects it touches. No should... method is ever sent.
void tst_ZPLayoutViewEditing::optionalOperationsAskedOncePerEvent() {
    EditingCanvas canvas;
    canvas.select("A B C");
    canvas.clearLogs();

    // One press with three selected objects checks setFrame once.
    runEvents(canvas.view, "down 50 30");
    QCOMPARE(canvas.delegate.questions, (std::map<QString, int>{{"setFrame", 1}}));
    canvas.clearLogs();
    // The drag checks shouldMove once but still sends three setFrames.
    runEvents(canvas.view, "drag 51 30 1 0");
    QCOMPARE(canvas.delegate.questions, (std::map<QString, int>{{"shouldMove", 1}}));
    QCOMPARE(setFrames(canvas.delegate).size(), 3);
    canvas.clearLogs();
    runEvents(canvas.view, "key 124");
    QCOMPARE(canvas.delegate.questions,
             (std::map<QString, int>{{"setFrame", 1}, {"shouldMove", 1}}));
    canvas.clearLogs();
    // After the move A spans 11 to 111, so x = 108 is in its right band (107 to 111) and starts a
    // resize.
    runEvents(canvas.view, "up 51 30; down 108 30; drag 120 30 12 0");
    QCOMPARE(canvas.delegate.questions,
             (std::map<QString, int>{{"setFrame", 1}, {"shouldResize", 1}}));
    canvas.clearLogs();
    runEvents(canvas.view, "key 51");
    QCOMPARE(canvas.delegate.questions, (std::map<QString, int>{{"shouldDelete", 1}}));

    // None of the questions was answered yes, so none of those operations was sent.
    for (const QString& entry : canvas.delegate.log)
        QVERIFY2(!entry.startsWith("should"), qPrintable(entry));
}

// Without setFrame each arrow key checks only setFrame, then stops. shouldMove is never checked
// even though it is implemented, and nothing is logged.
void tst_ZPLayoutViewEditing::withoutSetFrameKeysSendNothing() {
    EditingCanvas canvas;
    canvas.delegate.implementsSetFrame = false;
    canvas.delegate.implementsShouldMove = true;
    canvas.select("A");
    canvas.clearLogs();
    runEvents(canvas.view, "key 123; key 126");
    QVERIFY(canvas.delegate.log.isEmpty());
    QCOMPARE(canvas.delegate.questions, (std::map<QString, int>{{"setFrame", 2}}));
}

// Real Qt mouse events, where each drag delta comes from successive pointer positions. (60, 35) -
// (50, 30) = (10, 5) moves A to 20 15, then (63, 45) - (60, 35) = (3, 10) moves it to 23 25.
void tst_ZPLayoutViewEditing::qtMouseDragMovesByPointerDeltas() {
    EditingCanvas canvas;
    canvas.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas.view));
    canvas.clearLogs();

    QTest::mousePress(&canvas.view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QTest::mouseMove(&canvas.view, QPoint(60, 35));
    QTest::mouseMove(&canvas.view, QPoint(63, 45));
    QTest::mouseRelease(&canvas.view, Qt::LeftButton, Qt::NoModifier, QPoint(63, 45));

    QCOMPARE(setFrames(canvas.delegate),
             QStringList({"setFrame A 20 15 100 50", "setFrame A 23 25 100 50"}));
    QCOMPARE(canvas.view.dragOperation(), ZPDragNone);
    QVERIFY(canvas.view.hasFocus()); // the click took the keyboard focus

    // A right-button press is not a click.
    QTest::mousePress(&canvas.view, Qt::RightButton, Qt::NoModifier, QPoint(320, 120));
    // The right-button press at C's position left the selection as A, so it was not handled as a
    // click.
    QCOMPARE(canvas.selection(), QString("A"));
    QTest::mouseRelease(&canvas.view, Qt::RightButton, Qt::NoModifier, QPoint(320, 120));
}

// Moves that arrive before the previous step is painted are held, and the latest one is
// applied once that paint is done, or at the release: nothing in between, nothing lost.
void tst_ZPLayoutViewEditing::movesFasterThanPaintsEndWhereThePointerDid_data() {
    QTest::addColumn<bool>("paintBeforeRelease");
    QTest::newRow("released before the paint") << false;
    QTest::newRow("painted, then released") << true;
}

void tst_ZPLayoutViewEditing::movesFasterThanPaintsEndWhereThePointerDid() {
    QFETCH(bool, paintBeforeRelease);
    EditingCanvas canvas;
    canvas.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas.view));
    // Builds each event by hand and delivers it synchronously with sendEvent. Its button is always
    // LeftButton, while the held buttons are given separately.
    const auto send = [&canvas](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, canvas.view.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&canvas.view, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(50, 30), Qt::LeftButton);
    canvas.clearLogs();
    // Sent straight, as a busy event queue delivers them: no paint in between.
    send(QEvent::MouseMove, QPoint(60, 35), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(61, 35), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(63, 45), Qt::LeftButton);
    // Of the three moves, only the first was applied; the others are held.
    QCOMPARE(setFrames(canvas.delegate), QStringList({"setFrame A 20 15 100 50"}));
    if (paintBeforeRelease)
        QTRY_COMPARE(setFrames(canvas.delegate).size(), 2);
    // The release carries no held buttons; without the paint above, it applies the held move.
    send(QEvent::MouseButtonRelease, QPoint(63, 45), Qt::NoButton);
    QCOMPARE(setFrames(canvas.delegate),
             QStringList({"setFrame A 20 15 100 50", "setFrame A 23 25 100 50"}));
    // In both rows the end frame is where the pointer stopped; the intermediate (61, 35) never
    // produced a step of its own.
    QCOMPARE(rectText(canvas.view.nodeFrameForObject(canvas["A"])), QString("23 25 100 50"));
}

void tst_ZPLayoutViewEditing::qtControlClickIsCommandClick() {
    EditingCanvas canvas;
    canvas.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas.view));
    canvas.select("C");
    QTest::mouseClick(&canvas.view, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 30));
    // Control-click works like Command-click and appends A after C.
    QCOMPARE(canvas.selection(), QString("C A"));
    QTest::mouseClick(&canvas.view, Qt::LeftButton, Qt::ShiftModifier, QPoint(320, 120));
    // C is already selected, and a plain click on a selected object keeps the selection, so C A
    // shows Shift did not toggle C out.
    QCOMPARE(canvas.selection(), QString("C A")); // Shift is a plain click
}

// Each row sends one Qt key press with A selected, then expects a selection and setFrame entries.
void tst_ZPLayoutViewEditing::qtKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("changes");

    QTest::newRow("Backspace deletes") << int(Qt::Key_Backspace) << 0 << ""
                                       << "";
    QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << 0 << ""
                                    << "";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "A"
                          << "setFrame A 9 10 100 50";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "A"
                           << "setFrame A 11 10 100 50";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "A"
                          << "setFrame A 10 11 100 50";
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "A"
                        << "setFrame A 10 9 100 50";
    // Shift makes the step ten units: y 10 - 10 = 0.
    QTest::newRow("Shift-Up moves ten") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "A"
                                        << "setFrame A 10 0 100 50";
    QTest::newRow("other key") << int(Qt::Key_X) << 0 << "A"
                               << "";
    // Tab and Shift+Tab select the next and previous object in drawing order, around the
    // ends; Escape deselects.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "B"
                         << "";
    // A is first in drawing order, so Shift-Tab wraps around to C, the last.
    QTest::newRow("Shift-Tab from the first")
        << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "C"
        << "";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << ""
                            << "";
}

void tst_ZPLayoutViewEditing::qtKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    EditingCanvas canvas;
    canvas.select("A");
    canvas.clearLogs();
    // The key event is sent straight to the view, with no window shown.
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(&canvas.view, &event);
    QVERIFY(event.isAccepted()); // every key stops at the view
    QTEST(canvas.selection(), "selection");
    QTEST(setFrames(canvas.delegate).join(", "), "changes");
}

// A spans to x = 110. B (112 to 162, 35 to 85) is selected too, and C (112 to 162, 30 to 35) is
// not. Each row names the press point, the object taken and its edges.
void tst_ZPLayoutViewEditing::handlesYieldToTheSelectedObjectUnderThePointer_data() {
    QTest::addColumn<ZPPoint>("press");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("bits");
    // A's right handle (110..116 x 32..38) reaches into B.
    QTest::newRow("in the gap: A's handle") << ZPMakePoint(111, 35) << "A"
                                            << "R";
    // (113, 35) is inside B, 1 unit from its left edge and on its top edge, so B's own left and
    // top bands win over A's handle.
    QTest::newRow("inside B: B's own bands") << ZPMakePoint(113, 35) << "B"
                                             << "LT";
    // (113, 33) lies in the unselected C, not in B, so A's handle still takes the press.
    QTest::newRow("on an unselected object: the handle") << ZPMakePoint(113, 33) << "A"
                                                         << "R";
}

void tst_ZPLayoutViewEditing::handlesYieldToTheSelectedObjectUnderThePointer() {
    QFETCH(ZPPoint, press);
    Canvas canvas;
    canvas.add("A", ZPMakeRect(10, 10, 100, 50));
    canvas.add("B", ZPMakeRect(112, 35, 50, 50));
    canvas.add("C", ZPMakeRect(112, 30, 50, 5));
    canvas.select("A B");
    canvas.view.mouseDown(ZPEvent::mouse(press));
    QCOMPARE(canvas.view.dragOperation(), ZPDragResize);
    QTEST(canvas.delegate.name(canvas.view.clickedObject()), "clicked");
    // Every row must start a resize. The mask compares only edge bits from the view's flags.
    QTEST(bitsName(canvas.view.flags() & resizeBits), "bits");
}

QTEST_MAIN(tst_ZPLayoutViewEditing)
#include "tst_ZPLayoutViewEditing.moc"
