// zervtag render FILE OUT.png: draws the dialog as the editor's canvas shows it with
// nothing selected, without a display, for previews and documentation.
#include "ZervtagCommand.h"
#include "ZervtagIO.h"

#include "ZPDialogPng.h"
#include "ZPDialogRenderer.h"
#include "ZPZervDialogDocument.h"

#include <QApplication>

int zervtagRender(const QStringList& operands) {
    const QString& input = operands[0];
    const QString& output = operands[1];
    // A picture needs no display, and a platform that cannot start (xcb without a display,
    // one whose plugin is missing) would abort the program: always draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "zervtag";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv); // the style that draws the controls

    ZPZervDialogDocument document;
    QString error;
    if (!zervtagLoadDocument(input, document, error)) {
        zervtagPrintError(input + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    const QSize size = ZPDialogRenderer::canvasSize(document);
    if (size.isEmpty() || qint64(size.width()) * size.height() > ZPDialogRenderer::kMaximumPixels) {
        zervtagPrintError(QStringLiteral("%1: the dialog is %2 x %3, which has no picture to draw")
                              .arg(input)
                              .arg(size.width())
                              .arg(size.height()));
        return ZervtagFailed;
    }

    const QByteArray png = ZPDialogPng(ZPDialogRenderer::render(document));
    if (png.isEmpty()) {
        zervtagPrintError(QStringLiteral("%1: the picture could not be made").arg(input));
        return ZervtagFailed;
    }
    if (!zervtagWriteFileAtomically(output, std::vector<uint8_t>(png.begin(), png.end()), error)) {
        zervtagPrintError(output + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    return ZervtagOk;
}
