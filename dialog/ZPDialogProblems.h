// What a game would show wrongly in a dialog that loads: controls outside the dialog or
// without area, item IDs used twice, buttons and static texts without text, controls
// lying exactly on another, and a stored count that differs from the list. The check
// reads the model only and takes O(n log n) in the number of controls. It reports what
// it found as values; the programs put it into words (ZPDialogProblemTexts in tagjson/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZPZervControl;
class ZPZervDialogDocument;

enum class ZPDialogProblemKind {
    OutsideDialog,       // no part of the control is inside the dialog
    PartlyOutsideDialog, // some of it is inside, some outside
    NoArea,              // zero or negative width or height
    DuplicateItemID,     // an earlier control has the same item ID
    NoText,              // a button or static text with an empty text
    SameBounds,          // an earlier control has exactly the same bounds
    CountDiffers,        // the stored control count is not the number of controls
};

// The edges of the dialog a control reaches past.
enum ZPDialogEdge : uint8_t {
    ZPDialogEdgeLeft = 1,
    ZPDialogEdgeTop = 2,
    ZPDialogEdgeRight = 4,
    ZPDialogEdgeBottom = 8,
};

struct ZPDialogProblem {
    ZPDialogProblemKind kind{};
    // The control's position in the list, its item ID and the control itself (to find it
    // again, not to reach it once the list changed); none for a problem of the dialog.
    bool ofControl = false;
    size_t position = 0;
    int16_t itemID = 0;
    const ZPZervControl* control = nullptr;
    // DuplicateItemID, SameBounds: the first control with the same ID or bounds.
    size_t otherPosition = 0;
    // PartlyOutsideDialog: ZPDialogEdge bits.
    uint8_t edges = 0;
    // NoArea: the control's width and height. CountDiffers: the stored count and the
    // number of listed controls.
    int32_t width = 0;
    int32_t height = 0;
    // NoText: the control's type.
    uint32_t tag = 0;
};

// Every problem of `document`: the dialog's first, then each control's in list order,
// those of one control in the order of ZPDialogProblemKind.
std::vector<ZPDialogProblem> ZPDialogProblems(const ZPZervDialogDocument& document);
