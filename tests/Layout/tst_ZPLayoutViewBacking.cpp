// The shown canvas keeps its objects as painted: a change of the selection repaints the
// marks without drawing an object again, and the picture stays exactly the one a canvas
// that never kept anything paints, through every kind of change that alters the objects.
#include "ZPCanvasBackingImage.h"
#include "ZPTestCanvasGestures.h"
#include "ZPTestLayoutCanvas.h"

#include <QScreen>
#include <QtTest>

namespace {

// Thirty overlapping objects of several colours, every one under the marks of the others.
void addCrowd(Canvas& canvas) {
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int i = 0; i < 30; ++i)
        canvas.add(QStringLiteral("o%1").arg(i),
                   ZPMakeRect(float(20 + 7 * (i % 10)), float(20 + 9 * (i / 10)), 40, 30),
                   colours[i % 5]);
}

// A canvas never shown, holding the same objects with the same looks and selection: it
// paints everything directly.
QImage pictureOfTwin(Canvas& canvas, qreal ratio) {
    Canvas twin;
    twin.view.setPalette(canvas.view.palette());
    twin.view.setShowsGrid(canvas.view.showsGrid());
    for (ZPObject* object : canvas.view.registeredObjects()) {
        const QString name = canvas.delegate.name(object);
        twin.add(name, canvas.view.nodeFrameForObject(object), canvas.delegate.colors[object]);
    }
    for (ZPObject* object : canvas.view.selectedObjects())
        twin.select(canvas.delegate.name(object));
    QImage image((QSizeF(canvas.view.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    twin.view.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

int objectsDrawn(const Canvas& canvas) {
    return int(canvas.delegate.log.filter(QStringLiteral("draw ")).size());
}

struct ShownCanvas : Canvas {
    ShownCanvas() {
        addCrowd(*this);
        select("o12");
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qFatal("the canvas is not shown");
        QCoreApplication::processEvents();
    }
    // What the screen shows once the pending repaints are done.
    QImage screen() {
        // The view hands its invalidation to Qt from the event loop, and Qt paints on a
        // later turn.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

// Records the font and pen each object is drawn with.
struct PainterRecorder : ZPScriptedLayoutDelegate {
    std::vector<QFont> fonts;
    std::vector<QColor> pens;
    void drawObjectClipRect(ZPObject* object, const ZPRect& clipRect, QPainter& painter) override {
        fonts.push_back(painter.font());
        pens.push_back(painter.pen().color());
        ZPScriptedLayoutDelegate::drawObjectClipRect(object, clipRect, painter);
    }
};

} // namespace

class tst_ZPLayoutViewBacking : public QObject {
    Q_OBJECT

private slots:
    // Each change, made on a shown canvas that has painted once: the screen shows what a
    // canvas painting everything anew shows, and a change of the selection alone draws no
    // object.
    void theScreenIsWhatAFreshPaintShows_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("marksOnly");
        QTest::newRow("click another") << "click another" << true;
        QTest::newRow("shift-click another") << "shift-click another" << true;
        QTest::newRow("click the background") << "click the background" << true;
        QTest::newRow("select several") << "select several" << true;
        QTest::newRow("selection box") << "selection box" << true;
        // Nothing shows the focus: gaining and losing it draws nothing again.
        QTest::newRow("focus in and out") << "focus" << true;
        QTest::newRow("move the selected") << "move the selected" << false;
        QTest::newRow("recolour one under the marks") << "recolour" << false;
        QTest::newRow("remove one") << "remove" << false;
        QTest::newRow("add one") << "add" << false;
        QTest::newRow("show the grid") << "grid" << false;
        QTest::newRow("new palette") << "palette" << false;
    }
    void theScreenIsWhatAFreshPaintShows() {
        QFETCH(QString, change);
        QFETCH(bool, marksOnly);
        ShownCanvas canvas;
        canvas.screen();
        canvas.clearLogs();
        ZPObject* selected = canvas["o12"];
        if (change == "click another") {
            QTest::mouseClick(&canvas.view, Qt::LeftButton, {}, QPoint(45, 40));
        } else if (change == "shift-click another") {
            QTest::mouseClick(&canvas.view, Qt::LeftButton, Qt::ShiftModifier, QPoint(120, 60));
        } else if (change == "click the background") {
            QTest::mouseClick(&canvas.view, Qt::LeftButton, {}, QPoint(300, 250));
        } else if (change == "select several") {
            canvas.view.setSelectedObjects({canvas["o3"], canvas["o14"], canvas["o25"]});
        } else if (change == "selection box") {
            ZPSendMouse(&canvas.view, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
            ZPSendMouse(&canvas.view, QEvent::MouseMove, QPointF(70, 50), Qt::LeftButton);
            canvas.screen();
            ZPSendMouse(&canvas.view, QEvent::MouseButtonRelease, QPointF(70, 50), Qt::NoButton);
        } else if (change == "focus") {
            for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
                QFocusEvent focus(type, Qt::TabFocusReason);
                QCoreApplication::sendEvent(&canvas.view, &focus);
                canvas.screen();
            }
        } else if (change == "move the selected") {
            const ZPRect moved = ZPOffsetRect(canvas.delegate.frames[selected], 13, 5);
            canvas.delegate.frames[selected] = moved;
            canvas.view.noteObjectChangedFrame(selected, moved);
        } else if (change == "recolour") {
            canvas.delegate.colors[canvas["o11"]] = Qt::magenta;
            canvas.view.noteObjectChangedFrame(canvas["o11"],
                                               canvas.delegate.frames[canvas["o11"]]);
        } else if (change == "remove") {
            canvas.view.removeObject(canvas["o13"]);
        } else if (change == "add") {
            canvas.add("new", ZPMakeRect(60, 30, 25, 25), Qt::darkGreen);
        } else if (change == "grid") {
            canvas.view.setShowsGrid(true);
        } else if (change == "palette") {
            QPalette palette = canvas.view.palette();
            palette.setColor(QPalette::Window, Qt::darkGray);
            canvas.view.setPalette(palette);
        }
        QCOMPARE(canvas.screen(), pictureOfTwin(canvas, 1.0));
        if (marksOnly)
            QCOMPARE(objectsDrawn(canvas), 0);
        else
            QVERIFY(objectsDrawn(canvas) > 0);
    }

    // At every pixel ratio, marks repainted over kept objects give the picture of a
    // direct paint.
    void keptObjectsMatchAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("%gx", ratio) << ratio;
    }
    void keptObjectsMatchAtEveryRatio() {
        QFETCH(qreal, ratio);
        ShownCanvas canvas;
        const auto shown = [&] {
            QImage image((QSizeF(canvas.view.size()) * ratio).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            canvas.view.render(&image);
            image.setDevicePixelRatio(1);
            return image;
        };
        shown();
        canvas.view.selectObjectByExtendingSelection(canvas["o5"], false);
        canvas.view.selectObjectByExtendingSelection(canvas["o27"], true);
        QCOMPARE(shown(), pictureOfTwin(canvas, ratio));
    }

    // Objects painted through an image (kept at 100 %, or zoomed) start with the font and
    // pen a painter on the view has, as when painted on the view itself.
    void objectsAreDrawnWithTheViewsFontAndPen_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<bool>("shown");
        QTest::newRow("100 %, not shown") << 1.0f << false;
        QTest::newRow("100 %, shown") << 1.0f << true;
        QTest::newRow("200 %") << 2.0f << true;
        QTest::newRow("50 %") << 0.5f << true;
    }
    void objectsAreDrawnWithTheViewsFontAndPen() {
        QFETCH(float, zoom);
        QFETCH(bool, shown);
        PainterRecorder delegate;
        ZPLayoutView view;
        view.setDelegate(&delegate);
        auto object = std::make_shared<ZPObject>();
        delegate.frames[object.get()] = ZPMakeRect(10, 10, 50, 20);
        delegate.colors[object.get()] = Qt::red;
        view.addObject(object);
        QFont font = view.font();
        font.setPointSize(font.pointSize() + 7);
        font.setItalic(true);
        view.setFont(font);
        QPalette palette = view.palette();
        palette.setColor(QPalette::WindowText, Qt::darkMagenta);
        view.setPalette(palette);
        view.setZoom(zoom);
        view.resize(200, 150);
        if (shown) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QCoreApplication::processEvents();
        }
        delegate.fonts.clear();
        delegate.pens.clear();
        view.grab();
        QVERIFY(!delegate.fonts.empty());
        for (size_t i = 0; i < delegate.fonts.size(); ++i) {
            QCOMPARE(delegate.fonts[i], font);
            QCOMPARE(delegate.pens[i], QColor(Qt::darkMagenta));
        }
    }

    // A scroll keeps the pixels still shown where they are on the canvas; what was not
    // asked for by the view itself is painted afresh.
    void theBackingImageFollowsTheShownPart() {
        ZPCanvasBackingImage backing;
        QVERIFY(backing.cover(QRect(0, 0, 64, 64), 1.0, QImage::Format_RGB32));
        backing.image().fill(Qt::white);
        backing.image().setPixelColor(20, 10, Qt::red);
        backing.noteValid(QRect(0, 0, 64, 64));

        QVERIFY(backing.cover(QRect(16, 8, 64, 64), 1.0, QImage::Format_RGB32));
        QCOMPARE(backing.covered(), QRect(16, 8, 64, 64));
        QCOMPARE(backing.image().pixelColor(4, 2), QColor(Qt::red));
        // Asked for by the view: the kept part is reused, the new part is painted.
        backing.noteRequested(QRect(16, 8, 64, 64));
        QCOMPARE(backing.staleTiles(QRegion(16, 8, 64, 64)),
                 QRegion(QRect(16, 8, 64, 64)) - QRegion(QRect(16, 8, 48, 56)));
        // Not asked for (an expose, a grab): everything is painted.
        QCOMPARE(backing.staleTiles(QRegion(16, 8, 8, 8)), QRegion(16, 8, 8, 8));
        // A change of the objects.
        backing.noteRequested(QRect(16, 8, 8, 8));
        backing.invalidate(QRect(17, 9, 2, 2));
        QCOMPARE(backing.staleTiles(QRegion(16, 8, 8, 8)), QRegion(16, 8, 8, 8));
    }

    void theBackingImageIsRefusedWhereItCannotMatch_data() {
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("covered");
        QTest::newRow("a screen at 2x") << QRect(0, 0, 1600, 1000) << 2.0 << true;
        QTest::newRow("a ratio the tiles cannot make whole") << QRect(0, 0, 64, 64) << 1.3 << false;
        QTest::newRow("nothing shown") << QRect() << 1.0 << false;
        // A 4096 x 4096 dialog at 800 % shown whole in a huge window.
        QTest::newRow("larger than the cap") << QRect(0, 0, 32768, 32768) << 1.0 << false;
    }
    void theBackingImageIsRefusedWhereItCannotMatch() {
        QFETCH(QRect, shown);
        QFETCH(qreal, ratio);
        ZPCanvasBackingImage backing;
        QTEST(backing.cover(shown, ratio, QImage::Format_RGB32), "covered");
        QVERIFY(backing.image().sizeInBytes() <= ZPCanvasBackingImage::maximumPixels * 4);
    }
};

QTEST_MAIN(tst_ZPLayoutViewBacking)
#include "tst_ZPLayoutViewBacking.moc"
