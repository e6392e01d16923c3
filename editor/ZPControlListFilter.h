// What the list of controls shows while its search field holds text: the rows whose
// item ID, type code or text contains it (letter case aside), in the file's order.
#pragma once

#include <QSortFilterProxyModel>

class ZPControlListModel;

class ZPControlListFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ZPControlListFilter(ZPControlListModel* source, QObject* parent = nullptr);

    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ZPControlListModel* source_;
    QString searchText_;
};
