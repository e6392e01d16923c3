// zervtag diff's lines for pairs of files: each B is the example login.zerv with a few
// edits made in its JSON form, so every case shows its change beside what diff says.
#include "ZPTagDiff.h"
#include "ZPTagJson.h"
#include "ZPZervDialogDocument.h"

#include "ZPTestDialogFile.h"

#include <QFile>
#include <QTest>

namespace {

using Edits = QList<QPair<QByteArray, QByteArray>>; // each `from` must be found

// An empty array comes back when the example cannot be opened; every loadEdited call then fails,
// on the first edit's search or on the conversion.
QByteArray loginJson() {
    QFile f(QStringLiteral(ZP_EXAMPLES_DIR "/login.zerv.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Loads with an empty type name.
bool load(ZPZervDialogDocument& document, const QByteArray& file) {
    return document.loadDataRepresentationOfType(std::vector<uint8_t>(file.begin(), file.end()),
                                                 {});
}

// login.zerv with `edits` made in its JSON form.
bool loadEdited(ZPZervDialogDocument& document, const Edits& edits) {
    QByteArray json = loginJson();
    // Each `from` is checked before anything is replaced, so a case whose text no longer matches
    // the example fails rather than comparing an unchanged file. replace() changes every
    // occurrence, not only the first.
    for (const auto& [from, to] : edits) {
        if (!json.contains(from))
            return false;
        json.replace(from, to);
    }
    std::vector<uint8_t> bytes;
    QString error;
    // Rebuilds the binary file from the edited JSON and prints the converter's error, so a broken
    // edit shows why its case failed.
    if (!ZPTagJsonToFile(json, bytes, error)) {
        qWarning() << error;
        return false;
    }
    // Both documents go through the same binary reader as a real file would.
    return document.loadDataRepresentationOfType(bytes, {});
}

QStringList linesOf(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Matches controls[1] exactly: leading newline, indentation and trailing comma. Replacing it with
// "" removes the whole entry, and cases that do this also change control_count from 5 to 4 to keep
// the dialog record consistent.
const QByteArray kEditLine = "\n    {\"tag\": \"edit\", \"padding\": 0, \"item_id\": 2, "
                             "\"bitmap_ids\": [-1, -1], \"flags\": 0, \"state\": 0, \"bounds\": "
                             "{\"top\": 44, \"left\": 100, \"bottom\": 66, \"right\": 300}, "
                             "\"text\": \"\"},";
// Appending this after kEditLine while removing it from its own place moves controls[0] after
// controls[1].
const QByteArray kStatLine = "\n    {\"tag\": \"stat\", \"padding\": 0, \"item_id\": 1, "
                             "\"bitmap_ids\": [-1, -1], \"flags\": 0, \"state\": 0, \"bounds\": "
                             "{\"top\": 24, \"left\": 100, \"bottom\": 40, \"right\": 200}, "
                             "\"text\": \"Player name:\"},";

} // namespace

// Registers the type needed by addColumn<Edits> and QFETCH.
Q_DECLARE_METATYPE(Edits)

class tst_ZPTagDiff : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the edits for A, the edits for B and diff's expected lines in order; Edits{}
    // is the unedited example.
    void pairs_data() {
        QTest::addColumn<Edits>("a");
        QTest::addColumn<Edits>("b");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("the same file") << Edits{} << Edits{} << QStringList{};
        QTest::newRow("a text") << Edits{} << Edits{{"\"Log In\"", "\"Sign In\""}}
                                << QStringList{
                                       R"(controls[3] (item_id 4): text: "Log In" -> "Sign In")"};
        // The edits are made in one order but diff reports bitmap_ids, flags, state, bounds,
        // following the record's field order.
        QTest::newRow("fields of one control, in record order")
            << Edits{}
            << Edits{{"\"flags\": 1, \"state\": 0, \"bounds\": {\"top\": 196",
                      "\"flags\": 3, \"state\": 1, \"bounds\": {\"top\": 190"},
                     {"[200, 201]", "[200, -1]"}}
            << QStringList{
                   "controls[3] (item_id 4): bitmap_ids: [200, 201] -> [200, -1]",
                   "controls[3] (item_id 4): flags: 1 -> 3",
                   "controls[3] (item_id 4): state: 0 -> 1",
                   R"(controls[3] (item_id 4): bounds: {"top": 196, "left": 220, "bottom": 220, "right": 300} -> {"top": 190, "left": 220, "bottom": 220, "right": 300})"};
        // Later controls move up a place, which is not a change of their own.
        QTest::newRow("a control removed")
            << Edits{} << Edits{{kEditLine, ""}, {"\"control_count\": 5", "\"control_count\": 4"}}
            << QStringList{
                   "dialog.control_count: 5 -> 4",
                   R"(removed controls[1] (item_id 2): {"tag": "edit", "padding": 0, "item_id": 2, "bitmap_ids": [-1, -1], "flags": 0, "state": 0, "bounds": {"top": 44, "left": 100, "bottom": 66, "right": 300}, "text": ""})"};
        // The mirror image of the removal: A lacks the control, so diff reports it as added at
        // index 1.
        QTest::newRow("a control added")
            << Edits{{kEditLine, ""}, {"\"control_count\": 5", "\"control_count\": 4"}} << Edits{}
            << QStringList{
                   "dialog.control_count: 4 -> 5",
                   R"(added controls[1] (item_id 2): {"tag": "edit", "padding": 0, "item_id": 2, "bitmap_ids": [-1, -1], "flags": 0, "state": 0, "bounds": {"top": 44, "left": 100, "bottom": 66, "right": 300}, "text": ""})"};
        // Only the ID changes, so diff pairs controls by position and reports a field change, not
        // a removal and an addition.
        QTest::newRow("an item ID changed: matched by position")
            << Edits{} << Edits{{"\"item_id\": 5", "\"item_id\": 9"}}
            << QStringList{"controls[4] (item_id 5): item_id: 5 -> 9"};
        // A pure reordering yields only the order line, with no per-control lines.
        QTest::newRow("two controls swapped")
            << Edits{} << Edits{{kStatLine, ""}, {kEditLine, kEditLine + kStatLine}}
            << QStringList{"controls: order changed"};
        // The changed control is named by both positions, [0] -> [1], and its field line comes
        // before the order line.
        QTest::newRow("a moved control that also changed")
            << Edits{}
            << Edits{{kStatLine, ""},
                     {kEditLine, kEditLine + QByteArray(kStatLine).replace("name:", "Name:")}}
            << QStringList{
                   R"(controls[0] -> [1] (item_id 1): text: "Player name:" -> "Player Name:")",
                   "controls: order changed"};
        // A and B both give item ID 7 to the first two controls; pairing them in order leaves only
        // the text change.
        QTest::newRow("repeated item IDs pair in order")
            << Edits{{"\"item_id\": 1", "\"item_id\": 7"}, {"\"item_id\": 2", "\"item_id\": 7"}}
            << Edits{{"\"item_id\": 1", "\"item_id\": 7"},
                     {"\"item_id\": 2", "\"item_id\": 7"},
                     {"\"text\": \"\"", "\"text\": \"you\""}}
            << QStringList{R"(controls[1] (item_id 7): text: "" -> "you")"};
        QTest::newRow("name and subgroup")
            << Edits{} << Edits{{"\"login_dialog\"", "\"sign_in\""}, {"\"logn\"", "\"sign\""}}
            << QStringList{R"(tag_name: "login_dialog" -> "sign_in")",
                           R"(subgroup: "logn" -> "sign")"};
        // Changes one word of the header's carried hex, which diff reports as header.size changing
        // from 224 to 240.
        QTest::newRow("a carried header field")
            << Edits{} << Edits{{"000000e0000000007a657276", "000000f0000000007a657276"}}
            << QStringList{"header.size: 224 -> 240"};
        QTest::newRow("the dialog record")
            << Edits{}
            << Edits{{"{\"version\": 1, \"control_count\"", "{\"version\": -2, \"control_count\""},
                     {"\"bottom\": 240", "\"bottom\": 250"}}
            << QStringList{
                   "dialog.version: 1 -> -2",
                   R"(dialog.bounds: {"top": 0, "left": 0, "bottom": 240, "right": 320} -> {"top": 0, "left": 0, "bottom": 250, "right": 320})"};
    }

    // loadEdited fails the row if an edit is not found or the JSON does not convert; the lines are
    // then compared whole, in order.
    void pairs() {
        QFETCH(Edits, a);
        QFETCH(Edits, b);
        QFETCH(QStringList, lines);
        ZPZervDialogDocument before, after;
        QVERIFY(loadEdited(before, a));
        QVERIFY(loadEdited(after, b));
        QCOMPARE(linesOf(ZPTagDiff(before, after)), lines);
    }

    // The two header views share no field positions, so the header is compared whole.
    void headerVariantsAreComparedWhole() {
        // The two files differ only in signature, so exactly two lines are expected: the version
        // and the whole header as quoted hex.
        ZPZervDialogDocument zerv, zrv2;
        QVERIFY(load(zerv, ZPMakeDialogFile(ZPBounds{0, 0, 10, 10}, {})));
        QVERIFY(load(zrv2, ZPMakeDialogFile(ZPBounds{0, 0, 10, 10}, {}, ZPSignatureZrv2)));
        const QStringList lines = linesOf(ZPTagDiff(zerv, zrv2));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("header_version: 1 -> 2"));
        // Only the start and end of the hex are pinned down; QVERIFY2 prints the actual line on
        // failure.
        QVERIFY2(lines[1].startsWith(QStringLiteral("header: \"746573745f6469616c6f67")),
                 qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(QStringLiteral("7a727632\"")), qPrintable(lines[1]));
    }
};

// Runs without a GUI application, since diffing needs no widgets.
QTEST_GUILESS_MAIN(tst_ZPTagDiff)
#include "tst_ZPTagDiff.moc"
