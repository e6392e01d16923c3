#include "ZPFileName.h"

#include "ZPTextEncoding.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // a stray byte b becomes U+DC00 + b (b ≥ 0x80)

} // namespace

QString ZPDecodeFileName(const QByteArray& bytes) {
    const std::string_view utf8(bytes.constData(), size_t(bytes.size()));
    QString name;
    name.reserve(bytes.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t next = pos;
        char32_t cp = 0;
        // The decoder refuses overlong forms, encoded surrogates and values past U+10FFFF,
        // so whatever it accepts encodes back to the same bytes.
        if (ZPNextUTF8CodePoint(utf8, next, cp)) {
            name.append(QString::fromUcs4(&cp, 1));
            pos = next;
        } else {
            name.append(QChar(char16_t(kEscapeBase + uint8_t(utf8[pos]))));
            ++pos;
        }
    }
    return name;
}

QByteArray ZPEncodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    std::string utf8;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            bytes.append(char(u - kEscapeBase));
            continue;
        }
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < name.size() &&
            QChar::isLowSurrogate(name[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(u, name[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            cp = 0xFFFD; // half a pair that no decoded name holds: as Qt writes it
        }
        utf8.clear();
        ZPAppendUTF8(utf8, cp);
        bytes.append(utf8.data(), qsizetype(utf8.size()));
    }
    return bytes;
}

QStringList ZPFileNamesOfOperands(int argc, const char* const* argv, const QStringList& operands) {
    QStringList names;
    int next = 1;
    for (const QString& operand : operands) {
        int i = next;
        while (i < argc && QString::fromLocal8Bit(argv[i]) != operand)
            ++i;
        if (i < argc) {
            names << ZPDecodeFileName(QByteArray(argv[i]));
            next = i + 1;
        } else {
            names << operand;
        }
    }
    return names;
}

QString ZPAbsoluteFileName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return name; // the working folder is gone: nothing names the file better
    const QString folder = ZPDecodeFileName(QByteArray(cwd));
    std::free(cwd);
    QStringList parts;
    for (const QString& part : (folder + QLatin1Char('/') + name).split(QLatin1Char('/'))) {
        if (!part.isEmpty() && part != QLatin1String("."))
            parts << part;
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}
