// The fixed records read and write each field in place, big-endian, at its offset;
// the header's shared fields move with the variant.
#include "ZPTagRecords.h"
#include "ZPTestTagBytes.h"

#include <QTest>

namespace {
// Copies a record's fixed array into a QByteArray, so it can be compared with bytes built by
// hexBytes.
template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N>& a) {
    return QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}
// Fills a record from bytes and first checks that exactly N bytes are given.
template <size_t N> void setBytes(std::array<uint8_t, N>& a, const QByteArray& b) {
    QCOMPARE(size_t(b.size()), N);
    std::copy(b.begin(), b.end(), a.begin());
}
} // namespace

class tst_ZPTagRecords : public QObject {
    Q_OBJECT
private slots:
    void controlRecordFields();
    void controlRecordSetters();
    void dialogRecordFields();
    void headerVariant_data();
    void headerVariant();
};

// Layout: tag at 0 (4 bytes), then 2-byte fields. Padding is at 4, item at 6, bitmaps at 8 and 10,
// flags at 12, state at 14, and bounds at 16 to 23 as top, left, bottom, right. Padding, item,
// bitmaps and bounds read signed; flags and state read unsigned.
void tst_ZPTagRecords::controlRecordFields() {
    ZPControlRecord r;
    // 'edit', padding -2, item -32768, bitmaps -1 and 0x7FFF, flags 0xFFFF, state 0x8000,
    // bounds top -1, left 2, bottom 0x1234, right -32768
    setBytes(r.bytes, hexBytes("65646974 FFFE 8000 FFFF 7FFF FFFF 8000 FFFF 0002 1234 8000"));
    QCOMPARE(r.tag(), 0x65646974u);
    QCOMPARE(r.padding(), int16_t(-2));
    QCOMPARE(r.item_id(), int16_t(-32768));
    QCOMPARE(r.bitmap_id(0), int16_t(-1));
    QCOMPARE(r.bitmap_id(1), int16_t(32767));
    QCOMPARE(r.flags(), uint16_t(0xFFFF));
    QCOMPARE(r.state(), uint16_t(0x8000));
    QVERIFY(r.bounds() == (ZPBounds{-1, 2, 0x1234, -32768}));
}

// The setters encode big-endian and two's complement, so 512 becomes 0200, -2 becomes FFFE and -30
// becomes FFE2.
void tst_ZPTagRecords::controlRecordSetters() {
    ZPControlRecord r;
    r.set_tag(0x6E756D62); // 'numb'
    r.set_padding(0x0102);
    r.set_item_id(512);
    r.set_bitmap_id(0, -2);
    r.set_bitmap_id(1, 7);
    r.set_flags(0xABCD);
    r.set_state(1);
    r.set_bounds(ZPBounds{10, 20, -30, 40});
    QCOMPARE(bytesOf(r.bytes),
             hexBytes("6E756D62 0102 0200 FFFE 0007 ABCD 0001 000A 0014 FFE2 0028"));
}

// Dialog record: signed version at 0, signed count at 2, and bounds at 4 to 11 in the same top,
// left, bottom, right order.
void tst_ZPTagRecords::dialogRecordFields() {
    ZPDialogRecord d;
    setBytes(d.bytes, hexBytes("FFFF 8001 0000 0000 01E0 0280"));
    QCOMPARE(d.version(), int16_t(-1));
    QCOMPARE(d.control_count(), int16_t(-32767));
    QVERIFY(d.bounds() == (ZPBounds{0, 0, 480, 640}));
    d.set_version(2);
    d.set_control_count(3);
    d.set_bounds(ZPBounds{1, 2, 3, 4});
    QCOMPARE(bytesOf(d.bytes), hexBytes("0002 0003 0001 0002 0003 0004"));
}

// 'zerv' keeps its subgroup at 36 and its offset at 48; 'zrv2' keeps its subgroup at 40 and its
// offset at 44. Any other signature reports version 0 and reads both fields as 0.
void tst_ZPTagRecords::headerVariant_data() {
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<uint>("version");
    QTest::addColumn<int>("subgroupAt");
    QTest::addColumn<int>("offsetAt");
    QTest::addColumn<uint>("subgroup");
    QTest::addColumn<int>("offset");
    QTest::newRow("zerv") << hexBytes("7A657276") << 1u << 36 << 48 << 0x11111111u << 0x44444444;
    QTest::newRow("zrv2") << hexBytes("7A727632") << 2u << 40 << 44 << 0x22222222u << 0x33333333;
    QTest::newRow("vrez") << hexBytes("7672657A") << 0u << -1 << -1 << 0u << 0;
    QTest::newRow("zrv2 reversed") << hexBytes("3276727A") << 0u << -1 << -1 << 0u << 0;
}

void tst_ZPTagRecords::headerVariant() {
    QFETCH(QByteArray, signature);
    QFETCH(uint, version);
    QFETCH(int, subgroupAt);
    QFETCH(int, offsetAt);
    QFETCH(uint, subgroup);
    QFETCH(int, offset);

    // Every candidate field holds a different value, so a wrong offset shows.
    QByteArray bytes(64, '\0');
    bytes = withInt32(bytes, 36, 0x11111111);
    bytes = withInt32(bytes, 40, 0x22222222);
    bytes = withInt32(bytes, 44, 0x33333333);
    bytes = withInt32(bytes, 48, 0x44444444);
    // The signature occupies bytes 60 to 63.
    bytes.replace(60, 4, signature);
    ZPTagHeader h;
    setBytes(h.bytes, bytes);
    QCOMPARE(h.headerVersion(), version);
    QCOMPARE(h.subgroup(), subgroup);
    QCOMPARE(h.dialogOffset(), offset);

    // With an unknown signature the setters leave every byte as it was.
    if (version == 0) {
        h.setSubgroup(1);
        h.setDialogOffset(64);
        QCOMPARE(bytesOf(h.bytes), bytes); // nothing to write to
        return;
    }
    h.setSubgroup(0x61626364);
    h.setDialogOffset(64);
    // Only the variant's two fields change; the other candidate values stay put.
    QByteArray expected = withInt32(bytes, subgroupAt, 0x61626364);
    expected = withInt32(expected, offsetAt, 64);
    QCOMPARE(bytesOf(h.bytes), expected);
}

QTEST_APPLESS_MAIN(tst_ZPTagRecords)
#include "tst_ZPTagRecords.moc"
