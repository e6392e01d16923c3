// Canvas gestures and list state as the editor tests use them.
#pragma once

#include "ZPEvent.h"
#include "ZPLayoutView.h"
#include "ZPZervControl.h"

#include <QList>
#include <QTreeView>

#include <algorithm>

inline ZPPoint centre(const ZPZervControl& c) {
    const ZPRect f = c.frame();
    return ZPMakePoint(f.x + f.width / 2, f.y + f.height / 2);
}

inline void click(ZPLayoutView* view, ZPPoint p, uint32_t flags = 0) {
    view->mouseDown(ZPEvent::mouse(p, flags));
    view->mouseUp(ZPEvent::mouse(p, flags));
}

// The list's selected rows, ascending.
inline QList<int> selectedRows(QTreeView* list) {
    QList<int> rows;
    for (const QModelIndex& i : list->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}
