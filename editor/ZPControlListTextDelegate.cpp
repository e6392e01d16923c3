#include "ZPControlListTextDelegate.h"

#include "ZPVisibleText.h"

#include <QTreeView>

#include <algorithm>

void ZPControlListTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                                const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A size hint comes with no rectangle: the column's width is what shows.
    int width = option->rect.width();
    if (const auto* view = qobject_cast<const QTreeView*>(option->widget))
        width = std::max(width, view->columnWidth(index.column()));
    option->text = ZPVisibleText::elided(option->text, width, option->font, option->widget);
}
