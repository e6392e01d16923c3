/*
 * Keeps the four canvas aids in one shared object backed by QSettings. reload reads every key and
 * replaces missing or unusable values with defaults. Each setter does nothing when the value is
 * unchanged; otherwise it updates its field, writes that one key and emits changed. snappedToGrid
 * uses only the cached fields and never reads QSettings.
 */
#include "ZPCanvasSettings.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kShowsGrid[] = "Canvas/showsGrid";
constexpr char kGridStep[] = "Canvas/gridStep";
constexpr char kSnapsToGrid[] = "Canvas/snapsToGrid";
constexpr char kSmartGuides[] = "Canvas/smartGuides";

// A value that can't be converted to bool, including an absent key, gives fallback.
bool boolValue(const QSettings& settings, const char* key, bool fallback) {
    const QVariant value = settings.value(QLatin1String(key));
    return value.canConvert<bool>() ? value.toBool() : fallback;
}

} // namespace

ZPCanvasSettings& ZPCanvasSettings::shared() {
    // Created on the first call and never deleted.
    static ZPCanvasSettings* settings = new ZPCanvasSettings;
    return *settings;
}

ZPCanvasSettings::ZPCanvasSettings() {
    reload();
}

void ZPCanvasSettings::reload() {
    const QSettings settings;
    showsGrid_ = boolValue(settings, kShowsGrid, false);
    bool ok = false;
    const int step = settings.value(QLatin1String(kGridStep)).toInt(&ok);
    gridStep_ =
        ok && step >= kMinimumGridStep && step <= kMaximumGridStep ? step : kDefaultGridStep;
    snapsToGrid_ = boolValue(settings, kSnapsToGrid, false);
    usesSmartGuides_ = boolValue(settings, kSmartGuides, true);
    // Emitted even when every value read matches the one held before.
    emit changed();
}

void ZPCanvasSettings::store(const char* key, const QVariant& value) {
    QSettings().setValue(QLatin1String(key), value);
    emit changed();
}

void ZPCanvasSettings::setShowsGrid(bool shows) {
    if (shows == showsGrid_)
        return;
    showsGrid_ = shows;
    store(kShowsGrid, shows);
}

void ZPCanvasSettings::setGridStep(int step) {
    // Clamped before the comparison, so setGridStep(100) while the step is already 64 writes
    // nothing and emits nothing.
    step = std::clamp(step, kMinimumGridStep, kMaximumGridStep);
    if (step == gridStep_)
        return;
    gridStep_ = step;
    store(kGridStep, step);
}

void ZPCanvasSettings::setSnapsToGrid(bool snaps) {
    if (snaps == snapsToGrid_)
        return;
    snapsToGrid_ = snaps;
    store(kSnapsToGrid, snaps);
}

void ZPCanvasSettings::setUsesSmartGuides(bool uses) {
    if (uses == usesSmartGuides_)
        return;
    usesSmartGuides_ = uses;
    store(kSmartGuides, uses);
}

ZPPoint ZPCanvasSettings::snappedToGrid(ZPPoint origin) const {
    if (!snapsToGrid_)
        return origin;
    const double step = gridStep_;
    // Rounds half up to a multiple of step. With step 8: 12 gives floor(2.0) = 2, so 16; 11.9
    // gives 8; −4 gives 0.
    const auto snap = [step](float v) { return float(step * std::floor(double(v) / step + 0.5)); };
    return ZPMakePoint(snap(origin.x), snap(origin.y));
}
