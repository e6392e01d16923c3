// The hierarchy list's model: a flat list, one row per control in the file's order, served
// from the document's edit layer through the outline data-source operations below. It keeps
// only its row count, so that rows can be inserted and removed in runs after the document's
// list changed, and the views keep their selection and scroll position across changes.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <string_view>
#include <utility>
#include <vector>

class ZPDialogEditLayer;
class ZPObject;
class ZPZervControl;

// Text of a list row, by the kind of item.
QString ZPControlListText(const ZPObject* item);
// The first column's text of the control with item ID `id`.
QString ZPControlIDText(int id);

class ZPControlListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The columns: "Control ID: n", the type code, the text.
    enum Column { kIDColumn, kTypeColumn, kTextColumn, kColumnCount };
    // A text may be megabytes long, and views ask for a row's text several times: the
    // display role gives the text column's first kShownTextLength characters at most, more
    // than a row can show, and kWholeTextRole the whole text (for the search, and for a
    // row wider than those characters).
    enum Role { kWholeTextRole = Qt::UserRole + 1 };
    static constexpr qsizetype kShownTextLength = 16384;

    explicit ZPControlListModel(const ZPDialogEditLayer& layer, QObject* parent = nullptr);

    // The control list was replaced as a whole (a revert).
    void reload();
    // Controls were inserted at these positions (ascending, as they are now), or removed
    // from these positions (ascending, as they were).
    void insertControls(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    void removeControls(const std::vector<std::pair<size_t, ZPZervControl*>>& placed);
    // The row texts of these controls may have changed.
    void controlsChanged(const std::vector<ZPZervControl*>& controls);

    QModelIndex indexForControl(const ZPZervControl* control) const;
    ZPZervControl* controlAtIndex(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows are dragged to a new place in the list: the model only says where they were
    // dropped (rowsDropped); what moves is the selection, moved by whoever follows it.
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Outline data source: a flat list of the controls.
    int outlineViewNumberOfChildrenOfItem(const ZPObject* item) const;
    ZPZervControl* outlineViewChildOfItem(int index, const ZPObject* item) const;
    bool outlineViewIsItemExpandable(const ZPObject* item) const;
    QString outlineViewObjectValueForTableColumnByItem(int column, const ZPObject* item) const;
    bool outlineViewShouldEditTableColumnItem(int column, const ZPObject* item) const;

signals:
    // Rows of this list were dropped before `row` (the row count: at the end).
    void rowsDropped(int row);

private:
    // A row's text: line breaks show as spaces.
    static QString rowText(std::string_view utf8);
    // Its first kShownTextLength characters at most, decoded from the first bytes only.
    static QString shownText(std::string_view utf8);

    const ZPDialogEditLayer& layer_;
    // The rows the views know of; the document's list may be ahead while rows are being
    // inserted or removed.
    int rows_ = 0;
};
