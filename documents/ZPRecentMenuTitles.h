// Titles for an Open Recent menu: a file's name, and where two files share a name, as
// much of their folders as tells them apart ("dialog.zerv — mods/a"). Ampersands are
// doubled so that a menu shows them instead of taking them for mnemonics.
#pragma once

#include <QStringList>

QStringList ZPRecentMenuTitles(const QStringList& paths);
