// A dialog larger than its window: the canvas scrolls to what the list selects and to
// what is pasted, scrolls while a drag or a selection box is held at the window's edge,
// scrolls sideways with Shift+wheel, and the status bar's pointer follows its scrolling.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestMetaTypes.h"

#include "ZPLayoutView.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>

namespace {

// "One" near the top-left corner, "Below" just under the first screenful, "Far" at the
// far corner.
std::vector<ZPTestControl> spreadControls() {
    return {{ZPControlTypeButton, 1, {100, 100, 130, 160}, "One"},
            {ZPControlTypeButton, 2, {700, 60, 730, 120}, "Below"},
            {ZPControlTypeButton, 3, {2800, 2800, 2830, 2880}, "Far"}};
}

QWidget* viewport(ZPContentsWindow* w) {
    return w->canvas()->parentWidget();
}

// Whether the whole frame is inside what the window shows of the canvas.
bool isShown(ZPContentsWindow* w, const ZPRect& frame) {
    const QRect pixels(int(frame.x), int(frame.y), int(frame.width), int(frame.height));
    const QRect shown(w->canvas()->mapTo(viewport(w), pixels.topLeft()), pixels.size());
    return viewport(w)->rect().contains(shown);
}

QString pointerStatus(ZPContentsWindow* w) {
    const auto* label = w->statusBar()->findChild<QLabel*>(QStringLiteral("pointerStatus"));
    return label ? label->text() : QString();
}

// A wheel turned over the canvas as the window system delivers it (spontaneous, as QtTest
// makes its mouse events): to the canvas first, then to what holds it when it is left.
void turnWheel(QWidget* canvas, QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(canvas, &wheel);
}

} // namespace

class tst_ZPCanvasScrolling : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ZPScriptedDocumentController> documents;
    ZPZervDialogEditorDocument* d = nullptr;
    ZPContentsWindow* w = nullptr;

    ZPZervControl* control(int id) const {
        for (const auto& c : d->model().controls())
            if (c->itemID() == id)
                return c.get();
        return nullptr;
    }

private slots:
    void init() {
        documents = std::make_unique<ZPScriptedDocumentController>();
        d = documents->openBytes(ZPMakeDialogFile(ZPBounds{0, 0, 3000, 3000}, spreadControls()));
        QVERIFY(d);
        d->showWindows();
        // On a small screen the list overlaps a window as large as the screen, and a
        // pointer moved there would reach the list instead of the canvas.
        d->heirarchyWindow()->hide();
        w = d->contentsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(isShown(w, control(1)->frame()));
        QVERIFY(!isShown(w, control(2)->frame()));
    }
    void cleanup() { documents.reset(); }

    void listSelectionAndPasteAreScrolledTo() {
        QTreeView* list = d->controlList();
        list->selectionModel()->select(list->model()->index(2, 0),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
        QCOMPARE(d->editLayer()->selection().size(), size_t(1));
        QVERIFY(isShown(w, control(3)->frame()));

        d->copy();
        w->scrollCanvasBy(QPoint(-5000, -5000));
        QVERIFY(!isShown(w, control(3)->frame()));
        d->paste();
        QCOMPARE(d->model().controls().size(), size_t(4));
        QVERIFY(isShown(w, d->model().controls().back()->frame()));
    }

    // Held past the window's edge, a drag scrolls the canvas and goes on under the
    // pointer; a box reaches controls that were out of sight.
    void dragsHeldAtTheEdgeScroll_data() {
        QTest::addColumn<bool>("box");
        QTest::newRow("moving a control to the right") << false;
        QTest::newRow("a selection box downwards") << true;
    }
    void dragsHeldAtTheEdgeScroll() {
        QFETCH(bool, box);
        QWidget* canvas = w->canvas();
        const QRect shown = viewport(w)->rect();
        const QPoint from = box ? QPoint(20, 20) : QPoint(130, 115);
        const QPoint edge = box ? QPoint(150, shown.bottom() + 5) : QPoint(shown.right() + 5, 115);
        QScrollBar* bar = box ? w->findChild<QScrollArea*>()->verticalScrollBar()
                              : w->findChild<QScrollArea*>()->horizontalScrollBar();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, canvas->mapFrom(viewport(w), edge));
        QTRY_VERIFY(bar->value() >= 300);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->mapFrom(viewport(w), edge));
        if (box) {
            QVERIFY(d->editLayer()->isSelected(control(2)));
        } else {
            // Where the pointer is held, at the scrolled canvas: smart guides may snap it.
            const float expected = 100.0f + float(edge.x() + bar->value() - from.x());
            QVERIFY2(std::abs(control(1)->frame().x - expected) <= ZPLayoutView::guideReach,
                     qPrintable(QString::number(double(control(1)->frame().x))));
        }
        // Released, nothing scrolls any more.
        const int value = bar->value();
        QTest::qWait(5 * ZPLayoutView::autoScrollMilliseconds);
        QCOMPARE(bar->value(), value);
    }

    // The wheel scrolls down, Shift+wheel to the right; the pointer's position in the
    // status bar follows the canvas under it.
    void wheelScrollsAndThePointerFollows() {
        QWidget* canvas = w->canvas();
        auto* area = w->findChild<QScrollArea*>();
        const QPoint at(200, 150);
        QTest::mouseMove(canvas, at);
        QCOMPARE(pointerStatus(w), QStringLiteral("Pointer 200, 150"));

        turnWheel(canvas, at, -120, {});
        const int down = area->verticalScrollBar()->value();
        QVERIFY(down > 0);
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
        QCOMPARE(pointerStatus(w), QStringLiteral("Pointer 200, %1").arg(150 + down));

        turnWheel(canvas, canvas->mapFrom(viewport(w), QPoint(200, 150)), -120, Qt::ShiftModifier);
        const int right = area->horizontalScrollBar()->value();
        QVERIFY(right > 0);
        QCOMPARE(area->verticalScrollBar()->value(), down);
        QCOMPARE(pointerStatus(w),
                 QStringLiteral("Pointer %1, %2").arg(200 + right).arg(150 + down));
    }
};

QTEST_MAIN(tst_ZPCanvasScrolling)
#include "tst_ZPCanvasScrolling.moc"
