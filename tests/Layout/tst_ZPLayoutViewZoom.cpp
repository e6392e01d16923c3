// The layout view at 50 % and 200 %: Qt's pointer positions reach the editing logic in
// units, so clicks hit what is drawn under them, the edge bands and handles keep their
// width on screen, and drags move and resize in whole units; painting and the pointer's
// shape follow.
#include "ZPTestCanvasGestures.h"
#include "ZPTestLayoutCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

const QColor window(255, 255, 255);

// A (10, 10, 100, 50) selected, on a canvas of 200 x 150 units shown at `zoom`.
struct ZoomedCanvas : Canvas {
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

    void send(QEvent::Type type, QPointF pixel, Qt::MouseButtons buttons = Qt::LeftButton) {
        ZPSendMouse(&view, type, pixel, buttons);
    }
    void drag(QPointF from, QPointF to) {
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, (from + to) / 2);
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
};

// Four controls of distinct colours on a canvas of 200 x 150 units at `zoom`, none on
// whole pixels at the zooms below 100 %.
struct ColouredCanvas : Canvas {
    explicit ColouredCanvas(float zoom) {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        view.setPalette(palette);
        add("red", ZPMakeRect(7, 9, 61, 33), QColor(Qt::red));
        add("green", ZPMakeRect(101, 13, 43, 57), QColor(Qt::green));
        add("blue", ZPMakeRect(21, 83, 87, 29), QColor(Qt::blue));
        add("yellow", ZPMakeRect(151, 97, 37, 41), QColor(Qt::yellow));
        view.setZoom(zoom);
        view.setCanvasSize(ZPMakeSize(200, 150));
        view.resize(int(std::ceil(200 * zoom)), int(std::ceil(150 * zoom)));
    }

    // What the screen shows: the view painted through its paint event into a device of
    // this pixel ratio.
    QImage shown(qreal ratio) {
        QImage image((QSizeF(view.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        view.render(&image);
        image.setDevicePixelRatio(1);
        return image;
    }

    // The canvas drawn one unit to a pixel, scaled to `size`.
    QImage expected(QSize size) {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(window);
        QPainter painter(&image);
        for (const auto& [name, object] : objects) {
            const ZPRect f = delegate.frames[object.get()];
            painter.fillRect(QRectF(f.x, f.y, f.width, f.height), delegate.colors[object.get()]);
        }
        painter.end();
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
};

// Whether every pixel of `actual` is the colour `expected` has there or next to it (the
// two round the controls' edges each their own way).
int pixelsOffTheScaledCanvas(const QImage& actual, const QImage& expected) {
    int off = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb colour = actual.pixel(x, y);
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near =
                        expected.valid(x + dx, y + dy) && expected.pixel(x + dx, y + dy) == colour;
            off += near ? 0 : 1;
        }
    }
    return off;
}

// The middle of the pixels of `colour`, in the image's pixels.
QPointF centreOfColour(const QImage& image, const QColor& colour) {
    double x = 0, y = 0;
    int count = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (image.pixel(px, py) == colour.rgb()) {
                x += px + 0.5;
                y += py + 0.5;
                ++count;
            }
    return count == 0 ? QPointF(-1, -1) : QPointF(x / count, y / count);
}

// The run of `colour` pixels starting at (x, y) and going right.
int runRight(const QImage& image, int x, int y, const QColor& colour) {
    int run = 0;
    while (image.valid(x + run, y) && image.pixel(x + run, y) == colour.rgb())
        ++run;
    return run;
}

QString bits(uint32_t flags) {
    QString text;
    for (const auto& [bit, letter] : {std::pair{ZPResizeLeft, 'L'}, std::pair{ZPResizeRight, 'R'},
                                      std::pair{ZPResizeTop, 'T'}, std::pair{ZPResizeBottom, 'B'}})
        if (flags & bit)
            text += QLatin1Char(letter);
    return text;
}

} // namespace

class tst_ZPLayoutViewZoom : public QObject {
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
        QTest::newRow("200%: right band, 3 pixels in") << 2.0f << QPointF(217, 60) << "resize"
                                                       << "R";
        QTest::newRow("200%: 5 pixels in moves") << 2.0f << QPointF(214, 60) << "move"
                                                 << "";
        QTest::newRow("200%: the right handle") << 2.0f << QPointF(224, 68) << "resize"
                                                << "R";
        QTest::newRow("200%: the top-left handle") << 2.0f << QPointF(15, 15) << "resize"
                                                   << "LT";
        // At 50 %, A covers pixels 5..54 x 5..29; its bands are 8 units wide.
        QTest::newRow("50%: inside") << 0.5f << QPointF(30, 15) << "move"
                                     << "";
        QTest::newRow("50%: right band, 3 pixels in") << 0.5f << QPointF(52, 15) << "resize"
                                                      << "R";
        QTest::newRow("50%: 5 pixels in moves") << 0.5f << QPointF(50, 15) << "move"
                                                << "";
        QTest::newRow("50%: the bottom handle") << 0.5f << QPointF(30, 32) << "resize"
                                                << "B";
        QTest::newRow("50%: beyond the handles") << 0.5f << QPointF(30, 37) << "select"
                                                 << "";
    }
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
        QTest::newRow("200%: an odd pixel is half a unit, not a move")
            << 2.0f << QPointF(100, 60) << QPointF(101, 61) << "10 10 100 50";
        QTest::newRow("200%: resize by the right band")
            << 2.0f << QPointF(217, 60) << QPointF(241, 60) << "10 10 110 50";
        QTest::newRow("200%: resize by the top-left handle")
            << 2.0f << QPointF(15, 15) << QPointF(35, 25) << "20 15 90 45";
        QTest::newRow("50%: move") << 0.5f << QPointF(30, 15) << QPointF(35, 20) << "20 20 100 50";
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
        QCOMPARE(image.pixelColor(221, 60), canvas.view.palette().color(QPalette::Highlight));
        QCOMPARE(image.pixelColor(222, 60), window);
    }

    // At every zoom and pixel ratio the canvas shows the controls scaled, the selection's
    // outline keeps its width on screen, and a click on a drawn control selects it.
    void drawsScaledAtEveryZoomAndRatio_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<qreal>("ratio");
        for (const float zoom : {0.25f, 0.33f, 0.5f, 0.67f, 0.75f, 1.5f, 2.0f})
            for (const qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%g%% at %gx", double(zoom) * 100, ratio) << zoom << ratio;
    }
    void drawsScaledAtEveryZoomAndRatio() {
        QFETCH(float, zoom);
        QFETCH(qreal, ratio);
        ColouredCanvas canvas(zoom);
        const QImage shown = canvas.shown(ratio);
        QCOMPARE(pixelsOffTheScaledCanvas(shown, canvas.expected(shown.size())), 0);

        for (const QString name : {"red", "green", "blue", "yellow"}) {
            ZPObject* object = canvas[name];
            const QPointF centre = centreOfColour(shown, canvas.delegate.colors[object]) / ratio;
            QVERIFY2(centre.x() >= 0, qPrintable(name + " is not drawn"));
            QTest::mouseClick(&canvas.view, Qt::LeftButton, {}, centre.toPoint());
            QCOMPARE(canvas.selection(), name);
        }

        // Yellow is selected: its outline, right of its frame and clear of the handles,
        // is as wide on screen as at 100 %.
        const ZPRect f = canvas.delegate.frames[canvas["yellow"]];
        const QImage marked = canvas.shown(ratio);
        const int row = int((double(f.y) + 6) * zoom * ratio);
        int x = int(double(ZPMaxX(f)) * zoom * ratio) - 1;
        const QColor highlight = canvas.view.palette().color(QPalette::Highlight);
        while (x < marked.width() && marked.pixel(x, row) != highlight.rgb())
            ++x;
        const int outline = runRight(marked, x, row, highlight);
        QVERIFY2(std::abs(outline - ZPLayoutView::outlineWidth * ratio) <= 1.0,
                 qPrintable(QString::number(outline)));
    }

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
        canvas.send(QEvent::MouseMove, pixel, Qt::NoButton);
        QTEST(int(canvas.view.cursor().shape()), "shape");
    }
};

QTEST_MAIN(tst_ZPLayoutViewZoom)
#include "tst_ZPLayoutViewZoom.moc"
