// What changed between two dialog tag files, in lines a person reads: the header
// and the dialog record field by field, then the controls, matched by item ID (the
// n-th control with an ID in one file with the n-th with that ID in the other), then
// by position, and compared field by field. Values are written as the JSON form
// writes them.
//
//   tag_name: "login" -> "sign_in"
//   header.size: 224 -> 250
//   dialog.bounds: {"top": 0, ...} -> {"top": 0, ...}
//   controls[3] (item_id 4): text: "Log In" -> "Sign In"
//   controls[4] -> [3] (item_id 5): flags: 0 -> 1
//   removed controls[1] (item_id 2): {"tag": "edit", ...}
//   added controls[5] (item_id 9): {"tag": "butt", ...}
//   controls: order changed
#pragma once

#include <string>
#include <vector>

class ZPZervDialogDocument;

// No lines when the two documents hold the same header, dialog record and controls.
std::vector<std::string> ZPTagDiff(const ZPZervDialogDocument& a, const ZPZervDialogDocument& b);
