// Reading and writing whole dialog tag files: the main paths and every refusal, each
// case with its bytes, then a round-trip property over generated files.
#include "ZPTagFile.h"
#include "ZPTagFileMessages.h"
#include "ZPTestTagBytes.h"
#include "ZPZervDialogDocument.h"

#include <QTest>

namespace {

// Control records used by the cases below.
// 'butt', padding 0, item 1, bitmaps -1 and 5, flags 0, state 0, bounds 10 20 30 80
const char* const kButton = "62757474 0000 0001 FFFF 0005 0000 0000 000A 0014 001E 0050";
// 'stat', padding 0x1234, item 2, bitmaps 0 0, flags 0x8001, state 1, bounds 40 20 56 120
const char* const kStatic = "73746174 1234 0002 0000 0000 8001 0001 0028 0014 0038 0078";
// Dialog record: version 1, control_count 2, bounds 0 0 240 320
const char* const kDialogTwo = "0001 0002 0000 0000 00F0 0140";

// Everything after a 64-byte header: the 12-byte dialog record, two 24-byte control records, then
// the NUL-terminated texts. The texts follow the records, in control order. The first text
// therefore starts 64+12+48 = 124 bytes into the file, the offset the "two of five records" row
// reports.
QByteArray twoControlBody() {
    return hexBytes(kDialogTwo) + hexBytes(kButton) + hexBytes(kStatic) +
           hexBytes("4F4B 00  43616E63656C 00"); // "OK", "Cancel"
}

// A 12-byte dialog record with version 1, the given 2-byte big-endian count, and bounds 0 0 240
// 320.
QByteArray dialogWithCount(const char* count) {
    return hexBytes("0001") + hexBytes(count) + hexBytes("0000 0000 00F0 0140");
}

} // namespace

class tst_ZPTagFile : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void refused_data();
    void refused();
    void writerRefusesTextsTheEncodingLacks_data();
    void writerRefusesTextsTheEncodingLacks();
    void writerKeepsControlCountAsHeld();
    void roundTripOfGeneratedFiles();
};

// Each row gives the input bytes, the header version the reader should report (1 for 'zerv', 2 for
// 'zrv2'), the records and texts it should yield, and the exact bytes the writer should produce
// from them.
void tst_ZPTagFile::read_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<uint>("headerVersion");
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("written");

    const QByteArrayList two = {hexBytes(kButton), hexBytes(kStatic)};
    const QStringList okCancel = {"OK", "Cancel"};

    // Here reading then writing reproduces the input byte for byte.
    const QByteArray zerv = zervHeader() + twoControlBody();
    QTest::newRow("zerv, offset 64, two controls")
        << zerv << 1u << hexBytes(kDialogTwo) << two << okCancel << zerv;

    const QByteArray zrv2 = zrv2Header() + twoControlBody();
    QTest::newRow("zrv2, offset 64, two controls")
        << zrv2 << 2u << hexBytes(kDialogTwo) << two << okCancel << zrv2;

    // The reader stops after the last counted text. The trailing four bytes are not kept, and the
    // written file ends at "Cancel".
    QTest::newRow("bytes after the last text are dropped")
        << zerv + hexBytes("58 59 00 5A") << 1u << hexBytes(kDialogTwo) << two << okCancel << zerv;

    const QByteArray empty = zervHeader() + dialogWithCount("0000");
    // With a count of 0 the following button record and "OK" text are never read, so the written
    // file is just header plus dialog record.
    QTest::newRow("control_count 0: what follows the record is ignored")
        << empty + hexBytes(kButton) + hexBytes("4F4B00") << 1u << dialogWithCount("0000")
        << QByteArrayList{} << QStringList{} << empty;

    const QByteArray negative = zrv2Header() + dialogWithCount("FFFF");
    // A stored count of FFFF (-1) reads as no controls. The dialog record keeps FFFF unchanged,
    // and the trailing bytes are dropped.
    QTest::newRow("control_count -1: no controls, the stored count kept")
        << negative + hexBytes("DEADBEEF") << 2u << dialogWithCount("FFFF") << QByteArrayList{}
        << QStringList{} << negative;

    // The control count is 1 and the only text byte is 00, which reads as an empty string.
    const QByteArray emptyText =
        zervHeader() + dialogWithCount("0001") + hexBytes(kButton) + hexBytes("00");
    QTest::newRow("an empty text is a lone NUL")
        << emptyText << 1u << dialogWithCount("0001") << QByteArrayList{hexBytes(kButton)}
        << QStringList{""} << emptyText;

    const QByteArray roman = zervHeader() + dialogWithCount("0001") + hexBytes(kButton) +
                             hexBytes("47 72 9A A7 65 D0 DB 00"); // Größe–€
    // The non-ASCII bytes decode to the UTF-8 string in the expected column and encode back to the
    // same bytes, so the written file equals the input.
    QTest::newRow("texts decode from the 8-bit encoding")
        << roman << 1u << dialogWithCount("0001") << QByteArrayList{hexBytes(kButton)}
        << QStringList{QString::fromUtf8("Größe–€")} << roman;

    // 36 bytes of other data between the header and the record: read at 100, not kept,
    // and the written header points at 64 so that the file reads back the same.
    const QByteArray gap(36, char(0xAA));
    // Header 64 bytes plus the 36-byte gap puts the dialog record at 100. The expected output
    // equals the offset-64 file, so the gap is not carried into the written file.
    QTest::newRow("zerv record at offset 100") << zervHeader(100) + gap + twoControlBody() << 1u
                                               << hexBytes(kDialogTwo) << two << okCancel << zerv;
    QTest::newRow("zrv2 record at offset 100") << zrv2Header(100) + gap + twoControlBody() << 2u
                                               << hexBytes(kDialogTwo) << two << okCancel << zrv2;

    // D may point into the header itself: the record is read from there, written at 64.
    const QByteArray inHeader = withInt32(zervHeader(0), 0, 0x00010000); // version 1, count 0
    // zervHeader(0) points the dialog record at offset 0. Writing 0x00010000 there makes the
    // record's first four bytes read as version 1, count 0, and its first 12 bytes become the
    // dialog record. The writer sets the offset field at 48 to 64 and appends those 12 bytes,
    // giving 76 bytes.
    QTest::newRow("record overlapping the header")
        << inHeader << 1u << inHeader.left(12) << QByteArrayList{} << QStringList{}
        << withInt32(inHeader, 48, 64) + inHeader.left(12);
}

void tst_ZPTagFile::read() {
    QFETCH(QByteArray, file);
    QFETCH(uint, headerVersion);
    QFETCH(QByteArray, dialog);
    QFETCH(QByteArrayList, records);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, written);

    const std::vector<uint8_t> bytes = toVector(file);
    // The reader takes a pointer and a length and returns everything in one value: the error
    // state, the header version, the 64-byte header, the dialog record, and the controls with
    // their texts.
    const ZPTagFileContents c = ZPTagFileRead(bytes.data(), bytes.size());
    QVERIFY(!c.error.failed());
    QCOMPARE(c.header_version, headerVersion);
    // The header is kept exactly as read, including its stored offset (100 in the gap rows). Only
    // the written copy points at 64, so the writer, not the reader, rewrites that field.
    QCOMPARE(toByteArray({c.header.bytes.begin(), c.header.bytes.end()}), file.left(64));
    QCOMPARE(toByteArray({c.dialog.bytes.begin(), c.dialog.bytes.end()}), dialog);
    QCOMPARE(c.controls.size(), size_t(records.size()));
    for (size_t i = 0; i < c.controls.size(); ++i) {
        const auto& r = c.controls[i].record.bytes;
        QCOMPARE(toByteArray({r.begin(), r.end()}), records[qsizetype(i)]);
        QCOMPARE(QString::fromStdString(c.controls[i].text), texts[qsizetype(i)]);
    }

    std::vector<uint8_t> out;
    // The writer is given the reader's own parts and must succeed. The output is then compared
    // whole, which also checks trailing bytes were dropped.
    QVERIFY(ZPTagFileWrite(c.header, c.dialog, c.controls, out));
    QCOMPARE(toByteArray(out), written);
}

// Each refusal message states the measured sizes and offsets, so every row pins down the exact
// check that failed.
void tst_ZPTagFile::refused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty file") << QByteArray()
                                << "the file is 0 bytes long, too short for the 64-byte tag header";
    // One byte short of the 64-byte header.
    QTest::newRow("63 bytes") << zervHeader().left(63)
                              << "the file is 63 bytes long, too short for the 64-byte tag header";
    // The signature is the 4 bytes at offset 60 and must match byte for byte. Reversed letters are
    // refused, and the message shows them as text and in hex.
    QTest::newRow("'zerv' letters reversed")
        << hexBytes("00").repeated(60) + hexBytes("7672657A") + dialogWithCount("0000")
        << "the signature at offset 60 is vrez (0x7672657A), not 'zerv' or 'zrv2'";
    // 76 zero bytes: a zero signature prints as "0", not as four characters.
    QTest::newRow("signature zero")
        << QByteArray(76, '\0')
        << "the signature at offset 60 is 0 (0x00000000), not 'zerv' or 'zrv2'";
    // Capital letters are refused, so the comparison is case-sensitive.
    QTest::newRow("capital ZERV")
        << hexBytes("00").repeated(60) + hexBytes("5A455256") + dialogWithCount("0000")
        << "the signature at offset 60 is ZERV (0x5A455256), not 'zerv' or 'zrv2'";
    // Offset 64 plus the 12-byte record needs 76 bytes; the file has 64.
    QTest::newRow("header only")
        << zervHeader()
        << "the dialog record offset 64 (header offset 48) leaves no room for "
           "the 12-byte dialog record in a 64-byte file";
    // A negative offset is refused and reported as the signed value read from offset 48.
    QTest::newRow("negative offset")
        << zervHeader(-1) + dialogWithCount("0000")
        << "the dialog record offset -1 (header offset 48) leaves no room for the 12-byte "
           "dialog record in a 76-byte file";
    // 65+12 = 77, one more than the 76 bytes present.
    QTest::newRow("record one byte past the end")
        << zervHeader(65) + dialogWithCount("0000")
        << "the dialog record offset 65 (header offset 48) leaves no room for the 12-byte "
           "dialog record in a 76-byte file";
    // The largest 32-bit signed offset, where adding 12 leaves the signed range, must draw the
    // same refusal.
    QTest::newRow("largest offset")
        << zervHeader(0x7FFFFFFF) + dialogWithCount("0000")
        << "the dialog record offset 2147483647 (header offset 48) leaves no room for the "
           "12-byte dialog record in a 76-byte file";
    // For 'zrv2' the offset is read from header byte 44, not 48.
    QTest::newRow("zrv2 offset past the end")
        << zrv2Header(1000) + dialogWithCount("0000")
        << "the dialog record offset 1000 (header offset 44) leaves no room for the 12-byte "
           "dialog record in a 76-byte file";
    // Only 23 of the 24 record bytes are present. Record 1 of 1 would start at 64+12 = 76.
    QTest::newRow("first record one byte short")
        << zervHeader() + dialogWithCount("0001") + hexBytes(kButton).left(23)
        << "the file ends inside control record 1 of 1 (offset 76)";
    // Two records end at 124. The nine text bytes after them are too few for a 24-byte record, so
    // reading fails at record 3 rather than treating texts as records.
    QTest::newRow("two of five records")
        << zervHeader() + dialogWithCount("0005") + hexBytes(kButton) + hexBytes(kStatic) +
               hexBytes("4F4B00").repeated(3)
        << "the file ends inside control record 3 of 5 (offset 124)";
    // 32767 is the largest positive 16-bit count, and the reader fails at the first missing
    // record.
    QTest::newRow("32767 records announced, none present")
        << zrv2Header() + dialogWithCount("7FFF")
        << "the file ends inside control record 1 of 32767 (offset 76)";
    // Text 1 would begin at 76+24 = 100, the file's end.
    QTest::newRow("no texts at all")
        << zervHeader() + dialogWithCount("0001") + hexBytes(kButton)
        << "text 1 of 1 (offset 100) has no terminating NUL before the end of the file";
    // "OK" and its NUL fill 124 to 126. Text 2 starts at 127 and runs to the end with no NUL.
    QTest::newRow("last text without its NUL")
        << zervHeader() + dialogWithCount("0002") + hexBytes(kButton) + hexBytes(kStatic) +
               hexBytes("4F4B00 4E6F")
        << "text 2 of 2 (offset 127) has no terminating NUL before the end of the file";
}

// A refused read reports header version 0 and no controls, whatever was parsed before the failure.
void tst_ZPTagFile::refused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    // A heap copy of exactly the file's length, so that AddressSanitizer sees any read
    // past the end.
    const std::vector<uint8_t> bytes = toVector(file);
    // The read uses the same pointer-and-length call as the accepted rows.
    const ZPTagFileContents c = ZPTagFileRead(bytes.data(), bytes.size());
    QCOMPARE(c.header_version, 0u);
    QCOMPARE(ZPTagFileErrorText(c.error), error);
    QVERIFY(c.controls.empty());
}

// Texts are handed to the writer as UTF-8. The message numbers controls from 1, so the second text
// is "control 2".
void tst_ZPTagFile::writerRefusesTextsTheEncodingLacks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("smiley") << QString::fromUtf8("ok \u263A")
                            << "the text of control 2 has the character U+263A, which the "
                               "file's 8-bit text encoding cannot store";
    // A NUL inside a text cannot be written because the file ends each text with a NUL.
    QTest::newRow("NUL") << QString(QChar(0))
                         << "the text of control 2 has a NUL character, which the file's 8-bit "
                            "text encoding cannot store";
}

// A 'zerv' header and two zeroed records are enough to reach the text check. The first text
// encodes and the second does not, so the reported control shows the writer walks the texts in
// order.
void tst_ZPTagFile::writerRefusesTextsTheEncodingLacks() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    ZPTagHeader header;
    header.setSignature(ZPSignatureZerv);
    ZPDialogRecord dialog;
    dialog.set_control_count(2);
    const QByteArray utf8 = text.toUtf8();
    const std::vector<ZPTagFileControl> controls = {
        {ZPControlRecord{}, "fine"},
        {ZPControlRecord{}, std::string(utf8.data(), size_t(utf8.size()))}};
    std::vector<uint8_t> out;
    ZPTagFileError why;
    // The writer returns false and fills the error it is given, instead of producing partial
    // output silently.
    QVERIFY(!ZPTagFileWrite(header, dialog, controls, out, &why));
    QCOMPARE(ZPTagFileErrorText(why), error);
}

// Three controls are announced, but one record and the text "A" plus its NUL are written:
// 64+12+24+2 bytes.
void tst_ZPTagFile::writerKeepsControlCountAsHeld() {
    // The count is the document's business; the writer neither checks nor fixes it.
    ZPTagHeader header;
    header.setSignature(ZPSignatureZrv2);
    ZPDialogRecord dialog;
    dialog.set_control_count(3);
    std::vector<uint8_t> out;
    QVERIFY(ZPTagFileWrite(header, dialog, {{ZPControlRecord{}, "A"}}, out));
    QCOMPARE(out.size(), size_t(64 + 12 + 24 + 2));
    // Bytes 64 to 67 hold version 0 (the record was default) and the count 3 exactly as set.
    QCOMPARE(toByteArray(out).mid(64, 4), hexBytes("0000 0003"));
    // For 'zrv2' the offset field at 44 is written as 0x40, so 64.
    QCOMPARE(toByteArray(out).mid(44, 4), hexBytes("00000040"));
}

// The fixed seed makes any failing round reproducible from its number. Rounds alternate between
// version 1 and version 2 headers.
void tst_ZPTagFile::roundTripOfGeneratedFiles() {
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 300; ++round) {
        const uint32_t version = 1 + uint32_t(round % 2);
        const ZPGeneratedTagFile g = ZPGenerateTagFile(rng, version, 24, round % 3 == 0);
        const QByteArray label = "round " + QByteArray::number(round);

        // Whatever follows the last text is not part of the file's contents.
        std::vector<uint8_t> file = g.bytes;
        // Appends 0 to 7 random bytes, which the reader must ignore.
        for (int k = int(rng.bounded(8)); k > 0; --k)
            file.push_back(uint8_t(rng.bounded(256)));

        const ZPTagFileContents c = ZPTagFileRead(file.data(), file.size());
        // On a failed read the message carries the reader's error text for that round.
        QVERIFY2(c.header_version == version, label + ": " + ZPTagFileErrorText(c.error).toUtf8());
        QVERIFY2(c.header.bytes == g.header.bytes, label);
        QVERIFY2(c.dialog.bytes == g.dialog.bytes, label);
        QVERIFY2(c.controls.size() == g.controls.size(), label);
        for (size_t i = 0; i < c.controls.size(); ++i) {
            QVERIFY2(c.controls[i].record.bytes == g.controls[i].record.bytes, label);
            QVERIFY2(c.controls[i].text == g.controls[i].text, label);
        }

        std::vector<uint8_t> out;
        QVERIFY2(ZPTagFileWrite(c.header, c.dialog, c.controls, out), label);
        // The written bytes must equal the generated file without the appended bytes, so the
        // generator's layout is the one the writer produces.
        QVERIFY2(out == g.bytes, label);

        // The same through the document, which wraps each pair in a control.
        ZPZervDialogDocument document;
        // Both load and save take an empty type argument. The save must equal the generated bytes,
        // just as the direct writer's output does.
        QVERIFY2(document.loadDataRepresentationOfType(file, {}), label);
        std::vector<uint8_t> saved;
        QVERIFY2(document.dataRepresentationOfType({}, saved), label);
        QVERIFY2(saved == g.bytes, label);
    }
}

QTEST_APPLESS_MAIN(tst_ZPTagFile)
#include "tst_ZPTagFile.moc"
