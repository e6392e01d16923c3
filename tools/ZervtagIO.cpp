/*
 * Reads inputs from a file or standard input under a size limit, loads a dialog tag document from
 * them, and writes results either to a file atomically or to standard output; '-' names the
 * standard stream either way. Messages reach standard error only through zervtagConsoleText, which
 * escapes control characters.
 */
#include "ZervtagIO.h"

#include "ZPFileName.h"
#include "ZPTagFileMessages.h"
#include "ZPTagJson.h"
#include "ZPZervDialogDocument.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

bool isStandardStream(const QString& path) {
    return path == QLatin1String("-");
}

} // namespace

bool zervtagReadFile(const QString& path, QByteArray& contents, QString& error,
                     const ZPFileSizeLimit& limit) {
    if (isStandardStream(path))
        return ZPReadWholeStream(STDIN_FILENO, contents, &error, limit);
    return ZPReadWholeFile(path, contents, &error, limit, ZPStreams::Read);
}

ZPFileSizeLimit zervtagJsonSizeLimit() {
    // replace, not arg: %2 and %3 are filled now while %1 stays in the text, to be filled later
    // with the size found.
    return {ZPMaximumTagJsonSize,
            QCoreApplication::translate("zervtag",
                                        "The file is %1 bytes long, more than the JSON of a "
                                        "dialog tag file can be (at most %2 bytes, for a file of "
                                        "the largest size, %3 bytes).")
                .replace(QStringLiteral("%2"), QString::number(ZPMaximumTagJsonSize))
                .replace(QStringLiteral("%3"), QString::number(ZPMaximumFileSize))};
}

bool zervtagLoadDocument(const QString& path, ZPZervDialogDocument& document, QString& error,
                         QByteArray* contents) {
    QByteArray read;
    if (!zervtagReadFile(path, read, error))
        return false;
    const std::vector<uint8_t> bytes(read.begin(), read.end());
    // Handed over before the reader runs, so the caller has the bytes even when the document is
    // refused.
    if (contents)
        *contents = read;
    ZPTagFileError reason;
    if (!document.loadDataRepresentationOfType(bytes, std::string(), &reason)) {
        error = ZPTagFileErrorText(reason);
        return false;
    }
    return true;
}

bool zervtagWriteOutput(const QString& path, const QByteArray& bytes, QString& error) {
    if (!isStandardStream(path))
        return ZPWriteFileAtomically(path, bytes, &error);
    if (zervtagPrint(bytes))
        return true;
    // Only standard output reaches here, so errno is whatever the failed fwrite or fflush left.
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool zervtagPrint(const QByteArray& text) {
    const size_t size = size_t(text.size());
    // True only when every byte was taken and the flush succeeded; an empty text writes nothing
    // and still flushes.
    return std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
}

void zervtagPrintError(const QString& message, const QByteArray& more) {
    const QByteArray text = "zervtag: " + zervtagConsoleText(message) + "\n" + more;
    // Write failures are not reported: this answers nothing.
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

namespace {

QString hexEscape(const char* prefix, uint value) {
    // Two lowercase hex digits, zero-padded: 0x1b gives '1b'.
    return QLatin1String(prefix) + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

// A stray byte of a name that is not UTF-8, as ZPDecodeFileName holds it.
constexpr char16_t kStrayByteBase = 0xDC00;

} // namespace

QByteArray zervtagConsoleText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            escaped += QStringLiteral("\\n");
        else if (u == '\r')
            escaped += QStringLiteral("\\r");
        else if (u == '\t')
            escaped += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            escaped += hexEscape("\\u00", u);
        else if (u >= kStrayByteBase + 0x80 && u <= kStrayByteBase + 0x9F)
            escaped += hexEscape("\\x", uint(u - kStrayByteBase)); // C1 in an 8-bit terminal
        else
            escaped += c;
    }
    // Names were decoded with ZPDecodeFileName, and the rest is plain text: encoding it the
    // same way gives back the names' bytes and the text as UTF-8.
    return ZPEncodeFileName(escaped);
}
