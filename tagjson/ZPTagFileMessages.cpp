/*
 * Words a ZPTagFileError for the user. ZPTagFileErrorText picks a translated sentence by the error
 * code and fills in the numbers the error carries, using the helpers here to format them. Text
 * that cannot be encoded has its own three wordings. The None code, and any value outside the
 * listed codes, give an empty string.
 */
#include "ZPTagFileMessages.h"

#include "ZPFourCharCode.h"

#include <QCoreApplication>

namespace {

// Widens to qint64 so QString::number picks its 64-bit overload.
QString number(int64_t value) {
    return QString::number(qint64(value));
}

// Eight upper-case hex digits after "0x", zero-padded: 255 becomes "0x000000FF".
QString hex32(uint32_t value) {
    return QStringLiteral("0x") +
           QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// At least four upper-case hex digits: 0xE9 gives "U+00E9", while 0x1F600 keeps all five, because
// rightJustified pads without cutting unless asked to truncate.
QString codePointName(char32_t codePoint) {
    return QStringLiteral("U+") +
           QString::number(uint(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Code point 0 stands for a NUL and U+FFFD for bytes that were not valid UTF-8, and each gets its
// own sentence. Any other code point is named in U+ form.
QString unencodable(const ZPTagFileError& e) {
    const QString control = number(e.index);
    if (e.codePoint == 0)
        return QCoreApplication::translate("ZPTagFile",
                                           "the text of control %1 has a NUL character, which the "
                                           "file's 8-bit text encoding cannot store")
            .arg(control);
    if (e.codePoint == 0xFFFD)
        return QCoreApplication::translate("ZPTagFile",
                                           "the text of control %1 has bytes that are not valid "
                                           "UTF-8, which the file's 8-bit text encoding cannot "
                                           "store")
            .arg(control);
    return QCoreApplication::translate("ZPTagFile",
                                       "the text of control %1 has the character %2, which the "
                                       "file's 8-bit text encoding cannot store")
        .arg(control, codePointName(e.codePoint));
}

} // namespace

QString ZPTagFileErrorText(const ZPTagFileError& e) {
    // One arg() with every value: a value is never read as a place to fill.
    switch (e.code) {
    case ZPTagFileErrorCode::None:
        return QString();
    case ZPTagFileErrorCode::TooShort:
        return QCoreApplication::translate(
                   "ZPTagFile", "the file is %1 bytes long, too short for the 64-byte tag header")
            .arg(number(e.length));
    case ZPTagFileErrorCode::BadSignature:
        // The signature is shown twice, as its four-character description and as its hex value, so
        // bytes that don't print can still be read.
        return QCoreApplication::translate(
                   "ZPTagFile", "the signature at offset 60 is %1 (%2), not 'zerv' or 'zrv2'")
            .arg(QString::fromStdString(ZPFourCharCodeDescription(e.signature)),
                 hex32(e.signature));
    case ZPTagFileErrorCode::NoDialogRecord:
        return QCoreApplication::translate("ZPTagFile",
                                           "the dialog record offset %1 (header offset %2) leaves "
                                           "no room for the 12-byte dialog record in a %3-byte "
                                           "file")
            .arg(number(e.offset), number(e.headerOffset), number(e.length));
    case ZPTagFileErrorCode::RecordCut:
        return QCoreApplication::translate(
                   "ZPTagFile", "the file ends inside control record %1 of %2 (offset %3)")
            .arg(number(e.index), number(e.count), number(e.offset));
    case ZPTagFileErrorCode::TextUnterminated:
        return QCoreApplication::translate(
                   "ZPTagFile",
                   "text %1 of %2 (offset %3) has no terminating NUL before the end of the file")
            .arg(number(e.index), number(e.count), number(e.offset));
    case ZPTagFileErrorCode::NotLoaded:
        return QCoreApplication::translate("ZPTagFile",
                                           "the document was not loaded from a dialog tag file, "
                                           "so it has no header to write");
    case ZPTagFileErrorCode::TextNotEncodable:
        return unencodable(e);
    }
    return QString();
}
