// The layout view without editing: registry, selection, delegate, guides,
// invalidation and drawing.
#include "ZPTestLayoutCanvas.h"
#include "ZPTestMetaTypes.h"

#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <random>

namespace {

// Colours the pixel checks expect. usePlainPalette puts window and highlight into the view's
// palette, so what is drawn can be compared against these values.
const QColor window(255, 255, 255);
const QColor highlight(0, 0, 255);
// The handles' dark border. QColor::darker(150) divides the value by 1.5, so pure blue at 255
// becomes about 170.
const QColor focus = highlight.darker(150);
// The outline colour of the selection box during a box drag.
const QColor grey(212, 212, 212); // calibrated white 0.833

// Palette colours fixed for every colour group, so pixels do not depend on the style
// or on whether the window is active.
void usePlainPalette(QWidget& view) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Highlight, highlight);
    view.setPalette(palette);
}

// The colour of `over` painted at opacity `alpha` on `under`, with each channel rounded. For
// example, blend(highlight, 0.5, red) gives (128, 0, 128), because both 127.5 halves round up.
QColor blend(const QColor& over, double alpha, const QColor& under) {
    return QColor(int(std::lround(over.red() * alpha + under.red() * (1 - alpha))),
                  int(std::lround(over.green() * alpha + under.green() * (1 - alpha))),
                  int(std::lround(over.blue() * alpha + under.blue() * (1 - alpha))));
}

// Allows two units per channel, so a blend that rounds a half down instead of up still matches.
// Alpha is not compared.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// A macro rather than a function because QVERIFY2 returns from the enclosing test slot on failure.
// The message gives the pixel and both colours as #rrggbb names. The do/while makes it one
// statement after an if or for.
#define COMPARE_PIXEL(image, x, y, expected)                                                       \
    do {                                                                                           \
        const QColor actual_ = (image).pixelColor((x), (y));                                       \
        QVERIFY2(near(actual_, (expected)),                                                        \
                 qPrintable(QStringLiteral("(%1, %2) is %3, not %4")                               \
                                .arg(x)                                                            \
                                .arg(y)                                                            \
                                .arg(actual_.name(), (expected).name())));                         \
    } while (false)

// Draws `area` of the view into an image, through the same drawing operation the
// widget's paint events use.
QImage drawArea(ZPLayoutView& view, const ZPRect& area) {
    // Filled black first, so any pixel that drawRect leaves unpainted differs from the window
    // colour the checks expect.
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Only the area is passed. Tests learn which objects were drawn, and with what clip, from the
    // delegate's log rather than from the image.
    view.drawRect(area, painter);
    return image;
}

} // namespace

// QTest runs each private slot as one test. A slot ending in _data supplies the rows for the slot
// of the same name.
class tst_ZPLayoutView : public QObject {
    Q_OBJECT

private slots:
    void newView();
    void addObjectRegistersOnce();
    void addObjectWithoutDelegateUsesZeroFrame();
    void removeObject();
    void removeObjectNotRegisteredKeepsSelection();
    void batchOperationsKeepTheDrawingOrder();
    void randomEditsMatchAPlainModel();
    void noteObjectChangedFrame();
    void selectionOperations();
    void selectingTwiceGivesTwoEntries();
    void setDelegate_data();
    void setDelegate();
    void guidesOnlyStoreValues();
    void destructionDropsReferencesSilently();
    void marksLieOutsideTheSelectedObject();
    void marksLieOverEveryObject();
    void selectionBoxIsDrawnOverEverythingDuringABoxDrag();
    void drawingIsDecidedByTheNodeFrame_data();
    void drawingIsDecidedByTheNodeFrame();
    void drawsInRegistrationOrder();
    void withoutDelegateOnlyTheBackgroundIsDrawn();
    void invalidationReachesQtAsAFewRectangles();
    void paintingDrawsOnlyWhatTheRegionMeets();
    void referenceMarksAreRepaintedWhenTheReferenceChanges();
};

// A default view has no delegate, nothing registered and nothing selected. Its guides are hidden
// at 0, there is no drag, its flags and selection box are zero, it paints opaquely and it takes
// focus on click.
void tst_ZPLayoutView::newView() {
    ZPLayoutView view;
    QCOMPARE(view.numberOfSelectedObjects(), 0);
    QVERIFY(!view.showsVerticalGuide());
    QVERIFY(!view.showsHorizontalGuide());
    QCOMPARE(view.verticalGuidePosition(), 0.0f);
    QCOMPARE(view.horizontalGuidePosition(), 0.0f);
    QVERIFY(view.delegate() == nullptr);
    QCOMPARE(view.dragOperation(), ZPDragNone);
    QCOMPARE(view.flags(), 0u);
    QVERIFY(ZPEqualRects(view.selectionBox(), ZPRect{}));
    QVERIFY(view.clickedObject() == nullptr);
    QVERIFY(view.registeredObjects().empty());
    QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(view.focusPolicy() & Qt::ClickFocus);
}

void tst_ZPLayoutView::addObjectRegistersOnce() {
    Canvas canvas;
    auto a = std::make_shared<ZPObject>();
    canvas.delegate.names[a.get()] = "A";
    canvas.delegate.frames[a.get()] = ZPMakeRect(10, 20, 30, 40);

    // The first registration asks the delegate for A's frame twice, files it as the node frame and
    // invalidates that frame once.
    canvas.view.addObject(a);
    QVERIFY(canvas.view.isObjectRegistered(a.get()));
    QCOMPARE(a.use_count(), 2L); // the view's node holds it
    QCOMPARE(canvas.delegate.log, QStringList({"frame A", "frame A"}));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"10 20 30 40"}));
    QVERIFY(ZPEqualRects(canvas.view.nodeFrameForObject(a.get()), ZPMakeRect(10, 20, 30, 40)));

    canvas.clearLogs();
    // Adding an object that is already registered does nothing. The delegate is not asked, nothing
    // is invalidated and the view takes no second reference.
    canvas.view.addObject(a);
    QCOMPARE(a.use_count(), 2L);
    QVERIFY(canvas.delegate.log.isEmpty());
    QVERIFY(canvas.view.invalidated.empty());
    QCOMPARE(canvas.view.registeredObjects(), std::vector<ZPObject*>({a.get()}));

    // A null object is ignored rather than registered.
    canvas.view.addObject(nullptr);
    QCOMPARE(canvas.view.registeredObjects().size(), size_t(1));
}

void tst_ZPLayoutView::addObjectWithoutDelegateUsesZeroFrame() {
    RecordingView view;
    auto a = std::make_shared<ZPObject>();
    // With no delegate to ask, the node frame stays all zero, and that empty frame is still
    // invalidated.
    view.addObject(a);
    QVERIFY(view.isObjectRegistered(a.get()));
    QVERIFY(ZPEqualRects(view.nodeFrameForObject(a.get()), ZPRect{}));
    QCOMPARE(view.invalidatedText(), QStringList({"0 0 0 0"}));
}

void tst_ZPLayoutView::batchOperationsKeepTheDrawingOrder() {
    Canvas canvas;
    NotificationRecorder notes(canvas);
    ZPObject* a = canvas.make("A", ZPMakeRect(0, 0, 10, 10));
    ZPObject* b = canvas.make("B", ZPMakeRect(20, 0, 10, 10));
    ZPObject* c = canvas.make("C", ZPMakeRect(40, 0, 10, 10));
    // The null and the second A are skipped, so registration keeps the order of first appearance:
    // A, B, C.
    canvas.view.addObjects({canvas.objects["A"], nullptr, canvas.objects["B"], canvas.objects["A"],
                            canvas.objects["C"]});
    QCOMPARE(canvas.view.registeredObjects(), std::vector<ZPObject*>({a, b, c}));

    // The selection keeps the order given and skips the null.
    canvas.view.setSelectedObjects({c, nullptr, a});
    QCOMPARE(canvas.selection(), QString("C A"));
    // Removing registered objects also drops them from the selection.
    canvas.view.removeObjects({a, b});
    QCOMPARE(canvas.view.registeredObjects(), std::vector<ZPObject*>({c}));
    QCOMPARE(canvas.selection(), QString("C"));

    // Back at their places: A first, B second, C after them.
    canvas.view.insertObjectsAtIndexes({{0, canvas.objects["A"]}, {1, canvas.objects["B"]}});
    // Each index applies to the order as the batch's earlier inserts left it. A at 0 gives A C,
    // then B at 1 gives A B C.
    QCOMPARE(canvas.view.registeredObjects(), std::vector<ZPObject*>({a, b, c}));
    // (25, 5) lies only in B's frame, which runs from 20 to 30, so the click finds B.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(25, 5)));
    QCOMPARE(canvas.view.clickedObject(), b);
    // Only clicks post selection notifications.
    QCOMPARE(notes.notes, QStringList({"will", "did"}));
}

void tst_ZPLayoutView::randomEditsMatchAPlainModel() {
    // The registry, the drawing order, the selection and clicks against plain lists,
    // through every operation that changes them, one at a time and in batches.
    Canvas canvas;
    std::mt19937 random(99);
    // Draws an index below n. n is never zero here, since every call passes a constant or the
    // pool's size.
    const auto pick = [&](size_t n) { return size_t(random() % n); };
    std::vector<ZPObject*> pool;
    // Made with empty frames and given random ones before any registration, so addObject reads
    // those frames from the delegate.
    for (int i = 0; i < 30; ++i)
        pool.push_back(canvas.make(QString::number(i), ZPRect{}));
    // The canvas owns each object's shared_ptr under its name. The view's add calls need that
    // owner, while the model keeps raw pointers.
    const auto shared = [&](ZPObject* o) { return canvas.objects.at(canvas.delegate.name(o)); };
    const auto coordinate = [&] { return float(pick(12) * 10); };
    const auto randomFrame = [&] {
        // Widths and heights run from 0 to 49, so empty frames, which nothing may hit, come up
        // too.
        return ZPMakeRect(coordinate(), coordinate(), float(pick(50)), float(pick(50)));
    };
    for (ZPObject* object : pool)
        canvas.delegate.frames[object] = randomFrame();

    std::vector<ZPObject*> order;     // registered, in drawing order
    std::vector<ZPObject*> selection; // with repeats
    const auto registered = [&](ZPObject* o) {
        return std::find(order.begin(), order.end(), o) != order.end();
    };
    // Mirrors the view's removal. An unregistered object is left alone, selection included (see
    // removeObjectNotRegisteredKeepsSelection). A registered one leaves both the order and every
    // one of its selection entries.
    const auto unregister = [&](ZPObject* o) {
        if (!registered(o))
            return;
        order.erase(std::find(order.begin(), order.end(), o));
        selection.erase(std::remove(selection.begin(), selection.end(), o), selection.end());
    };
    for (int step = 0; step < 3000; ++step) {
        const QByteArray where = QByteArray::number(step);
        ZPObject* o = pool[pick(pool.size())];
        switch (pick(10)) {
        case 0:
            canvas.view.addObject(shared(o));
            if (!registered(o))
                order.push_back(o);
            break;
        case 1: {
            std::vector<std::shared_ptr<ZPObject>> batch;
            for (size_t n = pick(6); n > 0; --n)
                batch.push_back(pick(8) == 0 ? nullptr : shared(pool[pick(pool.size())]));
            canvas.view.addObjects(batch);
            // The model checks `registered` as it appends, so repeats within the batch and objects
            // already registered add nothing.
            for (const auto& b : batch)
                if (b != nullptr && !registered(b.get()))
                    order.push_back(b.get());
            break;
        }
        case 2: {
            // Positions as inserting one by one would take them: mostly ascending, now
            // and then repeated or past the end.
            std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>> batch;
            // Starts at 0 to 2 and grows by 0 to 3 per entry, giving repeated indexes and, with a
            // short order, indexes past its end.
            size_t index = pick(3);
            for (size_t n = pick(5); n > 0; --n, index += pick(4))
                batch.emplace_back(index, shared(pool[pick(pool.size())]));
            canvas.view.insertObjectsAtIndexes(batch);
            // Each index is clamped to the order's current size. A skipped object, whether already
            // registered or repeated within the batch, takes no place, and later entries keep
            // their index as given.
            for (const auto& [i, b] : batch)
                if (!registered(b.get()))
                    order.insert(order.begin() + std::ptrdiff_t(std::min(i, order.size())),
                                 b.get());
            break;
        }
        case 3:
            // Also covers removing objects that are not registered, which the model ignores
            // through `unregister`.
            canvas.view.removeObject(o);
            unregister(o);
            break;
        case 4: {
            std::vector<ZPObject*> batch;
            for (size_t n = pick(8); n > 0; --n)
                batch.push_back(pool[pick(pool.size())]);
            canvas.view.removeObjects(batch);
            for (ZPObject* b : batch)
                unregister(b);
            break;
        }
        case 5: {
            const bool extend = pick(4) != 0;
            // Extending appends even when o is already selected, so repeats build up. Without
            // extending, the selection becomes just o. Registration plays no part in either.
            canvas.view.selectObjectByExtendingSelection(o, extend);
            if (!extend)
                selection.clear();
            selection.push_back(o);
            break;
        }
        case 6:
            // Every entry of o goes, and an object that was not selected changes nothing.
            canvas.view.deselectObject(o);
            selection.erase(std::remove(selection.begin(), selection.end(), o), selection.end());
            break;
        case 7: {
            std::vector<ZPObject*> batch;
            for (size_t n = pick(6); n > 0; --n)
                batch.push_back(pick(6) == 0 ? nullptr : pool[pick(pool.size())]);
            canvas.view.setSelectedObjects(batch);
            selection.clear();
            for (ZPObject* b : batch)
                if (b != nullptr)
                    selection.push_back(b);
            break;
        }
        case 8: {
            const ZPRect frame = randomFrame();
            // The delegate gets the frame first, as a caller would hold it before telling the
            // view. Order and selection are unaffected, and an unregistered o is ignored by the
            // view.
            canvas.delegate.frames[o] = frame;
            canvas.view.noteObjectChangedFrame(o, frame);
            break;
        }
        default: {
            // Coordinates are multiples of 10 plus 5, so a point never lies on a frame's left or
            // top edge but may lie on a right or bottom edge.
            const ZPPoint p = ZPMakePoint(coordinate() + 5, coordinate() + 5);
            ZPObject* topmost = nullptr;
            // Later in the drawing order is on top, so the last registered object whose node frame
            // contains the point wins. A point in no frame expects null.
            for (ZPObject* r : order)
                if (ZPPointInRect(p, canvas.view.nodeFrameForObject(r)))
                    topmost = r;
            QVERIFY2(canvas.view.objectAtPoint(p) == topmost, where);
            break;
        }
        }
        // The whole state is compared after every step, so a mismatch is caught at the step that
        // caused it, and `where` names that step.
        QVERIFY2(canvas.view.registeredObjects() == order, where);
        QVERIFY2(canvas.view.selectedObjects() == selection, where);
        QCOMPARE(canvas.view.numberOfSelectedObjects(), int32_t(selection.size()));
        for (ZPObject* object : pool) {
            const bool selected =
                std::find(selection.begin(), selection.end(), object) != selection.end();
            QVERIFY2(canvas.view.isObjectSelected(object) == selected, where);
        }
    }
}

void tst_ZPLayoutView::removeObject() {
    Canvas canvas;
    NotificationRecorder notes(canvas);
    ZPObject* a = canvas.add("A", ZPMakeRect(10, 20, 30, 40));
    ZPObject* b = canvas.add("B", ZPMakeRect(50, 50, 10, 10));
    canvas.select("A B A");
    // The delegate's frame moved without the view being told: the view redraws where it
    // last drew the object.
    canvas.delegate.frames[a] = ZPMakeRect(0, 0, 5, 5);
    canvas.clearLogs();

    // Removal invalidates the node frame 10 20 30 40, not the delegate's moved one. It asks the
    // delegate nothing, posts no notification and drops both selection entries of A. It releases
    // the view's reference, leaving the canvas as A's only owner.
    canvas.view.removeObject(a);
    QVERIFY(!canvas.view.isObjectRegistered(a));
    QCOMPARE(canvas.objects["A"].use_count(), 1L);
    QCOMPARE(canvas.selection(), QString("B"));
    QCOMPARE(canvas.view.numberOfSelectedObjects(), 1);
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"10 20 30 40"}));
    QVERIFY(canvas.delegate.log.isEmpty());
    QVERIFY(notes.notes.isEmpty());
    QCOMPARE(canvas.view.registeredObjects(), std::vector<ZPObject*>({b}));

    // A click where the object was no longer finds it.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(20, 30)));
    QVERIFY(canvas.view.clickedObject() == nullptr);
}

void tst_ZPLayoutView::removeObjectNotRegisteredKeepsSelection() {
    Canvas canvas;
    ZPObject* x = canvas.make("X", ZPMakeRect(10, 20, 30, 40));
    canvas.select("X");
    canvas.clearLogs();
    // X was never registered, so the view leaves its selection entry, redraws nothing and asks the
    // delegate nothing.
    canvas.view.removeObject(x);
    QCOMPARE(canvas.selection(), QString("X"));
    QVERIFY(canvas.view.invalidated.empty());
    QVERIFY(canvas.delegate.log.isEmpty());
}

void tst_ZPLayoutView::noteObjectChangedFrame() {
    Canvas canvas;
    ZPObject* a = canvas.add("A", ZPMakeRect(10, 20, 30, 40));
    ZPObject* x = canvas.make("X", ZPMakeRect(0, 0, 10, 10));
    canvas.clearLogs();

    // An unregistered object's frame change is ignored and does not register it.
    canvas.view.noteObjectChangedFrame(x, ZPMakeRect(1, 2, 3, 4));
    QVERIFY(canvas.view.invalidated.empty());
    QVERIFY(!canvas.view.isObjectRegistered(x));

    // The old node frame is invalidated before the new one, and the new frame replaces the node's
    // copy.
    canvas.view.noteObjectChangedFrame(a, ZPMakeRect(100, 100, 20, 20));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"10 20 30 40", "100 100 20 20"}));
    QVERIFY(ZPEqualRects(canvas.view.nodeFrameForObject(a), ZPMakeRect(100, 100, 20, 20)));
    QVERIFY(canvas.delegate.log.isEmpty()); // the delegate already holds the frame

    // Hit testing follows the new frame.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(110, 110)));
    QCOMPARE(canvas.view.clickedObject(), a);
}

void tst_ZPLayoutView::selectionOperations() {
    Canvas canvas;
    NotificationRecorder notes(canvas);
    ZPObject* a = canvas.add("A", ZPMakeRect(0, 0, 10, 10));
    canvas.add("B", ZPMakeRect(20, 0, 10, 10));
    ZPObject* x = canvas.add("X", ZPMakeRect(40, 0, 10, 10));
    canvas.select("A B");
    canvas.clearLogs();

    // Replacing the selection asks the delegate for each affected frame and invalidates it: A and
    // B leaving, in selection order, then X joining.
    canvas.view.selectObjectByExtendingSelection(x, false);
    QCOMPARE(canvas.selection(), QString("X"));
    QCOMPARE(canvas.delegate.log, QStringList({"frame A", "frame B", "frame X"}));
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"0 0 10 10", "20 0 10 10", "40 0 10 10"}));
    QVERIFY(canvas.view.isObjectSelected(x));
    QVERIFY(!canvas.view.isObjectSelected(a));

    // Deselecting an object that is not selected still redraws it.
    canvas.clearLogs();
    canvas.view.deselectObject(a);
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"0 0 10 10"}));
    QCOMPARE(canvas.selection(), QString("X"));

    canvas.view.selectObjectByExtendingSelection(a, true);
    canvas.clearLogs();
    // Each selected object's frame is invalidated, in selection order: X, then A.
    canvas.view.deselectAllObjects();
    QCOMPARE(canvas.view.invalidatedText(), QStringList({"40 0 10 10", "0 0 10 10"}));
    QCOMPARE(canvas.view.numberOfSelectedObjects(), 0);

    // Any object may be selected, registered or not.
    ZPObject* loose = canvas.make("L", ZPMakeRect(5, 5, 1, 1));
    canvas.view.selectObjectByExtendingSelection(loose, false);
    QCOMPARE(canvas.selection(), QString("L"));

    QVERIFY(notes.notes.isEmpty()); // only clicks announce selection changes
}

void tst_ZPLayoutView::selectingTwiceGivesTwoEntries() {
    Canvas canvas;
    ZPObject* x = canvas.add("X", ZPMakeRect(0, 0, 10, 10));
    canvas.add("Y", ZPMakeRect(20, 0, 10, 10));
    canvas.select("X Y X");
    // Each selection adds an entry, so X counts twice.
    QCOMPARE(canvas.view.numberOfSelectedObjects(), 3);
    QCOMPARE(canvas.selection(), QString("X Y X"));
    // Removes both of X's entries at once.
    canvas.view.deselectObject(x);
    QCOMPARE(canvas.selection(), QString("Y"));
    canvas.view.selectObjectByExtendingSelection(x, false);
    // The second call replaces the selection again instead of adding, leaving one X.
    canvas.view.selectObjectByExtendingSelection(x, false);
    QCOMPARE(canvas.selection(), QString("X"));
}

void tst_ZPLayoutView::setDelegate_data() {
    QTest::addColumn<bool>("hasFirst");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("expected");

    // Each row starts with `first` or no delegate, offers a delegate by name and names the one the
    // view should then hold. A frameless delegate and null are both refused.
    QTest::newRow("first delegate") << false << "second"
                                    << "second";
    QTest::newRow("replaced") << true << "second"
                              << "second";
    QTest::newRow("same delegate again") << true << "first"
                                         << "first";
    QTest::newRow("refused without frameForObject") << true << "frameless"
                                                    << "first";
    QTest::newRow("refused without frameForObject, none set") << false << "frameless"
                                                              << "none";
    QTest::newRow("cannot be cleared") << true << "none"
                                       << "first";
}

void tst_ZPLayoutView::setDelegate() {
    QFETCH(bool, hasFirst);
    QFETCH(QString, offered);
    QFETCH(QString, expected);
    ZPScriptedLayoutDelegate first;
    ZPScriptedLayoutDelegate second;
    ZPScriptedLayoutDelegate frameless;
    // Marks this delegate as lacking frameForObject, which the rows named "refused" expect
    // setDelegate to reject.
    frameless.implementsFrame = false;
    const std::map<QString, ZPLayoutViewDelegate*> delegates = {
        {"first", &first}, {"second", &second}, {"frameless", &frameless}, {"none", nullptr}};

    RecordingView view;
    if (hasFirst)
        view.setDelegate(&first);
    auto a = std::make_shared<ZPObject>();
    // A's node frame comes from whichever delegate is set when it is added: 1 2 3 4 under `first`,
    // all zero with none.
    first.frames[a.get()] = ZPMakeRect(1, 2, 3, 4);
    second.frames[a.get()] = ZPMakeRect(5, 6, 7, 8);
    view.addObject(a);
    const ZPRect nodeFrame = view.nodeFrameForObject(a.get());
    view.invalidated.clear();

    // Setting a delegate does not ask it for frames again, so node frames taken from the old
    // delegate stay.
    view.setDelegate(delegates.at(offered));
    QCOMPARE(view.delegate(), delegates.at(expected));
    // Nothing is redrawn and registered objects keep their node frames.
    QVERIFY(view.invalidated.empty());
    QVERIFY(ZPEqualRects(view.nodeFrameForObject(a.get()), nodeFrame));
}

void tst_ZPLayoutView::guidesOnlyStoreValues() {
    Canvas canvas;
    usePlainPalette(canvas.view);
    canvas.add("A", ZPMakeRect(10, 10, 100, 50));
    canvas.select("A");
    // Taken with the guides hidden, to show that turning them on changes no pixel.
    const QImage before = canvas.view.grab().toImage();
    canvas.clearLogs();

    canvas.view.setShowsVerticalGuide(true);
    canvas.view.setShowsHorizontalGuide(true);
    canvas.view.setVerticalGuidePosition(30);
    canvas.view.setHorizontalGuidePosition(40);
    QVERIFY(canvas.view.showsVerticalGuide());
    QVERIFY(canvas.view.showsHorizontalGuide());
    QVERIFY(ZPEqualPoints(canvas.view.guideConvergencePoint(), ZPMakePoint(30, 40)));
    // The point's x becomes the vertical guide's position and its y the horizontal guide's.
    canvas.view.setGuideConvergencePoint(ZPMakePoint(50, 25));
    QCOMPARE(canvas.view.verticalGuidePosition(), 50.0f);
    QCOMPARE(canvas.view.horizontalGuidePosition(), 25.0f);
    // The flags hold exactly the two guide bits and nothing else.
    QCOMPARE(canvas.view.flags(), uint32_t(ZPShowsVerticalGuide | ZPShowsHorizontalGuide));
    QVERIFY(canvas.view.invalidated.empty());
    QCOMPARE(canvas.view.grab().toImage(), before);

    // Editing leaves the guide bits alone.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(12, 30)));
    QCOMPARE(canvas.view.flags() & (ZPShowsVerticalGuide | ZPShowsHorizontalGuide),
             uint32_t(ZPShowsVerticalGuide | ZPShowsHorizontalGuide));
    canvas.view.setShowsVerticalGuide(false);
    QVERIFY(!canvas.view.showsVerticalGuide());
    QVERIFY(canvas.view.showsHorizontalGuide());
}

void tst_ZPLayoutView::destructionDropsReferencesSilently() {
    ZPScriptedLayoutDelegate delegate;
    int posted = 0;
    const int observer = 0;
    // The observer's address serves as its token. It is removed at the end because the lambda
    // refers to `posted`, a local of this test, and the default centre outlives the test.
    ZPNotificationCenter::defaultCenter().addObserver(
        &observer, ZPLayoutViewDidDeleteObjectNotification, nullptr,
        [&](const ZPNotification&) { ++posted; });
    auto a = std::make_shared<ZPObject>();
    auto b = std::make_shared<ZPObject>();
    {
        ZPLayoutView view;
        view.setDelegate(&delegate);
        view.addObject(a);
        view.addObject(b);
        view.selectObjectByExtendingSelection(a.get(), false);
        // A is both registered and selected, yet the view holds only one reference to it, so
        // selection owns nothing.
        QCOMPARE(a.use_count(), 2L);
        delegate.log.clear();
    }
    // Destroying the view releases both objects without asking the delegate or posting the delete
    // notification.
    QCOMPARE(a.use_count(), 1L);
    QCOMPARE(b.use_count(), 1L);
    QVERIFY(delegate.log.isEmpty());
    QCOMPARE(posted, 0);
    ZPNotificationCenter::defaultCenter().removeObserver(&observer);
}

void tst_ZPLayoutView::marksLieOutsideTheSelectedObject() {
    Canvas canvas;
    usePlainPalette(canvas.view);
    canvas.add("A", ZPMakeRect(10, 10, 100, 50), Qt::red);
    canvas.add("B", ZPMakeRect(200, 10, 50, 50), Qt::green);
    canvas.add("C", ZPMakeRect(10, 100, 50, 50), Qt::yellow);
    canvas.select("A");
    // Frame A runs from 10 to 110 across and 10 to 60 down, and every mark lies outside that
    // range.
    QImage image = canvas.view.grab().toImage();

    COMPARE_PIXEL(image, 150, 80, window);
    COMPARE_PIXEL(image, 225, 35, QColor(Qt::green)); // unselected: no marks
    // Nothing covers the selected object itself, so its label stays whole and legible.
    for (const QPoint p : {QPoint(10, 10), QPoint(11, 30), QPoint(50, 30), QPoint(109, 59)})
        COMPARE_PIXEL(image, p.x(), p.y(), QColor(Qt::red));
    // A 2-pixel outline just outside the frame.
    COMPARE_PIXEL(image, 8, 30, highlight);
    // With the outline in columns 8 and 9 and in 110 and 111, pixels 7 and 112 show the window.
    COMPARE_PIXEL(image, 9, 30, highlight);
    COMPARE_PIXEL(image, 110, 30, highlight);
    COMPARE_PIXEL(image, 111, 30, highlight);
    COMPARE_PIXEL(image, 30, 8, highlight);
    COMPARE_PIXEL(image, 30, 61, highlight);
    COMPARE_PIXEL(image, 7, 30, window);
    COMPARE_PIXEL(image, 112, 30, window);
    // Handles, 6 pixels square, outside the corners and the edges' midpoints: a dark
    // border, hollow inside while one object is selected.
    COMPARE_PIXEL(image, 4, 4, focus);
    COMPARE_PIXEL(image, 6, 6, QColor(Qt::white));
    COMPARE_PIXEL(image, 115, 64, focus);
    COMPARE_PIXEL(image, 113, 62, QColor(Qt::white));
    COMPARE_PIXEL(image, 60, 6, QColor(Qt::white));   // top middle
    COMPARE_PIXEL(image, 113, 35, QColor(Qt::white)); // right middle

    // With several selected, the first selected (the one the others are arranged to) has
    // filled handles.
    canvas.select("C");
    image = canvas.view.grab().toImage();
    COMPARE_PIXEL(image, 6, 6, highlight);
    COMPARE_PIXEL(image, 6, 96, QColor(Qt::white));
    // Taking the first out makes the next one the reference.
    canvas.select("B");
    // Taking A out leaves C first, so its handle fills and B's stays hollow.
    canvas.view.deselectObject(canvas["A"]);
    image = canvas.view.grab().toImage();
    COMPARE_PIXEL(image, 6, 96, highlight);
    COMPARE_PIXEL(image, 196, 6, QColor(Qt::white));
}

void tst_ZPLayoutView::marksLieOverEveryObject() {
    Canvas canvas;
    usePlainPalette(canvas.view);
    canvas.add("A", ZPMakeRect(10, 10, 100, 50), Qt::red);
    canvas.add("B", ZPMakeRect(60, 20, 100, 20), Qt::green);
    canvas.select("A");
    const QImage image = canvas.view.grab().toImage();
    // B, registered later, covers A where they overlap.
    COMPARE_PIXEL(image, 80, 30, QColor(Qt::green));
    COMPARE_PIXEL(image, 30, 30, QColor(Qt::red));
    // Column 110 is just right of A and inside B, which spans 60 to 160 and 20 to 40, so A's
    // outline is drawn over B.
    COMPARE_PIXEL(image, 110, 25, highlight); // A's outline, over B
}

void tst_ZPLayoutView::selectionBoxIsDrawnOverEverythingDuringABoxDrag() {
    Canvas canvas;
    usePlainPalette(canvas.view);
    canvas.add("A", ZPMakeRect(10, 10, 100, 50), Qt::red);
    canvas.add("B", ZPMakeRect(120, 10, 50, 50), Qt::green);
    canvas.select("A");
    // The press at (200, 100) misses both objects: A ends at 110 and B at 170, both at y 60.
    // Dragged to (50, 30), the box spans from 50 to 200 and from 30 to 100.
    canvas.view.mouseDown(ZPEvent::mouse(ZPMakePoint(200, 100), ZPCommandKeyMask));
    canvas.view.mouseDragged(ZPEvent::mouse(ZPMakePoint(50, 30)));
    QCOMPARE(canvas.view.dragOperation(), ZPDragSelect);

    QImage image = canvas.view.grab().toImage();
    // The box (50, 30, 150, 70) tints what lies under it.
    COMPARE_PIXEL(image, 70, 40, blend(highlight, 0.5, Qt::red));
    COMPARE_PIXEL(image, 140, 40, blend(highlight, 0.5, Qt::green));
    // No object lies under (150, 80), so the box tints the window colour itself.
    COMPARE_PIXEL(image, 150, 80, blend(highlight, 0.5, window));
    // Its 1-unit grey outline replaces everything, the object's colour too.
    COMPARE_PIXEL(image, 140, 30, grey);
    // The box ends at x 200, so column 199 is its right outline. Row 31, just below the top
    // outline, is tinted as usual.
    COMPARE_PIXEL(image, 199, 80, grey);
    COMPARE_PIXEL(image, 140, 31, blend(highlight, 0.5, Qt::green));

    // Released, the box is gone and what it met is selected.
    canvas.view.mouseUp(ZPEvent::mouse(ZPMakePoint(50, 30)));
    // A and B both meet the released box, so both end up selected.
    QCOMPARE(canvas.selection(), QString("A B"));
    image = canvas.view.grab().toImage();
    COMPARE_PIXEL(image, 150, 80, window);
    COMPARE_PIXEL(image, 199, 80, window);
}

void tst_ZPLayoutView::drawingIsDecidedByTheNodeFrame_data() {
    QTest::addColumn<ZPRect>("nodeFrame");
    QTest::addColumn<ZPRect>("area");
    QTest::addColumn<bool>("drawn");

    const ZPRect frame = ZPMakeRect(10, 10, 100, 50);
    QTest::newRow("overlapping") << frame << ZPMakeRect(100, 50, 50, 50) << true;
    // The frame runs from 10 to 110 and 10 to 60. An area that only touches an edge does not draw
    // the object, while one reaching 109.5 overlaps the last half unit and does.
    QTest::newRow("touching the right edge") << frame << ZPMakeRect(110, 0, 50, 100) << false;
    QTest::newRow("touching the bottom edge") << frame << ZPMakeRect(0, 60, 200, 50) << false;
    QTest::newRow("touching the left edge") << frame << ZPMakeRect(0, 0, 10, 100) << false;
    QTest::newRow("overlapping by a fraction") << frame << ZPMakeRect(109.5f, 0, 50, 100) << true;
    // An empty node frame is never drawn, even inside a large area.
    QTest::newRow("zero width") << ZPMakeRect(10, 10, 0, 50) << ZPMakeRect(0, 0, 200, 200) << false;
    QTest::newRow("negative height")
        << ZPMakeRect(10, 10, 50, -5) << ZPMakeRect(0, 0, 200, 200) << false;
}

void tst_ZPLayoutView::drawingIsDecidedByTheNodeFrame() {
    QFETCH(ZPRect, nodeFrame);
    QFETCH(ZPRect, area);
    QFETCH(bool, drawn);
    Canvas canvas;
    ZPObject* a = canvas.add("A", nodeFrame);
    canvas.select("A");
    // The delegate's own frame is elsewhere: only the view's copy counts.
    canvas.delegate.frames[a] = ZPMakeRect(0, 0, 400, 300);
    canvas.clearLogs();
    drawArea(canvas.view, area);
    // The delegate's log shows whether drawArea asked for A to be drawn.
    QCOMPARE(canvas.delegate.log, drawn ? QStringList({"draw A"}) : QStringList());
    if (drawn) {
        // The whole area is passed, not its intersection with the object.
        QVERIFY(ZPEqualRects(canvas.delegate.clipRects.at(0), area));
    }
}

void tst_ZPLayoutView::drawsInRegistrationOrder() {
    Canvas canvas;
    usePlainPalette(canvas.view);
    canvas.add("C", ZPMakeRect(10, 10, 50, 50), Qt::blue);
    canvas.add("A", ZPMakeRect(20, 20, 50, 50), Qt::red);
    canvas.add("B", ZPMakeRect(30, 30, 50, 50), Qt::green);
    // Removing and adding A again puts it after B, so the drawing order becomes C, B, A.
    canvas.view.removeObject(canvas["A"]);
    canvas.view.addObject(canvas.objects["A"]);
    ZPObject* loose = canvas.make("L", ZPMakeRect(200, 200, 50, 50), Qt::yellow);
    canvas.view.selectObjectByExtendingSelection(loose, false);
    canvas.clearLogs();

    const QImage image = drawArea(canvas.view, ZPMakeRect(0, 0, 400, 300));
    // (45, 45) lies in all three frames, which start at 10, 20 and 30 and are 50 wide.
    QCOMPARE(canvas.delegate.log, QStringList({"draw C", "draw B", "draw A"}));
    COMPARE_PIXEL(image, 45, 45, QColor(Qt::red)); // drawn last, on top
    // A selected object that is not registered is neither drawn nor marked.
    COMPARE_PIXEL(image, 220, 220, window);
}

void tst_ZPLayoutView::withoutDelegateOnlyTheBackgroundIsDrawn() {
    ZPLayoutView view;
    usePlainPalette(view);
    view.resize(100, 100);
    auto a = std::make_shared<ZPObject>();
    view.addObject(a);
    view.selectObjectByExtendingSelection(a.get(), false);
    // A is selected, but with no delegate nothing draws it and no marks show, even around its zero
    // frame at the origin.
    const QImage image = view.grab().toImage();
    COMPARE_PIXEL(image, 0, 0, window);
    COMPARE_PIXEL(image, 50, 50, window);
}

namespace {

// A canvas that records the regions Qt asks it to paint.
class PaintRecordingView : public RecordingView {
public:
    // The region of every paint event Qt delivered, in order.
    std::vector<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted.push_back(event->region());
        RecordingView::paintEvent(event);
    }
};

// Unlike Canvas, this view is shown on screen, so real paint events arrive and their regions can
// be inspected.
struct ShownCanvas {
    ZPScriptedLayoutDelegate delegate;
    PaintRecordingView view;
    std::vector<std::shared_ptr<ZPObject>> objects;

    ShownCanvas() {
        view.setDelegate(&delegate);
        view.resize(400, 300);
    }
    ZPObject* add(const QString& name, const ZPRect& frame) {
        objects.push_back(std::make_shared<ZPObject>());
        ZPObject* object = objects.back().get();
        delegate.names[object] = name;
        delegate.frames[object] = frame;
        view.addObject(objects.back());
        return object;
    }
    // Returns false if the window is never exposed. Pending events, including the first full
    // paint, are processed before the logs are cleared, so tests see only what follows.
    bool show() {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        QCoreApplication::processEvents();
        view.painted.clear();
        delegate.log.clear();
        return true;
    }
    void pressKey(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key to the view's handler immediately, inside an event handler as
        // a real press would be.
        QApplication::sendEvent(&view, &event);
    }
};

} // namespace

void tst_ZPLayoutView::invalidationReachesQtAsAFewRectangles() {
    // Eighty objects scattered over the canvas, all selected and moved at once: Qt is
    // handed a few rectangles, and they still cover every old and new frame.
    ShownCanvas canvas;
    std::vector<ZPObject*> all;
    for (int i = 0; i < 80; ++i)
        all.push_back(canvas.add(QString::number(i), ZPMakeRect(float(i % 10) * 38 + 5,
                                                                float(i / 10) * 36 + 5, 20, 15)));
    QVERIFY(canvas.show());

    // Outside an event handler: handed over once control is back in the event loop.
    canvas.view.setSelectedObjects(all);
    // QTRY_VERIFY keeps processing events until paint events arrive or its timeout ends.
    QTRY_VERIFY(!canvas.view.painted.empty());
    QVERIFY(canvas.view.painted.back().rectCount() <= 4);

    canvas.view.painted.clear();
    canvas.pressKey(Qt::Key_Right);
    QTRY_VERIFY(!canvas.view.painted.empty());
    QRegion painted;
    for (const QRegion& region : canvas.view.painted) {
        QVERIFY(region.rectCount() <= 4);
        painted += region;
    }
    for (ZPObject* object : all) {
        const ZPRect now = canvas.view.nodeFrameForObject(object);
        // The right arrow moved each object one unit, so its old frame is the current one shifted
        // left by 1. The union of old and new frames, rounded out to whole pixels, must lie within
        // what was painted.
        const QRect before = ZPQRectFromRect(ZPOffsetRect(now, -1, 0)).toAlignedRect();
        QVERIFY(painted.contains(before.united(ZPQRectFromRect(now).toAlignedRect())));
    }
}

void tst_ZPLayoutView::paintingDrawsOnlyWhatTheRegionMeets() {
    // Two objects in opposite corners move; the one between them is not drawn again.
    ShownCanvas canvas;
    ZPObject* x = canvas.add("X", ZPMakeRect(10, 10, 20, 20));
    canvas.add("M", ZPMakeRect(180, 130, 20, 20));
    ZPObject* y = canvas.add("Y", ZPMakeRect(350, 250, 20, 20));
    // Selected Y first, yet the redraw below follows the drawing order.
    canvas.view.setSelectedObjects({y, x});
    QVERIFY(canvas.show());

    canvas.pressKey(Qt::Key_Down);
    QTRY_VERIFY(!canvas.view.painted.empty());
    QStringList draws;
    // The log also holds frame requests, so only the draw entries are compared.
    for (const QString& entry : canvas.delegate.log)
        if (entry.startsWith("draw"))
            draws << entry;
    QCOMPARE(draws, QStringList({"draw X", "draw Y"})); // in drawing order
}

void tst_ZPLayoutView::referenceMarksAreRepaintedWhenTheReferenceChanges() {
    ShownCanvas canvas;
    ZPObject* a = canvas.add("A", ZPMakeRect(10, 10, 100, 50));
    ZPObject* c = canvas.add("C", ZPMakeRect(10, 100, 50, 50));
    canvas.view.setSelectedObjects({a});
    QVERIFY(canvas.show());
    // Whether any recorded paint region covers p.
    const auto paintedAt = [&canvas](QPoint p) {
        for (const QRegion& region : canvas.view.painted)
            if (region.contains(p))
                return true;
        return false;
    };
    // A becomes the reference: its handles fill, though A itself did not change.
    canvas.view.selectObjectByExtendingSelection(c, true);
    // (6, 6) lies in A's top-left handle.
    QTRY_VERIFY(paintedAt(QPoint(6, 6)));
    canvas.view.painted.clear();
    // With C gone, A is the only object selected and its handles turn hollow again, so that spot
    // must be repainted.
    canvas.view.deselectObject(c);
    QTRY_VERIFY(paintedAt(QPoint(6, 6)));
}

// QTEST_MAIN creates a QApplication, which widgets, grab() and shown windows need.
QTEST_MAIN(tst_ZPLayoutView)
#include "tst_ZPLayoutView.moc"
