// The document's model side: loading and saving, the variant-dependent name and
// subgroup, the dialog frame, and a control list kept in step with control_count.
#include "ZPNotificationCenter.h"
#include "ZPTestTagBytes.h"
#include "ZPZervDialogDocument.h"

#include <QTest>

namespace {

// Any variant other than 2 gets the zerv header, so only 2 selects the zrv2 layout.
QByteArray headerFor(int variant) {
    return variant == 2 ? zrv2Header() : zervHeader();
}

// A file of `variant` whose controls have the given item identifiers (as stored, 16 bits)
// and texts "c0", "c1", ...
QByteArray fileWith(int variant, const std::vector<uint16_t>& itemIDs,
                    const char* count = nullptr) {
    // The header is 64 bytes (as headerBytes reads it), so the control count that follows sits at
    // offsets 66 and 67 and an empty file is 76 bytes long.
    QByteArray f = headerFor(variant);
    f += hexBytes("0001");
    // A hex string here overrides the count, so a file can store a count that does not match the
    // records written after it, such as a negative one or 1 with no records.
    if (count) {
        f += hexBytes(count);
    } else {
        // Stored high byte first: three controls give 00 03. Sizes above 0xFFFF would lose their
        // upper bits.
        f += char(itemIDs.size() >> 8);
        f += char(itemIDs.size() & 0xFF);
    }
    // Read back as the 320 by 240 frame that loadsBothVariants checks, at 0, 0 (0x00F0 = 240,
    // 0x0140 = 320).
    f += hexBytes("0000 0000 00F0 0140");
    // Each record is 24 bytes: four fixed, two zero, the 16-bit item identifier, then sixteen
    // more. So three controls end at 76 + 72 = 148.
    for (const uint16_t id : itemIDs) {
        f += hexBytes("62757474 0000");
        f += char(id >> 8);
        f += char(id & 0xFF);
        f += hexBytes("FFFF FFFF 0000 0000 000A 000A 0014 0050");
    }
    // Every text comes after all of the records, in record order, each ending in a NUL:
    // "c0\0c1\0c2\0" is 9 bytes.
    for (size_t i = 0; i < itemIDs.size(); ++i)
        f += "c" + QByteArray::number(qulonglong(i)) + '\0';
    return f;
}

bool load(ZPZervDialogDocument& d, const QByteArray& file, ZPTagFileError* error = nullptr) {
    return d.loadDataRepresentationOfType(toVector(file), "zerv dialog", error);
}

// On refusal it returns a marker in place of the bytes, so a failed save shows up as a mismatch in
// QCOMPARE rather than as an empty array.
QByteArray save(const ZPZervDialogDocument& d) {
    std::vector<uint8_t> out;
    if (!d.dataRepresentationOfType("zerv dialog", out))
        return QByteArray("save failed");
    return toByteArray(out);
}

// Copies exactly the 64 header bytes the document holds. These are all zero before any load.
QByteArray headerBytes(const ZPZervDialogDocument& d) {
    return QByteArray(reinterpret_cast<const char*>(d.header().bytes.data()), 64);
}

// A default record, so only the text differs from one new control to the next.
ZPZervControlRef newControl(const char* text = "New Control") {
    return std::make_shared<ZPZervControl>(ZPControlRecord{}, text);
}

// Records the content sizes the model asks its contents window for.
class WindowedDocument : public ZPZervDialogDocument {
public:
    // One entry per call of the hook, in call order, so a test can check both how many calls there
    // were and the exact floats passed.
    std::vector<ZPSize> contentSizes;

protected:
    // Overrides the model's hook to record the size and do nothing else. No window is involved.
    void contentsWindowSetContentSize(ZPSize size) override { contentSizes.push_back(size); }
};

} // namespace

class tst_ZPZervDialogDocument : public QObject {
    Q_OBJECT
private slots:
    void loadsBothVariants_data();
    void loadsBothVariants();
    void tagNameField_data();
    void tagNameField();
    void setTagName_data();
    void setTagName();
    void setTagNameRefusesWhatTheEncodingLacks();
    void subgroupPerVariant_data();
    void subgroupPerVariant();
    void unloadedDocument();
    void failedLoadChangesNothing();
    void revertReplacesControls();
    void setDialogFrame();
    void controlWithID();
    void addAndRemoveKeepCountAndList();
    void addAndRemoveRefusals();
    void addRefusedAtTheLargestCount();
    void addToAnEmptyFile();
    void negativeCountIsKeptUntilTheListChanges_data();
    void negativeCountIsKeptUntilTheListChanges();
    void destructionRemovesObservations();
};

void tst_ZPZervDialogDocument::loadsBothVariants_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("tagName");
    QTest::addColumn<QString>("subgroup");
    QTest::newRow("zerv") << 1 << "Dialog"
                          << "sub1";
    QTest::newRow("zrv2") << 2 << "Dialog"
                          << "sub2";
}

void tst_ZPZervDialogDocument::loadsBothVariants() {
    QFETCH(int, variant);
    QFETCH(QString, tagName);
    QFETCH(QString, subgroup);
    ZPZervDialogDocument d;
    // Three controls let the test reach the last text, "c2", and check the count and the list
    // against each other.
    const QByteArray file = fileWith(variant, {1, 2, 3});
    QVERIFY(load(d, file));
    QCOMPARE(d.header_version(), uint32_t(variant));
    QCOMPARE(QString::fromStdString(d.tagName().value()), tagName);
    QCOMPARE(QString::fromStdString(ZPFourCharCodeBytes(d.subgroup())), subgroup);
    QCOMPARE(d.controlCount(), 3);
    QCOMPARE(d.controls().size(), size_t(3));
    QCOMPARE(d.controls()[2]->string(), std::string("c2"));
    QVERIFY(ZPEqualRects(d.dialogFrame(), ZPRect{0, 0, 320, 240}));
    // Saving twice with equal results shows that the first save left the document's state as it
    // was.
    QCOMPARE(save(d), file); // saving changes nothing
    QCOMPARE(save(d), file);
}

void tst_ZPZervDialogDocument::tagNameField_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("field"); // the 32-byte name field
    QTest::addColumn<QString>("tagName");
    QTest::newRow("bytes after the NUL are not part of the name")
        << 1 << hexBytes("41 62 00 67 4E 61 6D 65 00") + QByteArray(23, '\0') << "Ab";
    QTest::newRow("8-bit characters decode")
        << 2 << hexBytes("47 72 9A A7 65 00") + QByteArray(26, 'x') << QString::fromUtf8("Größe");
    // The field is followed by the group 'dlog' in both variants: never read into it.
    QTest::newRow("zerv name without a NUL is the whole field")
        << 1 << QByteArray(32, 'N') << QString(32, 'N');
    QTest::newRow("zrv2 name without a NUL is the whole field")
        << 2 << QByteArray(32, 'M') << QString(32, 'M');
    QTest::newRow("empty") << 1 << QByteArray(32, '\0') << "";
}

void tst_ZPZervDialogDocument::tagNameField() {
    QFETCH(int, variant);
    QFETCH(QByteArray, field);
    QFETCH(QString, tagName);
    QByteArray file = fileWith(variant, {});
    // The 32-byte name field starts at 0 in zerv and at 4 in zrv2, after that variant's first four
    // bytes.
    file.replace(variant == 2 ? 4 : 0, 32, field);
    ZPZervDialogDocument d;
    QVERIFY(load(d, file));
    QCOMPARE(QString::fromStdString(d.tagName().value()), tagName);
}

void tst_ZPZervDialogDocument::setTagName_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("before"); // the 32-byte name field
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("tagName");

    // A name whose NUL is at index 8, with filler after it, so each row can show which of the old
    // bytes survive a new name.
    const QByteArray longName = hexBytes("4C 6F 6E 67 4E 61 6D 65 00") + QByteArray(23, 'z');
    QTest::newRow("Ab over LongName keeps the bytes after the NUL")
        << 1 << longName << "Ab" << hexBytes("41 62 00 67 4E 61 6D 65 00") + QByteArray(23, 'z')
        << "Ab";
    QTest::newRow("same in zrv2") << 2 << longName << "Ab"
                                  << hexBytes("41 62 00 67 4E 61 6D 65 00") + QByteArray(23, 'z')
                                  << "Ab";
    // The field keeps one byte for the NUL, so at most 31 characters fit and the other 9 are
    // dropped.
    QTest::newRow("40 characters are cut after the 31st")
        << 1 << QByteArray(32, '\0') << QString(40, 'a') << QByteArray(31, 'a') + '\0'
        << QString(31, 'a');
    QTest::newRow("31 characters fill the field with the NUL")
        << 2 << QByteArray(32, 'q') << QString(31, 'b') << QByteArray(31, 'b') + '\0'
        << QString(31, 'b');
    // Only the new characters and one NUL are written. The 30 old bytes after them stay as loaded,
    // even though they had no NUL.
    QTest::newRow("over a field without a NUL")
        << 1 << QByteArray(32, 'N') << "X"
        << "X" + QByteArray(1, '\0') + QByteArray(30, 'N') << "X";
    QTest::newRow("stored in the 8-bit encoding")
        << 1 << QByteArray(32, '\0') << QString::fromUtf8("Größe")
        << hexBytes("47 72 9A A7 65") + QByteArray(27, '\0') << QString::fromUtf8("Größe");
    // An empty name writes only the NUL at the first byte. The other 31 bytes of the old field
    // remain.
    QTest::newRow("empty name") << 2 << longName << "" << QByteArray(1, '\0') + longName.mid(1)
                                << "";
}

void tst_ZPZervDialogDocument::setTagName() {
    QFETCH(int, variant);
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    QFETCH(QString, tagName);
    // The same offsets as in tagNameField, so before and after are checked at the field's own
    // place in the file.
    const int at = variant == 2 ? 4 : 0;
    QByteArray file = fileWith(variant, {1});
    file.replace(at, 32, before);
    ZPZervDialogDocument d;
    QVERIFY(load(d, file));

    // Every row expects success. Refusals are covered by the next test.
    QVERIFY(d.setTagName(name.toStdString()));
    QCOMPARE(QString::fromStdString(d.tagName().value()), tagName);
    QByteArray expected = file;
    expected.replace(at, 32, after);
    // Only the name field changes: zrv2's first four bytes, the group and everything
    // else are written as loaded.
    QCOMPARE(save(d), expected);
}

void tst_ZPZervDialogDocument::setTagNameRefusesWhatTheEncodingLacks() {
    ZPZervDialogDocument d;
    const QByteArray file = fileWith(1, {1});
    QVERIFY(load(d, file));
    // A character the 8-bit encoding lacks, and then a NUL inside the name, are each refused
    // whole. Neither one truncates the name.
    QVERIFY(!d.setTagName("smile \xE2\x98\xBA"));
    QVERIFY(!d.setTagName(std::string("a\0b", 3)));
    // After both refusals the name, and below it the saved bytes, are exactly as loaded.
    QCOMPARE(d.tagName().value(), std::string("Dialog"));
    QCOMPARE(save(d), file);
}

void tst_ZPZervDialogDocument::subgroupPerVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("at");
    // The name field is 32 bytes and the group is 4, so the subgroup follows at 0 + 36 in zerv and
    // at 4 + 36 = 40 in zrv2.
    QTest::newRow("zerv at 36") << 1 << 36;
    QTest::newRow("zrv2 at 40") << 2 << 40;
}

void tst_ZPZervDialogDocument::subgroupPerVariant() {
    QFETCH(int, variant);
    QFETCH(int, at);
    ZPZervDialogDocument d;
    const QByteArray file = fileWith(variant, {});
    QVERIFY(load(d, file));
    QCOMPARE(d.subgroup(), variant == 2 ? 0x73756232u : 0x73756231u); // 'sub2', 'sub1'
    // The saved file differs from the loaded one only in these four bytes at the variant's offset.
    d.setSubgroup(0x6F70746E);                                        // 'optn'
    QCOMPARE(d.subgroup(), 0x6F70746Eu);
    QCOMPARE(save(d), withInt32(file, at, 0x6F70746E));
}

void tst_ZPZervDialogDocument::unloadedDocument() {
    ZPZervDialogDocument d;
    // With nothing loaded, every header-derived value reads as zero or empty.
    QCOMPARE(d.header_version(), 0u);
    QVERIFY(!d.tagName().has_value());
    QCOMPARE(d.subgroup(), 0u);
    // setTagName reports its refusal, while setSubgroup just does nothing, as the next two lines
    // show.
    QVERIFY(!d.setTagName("Name"));
    d.setSubgroup(0x61626364);
    QCOMPARE(d.subgroup(), 0u);
    QCOMPARE(headerBytes(d), QByteArray(64, '\0'));

    // Its 76 zero bytes would be a file nobody can open again: saving refuses.
    std::vector<uint8_t> out;
    ZPTagFileError error;
    // The error object says why: NotLoaded, as opposed to the encoding errors a load can report.
    QVERIFY(!d.dataRepresentationOfType("zerv dialog", out, &error));
    QCOMPARE(error.code, ZPTagFileErrorCode::NotLoaded);
}

void tst_ZPZervDialogDocument::failedLoadChangesNothing() {
    ZPZervDialogDocument d;
    const QByteArray file = fileWith(2, {4, 5});
    QVERIFY(load(d, file));
    const ZPZervControl* first = d.controls()[0].get();

    ZPTagFileError error;
    // 156 bytes are the 157 of a three-control file minus its last NUL. Offset 154 is 148 bytes of
    // header and records plus the 6 bytes of "c0" and "c1", which is where the third text begins
    // and never ends.
    QVERIFY(!load(d, fileWith(1, {1, 2, 3}).chopped(1), &error));
    QCOMPARE(error.code, ZPTagFileErrorCode::TextUnterminated);
    QCOMPARE(error.index, int64_t(3));
    QCOMPARE(error.count, int64_t(3));
    QCOMPARE(error.offset, int64_t(154));
    QCOMPARE(d.header_version(), 2u);
    QCOMPARE(d.controls().size(), size_t(2));
    // The very same object, so a failed load leaves the old list in place and does not rebuild it.
    QCOMPARE(d.controls()[0].get(), first);
    QCOMPARE(save(d), file);

    ZPZervDialogDocument fresh;
    // A header of all zeros is not accepted, and a fresh document stays unloaded.
    QVERIFY(!load(fresh, QByteArray(76, '\0')));
    QCOMPARE(fresh.header_version(), 0u);
    QVERIFY(fresh.controls().empty());
}

void tst_ZPZervDialogDocument::revertReplacesControls() {
    ZPZervDialogDocument d;
    QVERIFY(load(d, fileWith(1, {1, 2, 3})));
    // This unsaved addition must vanish: loading replaces both the list and the count.
    d.addControl(newControl());
    const QByteArray saved = fileWith(2, {9});
    QVERIFY(load(d, saved));
    QCOMPARE(d.header_version(), 2u);
    QCOMPARE(d.controls().size(), size_t(1));
    QCOMPARE(d.controlCount(), 1);
    // Each stored identifier comes back as the signed 16-bit value of the same bits.
    QCOMPARE(d.controls()[0]->itemID(), int16_t(9));
    QCOMPARE(save(d), saved);
}

void tst_ZPZervDialogDocument::setDialogFrame() {
    WindowedDocument d;
    QVERIFY(load(d, fileWith(1, {})));
    // The bounds are truncated toward zero: 320.6 gives a right edge of 320 and 240.4 a bottom of
    // 240.
    d.setDialogFrame(ZPRect{0, 0, 320.6f, 240.4f});
    QVERIFY(d.dialog().bounds() == (ZPBounds{0, 0, 240, 320}));
    // The window gets the rectangle's own size, not the truncated edges.
    QCOMPARE(d.contentSizes.size(), size_t(1));
    QCOMPARE(d.contentSizes[0].width, 320.6f);
    QCOMPARE(d.contentSizes[0].height, 240.4f);
    QVERIFY(ZPEqualRects(d.dialogFrame(), ZPRect{0, 0, 320, 240}));

    d.setDialogFrame(ZPRect{-10.5f, 5, 40000, 10});
    // Edges are top = y, left = x, bottom = y + height, right = x + width. -10.5 truncates to -10,
    // and -10.5 + 40000 = 39989.5 truncates to 39989, which does not fit 16 bits and wraps to
    // 39989 - 65536.
    QVERIFY(d.dialog().bounds() == (ZPBounds{5, -10, 15, int16_t(39989 - 65536)}));
}

void tst_ZPZervDialogDocument::controlWithID() {
    ZPZervDialogDocument d;
    // 0xFFFF and 0x8000 are stored bits that read as -1 and -32768. Identifier 7 appears twice, at
    // indices 1 and 3.
    QVERIFY(load(d, fileWith(1, {3, 7, 0xFFFF, 7, 0x8000})));
    const auto& c = d.controls();
    QCOMPARE(d.controlWithID(7), c[1]); // the earlier of two
    QCOMPARE(d.controlWithID(-1), c[2]);
    QCOMPARE(d.controlWithID(-32768), c[4]);
    QCOMPARE(d.controlWithID(3), c[0]);
    // The lookup compares against the widened signed value, so neither 65535 nor 40000 matches
    // anything.
    QCOMPARE(d.controlWithID(65535), ZPZervControlRef()); // no 16-bit identifier widens to it
    QCOMPARE(d.controlWithID(40000), ZPZervControlRef());
    QCOMPARE(d.controlWithID(8), ZPZervControlRef());
}

void tst_ZPZervDialogDocument::addAndRemoveKeepCountAndList() {
    ZPZervDialogDocument d;
    QVERIFY(load(d, fileWith(1, {1, 2, 3})));
    // Held by reference, so the checks below see each add and removal as it happens.
    const auto& list = d.controls(); // the list itself: it sees later changes
    const ZPZervControlRef added = newControl("Added");
    QVERIFY(d.addControl(added));
    QCOMPARE(d.controlCount(), 4);
    QCOMPARE(list.back(), added);
    // Kept in its own reference, since removing list[0] next moves it to index 0.
    const ZPZervControlRef second = list[1];
    QVERIFY(d.removeControl(list[0].get()));
    QVERIFY(d.removeControl(second.get()));
    QCOMPARE(d.controlCount(), 2);
    QCOMPARE(list.size(), size_t(2));
    // Only `second` still owns it once it is removed.
    QCOMPARE(second.use_count(), 1L); // the list let go of it
    QCOMPARE(list[0]->itemID(), int16_t(3));
    QCOMPARE(list[1], added);

    // Written with the count in step: records 3 and the added one, then their texts.
    ZPZervDialogDocument reread;
    // Reading the saved bytes back proves the stored count matches the records written.
    QVERIFY(load(reread, save(d)));
    QCOMPARE(reread.controlCount(), 2);
    QCOMPARE(reread.controls()[0]->string(), std::string("c2"));
    QCOMPARE(reread.controls()[1]->string(), std::string("Added"));
}

void tst_ZPZervDialogDocument::addAndRemoveRefusals() {
    ZPZervDialogDocument d;
    const QByteArray file = fileWith(2, {1, 2});
    QVERIFY(load(d, file));
    ZPZervDialogDocument other;
    QVERIFY(load(other, fileWith(2, {5})));

    // An already listed control, a null one, or one that is not in this list are all refused, and
    // each refusal leaves the count, the list and the saved bytes as loaded.
    QVERIFY(!d.addControl(d.controls()[0]));              // already listed
    QVERIFY(!d.addControl(nullptr));                      // nothing to add
    QVERIFY(!d.removeControl(other.controls()[0].get())); // another document's
    const ZPZervControlRef stranger = newControl();
    QVERIFY(!d.removeControl(stranger.get()));
    QVERIFY(!d.removeControl(nullptr));
    QCOMPARE(d.controlCount(), 2);
    QCOMPARE(d.controls().size(), size_t(2));
    QCOMPARE(other.controls().size(), size_t(1));
    QCOMPARE(save(d), file);

    // Removed once, a control is no longer there to remove again.
    const ZPZervControlRef first = d.controls()[0];
    QVERIFY(d.removeControl(first.get()));
    // The second removal finds nothing and changes nothing, so the count drops only once.
    QVERIFY(!d.removeControl(first.get()));
    QCOMPARE(d.controlCount(), 1);
}

void tst_ZPZervDialogDocument::addRefusedAtTheLargestCount() {
    ZPZervDialogDocument d;
    // 32767 is the largest signed 16-bit count, so one more control could not be stored.
    QVERIFY(load(d, fileWith(1, std::vector<uint16_t>(32767, 1))));
    QCOMPARE(d.controlCount(), 32767);
    QVERIFY(!d.addControl(newControl()));
    QCOMPARE(d.controlCount(), 32767);
    QCOMPARE(d.controls().size(), size_t(32767));
    // Removing one makes room again, and adding one brings the count back to the limit.
    QVERIFY(d.removeControl(d.controls().back().get()));
    QVERIFY(d.addControl(newControl()));
    QCOMPARE(d.controlCount(), 32767);
}

void tst_ZPZervDialogDocument::addToAnEmptyFile() {
    ZPZervDialogDocument d;
    QVERIFY(load(d, fileWith(1, {})));
    QCOMPARE(d.controlCount(), 0);
    ZPControlRecord r;
    r.set_tag(0x6E657763); // 'newc'
    r.set_item_id(42);
    QVERIFY(d.addControl(std::make_shared<ZPZervControl>(r, "New Control")));
    // The count becomes 1 and the 24-byte record follows: the tag, two zero bytes, 0x002A = 42,
    // and sixteen zero bytes from the default record, then the text and its NUL.
    const QByteArray expected =
        fileWith(1, {}, "0001") +
        hexBytes("6E657763 0000 002A 0000 0000 0000 0000 0000 0000 0000 0000") + "New Control" +
        QByteArray(1, '\0');
    QCOMPARE(save(d), expected);
}

void tst_ZPZervDialogDocument::negativeCountIsKeptUntilTheListChanges_data() {
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("0xFFFF") << QByteArray("FFFF");
    QTest::newRow("0x8000") << QByteArray("8000");
}

void tst_ZPZervDialogDocument::negativeCountIsKeptUntilTheListChanges() {
    // A stored negative count loads no controls; an untouched document saves it back as
    // it was, and a document with controls counts them, so that the file reads back with
    // them.
    QFETCH(QByteArray, count);
    // Read as signed 16 bits, "FFFF" is -1 and "8000" is -32768.
    const QByteArray file = fileWith(2, {}, count.constData());
    ZPZervDialogDocument d;
    QVERIFY(load(d, file));
    QVERIFY(d.controls().empty());
    QVERIFY(d.controlCount() < 0);
    QCOMPARE(save(d), file);

    const ZPZervControlRef only = newControl("Only");
    QVERIFY(d.addControl(only));
    QCOMPARE(d.controlCount(), 1);
    ZPZervDialogDocument reread;
    QVERIFY(load(reread, save(d)));
    QCOMPARE(reread.controls().size(), size_t(1));
    QCOMPARE(reread.controls()[0]->string(), std::string("Only"));

    // Empty again, the list reads as before: the file's own count and bytes come back.
    QVERIFY(d.removeControl(only.get()));
    QCOMPARE(save(d), file);

    const ZPZervControlRef a = newControl("A"), b = newControl("B");
    // Each pair gives an index and a control. Both are inserted, so the count becomes 2.
    QVERIFY(d.insertControlsAt({{0, a}, {1, b}}));
    QCOMPARE(d.controlCount(), 2);
    // The call returns what it removed, one control per index given.
    QCOMPARE(d.removeControlsAt({0}).size(), size_t(1));
    QCOMPARE(d.controlCount(), 1);
    QCOMPARE(d.removeControlsAt({0}).size(), size_t(1));
    // Emptying the list again, by either way of removing, brings the stored negative count back.
    QCOMPARE(save(d), file);
}

void tst_ZPZervDialogDocument::destructionRemovesObservations() {
    ZPNotificationCenter& center = ZPNotificationCenter::defaultCenter();
    // Measured relative to the current count, since the default center is shared with anything
    // else the suite registers.
    const size_t before = center.observationCount();
    bool called = false;
    {
        ZPZervDialogDocument d;
        center.addObserver(&d, "ZPLayoutViewDidDeleteObjectNotification", nullptr,
                           [&called](const ZPNotification&) { called = true; });
        QCOMPARE(center.observationCount(), before + 1);
    }
    // The document's destructor removed its own observation. Posting afterwards must reach no
    // block, or `called` would be set.
    QCOMPARE(center.observationCount(), before);
    center.postNotificationName("ZPLayoutViewDidDeleteObjectNotification", nullptr);
    QVERIFY(!called);
}

QTEST_APPLESS_MAIN(tst_ZPZervDialogDocument)
#include "tst_ZPZervDialogDocument.moc"
