// Importing reads JSON that is beyond doubt without Qt's parser. Whatever the JSON, the
// import gives what the parser's path gives: the same file, or the same message.
#include "ZPTagJson.h"
#include "ZPTagJsonFastRead.h"
#include "ZPTestTagBytes.h"
#include "ZPTextEncoding.h"
#include "ZPZervDialogDocument.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The same 64-byte header hex the dialog builder splices into every row.
const char* const kHeaderHex = "4469616c6f6700000000000000000000000000000000000000000000000000"
                               "00646c6f677375623100000001000000500000004000000070cafef00d7a6"
                               "57276";

// `text` is spliced in raw, quotes included, so callers can pass escapes as written or a value
// that is not a string.
QByteArray control(const QByteArray& itemID, const QByteArray& text) {
    return "{\"tag\": \"butt\", \"padding\": 0, \"item_id\": " + itemID +
           ", \"bitmap_ids\": [-1, 5], \"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 10, "
           "\"left\": 20, \"bottom\": 30, \"right\": 80}, \"text\": " +
           text + "}";
}

// A dialog of two controls, the second's item ID and text as given.
QByteArray dialog(const QByteArray& itemID = "2", const QByteArray& text = "\"Two\"") {
    // The first control always has item_id 1 and text "OK", and only the second varies. The stated
    // control_count of 2 matches.
    return QByteArray("{\"header_version\": 1, \"header\": \"") + kHeaderHex +
           "\", \"tag_name\": \"Dialog\", \"subgroup\": \"sub1\",\n"
           " \"dialog\": {\"version\": 0, \"control_count\": 2, \"bounds\": {\"top\": 0, "
           "\"left\": 0, \"bottom\": 240, \"right\": 320}},\n"
           " \"controls\": [\n  " +
           control("1", "\"OK\"") + ",\n  " + control(itemID, text) + "\n ]}\n";
}

// Replaces every occurrence, so "\"text\"", for example, changes the key in both controls.
QByteArray replaced(QByteArray json, const char* from, const char* to) {
    return json.replace(from, to);
}

// The result of one import path, with the written bytes kept even on refusal, so the two paths can
// be compared field by field.
struct Outcome {
    bool ok = false;
    QByteArray file;
    QString error;
};

// Takes the importer as a function pointer, so the same JSON goes through ZPTagJsonToFile and
// ZPTagJsonToFileThroughParser alike.
Outcome importThrough(bool (*importer)(const QByteArray&, std::vector<uint8_t>&, QString&),
                      const QByteArray& json) {
    Outcome o;
    std::vector<uint8_t> file;
    o.ok = importer(json, file, o.error);
    o.file = toByteArray(file);
    return o;
}

// Reports only whether the fast reader takes the text; whether the file then accepts what it says
// is checked separately.
bool fastReads(const QByteArray& json) {
    ZPTagJsonDialog read;
    return ZPTagJsonFastRead(json, read);
}

// The JSON with every character beyond ASCII in its strings, and some letters, written as
// \u escapes in either letter case.
QByteArray escaped(const QByteArray& json, QRandomGenerator& rng) {
    QByteArray out;
    const std::string_view bytes(json.constData(), size_t(json.size()));
    // inString flips at each quote. Quotes inside escapes never reach the flip, because escapes
    // are copied whole.
    bool inString = false;
    for (size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (inString && c == '\\') {
            // An escape stays whole.
            const size_t length = i + 1 < bytes.size() && bytes[i + 1] == 'u' ? 6 : 2;
            out.append(bytes.data() + i, qsizetype(length));
            i += length;
            continue;
        }
        if (c == '"')
            inString = !inString;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool beyondAscii = uint8_t(c) >= 0x80;
        // Copied unchanged: everything outside strings, ASCII that is not a letter, and three
        // letters in four. Every other letter and every byte from 0x80 up starts a character to
        // escape.
        if (!inString || !(letter || beyondAscii) || (letter && rng.bounded(4) != 0)) {
            out += c;
            ++i;
            continue;
        }
        char32_t cp = 0;
        size_t at = i;
        // Reads the whole UTF-8 sequence starting at i and moves `at` past it, so a multibyte
        // character becomes one escape.
        if (!ZPNextUTF8CodePoint(bytes, at, cp))
            return "fixture: not UTF-8";
        // Lowercase hex padded to four digits: é, U+E9, gives 00e9, and half the time it is
        // written 00E9.
        const QByteArray hex = QByteArray::number(uint(cp), 16).rightJustified(4, '0');
        out += "\\u" + (rng.bounded(2) == 0 ? hex.toUpper() : hex);
        i = at;
    }
    return out;
}

} // namespace

class tst_ZPTagJsonFastRead : public QObject {
    Q_OBJECT

private slots:
    void bothReadersAgree_data() {
        QTest::addColumn<QByteArray>("json");
        // Whether the fast reader takes it (the file may still refuse what it says).
        QTest::addColumn<bool>("readFast");
        QTest::addColumn<bool>("imports");

        // The two flags are independent: a text can be read fast and still be refused by the file,
        // as "a name too long" shows.
        QTest::newRow("as exported") << dialog() << true << true;
        // Keys come in reverse order at every level and the subgroup is a number, so the fast
        // reader cannot rely on export's key order.
        QTest::newRow("keys in another order")
            << QByteArray("{\"controls\": [{\"text\": \"A\", \"bounds\": {\"right\": 8, "
                          "\"bottom\": 3, \"left\": 2, \"top\": 1}, \"state\": 1, \"flags\": 2, "
                          "\"bitmap_ids\": [3, 4], \"item_id\": 5, \"padding\": 6, \"tag\": "
                          "\"stat\"}], \"dialog\": {\"bounds\": {\"right\": 9, \"bottom\": 9, "
                          "\"left\": 0, \"top\": 0}, \"control_count\": 1, \"version\": 3}, "
                          "\"subgroup\": 7, \"tag_name\": \"N\", \"header\": \"") +
                   kHeaderHex + "\", \"header_version\": 1}"
            << true << true;
        // Every short escape JSON allows, including \/ and \b, appears in one string.
        QTest::newRow("escapes") << dialog("2", "\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t\"") << true
                                 << true;
        QTest::newRow("\\u escapes in either case")
            << dialog("2", "\"\\u00e9\\u00C9\\u20ac\\u0041\"") << true << true;
        QTest::newRow("UTF-8 as it is") << dialog("2", "\"\xC3\xA9\xE2\x82\xAC\"") << true << true;
        QTest::newRow("an escaped key")
            << replaced(dialog(), "\"text\"", "\"\\u0074ext\"") << true << true;
        // Each 16-bit field sits at a limit and the subgroup at 4294967295, the largest 32-bit
        // value, and all still read fast.
        QTest::newRow("numbers at their limits")
            << replaced(replaced(replaced(replaced(dialog("-32768"), "\"padding\": 0",
                                                   "\"padding\": 32767"),
                                          "\"flags\": 0", "\"flags\": 65535"),
                                 "[-1, 5]", "[-32768, 32767]"),
                        "\"sub1\"", "4294967295")
            << true << true;
        QTest::newRow("a code as a number") << replaced(dialog(), "\"butt\"", "0") << true << true;
        // -0 is read fast as an integer, while 02 further down is refused.
        QTest::newRow("negative zero") << dialog("-0") << true << true;
        QTest::newRow("no control count")
            << replaced(dialog(), "\"control_count\": 2, ", "") << true << true;
        // A negative count with an empty array passes both readers, as export writes it for such a
        // file.
        QTest::newRow("a negative count and no controls")
            << QByteArray("{\"header_version\": 1, \"header\": \"") + kHeaderHex +
                   "\", \"tag_name\": \"Dialog\", \"subgroup\": \"sub1\", \"dialog\": "
                   "{\"version\": 0, \"control_count\": -5, \"bounds\": {\"top\": 0, \"left\": "
                   "0, \"bottom\": 1, \"right\": 1}}, \"controls\": [ ]}"
            << true << true;
        // Tab, carriage return and line feed around every comma and colon.
        QTest::newRow("every kind of white space")
            << replaced(replaced(dialog(), ", ", "\t,\r\n "), ": ", " :\t") << true << true;
        QTest::newRow("a longer name")
            << replaced(dialog(), "\"Dialog\"", "\"Another name\"") << true << true;

        // Valid, but left to the parser.
        QTest::newRow("a whole number with a fraction") << dialog("2.0") << false << true;
        QTest::newRow("a number with an exponent") << dialog("2e0") << false << true;
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + dialog() << false << true;
        // Qt's parser accepts a raw tab inside a string, so import succeeds, but only through the
        // parser.
        QTest::newRow("a raw tab in a string, which Qt lets through")
            << dialog("2", "\"a\tb\"") << false << true;

        // Refused, with the parser's path's message.
        QTest::newRow("a surrogate pair outside the encoding")
            << dialog("2", "\"\\ud83d\\ude00\"") << false << false;
        QTest::newRow("half a surrogate pair") << dialog("2", "\"\\ud83d\"") << false << false;
        QTest::newRow("the other half") << dialog("2", "\"\\ude00x\"") << false << false;
        QTest::newRow("a NUL") << dialog("2", "\"a\\u0000\"") << false << false;
        QTest::newRow("a key twice")
            << replaced(dialog(), "\"flags\": 0,", "\"flags\": 0, \"flags\": 0,") << false << false;
        QTest::newRow("an unknown key")
            << replaced(dialog(), "\"flags\": 0,", "\"flags\": 0, \"colour\": 0,") << false
            << false;
        QTest::newRow("a missing key")
            << replaced(dialog(), "\"state\": 0, ", "") << false << false;
        // One past each end of the signed 16-bit range, here and in the next row.
        QTest::newRow("just out of range") << dialog("32768") << false << false;
        QTest::newRow("below range") << dialog("-32769") << false << false;
        QTest::newRow("a code out of range")
            << replaced(dialog(), "\"sub1\"", "4294967296") << false << false;
        // Thirty digits overflow every integer field and are refused on both paths.
        QTest::newRow("a long number")
            << dialog("123456789012345678901234567890") << false << false;
        QTest::newRow("a leading zero") << dialog("02") << false << false;
        QTest::newRow("a string for a number") << dialog("\"2\"") << false << false;
        QTest::newRow("something after") << dialog() + "x" << false << false;
        // Each malformed UTF-8 form in these rows must give the same message on both paths.
        QTest::newRow("broken UTF-8") << dialog("2", "\"\xC3\x28\"") << false << false;
        QTest::newRow("an overlong form") << dialog("2", "\"\xC0\xAF\"") << false << false;
        QTest::newRow("a surrogate in UTF-8") << dialog("2", "\"\xED\xA0\x80\"") << false << false;
        QTest::newRow("a character outside the encoding")
            << dialog("2", "\"\xE4\xB8\xAD\"") << false << false;
        QTest::newRow("a count that does not match")
            << replaced(dialog(), "\"control_count\": 2", "\"control_count\": 3") << false << false;
        QTest::newRow("a version against the signature")
            << replaced(dialog(), "\"header_version\": 1", "\"header_version\": 2") << false
            << false;
        QTest::newRow("a tag of five characters")
            << replaced(dialog(), "\"butt\"", "\"butts\"") << false << false;
        QTest::newRow("a header one digit short")
            << replaced(dialog(), "57276\"", "5727\"") << false << false;
        // The fast reader takes the text, but the name is over 31 bytes, so the file refuses it.
        QTest::newRow("a name too long")
            << replaced(dialog(), "\"Dialog\"", "\"a name of more than thirty-one bytes\"") << true
            << false;
        QTest::newRow("three bitmap IDs")
            << replaced(dialog(), "[-1, 5]", "[-1, 5, 6]") << false << false;
        // The first 200 bytes end inside the subgroup's string: 161 bytes reach the end of the
        // header hex, and the tag_name and subgroup keys follow.
        QTest::newRow("cut short") << dialog().left(200) << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("an array") << QByteArray("[]") << false << false;
    }
    void bothReadersAgree() {
        QFETCH(QByteArray, json);
        QFETCH(bool, readFast);
        QFETCH(bool, imports);
        const Outcome outcome = importThrough(ZPTagJsonToFile, json);
        const Outcome parsed = importThrough(ZPTagJsonToFileThroughParser, json);
        // Both paths must give the same message, success and bytes. The row then fixes which way
        // import goes and whether the fast reader took the text.
        QCOMPARE(outcome.error, parsed.error);
        QCOMPARE(outcome.ok, parsed.ok);
        QCOMPARE(outcome.ok, imports);
        QCOMPARE(outcome.file, parsed.file);
        QCOMPARE(fastReads(json), readFast);
    }

    // Generated files with texts of every byte value, exported and imported as exported
    // and with their characters written as escapes: read fast, to the same bytes.
    void generatedFilesAreReadFastToTheSameBytes() {
        // The fixed seed repeats the same files, and the same random escapes, on every run.
        QRandomGenerator rng(4099);
        for (int round = 0; round < 80; ++round) {
            const ZPGeneratedTagFile g = ZPGenerateTagFile(rng, 1 + uint32_t(round % 2), 12, true);
            ZPZervDialogDocument document;
            QVERIFY(document.loadDataRepresentationOfType(g.bytes, {}));
            const QByteArray exported = ZPTagJsonFromDocument(document);
            // Each file is tried as exported and again with its letters and non-ASCII characters
            // escaped at random.
            for (const QByteArray& json : {exported, escaped(exported, rng)}) {
                const QString where = QStringLiteral("round %1").arg(round);
                // Every export and its escaped form must pass the fast reader, so escapes alone
                // never send a text to the parser.
                QVERIFY2(fastReads(json), qPrintable(where));
                const Outcome outcome = importThrough(ZPTagJsonToFile, json);
                const Outcome parsed = importThrough(ZPTagJsonToFileThroughParser, json);
                QVERIFY2(outcome.ok && outcome.error.isEmpty(), qPrintable(where));
                // The bytes are compared with the parser path's result rather than with the
                // generated file.
                QVERIFY2(outcome.file == parsed.file, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(tst_ZPTagJsonFastRead)
#include "tst_ZPTagJsonFastRead.moc"
