#include "ZPFileStamp.h"

#include "ZPFileIO.h"
#include "ZPFileName.h"

#include <QHash>

#include <cstdint>

#include <cerrno>
#include <sys/stat.h>

ZPFileStamp ZPFileStamp::ofContents(const QByteArray& contents) {
    // The length and two independently seeded 64-bit hashes: a file read on every open
    // and save is hashed at memory speed, where a cryptographic digest cost as much as
    // parsing it; nothing here needs to resist a forger.
    const uint64_t parts[3] = {
        uint64_t(contents.size()),
        uint64_t(qHashBits(contents.constData(), size_t(contents.size()), 0x5a5a5a5a)),
        uint64_t(qHashBits(contents.constData(), size_t(contents.size()), 0x0f1e2d3c))};
    return {true, QByteArray(reinterpret_cast<const char*>(parts), sizeof parts)};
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
