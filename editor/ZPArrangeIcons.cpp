/*
 * Builds the tool bar icon of each Arrange command at run time. sketchOf picks the boxes and guide
 * lines for one arrangement on a 16-unit square. draw paints that sketch into a transparent pixmap
 * of a given size, taking the line colour from the application palette. ZPArrangementIcon gathers
 * pixmaps of 16, 24, 32 and 48 pixels into one QIcon.
 */
#include "ZPArrangeIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// Each icon is drawn on a 16 × 16 grid: a few boxes, and the line they are arranged on.
struct Sketch {
    // Filled rectangles in grid units, painted in one fixed blue whatever the palette.
    std::vector<QRectF> boxes;
    // Drawn after the boxes, so they lie on top. A coordinate ending in .5 puts a 1-unit line over
    // exactly one pixel column at 16 pixels: x = 2.5 covers 2 to 3.
    std::vector<QLineF> lines;
    // Adds a 13 × 13 outline standing for the dialog; only the two Centre-in-dialog sketches set
    // it.
    bool dialogFrame = false;
};

// Aggregate initialisation fills boxes, then lines, then dialogFrame. MakeSameSize gets no line at
// all.
Sketch sketchOf(ZPArrangement arrangement) {
    switch (arrangement) {
    case ZPArrangement::AlignLeftEdges:
        return {{{3, 3, 10, 4}, {3, 9, 6, 4}}, {{2.5, 1, 2.5, 15}}};
    case ZPArrangement::AlignRightEdges:
        return {{{3, 3, 10, 4}, {7, 9, 6, 4}}, {{13.5, 1, 13.5, 15}}};
    case ZPArrangement::AlignTopEdges:
        return {{{3, 3, 4, 10}, {9, 3, 4, 6}}, {{1, 2.5, 15, 2.5}}};
    case ZPArrangement::AlignBottomEdges:
        return {{{3, 3, 4, 10}, {9, 7, 4, 6}}, {{1, 13.5, 15, 13.5}}};
    case ZPArrangement::AlignHorizontalCentres:
        return {{{3, 3, 10, 4}, {5, 9, 6, 4}}, {{8, 1, 8, 15}}};
    case ZPArrangement::AlignVerticalCentres:
        return {{{3, 3, 4, 10}, {9, 5, 4, 6}}, {{1, 8, 15, 8}}};
    case ZPArrangement::DistributeHorizontally:
        return {{{1, 4, 2, 8}, {6, 4, 4, 8}, {13, 4, 2, 8}},
                {{3.5, 8, 5.5, 8}, {10.5, 8, 12.5, 8}}};
    case ZPArrangement::DistributeVertically:
        return {{{4, 1, 8, 2}, {4, 6, 8, 4}, {4, 13, 8, 2}},
                {{8, 3.5, 8, 5.5}, {8, 10.5, 8, 12.5}}};
    case ZPArrangement::MakeSameWidth:
        return {{{3, 2, 10, 4}, {3, 10, 10, 4}}, {{3, 8, 13, 8}}};
    case ZPArrangement::MakeSameHeight:
        return {{{2, 3, 4, 10}, {10, 3, 4, 10}}, {{8, 3, 8, 13}}};
    case ZPArrangement::MakeSameSize:
        return {{{2, 4, 5, 8}, {9, 4, 5, 8}}, {}};
    case ZPArrangement::CentreHorizontallyInDialog:
        return {{{5, 9, 6, 4}}, {{8, 2, 8, 14}}, true};
    case ZPArrangement::CentreVerticallyInDialog:
        return {{{3, 5, 4, 6}}, {{2, 8, 14, 8}}, true};
    }
    // Reached only for a value outside the listed enumerators: an empty sketch, which draws a
    // fully transparent pixmap.
    return {};
}

// The lines in the palette's text colour, a quarter of the way to the background: dark
// grey on a light palette, light grey on a dark one.
QColor inkOf(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    return QColor::fromRgbF(text.redF() * 0.75f + window.redF() * 0.25f,
                            text.greenF() * 0.75f + window.greenF() * 0.25f,
                            text.blueF() * 0.75f + window.blueF() * 0.25f);
}

QPixmap draw(const Sketch& sketch, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid onto the pixmap. At 24 pixels the factor is 1.5, so box {3, 3, 10, 4}
    // spans 4.5 to 19.5 across.
    painter.scale(size / 16.0, size / 16.0);
    // The palette is read when the pixmap is drawn, so an icon keeps the colours of that moment.
    const QColor ink = inkOf(QGuiApplication::palette());
    if (sketch.dialogFrame) {
        painter.setPen(QPen(ink, 1.0));
        painter.drawRect(QRectF(1.5, 1.5, 13, 13));
    }
    for (const QRectF& box : sketch.boxes)
        painter.fillRect(box, QColor(66, 128, 204));
    // Flat caps end each line at its end points instead of half a pen width beyond them.
    painter.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : sketch.lines)
        painter.drawLine(line);
    return pixmap;
}

} // namespace

QIcon ZPArrangementIcon(ZPArrangement arrangement) {
    const Sketch sketch = sketchOf(arrangement);
    QIcon icon;
    // Each size is drawn from the sketch itself, not scaled from another pixmap.
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(draw(sketch, size));
    return icon;
}
