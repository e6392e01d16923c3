/*
 * Holds the problems of one check in a vector that is replaced as a whole inside a model reset. It
 * serves a flat two-column table: the subject text in the control column, the message in the
 * problem column, and the full text as the tooltip of either.
 */
#include "ZPProblemsListModel.h"

#include "ZPDialogProblemTexts.h"

void ZPProblemsListModel::setProblems(std::vector<ZPDialogProblem> problems) {
    // After the reset, any pointer earlier returned by problemAt no longer points into this
    // vector.
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
}

const ZPDialogProblem* ZPProblemsListModel::problemAt(const QModelIndex& index) const {
    // Accepts only an index of this model whose row is in range, so an index from another model or
    // kept from before a reset gives null.
    if (!index.isValid() || index.model() != this || index.row() < 0 ||
        size_t(index.row()) >= problems_.size())
        return nullptr;
    return &problems_[size_t(index.row())];
}

int ZPProblemsListModel::rowCount(const QModelIndex& parent) const {
    // A dialog has at most 32,767 controls, each with a handful of problems: within int.
    return parent.isValid() ? 0 : int(problems_.size());
}

int ZPProblemsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ZPProblemsListModel::data(const QModelIndex& index, int role) const {
    const ZPDialogProblem* problem = problemAt(index);
    // Roles other than display and tooltip yield no data.
    if (!problem || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (role == Qt::ToolTipRole)
        return ZPDialogProblemText(*problem);
    return index.column() == kControlColumn ? ZPDialogProblemSubject(*problem)
                                            : ZPDialogProblemMessage(*problem);
}

// There are only column titles; rows have no header.
QVariant ZPProblemsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == kControlColumn ? tr("Control") : tr("Problem");
}
