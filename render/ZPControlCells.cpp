/*
 * Draws each cell kind with the view's QStyle and palette, or the application's when the view is
 * null, as when a tool renders a dialog without a window. Every draw saves the painter, clips to
 * the frame, draws and restores, so the caller's clip and painter state come back unchanged. The
 * button and the text field either draw a flat square box themselves or give the style an option
 * prepared by initOption. The stepper has the style draw two bevel panels and paints its arrows
 * itself.
 */
#include "ZPControlCells.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// A null view falls back to the application-wide style, so cells can draw into an image with no
// widget.
QStyle* styleOf(QWidget* view) {
    return view ? view->style() : QApplication::style();
}

QPalette paletteOf(QWidget* view) {
    return view ? view->palette() : QApplication::palette();
}

// A flat square box: one line of the palette's dark colour around `fill` (if any), with
// no rounding, gradient or shadow, whatever the style's own buttons and fields look like.
void drawSquareBox(QPainter& painter, const QRect& box, const QPalette& palette,
                   const QBrush* fill) {
    qDrawPlainRect(&painter, box, palette.color(QPalette::Dark), 1, fill);
}

// Every control is drawn enabled, and focus and hover are always cleared, so a control on the
// canvas never shows the view's own focus or mouse state.
template <typename Option> void initOption(Option& option, const QRectF& frame, QWidget* view) {
    if (view)
        option.initFrom(view);
    // toAlignedRect rounds outward: a frame of (0.5, 0.5, 10, 10) becomes (0, 0, 11, 11), and the
    // clip keeps the overflow out.
    option.rect = frame.toAlignedRect();
    option.state |= QStyle::State_Enabled;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
}

} // namespace

void ZPCell::drawWithFrameInView(const QRectF& frame, QPainter& painter, QWidget* view) {
    const QPalette palette = paletteOf(view);
    painter.save();
    // Intersecting rather than replacing keeps any clip the caller already set.
    painter.setClipRect(frame, Qt::IntersectClip);
    styleOf(view)->drawItemText(&painter, frame.toAlignedRect(),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette, true,
                                stringValue(), QPalette::WindowText);
    painter.restore();
}

void ZPButtonCell::drawWithFrameInView(const QRectF& frame, QPainter& painter, QWidget* view) {
    if (bezelStyle_ == kShadowlessSquareBezelStyle) {
        // The title as it stands: an ampersand is a character here, not a mnemonic.
        const QPalette palette = paletteOf(view);
        painter.save();
        painter.setClipRect(frame, Qt::IntersectClip);
        // The button colour fills the box, and its edge is one pixel of the palette's dark colour.
        drawSquareBox(painter, frame.toAlignedRect(), palette, &palette.button());
        styleOf(view)->drawItemText(&painter, frame.toAlignedRect(), Qt::AlignCenter, palette, true,
                                    title(), QPalette::ButtonText);
        painter.restore();
        return;
    }
    QStyleOptionButton option;
    initOption(option, frame, view);
    option.state |= QStyle::State_Raised;
    // No default or flat features, so the style draws a plain raised button.
    option.features = QStyleOptionButton::None;
    option.text = title();
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    styleOf(view)->drawControl(QStyle::CE_PushButton, &option, &painter, view);
    painter.restore();
}

void ZPTextFieldCell::drawWithFrameInView(const QRectF& frame, QPainter& painter, QWidget* view) {
    QStyleOptionFrame option;
    initOption(option, frame, view);
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QStyle* style = styleOf(view);
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    if (bezelStyle_ == kSquareBezelStyle) {
        // The base colour fills the box only when drawsBackground_ is set; otherwise the box is an
        // outline alone.
        drawSquareBox(painter, option.rect, option.palette,
                      drawsBackground_ ? &option.palette.base() : nullptr);
    } else {
        if (drawsBackground_)
            painter.fillRect(frame, option.palette.brush(QPalette::Base));
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, view);
    }
    // The style's contents rectangle is narrowed by two pixels on each side, so the text stays
    // clear of the border.
    const QRect text =
        style->subElementRect(QStyle::SE_LineEditContents, &option, view).adjusted(2, 0, -2, 0);
    style->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, option.palette, true,
                        stringValue(), QPalette::Text);
    painter.restore();
}

void ZPStepperCell::drawWithFrameInView(const QRectF& frame, QPainter& painter, QWidget* view) {
    QStyle* style = styleOf(view);
    const QRect whole = frame.toAlignedRect();
    // The upper half gets the rounded-down half: a height of 21 gives 10 above and 11 below.
    const int upperHeight = whole.height() / 2;
    const QRect halves[2] = {
        QRect(whole.x(), whole.y(), whole.width(), upperHeight),
        QRect(whole.x(), whole.y() + upperHeight, whole.width(), whole.height() - upperHeight)};
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        initOption(button, halves[i], view);
        button.state |= QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, view);
        // The arrows are drawn as shapes, not by the style, which caches them as pixmaps
        // at the screen's resolution: a zoomed canvas would show them blocky.
        const QRectF inner = QRectF(halves[i]).adjusted(2, 2, -2, -2);
        // The arrow is capped by the inner width, by twice the inner height and by 9 pixels, and
        // its height is half its width: an inner area of 20 by 6 gives an arrow 9 wide and 4.5
        // high.
        const qreal width = std::min({inner.width(), inner.height() * 2.0, 9.0});
        const qreal height = width / 2.0;
        // Halves too small to leave any inner area after the two-pixel inset get no arrow.
        if (width <= 0.0)
            continue;
        const QPointF centre = inner.center();
        // For the upper half, tip is negative, so the base lies below the centre and the apex
        // above it, and the arrow points up. The lower half is mirrored and points down.
        const qreal tip = i == 0 ? -height / 2.0 : height / 2.0;
        const QPointF triangle[3] = {QPointF(centre.x() - width / 2.0, centre.y() - tip),
                                     QPointF(centre.x() + width / 2.0, centre.y() - tip),
                                     QPointF(centre.x(), centre.y() + tip)};
        // The nested save keeps antialiasing, the empty pen and the brush from reaching the next
        // bevel.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(button.palette.color(QPalette::ButtonText));
        painter.drawPolygon(triangle, 3);
        painter.restore();
    }
    painter.restore();
}
