#include "ZervtagIO.h"

#include "ZPFileName.h"
#include "ZPTagJson.h"
#include "ZPZervDialogDocument.h"

#include <cstdio>

bool zervtagReadFile(const QString& path, QByteArray& contents, QString& error,
                     const ZPFileSizeLimit& limit) {
    return ZPReadWholeFile(path, contents, &error, limit);
}

ZPFileSizeLimit zervtagJsonSizeLimit() {
    return {ZPMaximumTagJsonSize,
            QStringLiteral("The file is %1 bytes long, more than the JSON of a dialog tag file "
                           "can be (at most %2 bytes, for a file of the largest size, %3 bytes).")
                .replace(QStringLiteral("%2"), QString::number(ZPMaximumTagJsonSize))
                .replace(QStringLiteral("%3"), QString::number(ZPMaximumFileSize))};
}

bool zervtagLoadDocument(const QString& path, ZPZervDialogDocument& document, QString& error,
                         QByteArray* contents) {
    QByteArray read;
    if (!zervtagReadFile(path, read, error))
        return false;
    const std::vector<uint8_t> bytes(read.begin(), read.end());
    if (contents)
        *contents = read;
    std::string reason;
    if (!document.loadDataRepresentationOfType(bytes, std::string(), &reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    return true;
}

bool zervtagWriteFileAtomically(const QString& path, const std::vector<uint8_t>& bytes,
                                QString& error) {
    return ZPWriteFileAtomically(
        path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
        &error);
}

bool zervtagPrint(const QByteArray& text) {
    const size_t size = size_t(text.size());
    return std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
}

void zervtagPrintError(const QString& message) {
    const QByteArray line = "zervtag: " + zervtagConsoleText(message) + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

QByteArray zervtagConsoleText(const QString& text) {
    // Names were decoded with ZPDecodeFileName, and the rest is plain text: encoding it the
    // same way gives back the names' bytes and the text as UTF-8.
    return ZPEncodeFileName(text);
}
