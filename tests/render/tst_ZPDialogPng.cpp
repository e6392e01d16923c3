// The PNG bytes of a drawn dialog read back as the same picture, without an alpha
// channel when the picture is opaque and with it otherwise.
#include "ZPDialogPng.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class tst_ZPDialogPng : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsTheSamePicture_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("opaque") << QColor(236, 236, 236) << QSize(97, 41) << false;
        QTest::newRow("one pixel") << QColor(Qt::black) << QSize(1, 1) << false;
        // Taller than one block of compressed output, so that it takes several chunks.
        QTest::newRow("large") << QColor(30, 60, 90) << QSize(1200, 900) << false;
        QTest::newRow("translucent") << QColor(10, 200, 30, 128) << QSize(40, 30) << true;
    }
    void readsBackAsTheSamePicture() {
        QFETCH(QColor, background);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(200, 40, 90));
            painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1));
            for (int x = 0; x < size.width(); x += 7)
                image.setPixelColor(x, x % size.height(), QColor(x % 256, 255 - x % 256, 77));
        }
        const QByteArray png = ZPDialogPng(image);
        QImage read;
        QVERIFY(read.loadFromData(png, "PNG"));
        QCOMPARE(read.hasAlphaChannel(), alpha);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
    }

    void aNullImageHasNoPng() { QVERIFY(ZPDialogPng(QImage()).isEmpty()); }
};

QTEST_MAIN(tst_ZPDialogPng)
#include "tst_ZPDialogPng.moc"
