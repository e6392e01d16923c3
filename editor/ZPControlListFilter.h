// What the list of controls shows while its search field holds text: the rows whose
// item ID, type code or text contains it (letter case aside), in the file's order.
// Without a search it lets go of the list model: a filter redoes its whole mapping for
// every run of rows inserted or removed, which only a search is worth.
#pragma once

#include <QSortFilterProxyModel>

class ZPControlListModel;

class ZPControlListFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ZPControlListFilter(ZPControlListModel* source, QObject* parent = nullptr);

    // Takes the list model as its source for a search, lets go of it for none.
    void setSearchText(const QString& text);
    bool isSearching() const { return !searchText_.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ZPControlListModel* source_;
    QString searchText_;
};
