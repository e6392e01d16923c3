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
// New controls with every field of the copied ones. Answers false, with a reason for the
// status line, for anything that is not controls exactly; `controls` is then empty.
bool ZPControlsFromMimeData(const QMimeData* data, std::vector<ZPZervControlRef>& controls,
                            QString& error);
