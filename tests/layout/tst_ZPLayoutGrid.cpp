// The canvas's grid index, checked against a plain scan over the same frames: random
// frames on and across cell borders, of every size, far off and not numbers, filed
// alone or in batches, moved and removed in random order.
#include "ZPLayoutGrid.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>

namespace {

struct Item : ZPLayoutGridItem {
    bool filed = false;
};

std::set<ZPLayoutGridItem*> asSet(const std::vector<ZPLayoutGridItem*>& items) {
    return std::set<ZPLayoutGridItem*>(items.begin(), items.end());
}

} // namespace

class TestZPLayoutGrid : public QObject {
    Q_OBJECT

private slots:
    void queriesFollowTheEdgeRules_data();
    void queriesFollowTheEdgeRules();
    void agreesWithAPlainScan();
};

void TestZPLayoutGrid::queriesFollowTheEdgeRules_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("px");
    QTest::addColumn<float>("py");
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<bool>("inArea"); // a small area at the point

    // One cell of the finest level: 16 x 16 at (16, 16).
    QTest::newRow("left and top edges belong")
        << 16.f << 16.f << 16.f << 16.f << 16.f << 16.f << true << true;
    QTest::newRow("right edge does not")
        << 16.f << 16.f << 16.f << 16.f << 32.f << 20.f << false << false;
    QTest::newRow("last unit inside, next cell's border")
        << 16.f << 16.f << 16.f << 16.f << 31.f << 31.f << true << true;
    QTest::newRow("across four cells")
        << 10.f << 10.f << 16.f << 16.f << 25.f << 25.f << true << true;
    QTest::newRow("negative coordinates")
        << -40.f << -40.f << 30.f << 30.f << -11.f << -11.f << true << true;
    QTest::newRow("zero width is never met")
        << 16.f << 16.f << 0.f << 16.f << 16.f << 20.f << false << false;
    QTest::newRow("negative height is never met")
        << 16.f << 16.f << 16.f << -16.f << 20.f << 10.f << false << false;
    QTest::newRow("larger than any cell")
        << -3e38f << -3e38f << 3.4e38f << 3.4e38f << 0.f << 0.f << true << true;
    QTest::newRow("far off, small")
        << 1e20f << 1e20f << 1e13f << 1e13f << 1e20f << 1e20f << true << true;
    QTest::newRow("infinite width") << 0.f << 0.f << std::numeric_limits<float>::infinity() << 10.f
                                    << 1e30f << 5.f << true << true;
    QTest::newRow("not a number") << std::nanf("") << 0.f << 10.f << 10.f << 5.f << 5.f << false
                                  << false;
}

void TestZPLayoutGrid::queriesFollowTheEdgeRules() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, px);
    QFETCH(float, py);
    ZPLayoutGrid grid;
    Item item;
    // Filed under a small frame first, so the test also covers moving between levels.
    grid.insert(&item, ZPMakeRect(0, 0, 1, 1));
    grid.update(&item, ZPMakeRect(x, y, width, height));
    std::vector<ZPLayoutGridItem*> found;
    grid.itemsAtPoint(ZPMakePoint(px, py), found);
    QTEST(!found.empty(), "atPoint");
    found.clear();
    // One unit, or more far off where one unit is lost in rounding.
    const float side = std::max(1.0f, std::abs(px) * 1e-6f);
    grid.itemsInRect(ZPMakeRect(px, py, side, side), found);
    QTEST(!found.empty(), "inArea");
    grid.remove(&item);
    found.clear();
    grid.itemsAtPoint(ZPMakePoint(px, py), found);
    QVERIFY(found.empty());
}

void TestZPLayoutGrid::agreesWithAPlainScan() {
    std::mt19937 random(20261212);
    // Positions on and near the finest cells' borders, sizes from nothing to larger than
    // several levels' cells, now and then far off.
    const auto coordinate = [&] {
        const float base = float(int(random() % 81) - 20) * 8.0f;
        const int kind = int(random() % 10);
        if (kind == 0)
            return base * 1e6f;
        if (kind == 1)
            return base * 1e12f; // beyond the cells' coordinate range
        return kind == 2 ? base + 0.5f : base;
    };
    const auto length = [&] {
        const int kind = int(random() % 10);
        if (kind == 0)
            return float(int(random() % 3) - 1) * 4.0f; // zero or negative
        if (kind == 1)
            return float(random() % 3000);
        return float(1 + random() % 48);
    };
    const auto frame = [&] { return ZPMakeRect(coordinate(), coordinate(), length(), length()); };

    std::vector<std::unique_ptr<Item>> items(80);
    for (auto& item : items)
        item = std::make_unique<Item>();
    ZPLayoutGrid grid;
    std::vector<ZPLayoutGridItem*> found;
    for (int step = 0; step < 6000; ++step) {
        Item* item = items[random() % items.size()].get();
        const unsigned op = random() % 10;
        if (op < 4) {
            if (item->filed)
                grid.update(item, frame());
            else
                grid.insert(item, frame());
            item->filed = true;
        } else if (op < 5) {
            if (item->filed)
                grid.remove(item);
            item->filed = false;
        } else if (op < 8) {
            const ZPPoint p = ZPMakePoint(coordinate(), coordinate());
            std::set<ZPLayoutGridItem*> expected;
            for (const auto& candidate : items)
                if (candidate->filed && ZPPointInRect(p, candidate->frame))
                    expected.insert(candidate.get());
            found.clear();
            grid.itemsAtPoint(p, found);
            QCOMPARE(found.size(), expected.size()); // each item once
            QVERIFY2(asSet(found) == expected, qPrintable(QString::number(step)));
        } else if (op < 9) {
            const ZPRect area = frame();
            std::set<ZPLayoutGridItem*> expected;
            for (const auto& candidate : items)
                if (candidate->filed && ZPIntersectsRect(area, candidate->frame))
                    expected.insert(candidate.get());
            found.clear();
            grid.itemsInRect(area, found);
            QCOMPARE(found.size(), expected.size());
            QVERIFY2(asSet(found) == expected, qPrintable(QString::number(step)));
        } else {
            // A batch, as a file being opened or a paste files it, among items filed
            // one by one.
            std::vector<ZPLayoutGridItem*> batch;
            for (const auto& candidate : items) {
                if (!candidate->filed && random() % 2 == 0) {
                    candidate->frame = frame();
                    candidate->filed = true;
                    batch.push_back(candidate.get());
                }
            }
            grid.insertMany(batch);
        }
    }
}

QTEST_APPLESS_MAIN(TestZPLayoutGrid)
#include "tst_ZPLayoutGrid.moc"
