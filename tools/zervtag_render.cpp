// zervtag render [--format FMT] FILE OUT: draws the dialog as the editor's canvas shows
// it with nothing selected, without a display, for previews and documentation. The
// format is --format's, or OUT's extension, or png.
#include "ZervtagCommand.h"
#include "ZervtagIO.h"
#include "ZervtagPicture.h"

#include "ZPDialogRenderer.h"
#include "ZPZervDialogDocument.h"

#include <QCoreApplication>

int zervtagRender(const ZervtagArguments& arguments) {
    const QString& input = arguments.operands[0];
    const QString& output = arguments.operands[1];
    // main made the application with widgets, offscreen, for this command.
    QByteArray format;
    QString error;
    if (!zervtagPictureFormat(output, arguments.value("format"), format, error)) {
        zervtagPrintError(output + QStringLiteral(": ") + error);
        return ZervtagUsage;
    }
    ZPZervDialogDocument document;
    if (!zervtagLoadDocument(input, document, error)) {
        zervtagPrintError(input + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    const QSize size = ZPDialogRenderer::canvasSize(document);
    if (size.isEmpty() || qint64(size.width()) * size.height() > ZPDialogRenderer::kMaximumPixels) {
        // One arg() for all: a "%2" in the file's name is not a place to fill.
        zervtagPrintError(
            QCoreApplication::translate("zervtag",
                                        "%1: the dialog is %2 x %3, which has no picture to draw")
                .arg(input, QString::number(size.width()), QString::number(size.height())));
        return ZervtagFailed;
    }

    const QByteArray picture = zervtagEncodePicture(ZPDialogRenderer::render(document), format);
    if (picture.isEmpty()) {
        zervtagPrintError(
            QCoreApplication::translate("zervtag", "%1: the picture could not be made").arg(input));
        return ZervtagFailed;
    }
    if (!zervtagWriteOutput(output, picture, error)) {
        zervtagPrintError(output + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    return ZervtagOk;
}
