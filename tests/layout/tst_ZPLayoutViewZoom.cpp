// The layout view at 50 % and 200 %: Qt's pointer positions reach the editing logic in
// units, so clicks hit what is drawn under them, the edge bands and handles keep their
// width on screen, and drags move and resize in whole units; painting and the pointer's
// shape follow.
#include "ZPLayoutTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// The palette's Window colour, so paintsScaled can tell background pixels from A's red fill and
// from the selection outline.
const QColor window(255, 255, 255);

// A (10, 10, 100, 50) selected, on a canvas of 200 x 150 units shown at `zoom`.
struct ZoomedCanvas : Canvas {
    // The widget is sized to the canvas times the zoom, so one unit spans zoom pixels: at 2.0 the
    // view is 400 x 300 pixels, at 0.5 it is 100 x 75.
    explicit ZoomedCanvas(float zoom) {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        view.setPalette(palette);
        add("A", ZPMakeRect(10, 10, 100, 50), Qt::red);
        view.setZoom(zoom);
        view.setCanvasSize(ZPMakeSize(200, 150));
        view.resize(int(200 * zoom), int(150 * zoom));
        select("A");
    }

    // Presses and releases name the left button as the one that changed, moves name none; buttons
    // is what is held afterwards, so a release passes Qt::NoButton. sendEvent delivers at once, so
    // the view's state can be read as soon as this returns.
    void send(QEvent::Type type, QPointF pixel, Qt::MouseButtons buttons = Qt::LeftButton) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pixel, view.mapToGlobal(pixel), button, buttons, {});
        QApplication::sendEvent(&view, &e);
    }
    // Passes through the midpoint so the view gets two moves before the release; from (100, 60) to
    // (121, 81) the first move lands on (110.5, 70.5).
    void drag(QPointF from, QPointF to) {
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, (from + to) / 2);
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
};

// Letters come out in the fixed order L, R, T, B whatever the flags hold, so the top-left handle
// reads "LT"; no flags give an empty string.
QString bits(uint32_t flags) {
    QString text;
    for (const auto& [bit, letter] : {std::pair{ZPResizeLeft, 'L'}, std::pair{ZPResizeRight, 'R'},
                                      std::pair{ZPResizeTop, 'T'}, std::pair{ZPResizeBottom, 'B'}})
        if (flags & bit)
            text += QLatin1Char(letter);
    return text;
}

} // namespace

class TestZPLayoutViewZoom : public QObject {
    Q_OBJECT

private slots:
    void pressesAreInUnits_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("bits");

        // At 200 %, A covers pixels 20..219 x 20..119; its bands are 2 units wide.
        QTest::newRow("200%: inside") << 2.0f << QPointF(100, 60) << "move"
                                      << "";
        QTest::newRow("200%: just outside, clear of the handles")
            << 2.0f << QPointF(19, 60) << "select"
            << "";
        // 217 pixels is 108.5 units, 1.5 units inside A's right edge at 110 and so within the
        // 2-unit band.
        QTest::newRow("200%: right band, 3 pixels in") << 2.0f << QPointF(217, 60) << "resize"
                                                       << "R";
        // 214 pixels is 107 units, 3 units in and past the band, so the press moves A.
        QTest::newRow("200%: 5 pixels in moves") << 2.0f << QPointF(214, 60) << "move"
                                                 << "";
        // In units this is (112, 34): 2 units right of A's right edge, near its mid-height of 35.
        QTest::newRow("200%: the right handle") << 2.0f << QPointF(224, 68) << "resize"
                                                << "R";
        // In units this is (7.5, 7.5), outside A's top-left corner at (10, 10).
        QTest::newRow("200%: the top-left handle") << 2.0f << QPointF(15, 15) << "resize"
                                                   << "LT";
        // At 50 %, A covers pixels 5..54 x 5..29; its bands are 8 units wide.
        QTest::newRow("50%: inside") << 0.5f << QPointF(30, 15) << "move"
                                     << "";
        // 52 pixels is 104 units, 6 units inside the right edge at 110 and so within the 8-unit
        // band.
        QTest::newRow("50%: right band, 3 pixels in") << 0.5f << QPointF(52, 15) << "resize"
                                                      << "R";
        // 50 pixels is 100 units, 10 units in and past the band.
        QTest::newRow("50%: 5 pixels in moves") << 0.5f << QPointF(50, 15) << "move"
                                                << "";
        // In units this is (60, 64): 4 units below A's bottom edge at 60, halfway across A.
        QTest::newRow("50%: the bottom handle") << 0.5f << QPointF(30, 32) << "resize"
                                                << "B";
        // 37 pixels is 74 units, 14 units below A.
        QTest::newRow("50%: beyond the handles") << 0.5f << QPointF(30, 37) << "select"
                                                 << "";
    }
    // The operation is read straight after the press, before any move; resize flags are compared
    // only for a resize, and every other row expects an empty string.
    void pressesAreInUnits() {
        QFETCH(float, zoom);
        QFETCH(QPointF, pixel);
        ZoomedCanvas canvas(zoom);
        canvas.send(QEvent::MouseButtonPress, pixel);
        const ZPDragOperation operation = canvas.view.dragOperation();
        QTEST(QString(operation == ZPDragMove     ? "move"
                      : operation == ZPDragResize ? "resize"
                      : operation == ZPDragSelect ? "select"
                                                  : "none"),
              "state");
        QTEST(operation == ZPDragResize ? bits(canvas.view.flags()) : QString(), "bits");
    }

    void dragsAreInWholeUnits_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QString>("frame");

        QTest::newRow("200%: move")
            << 2.0f << QPointF(100, 60) << QPointF(121, 81) << "20 20 100 50";
        // One pixel is half a unit and the frame stays at (10, 10); the row above drags 21 pixels,
        // 10.5 units, and expects a move of 10.
        QTest::newRow("200%: an odd pixel is half a unit, not a move")
            << 2.0f << QPointF(100, 60) << QPointF(101, 61) << "10 10 100 50";
        // The pointer ends at 241 pixels, 120.5 units, and the right edge is expected at 120, a
        // width of 110.
        QTest::newRow("200%: resize by the right band")
            << 2.0f << QPointF(217, 60) << QPointF(241, 60) << "10 10 110 50";
        // The pointer goes 20 pixels right and 10 down, 10 and 5 units, so the left and top edges
        // go to 20 and 15 while the right and bottom edges stay at 110 and 60.
        QTest::newRow("200%: resize by the top-left handle")
            << 2.0f << QPointF(15, 15) << QPointF(35, 25) << "20 15 90 45";
        // At 50 % the 5-pixel drag is 10 units each way.
        QTest::newRow("50%: move") << 0.5f << QPointF(30, 15) << QPointF(35, 20) << "20 20 100 50";
        // 10 pixels down is 20 units, so the bottom edge goes from 60 to 80 and the height from 50
        // to 70.
        QTest::newRow("50%: resize by the bottom handle")
            << 0.5f << QPointF(30, 32) << QPointF(30, 42) << "10 10 100 70";
    }
    void dragsAreInWholeUnits() {
        QFETCH(float, zoom);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        ZoomedCanvas canvas(zoom);
        canvas.drag(from, to);
        QTEST(rectText(canvas.delegate.frames[canvas["A"]]), "frame");
    }

    // Deselected first so no outline covers the pixels checked; A's units 10 to 110 by 10 to 60
    // fill pixels 20..219 by 20..119, so pixels 19 and 220 must be background.
    void paintsScaled() {
        ZoomedCanvas canvas(2.0f);
        canvas.view.deselectAllObjects();
        QImage image = canvas.view.grab().toImage();
        QCOMPARE(image.size(), QSize(400, 300));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(219, 119), QColor(Qt::red));
        QCOMPARE(image.pixelColor(19, 60), window);
        QCOMPARE(image.pixelColor(220, 60), window);
        // The marks keep their size on screen: a 2-pixel outline.
        canvas.select("A");
        image = canvas.view.grab().toImage();
        // The outline lies outside A's right edge: pixel 221 has the palette's Highlight colour
        // and 222 is background again.
        QCOMPARE(image.pixelColor(221, 60), canvas.view.palette().color(QPalette::Highlight));
        QCOMPARE(image.pixelColor(222, 60), window);
    }

    // All at 200 %: the bottom band row is 118 pixels, 59 units, 1 unit inside A's bottom edge;
    // the top-right handle is (112, 7.5) in units, outside A's corner at (110, 10); the
    // empty-canvas row is (150, 125) in units, away from A.
    void pointerShapeFollowsHandlesAndBands_data() {
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<int>("shape");
        QTest::newRow("inside") << QPointF(100, 60) << int(Qt::ArrowCursor);
        QTest::newRow("right band") << QPointF(217, 60) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom band") << QPointF(100, 118) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left handle") << QPointF(15, 15) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right handle") << QPointF(224, 15) << int(Qt::SizeBDiagCursor);
        QTest::newRow("empty canvas") << QPointF(300, 250) << int(Qt::ArrowCursor);
    }
    void pointerShapeFollowsHandlesAndBands() {
        QFETCH(QPointF, pixel);
        ZoomedCanvas canvas(2.0f);
        // A move with no button held, a hover, after which the view's cursor shape is read.
        canvas.send(QEvent::MouseMove, pixel, Qt::NoButton);
        QTEST(int(canvas.view.cursor().shape()), "shape");
    }
};

// QTEST_MAIN creates the application object that the widget, its palette and grab need, where the
// other test files here use QTEST_APPLESS_MAIN.
QTEST_MAIN(TestZPLayoutViewZoom)
#include "tst_ZPLayoutViewZoom.moc"
