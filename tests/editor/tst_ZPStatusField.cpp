// A status field draws its text as a label of the same size does, in any palette, enabled
// or not and in either direction; it widens for a longer text and never asks for a new
// layout when a text fits.
#include "ZPStatusField.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QtTest>

namespace {

// Where the text's pixels are: those unlike the top left one.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class tst_ZPStatusField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void drawsAsALabelDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("rightToLeft");
        // Right-to-left scripts are shaped a little differently by the two ways of drawing
        // text: the same place, not the same pixels.
        QTest::addColumn<bool>("samePixels");
        QTest::newRow("frame") << "X 120  Y 60  W 50  H 22" << false << true << false << true;
        QTest::newRow("dark") << "Pointer 150, 80" << true << true << false << true;
        QTest::newRow("disabled") << "2 controls selected" << false << false << false << true;
        QTest::newRow("right to left") << "No selection" << false << true << true << true;
        QTest::newRow("right-to-left text")
            << "\u05d0\u05d1\u05d2 12" << false << true << true << false;
        QTest::newRow("empty") << "" << false << true << false << true;
    }
    void drawsAsALabelDoes() {
        QFETCH(QString, text);
        QFETCH(bool, dark);
        QFETCH(bool, enabled);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, samePixels);
        ZPStatusField field;
        QLabel label;
        for (QWidget* widget : {static_cast<QWidget*>(&field), static_cast<QWidget*>(&label)}) {
            if (dark) {
                QPalette palette = widget->palette();
                palette.setColor(QPalette::Window, QColor(40, 40, 40));
                palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
                widget->setPalette(palette);
            }
            widget->setEnabled(enabled);
            widget->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            widget->setAutoFillBackground(true);
        }
        field.showText("a wider text than any of the rows");
        field.showText(text);
        label.setText(text);
        label.setFixedSize(field.size());
        const QImage drawn = field.grab().toImage(), expected = label.grab().toImage();
        if (samePixels)
            QCOMPARE(drawn, expected);
        else
            QCOMPARE(inkOf(drawn), inkOf(expected));
    }

    void widensOnlyForALongerText() {
        QWidget bar;
        ZPStatusField* field = new ZPStatusField(&bar);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        field->showText("X 1  Y 2");
        const int narrow = field->width();
        field->showText("X 1000  Y 2000  W 300  H 400");
        QVERIFY(field->width() > narrow);
        QVERIFY(field->width() >= field->fontMetrics().horizontalAdvance(field->text()));
        const int wide = field->width();
        field->showText("X 1  Y 2");
        QCOMPARE(field->width(), wide);
    }
};

QTEST_MAIN(tst_ZPStatusField)
#include "tst_ZPStatusField.moc"
