// The hierarchy window's list of controls: serves the list from the edit layer through the
// list model, narrows it by the search field, and keeps the list's selection and the
// layer's one selection in step. It follows the layer's signals itself.
#pragma once

#include "ZPObject.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class QTreeView;
class ZPControlListFilter;
class ZPControlListModel;
class ZPDialogEditLayer;
class ZPZervControl;

class ZPControlListPane : public QObject {
    Q_OBJECT
public:
    // Fills `list` and follows `search`; lives as long as the list.
    ZPControlListPane(ZPDialogEditLayer& layer, QTreeView* list, QLineEdit* search);

    ZPControlListModel* model() const { return model_; }

signals:
    // The user selected these controls in the list in addition to what was selected.
    void controlsPicked(const std::vector<ZPObject*>& controls);
    // The user asked for the context menu of the selected controls (the row asked about
    // made part of the selection), to be shown at `screen`.
    void contextMenuRequested(QPoint screen);

private:
    void followEditLayer();
    void followListSelection();
    // The list's selection as the layer's: what stays selected keeps its place, rows the
    // user added follow in list order.
    void takeListSelection();
    void showSelectionInList();
    // The list's rows as it shows them (through the search's filter while one is on): the
    // control of a row, the row of a control (invalid when the search hides it).
    ZPZervControl* controlAtListRow(int row) const;
    QModelIndex listIndexForControl(const ZPZervControl* control) const;
    void filterList(const QString& text);
    void showContextMenu(QPoint position);
    // The selected controls, in list order, to just before row `row` of the whole list.
    void moveSelectionTo(int row);
    // Runs `change` of the list's rows as the program's, then shows the selection again
    // where a search may have shown or hidden rows.
    void updateList(const std::function<void()>& change);

    ZPDialogEditLayer& layer_;
    QPointer<QTreeView> list_;
    ZPControlListModel* model_;
    // What the list shows of the model: the rows the search field lets through.
    ZPControlListFilter* filter_;
    // Set while the list's rows or selection change by the program (a search, the
    // document's changes, showing the document's selection): the list's selection then
    // changes with them, which is not the user selecting.
    bool updating_ = false;
};
