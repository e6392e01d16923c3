// The document's windows: making them, and keeping the canvas, the list and the
// inspector in step with the edit layer.
#include "ZPZervDialogEditorDocument.h"

#include "ZPCanvasSettings.h"
#include "ZPCanvasStatus.h"
#include "ZPContentsWindow.h"
#include "ZPControlListFilter.h"
#include "ZPControlListModel.h"
#include "ZPControlListTextDelegate.h"
#include "ZPDocumentController.h"
#include "ZPInspector.h"
#include "ZPLayoutView.h"
#include "ZPNotificationCenter.h"
#include "ZPWindowController.h"
#include "ZPWindowMenus.h"
#include "ui_ZPDialogContents.h"
#include "ui_ZPDialogHeirarchy.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <unordered_set>

QWidget* ZPZervDialogEditorDocument::heirarchyWindow() const {
    return heirarchyWindow_;
}

// Builds both windows of a document and wires them to each other and to the edit layer. The order
// matters: the list's model exists before the list shows it, the canvas exists before the canvas
// delegate is told of it, sizes are set before placeWindows reads the list window's width, and
// subscribe runs last because its observers use layoutView_, controlList_ and contentsWindow_.
void ZPZervDialogEditorDocument::makeWindowControllers() {
    // The hierarchy window: the list of controls.
    auto* heirarchy = new QMainWindow;
    auto* listPane = new QWidget(heirarchy);
    Ui::ZPDialogHeirarchy heirarchyUi;
    heirarchyUi.setupUi(listPane);
    heirarchy->setCentralWidget(listPane);
    heirarchy->resize(listPane->size());
    controlList_ = heirarchyUi.controlList;
    // The model reads the edit layer, and the filter wraps the model; the list starts out showing
    // the bare model, and filterList swaps in the filter only while a search is on.
    listModel_ = new ZPControlListModel(*editLayer_, controlList_);
    listFilter_ = new ZPControlListFilter(listModel_, controlList_);
    controlList_->setModel(listModel_);
    controlList_->setColumnWidth(ZPControlListModel::kIDColumn, 130);
    controlList_->setColumnWidth(ZPControlListModel::kTypeColumn, 60);
    controlList_->setItemDelegateForColumn(ZPControlListModel::kTextColumn,
                                           new ZPControlListTextDelegate(controlList_));
    // Each keystroke in the search field re-filters the list through updateList.
    connect(heirarchyUi.searchField, &QLineEdit::textChanged, this,
            &ZPZervDialogEditorDocument::filterList);
    heirarchyWindow_ = heirarchy;

    // The contents window: the canvas at the dialog's size.
    auto* contents = new ZPContentsWindow;
    auto* canvas = new ZPLayoutView(contents);
    Ui::ZPDialogContents contentsUi;
    contentsUi.setupUi(canvas);
    contents->setCanvas(canvas);
    layoutView_ = canvas;
    // Both directions are set: the delegate learns the view, and the view learns the delegate.
    canvasDelegate_->setLayoutView(canvas);
    layoutView_->setDelegate(canvasDelegate_.get());
    contentsWindow_ = contents;

    ZPInstallWindowMenu(contents);
    ZPInstallWindowMenu(heirarchy);
    canvasStatus_ = new ZPCanvasStatus(canvas, editLayer_, contents->statusBar());
    // The current settings are applied now, and again each time the shared settings change.
    applyCanvasSettings();
    connect(&ZPCanvasSettings::shared(), &ZPCanvasSettings::changed, this,
            &ZPZervDialogEditorDocument::applyCanvasSettings);
    connect(canvas, &ZPLayoutView::revealRequested, contents, &ZPContentsWindow::revealCanvasRect);
    connect(canvas, &ZPLayoutView::scrollRequested, contents, &ZPContentsWindow::scrollCanvasBy);
    // Around the pointer: the point under it stays under it.
    connect(canvas, &ZPLayoutView::zoomRequested, this,
            [this](int steps, QPointF at) { setZoom(ZPZoomLevelAfter(zoom(), steps), at); });

    addWindowController(std::make_unique<ZPWindowController>(contents));
    // The list window's controller gets a title suffix, so its window can be told apart from the
    // canvas window of the same document.
    addWindowController(std::make_unique<ZPWindowController>(heirarchy, tr(" — Controls")));

    // The window takes its size from shownSize of the dialog's frame, while the canvas itself
    // takes the dialog's own size.
    contentsWindow_->setContentSize(shownSize(dialogFrame().size()));
    layoutView_->setCanvasSize(dialogFrame().size());
    placeWindows(heirarchy, contents);
    // Every control of the dialog goes onto the canvas once, before any edit-layer signal can
    // insert or remove one.
    layoutView_->addObjects({controls().begin(), controls().end()});
    subscribe();
}

// Places the windows from a counter that all documents share. With step = 28 × (opened % 8), the
// third document (opened = 2) gets step 56 and its list at the screen area's top-left plus (72,
// 72). The ninth document gets step 0 again, and its canvas lands at the list's x plus the list's
// width plus 16.
void ZPZervDialogEditorDocument::placeWindows(QWidget* heirarchy, QWidget* contents) {
    // The list at the left, the canvas beside it; each further document a step down
    // and to the right, so that no document hides another completely.
    static int opened = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 × 768 area at the origin stands in.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int step = 28 * (opened++ % 8);
    const QPoint origin = area.topLeft() + QPoint(16 + step, 16 + step);
    heirarchy->move(origin);
    contents->move(origin + QPoint(heirarchy->width() + 16, 0));
}

// Sets up three routes: notifications from the layout view (deletions, and selection changes sent
// by this document's canvas only), the list's selection model, and the edit layer's signals. A
// change in the contents window's size goes to dialogChangedSize.
void ZPZervDialogEditorDocument::subscribe() {
    ZPNotificationCenter& center = ZPNotificationCenter::defaultCenter();
    center.addObserver(this, ZPLayoutViewDidDeleteObjectNotification, nullptr,
                       [this](const ZPNotification& note) { respondToObjectDeleted(note); });
    center.addObserver(this, ZPLayoutViewSelectionDidChangeNotification, layoutView_.data(),
                       [this](const ZPNotification& note) { updateSelection(note.object); });
    followListSelection();
    connect(contentsWindow_, &ZPContentsWindow::contentSizeChanged, this,
            &ZPZervDialogEditorDocument::dialogChangedSize);
    followEditLayer();
}

// Each of the edit layer's six signals goes to one handler here, which brings the canvas, the list
// and the inspector up to date.
void ZPZervDialogEditorDocument::followEditLayer() {
    ZPDialogEditLayer* layer = editLayer_;
    connect(layer, &ZPDialogEditLayer::controlsInserted, this,
            &ZPZervDialogEditorDocument::controlsWereInserted);
    connect(layer, &ZPDialogEditLayer::controlsRemoved, this,
            &ZPZervDialogEditorDocument::controlsWereRemoved);
    connect(layer, &ZPDialogEditLayer::controlsChanged, this,
            &ZPZervDialogEditorDocument::controlsWereChanged);
    connect(layer, &ZPDialogEditLayer::controlsMoved, this,
            &ZPZervDialogEditorDocument::controlsWereMoved);
    connect(layer, &ZPDialogEditLayer::dialogChanged, this,
            &ZPZervDialogEditorDocument::dialogWasChanged);
    connect(layer, &ZPDialogEditLayer::selectionChanged, this,
            &ZPZervDialogEditorDocument::selectionWasChanged);
}

// --- The views follow the layer ---

void ZPZervDialogEditorDocument::controlsWereInserted(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // The canvas may already be gone, so it is checked, while the list model goes through
    // updateList's own check. Each control is handed over as a shared pointer from
    // shared_from_this, so it must already be owned by one, paired with its position.
    if (layoutView_) {
        std::vector<std::pair<size_t, std::shared_ptr<ZPObject>>> objects;
        objects.reserve(placed.size());
        for (const auto& [position, control] : placed)
            objects.emplace_back(position, control->shared_from_this());
        layoutView_->insertObjectsAtIndexes(objects);
    }
    // Done inside updateList, so the list's own selection signals during the change are not taken
    // as the user's choice.
    updateList([&] { listModel_->insertControls(placed); });
}

void ZPZervDialogEditorDocument::controlsWereRemoved(
    const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
    // Notes whether the inspected object is among the removed controls, comparing by address only.
    // If it is, the inspector falls back to the document (self()) once the views have let go of
    // the controls.
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    const ZPObject* inspected = inspector.inspectedObject().get();
    std::vector<ZPObject*> objects;
    objects.reserve(placed.size());
    bool inspectedGone = false;
    for (const auto& entry : placed) {
        objects.push_back(entry.second);
        inspectedGone = inspectedGone || entry.second == inspected;
    }
    if (layoutView_)
        layoutView_->removeObjects(objects);
    updateList([&] { listModel_->removeControls(placed); });
    if (inspectedGone)
        inspector.setInspectedObject(self(), editLayer_);
}

// Every changed control has its frame pushed to the canvas, but the inspector refreshes only when
// one of them is the inspected object.
void ZPZervDialogEditorDocument::controlsWereChanged(const std::vector<ZPZervControl*>& controls) {
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    const ZPObject* inspected = inspector.inspectedObject().get();
    bool inspectedChanged = false;
    for (ZPZervControl* control : controls) {
        if (layoutView_)
            layoutView_->noteObjectChangedFrame(control, control->frame());
        inspectedChanged = inspectedChanged || control == inspected;
    }
    updateList([&] { listModel_->controlsChanged(controls); });
    if (inspectedChanged)
        inspector.refresh();
}

void ZPZervDialogEditorDocument::controlsWereMoved(const std::vector<ZPZervControl*>& controls,
                                                   int32_t dx, int32_t dy) {
    // The list shows no places: only the canvas and an inspected control follow.
    if (layoutView_)
        layoutView_->noteObjectsMovedBy({controls.begin(), controls.end()}, float(dx), float(dy));
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    const ZPObject* inspected = inspector.inspectedObject().get();
    // A moved control refreshes the inspector only when it is the inspected one; a null inspected
    // object skips the search.
    if (inspected && std::find(controls.begin(), controls.end(), inspected) != controls.end())
        inspector.refresh();
}

// The canvas always takes the dialog's size. The window is resized only when the canvas widget's
// current size differs from the wanted size truncated to int: a wanted 400.6 × 300 is compared as
// 400 × 300. With no canvas widget, the invalid QSize never matches, so the size is set.
void ZPZervDialogEditorDocument::dialogWasChanged() {
    if (layoutView_)
        layoutView_->setCanvasSize(dialogFrame().size());
    if (contentsWindow_) {
        const QSize shown = contentsWindow_->canvas() ? contentsWindow_->canvas()->size() : QSize();
        const ZPSize wanted = shownSize(dialogFrame().size());
        if (shown != QSize(int(wanted.width), int(wanted.height)))
            contentsWindow_->setContentSize(wanted);
    }
    if (inspectorShowsThisDocument())
        ZPInspector::defaultInspector()->refresh();
}

// The new selection reaches the canvas, then the list, then the inspector.
void ZPZervDialogEditorDocument::selectionWasChanged() {
    if (layoutView_) {
        const std::vector<ZPZervControl*>& selection = editLayer_->selection();
        layoutView_->setSelectedObjects({selection.begin(), selection.end()});
    }
    showSelectionInList();
    inspectSelection();
}

// Exactly one selected control is inspected itself. With none or several selected, the document is
// inspected instead, but only once the windows exist.
void ZPZervDialogEditorDocument::inspectSelection() {
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    const std::vector<ZPZervControl*>& selection = editLayer_->selection();
    if (selection.size() == 1)
        inspector.setInspectedObject(selection.front()->shared_from_this(), editLayer_);
    else if (controlList_) // the windows are made: this document is being worked in
        inspector.setInspectedObject(self(), editLayer_);
}

// --- The user's selection, from the canvas or the list ---

void ZPZervDialogEditorDocument::updateSelection(const void* sender) {
    // Does nothing until both views exist. The sender tells the canvas from the list by address
    // alone.
    if (!layoutView_ || !controlList_)
        return;
    if (sender == static_cast<const void*>(layoutView_.data())) {
        std::vector<ZPZervControl*> selection;
        // Each selected canvas object is mapped back to its control through its address.
        for (ZPObject* object : layoutView_->selectedObjects())
            selection.push_back(editLayer_->controlAtAddress(object));
        editLayer_->setSelection(selection);
        // The same selection again (a click on the one selected control) still shows it.
        inspectSelection();
    } else if (sender == static_cast<const void*>(controlList_.data())) {
        takeListSelection();
    }
}

// Has to run again whenever the list gets a new model, since setModel gives the view a new
// selection model; filterList does this.
void ZPZervDialogEditorDocument::followListSelection() {
    connect(controlList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateSelection(controlList_.data()); });
}

ZPZervControl* ZPZervDialogEditorDocument::controlAtListRow(int row) const {
    // The row is taken in whatever model the list shows now, and is mapped back to the source
    // model only while the filter is in use.
    const QModelIndex shown = controlList_->model()->index(row, 0);
    return listModel_->controlAtIndex(listFilter_->isSearching() ? listFilter_->mapToSource(shown)
                                                                 : shown);
}

// Returns an invalid index for a control the search hides, so callers check isValid.
QModelIndex ZPZervDialogEditorDocument::listIndexForControl(const ZPZervControl* control) const {
    const QModelIndex source = listModel_->indexForControl(control);
    return listFilter_->isSearching() ? listFilter_->mapFromSource(source) : source;
}

// updatingList_ blocks takeListSelection while the list changes underneath it. Only the outermost
// call clears the flag, so a nested call, such as one made from a change's own signals, leaves it
// set. When a search was on before or after the change, rows may have moved or appeared, so the
// document's selection is shown in the list again.
void ZPZervDialogEditorDocument::updateList(const std::function<void()>& change) {
    if (!listModel_)
        return;
    const bool searched = listFilter_->isSearching();
    const bool outer = !updatingList_;
    updatingList_ = true;
    change();
    if (outer)
        updatingList_ = false;
    if (searched || listFilter_->isSearching())
        showSelectionInList();
}

void ZPZervDialogEditorDocument::filterList(const QString& text) {
    // The rows the search hides leave the list's selection, not the document's.
    updateList([&] {
        // Going from "a" to "ab" keeps the search on and the model the same, so the early return
        // below leaves the view alone. Only turning the search on or off swaps the model.
        listFilter_->setSearchText(text);
        QAbstractItemModel* shown = listFilter_->isSearching()
                                        ? static_cast<QAbstractItemModel*>(listFilter_)
                                        : static_cast<QAbstractItemModel*>(listModel_);
        if (controlList_->model() == shown)
            return;
        // The list shows the filter only while a search is on; its columns stay as the
        // user left them, and the selection model of the other model goes with it.
        const QByteArray columns = controlList_->header()->saveState();
        QItemSelectionModel* old = controlList_->selectionModel();
        controlList_->setModel(shown);
        // setModel leaves the old selection model alive, so it is deleted here; the new one is
        // followed again just below.
        delete old;
        controlList_->header()->restoreState(columns);
        followListSelection();
    });
}

// Rebuilds the document's selection from the list. Ranges are sorted by top row, so inList runs in
// list order, and a control met twice is kept once. Controls already selected in the document keep
// their order, and new ones follow in list order. For a document selection of [C, A] and list rows
// A, B, C, the selection becomes [C, A, B], and only B is revealed on the canvas.
void ZPZervDialogEditorDocument::takeListSelection() {
    if (updatingList_)
        return;
    std::vector<ZPZervControl*> inList;
    std::unordered_set<const ZPZervControl*> listed;
    const QItemSelection ranges = controlList_->selectionModel()->selection();
    std::vector<std::pair<int, int>> rows;
    for (const QItemSelectionRange& range : ranges)
        rows.emplace_back(range.top(), range.bottom());
    std::sort(rows.begin(), rows.end());
    for (const auto& [top, bottom] : rows) {
        for (int row = top; row <= bottom; ++row) {
            ZPZervControl* control = controlAtListRow(row);
            if (control && listed.insert(control).second)
                inList.push_back(control);
        }
    }
    std::vector<ZPZervControl*> selection;
    selection.reserve(inList.size());
    for (ZPZervControl* control : editLayer_->selection()) {
        if (listed.count(control))
            selection.push_back(control);
    }
    std::vector<ZPObject*> added;
    for (ZPZervControl* control : inList) {
        if (!editLayer_->isSelected(control)) {
            selection.push_back(control);
            added.push_back(control);
        }
    }
    editLayer_->setSelection(selection);
    // What the user picked in the list is shown on the canvas, scrolled to if need be.
    if (layoutView_)
        layoutView_->revealObjects(added);
}

// The list keeps its own selection only when it differs, and sets it with the guard raised so the
// signal that follows is not taken back as a user choice.
void ZPZervDialogEditorDocument::showSelectionInList() {
    if (!controlList_ || !listModel_)
        return;
    // The rows as the list shows them (a search may hide some), in runs: one range per
    // run, so a selection of every row is one range.
    std::vector<int> rows;
    rows.reserve(editLayer_->selection().size());
    for (ZPZervControl* control : editLayer_->selection()) {
        const QModelIndex shown = listIndexForControl(control);
        if (shown.isValid())
            rows.push_back(shown.row());
    }
    std::sort(rows.begin(), rows.end());
    QItemSelection shown;
    // Groups sorted rows into runs: rows 2, 3, 4, 7 give the range of rows 2–4 and the range of
    // row 7 alone, each across every column.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        shown.select(controlList_->model()->index(rows[i], 0),
                     controlList_->model()->index(rows[j], ZPControlListModel::kColumnCount - 1));
        i = j + 1;
    }
    QItemSelectionModel* model = controlList_->selectionModel();
    const bool outer = !updatingList_;
    updatingList_ = true;
    if (model->selection() != shown)
        model->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const std::vector<ZPZervControl*>& ordered = editLayer_->selection();
    if (!ordered.empty()) {
        const QModelIndex last = listIndexForControl(ordered.back());
        if (last.isValid()) {
            // The current row is set to the control selected last, without touching the selection,
            // and the list scrolls to it.
            model->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
            controlList_->scrollTo(last);
        }
    }
    if (outer)
        updatingList_ = false;
}
