// Context menus of the canvas and the list. The views say what was asked for; the
// application, which owns the commands, makes the menu (ZPSetContextMenuProvider).
#pragma once

#include "ZPGeometry.h"

#include <QPoint>

#include <functional>

class QWidget;
class ZPDialogEditLayer;

struct ZPContextMenuRequest {
    // The document asked about, by its edit layer.
    ZPDialogEditLayer* layer = nullptr;
    // On controls (the selection, which holds the one clicked), or on the empty canvas.
    bool onControls = false;
    // Where on the canvas, in units (for a paste or a new control there).
    ZPPoint location{};
    // Where to show the menu, in global pixels, and over which widget.
    QPoint screen;
    QWidget* widget = nullptr;
};

using ZPContextMenuProvider = std::function<void(const ZPContextMenuRequest&)>;

void ZPSetContextMenuProvider(ZPContextMenuProvider provider);
// Shows the menu for `request`; nothing without a provider.
void ZPShowContextMenu(const ZPContextMenuRequest& request);
