// Canvas rectangles handed to Qt for painting. Header only, for the libraries that
// paint; everything else stays in ZPRect's own rules.
#pragma once

#include "ZPGeometry.h"

#include <QRectF>

inline QRectF ZPQRectFromRect(const ZPRect& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}
