// The column header of a list whose selection is whole rows. Qt's header repaints the
// columns a selection spans on every selection change, in case it highlights them; with
// whole rows that is every column, on every click in the canvas or the list. This one
// repaints only when it does highlight them, which a list's header does not.
#pragma once

#include <QHeaderView>

class QTreeView;

class ZPRowListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ZPRowListHeader(QWidget* parent = nullptr);

    // Puts such a header on `list` in place of its own, with its own's settings. Before the
    // list's columns are sized.
    static void install(QTreeView* list);

protected:
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
};
