#include "ZPDialogPng.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Qt's PNG writer turns a quality of 0..100 into zlib's level 9..0 as (100 - q) * 9 / 91:
// 85 is level 1.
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

} // namespace

QByteArray ZPDialogPng(const QImage& image) {
    if (image.isNull())
        return {};
    // Opaque premultiplied pixels are the plain colours, so the same memory read as
    // 32-bit RGB is the same picture without its alpha, and nothing is copied.
    const bool opaque = image.hasAlphaChannel() && isOpaque(image);
    const QImage picture = opaque ? QImage(image.constBits(), image.width(), image.height(),
                                           image.bytesPerLine(), QImage::Format_RGB32)
                                  : image;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kQuality);
    if (!writer.write(picture))
        return {};
    return png;
}
