// The canvas aids every document window shares, remembered between sessions: the grid
// (shown or not, its step), snapping to it, and the smart guides.
#pragma once

#include "ZPGeometry.h"

#include <QObject>

class ZPCanvasSettings : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinimumGridStep = 1;
    static constexpr int kMaximumGridStep = 64;
    static constexpr int kDefaultGridStep = 8;

    // The one instance, read from the settings when first asked for.
    static ZPCanvasSettings& shared();

    bool showsGrid() const { return showsGrid_; }
    void setShowsGrid(bool shows);
    // Units between grid lines, kept within kMinimumGridStep..kMaximumGridStep.
    int gridStep() const { return gridStep_; }
    void setGridStep(int step);
    bool snapsToGrid() const { return snapsToGrid_; }
    void setSnapsToGrid(bool snaps);
    bool usesSmartGuides() const { return usesSmartGuides_; }
    void setUsesSmartGuides(bool uses);

    // Where a new or pasted group whose top-left corner is `origin` goes: to the nearest
    // grid point while snapping to the grid is on, else where it is.
    ZPPoint snappedToGrid(ZPPoint origin) const;

    // Reads the stored values again (a stored value out of range gives the default).
    void reload();

signals:
    void changed();

private:
    ZPCanvasSettings();
    void store(const char* key, const QVariant& value);

    bool showsGrid_ = false;
    int gridStep_ = kDefaultGridStep;
    bool snapsToGrid_ = false;
    bool usesSmartGuides_ = true;
};
