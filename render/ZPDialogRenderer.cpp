#include "ZPDialogRenderer.h"

#include "ZPControlRenderer.h"
#include "ZPGeometryQt.h"
#include "ZPZervDialogDocument.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace ZPDialogRenderer {

QSize canvasSize(const ZPZervDialogDocument& document) {
    // Bounds are 16-bit, so the frame's sides are whole numbers well inside int.
    const ZPRect frame = document.dialogFrame();
    return QSize(int(frame.width), int(frame.height));
}

QImage render(const ZPZervDialogDocument& document) {
    const QSize size = canvasSize(document);
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaximumPixels)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(QGuiApplication::palette().color(QPalette::Window));

    // The canvas draws only the controls that meet the area being drawn, by its own
    // rules; here that area is the whole dialog.
    const ZPRect area = ZPMakeRect(0, 0, float(size.width()), float(size.height()));
    QPainter painter(&image);
    for (const ZPZervControlRef& control : document.controls()) {
        const ZPRect frame = control->frame();
        if (!ZPIntersectsRect(frame, area))
            continue;
        painter.save();
        ZPControlRenderer::drawControl(*control, frame, painter, nullptr);
        painter.restore();
    }
    return image;
}

} // namespace ZPDialogRenderer
