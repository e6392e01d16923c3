// The rows of the Problems list: one per problem of a dialog, the control it is about and
// what is wrong. Replaced as a whole after each check, which the view takes in one reset.
#pragma once

#include "ZPDialogProblems.h"

#include <QAbstractTableModel>

#include <vector>

class ZPProblemsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kControlColumn, kProblemColumn, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(std::vector<ZPDialogProblem> problems);
    const std::vector<ZPDialogProblem>& problems() const { return problems_; }
    // The problem of a row; null for an index that names none.
    const ZPDialogProblem* problemAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ZPDialogProblem> problems_;
};
