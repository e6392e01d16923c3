// The picture the rendering library draws without the editor is the canvas's own:
// zervtag render shows a dialog exactly as the editor does.
#include "ZPContentsWindow.h"
#include "ZPDialogRenderer.h"
#include "ZPLayoutView.h"
#include "ZPTestFiles.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QImage>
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
};

QTEST_MAIN(tst_ZPCanvasPicture)
#include "tst_ZPCanvasPicture.moc"
