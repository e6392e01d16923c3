// The Arrange tool bar's drawn icons stand out from the window under light and dark
// palettes alike.
#include "ZPArrangeIcons.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QtTest>

class tst_ZPArrangeIcons : public QObject {
    Q_OBJECT
private slots:
    void linesContrastWithTheWindow_data();
    void linesContrastWithTheWindow();
};

void tst_ZPArrangeIcons::linesContrastWithTheWindow_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(43, 43, 43) << QColor(240, 240, 240);
}

void tst_ZPArrangeIcons::linesContrastWithTheWindow() {
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    const QPalette original = QApplication::palette();
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    QApplication::setPalette(palette);
    const QImage image = ZPArrangementIcon(ZPArrangement::AlignLeftEdges)
                             .pixmap(16)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QApplication::setPalette(original);

    // The edge the boxes align to runs down column 2, below the boxes' rows.
    const QColor line = image.pixelColor(2, 14);
    QVERIFY(line.alpha() > 200);
    QVERIFY2(qAbs(line.lightness() - window.lightness()) > 100,
             qPrintable(QStringLiteral("line %1 on window %2").arg(line.name(), window.name())));
}

QTEST_MAIN(tst_ZPArrangeIcons)
#include "tst_ZPArrangeIcons.moc"
