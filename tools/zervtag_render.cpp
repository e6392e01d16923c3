// zervtag render [--format FMT] FILE OUT: draws the dialog as the editor's canvas shows
// it with nothing selected, without a display, for previews and documentation. The
// format is --format's, or OUT's extension, or png.
#include "ZervtagCommand.h"
#include "ZervtagIO.h"
#include "ZervtagPicture.h"

#include "ZPDialogRenderer.h"
#include "ZPZervDialogDocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Qt wants a runtime folder and warns on standard error when XDG_RUNTIME_DIR names none
// (as under cron or ssh without a login session). A private one of our own, 0700 and
// removed on exit, keeps standard error for zervtag's own messages.
std::unique_ptr<QTemporaryDir> privateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                  QStringLiteral("/zervtag-runtime-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace

int zervtagRender(const ZervtagArguments& arguments) {
    const QString& input = arguments.operands[0];
    const QString& output = arguments.operands[1];
    // A picture needs no display, and a platform that cannot start (xcb without a display,
    // one whose plugin is missing) would abort the program: always draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> runtime = privateRuntimeFolder();
    int argc = 1;
    char name[] = "zervtag";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv); // the style that draws the controls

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
            QStringLiteral("%1: the dialog is %2 x %3, which has no picture to draw")
                .arg(input, QString::number(size.width()), QString::number(size.height())));
        return ZervtagFailed;
    }

    const QByteArray picture = zervtagEncodePicture(ZPDialogRenderer::render(document), format);
    if (picture.isEmpty()) {
        zervtagPrintError(QStringLiteral("%1: the picture could not be made").arg(input));
        return ZervtagFailed;
    }
    if (!zervtagWriteOutput(output, picture, error)) {
        zervtagPrintError(output + QStringLiteral(": ") + error);
        return ZervtagFailed;
    }
    return ZervtagOk;
}
