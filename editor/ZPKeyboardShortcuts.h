// Help ▸ Keyboard Shortcuts: every shortcut of the application in one list, those of
// the menus (read from the menu bar itself, so none is missing or stale) and those of
// the canvas and the inspector, which no menu shows.
#pragma once

#include <QList>
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

struct ZPKeyboardShortcut {
    QString command; // "File ▸ Open…", "Canvas: move the selection by one pixel"
    QString keys;    // as the platform writes them, alternatives joined by ", "
};

QList<ZPKeyboardShortcut> ZPKeyboardShortcuts(const QMenuBar* bar);

// A window listing them.
QWidget* ZPMakeKeyboardShortcutsWindow(const QMenuBar* bar, QWidget* parent);

// Adds "Keyboard Shortcuts" to `help`, listing the shortcuts of `bar`.
void ZPAddKeyboardShortcutsItem(QMenu* help, QMenuBar* bar);
