// Draws the control list's text column. A row shows one line of a control's text, elided
// at the column's width; a text may be megabytes long, so the row is laid out from only
// as much of it as the column can show, which elides to exactly the same.
#pragma once

#include "ZPControlListCellDelegate.h"

class ZPControlListTextDelegate : public ZPControlListCellDelegate {
    Q_OBJECT
public:
    using ZPControlListCellDelegate::ZPControlListCellDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
