// Edge rules of the single-precision geometry: hit testing and resizing depend on
// exactly which edges count as inside.
#include "ZPGeometry.h"
#include "ZPTestMetaTypes.h"

#include <QTest>

#include <limits>

namespace {
// Any comparison with NaN is false, so a NaN width or coordinate can never satisfy an inside test.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
}

class tst_ZPGeometry : public QObject {
    Q_OBJECT
private slots:
    void pointInRect_data();
    void pointInRect();
    void intersectsRect_data();
    void intersectsRect();
    void unionRect_data();
    void unionRect();
    void insetAndOffset();
};

void tst_ZPGeometry::pointInRect_data() {
    QTest::addColumn<ZPPoint>("point");
    QTest::addColumn<ZPRect>("rect");
    QTest::addColumn<bool>("inside");

    // Edges are half-open: x from 10 up to but not including 40, y from 20 up to but not including
    // 60.
    const ZPRect r{10, 20, 30, 40}; // right edge 40, bottom edge 60
    QTest::newRow("top-left corner is inside") << ZPPoint{10, 20} << r << true;
    QTest::newRow("middle") << ZPPoint{25, 40} << r << true;
    QTest::newRow("right edge is outside") << ZPPoint{40, 30} << r << false;
    QTest::newRow("bottom edge is outside") << ZPPoint{15, 60} << r << false;
    QTest::newRow("just inside the right edge") << ZPPoint{39.999f, 30} << r << true;
    QTest::newRow("just left of the left edge") << ZPPoint{9.999f, 30} << r << false;
    QTest::newRow("just above the top edge") << ZPPoint{15, 19.999f} << r << false;
    // With zero width even the origin is outside, so an empty rect contains no point.
    QTest::newRow("zero width") << ZPPoint{10, 20} << ZPRect{10, 20, 0, 40} << false;
    QTest::newRow("zero height") << ZPPoint{10, 20} << ZPRect{10, 20, 30, 0} << false;
    // Negative width gives no inside on either side: the point at 5 lies between x + width at 0
    // and x at 10 and is still outside.
    QTest::newRow("negative width") << ZPPoint{5, 30} << ZPRect{10, 20, -10, 40} << false;
    QTest::newRow("NaN width") << ZPPoint{10, 20} << ZPRect{10, 20, kNaN, 40} << false;
    QTest::newRow("NaN point") << ZPPoint{kNaN, 30} << r << false;
    // x + width is formed in float: 16777216 + 1 is 16777216, so the rect has no inside
    // along x even though its width is positive.
    QTest::newRow("single-precision right edge")
        << ZPPoint{16777216, 0} << ZPRect{16777216, 0, 1, 1} << false;
}

void tst_ZPGeometry::pointInRect() {
    QFETCH(ZPPoint, point);
    QFETCH(ZPRect, rect);
    QFETCH(bool, inside);
    QCOMPARE(ZPPointInRect(point, rect), inside);
}

// The same half-open rule: rects that only share an edge or a corner do not intersect, and an
// empty rect meets nothing, even when it lies inside the other.
void tst_ZPGeometry::intersectsRect_data() {
    QTest::addColumn<ZPRect>("a");
    QTest::addColumn<ZPRect>("b");
    QTest::addColumn<bool>("intersects");

    const ZPRect a{0, 0, 10, 10};
    QTest::newRow("overlap") << a << ZPRect{5, 5, 10, 10} << true;
    QTest::newRow("contained") << a << ZPRect{2, 2, 1, 1} << true;
    QTest::newRow("same") << a << a << true;
    QTest::newRow("touching on the right") << a << ZPRect{10, 0, 10, 10} << false;
    QTest::newRow("touching below") << a << ZPRect{0, 10, 10, 10} << false;
    QTest::newRow("touching on the left") << a << ZPRect{-5, 0, 5, 10} << false;
    QTest::newRow("touching at a corner") << a << ZPRect{10, 10, 5, 5} << false;
    QTest::newRow("overlap by a sliver") << a << ZPRect{9.5f, 9.5f, 5, 5} << true;
    QTest::newRow("apart") << a << ZPRect{20, 20, 5, 5} << false;
    QTest::newRow("empty inside the other") << a << ZPRect{5, 5, 0, 3} << false;
    QTest::newRow("negative height") << a << ZPRect{5, 5, 3, -3} << false;
}

// Both argument orders are checked, so each row also tests that the answer does not depend on the
// order.
void tst_ZPGeometry::intersectsRect() {
    QFETCH(ZPRect, a);
    QFETCH(ZPRect, b);
    QFETCH(bool, intersects);
    QCOMPARE(ZPIntersectsRect(a, b), intersects);
    QCOMPARE(ZPIntersectsRect(b, a), intersects);
}

// A rect with zero or negative width or height is left out of the union.
void tst_ZPGeometry::unionRect_data() {
    QTest::addColumn<ZPRect>("a");
    QTest::addColumn<ZPRect>("b");
    QTest::addColumn<ZPRect>("expected");

    QTest::newRow("two rects") << ZPRect{0, 0, 10, 10} << ZPRect{20, 5, 5, 20}
                               << ZPRect{0, 0, 25, 25};
    // x runs from -10 to 1 and y from -5 to 1, giving width 11 and height 6.
    QTest::newRow("negative origins")
        << ZPRect{-10, -5, 5, 5} << ZPRect{0, 0, 1, 1} << ZPRect{-10, -5, 11, 6};
    QTest::newRow("empty first counts for nothing")
        << ZPRect{-100, -100, 0, 5} << ZPRect{1, 2, 3, 4} << ZPRect{1, 2, 3, 4};
    QTest::newRow("empty second counts for nothing")
        << ZPRect{1, 2, 3, 4} << ZPRect{100, 100, 5, -1} << ZPRect{1, 2, 3, 4};
    // When both are empty the result is the all-zero default rect, not either input.
    QTest::newRow("two empty rects give the zero rect")
        << ZPRect{5, 5, 0, 10} << ZPRect{7, 7, 10, 0} << ZPRect{};
}

void tst_ZPGeometry::unionRect() {
    QFETCH(ZPRect, a);
    QFETCH(ZPRect, b);
    QFETCH(ZPRect, expected);
    const ZPRect u = ZPUnionRect(a, b);
    // On failure the message prints the rect actually returned.
    QVERIFY2(
        ZPEqualRects(u, expected),
        qPrintable(QStringLiteral("got %1,%2 %3x%4").arg(u.x).arg(u.y).arg(u.width).arg(u.height)));
}

// ZPInsetRect moves each edge in by dx and dy, so the width loses twice dx, 30 - 8 = 22; a
// negative dx grows it, 30 + 4 = 34, while dy 3 shrinks the height from 40 to 34.
void tst_ZPGeometry::insetAndOffset() {
    const ZPRect r{10, 20, 30, 40};
    QVERIFY(ZPEqualRects(ZPInsetRect(r, 4, 4), ZPRect{14, 24, 22, 32}));
    QVERIFY(ZPEqualRects(ZPInsetRect(r, -2, 3), ZPRect{8, 23, 34, 34}));
    // An inset wider than the rect leaves a negative width, which then contains nothing.
    const ZPRect tooFar = ZPInsetRect(ZPRect{0, 0, 6, 6}, 4, 4);
    QVERIFY(ZPEqualRects(tooFar, ZPRect{4, 4, -2, -2}));
    QVERIFY(!ZPPointInRect(ZPPoint{4, 4}, tooFar));
    // Offsetting moves the origin by -10 and 5.5 and keeps the size.
    QVERIFY(ZPEqualRects(ZPOffsetRect(r, -10, 5.5f), ZPRect{0, 25.5f, 30, 40}));
}

QTEST_APPLESS_MAIN(tst_ZPGeometry)
#include "tst_ZPGeometry.moc"
