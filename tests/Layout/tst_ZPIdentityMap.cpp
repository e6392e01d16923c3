// The canvas's registry map, checked against a standard map: random registrations and
// removals of a few hundred addresses, so that probe runs wrap round the table and
// removals must move later entries back.
#include "ZPIdentityMap.h"

#include <QtTest>

#include <memory>
#include <random>
#include <unordered_map>

namespace {

struct Record {
    int value = 0;
    std::shared_ptr<int> held; // released when the record is erased
};

} // namespace

class tst_ZPIdentityMap : public QObject {
    Q_OBJECT

private slots:
    void agreesWithAStandardMap();
    void recordsStayInPlaceAndReleaseWhatTheyHeld();
};

void tst_ZPIdentityMap::agreesWithAStandardMap() {
    std::mt19937 random(12);
    std::vector<char> addresses(300);
    ZPIdentityMap<Record> map;
    std::unordered_map<const void*, int> expected;
    for (int step = 0; step < 40000; ++step) {
        const void* key = &addresses[random() % addresses.size()];
        const unsigned op = random() % 3;
        if (op == 0 && expected.count(key) == 0) {
            map.insert(key).value = step;
            expected[key] = step;
        } else if (op == 1) {
            map.erase(key);
            expected.erase(key);
        }
        QCOMPARE(map.size(), expected.size());
        const Record* found = map.find(key);
        QCOMPARE(found != nullptr, expected.count(key) == 1);
        if (found != nullptr)
            QCOMPARE(found->value, expected[key]);
    }
    for (const char& address : addresses) {
        const auto hit = expected.find(&address);
        const Record* found = map.find(&address);
        QCOMPARE(found != nullptr, hit != expected.end());
        if (found != nullptr)
            QCOMPARE(found->value, hit->second);
    }
}

void tst_ZPIdentityMap::recordsStayInPlaceAndReleaseWhatTheyHeld() {
    std::vector<char> addresses(5000);
    ZPIdentityMap<Record> map;
    Record& first = map.insert(&addresses[0]);
    auto held = std::make_shared<int>(7);
    first.held = held;
    map.reserve(addresses.size());
    for (size_t i = 1; i < addresses.size(); ++i)
        map.insert(&addresses[i]).value = int(i);
    QCOMPARE(map.find(&addresses[0]), &first); // growing moved no record
    QCOMPARE(held.use_count(), 2L);
    map.erase(&addresses[0]);
    QCOMPARE(held.use_count(), 1L);
    QVERIFY(map.find(&addresses[0]) == nullptr);
    QCOMPARE(map.find(&addresses[4999])->value, 4999);
}

QTEST_GUILESS_MAIN(tst_ZPIdentityMap)
#include "tst_ZPIdentityMap.moc"
