// Snapping of move and resize drags on the layout view: to the grid, to the edges and
// centres of another object and of the canvas (smart guides), neither with Alt, never for
// arrow keys; the guides drawn while the drag lasts.
#include "ZPTestCanvasGestures.h"
#include "ZPTestLayoutCanvas.h"
#include "ZPTestMetaTypes.h"

#include <QtTest>

namespace {

const QColor window(255, 255, 255);
const QColor guide(230, 0, 140);

// M (100, 100, 40, 20) is dragged; N (210, 50, 60, 30) stands still; the canvas is
// 400 x 300.
struct SnapCanvas : Canvas {
    SnapCanvas() {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        view.setPalette(palette);
        add("M", ZPMakeRect(100, 100, 40, 20), Qt::red);
        add("N", ZPMakeRect(210, 50, 60, 30), Qt::green);
    }
};

QString guidesText(const std::vector<ZPGuide>& guides) {
    QStringList list;
    for (const ZPGuide& g : guides)
        list << QStringLiteral("%1 %2 %3..%4")
                    .arg(g.vertical ? "x" : "y")
                    .arg(double(g.position))
                    .arg(double(g.from))
                    .arg(double(g.to));
    return list.join(", ");
}

} // namespace

class tst_ZPSnapping : public QObject {
    Q_OBJECT

private slots:
    void dragsSnap_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<ZPPoint>("from");
        QTest::addColumn<ZPPoint>("delta");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("guides");

        const ZPPoint inside = ZPMakePoint(120, 110);    // M's move area
        const ZPPoint rightBand = ZPMakePoint(139, 110); // M's right edge band
        const ZPPoint corner = ZPMakePoint(143, 123);    // M's bottom-right handle
        QTest::newRow("no snapping") << "" << inside << ZPMakePoint(7, 3) << "107 103 40 20"
                                     << "";
        QTest::newRow("grid: the top-left corner")
            << "grid 8" << inside << ZPMakePoint(7, 3) << "104 104 40 20"
            << "";
        QTest::newRow("grid: a short move goes to the nearest line")
            << "grid 8" << inside << ZPMakePoint(-3, -5) << "96 96 40 20"
            << "";
        QTest::newRow("guides: right edge to a left edge")
            << "guides" << inside << ZPMakePoint(67, 0) << "170 100 40 20"
            << "x 210 50..120";
        QTest::newRow("guides: centre to centre, bottom to bottom")
            << "guides" << inside << ZPMakePoint(118, -38) << "220 60 40 20"
            << "x 240 50..80, y 80 210..270";
        QTest::newRow("guides: the canvas's left edge")
            << "guides" << inside << ZPMakePoint(-97, 0) << "0 100 40 20"
            << "x 0 0..300";
        // F (900, 700, 50, 20) lies far from where the drag started.
        QTest::newRow("guides: a far object's line, met after a long drag")
            << "guides far" << inside << ZPMakePoint(797, 500) << "900 600 40 20"
            << "x 900 600..720";
        QTest::newRow("guides: out of reach")
            << "guides" << inside << ZPMakePoint(65, 0) << "165 100 40 20"
            << "";
        QTest::newRow("guides: Alt suspends them")
            << "guides alt" << inside << ZPMakePoint(67, 0) << "167 100 40 20"
            << "";
        QTest::newRow("guides before the grid, the grid on the other axis")
            << "guides grid 8" << inside << ZPMakePoint(67, 3) << "170 104 40 20"
            << "x 210 50..124";
        QTest::newRow("resize: the moving edge to a guide")
            << "guides" << rightBand << ZPMakePoint(69, 0) << "100 100 110 20"
            << "x 210 50..120";
        QTest::newRow("resize: the moving edge to the grid")
            << "grid 8" << rightBand << ZPMakePoint(8, 0) << "100 100 44 20"
            << "";
        QTest::newRow("resize by a corner handle: both edges to the grid")
            << "grid 8" << corner << ZPMakePoint(7, 10) << "100 100 44 28"
            << "";
    }
    void dragsSnap() {
        QFETCH(QString, rules);
        QFETCH(ZPPoint, from);
        QFETCH(ZPPoint, delta);
        SnapCanvas canvas;
        const QStringList words = rules.split(' ', Qt::SkipEmptyParts);
        canvas.view.setUsesSmartGuides(words.contains("guides"));
        canvas.view.setSnapsToGrid(words.contains("grid"));
        if (words.contains("grid"))
            canvas.view.setGridStep(words.at(words.indexOf("grid") + 1).toFloat());
        if (words.contains("far"))
            canvas.add("F", ZPMakeRect(900, 700, 50, 20));
        canvas.select("M");
        dragBy(canvas.view, from, delta, words.contains("alt") ? ZPAlternateKeyMask : 0);
        QTEST(rectText(canvas.delegate.frames[canvas["M"]]), "frame");
        QTEST(guidesText(canvas.view.activeGuides()), "guides");
        canvas.view.mouseUp(ZPEvent::mouse(ZPPoint{}));
        QCOMPARE(guidesText(canvas.view.activeGuides()), QString());
    }

    // Between two neighbours level with it, a moved object whose gaps to them nearly match
    // goes to the middle, with a hint across each gap.
    void equalGapsBetweenNeighbours() {
        SnapCanvas canvas;
        canvas.add("L", ZPMakeRect(20, 100, 30, 20));
        canvas.add("R", ZPMakeRect(200, 103, 30, 14));
        canvas.view.setUsesSmartGuides(true);
        canvas.select("M");
        dragBy(canvas.view, ZPMakePoint(120, 110), ZPMakePoint(3, 0)); // gaps 53 and 57
        QCOMPARE(rectText(canvas.delegate.frames[canvas["M"]]), QString("105 100 40 20"));
        QCOMPARE(guidesText(canvas.view.activeGuides()),
                 QString("y 100 20..145, y 110 20..230, y 120 20..145, "
                         "y 110 50..105, y 110 145..200"));
        canvas.view.mouseDragged(ZPEvent::mouse(ZPMakePoint(133, 110), 0, 10, 0)); // 63, 47
        QCOMPARE(rectText(canvas.delegate.frames[canvas["M"]]), QString("113 100 40 20"));
    }

    void arrowKeysNeverSnap() {
        SnapCanvas canvas;
        canvas.view.setSnapsToGrid(true);
        canvas.view.setUsesSmartGuides(true);
        canvas.select("M");
        canvas.view.keyDown(ZPEvent::key(ZPRightArrowKeyCode));
        QCOMPARE(rectText(canvas.delegate.frames[canvas["M"]]), QString("101 100 40 20"));
        QVERIFY(canvas.view.activeGuides().empty());
    }

    // The pointer keeps its distance to the snapped selection: moving on out of reach lets
    // the selection follow the pointer exactly again.
    void snappedDragFollowsThePointerAgain() {
        SnapCanvas canvas;
        canvas.view.setUsesSmartGuides(true);
        canvas.select("M");
        dragBy(canvas.view, ZPMakePoint(120, 110), ZPMakePoint(67, 0)); // snapped to 170
        canvas.view.mouseDragged(ZPEvent::mouse(ZPMakePoint(167, 110), 0, -20, 0));
        QCOMPARE(rectText(canvas.delegate.frames[canvas["M"]]), QString("147 100 40 20"));
        QVERIFY(canvas.view.activeGuides().empty());
    }

    void guidesAreDrawnDuringTheDragOnly() {
        SnapCanvas canvas;
        canvas.view.setUsesSmartGuides(true);
        canvas.select("M");
        dragBy(canvas.view, ZPMakePoint(120, 110), ZPMakePoint(67, 0));
        QImage image = canvas.view.grab().toImage();
        // The guide at x = 210 between N (down to 80) and M (from 100), where nothing else is.
        QCOMPARE(image.pixelColor(210, 90), guide);
        QCOMPARE(image.pixelColor(209, 90), window);
        QCOMPARE(image.pixelColor(211, 90), window);
        canvas.view.mouseUp(ZPEvent::mouse(ZPMakePoint(187, 110)));
        image = canvas.view.grab().toImage();
        QCOMPARE(image.pixelColor(210, 90), window);
    }
};

QTEST_MAIN(tst_ZPSnapping)
#include "tst_ZPSnapping.moc"
