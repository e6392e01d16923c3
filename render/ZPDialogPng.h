// A drawn dialog as the bytes of a PNG file, for zervtag render.
#pragma once

#include <QByteArray>
#include <QImage>

// Every dialog picture is opaque (the window background is painted first), so it is
// written without an alpha channel, a quarter less to compress, and with a fast
// compression level: deflate's higher levels take several times longer on pictures of
// flat colours for a few percent less. A picture with any transparent pixel keeps its
// alpha. Empty for a null image or when encoding fails.
QByteArray ZPDialogPng(const QImage& image);
