// Canvas gestures on a document's controls, and the list's state, as the editor tests use
// them.
#pragma once

#include "ZPTestCanvasGestures.h"
#include "ZPZervControl.h"

#include <QList>
#include <QTreeView>

#include <algorithm>

inline ZPPoint centre(const ZPZervControl& c) {
    const ZPRect f = c.frame();
    return ZPMakePoint(f.x + f.width / 2, f.y + f.height / 2);
}

// The list's selected rows, ascending.
inline QList<int> selectedRows(QTreeView* list) {
    QList<int> rows;
    for (const QModelIndex& i : list->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}
