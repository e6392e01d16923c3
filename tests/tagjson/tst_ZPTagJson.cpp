// The JSON form of a dialog tag file: the exact text export prints, import's refusals
// with the place they name, and export then import giving back the file's bytes.
#include "ZPTagJson.h"
#include "ZPTestTagBytes.h"
#include "ZPZervDialogDocument.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Loads the bytes as a dialog document and returns export's JSON. A file the document will not
// load yields the text "not loadable" instead, so any comparison with expected JSON fails visibly
// rather than comparing empty output.
QByteArray exportOf(const QByteArray& file) {
    ZPZervDialogDocument d;
    if (!d.loadDataRepresentationOfType(toVector(file), {}))
        return QByteArray("not loadable");
    return ZPTagJsonFromDocument(d);
}

// Runs import and returns the written file's bytes. On a refusal it returns an empty array and
// copies the message into `error` when a place for it is given; callers that need to tell refusal
// from an empty result check the message.
QByteArray importOf(const QByteArray& json, QString* error = nullptr) {
    std::vector<uint8_t> out;
    QString why;
    if (!ZPTagJsonToFile(json, out, why)) {
        if (error)
            *error = why;
        return QByteArray();
    }
    return toByteArray(out);
}

// Hex of the 64-byte header used by baseJson (128 digits). It is kept apart so tests can replace
// it or its last digits, and compare it with the first 64 bytes import writes.
const char* const kZervHeaderHex = "4469616c6f6700000000000000000000000000000000000000000000000000"
                                   "00646c6f677375623100000001000000500000004000000070cafef00d7a6"
                                   "57276";

// Four controls, so that the examples of the error messages can name controls[3].
QByteArray baseJson() {
    // Each control sits on its own line with its keys in a fixed order. Since "padding" appears
    // only in controls, its n-th occurrence (counting from 0) belongs to controls[n], which lets
    // baseWith reach a chosen control.
    return QByteArray("{\"header_version\": 1, \"header\": \"") + kZervHeaderHex +
           "\", \"tag_name\": \"Dialog\", \"subgroup\": \"sub1\",\n"
           " \"dialog\": {\"version\": 0, \"control_count\": 4, \"bounds\": {\"top\": 0, "
           "\"left\": 0, \"bottom\": 240, \"right\": 320}},\n"
           " \"controls\": [\n"
           "  {\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, \"bitmap_ids\": [-1, 5], "
           "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 10, \"left\": 20, \"bottom\": 30, "
           "\"right\": 80}, \"text\": \"OK\"},\n"
           "  {\"tag\": \"edit\", \"padding\": 0, \"item_id\": 2, \"bitmap_ids\": [-1, -1], "
           "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 40, \"left\": 20, \"bottom\": 60, "
           "\"right\": 200}, \"text\": \"\"},\n"
           "  {\"tag\": \"numb\", \"padding\": 0, \"item_id\": 3, \"bitmap_ids\": [-1, -1], "
           "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 70, \"left\": 20, \"bottom\": 90, "
           "\"right\": 60}, \"text\": \"1\"},\n"
           "  {\"tag\": \"stat\", \"padding\": 0, \"item_id\": 4, \"bitmap_ids\": [-1, -1], "
           "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 100, \"left\": 20, \"bottom\": 116, "
           "\"right\": 200}, \"text\": \"Name:\"}\n"
           " ]}\n";
}

// The base with its first occurrence of `from` (which must exist) replaced.
QByteArray baseWith(const char* from, const char* to, int occurrence = 0) {
    QByteArray json = baseJson();
    qsizetype at = -1;
    // Finds the match numbered `occurrence`, counting from 0. The first search starts at 0,
    // because `at + 1` with `at` = -1 is 0, and each later search starts just past the previous
    // match, so occurrence 2 lands on the third match.
    for (int i = 0; i <= occurrence; ++i) {
        at = json.indexOf(from, at + 1);
        // A missing match returns a text that no expected value equals, so the test fails at its
        // comparison instead of replacing at position -1.
        if (at < 0)
            return QByteArray("fixture: no ") + from;
    }
    // Replaces only the chosen match, by position and length. The two-string form of
    // QByteArray::replace would change every occurrence.
    return json.replace(at, qsizetype(qstrlen(from)), to);
}

} // namespace

// QtTest runs these slots in declaration order. Each _data slot fills the rows that its namesake
// then fetches by column name.
class tst_ZPTagJson : public QObject {
    Q_OBJECT
private slots:
    void exportText();
    void baseImports();
    void importRefusals_data();
    void importRefusals();
    void notJson();
    void controlsAreReadAsStrictly_data();
    void controlsAreReadAsStrictly();
    void shortPastedControls_data();
    void shortPastedControls();
    void importNeedsEveryKeyOfAControl();
    void tooManyControls();
    void jsonStaysWithinItsLimit();
    void importAppliesNameAndSubgroup_data();
    void importAppliesNameAndSubgroup();
    void codesMayBeNumbers();
    void controlCountMayBeLeftOut();
    void offsetOtherThan64IsWrittenAs64();
    void exportImportRoundTripOfGeneratedFiles();
    void examplesAreTheirJson_data();
    void examplesAreTheirJson();
};

void tst_ZPTagJson::exportText() {
    // 'butt' shows as letters; 0x01020304 and the subgroup 0x7F000000 as numbers. Texts:
    // quote, backslash, newline, tab, byte 0x01 and Mac OS Roman bytes.
    const QByteArray file = withInt32(zervHeader(), 36, 0x7F000000) +
                            hexBytes("FFFF 0002 FFF6 0000 01E0 0280") +
                            hexBytes("62757474 FFFE 8000 FFFF 7FFF FFFF 0001 000A 0014 001E 0050") +
                            hexBytes("01020304 0000 0002 0000 0000 0000 0000 8000 8000 7FFF 7FFF") +
                            hexBytes("22 5C 0A 09 01 41 00  8A D0 DB 00");
    const QByteArray expected =
        "{\n"
        "  \"header_version\": 1,\n"
        "  \"header\": \"4469616c6f6700000000000000000000000000000000000000000000000000"
        "00646c6f677f00000000000001000000500000004000000070cafef00d7a657276\",\n"
        "  \"tag_name\": \"Dialog\",\n"
        "  \"subgroup\": 2130706432,\n"
        "  \"dialog\": {\"version\": -1, \"control_count\": 2, \"bounds\": {\"top\": -10, "
        "\"left\": 0, \"bottom\": 480, \"right\": 640}},\n"
        "  \"controls\": [\n"
        "    {\"tag\": \"butt\", \"padding\": -2, \"item_id\": -32768, \"bitmap_ids\": [-1, "
        "32767], \"flags\": 65535, \"state\": 1, \"bounds\": {\"top\": 10, \"left\": 20, "
        "\"bottom\": 30, \"right\": 80}, \"text\": \"\\\"\\\\\\n\\t\\u0001A\"},\n"
        "    {\"tag\": 16909060, \"padding\": 0, \"item_id\": 2, \"bitmap_ids\": [0, 0], "
        "\"flags\": 0, \"state\": 0, \"bounds\": {\"top\": -32768, \"left\": -32768, "
        "\"bottom\": 32767, \"right\": 32767}, \"text\": \"" +
        QString::fromUtf8("ä–€").toUtf8() +
        "\"}\n"
        "  ]\n"
        "}\n";
    const QByteArray json = exportOf(file);
    // The text must match exactly, including spacing, line breaks and key order, because the
    // example files are kept in this same form.
    QCOMPARE(json, expected);
    // Importing the export must rebuild every byte, including the padding, the signed values, the
    // text bytes and each text's closing NUL.
    QCOMPARE(importOf(json), file);

    // A zrv2 header with an all-zero dialog record: count 0 and no texts. Controls then prints as
    // an empty array, and the file still round-trips.
    const QByteArray empty = zrv2Header() + hexBytes("0000 0000 0000 0000 0000 0000");
    QVERIFY(exportOf(empty).contains("\"controls\": []\n}\n"));
    QCOMPARE(importOf(exportOf(empty)), empty);

    // A stored negative count (no controls) comes back as it was.
    const QByteArray negative = zrv2Header() + hexBytes("0000 FFFF 0000 0000 0010 0010");
    // The count is printed as stored, not taken from the empty array. Import accepts -1 when there
    // are no controls, whereas the refusal row with four controls shows that -1 is refused once
    // controls exist.
    QVERIFY(exportOf(negative).contains("\"control_count\": -1,"));
    QCOMPARE(importOf(exportOf(negative)), negative);
}

void tst_ZPTagJson::baseImports() {
    QString error;
    // The base JSON must import without any message.
    const QByteArray file = importOf(baseJson(), &error);
    QCOMPARE(error, QString());
    // 64 header bytes, a 12-byte dialog record, 24 bytes per control, and each text with its NUL
    // ("OK" 3, "" 1, "1" 2, "Name:" 6): 64 + 12 + 96 + 12 = 184.
    QCOMPARE(file.size(), 64 + 12 + 4 * 24 + 3 + 1 + 2 + 6);
    QCOMPARE(file.left(64), hexBytes(kZervHeaderHex));
    // Bytes 64..67 hold version 0 and control count 4, high byte first, as the FFF6 to -10 trace
    // in exportText also shows.
    QCOMPARE(file.mid(64, 4), hexBytes("0000 0004"));
    // The texts come last, back to back. `sizeof` counts the literal's own closing NUL, which
    // stands for the NUL after "Name:".
    const char texts[] = "OK\0\0"    // "OK", ""
                         "1\0Name:"; // "1", "Name:" and the array's own NUL
    QVERIFY(file.endsWith(QByteArray(texts, sizeof texts)));
}

// Each row pairs a broken variant of the base with the exact message. The message names the place
// as a path such as controls[2].colour, built from keys and array indices.
void tst_ZPTagJson::importRefusals_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("an array") << QByteArray("[1, 2]") << "expected an object, found an array";
    QTest::newRow("missing key") << baseWith("\"tag_name\": \"Dialog\", ", "")
                                 << "the key \"tag_name\" is missing";
    // Occurrence 2 puts the extra key in the third control, hence controls[2].
    QTest::newRow("unknown key") << baseWith("\"padding\": 0,", "\"padding\": 0, \"colour\": 3,", 2)
                                 << "controls[2].colour: unknown key";
    QTest::newRow("header_version 3") << baseWith("\"header_version\": 1", "\"header_version\": 3")
                                      << "header_version: 3 is out of range 1..2";
    // The header's signature fixes the header version, so a version inside 1..2 is still refused
    // when it disagrees with the signature.
    QTest::newRow("header_version against the signature")
        << baseWith("\"header_version\": 1", "\"header_version\": 2")
        << "header_version: 2 does not match the header's signature 'zerv', which gives 1";
    // Two hex digits are dropped, leaving 126 characters against the 128 needed.
    QTest::newRow("header too short")
        << baseWith("7a657276\"", "7a6572\"")
        << "header: expected 128 hex digits (the 64 header bytes), found 126 characters";
    // The g is the string's second character, so positions in this message count from 1.
    QTest::newRow("header not hex")
        << baseWith("4469", "4g69") << "header: character 2 is not a hex digit";
    // The last four bytes are written in reverse order, which gives neither known signature. The
    // message shows the bytes it found as characters.
    QTest::newRow("header signature")
        << baseWith("7a657276\"", "7672657a\"")
        << "header: the signature in bytes 60..63 is vrez, not 'zerv' or 'zrv2'";
    // U+263A has no byte in the 8-bit encoding, so the name could not be stored.
    QTest::newRow("tag_name outside the encoding")
        << baseWith("\"Dialog\"", "\"Dia\\u263Alog\"")
        << "tag_name: the character U+263A is not in the files' 8-bit encoding (Mac OS Roman)";
    // A subgroup given as a string must be exactly four printable ASCII characters; any other
    // length is refused with a hint to use the number.
    QTest::newRow("subgroup of two letters")
        << baseWith("\"sub1\"", "\"ab\"")
        << "subgroup: \"ab\" is not four printable ASCII characters (use the code's number "
           "instead)";
    // 4294967296 is 2^32, one above the largest 32-bit value.
    QTest::newRow("subgroup above 32 bits") << baseWith("\"sub1\"", "4294967296")
                                            << "subgroup: 4294967296 is out of range 0..4294967295";
    QTest::newRow("subgroup negative")
        << baseWith("\"sub1\"", "-1") << "subgroup: -1 is out of range 0..4294967295";
    // Besides those two forms, every other JSON type is refused with the type it found.
    QTest::newRow("subgroup true")
        << baseWith("\"sub1\"", "true")
        << "subgroup: expected four characters or an integer, found a boolean";
    // The dialog version is a signed 16-bit field, and 40000 is above 32767.
    QTest::newRow("dialog version") << baseWith("\"version\": 0", "\"version\": 40000")
                                    << "dialog.version: 40000 is out of range -32768..32767";
    QTest::newRow("dialog bounds as text")
        << baseWith("\"right\": 320", "\"right\": \"320\"")
        << "dialog.bounds.right: expected an integer, found a string";
    QTest::newRow("dialog bounds key missing")
        << baseWith("\"top\": 0, ", "") << "dialog.bounds: the key \"top\" is missing";
    // A given control_count must equal the array's length, so 3 against four controls is refused.
    QTest::newRow("control_count against the controls")
        << baseWith("\"control_count\": 4", "\"control_count\": 3")
        << "dialog.control_count: 3 does not match the number of controls, 4";
    // The appended brace closes the object that now stands where the array opened, so the JSON
    // stays valid and only the type of "controls" is wrong.
    QTest::newRow("controls not an array")
        << baseWith("\"controls\": [", "\"controls\": {\"a\": [") + "}"
        << "controls: expected an array, found an object";
    // The 7 makes five entries. control_count is removed so that no stated count of four stands
    // against them.
    QTest::newRow("a control that is not an object")
        << baseWith("\"controls\": [", "\"controls\": [7, ").replace("\"control_count\": 4, ", "")
        << "controls[0]: expected an object, found a number";
    // "item_id": 4 occurs only in the fourth control, hence controls[3]. 70000 is out of the
    // signed 16-bit range.
    QTest::newRow("item_id out of range") << baseWith("\"item_id\": 4", "\"item_id\": 70000")
                                          << "controls[3].item_id: 70000 is out of range "
                                             "-32768..32767";
    // A number with a fraction is reported as not an integer, not as out of range.
    QTest::newRow("item_id not whole") << baseWith("\"item_id\": 2", "\"item_id\": 1.5")
                                       << "controls[1].item_id: 1.5 is not an integer";
    QTest::newRow("padding 32768") << baseWith("\"padding\": 0", "\"padding\": 32768")
                                   << "controls[0].padding: 32768 is out of range -32768..32767";
    // bitmap_ids must be exactly two integers, and the message gives the count of entries it
    // found.
    QTest::newRow("one bitmap id") << baseWith("[-1, 5]", "[5]")
                                   << "controls[0].bitmap_ids: expected an array of two "
                                      "integers, found 1 entries";
    // The index inside bitmap_ids joins the path.
    QTest::newRow("bitmap id out of range")
        << baseWith("[-1, 5]", "[-1, -32769]")
        << "controls[0].bitmap_ids[1]: -32769 is out of range -32768..32767";
    // flags and state are unsigned 16-bit fields, 0..65535, so -1 is refused here although it is
    // accepted in the signed fields.
    QTest::newRow("flags negative") << baseWith("\"flags\": 0", "\"flags\": -1", 1)
                                    << "controls[1].flags: -1 is out of range 0..65535";
    // Occurrence 3 is the fourth control, and 65536 is one above the unsigned 16-bit range.
    QTest::newRow("state 65536") << baseWith("\"state\": 0", "\"state\": 65536", 3)
                                 << "controls[3].state: 65536 is out of range 0..65535";
    QTest::newRow("tag of five letters")
        << baseWith("\"numb\"", "\"numbr\"")
        << "controls[2].tag: \"numbr\" is not four printable ASCII characters (use the code's "
           "number instead)";
    // Tags accept printable ASCII only, so a character outside ASCII is refused even when the
    // 8-bit encoding could hold it. The message quotes the tag as decoded.
    QTest::newRow("tag with a letter outside ASCII")
        << baseWith("\"numb\"", "\"n\\u00fcmb\"")
        << QString::fromUtf8("controls[2].tag: \"nümb\" is not four printable ASCII "
                             "characters (use the code's number instead)");
    // A stored text ends at its first NUL, so an embedded NUL could not come back unchanged.
    QTest::newRow("text with a NUL")
        << baseWith("\"Name:\"", "\"Na\\u0000me\"")
        << "controls[3].text: contains a NUL character, which ends a stored text";
    // What the user wrote, not the U+FFFD that Qt's parser makes of it.
    QTest::newRow("text with a lone high surrogate")
        << baseWith("\"OK\"", "\"O\\uD800K\"")
        << "controls[0].text: \\uD800 is half of a UTF-16 surrogate pair without its other "
           "half, not a character";
    QTest::newRow("text with a lone low surrogate")
        << baseWith("\"Name:\"", "\"\\udc00\"")
        << "controls[3].text: \\udc00 is half of a UTF-16 surrogate pair without its other "
           "half, not a character";
    // The high surrogate is followed by an escape that is not a low surrogate, so the pair is
    // still broken.
    QTest::newRow("tag_name with a high surrogate before another escape")
        << baseWith("\"Dialog\"", "\"\\ud83d\\u0041\"")
        << "tag_name: \\ud83d is half of a UTF-16 surrogate pair without its other half, not "
           "a character";
    // The path stops at the object that holds the bad key, controls[1], with no key name appended.
    QTest::newRow("a key with a lone surrogate")
        << baseWith("\"padding\": 0,", "\"p\\ud800\": 0,", 1)
        << "controls[1]: \\ud800 is half of a UTF-16 surrogate pair without its other half, "
           "not a character";
    // The parser keeps the last of two equal keys.
    QTest::newRow("a key twice at the top")
        << baseWith("\"subgroup\": \"sub1\",", "\"subgroup\": \"sub1\", \"subgroup\": \"sub2\",")
        << "the key \"subgroup\" appears more than once";
    // The path names the control whose object holds the repeated key.
    QTest::newRow("a key twice in a control")
        << baseWith("\"text\": \"1\"", "\"text\": \"1\", \"text\": \"2\"")
        << "controls[2]: the key \"text\" appears more than once";
    QTest::newRow("a key twice, once escaped")
        << baseWith("\"top\": 0,", "\"top\": 0, \"t\\u006fp\": 1,")
        << "dialog.bounds: the key \"top\" appears more than once";
    // Past a few keys an object's keys are held differently; a repeat is found all the same.
    QByteArray manyKeys;
    // Forty keys, k0 to k39, pushed in before the control's padding key.
    for (int i = 0; i < 40; ++i)
        manyKeys += "\"k" + QByteArray::number(i) + "\": 0, ";
    QTest::newRow("a key twice among many")
        << baseWith("\"padding\": 0,", manyKeys + "\"k\\u0033\": 1, \"padding\": 0,", 3)
        << "controls[3]: the key \"k3\" appears more than once";
    // Although "x" is an unknown key, the error reported is the surrogate inside its value, with
    // the full path through the array and the object down to it.
    QTest::newRow("a surrogate deep in a value")
        << baseWith("\"padding\": 0,", "\"x\": [0, {\"y\": [\"\\udc00\"]}], \"padding\": 0,", 2)
        << "controls[2].x[1].y[0]: \\udc00 is half of a UTF-16 surrogate pair without its other "
           "half, not a character";
    QTest::newRow("a control's bounds")
        << baseWith("\"bottom\": 30", "\"bottom\": true", 0)
        << "controls[0].bounds.bottom: expected an integer, found a boolean";
    // Forty ASCII characters are 40 bytes, above the 31 the name can hold.
    QTest::newRow("tag_name longer than 31 bytes")
        << baseWith("\"Dialog\"", "\"Dialog_name_of_forty_characters_long____\"")
        << "tag_name: 40 bytes long, more than the 31 a name can hold";
    // Thirty-two ä are 64 bytes in the JSON's UTF-8 but 32 in the 8-bit encoding. The length
    // refused is the encoded one.
    QTest::newRow("tag_name of 32 bytes in the encoding")
        << baseWith("\"Dialog\"", "\"\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4"
                                  "\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4"
                                  "\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4"
                                  "\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\\u00e4\"")
        << "tag_name: 32 bytes long, more than the 31 a name can hold";
    // -1 against four controls is a mismatch, unlike -1 with no controls in exportText.
    QTest::newRow("negative control_count with controls")
        << baseWith("\"control_count\": 4", "\"control_count\": -1")
        << "dialog.control_count: -1 does not match the number of controls, 4";
    // null is reported as its own type; it is not read as an empty text.
    QTest::newRow("text null") << baseWith("\"OK\"", "null")
                               << "controls[0].text: expected a string, found null";
}

void tst_ZPTagJson::importRefusals() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString got;
    std::vector<uint8_t> out;
    // The refusal must show in the return value, and the message must match the row word for word.
    QVERIFY(!ZPTagJsonToFile(json, out, got));
    QCOMPARE(got, error);
}

void tst_ZPTagJson::notJson() {
    // The parser's own wording is Qt's; the place is ours.
    QString error;
    // The value after "header" is missing on the second line. Only the prefix with the place is
    // checked, since the rest of the message is Qt's.
    QCOMPARE(importOf("{\"header_version\": 1,\n  \"header\": }", &error), QByteArray());
    QVERIFY2(error.startsWith("not valid JSON at line 2, column "), qPrintable(error));
    QCOMPARE(importOf("", &error), QByteArray());
    QVERIFY2(error.startsWith("not valid JSON at line 1, column 1: "), qPrintable(error));
}

void tst_ZPTagJson::controlsAreReadAsStrictly_data() {
    // Controls pasted as text go through the same checks as a whole file.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // The control is left without its closing brace so that each row can add keys before closing
    // it.
    const QByteArray control = "{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, "
                               "\"bitmap_ids\": [0, 0], \"flags\": 0, \"state\": 0, "
                               "\"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": 1, "
                               "\"right\": 1}, \"text\": \"x\"";
    // For a bare array, paths start at the index, [0], with no "controls" in front.
    QTest::newRow("a key twice") << "[" + control + ", \"text\": \"y\"}]"
                                 << "[0]: the key \"text\" appears more than once";
    // In the object form, paths start at "controls". The second control's text is the broken one,
    // hence controls[1].
    QTest::newRow("a lone surrogate")
        << "{\"controls\": [" + control + "}, " +
               QByteArray(control).replace("\"x\"", "\"\\udfff\"") + "}]}"
        << "controls[1].text: \\udfff is half of a UTF-16 surrogate pair without its other half, "
           "not a character";
}

void tst_ZPTagJson::controlsAreReadAsStrictly() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    std::vector<ZPTagFileControl> controls;
    std::vector<size_t> withoutItemID;
    QString got;
    // ZPTagJsonToControls takes either a bare array or an object with a "controls" array, and
    // returns false on refusal.
    QVERIFY(!ZPTagJsonToControls(json, controls, withoutItemID, got));
    QCOMPARE(got, error);
    // A refusal leaves the output vector empty, even when earlier entries were read without fault.
    QVERIFY(controls.empty());
}

void tst_ZPTagJson::shortPastedControls_data() {
    // A control written by hand needs its tag and bounds; the rest has a default. `read`
    // is the control as export writes it, or empty when `error` refuses the text.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<bool>("itemIDGiven");
    QTest::addColumn<QString>("error");
    // `bounds` is the form written in the rows. `readBounds` is the same text with the leading
    // comma that export puts after "state".
    const QByteArray bounds =
        "\"bounds\": {\"top\": 10, \"left\": 20, \"bottom\": 30, \"right\": 80}";
    const QByteArray readBounds =
        ", \"bounds\": {\"top\": 10, \"left\": 20, \"bottom\": 30, \"right\": 80}";
    // Traced defaults: padding 0, item_id 0, bitmap_ids -1 and -1, flags 0, state 0 and an empty
    // text. itemIDGiven is false because item_id was left out.
    QTest::newRow("tag and bounds only")
        << "[{\"tag\": \"butt\", " + bounds + "}]"
        << "{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 0, \"bitmap_ids\": [-1, -1], "
           "\"flags\": 0, \"state\": 0" +
               readBounds + ", \"text\": \"\"}"
        << false << QString();
    // The object form with "controls", here with item_id given, so no index is recorded.
    QTest::newRow("with text and item_id, in a controls object")
        << "{\"controls\": [{\"tag\": \"stat\", \"item_id\": 7, \"text\": \"Name:\", " + bounds +
               "}]}"
        << "{\"tag\": \"stat\", \"padding\": 0, \"item_id\": 7, \"bitmap_ids\": [-1, -1], "
           "\"flags\": 0, \"state\": 0" +
               readBounds + ", \"text\": \"Name:\"}"
        << true << QString();
    QTest::newRow("every key given")
        << "[{\"tag\": \"edit\", \"padding\": 3, \"item_id\": -2, \"bitmap_ids\": [4, 5], "
           "\"flags\": 6, \"state\": 1, " +
               bounds + ", \"text\": \"x\"}]"
        << "{\"tag\": \"edit\", \"padding\": 3, \"item_id\": -2, \"bitmap_ids\": [4, 5], "
           "\"flags\": 6, \"state\": 1" +
               readBounds + ", \"text\": \"x\"}"
        << true << QString();
    // Tag and bounds are refused when missing, even though every other key may be left out.
    QTest::newRow("missing tag") << "[{" + bounds + "}]" << QByteArray() << true
                                 << "[0]: the key \"tag\" is missing";
    QTest::newRow("missing bounds") << QByteArray("[{\"tag\": \"butt\", \"text\": \"OK\"}]")
                                    << QByteArray() << true << "[0]: the key \"bounds\" is missing";
    QTest::newRow("wrong type") << "[{\"tag\": \"butt\", \"flags\": \"0\", " + bounds + "}]"
                                << QByteArray() << true
                                << "[0].flags: expected an integer, found a string";
    QTest::newRow("text of the wrong type")
        << "[{\"tag\": \"butt\", \"text\": 5, " + bounds + "}]" << QByteArray() << true
        << "[0].text: expected a string, found a number";
    // The first control reads without fault, but the second's item_id refuses the whole text.
    QTest::newRow("out of range") << "{\"controls\": [{\"tag\": \"butt\", " + bounds +
                                         "}, {\"tag\": \"butt\", \"item_id\": 70000, " + bounds +
                                         "}]}"
                                  << QByteArray() << true
                                  << "controls[1].item_id: 70000 is out of range -32768..32767";
    // Control bounds are signed 16-bit as well, and 32768 is one above.
    QTest::newRow("bounds out of range")
        << QByteArray("[{\"tag\": \"butt\", \"bounds\": {\"top\": 0, \"left\": 0, \"bottom\": "
                      "32768, \"right\": 1}}]")
        << QByteArray() << true << "[0].bounds.bottom: 32768 is out of range -32768..32767";
    QTest::newRow("unknown key") << "[{\"tag\": \"butt\", \"colour\": 1, " + bounds + "}]"
                                 << QByteArray() << true << "[0].colour: unknown key";
}

void tst_ZPTagJson::shortPastedControls() {
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, read);
    QFETCH(bool, itemIDGiven);
    QFETCH(QString, error);
    std::vector<ZPTagFileControl> controls;
    // The list starts with a stray 99 so the test shows that the call replaces the list's contents
    // instead of appending to them.
    std::vector<size_t> withoutItemID = {99};
    QString got;
    // The call must succeed exactly when the row expects no message.
    QCOMPARE(ZPTagJsonToControls(json, controls, withoutItemID, got), error.isEmpty());
    QCOMPARE(got, error);
    if (!error.isEmpty()) {
        QVERIFY(controls.empty());
        return;
    }
    QCOMPARE(controls.size(), size_t(1));
    // Rebuilds a control from the record and text that were read, and exports it, so the filled-in
    // defaults are compared in export's own text.
    const ZPZervControl control(controls[0].record, controls[0].text);
    QCOMPARE(QByteArray::fromStdString(ZPTagJsonControl(control)), read);
    // The list holds the indices of pasted controls that had no item_id: here either 0, the only
    // control, or nothing.
    QCOMPARE(withoutItemID, itemIDGiven ? std::vector<size_t>() : std::vector<size_t>{0});
}

void tst_ZPTagJson::importNeedsEveryKeyOfAControl() {
    // A file's description stays exact: the defaults of a paste do not reach import.
    for (const char* key : {"\"padding\": 0, ", "\"item_id\": 2, ", "\"bitmap_ids\": [-1, -1], ",
                            "\"flags\": 0, ", "\"state\": 0, "}) {
        QString error;
        // Each key in turn is removed at its first occurrence. "item_id": 2 is in the second
        // control and the other keys are in the first. Import refuses each time, although a paste
        // would have filled in a default.
        QCOMPARE(importOf(baseWith(key, ""), &error), QByteArray());
        QVERIFY2(error.startsWith("controls[") && error.endsWith("is missing"), qPrintable(error));
    }
    QString error;
    // Removing the text together with the comma before it keeps the JSON valid.
    QCOMPARE(importOf(baseWith(", \"text\": \"OK\"", ""), &error), QByteArray());
    QCOMPARE(error, QString("controls[0]: the key \"text\" is missing"));
}

void tst_ZPTagJson::jsonStaysWithinItsLimit() {
    // ZPMaximumTagJsonSize counts six characters a file byte, 256 a control and 1 KiB
    // besides: the longest values everywhere, and texts of control characters, fit.
    const QByteArray control =
        hexBytes("FFFFFFFF 8000 8000 8000 8000 FFFF FFFF 8000 8000 8000 8000");
    // Worst cases for the printed length. Subgroup and tag FFFFFFFF are not printable and print as
    // ten-digit numbers, as the 0x01020304 tag does in exportText. Each 8000 prints as -32768, and
    // FFFF in flags prints as 65535.
    QByteArray file = withInt32(zervHeader(), 36, 0xFFFFFFFF) +
                      hexBytes("8000 0003 8000 8000 8000 8000") + control + control + control;
    for (int i = 0; i < 3; ++i)
        file += QByteArray(40, '\x01') + '\0';
    const QByteArray json = exportOf(file);
    QCOMPARE(importOf(json), file);
    // This file is 64 + 12 + 3 × 24 + 3 × 41 = 271 bytes, so the limit is 6 × 271 + 768 + 1024 =
    // 3418 characters.
    QVERIFY2(json.size() <= 6 * file.size() + 3 * 256 + 1024,
             qPrintable(QString::number(json.size())));
}

void tst_ZPTagJson::tooManyControls() {
    // control_count is 16 bits: 32768 controls would be written as -32768.
    const QByteArray control =
        "{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, \"bitmap_ids\": "
        "[0, 0], \"flags\": 0, \"state\": 0, \"bounds\": {\"top\": 0, "
        "\"left\": 0, \"bottom\": 1, \"right\": 1}, \"text\": \"\"}";
    QByteArrayList controls;
    for (int i = 0; i < 32768; ++i)
        controls << control;
    // control_count is removed so that the refusal comes from the array's length. Then everything
    // from "controls": [ to the end of the base is swapped for the 32768 generated entries and a
    // closing brace.
    const QByteArray json = baseWith("\"control_count\": 4, ", "")
                                .replace(baseJson().mid(baseJson().indexOf("\"controls\": [")),
                                         "\"controls\": [" + controls.join(',') + "]}");
    QString error;
    QCOMPARE(importOf(json, &error), QByteArray());
    // 32768 is one above 32767, the largest value of the signed 16-bit count.
    QCOMPARE(error, QString("controls: 32768 controls, more than the 32767 a file can hold"));
}

void tst_ZPTagJson::importAppliesNameAndSubgroup_data() {
    QTest::addColumn<QByteArray>("nameField"); // the header's 32-byte name field
    QTest::addColumn<QByteArray>("tagName");   // JSON string contents
    QTest::addColumn<QByteArray>("written");   // the name field written

    // "LongName", a NUL and 23 z bytes fill the 32-byte field.
    const QByteArray longName = QByteArray("LongName") + '\0' + QByteArray(23, 'z');
    // "Ab" and its NUL overwrite only the first three bytes, so "gName", its NUL and the z bytes
    // stay as they were.
    QTest::newRow("a shorter name keeps the bytes after its NUL")
        << longName << QByteArray("Ab") << QByteArray("Ab\0gName\0", 9) + QByteArray(23, 'z');
    // 31 bytes is the longest name, leaving room for the NUL in byte 31.
    QTest::newRow("a name of 31 bytes")
        << QByteArray(32, '\0') << QByteArray(31, 'a') << QByteArray(31, 'a') + '\0';
    // Equal to what the field already says: left alone, so a field without a NUL stays so.
    QTest::newRow("the held name, in a field without a NUL")
        << QByteArray(32, 'N') << QByteArray(32, 'N') << QByteArray(32, 'N');
    // ö and ß become 9A and A7 in the 8-bit encoding. The field's zeros after the name stay.
    QTest::newRow("8-bit characters") << QByteArray(32, '\0') << QByteArray("Gr\\u00f6\\u00dfe")
                                      << hexBytes("47 72 9A A7 65") + QByteArray(27, '\0');
}

void tst_ZPTagJson::importAppliesNameAndSubgroup() {
    QFETCH(QByteArray, nameField);
    QFETCH(QByteArray, tagName);
    QFETCH(QByteArray, written);
    // The row's name field is put into a header, and the base's header hex is replaced by that
    // header's hex.
    const QByteArray header = zervHeader().replace(0, 32, nameField);
    QByteArray json = baseWith(kZervHeaderHex, header.toHex().constData());
    json = json.replace("\"tag_name\": \"Dialog\"", "\"tag_name\": \"" + tagName + "\"")
               .replace("\"sub1\"", "\"opts\"");
    QString error;
    const QByteArray file = importOf(json, &error);
    QCOMPARE(error, QString());
    QCOMPARE(file.left(32), written);
    // Bytes 32..63 must equal the header with only the subgroup at byte 36 changed; the rest of
    // the header passes through untouched.
    QCOMPARE(file.mid(32, 32), withInt32(header, 36, 0x6F707473).mid(32, 32)); // 'opts'
}

void tst_ZPTagJson::codesMayBeNumbers() {
    // 1651864692 is the first tag written as an integer, and 0 is the subgroup as a number.
    const QByteArray json = baseWith("\"butt\"", "1651864692").replace("\"sub1\"", "0");
    QString error;
    const QByteArray file = importOf(json, &error);
    QCOMPARE(error, QString());
    // Byte 76 is the first control's tag, after 64 header bytes and the 12-byte dialog record, and
    // it comes out as the letters butt.
    QCOMPARE(file.mid(76, 4), QByteArray("butt"));
    QCOMPARE(file.mid(36, 4), QByteArray(4, '\0'));
}

void tst_ZPTagJson::controlCountMayBeLeftOut() {
    // Without control_count, import takes the array's length, so the bytes equal those of the base
    // with count 4.
    QCOMPARE(importOf(baseWith("\"control_count\": 4, ", "")), importOf(baseJson()));
}

void tst_ZPTagJson::offsetOtherThan64IsWrittenAs64() {
    // A zrv2 header whose offset is 100, 36 filler bytes in 64..99, then a dialog with one control
    // whose text is "t" and its NUL.
    const QByteArray atHundred = zrv2Header(100) + QByteArray(36, '\x55') +
                                 hexBytes("0000 0001 0000 0000 0010 0010") +
                                 hexBytes("74657374 0000 0001 0000 0000 0000 0000 0000 0000 0000 "
                                          "0000") +
                                 "t" + QByteArray(1, '\0');
    const QByteArray json = exportOf(atHundred);
    // Export keeps the header hex as stored, offset 100 included.
    QVERIFY(json.contains(zrv2Header(100).toHex()));
    // Import writes offset 64, puts the dialog right after the header and drops the filler bytes.
    QCOMPARE(importOf(json), zrv2Header(64) + atHundred.mid(100));
}

void tst_ZPTagJson::exportImportRoundTripOfGeneratedFiles() {
    // Random headers: names without a NUL, subgroups that are not printable, every byte
    // value in the texts; both variants.
    QRandomGenerator rng(7031);
    // The fixed seed makes each round's file the same on every run, so a failing round number can
    // be reproduced.
    for (int round = 0; round < 120; ++round) {
        // round % 2 alternates the variant argument between 1 and 2.
        const ZPGeneratedTagFile g = ZPGenerateTagFile(rng, 1 + uint32_t(round % 2), 12, true);
        const QByteArray file = toByteArray(g.bytes);
        const QByteArray json = exportOf(file);
        QString error;
        const QByteArray back = importOf(json, &error);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
        QVERIFY2(back == file, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void tst_ZPTagJson::examplesAreTheirJson_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("binary");
    // ZP_EXAMPLES_DIR is supplied at build time as a string literal.
    const QDir dir(QStringLiteral(ZP_EXAMPLES_DIR));
    const QStringList sources = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    // At least two examples must be present, so an empty or wrong directory cannot pass with no
    // rows.
    QVERIFY(sources.size() >= 2);
    for (const QString& source : sources) {
        // Each "name.json" is paired with "name", the file name with ".json" chopped off.
        QTest::newRow(qPrintable(source))
            << dir.filePath(source) << dir.filePath(source.chopped(int(qstrlen(".json"))));
    }
}

void tst_ZPTagJson::examplesAreTheirJson() {
    QFETCH(QString, json);
    QFETCH(QString, binary);
    QFile jsonFile(json), binaryFile(binary);
    QVERIFY(jsonFile.open(QIODevice::ReadOnly));
    QVERIFY2(binaryFile.open(QIODevice::ReadOnly), qPrintable(binary));
    const QByteArray source = jsonFile.readAll();
    const QByteArray bytes = binaryFile.readAll();
    QString error;
    // Import of the source must give the binary exactly.
    QCOMPARE(importOf(source, &error), bytes);
    QCOMPARE(error, QString());
    // The sources are kept in export's own form, so an export reproduces them.
    QCOMPARE(exportOf(bytes), source);
}

QTEST_APPLESS_MAIN(tst_ZPTagJson)
#include "tst_ZPTagJson.moc"
