// The problems a game would show: small dialogs and the lines the check gives for them.
#include "ZPDialogProblemTexts.h"
#include "ZPTestDialogFile.h"
#include "ZPTestTagBytes.h"
#include "ZPZervDialogDocument.h"

#include <QStringList>
#include <QTest>

namespace {

// The 'icon' tag stands for a control that is neither a button nor a static text. The "none" row
// expects an icon with empty text to raise no problem.
constexpr uint32_t kIcon = ZPFourCharCode('i', 'c', 'o', 'n');
// ZPBounds fields run top, left, bottom, right, so this dialog spans 0 to 200 across and 0 to 100
// down.
const ZPBounds kDialog{0, 0, 100, 200}; // 200 wide, 100 high

// Loads the bytes through the document and turns each reported problem into its text line, in the
// order ZPDialogProblems gives them. A failed load returns the single line "not loadable". That
// line matches no expected list, so an empty expectation cannot pass by accident.
QStringList problemsOf(const QByteArray& file) {
    ZPZervDialogDocument document;
    // Loading failure is the only early exit. Every other path reports problems against the
    // document's own control list.
    if (!document.loadDataRepresentationOfType(toVector(file), {}))
        return {QStringLiteral("not loadable")};
    QStringList lines;
    // A control problem whose control pointer differs from the document's control at its position
    // adds an extra "wrong control" line. That extra line breaks the comparison.
    for (const ZPDialogProblem& p : ZPDialogProblems(document)) {
        lines << ZPDialogProblemText(p);
        // Each names the control it is about, as the list holds it.
        if (p.ofControl && document.controls()[p.position].get() != p.control)
            lines << QStringLiteral("wrong control");
    }
    return lines;
}

} // namespace

class tst_ZPDialogProblems : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
};

void tst_ZPDialogProblems::problems_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    const auto file = [](std::vector<ZPTestControl> controls, ZPBounds dialog = kDialog) {
        return ZPMakeDialogFile(dialog, controls);
    };

    // The icon at {0, 0, 100, 200} coincides with the dialog exactly and is not reported. Sharing
    // all four edges with the dialog therefore counts as inside.
    QTest::newRow("none") << file({{ZPControlTypeButton, 1, {10, 10, 30, 60}, "OK"},
                                   {ZPControlTypeEdit, 2, {40, 10, 60, 190}, ""},
                                   {kIcon, 3, {0, 0, 100, 200}, ""}})
                          << QStringList();
    QTest::newRow("no controls") << file({}) << QStringList();
    // Control 1's left edge of 200 equals the dialog's right edge of 200, and control 2's bottom
    // of 0 equals the dialog's top of 0. Both are reported wholly outside, so merely touching an
    // edge shares no area. Control 3 has left -10 and bottom 110, so it crosses two edges, and
    // both are named.
    QTest::newRow("outside, wholly and partly")
        << file({{kIcon, 1, {10, 200, 30, 260}, ""}, // starts at the right edge
                 {kIcon, 2, {-20, 10, 0, 60}, ""},   // ends at the top edge
                 {kIcon, 3, {90, -10, 110, 20}, ""}, // past the left and the bottom
                 {kIcon, 4, {10, 150, 30, 201}, ""}, // one unit past the right
                 {kIcon, 5, {-1, 0, 100, 200}, ""}}) // one unit past the top
        << QStringList{"controls[0] (item_id 1): lies wholly outside the dialog",
                       "controls[1] (item_id 2): lies wholly outside the dialog",
                       "controls[2] (item_id 3): lies partly outside the dialog (past its left, "
                       "bottom edges)",
                       "controls[3] (item_id 4): lies partly outside the dialog (past its right "
                       "edge)",
                       "controls[4] (item_id 5): lies partly outside the dialog (past its top "
                       "edge)"};
    // The dialog's top and bottom are both 50, giving it height 0 and width 30.
    QTest::newRow("a dialog without area has every control outside")
        << file({{kIcon, 1, {0, 0, 10, 10}, ""}}, ZPBounds{50, 50, 50, 80})
        << QStringList{"controls[0] (item_id 1): lies wholly outside the dialog"};
    // Width is right minus left and height is bottom minus top. Control 1: 60-10 gives 50, and
    // 10-10 gives 0. Control 2: 50-60 gives -10, and 30-10 gives 20. A negative width counts as no
    // area, just as zero does.
    QTest::newRow("no area") << file({{kIcon, 1, {10, 10, 10, 60}, ""},  // height 0
                                      {kIcon, 2, {10, 60, 30, 50}, ""}}) // width -10
                             << QStringList{
                                    "controls[0] (item_id 1): has no area (width 50, height 0)",
                                    "controls[1] (item_id 2): has no area (width -10, height 20)"};
    // IDs 7, 8, 7, -1, 7. Both repeats of 7 name controls[0], the first holder, rather than the
    // nearest earlier one. The single -1 is not reported.
    QTest::newRow("same item ID, named against the first")
        << file({{kIcon, 7, {0, 0, 10, 10}, ""},
                 {kIcon, 8, {0, 20, 10, 30}, ""},
                 {kIcon, 7, {0, 40, 10, 50}, ""},
                 {kIcon, -1, {0, 60, 10, 70}, ""},
                 {kIcon, 7, {0, 80, 10, 90}, ""}})
        << QStringList{"controls[2] (item_id 7): has the same item ID as controls[0]",
                       "controls[4] (item_id 7): has the same item ID as controls[0]"};
    // The edit control's empty text is not reported. The static text holding one space counts as
    // having text.
    QTest::newRow("buttons and static texts without text")
        << file({{ZPControlTypeButton, 1, {0, 0, 10, 10}, ""},
                 {ZPControlTypeStatic, 2, {0, 20, 10, 30}, ""},
                 {ZPControlTypeEdit, 3, {0, 40, 10, 50}, ""},
                 {ZPControlTypeStatic, 4, {0, 60, 10, 70}, " "}})
        << QStringList{"controls[0] (item_id 1): is a button with no text",
                       "controls[1] (item_id 2): is a static text with no text"};
    // Control 2 differs from control 0 only in its right edge (21 against 20), so it is not
    // "exactly on". Control 3 matches both 0 and 2's neighbour but is named against controls[0],
    // the first match. Partial overlap alone produces no line.
    QTest::newRow("exactly on another")
        << file({{kIcon, 1, {10, 10, 20, 20}, ""},
                 {kIcon, 2, {10, 10, 20, 21}, ""}, // one unit wider: overlaps, not exactly
                 {kIcon, 3, {10, 10, 20, 20}, ""}})
        << QStringList{"controls[2] (item_id 3): lies exactly on controls[0]"};
    // One control with three problems yields them in this order: duplicate ID, missing text, exact
    // placement.
    QTest::newRow("several problems of one control, in a fixed order")
        << file({{ZPControlTypeButton, 1, {0, 0, 10, 10}, "A"},
                 {ZPControlTypeButton, 1, {0, 0, 10, 10}, ""}})
        << QStringList{"controls[1] (item_id 1): has the same item ID as controls[0]",
                       "controls[1] (item_id 1): is a button with no text",
                       "controls[1] (item_id 1): lies exactly on controls[0]"};
    // A file may store a negative count, which loads as no controls.
    QTest::newRow("a negative count")
        << file({}).replace(66, 2, hexBytes("FFFE"))
        << QStringList{"dialog: stores a control count of -2 but lists 0 controls"};
}

// The whole list is compared, so both the number of lines and their order must match.
void tst_ZPDialogProblems::problems() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QCOMPARE(problemsOf(file), expected);
}

// No application object is created; the test uses no GUI.
QTEST_APPLESS_MAIN(tst_ZPDialogProblems)
#include "tst_ZPDialogProblems.moc"
