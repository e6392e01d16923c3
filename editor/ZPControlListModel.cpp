#include "ZPControlListModel.h"

#include "ZPZervDialogEditorDocument.h"

#include <algorithm>

ZPControlListModel::ZPControlListModel(ZPZervDialogEditorDocument* document, QObject* parent)
    : QAbstractItemModel(parent), document_(document),
      rows_(document->outlineViewNumberOfChildrenOfItem(nullptr)) {}

void ZPControlListModel::reload() {
    beginResetModel();
    rows_ = document_->outlineViewNumberOfChildrenOfItem(nullptr);
    endResetModel();
}

namespace {

// Runs of consecutive positions, as (first, last).
std::vector<std::pair<int, int>>
runs(const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    std::vector<std::pair<int, int>> out;
    for (const auto& entry : placed) {
        const int row = int(entry.first);
        if (!out.empty() && out.back().second + 1 == row)
            out.back().second = row;
        else
            out.emplace_back(row, row);
    }
    return out;
}

} // namespace

void ZPControlListModel::insertControls(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // First to last: each run's positions are final once the runs before it are in.
    for (const auto& [first, last] : runs(placed)) {
        beginInsertRows(QModelIndex(), first, last);
        rows_ += last - first + 1;
        endInsertRows();
    }
}

void ZPControlListModel::removeControls(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // Last to first: the positions before each run are still the ones they were.
    const std::vector<std::pair<int, int>> spans = runs(placed);
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        beginRemoveRows(QModelIndex(), it->first, it->second);
        rows_ -= it->second - it->first + 1;
        endRemoveRows();
    }
}

void ZPControlListModel::controlsChanged(const std::vector<ZPZervControl*>& controls) {
    // One span for all of them: a drag of many controls is one signal, not one per row.
    int first = rows_, last = -1;
    for (const ZPZervControl* control : controls) {
        const QModelIndex i = indexForControl(control);
        if (i.isValid()) {
            first = std::min(first, i.row());
            last = std::max(last, i.row());
        }
    }
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, kColumnCount - 1), {Qt::DisplayRole});
}

QModelIndex ZPControlListModel::indexForControl(const ZPZervControl* control) const {
    const int64_t row = document_->editLayer()->positionOf(control);
    return row < 0 || row >= rows_ ? QModelIndex() : createIndex(int(row), 0);
}

ZPZervControl* ZPControlListModel::controlAtIndex(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return document_->outlineViewChildOfItem(index.row(), nullptr);
}

QModelIndex ZPControlListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column < 0 || column >= kColumnCount || row < 0 || row >= rows_)
        return {};
    return createIndex(row, column);
}

QModelIndex ZPControlListModel::parent(const QModelIndex&) const {
    return {};
}

int ZPControlListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return rows_;
    return document_->outlineViewNumberOfChildrenOfItem(controlAtIndex(parent));
}

int ZPControlListModel::columnCount(const QModelIndex&) const {
    return kColumnCount;
}

bool ZPControlListModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return rowCount() > 0;
    return document_->outlineViewIsItemExpandable(controlAtIndex(parent));
}

QVariant ZPControlListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    const ZPZervControl* control = controlAtIndex(index);
    if (!control)
        return {};
    return document_->outlineViewObjectValueForTableColumnByItem(index.column(), control);
}

QVariant ZPControlListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kIDColumn:
        return tr("Controls");
    case kTypeColumn:
        return tr("Type");
    case kTextColumn:
        return tr("Text");
    default:
        return {};
    }
}

Qt::ItemFlags ZPControlListModel::flags(const QModelIndex& index) const {
    if (!controlAtIndex(index))
        return Qt::NoItemFlags;
    // No cell of the list is editable.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (document_->outlineViewShouldEditTableColumnItem(index.column(), controlAtIndex(index)))
        f |= Qt::ItemIsEditable;
    return f;
}
