// A control is its 24-byte record plus a text: typed access in place, the frame from
// the bounds, and nothing shared with the caller.
#include "ZPTestMetaTypes.h"
#include "ZPTestTagBytes.h"
#include "ZPZervControl.h"

#include <QTest>

namespace {

// 'butt', padding 0x0A0B, item 0x8000, bitmaps 0xFFFF and 5, flags 3, state 1,
// bounds 20 10 61 41
const char* const kRecord = "62757474 0A0B 8000 FFFF 0005 0003 0001 0014 000A 003D 0029";

// Copies the hex bytes into a zeroed record with no length check, so callers pass exactly 24
// bytes.
ZPControlRecord record(const char* hex) {
    const QByteArray b = hexBytes(hex);
    ZPControlRecord r;
    std::copy(b.begin(), b.end(), r.bytes.begin());
    return r;
}

QByteArray bytesOf(const ZPControlRecord& r) {
    return QByteArray(reinterpret_cast<const char*>(r.bytes.data()), qsizetype(r.bytes.size()));
}

} // namespace

class tst_ZPZervControl : public QObject {
    Q_OBJECT
private slots:
    void initKeepsAll24Bytes();
    void accessorsReadTheRecord();
    void settersWriteInPlace_data();
    void settersWriteInPlace();
    void bitmapIDForState_data();
    void bitmapIDForState();
    void setBitmapIDForOtherStatesChangesNothing_data();
    void setBitmapIDForOtherStatesChangesNothing();
    void frame_data();
    void frame();
    void copiesFromTheCaller();
};

// data() returns all 24 bytes, so the padding 0A0B survives, although no accessor here reads it.
void tst_ZPZervControl::initKeepsAll24Bytes() {
    const ZPZervControl c(record(kRecord), "OK");
    QCOMPARE(bytesOf(c.data()), hexBytes(kRecord)); // padding included
    QCOMPARE(c.string(), std::string("OK"));
}

// Item 0x8000 reads as -32768. State 0 selects the bitmap at bytes 8 and 9, and state 1 the one at
// 10 and 11.
void tst_ZPZervControl::accessorsReadTheRecord() {
    const ZPZervControl c(record(kRecord), "");
    QCOMPARE(c.tag(), 0x62757474u);
    QCOMPARE(c.itemID(), int16_t(-32768));
    QCOMPARE(c.flags(), uint16_t(3));
    QCOMPARE(c.state(), uint16_t(1));
    QCOMPARE(c.bitmapIDForState(0), int16_t(-1));
    QCOMPARE(c.bitmapIDForState(1), int16_t(5));
}

// The numbers 0 to 4 pick the setter in settersWriteInPlace's switch.
void tst_ZPZervControl::settersWriteInPlace_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("expected");
    // Each setter changes its own bytes and nothing else.
    QTest::newRow("setTag 'stat'") << 0
                                   << hexBytes("73746174 0A0B 8000 FFFF 0005 0003 0001 "
                                               "0014 000A 003D 0029");
    QTest::newRow("setItemID 512") << 1
                                   << hexBytes("62757474 0A0B 0200 FFFF 0005 0003 0001 "
                                               "0014 000A 003D 0029");
    QTest::newRow("setFlags 0xFFFF") << 2
                                     << hexBytes("62757474 0A0B 8000 FFFF 0005 FFFF 0001 "
                                                 "0014 000A 003D 0029");
    QTest::newRow("setState 0") << 3
                                << hexBytes("62757474 0A0B 8000 FFFF 0005 0003 0000 "
                                            "0014 000A 003D 0029");
    // The setter takes the ID first and the state second. For state 1 it writes bytes 10 and 11.
    QTest::newRow("setBitmapID -2 for state 1")
        << 4 << hexBytes("62757474 0A0B 8000 FFFF FFFE 0003 0001 0014 000A 003D 0029");
}

void tst_ZPZervControl::settersWriteInPlace() {
    QFETCH(int, field);
    QFETCH(QByteArray, expected);
    ZPZervControl c(record(kRecord), "");
    switch (field) {
    case 0:
        c.setTag(0x73746174);
        break;
    case 1:
        c.setItemID(512);
        break;
    case 2:
        c.setFlags(0xFFFF);
        break;
    case 3:
        c.setState(0);
        break;
    case 4:
        c.setBitmapIDForState(-2, 1);
        break;
    }
    QCOMPARE(bytesOf(c.data()), expected);
}

// Only states 0 and 1 have a stored bitmap. Any other state reads -1, the same value a stored
// 0xFFFF gives.
void tst_ZPZervControl::bitmapIDForState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("bitmapID");
    QTest::newRow("state 0, stored 0xFFFF") << 0 << -1;
    QTest::newRow("state 1") << 1 << 5;
    QTest::newRow("state 2") << 2 << -1;
    QTest::newRow("state 65535") << 65535 << -1;
}

void tst_ZPZervControl::bitmapIDForState() {
    QFETCH(int, state);
    QFETCH(int, bitmapID);
    const ZPZervControl c(record(kRecord), "");
    QCOMPARE(int(c.bitmapIDForState(uint16_t(state))), bitmapID);
}

void tst_ZPZervControl::setBitmapIDForOtherStatesChangesNothing_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("2") << 2;
    QTest::newRow("65535") << 65535;
}

// For any state other than 0 or 1 the setter writes nothing, and the record stays identical.
void tst_ZPZervControl::setBitmapIDForOtherStatesChangesNothing() {
    QFETCH(int, state);
    ZPZervControl c(record(kRecord), "");
    c.setBitmapIDForState(1234, uint16_t(state));
    QCOMPARE(bytesOf(c.data()), hexBytes(kRecord));
}

void tst_ZPZervControl::frame_data() {
    QTest::addColumn<ZPRect>("set");
    QTest::addColumn<QByteArray>("bounds"); // top left bottom right, as stored
    QTest::addColumn<ZPRect>("frame");
    QTest::newRow("fractions") << ZPRect{10.7f, 20.2f, 30.6f, 40.9f}
                               << hexBytes("0014 000A 003D 0029") << ZPRect{10, 20, 31, 41};
    // -3.5 becomes -3 and -2.5 becomes -2. The bottom of 7.5 becomes 7 and the right of 6.5
    // becomes 6, so the width reads back as 6-(-3) = 9.
    QTest::newRow("negative, toward zero")
        << ZPRect{-3.5f, -2.5f, 10, 10} << hexBytes("FFFE FFFD 0007 0006") << ZPRect{-3, -2, 9, 9};
    // The right edge wraps to -32768, and nothing corrects the negative width.
    QTest::newRow("right edge wraps")
        << ZPRect{32767, 0, 1, 1} << hexBytes("0000 7FFF 0001 8000") << ZPRect{32767, 0, -65535, 1};
}

// setFrame may touch only the bounds at bytes 16 onward. The first 16 bytes must match the
// original record.
void tst_ZPZervControl::frame() {
    QFETCH(ZPRect, set);
    QFETCH(QByteArray, bounds);
    QFETCH(ZPRect, frame);
    ZPZervControl c(record(kRecord), "");
    c.setFrame(set);
    QCOMPARE(bytesOf(c.data()).mid(16), bounds);
    QCOMPARE(bytesOf(c.data()).left(16), hexBytes(kRecord).left(16));
    const ZPRect f = c.frame();
    QVERIFY2(
        ZPEqualRects(f, frame),
        qPrintable(QStringLiteral("%1 %2 %3 %4").arg(f.x).arg(f.y).arg(f.width).arg(f.height)));
}

// Construction, setData and string() all copy. Changing the caller's record or text afterwards
// leaves the control unchanged, and a string taken earlier keeps its old value after setString.
void tst_ZPZervControl::copiesFromTheCaller() {
    ZPControlRecord mine = record(kRecord);
    std::string text = "Cancel";
    ZPZervControl c(mine, text);
    mine.set_item_id(1);
    text[0] = 'X';
    QCOMPARE(c.itemID(), int16_t(-32768));
    QCOMPARE(c.string(), std::string("Cancel"));

    c.setData(mine);
    mine.set_item_id(2);
    QCOMPARE(c.itemID(), int16_t(1));

    // The text handed out stays the caller's whatever the control does next.
    const std::string held = c.string();
    c.setString("Other");
    QCOMPARE(held, std::string("Cancel"));
    QCOMPARE(c.string(), std::string("Other"));
    // Passing the control its own text back leaves that text intact.
    c.setString(c.string());
    QCOMPARE(c.string(), std::string("Other"));
}

QTEST_APPLESS_MAIN(tst_ZPZervControl)
#include "tst_ZPZervControl.moc"
