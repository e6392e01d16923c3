// Where windows open: on the screen's free area, never partly off it. Pure geometry of
// window frames (outer rectangles, title bar and borders included), so that it can be
// checked for any screen, scale and window size without showing a window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The frames of one document's two windows: the hierarchy window at the left, the
// contents window beside it.
struct ZPDocumentWindowFrames {
    QRect heirarchy;
    QRect contents;
};

// Places the windows of the `index`th document opened (0 for the first) in `area`: each
// further document a step down and to the right, so that no document hides another
// completely, then moved back into the area where they would leave it. A frame larger
// than the area is sized down to it.
ZPDocumentWindowFrames ZPPlaceDocumentWindows(const QRect& area, QSize heirarchyFrame,
                                              QSize contentsFrame, int index);

// The top-left corner of an inspector frame of `size` in `area`, beside a document's
// windows: right of the contents window when it fits, else left of the hierarchy window,
// else at the area's right edge; any place that covers neither window before one that
// covers the canvas, and the least covered canvas when every place covers it. Without a
// document (empty `contents`) the top right of the area.
QPoint ZPPlaceInspector(const QRect& area, QSize size, const QRect& heirarchy,
                        const QRect& contents);

// `frame` moved (and, where larger, sized down) so that it lies inside `area`.
QRect ZPFitIntoArea(const QRect& frame, const QRect& area);

// Whether the window system has told Qt the frame of the shown top-level `window`.
bool ZPFrameKnown(const QWidget& window);
// The frame of a top-level `window`: as the window system reports it once shown, else its
// size with room for a title bar and borders, which a window manager adds when it maps it.
QRect ZPWindowFrame(const QWidget& window);
// The free area of the screen `window` is on (the primary screen's before it has one).
QRect ZPAvailableArea(const QWidget& window);
// Moves `window` so that its frame starts at `frame`'s corner, and makes it smaller where
// `frame` is smaller than its frame.
void ZPSetWindowFrame(QWidget& window, const QRect& frame);
// Moves `window` so that its frame starts at `topLeft`. A shown window whose frame Qt does
// not know yet would be moved by its inside, its title bar left above the place: its frame
// is then taken to be that of `framedLike`, a window already framed by the same manager.
void ZPMoveWindowFrame(QWidget& window, QPoint topLeft, const QWidget* framedLike);
