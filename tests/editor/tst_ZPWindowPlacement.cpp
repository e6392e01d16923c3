// Where windows open: a document's two windows and the inspector stay on the screen's free
// area at any scale, however many documents are open and however large the dialog, and the
// inspector opens beside the canvas rather than over it.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPWindowPlacement.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QScreen>
#include <QtTest>

namespace {

// A screen of 1920 × 1080 pixels less a panel of 30, seen at a scale factor: the area
// in the device-independent pixels that windows are placed in.
QRect scaledArea(double scale, QPoint origin = QPoint(0, 0)) {
    return QRect(origin, QSize(int(1920 / scale), int(1050 / scale)));
}

// The frames of a contents window showing a dialog of `dialog`, with a menu bar, a tool
// bar and a status line, and of a hierarchy window.
const QSize kHeirarchyFrame(282, 448);
QSize contentsFrame(QSize dialog) {
    return dialog + QSize(16, 48 + 90);
}

// Whether an inspector of `size` could be anywhere in `area` without covering `canvas`.
bool roomBeside(const QRect& area, QSize size, const QRect& canvas) {
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += 4)
        for (int x = area.left(); x + size.width() <= area.right() + 1; x += 4)
            if (!QRect(QPoint(x, y), size).intersects(canvas))
                return true;
    return false;
}

} // namespace

class tst_ZPWindowPlacement : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void documentWindowsStayOnTheScreen_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<int>("index");
        const std::pair<const char*, QSize> dialogs[] = {{"320 x 240", QSize(320, 240)},
                                                         {"4096 x 4096", QSize(4096, 4096)}};
        const std::pair<const char*, QRect> areas[] = {
            {"scale 1", scaledArea(1)},
            {"scale 1.5", scaledArea(1.5)},
            {"scale 2", scaledArea(2)},
            {"scale 2, second screen", scaledArea(2, QPoint(960, -200))}};
        for (const auto& [areaName, area] : areas)
            for (const auto& [dialogName, dialog] : dialogs)
                for (const int index : {0, 7, 8})
                    QTest::addRow("%s, %s, document %d", areaName, dialogName, index + 1)
                        << area << dialog << index;
    }
    void documentWindowsStayOnTheScreen() {
        QFETCH(QRect, area);
        QFETCH(QSize, dialog);
        QFETCH(int, index);
        const QSize contents = contentsFrame(dialog);
        const ZPDocumentWindowFrames frames =
            ZPPlaceDocumentWindows(area, kHeirarchyFrame, contents, index);
        QVERIFY2(area.contains(frames.heirarchy), "the hierarchy window leaves the screen");
        QVERIFY2(area.contains(frames.contents), "the contents window leaves the screen");
        // Sized down only as far as the area needs.
        QCOMPARE(frames.contents.size(), contents.boundedTo(area.size()));
        QCOMPARE(frames.heirarchy.size(), kHeirarchyFrame.boundedTo(area.size()));
        // Side by side wherever both fit, the first document near the top left.
        if (kHeirarchyFrame.width() + 3 * 16 + contents.width() <= area.width()) {
            QVERIFY(!frames.heirarchy.intersects(frames.contents));
            if (index == 0)
                QCOMPARE(frames.heirarchy.topLeft(), area.topLeft() + QPoint(16, 16));
        }
    }

    void inspectorOpensBesideTheCanvas_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("heirarchy");
        QTest::addColumn<QRect>("contents");
        QTest::addColumn<QSize>("inspector");
        QTest::addColumn<QPoint>("expected"); // (-1, -1): anywhere clear of the canvas
        const QSize inspector(300, 520);
        QTest::newRow("scale 1: right of the canvas")
            << scaledArea(1) << QRect(16, 16, 282, 448) << QRect(314, 16, 336, 378) << inspector
            << QPoint(666, 16);
        QTest::newRow("scale 2: no room at the right, none at the left")
            << scaledArea(2) << QRect(16, 16, 282, 448) << QRect(314, 16, 336, 378) << inspector
            << QPoint(-1, -1);
        QTest::newRow("scale 2: left of the list, as high as fits")
            << scaledArea(2) << QRect(330, 16, 282, 448) << QRect(628, 16, 316, 300) << inspector
            << QPoint(14, 5);
        QTest::newRow("scale 2: a wide canvas, the right edge")
            << scaledArea(2) << QRect(16, 16, 200, 200) << QRect(232, 16, 400, 200)
            << QSize(300, 280) << QPoint(-1, -1);
        QTest::newRow("no document: top right")
            << scaledArea(1) << QRect() << QRect() << inspector << QPoint(1920 - 16 - 300, 16);
    }
    void inspectorOpensBesideTheCanvas() {
        QFETCH(QRect, area);
        QFETCH(QRect, heirarchy);
        QFETCH(QRect, contents);
        QFETCH(QSize, inspector);
        QFETCH(QPoint, expected);
        const QRect placed(ZPPlaceInspector(area, inspector, heirarchy, contents), inspector);
        QVERIFY(area.contains(placed));
        if (expected != QPoint(-1, -1))
            QCOMPARE(placed.topLeft(), expected);
        if (roomBeside(area, inspector, contents))
            QVERIFY2(!placed.intersects(contents), "the inspector covers the canvas");
    }

    // Real windows: a ninth document with a dialog larger than the screen opens whole on it.
    void realWindowsOpenOnTheScreen() {
        ZPScriptedDocumentController documents;
        std::vector<ZPZervDialogEditorDocument*> opened;
        for (int i = 0; i < 9; ++i) {
            const int side = i == 8 ? 4096 : 320;
            const ZPBounds bounds{0, 0, int16_t(side), int16_t(side)};
            opened.push_back(documents.open(ZPWriteTestFile(dir, QStringLiteral("d%1.zerv").arg(i),
                                                            ZPMakeDialogFile(bounds, {}))));
            QVERIFY(opened.back());
        }
        for (ZPZervDialogEditorDocument* d : opened) {
            d->showWindows();
            QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
            const QRect area = d->contentsWindow()->screen()->availableGeometry();
            QVERIFY(area.contains(d->contentsWindow()->frameGeometry()));
            QVERIFY(area.contains(d->heirarchyWindow()->frameGeometry()));
        }
        QCOMPARE(opened.back()->contentsWindow()->canvas()->size(), QSize(4096, 4096));
    }

    // The inspector, shown once a document is open, leaves its canvas clear.
    void realInspectorLeavesTheCanvasClear() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        auto* d = documents.open(
            ZPWriteTestFile(dir, "i.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 240, 320}, {})));
        QVERIFY(d);
        d->showWindows();
        QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
        controller.applicationDidFinishLaunching();
        QWidget* panel = ZPInspector::defaultInspector()->panel();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const QRect area = panel->screen()->availableGeometry();
        QVERIFY(area.contains(panel->frameGeometry()));
        if (roomBeside(area, panel->frameGeometry().size(), d->contentsWindow()->frameGeometry()))
            QVERIFY(!panel->frameGeometry().intersects(d->contentsWindow()->frameGeometry()));
        panel->hide();
    }
};

QTEST_MAIN(tst_ZPWindowPlacement)
#include "tst_ZPWindowPlacement.moc"
