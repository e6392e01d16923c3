// The canvas's grid index, checked against the layout web holding the same frames:
// random frames on and across cell borders, of every size and far off, filed alone or
// in batches, moved and removed in random order. The web answers a point with its own
// hit test, asked again with each node it finds taken out, and an area with the values
// of its entries.
#include "ZPLayoutGrid.h"
#include "ZPLayoutUtilities.h"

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
    ZPLayoutNode* node = nullptr; // the item's node in the web, while filed
};

// What the web holds for an item: the web knows objects only.
struct WebObject : ZPObject {
    explicit WebObject(Item* item) : item(item) {}
    Item* item;
};

Item* itemOf(const ZPLayoutNode* node) {
    return static_cast<WebObject*>(node->object.get())->item;
}

std::set<ZPLayoutGridItem*> asSet(const std::vector<ZPLayoutGridItem*>& items) {
    return std::set<ZPLayoutGridItem*>(items.begin(), items.end());
}

// The same frames as the grid's, in a web.
class WebOracle {
public:
    WebOracle() : web_(ZPLayoutWebCreate()) {}
    WebOracle(const WebOracle&) = delete;
    WebOracle& operator=(const WebOracle&) = delete;
    ~WebOracle() {
        for (ZPLayoutNode* node : nodes())
            drop(itemOf(node));
        ZPLayoutWebDestroy(web_);
    }

    void insert(Item* item) {
        item->node = newNode(item);
        ZPLayoutWebInsertNode(item->node, web_);
    }
    void insertMany(const std::vector<ZPLayoutGridItem*>& items) {
        std::vector<ZPLayoutNode*> batch;
        for (ZPLayoutGridItem* gridItem : items) {
            Item* item = static_cast<Item*>(gridItem);
            item->node = newNode(item);
            batch.push_back(item->node);
        }
        if (!batch.empty())
            ZPLayoutWebInsertNodes(batch.data(), batch.size(), web_);
    }
    void update(Item* item) { ZPLayoutNodeSetFrame(item->node, item->frame); }
    void drop(Item* item) {
        ZPLayoutWebRemoveNode(item->node, web_);
        ZPLayoutNodeDestroy(item->node);
        item->node = nullptr;
    }

    // The web's hit test counts the right and bottom edges in, the canvas's rule leaves
    // them out: of every node the web finds at the point, those whose frame contains it.
    std::set<ZPLayoutGridItem*> itemsAtPoint(ZPPoint point) {
        std::vector<Item*> hits;
        while (ZPLayoutNode* node = ZPLayoutWebNodeAtPoint(web_, point)) {
            hits.push_back(itemOf(node));
            drop(hits.back());
        }
        std::set<ZPLayoutGridItem*> found;
        for (Item* item : hits) {
            insert(item); // a removed node serves for nothing more: a new one
            if (ZPPointInRect(point, item->frame))
                found.insert(item);
        }
        return found;
    }

    // Nodes whose entries overlap the area on both axes, edges that only touch left
    // out, and never an empty frame.
    std::set<ZPLayoutGridItem*> itemsInRect(const ZPRect& area) {
        std::set<ZPLayoutGridItem*> found;
        if (ZPIsEmptyRect(area))
            return found;
        for (ZPLayoutNode* node : nodes()) {
            const ZPLayoutEntry* e = node->entries;
            if (!ZPIsEmptyRect(itemOf(node)->frame) && e[ZPLayoutMinX].value < ZPMaxX(area) &&
                area.x < e[ZPLayoutMaxX].value && e[ZPLayoutMinY].value < ZPMaxY(area) &&
                area.y < e[ZPLayoutMaxY].value)
                found.insert(itemOf(node));
        }
        return found;
    }

private:
    ZPLayoutNode* newNode(Item* item) {
        ZPLayoutNode* node = ZPLayoutNodeCreate(std::make_shared<WebObject>(item));
        ZPLayoutNodeSetFrame(node, item->frame);
        return node;
    }

    // Every node, once, found along the X list from its least entry.
    std::vector<ZPLayoutNode*> nodes() const {
        std::vector<ZPLayoutNode*> all;
        ZPLayoutEntry* e = web_->xCursor;
        while (e != nullptr && e->lesser != nullptr)
            e = e->lesser;
        for (; e != nullptr; e = e->greater)
            if (e == &e->node->entries[ZPLayoutMinX])
                all.push_back(e->node);
        return all;
    }

    ZPLayoutWeb* web_;
};

} // namespace

class tst_ZPLayoutGrid : public QObject {
    Q_OBJECT

private slots:
    void queriesFollowTheEdgeRules_data();
    void queriesFollowTheEdgeRules();
    void agreesWithTheLayoutWeb();
};

void tst_ZPLayoutGrid::queriesFollowTheEdgeRules_data() {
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

void tst_ZPLayoutGrid::queriesFollowTheEdgeRules() {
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

void tst_ZPLayoutGrid::agreesWithTheLayoutWeb() {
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
    WebOracle web;
    std::vector<ZPLayoutGridItem*> found;
    for (int step = 0; step < 6000; ++step) {
        Item* item = items[random() % items.size()].get();
        const unsigned op = random() % 10;
        if (op < 4) {
            if (item->filed) {
                grid.update(item, frame());
                web.update(item);
            } else {
                grid.insert(item, frame());
                web.insert(item);
            }
            item->filed = true;
        } else if (op < 5) {
            if (item->filed) {
                grid.remove(item);
                web.drop(item);
            }
            item->filed = false;
        } else if (op < 8) {
            const ZPPoint p = ZPMakePoint(coordinate(), coordinate());
            const std::set<ZPLayoutGridItem*> expected = web.itemsAtPoint(p);
            found.clear();
            grid.itemsAtPoint(p, found);
            QCOMPARE(found.size(), expected.size()); // each item once
            QVERIFY2(asSet(found) == expected, qPrintable(QString::number(step)));
        } else if (op < 9) {
            const ZPRect area = frame();
            const std::set<ZPLayoutGridItem*> expected = web.itemsInRect(area);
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
            web.insertMany(batch);
        }
    }
}

QTEST_APPLESS_MAIN(tst_ZPLayoutGrid)
#include "tst_ZPLayoutGrid.moc"
