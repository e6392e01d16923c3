// The document's canvas aids: the shared grid, snapping and guide settings applied to
// its canvas, snapping new and pasted controls to the grid, and the canvas's zoom.
#include "ZPZervDialogEditorDocument.h"

#include "ZPCanvasSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom levels Zoom In and Zoom Out step through.
constexpr std::array<float, 13> kZoomLevels{0.25f, 0.33f, 0.5f, 0.67f, 0.75f, 1.0f, 1.25f,
                                            1.5f,  2.0f,  3.0f, 4.0f,  6.0f,  8.0f};

} // namespace

// Copies the shared grid, snap and guide settings onto the canvas; with no layout view yet there
// is nothing to set.
void ZPZervDialogEditorDocument::applyCanvasSettings() {
    if (!layoutView_)
        return;
    const ZPCanvasSettings& settings = ZPCanvasSettings::shared();
    layoutView_->setShowsGrid(settings.showsGrid());
    layoutView_->setGridStep(float(settings.gridStep()));
    layoutView_->setSnapsToGrid(settings.snapsToGrid());
    layoutView_->setUsesSmartGuides(settings.usesSmartGuides());
}

ZPPoint ZPZervDialogEditorDocument::snappedToGrid(ZPPoint origin) const {
    const ZPCanvasSettings& settings = ZPCanvasSettings::shared();
    if (!settings.snapsToGrid())
        return origin;
    const double step = settings.gridStep();
    // Rounds to the nearest multiple of the step, halves upward: with step 8, 11 becomes 8, 13
    // becomes 16, and -4 becomes 0.
    const auto snap = [step](float v) { return float(step * std::floor(double(v) / step + 0.5)); };
    return ZPMakePoint(snap(origin.x), snap(origin.y));
}

float ZPZervDialogEditorDocument::zoom() const {
    return layoutView_ ? layoutView_->zoom() : 1.0f;
}

void ZPZervDialogEditorDocument::setZoom(float zoom, std::optional<QPointF> anchor) {
    if (!layoutView_ || !contentsWindow_)
        return;
    layoutView_->setZoom(zoom);
    // The contents window is given the zoom the view reports after setting it, so both agree on
    // one value.
    contentsWindow_->setZoom(layoutView_->zoom(), anchor);
}

// Moves `steps` levels up (positive) or down (negative) through kZoomLevels and stops at either
// end. The 0.1% margin makes a zoom equal to a level up to float rounding count as that level, so
// it is stepped past: from 0.7 one step up gives 0.75 and one down gives 0.67; from 8.0 up stays
// 8.0.
float ZPZoomLevelAfter(float zoom, int steps) {
    for (; steps > 0; --steps) {
        const auto next = std::find_if(kZoomLevels.begin(), kZoomLevels.end(),
                                       [zoom](float level) { return level > zoom * 1.001f; });
        if (next == kZoomLevels.end())
            break;
        zoom = *next;
    }
    for (; steps < 0; ++steps) {
        const auto before = std::find_if(kZoomLevels.rbegin(), kZoomLevels.rend(),
                                         [zoom](float level) { return level < zoom * 0.999f; });
        if (before == kZoomLevels.rend())
            break;
        zoom = *before;
    }
    return zoom;
}

void ZPZervDialogEditorDocument::zoomIn() {
    setZoom(ZPZoomLevelAfter(zoom(), 1));
}

void ZPZervDialogEditorDocument::zoomOut() {
    setZoom(ZPZoomLevelAfter(zoom(), -1));
}

void ZPZervDialogEditorDocument::zoomToActualSize() {
    setZoom(1.0f);
}

void ZPZervDialogEditorDocument::zoomToFit() {
    if (!contentsWindow_)
        return;
    const ZPRect dialog = dialogFrame();
    const QSize shown = contentsWindow_->viewportSize();
    if (!(dialog.width >= 1.0f && dialog.height >= 1.0f) || shown.isEmpty())
        return;
    // Whole percents, rounded down, so that the whole dialog shows.
    const double fit = std::min(double(shown.width()) / double(dialog.width),
                                double(shown.height()) / double(dialog.height));
    // Viewport 700×600 and dialog 300×400: min(2.333, 1.5) is 1.5; with 700×900 instead it is
    // 2.333, set as 2.33.
    setZoom(float(std::floor(fit * 100.0) / 100.0));
}
