/*
 * Wires a tree view and a search field to a document's edit layer. Layer signals drive the list
 * model's row inserts, removals and resets. Selection flows both ways between the view's selection
 * model and the layer, and updating_ keeps selections made here from echoing back into the layer.
 * While a search is on, the view shows the filter instead of the model, so row lookups go through
 * controlAtListRow and listIndexForControl to map between the two.
 */
#include "ZPControlListPane.h"

#include "ZPControlListCellDelegate.h"
#include "ZPControlListFilter.h"
#include "ZPControlListModel.h"
#include "ZPControlListTextDelegate.h"
#include "ZPControlOrder.h"
#include "ZPDialogEditLayer.h"
#include "ZPRowListHeader.h"
#include "ZPZervDialogDocument.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>
#include <unordered_set>

namespace {

// Wide enough for the widest ID in the user's language ("Control ID" is a longer word in
// some), so that no row's number is cut off.
int idColumnWidth(const QTreeView& list) {
    // Measured on a negative five-digit ID, then given a floor of 130 pixels and 12 pixels of
    // padding.
    const QString widest = ZPControlIDText(-32768);
    const int indent = list.rootIsDecorated() ? list.indentation() : 0;
    return std::max(130, list.fontMetrics().horizontalAdvance(widest) + indent + 12);
}

} // namespace

ZPControlListPane::ZPControlListPane(ZPDialogEditLayer& layer, QTreeView* list, QLineEdit* search)
    : QObject(list), layer_(layer), list_(list), model_(new ZPControlListModel(layer, list)),
      filter_(new ZPControlListFilter(model_, list)) {
    ZPRowListHeader::install(list);
    // The view starts on the unfiltered model; filterList swaps in the filter only while a search
    // is on.
    list->setModel(model_);
    list->setColumnWidth(ZPControlListModel::kIDColumn, idColumnWidth(*list));
    list->setColumnWidth(ZPControlListModel::kTypeColumn, 60);
    // This delegate serves every column except the text column, which gets its own below.
    list->setItemDelegate(new ZPControlListCellDelegate(list));
    list->setItemDelegateForColumn(ZPControlListModel::kTextColumn,
                                   new ZPControlListTextDelegate(list));
    connect(search, &QLineEdit::textChanged, this, &ZPControlListPane::filterList);
    // Rows dragged to a new place move the selected controls there, as one step.
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    // The model reports only the drop row; moveSelectionTo turns it into a reorder of the layer's
    // selection.
    connect(model_, &ZPControlListModel::rowsDropped, this, &ZPControlListPane::moveSelectionTo);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &ZPControlListPane::showContextMenu);
    // Connected after setModel, because followListSelection needs the selection model that belongs
    // to the current model.
    followListSelection();
    followEditLayer();
}

void ZPControlListPane::followEditLayer() {
    connect(&layer_, &ZPDialogEditLayer::controlsInserted, this,
            [this](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
                // Each change runs inside updateList, so selection signals the model raises are
                // not taken as the user's picks.
                updateList([&] { model_->insertControls(placed); });
            });
    connect(&layer_, &ZPDialogEditLayer::controlsRemoved, this,
            [this](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
                updateList([&] { model_->removeControls(placed); });
            });
    // The list shows no places: a move changes none of its rows.
    connect(&layer_, &ZPDialogEditLayer::controlsChanged, this,
            [this](const std::vector<ZPZervControl*>& controls) {
                updateList([&] { model_->controlsChanged(controls); });
            });
    connect(&layer_, &ZPDialogEditLayer::controlsReordered, this,
            [this](const std::vector<std::pair<size_t, ZPZervControl*>>& from,
                   const std::vector<std::pair<size_t, ZPZervControl*>>& to) {
                updateList([&] {
                    // Removal uses the old positions and insertion the new ones, in the ascending
                    // orders each expects; the selection is shown again afterwards because its
                    // rows moved.
                    model_->removeControls(from);
                    model_->insertControls(to);
                });
                showSelectionInList();
            });
    connect(&layer_, &ZPDialogEditLayer::selectionChanged, this,
            &ZPControlListPane::showSelectionInList);
    // A reset drops the view's selection, so it is rebuilt from the layer.
    connect(&layer_, &ZPDialogEditLayer::contentsReplaced, this, [this] {
        updateList([this] { model_->reload(); });
        showSelectionInList();
    });
}

void ZPControlListPane::followListSelection() {
    // Must be connected again whenever the view gets a new model, because setModel gives it a new
    // selection model.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZPControlListPane::takeListSelection);
}

ZPZervControl* ZPControlListPane::controlAtListRow(int row) const {
    const QModelIndex shown = list_->model()->index(row, 0);
    // During a search the view's rows are filter rows, so they are mapped back to model rows.
    return model_->controlAtIndex(filter_->isSearching() ? filter_->mapToSource(shown) : shown);
}

QModelIndex ZPControlListPane::listIndexForControl(const ZPZervControl* control) const {
    const QModelIndex source = model_->indexForControl(control);
    return filter_->isSearching() ? filter_->mapFromSource(source) : source;
}

void ZPControlListPane::updateList(const std::function<void()>& change) {
    if (!model_)
        return;
    const bool searched = filter_->isSearching();
    // Only the outermost call clears updating_, so nested updates stay guarded until it returns.
    const bool outer = !updating_;
    updating_ = true;
    change();
    if (outer)
        updating_ = false;
    // A search in effect before or after the change may have hidden or revealed selected rows, so
    // the view's selection is rebuilt from the layer.
    if (searched || filter_->isSearching())
        showSelectionInList();
}

void ZPControlListPane::filterList(const QString& text) {
    // The rows the search hides leave the list's selection, not the document's.
    updateList([&] {
        filter_->setSearchText(text);
        QAbstractItemModel* shown = filter_->isSearching()
                                        ? static_cast<QAbstractItemModel*>(filter_)
                                        : static_cast<QAbstractItemModel*>(model_);
        // The view already shows the right model; the filter has refiltered itself, so there is
        // nothing to swap.
        if (list_->model() == shown)
            return;
        // The list shows the filter only while a search is on; its columns stay as the
        // user left them, and the selection model of the other model goes with it.
        const QByteArray columns = list_->header()->saveState();
        QItemSelectionModel* old = list_->selectionModel();
        list_->setModel(shown);
        // setModel leaves the old selection model alive, so it is deleted here.
        delete old;
        // Restoring the saved header state keeps the user's column widths across the swap.
        list_->header()->restoreState(columns);
        followListSelection();
        // Rows are dragged to a new place only in the whole list, where a place is a place.
        list_->setDragEnabled(shown == model_);
    });
}

void ZPControlListPane::takeListSelection() {
    // Selections this pane made itself are ignored, so the layer is never set from its own echo.
    if (updating_)
        return;
    std::vector<ZPZervControl*> inList;
    std::unordered_set<const ZPZervControl*> listed;
    const QItemSelection ranges = list_->selectionModel()->selection();
    std::vector<std::pair<int, int>> rows;
    for (const QItemSelectionRange& range : ranges)
        rows.emplace_back(range.top(), range.bottom());
    // Sorting the ranges collects controls in list order; `listed` drops controls reached twice
    // through overlapping ranges.
    std::sort(rows.begin(), rows.end());
    for (const auto& [top, bottom] : rows) {
        for (int row = top; row <= bottom; ++row) {
            ZPZervControl* control = controlAtListRow(row);
            if (control && listed.insert(control).second)
                inList.push_back(control);
        }
    }
    std::vector<ZPZervControl*> selection;
    selection.reserve(inList.size());
    // Controls already selected keep their place in the layer's order, and new picks follow in
    // list order; for example, layer [C, A] with rows A, B, C selected gives [C, A, B], with only
    // B reported as added.
    for (ZPZervControl* control : layer_.selection()) {
        if (listed.count(control))
            selection.push_back(control);
    }
    std::vector<ZPObject*> added;
    for (ZPZervControl* control : inList) {
        if (!layer_.isSelected(control)) {
            selection.push_back(control);
            added.push_back(control);
        }
    }
    layer_.setSelection(selection);
    // What the user picked in the list is shown on the canvas, scrolled to if need be.
    emit controlsPicked(added);
}

void ZPControlListPane::showSelectionInList() {
    if (!list_ || !model_)
        return;
    // The rows as the list shows them (a search may hide some), in runs: one range per
    // run, so a selection of every row is one range.
    std::vector<int> rows;
    rows.reserve(layer_.selection().size());
    for (ZPZervControl* control : layer_.selection()) {
        const QModelIndex shown = listIndexForControl(control);
        if (shown.isValid())
            rows.push_back(shown.row());
    }
    std::sort(rows.begin(), rows.end());
    QItemSelection shown;
    // Consecutive rows merge into one range across all columns; for example, rows 2, 3, 4, 7 give
    // ranges 2–4 and 7–7.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        shown.select(list_->model()->index(rows[i], 0),
                     list_->model()->index(rows[j], ZPControlListModel::kColumnCount - 1));
        i = j + 1;
    }
    QItemSelectionModel* model = list_->selectionModel();
    const bool outer = !updating_;
    updating_ = true;
    // Selecting only when the selection differs avoids a selectionChanged signal when nothing
    // changed.
    if (model->selection() != shown)
        model->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const std::vector<ZPZervControl*>& ordered = layer_.selection();
    if (!ordered.empty()) {
        const QModelIndex last = listIndexForControl(ordered.back());
        if (last.isValid()) {
            // The last control in the layer's selection order becomes current without changing the
            // selection, and is scrolled into view.
            model->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
            list_->scrollTo(last);
        }
    }
    if (outer)
        updating_ = false;
}

void ZPControlListPane::moveSelectionTo(int row) {
    const auto& list = layer_.model().controls();
    // One flag per position in the document's list marks the selected controls; the loop below
    // reads back old positions in their new order.
    std::vector<bool> selected(list.size(), false);
    for (const ZPZervControl* control : layer_.selection()) {
        const int64_t position = layer_.positionOf(control);
        if (position >= 0)
            selected[size_t(position)] = true;
    }
    std::vector<ZPZervControl*> order;
    order.reserve(list.size());
    // A negative row is treated as 0.
    for (size_t old : ZPOrderWithSelectionAt(size_t(std::max(row, 0)), selected))
        order.push_back(list[old].get());
    // A single reorder call, so the whole move is one step.
    layer_.reorderControls(order, tr("Move in List"));
}

void ZPControlListPane::showContextMenu(QPoint position) {
    // The row under the pointer, or (from the keyboard) the current row.
    QModelIndex row = list_->indexAt(position);
    if (!row.isValid())
        row = list_->currentIndex();
    // Opening the menu on an unselected row makes that row the only selection, because the menu
    // acts on the selection.
    if (ZPZervControl* control = row.isValid() ? controlAtListRow(row.row()) : nullptr) {
        if (!layer_.isSelected(control))
            layer_.setSelection({control});
        // When no row is under the pointer, as from the keyboard, the menu opens at the centre of
        // the current row.
        if (!list_->indexAt(position).isValid())
            position = list_->visualRect(row).center();
    }
    // With nothing selected, no menu is shown.
    if (layer_.selection().empty())
        return;
    // The position is in viewport coordinates, as an item view's customContextMenuRequested gives
    // it, so it is mapped from the viewport.
    emit contextMenuRequested(list_->viewport()->mapToGlobal(position));
}
