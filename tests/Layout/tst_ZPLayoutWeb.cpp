// The layout web: list order, cursors, ties, re-sorting and hit tests, written as
// scripts over named nodes, plus a randomized check of the web's invariants.
#include "ZPLayoutUtilities.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <set>

// Every allocation of the process is counted, so the tests can show that only creating
// a web or a node allocates.
static std::atomic<long> allocationCount{0};

// Replaces the global allocator so that every allocation in the process, Qt's included, increments
// allocationCount. A size of zero is asked of malloc as one byte so that each call gets a distinct
// pointer. When malloc fails, it throws std::bad_alloc, as operator new must.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// Both deletes hand memory back to free, matching the malloc in operator new.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Indexed by an entry's offset within its node's entries array. Offsets 0 to 2 are the x axis and
// 3 to 5 the y axis, which is what checkList relies on when it tests firstEntry to firstEntry + 2.
const char* const entryNames[6] = {"minX", "midX", "maxX", "minY", "midY", "maxY"};

// A web with named nodes, driven by a small script:
//   "ins A x y w h"    create A, set its frame, insert it
//   "batch A x y w h B x y w h ..."  create each, set its frame, insert all at once
//   "frame A x y w h"  set A's frame
//   "rm A"             remove and destroy A
//   "hit x y"          hit test (result ignored)
class ScriptedWeb {
public:
    // The script object owns the web and every node that make creates.
    ScriptedWeb() : web_(ZPLayoutWebCreate()) {}
    // Each remaining node is taken out of the web before it is destroyed, and the web is destroyed
    // last, after it is empty.
    ~ScriptedWeb() {
        for (auto& [name, node] : nodes_) {
            ZPLayoutWebRemoveNode(node, web_);
            ZPLayoutNodeDestroy(node);
        }
        ZPLayoutWebDestroy(web_);
    }
    // A copy would destroy the same web and nodes a second time, so copying is refused.
    ScriptedWeb(const ScriptedWeb&) = delete;
    ScriptedWeb& operator=(const ScriptedWeb&) = delete;

    ZPLayoutWeb* web() const { return web_; }

    // Steps are split on ';' and words on spaces, dropping empty pieces, so "a; b" and doubled
    // spaces both parse and an empty script does nothing. The lambda f reads word i as a float,
    // and QString::toFloat gives 0 for text it cannot parse.
    void run(const QString& script) {
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList w = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const auto f = [&](int i) { return w.at(i).toFloat(); };
            if (w.at(0) == QLatin1String("ins")) {
                ZPLayoutWebInsertNode(make(w, 1), web_);
            } else if (w.at(0) == QLatin1String("batch")) {
                // Words are taken in groups of five: a name and four numbers. Any trailing
                // incomplete group is skipped. For example, "batch A 50 20 10 10 B 0 0 10 10" has
                // 11 words, so groups start at 1 and 6, and i = 11 fails 15 < 11.
                std::vector<ZPLayoutNode*> batch;
                for (int i = 1; i + 4 < w.size(); i += 5)
                    batch.push_back(make(w, i));
                ZPLayoutWebInsertNodes(batch.data(), batch.size(), web_);
            } else if (w.at(0) == QLatin1String("frame")) {
                // Naming a node that was never created makes std::map::at throw std::out_of_range.
                ZPLayoutNodeSetFrame(nodes_.at(w.at(1)), ZPMakeRect(f(2), f(3), f(4), f(5)));
            } else if (w.at(0) == QLatin1String("rm")) {
                // The node is removed from the web before it is destroyed. Erasing it from both
                // maps lets a later ins reuse the name.
                ZPLayoutNode* node = nodes_.at(w.at(1));
                ZPLayoutWebRemoveNode(node, web_);
                ZPLayoutNodeDestroy(node);
                nodes_.erase(w.at(1));
                names_.erase(node);
            } else if (w.at(0) == QLatin1String("hit")) {
                // The result is dropped: the step is only there to move the cursors to where the
                // walk ends.
                ZPLayoutWebNodeAtPoint(web_, ZPMakePoint(f(1), f(2)));
            } else {
                // Records a failure naming the step; the loop then goes on with the next step.
                QTest::qFail(qPrintable(QStringLiteral("bad step: ") + step), __FILE__, __LINE__);
            }
        }
    }

    // "-" stands for no node, matching the tables. A node that was never named makes at() throw.
    QString nodeName(const ZPLayoutNode* node) const {
        return node == nullptr ? QStringLiteral("-") : names_.at(node);
    }
    // Gives names such as "A.midX", taking the suffix from the entry's offset in its node's
    // entries.
    QString entryName(const ZPLayoutEntry* entry) const {
        if (entry == nullptr)
            return QStringLiteral("-");
        return nodeName(entry->node) + QLatin1Char('.') +
               QLatin1String(entryNames[entry - entry->node->entries]);
    }
    // The list through `cursor`, least first: "A.minX=10 A.midX=25 ...".
    QString listText(const ZPLayoutEntry* cursor) const {
        // Without a cursor the list prints as empty text, matching the "" rows.
        if (cursor == nullptr)
            return QString();
        // The list is printed from the cursor's end: first walk the lesser links to the least
        // entry, then the greater links to the end. QString::number prints 14.5 as "14.5" and 10
        // as "10".
        const ZPLayoutEntry* e = cursor;
        while (e->lesser != nullptr)
            e = e->lesser;
        QStringList parts;
        for (; e != nullptr; e = e->greater)
            parts << entryName(e) + QLatin1Char('=') + QString::number(double(e->value));
        return parts.join(QLatin1Char(' '));
    }

private:
    // A new node named w[i] with the frame w[i+1..i+4], not yet inserted.
    ZPLayoutNode* make(const QStringList& w, int i) {
        // Each node holds a shared pointer to a fresh ZPObject. The frame is set before the node
        // is handed to the web, which for a node not yet inserted only stores the values.
        ZPLayoutNode* node = ZPLayoutNodeCreate(std::make_shared<ZPObject>());
        names_[node] = w.at(i);
        nodes_[w.at(i)] = node;
        const auto f = [&](int k) { return w.at(i + k).toFloat(); };
        ZPLayoutNodeSetFrame(node, ZPMakeRect(f(1), f(2), f(3), f(4)));
        return node;
    }

    // nodes_ finds nodes by script name; names_ is its reverse, used for printing. Because
    // std::map is ordered, the destructor removes nodes in order of name.
    ZPLayoutWeb* web_;
    std::map<QString, ZPLayoutNode*> nodes_;
    std::map<const ZPLayoutNode*, QString> names_;
};

} // namespace

class tst_ZPLayoutWeb : public QObject {
    Q_OBJECT

private slots:
    void listsAndCursors_data();
    void listsAndCursors();
    void hitTest_data();
    void hitTest();
    void frameBeforeInsertOnlyStoresValues();
    void frameReadsBackInSinglePrecision();
    void onlyCreationAllocates();
    void randomOperationsKeepInvariants();
    void batchesKeepListsInOrder();
};

// Each row runs a script on a fresh web, then compares both axis lists, read from the cursor, and
// the entry each cursor stands on.
void tst_ZPLayoutWeb::listsAndCursors_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("xList");
    QTest::addColumn<QString>("xCursor");
    QTest::addColumn<QString>("yList");
    QTest::addColumn<QString>("yCursor");

    QTest::newRow("empty web") << ""
                               << ""
                               << "-"
                               << ""
                               << "-";
    // A frame of 10 20 30 40 gives x edges 10, 10 + 30 / 2 = 25 and 40, and y edges 20, 40 and 60.
    // The cursor is expected on the mid entries.
    QTest::newRow("first node") << "ins A 10 20 30 40"
                                << "A.minX=10 A.midX=25 A.maxX=40"
                                << "A.midX"
                                << "A.minY=20 A.midY=40 A.maxY=60"
                                << "A.midY";
    // Removing the only node must empty both lists and clear both cursors.
    QTest::newRow("last node removed") << "ins A 10 20 30 40; rm A"
                                       << ""
                                       << "-"
                                       << ""
                                       << "-";
    // A single insert chains min, mid and max in that order even when they fall by value: minX 20,
    // midX 15, maxX 20 - 10 = 10. Compare the batch row that sorts them.
    QTest::newRow("first node with negative width is chained min, mid, max")
        << "ins A 20 0 -10 10"
        << "A.minX=20 A.midX=15 A.maxX=10"
        << "A.midX"
        << "A.minY=0 A.midY=5 A.maxY=10"
        << "A.midY";
    // B.minX = 50 ties with A.midX = 50 and is expected after it. Likewise B.midX = 100 is
    // expected before A.maxX = 100.
    QTest::newRow("overlapping pair")
        << "ins A 0 0 100 100; ins B 50 50 100 100"
        << "A.minX=0 A.midX=50 B.minX=50 B.midX=100 A.maxX=100 B.maxX=150"
        << "A.maxX"
        << "A.minY=0 A.midY=50 B.minY=50 B.midY=100 A.maxY=100 B.maxY=150"
        << "A.maxY";
    // After the two hits the cursor stands on B.maxX, the end of the list. With no greater
    // neighbour there, removing B moves the cursor to A.maxX.
    QTest::newRow("removing the node at the end moves the cursor to its lesser neighbour")
        << "ins A 0 0 100 100; ins B 50 50 100 100; hit 75 75; hit 120 120; rm B"
        << "A.minX=0 A.midX=50 A.maxX=100"
        << "A.maxX"
        << "A.minY=0 A.midY=50 A.maxY=100"
        << "A.maxY";
    // hit 5 5 leaves the x cursor on A.minX. Removing A moves it to B.minX, the greater neighbour.
    QTest::newRow("removing moves the cursor to the greater neighbour first")
        << "ins A 10 0 10 10; ins B 10 50 10 10; hit 5 5; rm A"
        << "B.minX=10 B.midX=15 B.maxX=20"
        << "B.minX"
        << "B.minY=50 B.midY=55 B.maxY=60"
        << "B.midY";
    // Coming down to equal values a new entry stays on their greater side; when the
    // cursor itself is equal it goes to the cursor's greater side.
    QTest::newRow("ties on the way down and at the cursor")
        << "ins A 10 0 10 10; ins B 10 50 10 10"
        << "A.minX=10 B.minX=10 A.midX=15 B.midX=15 B.maxX=20 A.maxX=20"
        << "B.midX"
        << "A.minY=0 A.midY=5 A.maxY=10 B.minY=50 B.midY=55 B.maxY=60"
        << "B.midY";
    // Here B's ties, minY 0, midY 5 and maxY 10, are expected after A's, and B.maxX = 10 after
    // A.maxX = 10.
    QTest::newRow("ties on the way up")
        << "ins A 0 0 10 10; ins B -5 0 15 10"
        << "B.minX=-5 A.minX=0 B.midX=2.5 A.midX=5 B.maxX=10 A.maxX=10"
        << "A.midX"
        << "A.minY=0 B.minY=0 A.midY=5 B.midY=5 B.maxY=10 A.maxY=10"
        << "B.midY";
    // B's x edges move from 20, 25 and 30 down to 5, 10 and 15. B.minX = 5 stops after A.midX = 5,
    // and B.midX = 10 stops after A.maxX = 10.
    QTest::newRow("re-sort down stops on the greater side of an equal value")
        << "ins A 0 0 10 10; ins B 20 0 10 10; frame B 5 0 10 10"
        << "A.minX=0 A.midX=5 B.minX=5 A.maxX=10 B.midX=10 B.maxX=15"
        << "B.midX"
        << "A.minY=0 B.minY=0 A.midY=5 B.midY=5 B.maxY=10 A.maxY=10"
        << "B.midY";
    // B's x edges move up from -20 to -5, 0 and 5. B.midX = 0 stops before A.minX = 0, and B.maxX
    // = 5 stops before A.midX = 5.
    QTest::newRow("re-sort up stops on the lesser side of an equal value")
        << "ins A 0 0 10 10; ins B -20 0 10 10; frame B -5 0 10 10"
        << "B.minX=-5 B.midX=0 A.minX=0 B.maxX=5 A.midX=5 A.maxX=10"
        << "A.minX"
        << "A.minY=0 B.minY=0 A.midY=5 B.midY=5 B.maxY=10 A.maxY=10"
        << "B.midY";
    // A's min is compared with its own mid before that has moved, so it stops short.
    QTest::newRow("rising frame leaves the list out of order")
        << "ins A 10 0 10 10; ins B 12 0 5 10; frame A 30 0 10 10"
        << "B.minX=12 B.midX=14.5 A.minX=30 B.maxX=17 A.midX=35 A.maxX=40"
        << "A.midX"
        << "A.minY=0 B.minY=0 A.midY=5 B.midY=5 B.maxY=10 A.maxY=10"
        << "B.midY";
    // From the disordered list of the row above, putting A back at 10 brings every x entry into
    // order again.
    QTest::newRow("setting the old frame back restores the order")
        << "ins A 10 0 10 10; ins B 12 0 5 10; frame A 30 0 10 10; frame A 10 0 10 10"
        << "A.minX=10 B.minX=12 B.midX=14.5 A.midX=15 B.maxX=17 A.maxX=20"
        << "A.midX"
        << "A.minY=0 B.minY=0 A.midY=5 B.midY=5 B.maxY=10 A.maxY=10"
        << "B.midY";
    // C is placed between A and B. Its tied y entries are expected on different sides of A's and
    // B's, depending on where the previous walk left the cursor.
    QTest::newRow("insertion walks from where the last walk stopped")
        << "ins A 0 0 10 10; ins B 100 0 10 10; ins C 50 0 10 10"
        << "A.minX=0 A.midX=5 A.maxX=10 C.minX=50 C.midX=55 C.maxX=60 B.minX=100 B.midX=105 "
           "B.maxX=110"
        << "B.minX"
        << "A.minY=0 B.minY=0 C.minY=0 A.midY=5 C.midY=5 B.midY=5 C.maxY=10 B.maxY=10 "
           "A.maxY=10"
        << "B.midY";

    // Batches: one merge per list, in order of value whatever the order given.
    QTest::newRow("batch into an empty web, cursors on the first node's mids")
        << "batch A 50 20 10 10 B 0 0 10 10"
        << "B.minX=0 B.midX=5 B.maxX=10 A.minX=50 A.midX=55 A.maxX=60"
        << "A.midX"
        << "B.minY=0 B.midY=5 B.maxY=10 A.minY=20 A.midY=25 A.maxY=30"
        << "A.midY";
    // Tied values keep the existing entry first: A.minX, then B.minX. The batch's own ties follow
    // the order given, so B.midX = 5 comes before C.minX = 5.
    QTest::newRow("batch ties follow existing entries, then the order given")
        << "ins A 0 0 10 10; batch B 0 0 10 10 C 5 0 10 10"
        << "A.minX=0 B.minX=0 A.midX=5 B.midX=5 C.minX=5 A.maxX=10 B.maxX=10 C.midX=10 C.maxX=15"
        << "A.midX"
        << "A.minY=0 B.minY=0 C.minY=0 A.midY=5 B.midY=5 C.midY=5 A.maxY=10 B.maxY=10 "
           "C.maxY=10"
        << "A.midY";
    // Unlike a single insert, a batch places the entries of a negative width by value: maxX 10,
    // midX 15, minX 20.
    QTest::newRow("batch sorts a negative width by value") << "batch A 20 0 -10 10"
                                                           << "A.maxX=10 A.midX=15 A.minX=20"
                                                           << "A.midX"
                                                           << "A.minY=0 A.midY=5 A.maxY=10"
                                                           << "A.midY";
    // Merging C into the disordered list keeps all nine x entries, but A.minX = 30 still sits
    // before B.maxX = 17.
    QTest::newRow("batch merges into a list out of order without losing an entry")
        << "ins A 10 0 10 10; ins B 12 0 5 10; frame A 30 0 10 10; batch C 16 0 2 10"
        << "B.minX=12 B.midX=14.5 C.minX=16 C.midX=17 C.maxX=18 A.minX=30 B.maxX=17 A.midX=35 "
           "A.maxX=40"
        << "A.midX"
        << "A.minY=0 B.minY=0 C.minY=0 A.midY=5 B.midY=5 C.midY=5 B.maxY=10 A.maxY=10 C.maxY=10"
        << "B.midY";
}

// listText walks out from the cursor in both directions, so the whole list is printed whichever
// entry the cursor is on.
void tst_ZPLayoutWeb::listsAndCursors() {
    QFETCH(QString, script);
    ScriptedWeb web;
    web.run(script);
    QTEST(web.listText(web.web()->xCursor), "xList");
    QTEST(web.entryName(web.web()->xCursor), "xCursor");
    QTEST(web.listText(web.web()->yCursor), "yList");
    QTEST(web.entryName(web.web()->yCursor), "yCursor");
}

// Each row runs a script, hit tests one point, and checks the node found and the x cursor's entry
// afterwards.
void tst_ZPLayoutWeb::hitTest_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("xCursorAfter");

    // A spans x 10 to 40 and y 20 to 60.
    const QString one = QStringLiteral("ins A 10 20 30 40");
    // With no entries, nothing is found and the cursor stays null.
    QTest::newRow("empty web") << "" << 5.0f << 5.0f << "-"
                               << "-";
    QTest::newRow("inside") << one << 25.0f << 30.0f << "A"
                            << "A.midX";
    // Edges count as inside at both ends.
    QTest::newRow("top-left corner belongs") << one << 10.0f << 20.0f << "A"
                                             << "A.midX";
    QTest::newRow("bottom-right corner belongs") << one << 40.0f << 60.0f << "A"
                                                 << "A.midX";
    // Missing past the maximum leaves the cursor on A.maxX; missing below the minimum, in the row
    // after next, leaves it on A.minX.
    QTest::newRow("just right of it") << one << 40.01f << 60.0f << "-"
                                      << "A.maxX";
    QTest::newRow("just below it") << one << 40.0f << 60.01f << "-"
                                   << "A.maxX";
    QTest::newRow("just left of it") << one << 9.99f << 20.0f << "-"
                                     << "A.minX";

    // A spans 0 to 100 on both axes and B spans 50 to 150, so they overlap from 50 to 100.
    const QString pair = QStringLiteral("ins A 0 0 100 100; ins B 50 50 100 100");
    QTest::newRow("overlap answers the first node met") << pair << 75.0f << 75.0f << "A"
                                                        << "A.maxX";
    // 120 lies only in B, so the walk must climb from where the earlier hit left the cursor.
    QTest::newRow("walk up to the other node") << pair + "; hit 75 75" << 120.0f << 120.0f << "B"
                                               << "B.maxX";
    // With the cursor on B, a point inside both nodes answers B, not A.
    QTest::newRow("the cursor keeps answering the node it stands on")
        << pair + "; hit 75 75; hit 120 120" << 75.0f << 75.0f << "B"
        << "B.maxX";

    // A and B share x 10 to 20; on y, A spans 0 to 10 and B spans 50 to 60.
    const QString ties = QStringLiteral("ins A 10 0 10 10; ins B 10 50 10 10");
    // The miss at 5 5 is expected to leave the cursor on A.minX, where the rows below start.
    QTest::newRow("a miss leaves the cursor at the end of the walk") << ties << 5.0f << 5.0f << "-"
                                                                     << "A.minX";
    // x equals the cursor's value, so the walk goes down while B lies entirely above:
    // the walk must turn round instead of answering none.
    QTest::newRow("containing node on the other side of the cursor is found")
        << ties + "; hit 5 5" << 10.0f << 55.0f << "B"
        << "B.minX";
    // At 10.5 the point is past the cursor's value, and B is still expected.
    QTest::newRow("just right of the cursor's value") << ties + "; hit 5 5" << 10.5f << 55.0f << "B"
                                                      << "B.minX";

    // The list reads B.minX=12 B.midX=14.5 A.minX=30 B.maxX=17 A.midX=35 A.maxX=40.
    const QString disorder =
        QStringLiteral("ins A 10 0 10 10; ins B 12 0 5 10; frame A 30 0 10 10");
    // 16 lies within B's x range of 12 to 17. B is expected even though A.minX = 30 sits out of
    // order before B.maxX.
    QTest::newRow("out of order list, going down") << disorder << 16.0f << 5.0f << "B"
                                                   << "B.maxX";
    // 25 lies in no node; the cursor is expected to end on B.minX.
    QTest::newRow("out of order list, miss") << disorder << 25.0f << 5.0f << "-"
                                             << "B.minX";
    // After the miss, 39 lies in A's x range of 30 to 40.
    QTest::newRow("out of order list, from the far end")
        << disorder + "; hit 25 5" << 39.0f << 5.0f << "A"
        << "A.minX";

    // A negative width stores minX 20 above maxX 10, so no x can lie between them.
    QTest::newRow("negative width is never found") << "ins A 20 0 -10 10" << 15.0f << 5.0f << "-"
                                                   << "A.minX";
    QTest::newRow("negative width, at its stored left edge")
        << "ins A 20 0 -10 10" << 20.0f << 5.0f << "-"
        << "A.maxX";
    // A zero size still contains its own point, because the bounds are inclusive.
    QTest::newRow("zero size found at its point") << "ins A 10 10 0 0" << 10.0f << 10.0f << "A"
                                                  << "A.midX";
    QTest::newRow("zero size, next to its point") << "ins A 10 10 0 0" << 10.0f << 10.01f << "-"
                                                  << "A.minX";
}

// A fresh web runs the script before the single hit test, so earlier hits in the script set where
// the walk starts.
void tst_ZPLayoutWeb::hitTest() {
    QFETCH(QString, script);
    QFETCH(float, x);
    QFETCH(float, y);
    ScriptedWeb web;
    web.run(script);
    const ZPLayoutNode* node = ZPLayoutWebNodeAtPoint(web.web(), ZPMakePoint(x, y));
    QTEST(web.nodeName(node), "found");
    QTEST(web.entryName(web.web()->xCursor), "xCursorAfter");
}

// Creating a node keeps one reference to its object, so use_count is 2. Its entries point back at
// it with value 0. Setting a frame outside a web links nothing, the frame reads back unchanged,
// and destroying the node drops the reference.
void tst_ZPLayoutWeb::frameBeforeInsertOnlyStoresValues() {
    auto object = std::make_shared<ZPObject>();
    ZPLayoutNode* node = ZPLayoutNodeCreate(object);
    QCOMPARE(object.use_count(), 2L);
    for (const ZPLayoutEntry& entry : node->entries) {
        QCOMPARE(entry.node, node);
        QCOMPARE(entry.value, 0.0f);
    }
    ZPLayoutNodeSetFrame(node, ZPMakeRect(10, 20, 30, 40));
    for (const ZPLayoutEntry& entry : node->entries) {
        QVERIFY(entry.greater == nullptr);
        QVERIFY(entry.lesser == nullptr);
    }
    QVERIFY(ZPEqualRects(ZPLayoutNodeFrame(node), ZPMakeRect(10, 20, 30, 40)));
    ZPLayoutNodeDestroy(node);
    QCOMPARE(object.use_count(), 1L);
}

// 16777216 is 2 to the power 24, where consecutive floats are 2 apart. So 16777216 + 1 rounds back
// to 16777216 for maxX, and the width reads back as 0. midY is 0 + 3 / 2 = 1.5.
void tst_ZPLayoutWeb::frameReadsBackInSinglePrecision() {
    // The frame is rebuilt from edges, so a width that does not survive x + width in
    // single precision reads back as the float difference.
    ZPLayoutNode* node = ZPLayoutNodeCreate(std::make_shared<ZPObject>());
    ZPLayoutNodeSetFrame(node, ZPMakeRect(16777216.0f, 0.0f, 1.0f, 3.0f));
    QCOMPARE(node->entries[ZPLayoutMaxX].value, 16777216.0f);
    QCOMPARE(ZPLayoutNodeFrame(node).width, 0.0f);
    QCOMPARE(node->entries[ZPLayoutMidY].value, 1.5f);
    ZPLayoutNodeDestroy(node);
}

// The web and nodes are created before the count is read. Inserting, reframing, hit testing and
// removing must then allocate nothing. The values i * 7 % 30 and i * 13 % 40 repeat, which brings
// in ties.
void tst_ZPLayoutWeb::onlyCreationAllocates() {
    ZPLayoutWeb* web = ZPLayoutWebCreate();
    std::vector<ZPLayoutNode*> nodes;
    for (int i = 0; i < 20; ++i)
        nodes.push_back(ZPLayoutNodeCreate(std::make_shared<ZPObject>()));
    const long before = allocationCount.load();
    for (int i = 0; i < 20; ++i) {
        ZPLayoutNodeSetFrame(nodes[i], ZPMakeRect(float(i * 7 % 30), float(i), 10, 10));
        ZPLayoutWebInsertNode(nodes[i], web);
    }
    for (int i = 0; i < 20; ++i)
        ZPLayoutNodeSetFrame(nodes[i], ZPMakeRect(float(i * 13 % 40), float(i % 5), 5, 5));
    for (int i = 0; i < 50; ++i)
        ZPLayoutWebNodeAtPoint(web, ZPMakePoint(float(i), float(i % 7)));
    for (ZPLayoutNode* node : nodes)
        ZPLayoutWebRemoveNode(node, web);
    QCOMPARE(allocationCount.load(), before);
    for (ZPLayoutNode* node : nodes)
        ZPLayoutNodeDestroy(node);
    ZPLayoutWebDestroy(web);
}

namespace {

// Checks one axis list through its cursor: symmetric links, and every entry of every
// inserted node reached exactly once. Answers an error text, empty when sound.
QString checkList(const ZPLayoutEntry* cursor, const std::set<ZPLayoutNode*>& inserted,
                  int firstEntry) {
    // With no nodes inserted, the only sound state is a null cursor.
    if (inserted.empty())
        return cursor == nullptr ? QString() : QStringLiteral("cursor on an empty list");
    if (cursor == nullptr)
        return QStringLiteral("no cursor on a list with entries");
    // The guard stops the walk toward the least entry after 3n + 3 steps, so a cycle of lesser
    // links cannot hang the test. The greater walk then reports the repeat.
    const ZPLayoutEntry* e = cursor;
    size_t guard = 0;
    while (e->lesser != nullptr && guard++ < 3 * inserted.size() + 3)
        e = e->lesser;
    std::set<const ZPLayoutEntry*> seen;
    bool cursorSeen = false;
    for (; e != nullptr; e = e->greater) {
        if (!seen.insert(e).second)
            return QStringLiteral("an entry reached twice");
        if (e->greater != nullptr && e->greater->lesser != e)
            return QStringLiteral("greater link not mirrored");
        if (e->lesser != nullptr && e->lesser->greater != e)
            return QStringLiteral("lesser link not mirrored");
        if (inserted.count(e->node) == 0)
            return QStringLiteral("entry of a node that is not inserted");
        // The entry's offset within its node decides its axis: x lists hold offsets 0 to 2 and y
        // lists 3 to 5.
        const long index = e - e->node->entries;
        if (index < firstEntry || index > firstEntry + 2)
            return QStringLiteral("entry in the wrong axis list");
        cursorSeen = cursorSeen || e == cursor;
    }
    if (!cursorSeen)
        return QStringLiteral("cursor not in its list");
    // Each inserted node contributes exactly three entries per axis.
    if (seen.size() != 3 * inserted.size())
        return QStringLiteral("list does not hold every entry");
    return QString();
}

// This is the brute-force answer the random test compares against: inclusive bounds on the stored
// edges. A negative width is never contained.
bool contains(const ZPLayoutNode* node, ZPPoint p) {
    const ZPLayoutEntry* e = node->entries;
    return e[ZPLayoutMinX].value <= p.x && p.x <= e[ZPLayoutMaxX].value &&
           e[ZPLayoutMinY].value <= p.y && p.y <= e[ZPLayoutMaxY].value;
}

} // namespace

void tst_ZPLayoutWeb::randomOperationsKeepInvariants() {
    // A fixed seed makes every run repeat the same steps, so a failing step number can be
    // reproduced.
    std::mt19937 random(20240601);
    // A small coordinate range with integer and half values makes ties and overlaps
    // common; widths include zero and negatives.
    const auto coordinate = [&] { return float(int(random() % 81) - 10) * 0.5f; };
    // Coordinates run from -5 to 35 and lengths from -3 to 17, both in steps of 0.5.
    const auto length = [&] { return float(int(random() % 41) - 6) * 0.5f; };
    const auto frame = [&] { return ZPMakeRect(coordinate(), coordinate(), length(), length()); };

    ZPLayoutWeb* web = ZPLayoutWebCreate();
    std::vector<ZPLayoutNode*> nodes;
    for (int step = 0; step < 4000; ++step) {
        // op 0 to 2 inserts (2 makes a batch), 3 to 5 reframes, 6 and 7 remove, and 8 and 9 hit
        // test. An empty node set always inserts, so the later branches never index an empty
        // vector.
        const unsigned op = random() % 10;
        // At most 60 nodes, so removals keep emptying and refilling the lists.
        if ((op < 3 && nodes.size() < 60) || nodes.empty()) {
            // One node, or a batch of up to five.
            const size_t count = op == 2 ? 1 + random() % 5 : 1;
            std::vector<ZPLayoutNode*> batch;
            for (size_t i = 0; i < count; ++i) {
                batch.push_back(ZPLayoutNodeCreate(std::make_shared<ZPObject>()));
                ZPLayoutNodeSetFrame(batch.back(), frame());
            }
            // A count of one goes through the single insert; anything larger goes through the
            // batch merge.
            if (count == 1)
                ZPLayoutWebInsertNode(batch[0], web);
            else
                ZPLayoutWebInsertNodes(batch.data(), batch.size(), web);
            nodes.insert(nodes.end(), batch.begin(), batch.end());
        } else if (op < 6) {
            // Reframing an inserted node re-sorts its entries in place.
            ZPLayoutNodeSetFrame(nodes[random() % nodes.size()], frame());
        } else if (op < 8) {
            const size_t index = random() % nodes.size();
            ZPLayoutWebRemoveNode(nodes[index], web);
            ZPLayoutNodeDestroy(nodes[index]);
            nodes.erase(nodes.begin() + long(index));
        } else {
            // Any node containing the point must make the hit test find one. What it finds must
            // contain the point, and the x cursor must then stand on one of its entries.
            const ZPPoint p = ZPMakePoint(coordinate(), coordinate());
            bool anyContains = false;
            for (const ZPLayoutNode* node : nodes)
                anyContains = anyContains || contains(node, p);
            const ZPLayoutNode* found = ZPLayoutWebNodeAtPoint(web, p);
            QVERIFY2(anyContains == (found != nullptr), qPrintable(QString::number(step)));
            if (found != nullptr) {
                QVERIFY(contains(found, p));
                QCOMPARE(web->xCursor->node, found);
            }
        }
        // Both axis lists are checked after every step, not only at the end.
        const std::set<ZPLayoutNode*> inserted(nodes.begin(), nodes.end());
        const QString x = checkList(web->xCursor, inserted, ZPLayoutMinX);
        QVERIFY2(x.isEmpty(), qPrintable(QStringLiteral("X list, step %1: %2").arg(step).arg(x)));
        const QString y = checkList(web->yCursor, inserted, ZPLayoutMinY);
        QVERIFY2(y.isEmpty(), qPrintable(QStringLiteral("Y list, step %1: %2").arg(step).arg(y)));
    }
    // Removing every node must leave both cursors null.
    for (ZPLayoutNode* node : nodes) {
        ZPLayoutWebRemoveNode(node, web);
        ZPLayoutNodeDestroy(node);
    }
    QVERIFY(web->xCursor == nullptr && web->yCursor == nullptr);
    ZPLayoutWebDestroy(web);
}

void tst_ZPLayoutWeb::batchesKeepListsInOrder() {
    // Many nodes with ties, merged into an empty list and then into a full one: every
    // list stays in order of value, so no walk has to cross it.
    std::mt19937 random(7);
    // Values are whole numbers from 0 to 199, so among 300 nodes ties are frequent and every width
    // is non-negative.
    const auto value = [&] { return float(int(random() % 200)); };
    ZPLayoutWeb* web = ZPLayoutWebCreate();
    std::vector<ZPLayoutNode*> nodes;
    std::set<ZPLayoutNode*> inserted;
    // Round 0 merges into an empty web and round 1 into the full one.
    for (int round = 0; round < 2; ++round) {
        std::vector<ZPLayoutNode*> batch;
        for (int i = 0; i < 300; ++i) {
            batch.push_back(ZPLayoutNodeCreate(std::make_shared<ZPObject>()));
            ZPLayoutNodeSetFrame(batch.back(), ZPMakeRect(value(), value(), value(), value()));
        }
        ZPLayoutWebInsertNodes(batch.data(), batch.size(), web);
        nodes.insert(nodes.end(), batch.begin(), batch.end());
        inserted.insert(batch.begin(), batch.end());
        // Each axis is checked for sound links, then walked from its least entry to confirm the
        // values never decrease.
        for (const auto& [cursor, first] : {std::pair(web->xCursor, int(ZPLayoutMinX)),
                                            std::pair(web->yCursor, int(ZPLayoutMinY))}) {
            const QString problem = checkList(cursor, inserted, first);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const ZPLayoutEntry* e = cursor;
            while (e->lesser != nullptr)
                e = e->lesser;
            for (; e->greater != nullptr; e = e->greater)
                QVERIFY(e->value <= e->greater->value);
        }
    }
    for (ZPLayoutNode* node : nodes) {
        ZPLayoutWebRemoveNode(node, web);
        ZPLayoutNodeDestroy(node);
    }
    ZPLayoutWebDestroy(web);
}

// Runs without a QApplication; only the web's C-style functions are exercised.
QTEST_APPLESS_MAIN(tst_ZPLayoutWeb)
#include "tst_ZPLayoutWeb.moc"
