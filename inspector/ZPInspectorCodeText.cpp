/*
 * Converts four-character codes to and from the text the inspector's fields show. ZPCodeText
 * decodes a code's bytes up to the first zero through the 8-bit encoding. It keeps that text only
 * when it holds no control character and ZPCodeFromText turns it back into the same code;
 * otherwise it falls back to the "0x" number form. ZPIsCodeNumberText recognises that form, and
 * ZPCodeFromText parses it directly.
 */
#include "ZPInspectorCodeText.h"

#include "ZPFourCharCode.h"
#include "ZPTextEncoding.h"

#include <QList>

namespace {

QString plainText(uint32_t code) {
    std::string bytes = ZPFourCharCodeBytes(code);
    // Cut at the first zero byte, so 0,'a',0,0 gives "", which cannot read back as that code.
    bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
    return QString::fromStdString(ZPDecode8Bit(bytes));
}

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

QString ZPCodeText(uint32_t code) {
    const QString text = plainText(code);
    uint32_t back = 0;
    // The round trip catches codes the text loses: 'a',0,'b',0 shows "a", which reads back as
    // 'a',0,0,0, so it shows as its number.
    if (!hasControlCharacter(text) && ZPCodeFromText(text, back) && back == code)
        return text;
    return ZPCodeNumberText(code);
}

QString ZPCodeNumberText(uint32_t code) {
    return QStringLiteral("0x%1").arg(code, 8, 16, QLatin1Char('0'));
}

bool ZPIsCodeNumberText(const QString& text) {
    if (text.size() != 10 || !text.startsWith(QLatin1String("0x")))
        return false;
    // Compared as characters: isxdigit() is undefined for the negative char that
    // toLatin1() gives a character above 127.
    for (qsizetype i = 2; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

bool ZPIsWholeCodeText(const QString& text) {
    // Characters, not UTF-16 units: one beyond the BMP is one character the encoding lacks.
    return text.toUcs4().size() == 4 || ZPIsCodeNumberText(text);
}

bool ZPCodeFromText(const QString& text, uint32_t& code, QString* badCharacter) {
    if (ZPIsCodeNumberText(text)) {
        code = text.mid(2).toUInt(nullptr, 16);
        return true;
    }
    std::string firstFour;
    int taken = 0;
    for (const uint character : text.toUcs4()) {
        // The fifth character stops the loop, so only four are encoded and a bad character after
        // them never causes a refusal.
        if (taken++ == 4)
            break;
        ZPAppendUTF8(firstFour, char32_t(character));
    }
    std::string bytes;
    char32_t bad = 0;
    if (!ZPEncode8Bit(firstFour, bytes, &bad)) {
        if (badCharacter)
            *badCharacter = QString::fromUcs4(&bad, 1);
        return false;
    }
    code = 0;
    for (size_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < bytes.size() ? uint8_t(bytes[i]) : 0u);
    return true;
}
