// The picture the rendering library draws without the editor is the canvas's own:
// zervtag render shows a dialog exactly as the editor does.
#include "ZPContentsWindow.h"
#include "ZPDialogEditLayer.h"
#include "ZPDialogRenderer.h"
#include "ZPLayoutView.h"
#include "ZPTestFiles.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QImage>
#include <QScreen>
#include <QtTest>

class tst_ZPCanvasPicture : public QObject {
    Q_OBJECT

private slots:
    void theRendererDrawsWhatTheCanvasShows_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("zerv") << QStringLiteral(ZP_EXAMPLES_DIR "/login.zerv");
        QTest::newRow("zrv2") << QStringLiteral(ZP_EXAMPLES_DIR "/options.zrv2");
    }
    void theRendererDrawsWhatTheCanvasShows() {
        QFETCH(QString, file);
        auto document = std::make_shared<ZPZervDialogEditorDocument>();
        QVERIFY(document->readFromData(ZPReadTestFile(file), nullptr));
        const QImage picture = ZPDialogRenderer::render(document->model());
        QVERIFY(!picture.isNull());
        document->makeWindowControllers();
        const QImage canvas =
            document->layoutView()->grab().toImage().convertToFormat(picture.format());
        document->close();
        QCOMPARE(canvas, picture);
    }

    // On screen, the controls the canvas keeps under the marks of a click are the ones it
    // drew: once the selection is gone, the picture is the renderer's to the pixel.
    void theShownCanvasKeepsThePictureThroughSelectionChanges_data() {
        theRendererDrawsWhatTheCanvasShows_data();
    }
    void theShownCanvasKeepsThePictureThroughSelectionChanges() {
        QFETCH(QString, file);
        auto document = std::make_shared<ZPZervDialogEditorDocument>();
        QVERIFY(document->readFromData(ZPReadTestFile(file), nullptr));
        const QImage picture = ZPDialogRenderer::render(document->model());
        document->makeWindowControllers();
        ZPContentsWindow* window = document->contentsWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto settle = [] {
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        };
        settle();
        for (const ZPZervControlRef& control : document->model().controls()) {
            document->editLayer()->setSelection({control.get()});
            settle();
        }
        document->editLayer()->setSelection({});
        settle();
        ZPLayoutView* canvas = document->layoutView();
        const QPoint at = canvas->mapTo(window, QPoint());
        const QImage shown =
            window->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), picture.width(), picture.height())
                .toImage()
                .convertToFormat(picture.format());
        document->close();
        QCOMPARE(shown, picture);
    }
};

QTEST_MAIN(tst_ZPCanvasPicture)
#include "tst_ZPCanvasPicture.moc"
