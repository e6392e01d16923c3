#include "ZPWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The space between windows and from the area's edges.
constexpr int kGap = 16;
// How far each further document's windows move down and to the right, and after how
// many documents they start again at the top left.
constexpr int kStep = 28;
constexpr int kSteps = 8;
// A window frame's borders and title bar before a window manager has told them.
constexpr QSize kGuessedFrame{16, 48};

long long overlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : (long long)(both.width()) * both.height();
}

} // namespace

QRect ZPFitIntoArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty())
        return frame;
    const QSize size = frame.size().boundedTo(area.size());
    // Right and bottom first, so that a frame as large as the area starts at its corner.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

ZPDocumentWindowFrames ZPPlaceDocumentWindows(const QRect& area, QSize heirarchyFrame,
                                              QSize contentsFrame, int index) {
    const int step = kStep * (std::max(index, 0) % kSteps);
    const QPoint origin = area.topLeft() + QPoint(kGap + step, kGap + step);
    QRect heirarchy(origin, heirarchyFrame.expandedTo(QSize(1, 1)));
    QRect contents(origin + QPoint(heirarchy.width() + kGap, 0),
                   contentsFrame.expandedTo(QSize(1, 1)));
    // Both move left together as far as the contents window leaves the area, so that they
    // stay side by side where there is room.
    const int over = contents.right() - area.right();
    if (over > 0) {
        const int shift = std::min(over, heirarchy.left() - area.left());
        if (shift > 0) {
            heirarchy.translate(-shift, 0);
            contents.translate(-shift, 0);
        }
    }
    return {ZPFitIntoArea(heirarchy, area), ZPFitIntoArea(contents, area)};
}

QPoint ZPPlaceInspector(const QRect& area, QSize size, const QRect& heirarchy,
                        const QRect& contents) {
    const QPoint topRight(area.right() + 1 - kGap - size.width(), area.top() + kGap);
    if (contents.isEmpty())
        return ZPFitIntoArea(QRect(topRight, size), area).topLeft();
    const int top = std::max(contents.top(), area.top());
    const std::vector<QPoint> places = {
        {contents.right() + 1 + kGap, top},
        {heirarchy.left() - kGap - size.width(), top},
        topRight,
        {area.right() + 1 - kGap - size.width(), area.bottom() + 1 - kGap - size.height()},
        {contents.left(), contents.bottom() + 1 + kGap},
        {heirarchy.left(), heirarchy.bottom() + 1 + kGap},
    };
    // A place is only as good as what it covers once fitted into the area.
    QRect best;
    long long bestCanvas = -1, bestWindows = -1;
    for (const QPoint& place : places) {
        const QRect frame = ZPFitIntoArea(QRect(place, size), area);
        const long long canvas = overlapArea(frame, contents);
        const long long windows = canvas + overlapArea(frame, heirarchy);
        if (windows == 0)
            return frame.topLeft();
        if (bestCanvas < 0 || canvas < bestCanvas ||
            (canvas == bestCanvas && windows < bestWindows)) {
            best = frame;
            bestCanvas = canvas;
            bestWindows = windows;
        }
    }
    return best.topLeft();
}

bool ZPFrameKnown(const QWidget& window) {
    return window.isVisible() && window.frameGeometry().size() != window.size();
}

QRect ZPWindowFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    if (ZPFrameKnown(window))
        return frame;
    return QRect(frame.topLeft(), window.size() + kGuessedFrame);
}

QRect ZPAvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ZPSetWindowFrame(QWidget& window, const QRect& frame) {
    const QSize borders = ZPWindowFrame(window).size() - window.size();
    window.move(frame.topLeft());
    const QSize size = window.size().boundedTo(frame.size() - borders).expandedTo(QSize(1, 1));
    if (size != window.size())
        window.resize(size);
}

void ZPMoveWindowFrame(QWidget& window, QPoint topLeft, const QWidget* framedLike) {
    if (!window.isVisible() || ZPFrameKnown(window) || !framedLike || !ZPFrameKnown(*framedLike) ||
        !window.windowHandle()) {
        window.move(topLeft);
        return;
    }
    window.windowHandle()->setPosition(topLeft + framedLike->geometry().topLeft() -
                                       framedLike->frameGeometry().topLeft());
}
