/*
 * Paints alternate-row stripes under every QTableView and QTreeView through one application-wide
 * event filter that sees each viewport paint event before the viewport does. For each paint it
 * asks rowGeometry for the row height and the y of row 0, turns the paint rectangle into content
 * coordinates where row 0 starts at 0, and fills the rectangles from stripeRects, shifted back by
 * that offset. The colour is chosen again on every paint by stripeColorFor from the view's current
 * palette. install may be called more than once; only the first call adds the filter.
 */
#include "ZPStripedTableView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZPStripedTableView {

const QColor& stripeColor() {
    // Built on the first call only, which the language makes thread-safe, and returned by
    // reference for the rest of the process.
    static const QColor color = QColor::fromRgbF(237.0f / 255.0f, 242.0f / 255.0f, 1.0f, 1.0f);
    return color;
}

namespace {

// Relative luminance and contrast ratio as the usual legibility guidelines define them;
// 4.5 is their threshold for body text.
constexpr double kLegibleContrast = 4.5;

double luminance(const QColor& color) {
    const auto linear = [](double c) {
        // Undoes the sRGB gamma curve per channel, so that the weights below apply to linear
        // light.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio does not depend on argument order and runs from 1 for equal colours to 21 for
    // black on white, (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double weight) {
    // A weight of 1 gives `from` and 0 gives `to`; the result is opaque whatever the inputs'
    // alpha.
    const auto mix = [weight](double a, double b) { return a * weight + b * (1.0 - weight); };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())),
                            float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

} // namespace

QColor stripeColorFor(const QPalette& palette) {
    // A light window takes the fixed stripe with no contrast check.
    if (palette.color(QPalette::Window).lightnessF() >= 0.5)
        return stripeColor();
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor alternate = palette.color(QPalette::AlternateBase);
    // An alternate base equal to the base would paint stripes nobody can see, so it is passed
    // over.
    if (alternate != base && contrast(text, alternate) >= kLegibleContrast)
        return alternate;
    // A little of the stripe's blue over the base; less if the text needs it.
    for (const double weight : {0.15, 0.1, 0.05}) {
        const QColor stripe = blend(stripeColor(), base, weight);
        if (contrast(text, stripe) >= kLegibleContrast)
            return stripe;
    }
    // No tint kept the text legible, so the stripes take the base colour and do not show.
    return base;
}

std::vector<ZPRect> stripeRects(float rowHeight, float spacing, const ZPRect& clip) {
    std::vector<ZPRect> stripes;
    const float stride = rowHeight + spacing;
    // Written as a negated comparison so that a NaN stride is rejected as well as zero or a
    // negative one.
    if (!(stride > 0.0f))
        return stripes;
    // Index of the row that holds the clip's top edge: clip.y 45 with stride 20 gives row 2.
    const float first = std::trunc(clip.y / stride);
    // Saturate before converting: a float beyond int's range is undefined as an int.
    long long row =
        first >= float(std::numeric_limits<int>::max())
            ? std::numeric_limits<int>::max()
            : (first <= float(std::numeric_limits<int>::min()) ? std::numeric_limits<int>::min()
                                                               : static_cast<long long>(first));
    // Only odd rows are striped: row 2 becomes row 3, whose stripe starts at y 60, while row 1
    // stays as it is.
    if (row % 2 == 0)
        ++row;
    // The stripe spans the whole clip width and a full stride, so it also covers the spacing under
    // its row.
    ZPRect stripe = ZPMakeRect(clip.x, float(row) * stride, clip.width, stride);
    const float bottom = clip.y + clip.height;
    while (stripe.y < bottom) {
        stripes.push_back(stripe);
        // Two rows down, summed in double so that large y values lose less precision before
        // rounding back to float.
        const float next = float(double(stripe.y) + 2.0 * double(stride));
        // Without this check a step too small to change stripe.y would loop for ever.
        if (!(next > stripe.y))
            break; // the stride vanished in the float's precision
        stripe.y = next;
    }
    return stripes;
}

namespace {

// Row height and the y of row 0 in viewport coordinates (negative when scrolled).
bool rowGeometry(QAbstractItemView* view, float& rowHeight, float& spacing, float& top) {
    // Neither view kind reports spacing here, so it is always 0.
    spacing = 0.0f;
    top = 0.0f;
    QAbstractItemModel* model = view->model();
    const bool hasRows = model && model->rowCount(view->rootIndex()) > 0;
    if (auto* table = qobject_cast<QTableView*>(view)) {
        // The header's default section size, so per-row heights set on the table are not followed.
        rowHeight = float(table->verticalHeader()->defaultSectionSize());
        // With no rows, top stays 0 and the stripes start at the viewport's top, filling the empty
        // table.
        if (hasRows)
            top = float(table->rowViewportPosition(0));
        return true;
    }
    if (qobject_cast<QTreeView*>(view)) {
        if (hasRows) {
            // The first row's visual rectangle gives both its height and its top in viewport
            // coordinates, scroll included.
            const QRect first = view->visualRect(model->index(0, 0, view->rootIndex()));
            if (first.height() > 0) {
                rowHeight = float(first.height());
                top = float(first.top());
                // Kept on the view, so that a tree emptied later still stripes at the height its
                // rows had.
                view->setProperty("zpStripeRowHeight", rowHeight);
                return true;
            }
        }
        const QVariant known = view->property("zpStripeRowHeight");
        // A tree that never had a row uses the font height plus 4, say 16 + 4 = 20.
        rowHeight = known.isValid() ? known.toFloat() : float(view->fontMetrics().height() + 4);
        return true;
    }
    // Any other item view is left unstriped.
    return false;
}

class StripePainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every other event passes through untouched.
        if (event->type() != QEvent::Paint)
            return false;
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* view =
            viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        // Only the view's own viewport is striped, not headers or other child widgets of the view.
        if (!view || view->viewport() != viewport)
            return false;
        float rowHeight = 0, spacing = 0, top = 0;
        if (!rowGeometry(view, rowHeight, spacing, top))
            return false;
        // The clip in content coordinates, where row 0 starts at 0.
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        // Scrolled so that row 0 sits at top -30, a paint at y 0 becomes y 30 in content
        // coordinates.
        const ZPRect clip = ZPMakeRect(float(area.x()), float(area.y()) - top, float(area.width()),
                                       float(area.height()));
        QPainter painter(viewport);
        // Stripes reaching outside the paint rectangle are cut off here.
        painter.setClipRect(area);
        const QColor color = stripeColorFor(view->palette());
        for (const ZPRect& s : stripeRects(rowHeight, spacing, clip))
            painter.fillRect(QRectF(s.x, s.y + top, s.width, s.height), color);
        // Returning false lets the viewport paint next, over the stripes.
        return false; // the view paints its rows and selection over the stripes
    }
};

} // namespace

void install(QApplication& application) {
    // A static pointer, so that further calls add no second filter.
    static StripePainter* painter = nullptr;
    if (painter)
        return;
    // Parented to the application, which owns it from then on.
    painter = new StripePainter(&application);
    application.installEventFilter(painter);
}

} // namespace ZPStripedTableView
