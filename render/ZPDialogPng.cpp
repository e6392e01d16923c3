#include "ZPDialogPng.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

// Qt's PNG writer turns a quality of 0..100 into zlib's level 9..0 as (100 - q) * 9 / 91:
// 85 is level 1. Used for pictures with transparent pixels.
constexpr int kQuality = 85;

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32)
        return false; // rare formats are written as they are
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

void appendChunk(QByteArray& png, const char* type, const uchar* data, uint32_t length) {
    uchar head[8];
    qToBigEndian<quint32>(length, head);
    std::memcpy(head + 4, type, 4);
    png.append(reinterpret_cast<const char*>(head), 8);
    png.append(reinterpret_cast<const char*>(data), qsizetype(length));
    uLong crc = crc32(0, head + 4, 4);
    if (length > 0) // given no data, crc32() answers its starting value
        crc = crc32(crc, data, length);
    uchar tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    png.append(reinterpret_cast<const char*>(tail), 4);
}

// An opaque 32-bit picture as an 8-bit RGB PNG. Every row uses the "up" filter, the
// difference from the row above, instead of trying each filter on each row: dialogs are
// flat colours, mostly the same from one row to the next.
QByteArray opaquePng(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    uchar header[13] = {};
    qToBigEndian<quint32>(quint32(width), header);
    qToBigEndian<quint32>(quint32(height), header + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    appendChunk(png, "IHDR", header, sizeof header);

    z_stream stream{};
    if (deflateInit(&stream, 1) != Z_OK)
        return {};
    const size_t rowBytes = 1 + 3 * size_t(width);
    std::vector<uchar> previous(rowBytes, 0), row(rowBytes), filtered(rowBytes);
    std::vector<uchar> out(1 << 18);
    bool ok = true;
    const auto drain = [&](int flush) {
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            const uInt made = uInt(out.size()) - stream.avail_out;
            if (made > 0)
                appendChunk(png, "IDAT", out.data(), made);
        } while (stream.avail_out == 0);
    };
    for (int y = 0; y < height && ok; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[1 + 3 * size_t(x)] = uchar(qRed(pixels[x]));
            row[2 + 3 * size_t(x)] = uchar(qGreen(pixels[x]));
            row[3 + 3 * size_t(x)] = uchar(qBlue(pixels[x]));
        }
        filtered[0] = 2; // up
        for (size_t i = 1; i < rowBytes; ++i)
            filtered[i] = uchar(row[i] - previous[i]);
        std::swap(previous, row);
        stream.next_in = filtered.data();
        stream.avail_in = uInt(rowBytes);
        drain(Z_NO_FLUSH);
    }
    if (ok)
        drain(Z_FINISH);
    deflateEnd(&stream);
    if (!ok)
        return {};
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace

QByteArray ZPDialogPng(const QImage& image) {
    if (image.isNull())
        return {};
    // Opaque premultiplied pixels are the plain colours.
    const QImage::Format format = image.format();
    if ((format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied) &&
        isOpaque(image))
        return opaquePng(image);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kQuality);
    if (!writer.write(image))
        return {};
    return png;
}
