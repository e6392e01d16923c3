#include "ZPControlListTextDelegate.h"

#include "ZPControlListModel.h"
#include "ZPVisibleText.h"

#include <QTreeView>

#include <algorithm>

void ZPControlListTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                                const QModelIndex& index) const {
    ZPControlListCellDelegate::initStyleOption(option, index);
    // A size hint comes with no rectangle: the column's width is what shows.
    int width = option->rect.width();
    if (const auto* view = qobject_cast<const QTreeView*>(option->widget))
        width = std::max(width, view->columnWidth(index.column()));
    const QString shown = option->text;
    option->text = ZPVisibleText::elided(shown, width, option->font, option->widget);
    // The model gives a long text's first characters only: where they do not reach past
    // the column, the whole text decides the row.
    if (option->text.size() == shown.size() &&
        shown.size() >= ZPControlListModel::kShownTextLength - 1) {
        const QString whole = index.data(ZPControlListModel::kWholeTextRole).toString();
        if (whole.size() > shown.size())
            option->text = ZPVisibleText::elided(whole, width, option->font, option->widget);
    }
}
