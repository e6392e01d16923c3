// Drawing controls by their type: what each kind looks like in pixels, and the one
// drawing cell that is replaced only when a control needs another class of cell.
#include "ZPControlCells.h"
#include "ZPControlRenderer.h"
#include "ZPDialogRenderer.h"
#include "ZPVisibleText.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include "ZPTestDialogFile.h"
#include "ZPTestMetaTypes.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <typeinfo>

namespace {

const ZPZervControl& makeControl(uint32_t tag, const std::string& text) {
    static std::vector<ZPZervControlRef> made; // alive for the whole test
    made.push_back(std::make_shared<ZPZervControl>(ZPControlRecord{}, text));
    made.back()->setTag(tag);
    made.back()->setFrame(ZPMakeRect(10, 10, 100, 30));
    return *made.back();
}

// The control drawn on a white 120 x 50 canvas.
QImage render(const ZPZervControl& c, QWidget& view) {
    QImage image(120, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    ZPControlRenderer::drawControl(c, c.frame(), painter, &view);
    painter.end();
    return image;
}

// How many pixels of `area` are darker than mid grey: a stand-in for "text is drawn".
int darkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

int whitePixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == qRgb(255, 255, 255);
    return n;
}

const char* cellClass() {
    ZPCell* cell = ZPControlRenderer::sharedCell();
    return cell ? typeid(*cell).name() : "none";
}

} // namespace

class tst_ZPControlRenderer : public QObject {
    Q_OBJECT

private:
    QWidget view;

private slots:
    void staticTextOverHalfTransparentGrey() {
        const QImage image = render(makeControl(ZPControlTypeStatic, ""), view);
        // Outside the control nothing is drawn.
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
        // Inside, white under grey at alpha 0.5: about 191; "Static Text" in dark letters.
        const QRgb inside = image.pixel(105, 35);
        QVERIFY2(qAbs(qGray(inside) - 191) <= 2, qPrintable(QString::number(qGray(inside))));
        QVERIFY(darkPixels(image, QRect(10, 10, 100, 30)) > 20);
    }

    void placeholderIsFramedFilledAndLabelled() {
        const ZPZervControl& c = makeControl(ZPControlTypeNew, "New Control");
        QCOMPARE(ZPControlRenderer::placeholderLabel(c), QStringLiteral("newc:New Control"));
        const QImage image = render(c, view);
        const QColor highlight = view.palette().color(QPalette::Highlight);
        // The middle is the highlight at alpha 0.75 over white; the label is white.
        const QColor mid = image.pixelColor(100, 35);
        QVERIFY(qAbs(mid.red() - int(highlight.red() * 0.75 + 255 * 0.25)) <= 3);
        QVERIFY(qAbs(mid.blue() - int(highlight.blue() * 0.75 + 255 * 0.25)) <= 3);
        QVERIFY(whitePixels(image, QRect(12, 12, 96, 26)) > 10);
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
    }

    void placeholderLabelUsesTheRecordsFirstFourBytes() {
        ZPZervControl& c = const_cast<ZPZervControl&>(makeControl(0, "t"));
        c.setTag(0x428E7A21); // 'B', 0x8E (e acute in the 8-bit encoding), 'z', '!'
        QCOMPARE(ZPControlRenderer::placeholderLabel(c), QString::fromUtf8("Béz!:t"));
        c.setTag(ZPFourCharCode('B', 'U', 'T', 'T')); // letter case matters: a placeholder
        QImage image = render(c, view);
        QVERIFY(whitePixels(image, QRect(12, 12, 96, 26)) > 10);
    }

    void passwordIsShownInTheClearLikeAnEditField() {
        const QImage edit = render(makeControl(ZPControlTypeEdit, "secret"), view);
        const QImage pass = render(makeControl(ZPControlTypePassword, "secret"), view);
        QCOMPARE(pass, edit);
        QVERIFY(darkPixels(edit, QRect(10, 10, 100, 30)) > 10);
    }

    void eachKindDrawsItsTextOrNot_data() {
        QTest::addColumn<uint32_t>("tag");
        QTest::addColumn<bool>("showsText");
        QTest::newRow("button title") << ZPControlTypeButton << true;
        QTest::newRow("edit field text") << ZPControlTypeEdit << true;
        QTest::newRow("static text") << ZPControlTypeStatic << true;
        QTest::newRow("stepper has none") << ZPControlTypeNumber << false;
    }
    void eachKindDrawsItsTextOrNot() {
        QFETCH(uint32_t, tag);
        QFETCH(bool, showsText);
        const QImage with = render(makeControl(tag, "Wxyz"), view);
        const QImage other = render(makeControl(tag, "Qrst"), view);
        QCOMPARE(with != other, showsText);
        QVERIFY(with != render(makeControl(ZPFourCharCode('x', 'x', 'x', 'x'), "Wxyz"), view));
    }

    // A button (shadowless square bezel) and a text field (square bezel) are flat square
    // boxes: the whole border, corners included, is one colour, the inside is one colour,
    // and nothing is drawn outside, where a style's rounded, shaded panels would differ.
    void buttonsAndTextFieldsAreSquareAndFlat_data() {
        QTest::addColumn<uint32_t>("tag");
        QTest::newRow("button") << ZPControlTypeButton;
        QTest::newRow("text field") << ZPControlTypeEdit;
        QTest::newRow("password field") << ZPControlTypePassword;
    }
    void buttonsAndTextFieldsAreSquareAndFlat() {
        QFETCH(uint32_t, tag);
        const QImage image = render(makeControl(tag, ""), view);
        const QRect frame(10, 10, 100, 30);
        const QRgb border = image.pixel(frame.topLeft());
        const QRgb inside = image.pixel(frame.center());
        QVERIFY(border != inside);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint p(x, y);
                const QRgb expected = !frame.contains(p) ? qRgb(255, 255, 255)
                                      : frame.adjusted(1, 1, -1, -1).contains(p) ? inside
                                                                                 : border;
                if (image.pixel(p) != expected)
                    QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(p), 0, 16)
                                         .arg(expected, 0, 16)));
            }
        }
    }

    // One cell serves every control; it is replaced only for a control that needs another
    // class, and the plain text cell must be exactly that class.
    void theSharedCellIsReplacedByClass() {
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const auto draw = [&](uint32_t tag) {
            ZPControlRenderer::drawControl(makeControl(tag, "x"), ZPMakeRect(0, 0, 40, 20), painter,
                                           &view);
        };
        draw(ZPControlTypeButton);
        const int made = ZPControlRenderer::cellsMade();
        ZPCell* button = ZPControlRenderer::sharedCell();
        QCOMPARE(cellClass(), typeid(ZPButtonCell).name());
        QCOMPARE(static_cast<ZPButtonCell*>(button)->bezelStyle(), 6);

        draw(ZPControlTypeButton); // a second button shares the cell
        QCOMPARE(ZPControlRenderer::sharedCell(), button);
        QCOMPARE(ZPControlRenderer::cellsMade(), made);

        draw(ZPControlTypeStatic); // a button cell is no plain text cell
        QCOMPARE(cellClass(), typeid(ZPCell).name());
        draw(ZPControlTypeStatic);
        QCOMPARE(ZPControlRenderer::cellsMade(), made + 1);

        draw(ZPFourCharCode('i', 'c', 'o', 'n')); // the placeholder leaves the cell alone
        QCOMPARE(cellClass(), typeid(ZPCell).name());
        QCOMPARE(ZPControlRenderer::cellsMade(), made + 1);

        draw(ZPControlTypeEdit);
        QCOMPARE(cellClass(), typeid(ZPTextFieldCell).name());
        draw(ZPControlTypePassword);
        QCOMPARE(ZPControlRenderer::cellsMade(), made + 2);
        draw(ZPControlTypeNumber);
        QCOMPARE(cellClass(), typeid(ZPStepperCell).name());
        draw(ZPControlTypeButton);
        QCOMPARE(cellClass(), typeid(ZPButtonCell).name());
        QCOMPARE(ZPControlRenderer::cellsMade(), made + 4);
    }

    // A whole dialog: the placeholder over the window background, the static text's
    // grey, and nothing drawn outside the controls.
    void theDialogPictureDrawsEachControl() {
        ZPZervDialogDocument document;
        const QByteArray file = ZPMakeDialogFile(ZPBounds{0, 0, 60, 100},
                                                 {{ZPControlTypeNew, 512, {0, 0, 30, 40}, ""},
                                                  {ZPControlTypeStatic, 2, {30, 0, 60, 100}, ""}});
        QVERIFY(document.loadDataRepresentationOfType(
            std::vector<uint8_t>(file.begin(), file.end()), std::string()));
        const QImage canvas = ZPDialogRenderer::render(document);
        QCOMPARE(canvas.size(), QSize(100, 60));
        const QColor background = QGuiApplication::palette().color(QPalette::Window);
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        const QColor placeholder = canvas.pixelColor(30, 25);
        QVERIFY(qAbs(placeholder.green() -
                     int(highlight.green() * 0.75 + background.green() * 0.25)) <= 3);
        const QColor grey = canvas.pixelColor(35, 55);
        QVERIFY(qAbs(grey.green() - int(127.5 * 0.5 + background.green() * 0.5)) <= 3);
        QCOMPARE(canvas.pixelColor(80, 20), background);
    }

    // A dialog with no area, or too large to hold in memory, has no picture.
    // A control shows only what fits in its frame, so a text that runs on far past it is
    // drawn exactly as one that stops a little past it: the beginning here is drawn whole
    // (it is short), the same with a long tail is cut before it is laid out.
    void aLongTextShowsWhatFits_data() {
        QTest::addColumn<uint32_t>("tag");
        QTest::addColumn<QString>("beginning");
        QTest::addColumn<QString>("tail");
        QString words;
        while (words.size() < 900)
            words += QStringLiteral("lorem ipsum dolor sit amet ");
        QString lines;
        for (int i = 0; i < 12; ++i)
            lines +=
                QStringLiteral("line %1 of a title, long enough to run past the frame\n").arg(i);
        const QString tail = QStringLiteral("and on ").repeated(7000);
        const uint32_t icon = ZPFourCharCode('i', 'c', 'o', 'n');
        QTest::newRow("static text") << ZPControlTypeStatic << words << tail;
        QTest::newRow("placeholder") << icon << words << tail;
        QTest::newRow("static text, right to left")
            << ZPControlTypeStatic << words << QString::fromUtf8("\u05d0\u05d1 ").repeated(5000);
        QTest::newRow("static text, one unbroken word")
            << ZPControlTypeStatic << QStringLiteral("x").repeated(900)
            << QStringLiteral("y").repeated(40000);
        // Within the lines a frame could show several times over, nothing is cut.
        QTest::newRow("button of many lines") << ZPControlTypeButton << lines << QString();
        QTest::newRow("text field of many lines") << ZPControlTypeEdit << lines << QString();
    }
    void aLongTextShowsWhatFits() {
        QFETCH(uint32_t, tag);
        QFETCH(QString, beginning);
        QFETCH(QString, tail);
        const QImage shortOne = render(makeControl(tag, beginning.toStdString()), view);
        const QImage longOne = render(makeControl(tag, (beginning + tail).toStdString()), view);
        if (tail.isEmpty()) {
            // The cell given the whole text, as drawn before texts were cut.
            QImage whole(120, 50, QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::white);
            QPainter painter(&whole);
            ZPControlRenderer::drawControl(makeControl(tag, ""), ZPMakeRect(10, 10, 100, 30),
                                           painter, &view);
            ZPCell* cell = ZPControlRenderer::sharedCell();
            cell->setStringValue(beginning);
            painter.fillRect(QRectF(10, 10, 100, 30), Qt::white);
            cell->drawWithFrameInView(QRectF(10, 10, 100, 30), painter, &view);
            painter.end();
            QCOMPARE(longOne, whole);
        }
        QCOMPARE(longOne, shortOne);
    }

    // A row of the control list elides a long text at its column exactly as it would the
    // whole text.
    void aListRowElidesAsTheWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        const QString words = QStringLiteral("lorem ipsum dolor sit amet ").repeated(4000);
        QTest::newRow("narrow") << words << qreal(40);
        QTest::newRow("wide") << words << qreal(900);
        QTest::newRow("fits") << QStringLiteral("Name:") << qreal(200);
        QTest::newRow("right to left")
            << QString::fromUtf8("\u05d0\u05d1 ").repeated(3000) << qreal(300);
    }
    void aListRowElidesAsTheWholeText() {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        const QFont font = view.font();
        const QString part = ZPVisibleText::elided(text, width, font, &view);
        QVERIFY(text.startsWith(part));
        const QFontMetricsF metrics(font, &view);
        QCOMPARE(metrics.elidedText(part, Qt::ElideRight, width),
                 metrics.elidedText(text, Qt::ElideRight, width));
    }

    void dialogsWithoutAPicture_data() {
        QTest::addColumn<ZPBounds>("bounds");
        QTest::newRow("no height") << ZPBounds{10, 0, 10, 100};
        QTest::newRow("negative width") << ZPBounds{0, 50, 100, 20};
        QTest::newRow("empty") << ZPBounds{0, 0, 0, 0};
        QTest::newRow("larger than memory allows") << ZPBounds{-32768, -32768, 32767, 32767};
    }
    void dialogsWithoutAPicture() {
        QFETCH(ZPBounds, bounds);
        ZPZervDialogDocument document;
        const QByteArray file = ZPMakeDialogFile(bounds, {});
        QVERIFY(document.loadDataRepresentationOfType(
            std::vector<uint8_t>(file.begin(), file.end()), std::string()));
        QVERIFY(ZPDialogRenderer::render(document).isNull());
    }
};

QTEST_MAIN(tst_ZPControlRenderer)
#include "tst_ZPControlRenderer.moc"
