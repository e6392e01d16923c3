#include "ZPControlListFilter.h"

#include "ZPControlListModel.h"
#include "ZPZervControl.h"

ZPControlListFilter::ZPControlListFilter(ZPControlListModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    // Rows are added, removed and changed while a search is on: they are filtered as they
    // come, and never sorted, so the list keeps the file's order.
    setDynamicSortFilter(true);
}

void ZPControlListFilter::setSearchText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == searchText_)
        return;
    searchText_ = trimmed;
    if (searchText_.isEmpty()) {
        setSourceModel(nullptr);
        return;
    }
    if (sourceModel() != source_)
        setSourceModel(source_);
    else
        invalidateRowsFilter();
}

bool ZPControlListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (searchText_.isEmpty())
        return true;
    const QModelIndex row = source_->index(sourceRow, ZPControlListModel::kIDColumn, sourceParent);
    const ZPZervControl* control = source_->controlAtIndex(row);
    if (!control)
        return false;
    // The ID as a number, not the row's "Control ID:" words, which every row has.
    if (QString::number(control->itemID()).contains(searchText_))
        return true;
    for (const int column : {ZPControlListModel::kTypeColumn, ZPControlListModel::kTextColumn}) {
        if (row.siblingAtColumn(column)
                .data(ZPControlListModel::kWholeTextRole)
                .toString()
                .contains(searchText_, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
