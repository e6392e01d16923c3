// Alternate-row stripes: where they fall for a stride and a clip rectangle, and how a
// real tree view looks with them, below its last row and when empty too.
#include "ZPStripedTableView.h"

#include "ZPTestDialogFile.h"
#include "ZPZervDialogEditorDocument.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Registers std::vector<float> with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH in stripesFallOnOddRows.
Q_DECLARE_METATYPE(std::vector<float>)

namespace {

// The contrast ratio of two colours as legibility guidelines define it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each sRGB channel in 0..1 is linearised, then weighted by how bright it
    // looks, so white gives 1 and black gives 0.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 to both sides keeps the ratio finite for black. White on black gives 1.05 / 0.05
    // = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark palette in which only AlternateBase varies, so each data row tests how the stripe copes
// with that one colour against the fixed Base of (35, 35, 35) and light text.
QPalette darkPalette(const QColor& alternateBase) {
    QPalette palette(QColor(53, 53, 53)); // a dark button and window
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, QColor(220, 220, 220));
    palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
    palette.setColor(QPalette::AlternateBase, alternateBase);
    return palette;
}

} // namespace

class tst_ZPStripedTableView : public QObject {
    Q_OBJECT

private:
    // The colour is compared as a QRgb so that it matches pixels read from a grabbed image
    // exactly.
    static QRgb stripe() { return ZPStripedTableView::stripeColor().rgb(); }

    // A tree view with `rows` text rows, 200 x 200, painted.
    static QImage paint(QTreeView& view, int rows) {
        // The model is parented to the view, so it is deleted with it. Each row gets an empty
        // item, so a pixel read at a row's middle sees only the background.
        auto* model = new QStandardItemModel(rows, 1, &view);
        for (int r = 0; r < rows; ++r)
            model->setItem(r, new QStandardItem(QString()));
        view.setModel(model);
        // With no header, no root decoration and no frame, row r of height h spans y = r·h to
        // (r+1)·h in the viewport image, which the pixel checks in the later tests rely on.
        view.setHeaderHidden(true);
        view.setRootIsDecorated(false);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(200, 200);
        return view.viewport()->grab().toImage();
    }

private slots:
    // The striping is installed once on the application before any view is made, and the tree
    // views below add none of their own.
    void initTestCase() { ZPStripedTableView::install(*qApp); }

    void stripeColourIsTheLightBlue() { QCOMPARE(stripe(), qRgb(237, 242, 255)); }

    void stripesFallOnOddRows_data() {
        QTest::addColumn<float>("rowHeight");
        QTest::addColumn<float>("spacing");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("height");
        QTest::addColumn<std::vector<float>>("tops");
        QTest::addColumn<float>("stride");
        // The stride is row height plus spacing (16 + 2 = 18), and only odd rows get a stripe.
        // With a clip of 0 to 100, rows begin at 0, 18, 36, 54, 72 and 90, so stripes start at 18,
        // 54 and 90, each as tall as the whole stride.
        QTest::newRow("from the top")
            << 16.f << 2.f << 0.f << 100.f << std::vector<float>{18, 54, 90} << 18.f;
        // A clip starting at 40 lies in row 2 (36 to 54), which is even, so the first stripe is
        // row 3 at 54.
        QTest::newRow("even first row skips to the next")
            << 16.f << 2.f << 40.f << 60.f << std::vector<float>{54, 90} << 18.f;
        // A clip from 20 to 30 lies in row 1, which starts at 18, so its stripe begins above the
        // clip's top.
        QTest::newRow("odd first row starts above the clip")
            << 16.f << 2.f << 20.f << 10.f << std::vector<float>{18} << 18.f;
        QTest::newRow("no spacing") << 20.f << 0.f << 0.f << 60.f << std::vector<float>{20} << 20.f;
        // A stride of zero or less returns no stripe, so the stride column is never read for these
        // rows.
        QTest::newRow("zero stride paints nothing")
            << 0.f << 0.f << 0.f << 100.f << std::vector<float>{} << 0.f;
        QTest::newRow("negative stride paints nothing")
            << -5.f << 1.f << 0.f << 100.f << std::vector<float>{} << 0.f;
    }
    void stripesFallOnOddRows() {
        QFETCH(float, rowHeight);
        QFETCH(float, spacing);
        QFETCH(float, top);
        QFETCH(float, height);
        QFETCH(std::vector<float>, tops);
        QFETCH(float, stride);
        const auto stripes =
            ZPStripedTableView::stripeRects(rowHeight, spacing, ZPMakeRect(3, top, 50, height));
        QCOMPARE(stripes.size(), tops.size());
        for (size_t i = 0; i < tops.size(); ++i) {
            QCOMPARE(stripes[i].y, tops[i]);
            QCOMPARE(stripes[i].height, stride);
            // Only the vertical extent is computed: each stripe keeps the clip's x of 3 and width
            // of 50.
            QCOMPARE(stripes[i].x, 3.0f);
            QCOMPARE(stripes[i].width, 50.0f);
        }
    }

    void treeViewsAreStripedBelowTheLastRowToo() {
        QTreeView view;
        const QImage image = paint(view, 2);
        const int h = view.visualRect(view.model()->index(0, 0)).height();
        QVERIFY(h > 0);
        const QRgb base = view.palette().color(QPalette::Base).rgb();
        // Rows 2 and 3 lie past the model's two items, yet the pattern goes on: even rows show the
        // base and odd rows the stripe.
        QCOMPARE(image.pixel(150, h / 2), base);         // row 0
        QCOMPARE(image.pixel(150, h + h / 2), stripe()); // row 1
        QCOMPARE(image.pixel(150, 2 * h + h / 2), base); // row 2: no item
        QCOMPARE(image.pixel(150, 3 * h + h / 2), stripe());
    }

    void anEmptyTreeViewIsStriped() {
        QTreeView view;
        const QImage image = paint(view, 0);
        int striped = 0;
        for (int y = 0; y < image.height(); ++y)
            striped += image.pixel(100, y) == stripe();
        // With no items at all the area is still striped. About half of the 200 pixel rows would
        // be striped, so more than a third is demanded.
        QVERIFY(striped > image.height() / 3);
    }

    void selectedRowsAreHighlightedOverTheStripe() {
        QTreeView view;
        paint(view, 3);
        view.selectionModel()->select(view.model()->index(1, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QImage image = view.viewport()->grab().toImage();
        const int h = view.visualRect(view.model()->index(0, 0)).height();
        // Row 1 is selected, so its highlight covers the stripe, while row 3, past the three
        // items, keeps the stripe.
        QVERIFY(image.pixel(150, h + h / 2) != stripe());
        QCOMPARE(image.pixel(150, 3 * h + h / 2), stripe());
    }

    // A row's text stays legible on its stripe whatever the palette, the stripe still
    // shows against the base, and a light palette keeps the light blue.
    void rowTextIsLegibleOnTheStripe_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("lightBlue");
        QTest::newRow("light") << qApp->style()->standardPalette() << true;
        QTest::newRow("dark with a dark alternate base")
            << darkPalette(QColor(60, 60, 60)) << false;
        QTest::newRow("dark with a light alternate base")
            << darkPalette(QColor(247, 247, 247)) << false;
        QTest::newRow("dark with the base as alternate")
            << darkPalette(QColor(35, 35, 35)) << false;
    }
    void rowTextIsLegibleOnTheStripe() {
        QFETCH(QPalette, palette);
        QFETCH(bool, lightBlue);
        QTreeView view;
        view.setPalette(palette);
        const QImage image = paint(view, 3);
        const int h = view.visualRect(view.model()->index(0, 0)).height();
        const QColor striped = image.pixelColor(150, h + h / 2);
        const QColor plain = image.pixelColor(150, h / 2);
        // Only the light palette expects the exact stripe colour. Each dark palette must produce
        // some other colour that still differs from the plain row, even when AlternateBase equals
        // Base.
        QCOMPARE(striped.rgb() == stripe(), lightBlue);
        QVERIFY(striped != plain);
        const double ratio = contrast(palette.color(QPalette::Text), striped);
        // A ratio of 4.5 is the lowest accepted for body text, and the ratio is printed when the
        // check fails.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    // The hierarchy list is striped like every other tree, with no code of its own.
    void theHierarchyListIsStriped() {
        auto document = std::make_shared<ZPZervDialogEditorDocument>();
        QVERIFY(document->readFromData(
            ZPMakeDialogFile(ZPBounds{0, 0, 100, 100},
                             {{ZPControlTypeButton, 1, {0, 0, 10, 10}, ""},
                              {ZPControlTypeButton, 2, {0, 20, 10, 30}, ""}}),
            nullptr));
        // makeWindowControllers builds the document's windows, among them the control list read
        // below.
        document->makeWindowControllers();
        QTreeView* list = document->controlList();
        list->resize(200, 200);
        const QImage image = list->viewport()->grab().toImage();
        const int h = list->visualRect(list->model()->index(0, 0)).height();
        // Rows 1 and 3 are striped even though the dialog has only two controls. The pixels are
        // read at x = 190, near the right edge of the 200-pixel-wide list.
        QCOMPARE(image.pixel(190, h + h / 2), stripe());
        QCOMPARE(image.pixel(190, 3 * h + h / 2), stripe());
        QVERIFY(image.pixel(190, h / 2) != stripe());
        document->close();
    }
};

QTEST_MAIN(tst_ZPStripedTableView)
#include "tst_ZPStripedTableView.moc"
