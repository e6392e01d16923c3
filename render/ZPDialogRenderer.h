// A whole dialog drawn as the editor's canvas shows it with nothing selected: the
// window background, then every control in list order. Needs a QApplication (for the
// style) but no document window, canvas or inspector, so tools can draw dialogs too.
#pragma once

#include <QImage>
#include <QSize>

class ZPZervDialogDocument;

namespace ZPDialogRenderer {

// Beyond this many pixels a picture is refused rather than risking the memory.
constexpr qint64 kMaximumPixels = qint64(16384) * 16384;

// The canvas size of the dialog: its frame's width and height.
QSize canvasSize(const ZPZervDialogDocument& document);

// The picture, or a null image when the dialog has no area or more than kMaximumPixels.
QImage render(const ZPZervDialogDocument& document);

} // namespace ZPDialogRenderer
