/*
 * Computes the permutations behind the order commands and a list drop. Each result lists old
 * positions in their new order. It starts as the identity, so when nothing can move the list comes
 * back unchanged.
 */
#include "ZPControlOrder.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

QString ZPOrderCommandName(ZPOrderCommand command) {
    switch (command) {
    case ZPOrderCommand::BringToFront:
        return QCoreApplication::translate("ZPControlOrder", "Bring to Front");
    case ZPOrderCommand::SendToBack:
        return QCoreApplication::translate("ZPControlOrder", "Send to Back");
    case ZPOrderCommand::BringForward:
        return QCoreApplication::translate("ZPControlOrder", "Bring Forward");
    case ZPOrderCommand::SendBackward:
        return QCoreApplication::translate("ZPControlOrder", "Send Backward");
    }
    return QString();
}

std::vector<size_t> ZPOrderAfter(ZPOrderCommand command, const std::vector<bool>& selected) {
    const size_t n = selected.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    // Looks up by current position in `order`, so a later step in the same pass sees controls
    // already swapped.
    const auto isSelected = [&](size_t position) { return bool(selected[order[position]]); };
    switch (command) {
    case ZPOrderCommand::BringToFront:
    case ZPOrderCommand::SendToBack: {
        // Front is the end of the list: drawn last, on top.
        const bool front = command == ZPOrderCommand::BringToFront;
        // A stable partition keeps the order within both groups. For Bring to Front, the
        // unselected go first.
        std::stable_partition(order.begin(), order.end(),
                              [&](size_t old) { return bool(selected[old]) != front; });
        break;
    }
    case ZPOrderCommand::BringForward:
        // Each selected control passes the unselected one just above it; a run of
        // selected controls moves as one.
        for (size_t i = n; i-- > 1;) {
            if (isSelected(i - 1) && !isSelected(i))
                std::swap(order[i - 1], order[i]);
        }
        break;
    case ZPOrderCommand::SendBackward:
        // This is the mirror walk, from the bottom up. For example, [false, true] gives [1, 0].
        for (size_t i = 1; i < n; ++i) {
            if (isSelected(i) && !isSelected(i - 1))
                std::swap(order[i - 1], order[i]);
        }
        break;
    }
    return order;
}

std::vector<size_t> ZPOrderWithSelectionAt(size_t row, const std::vector<bool>& selected) {
    std::vector<size_t> order;
    order.reserve(selected.size());
    // A row past the end is clamped, so the selection goes last. For example, [false, true, false,
    // false] with row 3 gives [0, 2, 1, 3].
    const size_t end = std::min(row, selected.size());
    for (size_t i = 0; i < end; ++i) {
        if (!selected[i])
            order.push_back(i);
    }
    for (size_t i = 0; i < selected.size(); ++i) {
        if (selected[i])
            order.push_back(i);
    }
    for (size_t i = end; i < selected.size(); ++i) {
        if (!selected[i])
            order.push_back(i);
    }
    return order;
}
