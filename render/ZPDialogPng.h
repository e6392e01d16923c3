// A drawn dialog as the bytes of a PNG file, for zervtag render.
#pragma once

#include <QByteArray>
#include <QImage>

// Every dialog picture is opaque (the window background is painted first), so it is
// written as 8-bit RGB without an alpha channel, compressed at zlib's fastest level with
// one filter for every row rather than the best of five tried on each: several times
// faster than Qt's writer, for a file a few percent larger. A picture with any
// transparent pixel keeps its alpha and goes through Qt's writer. Empty for a null image
// or when encoding fails.
QByteArray ZPDialogPng(const QImage& image);
