// The end of a Window menu: one item per open document, the current one checked;
// choosing one brings that document's windows forward. Filled each time the menu opens.
#pragma once

class QMenu;

void ZPAddWindowList(QMenu* windowMenu);
