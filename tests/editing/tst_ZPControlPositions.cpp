// The table of where each control stands: every control found at its place whatever the
// list's size (through the table's growth and its collisions), none found that is not in
// the list, and a refill forgets the list before.
#include "ZPControlPositions.h"

#include <QtTest>

namespace {

std::vector<ZPZervControlRef> makeControls(int count) {
    std::vector<ZPZervControlRef> controls;
    for (int i = 0; i < count; ++i)
        controls.push_back(std::make_shared<ZPZervControl>(ZPControlRecord{}, std::string()));
    return controls;
}

} // namespace

class tst_ZPControlPositions : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsFoundAtItsPlace_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("just fits the smallest table") << 8;
        QTest::newRow("one more") << 9;
        QTest::newRow("the largest list") << 32767;
    }
    void everyControlIsFoundAtItsPlace() {
        QFETCH(int, count);
        const std::vector<ZPZervControlRef> controls = makeControls(count);
        ZPControlPositions positions;
        QCOMPARE(positions.find(nullptr), int64_t(-1)); // never filled
        positions.fill(controls);
        for (int i = 0; i < count; ++i) {
            if (positions.find(controls[size_t(i)].get()) != i)
                QFAIL(qPrintable(QStringLiteral("control %1 not found at its place").arg(i)));
        }
        const std::vector<ZPZervControlRef> others = makeControls(100);
        for (const ZPZervControlRef& other : others)
            QCOMPARE(positions.find(other.get()), int64_t(-1));
        QCOMPARE(positions.find(nullptr), int64_t(-1));
    }

    void aRefillForgetsTheListBefore() {
        std::vector<ZPZervControlRef> controls = makeControls(40);
        ZPControlPositions positions;
        positions.fill(controls);
        const ZPZervControlRef gone = controls[3];
        controls.erase(controls.begin() + 3);
        std::reverse(controls.begin(), controls.end());
        positions.fill(controls);
        QCOMPARE(positions.find(gone.get()), int64_t(-1));
        QCOMPARE(positions.find(controls.front().get()), int64_t(0));
        QCOMPARE(positions.find(controls.back().get()), int64_t(38));
    }
};

QTEST_GUILESS_MAIN(tst_ZPControlPositions)
#include "tst_ZPControlPositions.moc"
