/*
 * Chooses the format of a rendered picture and turns the picture into bytes in it.
 * zervtagPictureFormat takes --format when given, else the output name's extension, else png, and
 * accepts it only when it is in the writable list. zervtagEncodePicture then sends png to
 * ZPDialogPng and every other format through QImageWriter into memory.
 */
#include "ZervtagPicture.h"

#include "ZPDialogPng.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>

namespace {

QList<QByteArray> writableFormats() {
    QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    // png is always listed because zervtagEncodePicture never hands png to Qt's writer.
    if (!formats.contains("png"))
        formats.append("png"); // written by our own encoder
    // Sorted so the list of known formats in the error message reads alphabetically.
    std::sort(formats.begin(), formats.end());
    return formats;
}

} // namespace

bool zervtagPictureFormat(const QString& output, const QString& requested, QByteArray& format,
                          QString& error) {
    // "-" and /dev/stdout have no extension; a dot in a folder's name is not one either.
    const QString suffix = QFileInfo(output).suffix();
    const bool byName = requested.isEmpty();
    const QString asked = byName ? suffix : requested;
    if (asked.isEmpty()) {
        format = "png";
        return true;
    }
    const QList<QByteArray> formats = writableFormats();
    // Lowercased so "out.PNG" or "--format JPG" matches the lowercase names in the list.
    format = asked.toLower().toUtf8();
    if (formats.contains(format))
        return true;
    const QString known = QString::fromLatin1(formats.join(", "));
    // Only the message for an extension points to --format, since the user did not pick that
    // format by hand.
    error = byName ? QCoreApplication::translate("zervtag",
                                                 "the extension '%1' is no picture format that "
                                                 "can be written; name one with --format (%2)")
                         .arg(asked, known)
                   : QCoreApplication::translate(
                         "zervtag", "'%1' is no picture format that can be written (%2)")
                         .arg(asked, known);
    return false;
}

QByteArray zervtagEncodePicture(const QImage& image, const QByteArray& format) {
    if (format == "png")
        return ZPDialogPng(image);
    // Other formats are written into a QBuffer over `bytes`, so a failed write returns an empty
    // array that callers take as failure.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Formats without alpha (jpg, bmp) get the opaque picture as it is.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return bytes;
}
