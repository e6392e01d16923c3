#include "ZPFileStamp.h"

#include "ZPFileIO.h"
#include "ZPFileName.h"

#include <QCryptographicHash>

#include <cerrno>
#include <sys/stat.h>

ZPFileStamp ZPFileStamp::ofContents(const QByteArray& contents) {
    return {true, QCryptographicHash::hash(contents, QCryptographicHash::Sha256)};
}

ZPFileStamp ZPFileStamp::ofFile(const QString& path) {
    struct stat st;
    const QByteArray name = ZPEncodeFileName(path);
    if (::stat(name.constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    QByteArray contents;
    if (!ZPReadWholeFile(path, contents, nullptr))
        return {true, QByteArray()};
    return ofContents(contents);
}
