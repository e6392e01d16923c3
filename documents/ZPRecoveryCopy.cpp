#include "ZPRecoveryCopy.h"

#include "ZPFileIO.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Copies are the editor's own small files; anything longer is not one.
const ZPFileSizeLimit kCopyLimit = {
    ZPMaximumFileSize / 3 * 4 + 64 * 1024,
    QStringLiteral("The file is %1 bytes long, more than a recovery copy can be.")};

// The stamp as text: "missing", "unreadable", or the digest in base64.
QString stampText(const ZPFileStamp& stamp) {
    if (!stamp.exists)
        return QStringLiteral("missing");
    if (stamp.digest.isEmpty())
        return QStringLiteral("unreadable");
    return QString::fromLatin1(stamp.digest.toBase64());
}

// A stamp that is not one of ours says nothing about the file: "unreadable", which no
// file on disk matches, so that saving asks first.
ZPFileStamp stampOfText(const QString& text) {
    if (text == QLatin1String("missing"))
        return {};
    const auto digest =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!digest || (*digest).size() != ZPFileStamp::ofContents(QByteArray()).digest.size())
        return {true, QByteArray()};
    return {true, *digest};
}

} // namespace

QByteArray ZPRecoveryCopyText(const QString& fileName, const ZPFileStamp& stamp,
                              const QByteArray& contents) {
    QJsonObject o;
    o.insert(QStringLiteral("file"), fileName);
    if (!fileName.isEmpty())
        o.insert(QStringLiteral("fileStamp"), stampText(stamp));
    o.insert(QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("data"), QString::fromLatin1(contents.toBase64()));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool ZPReadRecoveryCopy(const QString& path, ZPRecoveryCopy& copy, QByteArray* contents) {
    QByteArray text;
    if (!ZPReadWholeFile(path, text, nullptr, kCopyLimit))
        return false;
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    const QJsonValue file = o.value(QLatin1String("file"));
    const QJsonValue data = o.value(QLatin1String("data"));
    if (!file.isString() || !data.isString())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    copy = ZPRecoveryCopy();
    copy.path = path;
    copy.fileName = file.toString();
    if (!copy.fileName.startsWith(QLatin1Char('/')))
        copy.fileName.clear();
    copy.saved =
        QDateTime::fromString(o.value(QLatin1String("saved")).toString(), Qt::ISODateWithMs);
    if (!copy.fileName.isEmpty()) {
        copy.fileStamp = stampOfText(o.value(QLatin1String("fileStamp")).toString());
        // As the change detection sees it: a missing or unreadable file is no change.
        const ZPFileStamp now = ZPFileStamp::ofFile(copy.fileName);
        copy.fileChanged = now.exists && !now.digest.isEmpty() && now != copy.fileStamp;
    }
    if (contents)
        *contents = *decoded;
    return true;
}
