#include "ZPControlListModel.h"

#include <QCoreApplication>
#include <QMimeData>

#include "ZPDialogEditLayer.h"
#include "ZPInspectorCodeText.h"
#include "ZPZervDialogDocument.h"

#include <algorithm>

QString ZPControlIDText(int id) {
    return QCoreApplication::translate("ZPControlListModel", "Control ID: %1").arg(id);
}

QString ZPControlListText(const ZPObject* item) {
    if (const auto* control = dynamic_cast<const ZPZervControl*>(item))
        return ZPControlIDText(control->itemID());
    if (const auto* document = dynamic_cast<const ZPZervDialogDocument*>(item)) {
        const std::optional<std::string> name = document->tagName();
        return QCoreApplication::translate("ZPControlListModel", "Dialog: %1")
            .arg(QString::fromStdString(name.value_or("")));
    }
    return QString();
}

ZPControlListModel::ZPControlListModel(const ZPDialogEditLayer& layer, QObject* parent)
    : QAbstractItemModel(parent), layer_(layer), rows_(outlineViewNumberOfChildrenOfItem(nullptr)) {
}

void ZPControlListModel::reload() {
    beginResetModel();
    rows_ = outlineViewNumberOfChildrenOfItem(nullptr);
    endResetModel();
}

namespace {

// Runs of consecutive positions, as (first, last).
std::vector<std::pair<int, int>>
runs(const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    std::vector<std::pair<int, int>> out;
    for (const auto& entry : placed) {
        const int row = int(entry.first);
        if (!out.empty() && out.back().second + 1 == row)
            out.back().second = row;
        else
            out.emplace_back(row, row);
    }
    return out;
}

} // namespace

void ZPControlListModel::insertControls(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // First to last: each run's positions are final once the runs before it are in.
    for (const auto& [first, last] : runs(placed)) {
        beginInsertRows(QModelIndex(), first, last);
        rows_ += last - first + 1;
        endInsertRows();
    }
}

void ZPControlListModel::removeControls(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // Last to first: the positions before each run are still the ones they were.
    const std::vector<std::pair<int, int>> spans = runs(placed);
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        beginRemoveRows(QModelIndex(), it->first, it->second);
        rows_ -= it->second - it->first + 1;
        endRemoveRows();
    }
}

void ZPControlListModel::controlsChanged(const std::vector<ZPZervControl*>& controls) {
    // One span for all of them: a drag of many controls is one signal, not one per row.
    int first = rows_, last = -1;
    for (const ZPZervControl* control : controls) {
        const QModelIndex i = indexForControl(control);
        if (i.isValid()) {
            first = std::min(first, i.row());
            last = std::max(last, i.row());
        }
    }
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, kColumnCount - 1), {Qt::DisplayRole});
}

QModelIndex ZPControlListModel::indexForControl(const ZPZervControl* control) const {
    const int64_t row = layer_.positionOf(control);
    return row < 0 || row >= rows_ ? QModelIndex() : createIndex(int(row), 0);
}

ZPZervControl* ZPControlListModel::controlAtIndex(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return outlineViewChildOfItem(index.row(), nullptr);
}

QModelIndex ZPControlListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column < 0 || column >= kColumnCount || row < 0 || row >= rows_)
        return {};
    return createIndex(row, column);
}

QModelIndex ZPControlListModel::parent(const QModelIndex&) const {
    return {};
}

int ZPControlListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return rows_;
    return outlineViewNumberOfChildrenOfItem(controlAtIndex(parent));
}

int ZPControlListModel::columnCount(const QModelIndex&) const {
    return kColumnCount;
}

bool ZPControlListModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return rowCount() > 0;
    return outlineViewIsItemExpandable(controlAtIndex(parent));
}

QVariant ZPControlListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != kWholeTextRole)
        return {};
    const ZPZervControl* control = controlAtIndex(index);
    if (!control)
        return {};
    if (role == Qt::DisplayRole && index.column() == kTextColumn)
        return shownText(control->stringView());
    return outlineViewObjectValueForTableColumnByItem(index.column(), control);
}

QVariant ZPControlListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kIDColumn:
        return tr("Controls");
    case kTypeColumn:
        return tr("Type");
    case kTextColumn:
        return tr("Text");
    default:
        return {};
    }
}

Qt::ItemFlags ZPControlListModel::flags(const QModelIndex& index) const {
    // Between rows is where dragged rows go.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (!controlAtIndex(index))
        return Qt::NoItemFlags;
    // No cell of the list is editable.
    Qt::ItemFlags f =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren | Qt::ItemIsDragEnabled;
    if (outlineViewShouldEditTableColumnItem(index.column(), controlAtIndex(index)))
        f |= Qt::ItemIsEditable;
    return f;
}

int ZPControlListModel::outlineViewNumberOfChildrenOfItem(const ZPObject* item) const {
    return item ? 0 : int(layer_.model().controls().size());
}

ZPZervControl* ZPControlListModel::outlineViewChildOfItem(int index, const ZPObject* item) const {
    const auto& controls = layer_.model().controls();
    if (item || index < 0 || size_t(index) >= controls.size())
        return nullptr;
    return controls[size_t(index)].get();
}

bool ZPControlListModel::outlineViewIsItemExpandable(const ZPObject* item) const {
    return dynamic_cast<const ZPZervDialogDocument*>(item) != nullptr;
}

QString ZPControlListModel::outlineViewObjectValueForTableColumnByItem(int column,
                                                                       const ZPObject* item) const {
    const auto* control = dynamic_cast<const ZPZervControl*>(item);
    if (!control || column == kIDColumn)
        return ZPControlListText(item);
    if (column == kTypeColumn)
        return ZPCodeText(control->tag());
    return rowText(control->stringView());
}

QString ZPControlListModel::rowText(std::string_view utf8) {
    // One line per row: line breaks of the text show as spaces. Replaced in the UTF-8
    // bytes, where they are single bytes, in one plain pass over a text that may be long.
    std::string text(utf8);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return QString::fromStdString(text);
}

QString ZPControlListModel::shownText(std::string_view utf8) {
    // A character takes at most four bytes; a few more keep the last one whole. Cut
    // before a continuation byte, so no character of the kept part is decoded from a
    // broken sequence.
    size_t end = std::min(utf8.size(), size_t(kShownTextLength) * 4 + 8);
    while (end < utf8.size() && end > 0 && (uint8_t(utf8[end]) & 0xC0) == 0x80)
        --end;
    QString text = rowText(utf8.substr(0, end));
    if (end < utf8.size() || text.size() > kShownTextLength) {
        // Decoded from more bytes than that many characters take: the part kept is a
        // prefix of the whole text's, a surrogate pair never split.
        qsizetype length = std::min(text.size(), kShownTextLength);
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        text.truncate(length);
    }
    return text;
}

bool ZPControlListModel::outlineViewShouldEditTableColumnItem(int, const ZPObject*) const {
    return false;
}

namespace {
// Rows of a list of controls being dragged; only this list takes them.
constexpr char kRowsMimeType[] = "application/x-zerv-dialog-editor-rows";
} // namespace

QStringList ZPControlListModel::mimeTypes() const {
    return {QLatin1String(kRowsMimeType)};
}

QMimeData* ZPControlListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Which document's list: a drop into another list is not a move within it.
    data->setData(QLatin1String(kRowsMimeType), QByteArray::number(quintptr(&layer_)));
    return data;
}

bool ZPControlListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                         const QModelIndex&) const {
    return action == Qt::MoveAction && data &&
           data->data(QLatin1String(kRowsMimeType)) == QByteArray::number(quintptr(&layer_));
}

bool ZPControlListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                      int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Onto a row: before it; past the last row or on nothing: at the end.
    int at = row;
    if (at < 0)
        at = parent.isValid() ? parent.row() : rows_;
    emit rowsDropped(std::clamp(at, 0, rows_));
    // The list's rows follow the document's new order; the view removes nothing.
    return false;
}
