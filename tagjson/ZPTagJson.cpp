/*
 * Reads the JSON form of a dialog tag file, for two uses. ZPTagJsonToControls takes just a list of
 * controls and forgives keys that are left out; ZPTagJsonToFile turns a whole described file back
 * into file bytes. Both parse with Qt and run ZPCheckStrictJson, then read values through Reader,
 * which keeps the first error with its place built from a chain of Place objects. ZPTagJsonToFile
 * tries ZPTagJsonFastRead first and falls back to the parser path when that read or the write
 * fails, so any message it returns comes from the parser path. Either way, writeDialog makes the
 * bytes by writing, reloading into a document and serializing again.
 */
#include "ZPTagJson.h"

#include "ZPStrictJson.h"
#include "ZPTagFile.h"
#include "ZPTagFileMessages.h"
#include "ZPTagJsonFastRead.h"
#include "ZPTextEncoding.h"
#include "ZPZervDialogDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <string>

namespace {

// Writes the shortest digits that read back to the same double, so 3.5 shows as "3.5" rather than
// with trailing digits.
QString numberText(double d) {
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// "U+" and at least four upper-case hex digits, the form the file error messages use too.
QString codePointName(char32_t cp) {
    return QStringLiteral("U+") +
           QString::number(uint(cp), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Fills "found %1" in messages, so the names carry their article ("a number", "an array"); null
// stays as the untranslated JSON word.
QString typeName(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QCoreApplication::translate("ZPTagJson", "a boolean");
    case QJsonValue::Double:
        return QCoreApplication::translate("ZPTagJson", "a number");
    case QJsonValue::String:
        return QCoreApplication::translate("ZPTagJson", "a string");
    case QJsonValue::Array:
        return QCoreApplication::translate("ZPTagJson", "an array");
    case QJsonValue::Object:
        return QCoreApplication::translate("ZPTagJson", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("ZPTagJson", "nothing");
}

// An empty place means the top level, where a key stands alone without a leading dot.
QString joined(const QString& place, const QString& key) {
    return place.isEmpty() ? key : place + QLatin1Char('.') + key;
}

// Where a value is, in the importer's notation ("controls[3].bounds.top"): a place of its
// own, or its parent's and a key or an index. Held as those parts on the stack and
// written out only for the message of an error, most JSON having none.
class Place {
public:
    // A place built from text is a root. The other two constructors keep a pointer to their
    // parent, which must outlive them; it does here because each is built on the stack of the call
    // that reads its value.
    Place(QString text = QString()) : text_(std::move(text)) {}
    Place(const Place& parent, QLatin1String key) : parent_(&parent), key_(key) {}
    Place(const Place& parent, qsizetype index) : parent_(&parent), index_(index) {}

    // Builds the text by walking up the parents. A root "controls", an index 3, then keys "bounds"
    // and "top" give "controls[3].bounds.top", while an index under an empty root gives just
    // "[3]".
    QString text() const {
        if (parent_ == nullptr)
            return text_;
        if (index_ >= 0)
            return parent_->text() + QStringLiteral("[%1]").arg(index_);
        return joined(parent_->text(), key_);
    }

private:
    const Place* parent_ = nullptr;
    QString text_;
    QLatin1String key_;
    // -1 marks a key part; the callers here pass only indices of 0 and up.
    qsizetype index_ = -1;
};

// Reads values out of the parsed document, keeping the first error and its place.
class Reader {
public:
    // Empty until the first fail; later failures leave it unchanged, so the message names the
    // first problem met.
    QString error;

    bool fail(const QString& place, const QString& what) {
        if (error.isEmpty())
            error = place.isEmpty() ? what : place + QStringLiteral(": ") + what;
        return false;
    }
    // Skips building the place text once an error is held, since that text would be thrown away.
    bool fail(const Place& place, const QString& what) {
        return error.isEmpty() ? fail(place.text(), what) : false;
    }

    // An object with exactly the keys `required` plus any of `optional`.
    bool object(const QJsonValue& v, const Place& place, const QStringList& required,
                const QStringList& optional, QJsonObject& out) {
        if (!v.isObject())
            return fail(place,
                        QCoreApplication::translate("ZPTagJson", "expected an object, found %1")
                            .arg(typeName(v)));
        out = v.toObject();
        for (const QString& key : required) {
            if (!out.contains(key))
                return fail(
                    place,
                    QCoreApplication::translate("ZPTagJson", "the key \"%1\" is missing").arg(key));
        }
        // Keys other than these are looked for only when there are more keys than these.
        qsizetype known = required.size();
        for (const QString& key : optional)
            known += out.contains(key) ? 1 : 0;
        if (out.size() == known)
            return true;
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (!required.contains(it.key()) && !optional.contains(it.key()))
                return fail(joined(place.text(), it.key()),
                            QCoreApplication::translate("ZPTagJson", "unknown key"));
        }
        return true;
    }

    // Fails on non-numbers, then on non-finite or fractional values, then on values outside
    // min..max. 3.5 reads "3.5 is not an integer", and 40000 as an int16 reads "40000 is out of
    // range -32768..32767". Only after all three checks is the double converted, so the cast sees
    // a value in range.
    bool integer(const QJsonValue& v, const Place& place, int64_t min, int64_t max, int64_t& out) {
        if (!v.isDouble())
            return fail(place,
                        QCoreApplication::translate("ZPTagJson", "expected an integer, found %1")
                            .arg(typeName(v)));
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d)
            return fail(place, QCoreApplication::translate("ZPTagJson", "%1 is not an integer")
                                   .arg(numberText(d)));
        if (d < double(min) || d > double(max)) {
            return fail(place, QCoreApplication::translate("ZPTagJson", "%1 is out of range %2..%3")
                                   .arg(numberText(d), QString::number(min), QString::number(max)));
        }
        out = int64_t(d);
        return true;
    }

    bool int16(const QJsonValue& v, const Place& place, int16_t& out) {
        int64_t wide = 0;
        if (!integer(v, place, INT16_MIN, INT16_MAX, wide))
            return false;
        out = int16_t(wide);
        return true;
    }

    bool uint16(const QJsonValue& v, const Place& place, uint16_t& out) {
        int64_t wide = 0;
        if (!integer(v, place, 0, UINT16_MAX, wide))
            return false;
        out = uint16_t(wide);
        return true;
    }

    // Four printable ASCII characters, or the code's unsigned value.
    bool code(const QJsonValue& v, const Place& place, uint32_t& out) {
        // A string must be exactly four characters from space to tilde, packed in order by
        // ZPFourCharCode; otherwise the value must be an integer from 0 to UINT32_MAX.
        if (v.isString()) {
            const QString s = v.toString();
            bool printable = s.size() == 4;
            for (const QChar c : s)
                printable = printable && c.unicode() >= 0x20 && c.unicode() <= 0x7E;
            if (!printable) {
                return fail(place, QCoreApplication::translate(
                                       "ZPTagJson", "\"%1\" is not four printable ASCII "
                                                    "characters (use the code's number instead)")
                                       .arg(s));
            }
            const QByteArray a = s.toLatin1();
            out = ZPFourCharCode(a[0], a[1], a[2], a[3]);
            return true;
        }
        if (!v.isDouble()) {
            return fail(place, QCoreApplication::translate(
                                   "ZPTagJson", "expected four characters or an integer, found %1")
                                   .arg(typeName(v)));
        }
        int64_t wide = 0;
        if (!integer(v, place, 0, UINT32_MAX, wide))
            return false;
        out = uint32_t(wide);
        return true;
    }

    // A text in the files' 8-bit encoding.
    bool text(const QJsonValue& v, const Place& place, std::string& utf8, std::string& bytes) {
        // Fills both outputs: `utf8` with the text as UTF-8, built code point by code point, and
        // `bytes` with its 8-bit encoding from ZPEncode8Bit. When encoding fails, a reported code
        // point of 0 is treated as a NUL and gets its own message.
        if (!v.isString())
            return fail(place,
                        QCoreApplication::translate("ZPTagJson", "expected a string, found %1")
                            .arg(typeName(v)));
        // Unpaired surrogates were refused before (ZPCheckStrictJson).
        utf8.clear();
        for (const char32_t cp : v.toString().toUcs4())
            ZPAppendUTF8(utf8, cp);
        char32_t bad = 0;
        if (!ZPEncode8Bit(utf8, bytes, &bad)) {
            if (bad == 0)
                return fail(place, QCoreApplication::translate(
                                       "ZPTagJson", "contains a NUL character, which ends a "
                                                    "stored text"));
            return fail(place, QCoreApplication::translate(
                                   "ZPTagJson", "the character %1 is not in the files' 8-bit "
                                                "encoding (Mac OS Roman)")
                                   .arg(codePointName(bad)));
        }
        return true;
    }

    // The object must hold exactly these four keys. Each is read as an int16 in the order top,
    // left, bottom, right, and the first one that fails is reported.
    bool bounds(const QJsonValue& v, const Place& place, ZPBounds& out) {
        static const QStringList keys = {QStringLiteral("top"), QStringLiteral("left"),
                                         QStringLiteral("bottom"), QStringLiteral("right")};
        QJsonObject o;
        return object(v, place, keys, {}, o) &&
               int16(o.value(keys[0]), Place(place, QLatin1String("top")), out.top) &&
               int16(o.value(keys[1]), Place(place, QLatin1String("left")), out.left) &&
               int16(o.value(keys[2]), Place(place, QLatin1String("bottom")), out.bottom) &&
               int16(o.value(keys[3]), Place(place, QLatin1String("right")), out.right);
    }
};

// -1 for anything that is not an ASCII hex digit, in either case.
int hexValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The header comes as hex text, two digits per byte, exactly 2 * ZPTagHeader::kSize characters
// with no separators.
bool readHeader(Reader& r, const QJsonValue& v, ZPTagHeader& header) {
    const QString place = QStringLiteral("header");
    if (!v.isString())
        return r.fail(place, QCoreApplication::translate("ZPTagJson", "expected a string, found %1")
                                 .arg(typeName(v)));
    const QString s = v.toString();
    if (s.size() != qsizetype(2 * ZPTagHeader::kSize)) {
        return r.fail(place, QCoreApplication::translate(
                                 "ZPTagJson", "expected %1 hex digits (the %2 header bytes), "
                                              "found %3 characters")
                                 .arg(2 * ZPTagHeader::kSize)
                                 .arg(ZPTagHeader::kSize)
                                 .arg(s.size()));
    }
    for (size_t i = 0; i < ZPTagHeader::kSize; ++i) {
        const int hi = hexValue(s[qsizetype(2 * i)]);
        const int lo = hexValue(s[qsizetype(2 * i + 1)]);
        // The position reported is one-based: a bad second digit in the first byte gives
        // "character 2".
        if (hi < 0 || lo < 0) {
            return r.fail(
                place, QCoreApplication::translate("ZPTagJson", "character %1 is not a hex digit")
                           .arg(hi < 0 ? 2 * i + 1 : 2 * i + 2));
        }
        header.bytes[i] = uint8_t(hi * 16 + lo);
    }
    // A header whose signature gives no header version is refused here, before any field is taken
    // from it.
    if (header.headerVersion() == 0) {
        const uint32_t s = header.signature();
        return r.fail(place, QCoreApplication::translate(
                                 "ZPTagJson", "the signature in bytes 60..63 is %1, not 'zerv' "
                                              "or 'zrv2'")
                                 .arg(QString::fromStdString(ZPFourCharCodeDescription(s))));
    }
    return true;
}

// How a control's keys are read: a file describes every field; a paste may leave out
// those with an obvious default.
enum class ControlKeys { All, Forgiving };

// With ControlKeys::All the object must carry all eight keys; with Forgiving only tag and bounds
// are required. Values are checked in the order tag, padding, item_id, bitmap_ids, flags, state,
// bounds, text, and `out.record` is written only after all of them pass. `itemIDGiven` tells the
// caller whether item_id was present, since its default of 0 looks the same as a given 0.
bool readControl(Reader& r, const QJsonValue& v, const Place& place, ControlKeys keys,
                 ZPTagFileControl& out, bool& itemIDGiven) {
    static const QStringList all = {QStringLiteral("tag"),     QStringLiteral("padding"),
                                    QStringLiteral("item_id"), QStringLiteral("bitmap_ids"),
                                    QStringLiteral("flags"),   QStringLiteral("state"),
                                    QStringLiteral("bounds"),  QStringLiteral("text")};
    static const QStringList needed = {QStringLiteral("tag"), QStringLiteral("bounds")};
    static const QStringList defaulted = {QStringLiteral("padding"),    QStringLiteral("item_id"),
                                          QStringLiteral("bitmap_ids"), QStringLiteral("flags"),
                                          QStringLiteral("state"),      QStringLiteral("text")};
    QJsonObject o;
    const bool forgiving = keys == ControlKeys::Forgiving;
    if (!r.object(v, place, forgiving ? needed : all, forgiving ? defaulted : QStringList(), o))
        return false;
    const auto at = [&](const char* key) { return Place(place, QLatin1String(key)); };
    // A key left out (only possible when forgiving) keeps its default.
    const auto given = [&](const char* key) { return o.contains(QLatin1String(key)); };

    uint32_t tag = 0;
    // Defaults for keys left out: padding, item ID, flags and state are 0, and both bitmap IDs are
    // -1.
    int16_t padding = 0, itemID = 0, bitmaps[2] = {-1, -1};
    uint16_t flags = 0, state = 0;
    ZPBounds bounds;
    itemIDGiven = given("item_id");
    if (!r.code(o.value(QLatin1String("tag")), at("tag"), tag) ||
        (given("padding") && !r.int16(o.value(QLatin1String("padding")), at("padding"), padding)) ||
        (itemIDGiven && !r.int16(o.value(QLatin1String("item_id")), at("item_id"), itemID)))
        return false;

    if (given("bitmap_ids")) {
        const QJsonValue ids = o.value(QLatin1String("bitmap_ids"));
        // Both a non-array and an array of the wrong length are refused; the message names the
        // type found or the entry count.
        if (!ids.isArray() || ids.toArray().size() != 2) {
            return r.fail(at("bitmap_ids"),
                          QCoreApplication::translate("ZPTagJson",
                                                      "expected an array of two integers, found %1")
                              .arg(ids.isArray()
                                       ? QCoreApplication::translate("ZPTagJson", "%1 entries")
                                             .arg(ids.toArray().size())
                                       : typeName(ids)));
        }
        for (qsizetype i = 0; i < 2; ++i) {
            if (!r.int16(ids.toArray().at(i), Place(at("bitmap_ids"), i), bitmaps[i]))
                return false;
        }
    }
    // The encoded bytes only prove the text can be stored and are then dropped; the control keeps
    // the UTF-8 form in out.text.
    std::string bytes;
    out.text.clear();
    if ((given("flags") && !r.uint16(o.value(QLatin1String("flags")), at("flags"), flags)) ||
        (given("state") && !r.uint16(o.value(QLatin1String("state")), at("state"), state)) ||
        !r.bounds(o.value(QLatin1String("bounds")), at("bounds"), bounds) ||
        (given("text") && !r.text(o.value(QLatin1String("text")), at("text"), out.text, bytes)))
        return false;

    out.record.set_tag(tag);
    out.record.set_padding(padding);
    out.record.set_item_id(itemID);
    out.record.set_bitmap_id(0, bitmaps[0]);
    out.record.set_bitmap_id(1, bitmaps[1]);
    out.record.set_flags(flags);
    out.record.set_state(state);
    out.record.set_bounds(bounds);
    return true;
}

QString parseErrorPlace(const QByteArray& json, int offset) {
    int line = 1, column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QCoreApplication::translate("ZPTagJson", "line %1, column %2").arg(line).arg(column);
}

} // namespace

// Clears both vectors first, so after a failure they are empty and `error` holds the reason. On
// success the controls arrive in list order, and withoutItemID holds the indices of those given no
// item_id.
bool ZPTagJsonToControls(const QByteArray& json, std::vector<ZPTagFileControl>& controls,
                         std::vector<size_t>& withoutItemID, QString& error) {
    Reader r;
    controls.clear();
    withoutItemID.clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QCoreApplication::translate("ZPTagJson", "not valid JSON at %1: %2")
                    .arg(parseErrorPlace(json, parseError.offset), parseError.errorString());
        return false;
    }
    // The strict check runs only after Qt has parsed the text, which ZPCheckStrictJson needs.
    if (QString place, what; !ZPCheckStrictJson(json, place, what)) {
        r.fail(place, what);
        error = r.error;
        return false;
    }
    // The controls of a whole file, the controls alone, or a bare array of them.
    QString place = QStringLiteral("controls");
    QJsonValue list;
    // A bare array gives places without the "controls" prefix, such as "[2].tag".
    if (doc.isArray()) {
        list = doc.array();
        place.clear();
    } else {
        static const QStringList fileKeys = {QStringLiteral("header_version"),
                                             QStringLiteral("header"), QStringLiteral("tag_name"),
                                             QStringLiteral("subgroup"), QStringLiteral("dialog")};
        QJsonObject top;
        // The other keys of a whole file are allowed around the controls but not read; any other
        // key is refused.
        if (!r.object(doc.object(), QString(), {QStringLiteral("controls")}, fileKeys, top)) {
            error = r.error;
            return false;
        }
        list = top.value(QLatin1String("controls"));
    }
    if (!list.isArray()) {
        error = place + QStringLiteral(": ") +
                QCoreApplication::translate("ZPTagJson", "expected an array, found %1")
                    .arg(typeName(list));
        return false;
    }
    const QJsonArray array = list.toArray();
    // The size limit is checked before any record is allocated or read.
    if (array.size() > ZPZervDialogDocument::kMaxControlCount) {
        error = QCoreApplication::translate("ZPTagJson",
                                            "%1 controls, more than the %2 a dialog can hold")
                    .arg(array.size())
                    .arg(ZPZervDialogDocument::kMaxControlCount);
        return false;
    }
    // Controls are read into a local vector, so the outputs are filled only once every control has
    // passed.
    std::vector<ZPTagFileControl> read(size_t(array.size()));
    std::vector<size_t> unnumbered;
    const Place listPlace(place);
    for (qsizetype i = 0; i < array.size(); ++i) {
        bool itemIDGiven = true;
        if (!readControl(r, array.at(i), Place(listPlace, i), ControlKeys::Forgiving,
                         read[size_t(i)], itemIDGiven)) {
            error = r.error;
            return false;
        }
        if (!itemIDGiven)
            unnumbered.push_back(size_t(i));
    }
    controls = std::move(read);
    withoutItemID = std::move(unnumbered);
    error.clear();
    return true;
}

namespace {

// The file that a read dialog describes. Name and subgroup go through the document so
// that they land exactly as the editor would put them.
bool writeDialog(const ZPTagJsonDialog& read, std::vector<uint8_t>& file, Reader& r) {
    std::vector<uint8_t> bytes;
    ZPTagFileError writeError;
    ZPZervDialogDocument document;
    ZPTagFileError loadError;
    // Writes the read parts to bytes and loads them back into a document. If either step fails,
    // the message comes from the write's error when that one is set, otherwise from the load's.
    if (!ZPTagFileWrite(read.header, read.dialog, read.controls, bytes, &writeError) ||
        !document.loadDataRepresentationOfType(bytes, std::string(), &loadError))
        return r.fail(QString(), ZPTagFileErrorText(writeError.failed() ? writeError : loadError));
    // A name equal to the held one is left alone: rewriting it would put a NUL into a
    // name field that fills all 32 bytes. Any other name must fit with its NUL.
    if (document.tagName() != read.tagName) {
        // One byte is kept for the terminating NUL, so a new name may take at most kNameLength - 1
        // bytes in the files' 8-bit encoding.
        constexpr size_t longest = ZPTagHeader::kNameLength - 1;
        if (read.tagNameBytes.size() > longest) {
            return r.fail(QStringLiteral("tag_name"),
                          QCoreApplication::translate(
                              "ZPTagJson", "%1 bytes long, more than the %2 a name can hold")
                              .arg(read.tagNameBytes.size())
                              .arg(longest));
        }
        if (!document.setTagName(read.tagName))
            return r.fail(QStringLiteral("tag_name"),
                          QCoreApplication::translate("ZPTagJson", "cannot be stored"));
    }
    // The document writes the final bytes, so the caller gets either the whole file or an error.
    document.setSubgroup(read.subgroup);
    if (!document.dataRepresentationOfType(std::string(), file, &writeError))
        return r.fail(QString(), ZPTagFileErrorText(writeError));
    return true;
}

} // namespace

bool ZPTagJsonToFile(const QByteArray& json, std::vector<uint8_t>& file, QString& error) {
    // JSON beyond doubt is read directly; anything else, and a read dialog that cannot be
    // written, goes through Qt's parser, which explains what is wrong.
    ZPTagJsonDialog read;
    Reader quiet;
    // The quiet reader's message is dropped. On either failure the parser path reads the JSON
    // again from the start and writes its own error.
    if (ZPTagJsonFastRead(json, read) && writeDialog(read, file, quiet)) {
        error.clear();
        return true;
    }
    // Cleared so the caller never keeps bytes from the failed fast attempt.
    file.clear();
    return ZPTagJsonToFileThroughParser(json, file, error);
}

bool ZPTagJsonToFileThroughParser(const QByteArray& json, std::vector<uint8_t>& file,
                                  QString& error) {
    Reader r;
    // Copies the first recorded error out and answers false, for every failure below.
    const auto finish = [&] {
        error = r.error;
        return false;
    };

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        r.fail(QString(),
               QCoreApplication::translate("ZPTagJson", "not valid JSON at %1: %2")
                   .arg(parseErrorPlace(json, parseError.offset), parseError.errorString()));
        return finish();
    }
    QString place, what;
    if (!ZPCheckStrictJson(json, place, what)) {
        r.fail(place, what);
        return finish();
    }

    static const QStringList topKeys = {
        QStringLiteral("header_version"), QStringLiteral("header"), QStringLiteral("tag_name"),
        QStringLiteral("subgroup"),       QStringLiteral("dialog"), QStringLiteral("controls")};
    QJsonObject top;
    // A top-level array reaches object as an array, so it is refused with "expected an object,
    // found an array". All six keys are required and no other is allowed.
    if (!r.object(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), QString(),
                  topKeys, {}, top))
        return finish();

    int64_t headerVersion = 0;
    ZPTagHeader header;
    // header_version must be 1 or 2 and must equal the version given by the header's own
    // signature; the mismatch message quotes the signature's bytes.
    if (!r.integer(top.value(QLatin1String("header_version")), QStringLiteral("header_version"), 1,
                   2, headerVersion) ||
        !readHeader(r, top.value(QLatin1String("header")), header))
        return finish();
    if (uint32_t(headerVersion) != header.headerVersion()) {
        r.fail(QStringLiteral("header_version"),
               QCoreApplication::translate(
                   "ZPTagJson", "%1 does not match the header's signature '%2', which gives %3")
                   .arg(QString::number(headerVersion),
                        QString::fromStdString(ZPFourCharCodeBytes(header.signature())),
                        QString::number(header.headerVersion())));
        return finish();
    }

    std::string tagName, tagNameBytes;
    uint32_t subgroup = 0;
    // The name must be encodable in the files' 8-bit encoding. Its encoded length is checked
    // against the name field later, in writeDialog, and only when the name differs from the one
    // the written header holds.
    if (!r.text(top.value(QLatin1String("tag_name")), QStringLiteral("tag_name"), tagName,
                tagNameBytes) ||
        !r.code(top.value(QLatin1String("subgroup")), QStringLiteral("subgroup"), subgroup))
        return finish();

    const QString dialogPlace = QStringLiteral("dialog");
    QJsonObject dialogObject;
    int16_t version = 0;
    ZPBounds bounds;
    // control_count is optional in the dialog object, while version and bounds are required.
    if (!r.object(top.value(dialogPlace), dialogPlace,
                  {QStringLiteral("version"), QStringLiteral("bounds")},
                  {QStringLiteral("control_count")}, dialogObject) ||
        !r.int16(dialogObject.value(QLatin1String("version")), QStringLiteral("dialog.version"),
                 version) ||
        !r.bounds(dialogObject.value(QLatin1String("bounds")), QStringLiteral("dialog.bounds"),
                  bounds))
        return finish();

    const QJsonValue controlsValue = top.value(QLatin1String("controls"));
    if (!controlsValue.isArray()) {
        r.fail(QStringLiteral("controls"),
               QCoreApplication::translate("ZPTagJson", "expected an array, found %1")
                   .arg(typeName(controlsValue)));
        return finish();
    }
    const QJsonArray controlsArray = controlsValue.toArray();
    if (controlsArray.size() > ZPZervDialogDocument::kMaxControlCount) {
        r.fail(QStringLiteral("controls"),
               QCoreApplication::translate("ZPTagJson",
                                           "%1 controls, more than the %2 a file can hold")
                   .arg(controlsArray.size())
                   .arg(ZPZervDialogDocument::kMaxControlCount));
        return finish();
    }
    // A file may store a negative count, which reads as no controls; it is kept.
    int16_t count = int16_t(controlsArray.size());
    // A given control_count must equal the array's size, with one exception: a negative count
    // beside an empty array. So -1 with [] is stored as -1, while 3 with two controls is refused.
    if (dialogObject.contains(QLatin1String("control_count"))) {
        if (!r.int16(dialogObject.value(QLatin1String("control_count")),
                     QStringLiteral("dialog.control_count"), count))
            return finish();
        if (count != controlsArray.size() && !(count < 0 && controlsArray.isEmpty())) {
            r.fail(QStringLiteral("dialog.control_count"),
                   QCoreApplication::translate("ZPTagJson",
                                               "%1 does not match the number of controls, %2")
                       .arg(count)
                       .arg(controlsArray.size()));
            return finish();
        }
    }

    std::vector<ZPTagFileControl> controls(size_t(controlsArray.size()));
    const Place listPlace(QStringLiteral("controls"));
    // Each control here must spell out all eight keys.
    for (qsizetype i = 0; i < controlsArray.size(); ++i) {
        bool itemIDGiven = true;
        if (!readControl(r, controlsArray.at(i), Place(listPlace, i), ControlKeys::All,
                         controls[size_t(i)], itemIDGiven))
            return finish();
    }

    // Gathers everything read into a ZPTagJsonDialog, the same form ZPTagJsonFastRead fills, so
    // both paths share writeDialog.
    ZPTagJsonDialog read;
    read.header = header;
    read.tagName = std::move(tagName);
    read.tagNameBytes = std::move(tagNameBytes);
    read.subgroup = subgroup;
    read.dialog.set_version(version);
    read.dialog.set_control_count(count);
    read.dialog.set_bounds(bounds);
    read.controls = std::move(controls);
    if (!writeDialog(read, file, r))
        return finish();
    error.clear();
    return true;
}
