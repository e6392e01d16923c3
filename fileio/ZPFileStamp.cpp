#include "ZPFileStamp.h"

#include "ZPFileIO.h"
#include "ZPFileName.h"

#include <QtEndian>

#include <cstdint>

#include <cerrno>
#include <sys/stat.h>

namespace {

uint64_t rotateLeft(uint64_t x, int bits) {
    return (x << bits) | (x >> (64 - bits));
}

// The final mix of MurmurHash3: every input bit reaches every output bit.
uint64_t finish(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

const uint64_t kC1 = 0x87c37b91114253d5ULL;
const uint64_t kC2 = 0x4cf5ad432745937fULL;

} // namespace

ZPFileStamp ZPFileStamp::ofContents(const QByteArray& contents) {
    // The length and two 64-bit hashes of the bytes, each 8 bytes a step, in two
    // independent lanes: a file read on every open and save is hashed at memory speed,
    // where a cryptographic digest cost as much as parsing it; nothing here needs to
    // resist a forger. The hash is fixed (no per-process seed, unlike qHash), so that a
    // stamp kept in a recovery copy still compares in a later session.
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.constData());
    const size_t size = size_t(contents.size());
    uint64_t a = 0x9e3779b97f4a7c15ULL, b = 0x5a5a5a5a0f1e2d3cULL;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        const uint64_t word = qFromLittleEndian<uint64_t>(bytes + at);
        // MurmurHash3's step, with the lanes' constants swapped for the second.
        a ^= rotateLeft(word * kC1, 31) * kC2;
        a = rotateLeft(a, 27) * 5 + 0x52dce729;
        b ^= rotateLeft(word * kC2, 33) * kC1;
        b = rotateLeft(b, 31) * 5 + 0x38495ab5;
    }
    uint64_t tail = 0;
    for (size_t i = at; i < size; ++i)
        tail |= uint64_t(bytes[i]) << (8 * (i - at));
    a = finish(a ^ tail ^ size);
    b = finish(b ^ rotateLeft(tail, 32) ^ (size * 0x9e3779b97f4a7c15ULL));
    const uint64_t parts[3] = {uint64_t(size), a, b};
    // Little-endian whatever the machine, as the words were read.
    QByteArray digest(sizeof parts, Qt::Uninitialized);
    for (size_t i = 0; i < 3; ++i)
        qToLittleEndian<uint64_t>(parts[i], digest.data() + i * 8);
    return {true, digest};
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
