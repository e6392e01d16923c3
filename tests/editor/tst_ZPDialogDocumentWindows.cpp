// The document's windows: what an opened document shows, the canvas, the list and the
// inspector kept in step, resizing, deleting and adding controls, and the edited mark.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"
#include "ZPTestGestures.h"
#include "ZPTestMetaTypes.h"

#include "ZPCurrentDocument.h"
#include "ZPLayoutView.h"
#include "ZPMessageBar.h"
#include "ZPNotificationCenter.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

// The bounds read top, left, bottom, right, so this dialog is 320 wide and 240 high; a canvas
// showing it whole is QSize(320, 240), and the refusal test expects a window exactly 320 wide
// around it.
const ZPBounds kDialog{0, 0, 240, 320}; // top, left, bottom, right

// Four controls side by side: ids 1..3 and a stored 0xFFFF.
std::vector<ZPTestControl> fourControls() {
    // One spans left 10 to right 60 and top 10 to bottom 40, so 50 × 30 at (10, 10); Two and Three
    // sit further right on the same row, and Four sits below One. The list shows Four's id as -1,
    // and this vector's order is the row order and the model's order that later tests index into.
    return {{ZPControlTypeButton, 1, {10, 10, 40, 60}, "One"},
            {ZPControlTypeEdit, 2, {10, 80, 40, 130}, "Two"},
            {ZPControlTypeStatic, 3, {10, 150, 40, 200}, "Three"},
            {ZPFourCharCode('i', 'c', 'o', 'n'), -1, {60, 10, 90, 60}, "Four"}};
}

// Reads the display text of column 0 for each top-level row, in row order; a list with no rows
// gives an empty list.
QStringList rowTexts(QTreeView* list) {
    QStringList texts;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        texts << list->model()->index(r, 0).data().toString();
    return texts;
}

// The one object the shared inspector shows: a control, the dialog model (compared through
// asObject), or nullptr once the document is closed.
ZPObject* inspected() {
    return ZPInspector::defaultInspector()->inspectedObject().get();
}

// The controls the inspector shows together, when several are selected.
std::vector<ZPZervControl*> inspectedTogether() {
    // Copies the raw pointers in the inspector's own order, so comparing with a vector checks that
    // order as well as the members.
    std::vector<ZPZervControl*> controls;
    for (const ZPZervControlRef& control : ZPInspector::defaultInspector()->inspectedControls())
        controls.push_back(control.get());
    return controls;
}

// The object the inspector shows for a whole document: its dialog model.
ZPObject* asObject(ZPZervDialogEditorDocument* d) {
    return &d->model();
}

} // namespace

// Each test function gets a fresh scripted controller from init and loses it in cleanup; documents
// are opened from files written into one temporary directory.
class tst_ZPDialogDocumentWindows : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test function stay on disk until
    // the whole run ends.
    QTemporaryDir dir;
    // Recreated in init and reset in cleanup, so documents opened by one test function are not
    // held here when the next one starts.
    std::unique_ptr<ZPScriptedDocumentController> documents;

    // Writes the bytes under the given name in the temporary directory, then opens that path
    // through the scripted controller. Tests that keep two documents open pass two different
    // names, so the second file does not take the first one's path.
    ZPZervDialogEditorDocument* openFile(const QByteArray& bytes,
                                         const QString& name = QStringLiteral("d.zerv")) {
        return documents->open(ZPWriteTestFile(dir, name, bytes));
    }

private slots:
    void init() { documents = std::make_unique<ZPScriptedDocumentController>(); }
    void cleanup() { documents.reset(); }

    // The four controls are each registered with the canvas and each get a row; the canvas size is
    // width × height taken from kDialog.
    void opensWithCanvasAndListOfTheControls() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        QVERIFY(d);
        QCOMPARE(d->layoutView()->registeredObjects().size(), size_t(4));
        for (const auto& c : d->model().controls())
            QVERIFY(d->layoutView()->isObjectRegistered(c.get()));
        QCOMPARE(rowTexts(d->controlList()), QStringList({"Control ID: 1", "Control ID: 2",
                                                          "Control ID: 3", "Control ID: -1"}));
        QCOMPARE(d->contentsWindow()->canvas()->size(), QSize(320, 240));
        QVERIFY(!d->isDocumentEdited());

        // Bounds {0, 0, 30, 40} give a canvas 40 wide and 30 high, again confirming the top, left,
        // bottom, right order.
        auto* empty = openFile(ZPMakeDialogFile(ZPBounds{0, 0, 30, 40}, {}), "empty.zerv");
        QVERIFY(empty);
        QVERIFY(empty->layoutView()->registeredObjects().empty());
        QCOMPARE(empty->controlList()->model()->rowCount(), 0);
        QCOMPARE(empty->contentsWindow()->canvas()->size(), QSize(40, 30));
    }

    // Opening and showing a document never changes its dialog, whatever its size. A
    // dialog with no width or height is shown large enough for its controls.
    void openingNeverChangesTheDialog_data() {
        // Rows whose width is zero or less expect a canvas 240 wide, and rows whose height is zero
        // or less expect 160 high, with the other side kept as given; the "zero wide" and
        // "negative high" rows show each side handled on its own.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("1 x 1") << 1 << 1 << QSize(1, 1);
        QTest::newRow("40 x 30") << 40 << 30 << QSize(40, 30);
        QTest::newRow("640 x 480") << 640 << 480 << QSize(640, 480);
        QTest::newRow("larger than a screen") << 5000 << 4000 << QSize(5000, 4000);
        QTest::newRow("zero") << 0 << 0 << QSize(240, 160);
        QTest::newRow("negative") << -20 << -10 << QSize(240, 160);
        QTest::newRow("zero wide") << 0 << 300 << QSize(240, 300);
        QTest::newRow("negative high") << 600 << -1 << QSize(600, 160);
    }
    void openingNeverChangesTheDialog() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, canvas);
        // The dialog is placed at top 5, left 7 rather than at the origin, and a negative size
        // gives a bottom or right edge above or left of the origin: the "negative" row builds {5,
        // 7, -5, -13}.
        const ZPBounds bounds{5, 7, int16_t(5 + height), int16_t(7 + width)};
        const QByteArray bytes = ZPMakeDialogFile(bounds, fourControls());
        auto* d = openFile(bytes);
        QVERIFY(d);
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Only canvases under 1000 wide are checked here, because the 5000 × 4000 row opens in a
        // window fitted to the screen and scrolls, as largeDialogsScrollInsteadOfResizing shows.
        if (canvas.width() < 1000)
            QCOMPARE(w->contentSize(), canvas);
        // Waiting past the settle period means the resize below comes late; with no click or key
        // in the canvas, the window must still not take it as the user's.
        QTest::qWait(ZPContentsWindow::kSettleMilliseconds + 100);
        // A window manager fitting the window to its rules, late, before the user
        // has done anything in it.
        w->resize(w->size() + QSize(30, 20));
        QVERIFY(!w->acceptsUserResizes());
        // The whole bounds are compared, so the origin at (7, 5) must survive as well as the size.
        QCOMPARE(d->model().dialog().bounds(), bounds);
        QVERIFY(!d->isDocumentEdited());
        QCOMPARE(d->contentsWindow()->canvas()->size(), canvas);
    }

    // Once the user has worked in the canvas, resizing a window that shows the whole dialog
    // resizes the dialog, even after the system resized the window early.
    void userResizeSetsTheDialogSize_data() {
        QTest::addColumn<QSize>("early");
        QTest::newRow("no early resize") << QSize(0, 0);
        QTest::newRow("fitted larger on showing") << QSize(60, 40);
        QTest::newRow("fitted wider on showing") << QSize(60, 0);
    }
    void userResizeSetsTheDialogSize() {
        QFETCH(QSize, early);
        // 640 wide and 480 high, placed at left 50, top 100.
        const ZPBounds bounds{100, 50, 580, 690};
        auto* d = openFile(ZPMakeDialogFile(bounds, fourControls()));
        QVERIFY(d);
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        // The first row adds QSize(0, 0), so it resizes to the same size and only the later rows
        // stand for a system fitting the window on showing.
        w->resize(w->size() + early);
        QCOMPARE(d->model().dialog().bounds(), bounds);
        // A click in the canvas counts as the user working there; acceptance is then polled, since
        // it need not turn on within the click itself.
        QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, QPoint(1, 1));
        QTRY_VERIFY(w->acceptsUserResizes());
        // The window's size minus its content size is the frame around the canvas, so adding 320 ×
        // 200 asks for content of exactly that size. Top and left stay at 100 and 50, so the
        // bounds become bottom 100 + 200 = 300 and right 50 + 320 = 370.
        w->resize(w->size() - w->contentSize() + QSize(320, 200));
        QCOMPARE(w->contentSize(), QSize(320, 200));
        QCOMPARE(d->model().dialog().bounds(), (ZPBounds{100, 50, 300, 370}));
        QCOMPARE(w->canvas()->size(), QSize(320, 200));
        QVERIFY(d->isDocumentEdited());
    }

    // A dialog larger than the screen opens in a window that fits the screen, scrolled;
    // resizing that window changes nothing in the dialog.
    void largeDialogsScrollInsteadOfResizing() {
        const ZPBounds bounds{0, 0, 4096, 4096};
        auto* d = openFile(ZPMakeDialogFile(bounds, fourControls()));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        // The available geometry of the screen the window is on is what the window must fit
        // within.
        const QSize screen = w->screen()->availableGeometry().size();
        QVERIFY(w->width() <= screen.width() && w->height() <= screen.height());
        QCOMPARE(w->canvas()->size(), QSize(4096, 4096));
        QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, QPoint(1, 1));
        QTRY_VERIFY(w->acceptsUserResizes());
        // Resizes are accepted by now, yet the window does not show the whole 4096 × 4096 dialog,
        // so shrinking it only changes how much of the canvas is in view.
        w->resize(w->size() - QSize(100, 50));
        QCOMPARE(d->model().dialog().bounds(), bounds);
        QVERIFY(!d->isDocumentEdited());
        QCOMPARE(w->canvas()->size(), QSize(4096, 4096));
    }

    // Edges that would wrap past the 16-bit range are refused, whole.
    void windowResizeAndNewControlThatWouldWrapAreRefused() {
        // The dialog is 100 × 100 with its right edge at 32100. A content width of 1000 would put
        // that edge at 33000, past 32767, so the whole resize is refused, and the height, which
        // would not change anyway, stays as well.
        const ZPBounds nearTheEdge{0, 32000, 100, 32100};
        auto* d = openFile(ZPMakeDialogFile(nearTheEdge, fourControls()));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, QPoint(1, 1));
        QTRY_VERIFY(w->acceptsUserResizes());
        w->resize(w->size() - w->contentSize() + QSize(1000, 100));
        QCOMPARE(d->model().dialog().bounds(), nearTheEdge);
        QVERIFY(!d->isDocumentEdited());
        QCOMPARE(w->canvas()->size(), QSize(100, 100));
        // The refusal is reported in the status bar; it is not counted among the controller's
        // errors, which the check at the end of this test shows.
        QVERIFY(!w->statusBar()->currentMessage().isEmpty());

        // This dialog spans the whole signed 16-bit range, left -32768 to right 32767, and a new
        // control in it is refused.
        auto* wide = openFile(ZPMakeDialogFile(ZPBounds{0, -32768, 100, 32767}, {}), "wide.zerv");
        wide->newControl();
        QCOMPARE(wide->model().controls().size(), size_t(0));
        QVERIFY(!wide->isDocumentEdited());
        // The scripted controller is new from init, so this single error is the refused new
        // control; the refused window resize above did not add one.
        QCOMPARE(documents->errors.size(), 1);
    }

    // A refusal shows whole above the canvas of even a narrow window, wrapped and not
    // widening it, and the dialog keeps its size; the status line keeps a short form.
    void refusalsShowWholeAboveTheCanvas_data() {
        // Each row expects the status line to keep the message only up to its first colon or full
        // stop, closed with a full stop; a message of one sentence is kept whole.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("statusLine");
        QTest::newRow("the longest") << "The dialog cannot be that large: its right or bottom "
                                        "edge would leave the range a dialog tag file can hold."
                                     << "The dialog cannot be that large.";
        QTest::newRow("two sentences")
            << "Nothing was pasted. The clipboard holds text that names no controls."
            << "Nothing was pasted.";
        QTest::newRow("one sentence") << "The clipboard holds no controls."
                                      << "The clipboard holds no controls.";
    }
    void refusalsShowWholeAboveTheCanvas() {
        QFETCH(QString, message);
        QFETCH(QString, statusLine);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        d->showWindows();
        ZPContentsWindow* w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize before = w->size();
        // Before the bar appears, the window is exactly as wide as the 320-wide dialog.
        QCOMPARE(before.width(), 320);
        d->showRefusal(message);
        ZPMessageBar* bar = w->messageBar();
        QLabel* label = bar->label();
        QVERIFY(bar->isVisible());
        QCOMPARE(label->text(), message);
        QCOMPARE(w->statusBar()->currentMessage(), statusLine);
        // Every line of the wrapped text has room, within the window's width.
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->geometry().right() < w->width());
        QCOMPARE(w->width(), 320);
        QCOMPARE(w->contentSize(), QSize(320, 240));
        // The scroll area's viewport settles back to the full dialog size, so the bar does not
        // take room from the canvas.
        QTRY_COMPARE(w->findChild<QScrollArea*>()->viewport()->size(), QSize(320, 240));

        // Closing the bar puts the window back to exactly its size from before, with the dialog
        // and the edited mark untouched.
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        QCOMPARE(w->size(), before);
        QCOMPARE(d->model().dialog().bounds(), kDialog);
        QVERIFY(!d->isDocumentEdited());

        // A command refused for real says so the same way.
        QApplication::clipboard()->clear();
        d->paste();
        QCOMPARE(bar->message(), QStringLiteral("The clipboard holds no controls."));
        bar->dismiss();
    }

    void canvasClicksSelectRowsAndRetargetTheInspector() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        const auto& c = d->model().controls();

        // Counts selection changes seen by the list, to prove canvas clicks reached it.
        int listNotes = 0;
        connect(d->controlList()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [&] { ++listNotes; });

        // A plain click selects c[1] alone: its row 1 is selected and the inspector shows that one
        // control.
        click(view, centre(*c[1]));
        QCOMPARE(selectedRows(d->controlList()), QList<int>({1}));
        QCOMPARE(inspected(), c[1].get());

        // With the command modifier the click adds c[3], so rows 1 and 3 are selected and the
        // inspector shows both together rather than one.
        click(view, centre(*c[3]), ZPCommandKeyMask);
        QCOMPARE(selectedRows(d->controlList()), QList<int>({1, 3}));
        QCOMPARE(inspectedTogether(), std::vector<ZPZervControl*>({c[1].get(), c[3].get()}));

        // Deselecting the other one leaves exactly one: the inspector shows it again.
        click(view, centre(*c[1]), ZPCommandKeyMask);
        QCOMPARE(selectedRows(d->controlList()), QList<int>({3}));
        QCOMPARE(inspected(), c[3].get());

        // Deselecting the last selected control leaves nothing selected, and the inspector falls
        // back to the dialog model.
        click(view, centre(*c[3]), ZPCommandKeyMask);
        QVERIFY(selectedRows(d->controlList()).isEmpty());
        QCOMPARE(inspected(), asObject(d));
        QVERIFY(listNotes > 0); // the list did change, without echoing back to the canvas
        QCOMPARE(view->numberOfSelectedObjects(), 0);
    }

    // The inspector shows the document worked in last: the one whose selection changed.
    // Changes in another document leave it where it is.
    void theInspectorFollowsTheDocumentWorkedIn() {
        auto* a = openFile(ZPMakeDialogFile(kDialog, fourControls()), "a.zerv");
        auto* b = openFile(ZPMakeDialogFile(kDialog, fourControls()), "b.zerv");
        const auto& ca = a->model().controls();
        const auto& cb = b->model().controls();
        // Clicking in A makes it the document worked in, so the inspector's edit layer becomes
        // A's.
        click(a->layoutView(), centre(*ca[0]));
        QCOMPARE(inspected(), ca[0].get());
        QCOMPARE(ZPInspector::defaultInspector()->editLayer(), a->editLayer());

        // Setting B's selection through its edit layer, without any click, still moves the
        // inspector and its edit layer over to B.
        b->editLayer()->setSelection({cb[1].get(), cb[2].get()});
        QCOMPARE(inspectedTogether(), std::vector<ZPZervControl*>({cb[1].get(), cb[2].get()}));
        QCOMPARE(ZPInspector::defaultInspector()->editLayer(), b->editLayer());
        QVERIFY(b->layoutView()->isObjectSelected(cb[2].get())); // the canvas follows too

        // An edit in A, not worked in now, leaves the inspector on B.
        ZPControlRecord record = ca[3]->data();
        record.set_item_id(77);
        QVERIFY(a->editLayer()->changeControls({{ca[3], record, ca[3]->string()}}, "Edit"));
        QCOMPARE(inspectedTogether(), std::vector<ZPZervControl*>({cb[1].get(), cb[2].get()}));
        QCOMPARE(ZPInspector::defaultInspector()->editLayer(), b->editLayer());

        // The canvas's own selection operations go through the layer.
        b->layoutView()->selectObjectByExtendingSelection(cb[3].get(), false);
        QCOMPARE(b->editLayer()->selection(), std::vector<ZPZervControl*>({cb[3].get()}));
        QCOMPARE(selectedRows(b->controlList()), QList<int>({3}));
        QCOMPARE(inspected(), cb[3].get());
    }

    void listSelectionSelectsOnTheCanvas() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        const auto& c = d->model().controls();
        QItemSelectionModel* selection = d->controlList()->selectionModel();
        // Index of the given row in column 0; the Rows flag below widens each selection to the
        // whole row.
        const auto row = [&](int r) { return d->controlList()->model()->index(r, 0); };

        selection->select(row(2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(view->selectedObjects(), std::vector<ZPObject*>({c[2].get()}));
        QCOMPARE(inspected(), c[2].get());

        QItemSelection three;
        // Rows 0, 1 and 3 are not adjacent, so each is added as its own one-cell range.
        for (int r : {0, 1, 3})
            three.select(row(r), row(r));
        selection->select(three, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The canvas reports the selected objects in model order.
        QCOMPARE(view->selectedObjects(),
                 std::vector<ZPObject*>({c[0].get(), c[1].get(), c[3].get()}));
        QCOMPARE(inspectedTogether(),
                 std::vector<ZPZervControl*>({c[0].get(), c[1].get(), c[3].get()}));
    }

    void deleteKeyRemovesTheSelectedControls() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        // References are kept from before the delete so they can be checked against the model
        // afterwards.
        ZPZervControlRef first = d->model().controls()[0], third = d->model().controls()[2];
        click(view, centre(*first));
        click(view, centre(*third), ZPCommandKeyMask);
        // The delete key goes straight to the canvas, removing both selected controls in one step.
        view->keyDown(ZPEvent::key(ZPDeleteKeyCode));

        QCOMPARE(d->model().controls().size(), size_t(2));
        QCOMPARE(d->model().controlCount(), 2);
        QVERIFY(!d->model().containsControl(first.get()) &&
                !d->model().containsControl(third.get()));
        // The two left keep their original order in the list.
        QCOMPARE(rowTexts(d->controlList()), QStringList({"Control ID: 2", "Control ID: -1"}));
        QVERIFY(d->isDocumentEdited());

        // The serialized document must lack the removed controls' texts and keep the others'.
        QByteArray saved;
        QVERIFY(d->dataOfType(saved, nullptr));
        QVERIFY(!saved.contains("One") && !saved.contains("Three"));
        QVERIFY(saved.contains("Two") && saved.contains("Four"));
    }

    void deletingInOneDocumentLeavesTheOtherAlone() {
        auto* a = openFile(ZPMakeDialogFile(kDialog, fourControls()), "a.zerv");
        auto* b = openFile(ZPMakeDialogFile(kDialog, fourControls()), "b.zerv");
        // The same bytes opened from two file names give two separate documents.
        QVERIFY(a && b && a != b);
        click(a->layoutView(), centre(*a->model().controls()[0]));
        a->layoutView()->keyDown(ZPEvent::key(ZPDeleteKeyCode));
        QCOMPARE(a->model().controlCount(), 3);
        QCOMPARE(b->model().controlCount(), 4);
        QCOMPARE(b->controlList()->model()->rowCount(), 4);
        QVERIFY(!b->isDocumentEdited());
    }

    void newControlIsCentredOnTheDialog_data() {
        QTest::addColumn<ZPBounds>("dialog");
        QTest::addColumn<ZPBounds>("expected");
        // A 40 × 30 control is centred in dialog-local coordinates: for 640 × 480 the centre is
        // (320, 240), so left 300, right 340, top 225, bottom 255, and the same dialog size placed
        // elsewhere gives the same frame.
        QTest::newRow("640 x 480") << ZPBounds{0, 0, 480, 640} << ZPBounds{225, 300, 255, 340};
        QTest::newRow("same size elsewhere")
            << ZPBounds{100, 50, 580, 690} << ZPBounds{225, 300, 255, 340};
        // Centring in 301 × 201 falls on a half unit: 150.5 - 20 = 130.5 and 100.5 - 15 = 85.5,
        // and the half is dropped on both, giving left 130 and top 85.
        QTest::newRow("301 x 201") << ZPBounds{0, 0, 201, 301} << ZPBounds{85, 130, 115, 170};
        QTest::newRow("31 x 29") << ZPBounds{0, 0, 29, 31} << ZPBounds{0, -4, 29, 35};
    }
    void newControlIsCentredOnTheDialog() {
        QFETCH(ZPBounds, dialog);
        QFETCH(ZPBounds, expected);
        auto* d = openFile(ZPMakeDialogFile(dialog, fourControls()));
        d->newControl();
        QCOMPARE(d->model().controlCount(), 5);
        const ZPZervControl& c = *d->model().controls().back();
        QCOMPARE(c.data().bounds(), expected);
        QCOMPARE(c.tag(), ZPControlTypeNew);
        // The new control gets item id 512, shown as the last row, which is the one selected.
        QCOMPARE(int(c.itemID()), 512);
        QCOMPARE(c.string(), std::string("New Control"));
        QCOMPARE(int(c.flags()) + int(c.state()) + int(c.data().padding()), 0);
        QCOMPARE(int(c.bitmapIDForState(0)) + int(c.bitmapIDForState(1)), 0);
        QVERIFY(d->layoutView()->isObjectSelected(const_cast<ZPZervControl*>(&c)));
        QVERIFY(d->layoutView()->isObjectRegistered(const_cast<ZPZervControl*>(&c)));
        QCOMPARE(rowTexts(d->controlList()).last(), QStringLiteral("Control ID: 512"));
        QCOMPARE(selectedRows(d->controlList()), QList<int>({4}));
        QVERIFY(d->isDocumentEdited());
    }

    // Every kind of change marks the document edited; opening and selecting do not.
    void editsMarkTheDocumentEdited_data() {
        // Each row's number picks the matching case of the switch below.
        QTest::addColumn<int>("edit");
        QTest::newRow("drag") << 0;
        QTest::newRow("nudge") << 1;
        QTest::newRow("resize") << 2;
        QTest::newRow("inspector text") << 3;
        QTest::newRow("inspector tag name") << 4;
    }
    void editsMarkTheDocumentEdited() {
        QFETCH(int, edit);
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        const ZPZervControlRef c = d->model().controls()[0]; // 50 x 30 at (10, 10)
        click(view, centre(*c));
        QVERIFY(!d->isDocumentEdited());
        // Counts the edited mark's change notices: an edit must send exactly one.
        QSignalSpy marks(d, &ZPDocument::documentEditedChanged);
        ZPInspector* inspector = ZPInspector::defaultInspector();
        switch (edit) {
        case 0:
            // From One's centre (35, 25) to (40, 30), a drag of 5 units across and down.
            view->mouseDown(ZPEvent::mouse(centre(*c)));
            view->mouseDragged(ZPEvent::mouse(ZPMakePoint(40, 30), 0, 5, 5));
            view->mouseUp(ZPEvent::mouse(ZPMakePoint(40, 30)));
            break;
        case 1:
            view->keyDown(ZPEvent::key(ZPRightArrowKeyCode));
            break;
        case 2:
            // (59, 25) is just inside One's right edge at 60; dragging to 69 puts that edge at 69,
            // so the width is 69 - 10 = 59, not 50 + 10.
            view->mouseDown(ZPEvent::mouse(ZPMakePoint(59, 25)));
            view->mouseDragged(ZPEvent::mouse(ZPMakePoint(69, 25), 0, 10, 0));
            view->mouseUp(ZPEvent::mouse(ZPMakePoint(69, 25)));
            QCOMPARE(c->frame().width, 59.0f); // the right edge follows the pointer
            break;
        case 3: {
            // The inspector's fields are found by object name, and its setter is called with the
            // field as it would be on editing.
            auto* field = inspector->controlInspectionView()->findChild<QLineEdit*>("stringField");
            field->setText("Changed");
            inspector->setControlString(field);
            QCOMPARE(c->string(), std::string("Changed"));
            break;
        }
        case 4: {
            click(view, ZPMakePoint(300, 200)); // empty space: the dialog is inspected
            QCOMPARE(inspected(), asObject(d));
            auto* field = inspector->dialogInspectionView()->findChild<QLineEdit*>("tag_name");
            field->setText("renamed");
            inspector->setTagName(field);
            QCOMPARE(d->model().tagName().value_or(""), std::string("renamed"));
            break;
        }
        }
        QVERIFY(d->isDocumentEdited());
        // One drag, nudge or field change must mark the document edited once, not once per step.
        QCOMPARE(marks.count(), 1);
    }

    // The canvas, the list and the inspector show one control the same way.
    void inspectorAndCanvasAgreeOnAControl() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        const ZPZervControlRef c = d->model().controls()[0];
        click(view, centre(*c));
        ZPInspector* inspector = ZPInspector::defaultInspector();
        QWidget* pane = inspector->controlInspectionView();
        auto* cx = pane->findChild<QLineEdit*>("cx");
        auto* id = pane->findChild<QLineEdit*>("idField");

        // An inspector frame edit reaches the canvas's index: a click at the new place hits.
        cx->setText("200");
        // The frame setter updates both the control's frame and the canvas's record of it, which
        // the next check reads.
        inspector->setControlFrame(cx);
        QCOMPARE(c->frame().x, 200.0f);
        QCOMPARE(view->nodeFrameForObject(c.get()).x, 200.0f);

        // A nudge on the canvas shows in the inspector's frame fields.
        view->keyDown(ZPEvent::key(ZPRightArrowKeyCode));
        QCOMPARE(cx->text(), QStringLiteral("201"));

        // An item identifier edit shows in the list.
        id->setText("77");
        // A new item id reaches the list's row text.
        inspector->setControlID(id);
        QCOMPARE(rowTexts(d->controlList()).first(), QStringLiteral("Control ID: 77"));
    }

    void inspectorLeavesDeletedControlsAndClosedDocuments() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        const ZPZervControlRef c = d->model().controls()[0];
        click(d->layoutView(), centre(*c));
        QCOMPARE(inspected(), c.get());
        // Deleting the inspected control sends the inspector back to the dialog model.
        d->layoutView()->keyDown(ZPEvent::key(ZPDeleteKeyCode));
        QCOMPARE(inspected(), asObject(d));

        click(d->layoutView(), centre(*d->model().controls()[0]));
        // The document is edited by the delete, so closing it may prompt; the scripted answer
        // declines saving, and after closing the inspector shows nothing.
        documents->answer = ZPDocumentController::SaveAnswer::DontSave;
        QVERIFY(documents->controller.closeDocument(d));
        QCOMPARE(inspected(), nullptr);
    }

    // What is typed in the inspector goes to the control it was typed for, also when the
    // user moves on without pressing Return, or saves at once.
    void typedTextIsCommittedWhenTheInspectorMovesOn() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()), "typed.zerv");
        const ZPZervControlRef first = d->model().controls()[0];
        click(d->layoutView(), centre(*first));
        ZPInspector* inspector = ZPInspector::defaultInspector();
        auto* field = inspector->controlInspectionView()->findChild<QLineEdit*>("stringField");
        field->setText("Typed");
        // The modified flag is set by hand, since setText alone does not set it.
        field->setModified(true); // as typing leaves it
        click(d->layoutView(), centre(*d->model().controls()[1]));
        QCOMPARE(first->string(), std::string("Typed"));
        QVERIFY(d->isDocumentEdited());
        // After the click the field has moved on to the newly selected control and shows its text.
        QCOMPARE(field->text(), QStringLiteral("Two"));

        field->setText("Saved at once");
        field->setModified(true);
        // Saving while text is still pending in the field writes that text to the file, and leaves
        // the document unedited.
        QVERIFY(documents->controller.saveDocument(d));
        QVERIFY(ZPReadTestFile(d->fileName()).contains("Saved at once"));
        QVERIFY(!d->isDocumentEdited());
    }

    void dialogInfoFollowsTheControlCount() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        // Nothing selected in the document worked in: the dialog.
        ZPCurrentDocument::shared().makeCurrent(d->editLayer());
        QCOMPARE(inspected(), asObject(d));
        auto* info = ZPInspector::defaultInspector()->dialogInspectionView()->findChild<QLabel*>(
            "dialog_info");
        QCOMPARE(info->text(), QStringLiteral("Version 1, 4 controls."));
        click(d->layoutView(), centre(*d->model().controls()[0]));
        click(d->layoutView(), centre(*d->model().controls()[1]), ZPCommandKeyMask);
        // Deleting the two selected controls takes the count in the info text from 4 down to 2.
        d->layoutView()->keyDown(ZPEvent::key(ZPDeleteKeyCode));
        QCOMPARE(inspected(), asObject(d));
        QCOMPARE(info->text(), QStringLiteral("Version 1, 2 controls."));
    }

    // A move or resize that would push an edge past the file's 16-bit range is refused
    // instead of wrapping the edge around to the other end.
    void editsThatWouldWrapAnEdgeAreRefused() {
        // This control's right edge is already at 32767, the largest value a 16-bit edge holds.
        const std::vector<ZPTestControl> edge = {
            {ZPControlTypeButton, 1, {10, 32700, 40, 32767}, "Edge"}};
        auto* d = openFile(ZPMakeDialogFile(kDialog, edge));
        const ZPZervControlRef c = d->model().controls()[0];
        d->layoutView()->selectObjectByExtendingSelection(c.get(), false);
        // A right nudge would move that edge to 32768, so the whole move is refused and the
        // document stays unedited; a left nudge still moves both edges by one.
        d->layoutView()->keyDown(ZPEvent::key(ZPRightArrowKeyCode));
        QCOMPARE(c->data().bounds(), (ZPBounds{10, 32700, 40, 32767}));
        QVERIFY(!d->isDocumentEdited());
        d->layoutView()->keyDown(ZPEvent::key(ZPLeftArrowKeyCode));
        QCOMPARE(c->data().bounds(), (ZPBounds{10, 32699, 40, 32766}));
    }

    // On a fractionally scaled screen the pointer moves in fractions; the canvas keeps
    // drawing and hit-testing a control exactly where its stored frame is.
    void fractionalPointerPositionsKeepCanvasAndFileInStep() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        ZPLayoutView* view = d->layoutView();
        const ZPZervControlRef c = d->model().controls()[0]; // (10, 10, 50, 30)
        view->setUsesSmartGuides(false); // the neighbours' edges are within reach
        click(view, centre(*c));
        const auto send = [view](QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
            ZPSendMouse(view, type, p, buttons);
        };
        QPointF p(30.25, 20.25);
        send(QEvent::MouseButtonPress, p, Qt::LeftButton);
        // Nine steps of half a unit: 4.5 in all, ending at 34.75.
        for (int i = 0; i < 9; ++i) {
            p += QPointF(0.5, 0.5);
            send(QEvent::MouseMove, p, Qt::LeftButton);
        }
        // The release carries no buttons, as a real one does once the left button is up.
        send(QEvent::MouseButtonRelease, p, Qt::NoButton);
        // 30.25 -> 34.75: the pointer went from unit 30 to unit 34.
        QCOMPARE(c->data().bounds(), (ZPBounds{14, 14, 44, 64}));
        // The canvas's own frame for the control must equal the stored frame exactly, not a
        // fractional position from the pointer.
        const ZPRect node = view->nodeFrameForObject(c.get());
        QVERIFY(ZPEqualRects(node, c->frame()));
    }

    void revertShowsTheFileAgain() {
        auto* d = openFile(ZPMakeDialogFile(kDialog, fourControls()));
        // References to the controls from before the revert, to check that none of them stays
        // registered.
        const std::vector<ZPZervControlRef> before = d->model().controls();
        d->newControl();
        // A new control and a selection make the document edited and give the revert something to
        // clear.
        click(d->layoutView(), centre(*before[0]));
        documents->answer = ZPDocumentController::SaveAnswer::DontSave;
        // Reverting reads the file again: four fresh control objects, registered in model order,
        // no selection, and the inspector back on the dialog.
        QVERIFY(documents->controller.revertDocumentToSaved(d));
        QCOMPARE(d->model().controls().size(), size_t(4));
        QVERIFY(!d->isDocumentEdited());
        const std::vector<ZPObject*> registered = d->layoutView()->registeredObjects();
        QCOMPARE(registered.size(), size_t(4));
        for (const ZPZervControlRef& old : before)
            QVERIFY(!d->layoutView()->isObjectRegistered(old.get()));
        for (size_t i = 0; i < 4; ++i)
            QCOMPARE(registered[i], static_cast<ZPObject*>(d->model().controls()[i].get()));
        QCOMPARE(d->controlList()->model()->rowCount(), 4);
        QCOMPARE(inspected(), asObject(d));
    }
};

// Creates the application and runs each private slot in turn, with init before and cleanup after
// each test function.
QTEST_MAIN(tst_ZPDialogDocumentWindows)
#include "tst_ZPDialogDocumentWindows.moc"
