// The order commands over a control list (the file's order, which is the drawing and tab
// order): where the selected controls go, keeping their order among themselves and the
// others' among themselves.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

enum class ZPOrderCommand { BringToFront, SendToBack, BringForward, SendBackward };

// The command's name, as its menu item and its step show it.
QString ZPOrderCommandName(ZPOrderCommand command);

// The list's new order as old positions, for the controls at the positions `selected`
// marks; the same order when the command changes nothing.
std::vector<size_t> ZPOrderAfter(ZPOrderCommand command, const std::vector<bool>& selected);

// The order that moves the `selected` controls, in their order, to just before position
// `row` of the old list (a list's drop): the others keep their order.
std::vector<size_t> ZPOrderWithSelectionAt(size_t row, const std::vector<bool>& selected);
