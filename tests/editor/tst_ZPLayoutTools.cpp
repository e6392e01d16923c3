// The layout tools on a document as a user meets them: each Arrange command one named
// step over the selection that undoes to the file's bytes, refused whole past the 16-bit
// range; new and pasted controls on the grid; the remembered settings; zoom against
// window resizes; the status bar; the searchable list; Tab through the controls.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestGestures.h"

#include "ZPCanvasSettings.h"
#include "ZPCanvasStatus.h"
#include "ZPFourCharCode.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// The dialog's bounds read as top, left, bottom, right, so at 100 % the canvas is 320 wide and 240
// high; the centring, zoom and new-control cases below all work from that size.
const ZPBounds kDialog{0, 0, 240, 320};

// C1 (20, 10, 80, 30), C2 (120, 60, 50, 22), C3 (230, 100, 41, 25), C4 (10, 150, 20, 20).
std::vector<ZPTestControl> fourControls() {
    // Each frame is top, left, bottom, right: {10, 20, 40, 100} becomes x 20, y 10, width 80,
    // height 30, which is how the comment above and every expected string in this file write C1.
    return {{ZPControlTypeButton, 1, {10, 20, 40, 100}, "One"},
            {ZPControlTypeEdit, 2, {60, 120, 82, 170}, "Two"},
            {ZPControlTypeStatic, 3, {100, 230, 125, 271}, "Three"},
            {ZPFourCharCode('i', 'c', 'o', 'n'), 14, {150, 10, 170, 30}, "Four"}};
}

// Serializes the document as a save would; when that fails, the result carries the error text
// instead, so a byte comparison fails with the reason shown rather than two empty arrays matching.
QByteArray bytesOf(const ZPZervDialogEditorDocument& d) {
    QByteArray data;
    QString error;
    return d.dataOfType(data, &error) ? data : QByteArray("unsaveable: ") + error.toUtf8();
}

// Lists every control's frame as "x y width height" in model order, joined by " | ", so one string
// compares against a whole expected row; the default double formatting prints 39, not 39.0.
QString frames(const ZPZervDialogEditorDocument& d) {
    QStringList list;
    for (const ZPZervControlRef& c : d.model().controls()) {
        const ZPRect f = c->frame();
        list << QStringLiteral("%1 %2 %3 %4")
                    .arg(double(f.x))
                    .arg(double(f.y))
                    .arg(double(f.width))
                    .arg(double(f.height));
    }
    return list.join(" | ");
}

// Selects controls by their positions, in the order given.
void select(ZPZervDialogEditorDocument* d, const QList<int>& positions) {
    // Positions index the model's list, and the selection keeps the given order, which matters
    // because alignment and same-size measure against the first selected control.
    std::vector<ZPZervControl*> selection;
    for (int i : positions)
        selection.push_back(d->model().controls()[size_t(i)].get());
    d->editLayer()->setSelection(selection);
}

// Finds a status bar label by its object name and returns the text it shows now.
QString label(ZPZervDialogEditorDocument* d, const char* name) {
    return d->contentsWindow()->statusBar()->findChild<QLabel*>(name)->text();
}

// Removing the Canvas group leaves the shared object's cached values alone; the reload makes it
// read the defaults back, so each test starts with a grid step of 8, no grid shown, no snapping
// and smart guides on.
void resetSettings() {
    QSettings().remove(QStringLiteral("Canvas"));
    ZPCanvasSettings::shared().reload();
}

} // namespace

// Lets ZPArrangement be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ZPArrangement)

class tst_ZPLayoutTools : public QObject {
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup, so each test function and each data row gets its own
    // documents; arrangeToolBarLeavesTheDialogWhole replaces it during the test.
    std::unique_ptr<ZPScriptedDocumentController> documents;

    ZPZervDialogEditorDocument* openFile(const QByteArray& bytes) {
        return documents->openBytes(bytes);
    }

private slots:
    void initTestCase() {
        // Before anything reads the settings: they go to the test's own place.
        QStandardPaths::setTestModeEnabled(true);
        // Clears whatever an earlier run left in the test-mode settings store.
        resetSettings();
    }
    void init() { documents = std::make_unique<ZPScriptedDocumentController>(); }
    // Documents are closed before the settings are reset, so the reset reaches no canvas that is
    // still open.
    void cleanup() {
        documents.reset();
        resetSettings();
    }

    // Each row gives an arrangement, the selection as model positions in order, and the expected
    // frames of all four controls; c4 is C4's untouched frame, added to the rows that leave it
    // out.
    void arrangeIsOneStepOverTheSelection_data() {
        QTest::addColumn<ZPArrangement>("arrangement");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("after");

        using A = ZPArrangement;
        const QList<int> three{0, 1, 2};
        const QString c4 = " | 10 150 20 20";
        QTest::newRow("left edges")
            << A::AlignLeftEdges << three << "20 10 80 30 | 20 60 50 22 | 20 100 41 25" + c4;
        // C1's right edge is 20 + 80 = 100, so C2 moves to 100 − 50 = 50 and C3 to 100 − 41 = 59;
        // their sizes stay.
        QTest::newRow("right edges")
            << A::AlignRightEdges << three << "20 10 80 30 | 50 60 50 22 | 59 100 41 25" + c4;
        QTest::newRow("top edges")
            << A::AlignTopEdges << three << "20 10 80 30 | 120 10 50 22 | 230 10 41 25" + c4;
        // C1's bottom is 10 + 30 = 40, giving C2 y 40 − 22 = 18 and C3 y 40 − 25 = 15.
        QTest::newRow("bottom edges")
            << A::AlignBottomEdges << three << "20 10 80 30 | 120 18 50 22 | 230 15 41 25" + c4;
        // C1's centre is 20 + 40 = 60; C2 lands at 60 − 25 = 35, and C3 at 60 − 20.5 = 39.5, which
        // the expected frame takes down to 39.
        QTest::newRow("horizontal centres: a half unit goes left")
            << A::AlignHorizontalCentres << three
            << "20 10 80 30 | 35 60 50 22 | 39 100 41 25" + c4;
        // C1's centre is 10 + 15 = 25; C2 goes to 25 − 11 = 14 and C3 to 25 − 12.5 = 12.5, kept as
        // 12.
        QTest::newRow("vertical centres")
            << A::AlignVerticalCentres << three << "20 10 80 30 | 120 14 50 22 | 230 12 41 25" + c4;
        // With C3 selected first, its left edge 230 is the reference and C1 moves to it, although
        // C1 comes first in the model.
        QTest::newRow("to the first selected, not the first listed")
            << A::AlignLeftEdges << QList<int>{2, 0}
            << "230 10 80 30 | 120 60 50 22 | 230 100 41 25" + c4;
        // C1 and C3 span x 20 to 271, 251 units; less the widths 80 + 50 + 41 that leaves 80, two
        // gaps of 40, so C2 goes to 100 + 40 = 140.
        QTest::newRow("distribute horizontally: the outer two stay")
            << A::DistributeHorizontally << three
            << "20 10 80 30 | 140 60 50 22 | 230 100 41 25" + c4;
        // Sorted by top edge, the four span y 10 to 170; less the heights 97 that leaves 63, three
        // gaps of 21: C2 at 40 + 21 = 61, C3 at 61 + 22 + 21 = 104, and C4 ends back at 150.
        QTest::newRow("distribute vertically, in order of top edges")
            << A::DistributeVertically << QList<int>{3, 1, 0, 2}
            << "20 10 80 30 | 120 61 50 22 | 230 104 41 25 | 10 150 20 20";
        // The first selected control's width, C1's 80, goes to the others, whose x positions stay.
        QTest::newRow("same width")
            << A::MakeSameWidth << three << "20 10 80 30 | 120 60 80 22 | 230 100 80 25" + c4;
        QTest::newRow("same height")
            << A::MakeSameHeight << three << "20 10 80 30 | 120 60 50 30 | 230 100 41 30" + c4;
        // Only C2 and C4 are selected, so C4 takes C2's 50 by 22 and keeps its origin.
        QTest::newRow("same size") << A::MakeSameSize << QList<int>{1, 3}
                                   << "20 10 80 30 | 120 60 50 22 | 230 100 41 25 | 10 150 50 22";
        // The block spans x 20 to 271, 251 wide; (320 − 251) / 2 = 34.5, kept as 34, so every
        // control shifts right by 14 and their spacing stays.
        QTest::newRow("centre horizontally: the selection as one block")
            << A::CentreHorizontallyInDialog << three
            << "34 10 80 30 | 134 60 50 22 | 244 100 41 25" + c4;
        // The block spans y 10 to 125, 115 high; (240 − 115) / 2 = 62.5, kept as 62, a shift of
        // 52.
        QTest::newRow("centre vertically") << A::CentreVerticallyInDialog << three
                                           << "20 62 80 30 | 120 112 50 22 | 230 152 41 25" + c4;
        // A lone control is centred on its own: (320 − 20) / 2 = 150.
        QTest::newRow("centre one control") << A::CentreHorizontallyInDialog << QList<int>{3}
                                            << "20 10 80 30 | 120 60 50 22 | 230 100 41 25 | "
                                               "150 150 20 20";
    }
    // Checks that the command is one undo step named after the arrangement, that undo returns the
    // exact file bytes and the clean state, and that redo brings back the frames and the
    // selection's size.
    void arrangeIsOneStepOverTheSelection() {
        QFETCH(ZPArrangement, arrangement);
        QFETCH(QList<int>, selection);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        select(d, selection);
        const QByteArray before = bytesOf(*d);
        QVERIFY(d->arrange(arrangement));
        QTEST(frames(*d), "after");
        QCOMPARE(d->undoStack()->count(), 1);
        QCOMPARE(d->undoStack()->undoText(), ZPArrangementName(arrangement));
        // The layout view's own frame for C1 must match the model, so the canvas has taken the new
        // frames, not only the model.
        QCOMPARE(d->layoutView()->nodeFrameForObject(d->model().controls()[0].get()).x,
                 d->model().controls()[0]->frame().x);
        d->undoStack()->undo();
        QCOMPARE(bytesOf(*d), before);
        // Undoing back to the opened state also clears the edited flag.
        QVERIFY(!d->isDocumentEdited());
        d->undoStack()->redo();
        QTEST(frames(*d), "after");
        QCOMPARE(d->editLayer()->selection().size(), size_t(selection.size()));
    }

    // Alignment and same-size need two selected controls, distributing needs three, and centring
    // in the dialog works on one; a refused arrange pushes no undo step.
    void arrangeNeedsEnoughControls() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        select(d, {0});
        QVERIFY(!d->canArrange(ZPArrangement::AlignLeftEdges));
        QVERIFY(!d->canArrange(ZPArrangement::MakeSameSize));
        QVERIFY(d->canArrange(ZPArrangement::CentreVerticallyInDialog));
        select(d, {0, 1});
        QVERIFY(d->canArrange(ZPArrangement::AlignLeftEdges));
        QVERIFY(!d->canArrange(ZPArrangement::DistributeHorizontally));
        QVERIFY(!d->arrange(ZPArrangement::DistributeHorizontally));
        QCOMPARE(d->undoStack()->count(), 0);
    }

    void arrangeThatWouldWrapAnEdgeIsRefusedWhole() {
        // Making the narrow ones as wide as the first would put their right edges past
        // 32767.
        auto* d = openFile(ZPMakeDialogFile(
            kDialog, {{ZPControlTypeButton, 1, {0, 0, 20, 32000}, "wide"},
                      {ZPControlTypeButton, 2, {30, 100, 50, 150}, "fits"},
                      {ZPControlTypeButton, 3, {60, 1000, 80, 1050}, "would wrap"}}));
        // C1 is 32000 wide; C2 from left 100 would end at 32100, within range, but C3 from left
        // 1000 would end at 33000, so the whole command is refused and C2 must not change either.
        select(d, {0, 1, 2});
        const QByteArray before = bytesOf(*d);
        QVERIFY(!d->arrange(ZPArrangement::MakeSameWidth));
        QCOMPARE(bytesOf(*d), before);
        QCOMPARE(d->undoStack()->count(), 0);
        // The refusal is reported in the status bar.
        QVERIFY(
            d->contentsWindow()->statusBar()->currentMessage().contains("Nothing was arranged"));
    }

    // The default grid step of 8 applies. 140, 105 centres a 40 by 30 frame in the 320 by 240
    // dialog; snapped, 140 goes up to 144 and 105 down to 104. The pasted copy of C2 sits 10 right
    // and down from 120, 60, at 130, 70, or on the grid at 128, 72.
    void newAndPastedControlsLandOnTheGrid_data() {
        QTest::addColumn<bool>("snaps");
        QTest::addColumn<QString>("newFrame");
        QTest::addColumn<QString>("pastedFrame");
        QTest::newRow("snapping off") << false << "140 105 40 30"
                                      << "130 70 50 22";
        QTest::newRow("snapping on") << true << "144 104 40 30"
                                     << "128 72 50 22";
    }
    void newAndPastedControlsLandOnTheGrid() {
        QFETCH(bool, snaps);
        ZPCanvasSettings::shared().setSnapsToGrid(snaps);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->newControl();
        const auto frameOf = [](const ZPZervControl& c) {
            const ZPRect f = c.frame();
            return QStringLiteral("%1 %2 %3 %4")
                .arg(double(f.x))
                .arg(double(f.y))
                .arg(double(f.width))
                .arg(double(f.height));
        };
        QTEST(frameOf(*d->model().controls().back()), "newFrame");
        select(d, {1});
        // Only C2 is copied, so the pasted frame follows C2's origin.
        d->copy();
        d->paste();
        QTEST(frameOf(*d->model().controls().back()), "pastedFrame");
    }

    // The first checks are the defaults left by resetSettings; each setter after them must reach
    // the layout view of a document that is already open.
    void settingsAreRememberedAndReachTheCanvas() {
        ZPCanvasSettings& settings = ZPCanvasSettings::shared();
        QVERIFY(!settings.showsGrid());
        QCOMPARE(settings.gridStep(), 8);
        QVERIFY(!settings.snapsToGrid());
        QVERIFY(settings.usesSmartGuides());
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        QVERIFY(d->layoutView()->usesSmartGuides());

        settings.setShowsGrid(true);
        settings.setGridStep(99); // kept within 1..64
        settings.setSnapsToGrid(true);
        settings.setUsesSmartGuides(false);
        // 99 is clamped to the top of the range rather than refused.
        QCOMPARE(settings.gridStep(), 64);
        QVERIFY(d->layoutView()->showsGrid());
        QCOMPARE(d->layoutView()->gridStep(), 64.0f);
        QVERIFY(d->layoutView()->snapsToGrid());
        QVERIFY(!d->layoutView()->usesSmartGuides());

        // The next session reads them back; a stored step out of range gives the default.
        settings.reload();
        QVERIFY(settings.showsGrid() && settings.snapsToGrid() && !settings.usesSmartGuides());
        QCOMPARE(settings.gridStep(), 64);
        // Writes a step below the range straight into the store, as another session might, to show
        // that reload falls back to the default 8 instead of clamping to 1.
        QSettings().setValue(QStringLiteral("Canvas/gridStep"), 0);
        settings.reload();
        QCOMPARE(settings.gridStep(), 8);
    }

    // At any zoom but 100 % the window shows more or less of the canvas and never resizes
    // the dialog; back at 100 % the window fits the dialog and resizes it again.
    void zoomedWindowResizesLeaveTheDialogAlone() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The click at 300, 230 falls below and right of every control; the test then waits until
        // the window accepts user resizes before resizing it.
        QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, QPoint(300, 230));
        QTRY_VERIFY(w->acceptsUserResizes());

        // One step in from 100 % gives 125 %.
        d->zoomIn();
        QCOMPARE(d->zoom(), 1.25f);
        d->setZoom(2.0f);
        // At 200 % the 320 by 240 dialog becomes a 640 by 480 canvas.
        QCOMPARE(w->canvas()->size(), QSize(640, 480));
        QCOMPARE(label(d, "zoomStatus"), QString("200%"));
        // Growing and shrinking the window at this zoom only changes how much canvas shows, so the
        // bounds and the edited flag stay as opened.
        w->resize(w->size() + QSize(50, 40));
        w->resize(w->size() - QSize(150, 100));
        QCOMPARE(d->model().dialog().bounds(), kDialog);
        QVERIFY(!d->isDocumentEdited());

        d->zoomToActualSize();
        QCOMPARE(w->canvas()->size(), QSize(320, 240));
        QCOMPARE(w->contentSize(), QSize(320, 240));
        // At 100 % the window fits the dialog, so 10 more pixels of width become 10 more units and
        // the right edge goes from 320 to 330.
        w->resize(w->size() + QSize(10, 0));
        QCOMPARE(d->model().dialog().bounds(), (ZPBounds{0, 0, 240, 330}));

        // One step out from 100 % gives 75 %, and a zoom of 100 is then clamped to 8.
        d->zoomOut();
        QCOMPARE(d->zoom(), 0.75f);
        d->setZoom(100.0f);
        QCOMPARE(d->zoom(), 8.0f);
        d->zoomToFit();
        QCOMPARE(d->zoom(), 1.0f);
    }

    // Ctrl+wheel events of two notches, then one, are sent at the same viewport point; each time
    // the dialog unit under it, canvas position divided by zoom, must move less than one unit, so
    // the zoom also scrolls. Three notches in all end at 200 %.
    void ctrlWheelZoomsAroundThePointer() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* canvas = w->canvas();
        QWidget* viewport = canvas->parentWidget();
        const QPoint pointer(240, 180);
        // Held in viewport coordinates because the canvas scrolls under the pointer; each canvas
        // position is mapped again from this point.
        const QPoint onScreen = canvas->mapTo(viewport, pointer);
        for (int notches : {2, 1}) {
            const QPointF unit = QPointF(canvas->mapFrom(viewport, onScreen)) / double(d->zoom());
            // 120 per notch upward, with Control held.
            QWheelEvent wheel(canvas->mapFrom(viewport, onScreen),
                              canvas->mapToGlobal(canvas->mapFrom(viewport, onScreen)), QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
            QVERIFY(d->zoom() > 1.0f);
            // The unit that was under the pointer is under it still.
            const QPointF under = QPointF(canvas->mapFrom(viewport, onScreen)) / double(d->zoom());
            QVERIFY2((under - unit).manhattanLength() < 1.0,
                     qPrintable(QStringLiteral("%1,%2 moved to %3,%4")
                                    .arg(unit.x())
                                    .arg(unit.y())
                                    .arg(under.x())
                                    .arg(under.y())));
        }
        QCOMPARE(d->zoom(), 2.0f);
    }

    void statusBarShowsPointerSelectionAndZoom() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        QCOMPARE(label(d, "selectionStatus"), QString("No selection"));
        QCOMPARE(label(d, "zoomStatus"), QString("100%"));
        select(d, {1});
        // One selected control shows its frame, here C2's.
        QCOMPARE(label(d, "selectionStatus"), QString("X 120  Y 60  W 50  H 22"));
        select(d, {1, 2});
        QCOMPARE(label(d, "selectionStatus"), QString("2 controls selected"));

        d->setZoom(2.0f);
        QCOMPARE(label(d, "zoomStatus"), QString("200%"));
        const auto send = [view](QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
            ZPSendMouse(view, type, p, buttons);
        };
        // At 200 %, pixel 301, 161 is unit 150.5, 80.5, shown as 150, 80.
        send(QEvent::MouseMove, QPointF(301, 161), Qt::NoButton);
        QCOMPARE(label(d, "pointerStatus"), QString("Pointer 150, 80"));
        // While dragging, the frame being dragged: both selected controls' bounding box.
        send(QEvent::MouseButtonPress, QPointF(290, 140), Qt::LeftButton);
        // The press at 290, 140 is unit 145, 70, inside C2; this move adds 10, 5 units. C2 and C3
        // together span x 120 to 271 and y 60 to 125, 151 by 65, now at 130, 65.
        send(QEvent::MouseMove, QPointF(310, 150), Qt::LeftButton);
        QCOMPARE(label(d, "selectionStatus"), QString("X 130  Y 65  W 151  H 65"));
        send(QEvent::MouseButtonRelease, QPointF(310, 150), Qt::NoButton);
        // After release the label goes back to the count.
        QCOMPARE(label(d, "selectionStatus"), QString("2 controls selected"));
    }

    // A click changes the selection's text in the status bar and the selected row of the
    // list: the status field repaints alone (no new layout of the bar and its window) and
    // the list's column header not at all, while the field still shows all of its text.
    void selectionChangeRepaintsOnlyWhatItChanges() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->contentsWindow()->show();
        d->heirarchyWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
        QVERIFY(QTest::qWaitForWindowExposed(d->heirarchyWindow()));
        QStatusBar* bar = d->contentsWindow()->statusBar();
        QWidget* header = d->controlList()->header()->viewport();
        // Both frames shown once: the field is as wide as the wider.
        for (int position : {1, 0})
            select(d, {position});
        // Lets the field settle at the width of both texts before counting starts.
        QCoreApplication::processEvents();

        // Counts layout requests on the status bar, and paints of the header's viewport apart from
        // every other watched paint; it never filters an event out.
        struct Counter : QObject {
            int layouts = 0, headerPaints = 0, listPaints = 0;
            QObject *bar, *header, *list;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (watched == bar && event->type() == QEvent::LayoutRequest)
                    ++layouts;
                if (event->type() == QEvent::Paint)
                    ++(watched == header ? headerPaints : listPaints);
                return false;
            }
        } counter;
        counter.bar = bar;
        counter.header = header;
        counter.list = d->controlList()->viewport();
        for (QObject* watched : {counter.bar, counter.header, counter.list})
            watched->installEventFilter(&counter);
        // C2, C1, C2: the text changes each time, but the field is already wide enough, so no
        // layout request should reach the bar.
        for (int position : {1, 0, 1}) {
            select(d, {position});
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.layouts, 0);
        QCOMPARE(counter.headerPaints, 0);
        QVERIFY(counter.listPaints > 0);

        // A longer text widens the field.
        select(d, {1, 2});
        QCoreApplication::processEvents();
        auto* field = bar->findChild<QLabel*>("selectionStatus");
        // After the change to the count, the field is at least as wide as the text it now shows.
        QVERIFY(field->width() >= field->fontMetrics().horizontalAdvance(field->text()));
    }

    void listShowsTypeAndTextAndSearches() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        QTreeView* list = d->controlList();
        // What the list shows, through the search's filter while one is on.
        const auto rows = [list] { return list->model(); };
        const auto row = [rows](int r) {
            QStringList cells;
            for (int c = 0; c < rows()->columnCount(); ++c)
                cells << rows()->index(r, c).data().toString();
            return cells.join(", ");
        };
        // The columns are ID, four-character type and text; C4 shows its type code and ID 14.
        QCOMPARE(row(0), QString("Control ID: 1, butt, One"));
        QCOMPARE(row(3), QString("Control ID: 14, icon, Four"));
        auto* search = d->heirarchyWindow()->findChild<QLineEdit*>("searchField");
        QVERIFY(search);

        // Each search paired with the first column of the rows it leaves, in model order;
        // "control" finding nothing shows that the row's label is not searched.
        const QList<std::pair<QString, QStringList>> searches = {
            {"1", {"Control ID: 1", "Control ID: 14"}}, // the ID, not the row's words
            {"EDIT", {"Control ID: 2"}},                // the type, any letter case
            {"thr", {"Control ID: 3"}},                 // the text
            {"control", {}},
            {"", {"Control ID: 1", "Control ID: 2", "Control ID: 3", "Control ID: 14"}}};
        // setText alone must refilter, with no event processing in between.
        for (const auto& [text, shown] : searches) {
            search->setText(text);
            QStringList ids;
            for (int r = 0; r < rows()->rowCount(); ++r)
                ids << rows()->index(r, 0).data().toString();
            QCOMPARE(ids, shown);
        }

        // A search hides rows from the list, not controls from the selection.
        select(d, {1, 2});
        search->setText("thr");
        QCOMPARE(d->editLayer()->selection().size(), size_t(2));
        // The list marks only C3's row, while the edit layer still holds both controls.
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        // Selecting a row of the filtered list selects its control.
        search->setText("four");
        // Row 0 of the filtered model is C4, the only match for "four".
        list->selectionModel()->select(rows()->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[3].get()}));
        // Controls added while a search hides them are selected all the same.
        d->selectAll();
        // Duplicating the four selected controls leaves the four copies selected; cleared of the
        // search, the list marks four rows though the filter hid most of the copies when they were
        // added.
        d->duplicate();
        QCOMPARE(d->editLayer()->selection().size(), size_t(4));
        search->clear();
        QCOMPARE(list->selectionModel()->selectedRows().size(), 4);
    }

    // Tab goes from C2 to C3 in model order; two Shift+Tabs go back through C2 to C1, and Escape
    // clears the selection.
    void tabSelectsTheNextControlInListOrder() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        select(d, {1});
        view->keyDown(ZPEvent::key(ZPTabKeyCode));
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[2].get()}));
        view->keyDown(ZPEvent::key(ZPTabKeyCode, ZPShiftKeyMask));
        view->keyDown(ZPEvent::key(ZPTabKeyCode, ZPShiftKeyMask));
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[0].get()}));
        // The list follows the canvas with one selected row.
        QCOMPARE(d->controlList()->selectionModel()->selectedRows().size(), 1);
        view->keyDown(ZPEvent::key(ZPEscapeKeyCode));
        QVERIFY(d->editLayer()->selection().empty());
    }

    // On a canvas larger than its window, Tab scrolls to the control it selects.
    void tabScrollsTheControlIntoView() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->showWindows();
        QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
        // Zoomed to 4 ×, anchored at 0, 0, the canvas is 1280 by 960.
        d->setZoom(4.0f, QPointF(0, 0));
        QWidget* canvas = d->contentsWindow()->canvas();
        select(d, {1});
        // C3's middle is unit 250, 112, pixel 1000, 448, outside the window before Tab.
        const QPoint c3 = QPoint(230 + 20, 100 + 12) * 4; // the middle of the next control
        QVERIFY(!canvas->visibleRegion().contains(c3));
        d->layoutView()->keyDown(ZPEvent::key(ZPTabKeyCode));
        QVERIFY(canvas->visibleRegion().contains(c3));
    }

    // With the application's menus, the contents window carries the Arrange tool bar and
    // still shows the dialog exactly, without scroll bars. However narrow the dialog, every
    // command shows, the buttons wrapping into rows instead of widening the window; made
    // narrower by the user, the window keeps the dialog's height.
    void arrangeToolBarLeavesTheDialogWhole_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("640") << 640;
        QTest::newRow("320") << 320;
        QTest::newRow("120") << 120;
    }
    void arrangeToolBarLeavesTheDialogWhole() {
        QFETCH(int, width);
        // The old documents go first and new ones are made after the application controller, so
        // this document opens with the application's menus in place.
        documents.reset();
        ZPZervDialogEditorApplicationController controller;
        documents = std::make_unique<ZPScriptedDocumentController>();
        // A dialog with no controls, 240 high and as wide as the row's width.
        auto* d = openFile(ZPMakeDialogFile(ZPBounds{0, 0, 240, int16_t(width)}, {}));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* bar = w->findChild<QToolBar*>("arrangeToolBar");
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(w->width(), width);
        QCOMPARE(w->canvas()->size(), QSize(width, 240));
        // Retried because the scroll area settles after exposure; its viewport must end at exactly
        // the dialog's size, so no scroll bar takes room.
        QTRY_COMPARE(w->findChild<QScrollArea*>()->viewport()->size(), QSize(width, 240));
        QList<QToolButton*> buttons;
        // Only visible buttons that carry an action count, one for each of the thirteen
        // arrangements the data rows above use.
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->defaultAction() && b->isVisible())
                buttons << b;
        QCOMPARE(buttons.size(), 13);
        // Each button lies wholly inside the bar and overlaps no other, so at narrow widths they
        // must wrap into rows rather than be clipped or stacked.
        for (QToolButton* b : buttons) {
            const QRect inBar(b->mapTo(bar, QPoint(0, 0)), b->size());
            QVERIFY2(bar->rect().contains(inBar), qPrintable(b->defaultAction()->text()));
            for (QToolButton* other : buttons)
                QVERIFY(other == b || !other->geometry().intersects(b->geometry()));
        }

        QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, QPoint(1, 1));
        QTRY_VERIFY(w->acceptsUserResizes());
        // Narrowing by 40 pixels at 100 % moves the dialog's right edge in by 40, while the height
        // stays 240.
        w->resize(w->width() - 40, w->height());
        QCOMPARE(d->model().dialog().bounds(), (ZPBounds{0, 0, 240, int16_t(width - 40)}));
    }
};

QTEST_MAIN(tst_ZPLayoutTools)
#include "tst_ZPLayoutTools.moc"
