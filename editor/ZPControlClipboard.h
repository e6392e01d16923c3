// Controls on the clipboard: a MIME type of the editor's own, for pasting between
// documents and between running editors, and the same JSON as plain text, which a
// modder can read, edit and paste back.
#pragma once

#include "ZPZervControl.h"

#include <QString>

#include <vector>

class QMimeData;

inline constexpr char ZPControlsMimeType[] = "application/x-zerv-dialog-controls+json";

// The controls' JSON in both forms.
QMimeData* ZPMimeDataFromControls(const std::vector<const ZPZervControl*>& controls);
// Whether `data` may hold controls (either form), without reading them.
bool ZPMimeDataMayHoldControls(const QMimeData* data);
// Controls read from the clipboard, new objects with every field of the copied ones.
struct ZPPastedControls {
    std::vector<ZPZervControlRef> controls;
    // Positions in `controls` of those whose text named no item ID: the paste gives them
    // free ones.
    std::vector<size_t> withoutItemID;
};
// Reads the controls of either form; text a modder wrote may leave out the keys that
// ZPTagJsonToControls defaults. Answers false, with a reason for the status line, for
// anything else; `pasted` is then empty.
bool ZPControlsFromMimeData(const QMimeData* data, ZPPastedControls& pasted, QString& error);
