// Four-character codes: byte order, and when a code may be shown as its letters.
#include "ZPFourCharCode.h"

#include <QTest>

class tst_ZPFourCharCode : public QObject {
    Q_OBJECT
private slots:
    void valueIsMostSignificantByteFirst();
    void description_data();
    void description();
};

// The first character lands in the highest byte, and a char above 0x7F such as '\xFF' counts as
// its byte value. ZPFourCharCodeBytes gives all four bytes, zeros included, hence the expected
// string built with an explicit length of 4.
void tst_ZPFourCharCode::valueIsMostSignificantByteFirst() {
    QCOMPARE(ZPFourCharCode('b', 'u', 't', 't'), 0x62757474u);
    QCOMPARE(ZPFourCharCode('z', 'r', 'v', '2'), 0x7A727632u);
    QCOMPARE(ZPFourCharCode('\xFF', '\0', '\x80', 'a'), 0xFF008061u);
    QCOMPARE(ZPFourCharCodeBytes(0x7A657276u), std::string("zerv"));
    QCOMPARE(ZPFourCharCodeBytes(0x00FF0001u), std::string("\0\xFF\0\x01", 4));
}

void tst_ZPFourCharCode::description_data() {
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("letters") << 0x62757474u << "butt";
    QTest::newRow("space and tilde are printable") << 0x207E2020u << " ~  ";
    // One byte outside space..tilde is enough for the whole code to be shown as its decimal value.
    QTest::newRow("0x1F is not printable") << 0x1F414141u << "524370241";
    QTest::newRow("DEL is not printable") << 0x4141417Fu << "1094795647";
    QTest::newRow("high byte is not printable") << 0x80414141u << "2151760193";
    QTest::newRow("zero") << 0u << "0";
    QTest::newRow("all ones") << 0xFFFFFFFFu << "4294967295";
}

// A code counts as printable exactly when its description differs from its decimal form, so each
// row checks both functions.
void tst_ZPFourCharCode::description() {
    QFETCH(uint, code);
    QFETCH(QString, description);
    QCOMPARE(QString::fromStdString(ZPFourCharCodeDescription(code)), description);
    QCOMPARE(ZPFourCharCodeIsPrintable(code), description != QString::number(code));
}

QTEST_APPLESS_MAIN(tst_ZPFourCharCode)
#include "tst_ZPFourCharCode.moc"
