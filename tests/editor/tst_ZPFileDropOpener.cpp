// Dropping files on any window opens them, an open one is brought forward, and drags
// without local files are left to the widgets.
#include "ZPFileDropOpener.h"
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include <QMimeData>
#include <QUrl>
#include <QtTest>

namespace {

// Sends the drag's enter and drop to `target`; answers whether both were accepted.
bool dropOn(QWidget* target, const QList<QUrl>& urls, const QString& text = QString()) {
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

} // namespace

class tst_ZPFileDropOpener : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void droppedFilesOpen() {
        ZPScriptedDocumentController documents;
        ZPFileDropOpener opener;
        const QString first =
            ZPWriteTestFile(dir, "first.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 50, 80}, {}));
        const QString second = ZPWriteTestFile(
            dir, "second.zrv2", ZPMakeDialogFile(ZPBounds{0, 0, 60, 90}, {}, ZPSignatureZrv2));
        auto* open = documents.open(first);
        QVERIFY(open);
        open->showWindows();
        QVERIFY(open->contentsWindow()->acceptDrops());

        // On the canvas, deep inside a window: the open file comes forward, the other opens.
        QVERIFY(
            dropOn(open->layoutView(), {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
        QTRY_COMPARE(documents.controller.documents().size(), size_t(2));
        QVERIFY(documents.controller.documentForFileName(second));
        QCOMPARE(documents.controller.currentDocument(),
                 documents.controller.documentForFileName(second).get());

        // On the inspector, whose fields would otherwise take the drop as text.
        const QString third =
            ZPWriteTestFile(dir, "third.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 10, 10}, {}));
        ZPInspector::defaultInspector()->showWindow();
        QWidget* panel = ZPInspector::defaultInspector()->panel();
        QVERIFY(panel->acceptDrops());
        QVERIFY(dropOn(panel, {QUrl::fromLocalFile(third)}));
        QTRY_VERIFY(documents.controller.documentForFileName(third));
        panel->hide();
        QVERIFY(documents.errors.isEmpty());
    }

    void otherDragsPassOn() {
        ZPScriptedDocumentController documents;
        ZPFileDropOpener opener;
        QStringList opened;
        opener.open = [&opened](const QStringList& paths) { opened << paths; };
        QWidget window;
        window.show();
        QVERIFY(window.acceptDrops());
        QVERIFY(!dropOn(&window, {}, QStringLiteral("some text")));
        QVERIFY(!dropOn(&window, {QUrl(QStringLiteral("https://example.org/a.zerv"))}));
        QCoreApplication::processEvents();
        QVERIFY(opened.isEmpty());
        // Only the local files of a mixed drag.
        QVERIFY(dropOn(&window, {QUrl(QStringLiteral("https://example.org/a.zerv")),
                                 QUrl::fromLocalFile(QStringLiteral("/tmp/b.zerv"))}));
        QTRY_COMPARE(opened, QStringList({"/tmp/b.zerv"}));
    }
};

QTEST_MAIN(tst_ZPFileDropOpener)
#include "tst_ZPFileDropOpener.moc"
