/*
 * Builds a dialog document's two windows and wires them to its edit layer: a hierarchy window
 * around the control list pane, and a contents window around the canvas with its status line and
 * size grip. The constructor makes both windows, sizes and places them, then hands the canvas to
 * the canvas delegate, which from then on keeps the canvas's objects, size and selection in step
 * with the layer. The dialog's size goes both ways: a resized window or a grip drag becomes a
 * layer edit through resizeDialog, and the layer's dialogChanged and contentsReplaced signals size
 * the window again. The destructor takes this object off the notification center it observes.
 */
#include "ZPDialogDocumentWindows.h"

#include "ZPCanvasSettings.h"
#include "ZPCanvasStatus.h"
#include "ZPContentsWindow.h"
#include "ZPContextMenus.h"
#include "ZPControlListPane.h"
#include "ZPCurrentDocument.h"
#include "ZPDialogCanvasDelegate.h"
#include "ZPDialogEditLayer.h"
#include "ZPDialogSizeGrip.h"
#include "ZPLayoutView.h"
#include "ZPNotificationCenter.h"
#include "ZPWindowMenus.h"
#include "ZPWindowPlacement.h"
#include "ZPZervDialogDocument.h"
#include "ui_ZPDialogContents.h"
#include "ui_ZPDialogHeirarchy.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom levels Zoom In and Zoom Out step through.
constexpr std::array<float, 13> kZoomLevels{0.25f, 0.33f, 0.5f, 0.67f, 0.75f, 1.0f, 1.25f,
                                            1.5f,  2.0f,  3.0f, 4.0f,  6.0f,  8.0f};

} // namespace

// Moves `steps` levels in (positive) or out (negative) from `zoom`, and stops at either end of the
// table. A zoom between levels counts as its neighbour: from 0.8, one step in gives 1.0, and two
// steps out give 0.75 and then 0.67. The 0.1% margins treat a zoom within rounding of a level as
// that level, so a zoom of 1.0005 steps in to 1.25 and not to 1.0.
float ZPZoomLevelAfter(float zoom, int steps) {
    for (; steps > 0; --steps) {
        const auto next = std::find_if(kZoomLevels.begin(), kZoomLevels.end(),
                                       [zoom](float level) { return level > zoom * 1.001f; });
        // Past the last level, any steps left are dropped: from 8.0, Zoom In leaves 8.0.
        if (next == kZoomLevels.end())
            break;
        zoom = *next;
    }
    for (; steps < 0; ++steps) {
        const auto before = std::find_if(kZoomLevels.rbegin(), kZoomLevels.rend(),
                                         [zoom](float level) { return level < zoom * 0.999f; });
        if (before == kZoomLevels.rend())
            break;
        zoom = *before;
    }
    return zoom;
}

ZPDialogDocumentWindows::ZPDialogDocumentWindows(ZPDialogEditLayer& layer,
                                                 ZPDialogCanvasDelegate& canvasDelegate)
    : layer_(layer), canvasDelegate_(canvasDelegate) {
    makeHeirarchyWindow();
    makeContentsWindow();
    const ZPZervDialogDocument& model = layer_.model();
    // Goes through shownSize, so a dialog with no width or height still gets a usable area.
    contentsWindowSetContentSize(model.dialogFrame().size());
    placeWindows();
    // The canvas follows the layer from here on (its size, its objects, its selection).
    canvasDelegate_.setLayoutView(layoutView_);
    // The model's current controls are added once here. Later inserts, removals and reorders reach
    // the canvas through the layer signals that the delegate connected in setLayoutView.
    layoutView_->addObjects({model.controls().begin(), model.controls().end()});
    // Comes last because the selection observer is keyed to layoutView_, which must already exist.
    subscribe();
}

ZPDialogDocumentWindows::~ZPDialogDocumentWindows() {
    ZPNotificationCenter::defaultCenter().removeObserver(this);
}

void ZPDialogDocumentWindows::makeHeirarchyWindow() {
    auto* heirarchy = new QMainWindow;
    auto* listPane = new QWidget(heirarchy);
    Ui::ZPDialogHeirarchy heirarchyUi;
    heirarchyUi.setupUi(listPane);
    heirarchy->setCentralWidget(listPane);
    // The window takes the size the ui file gave the pane.
    heirarchy->resize(listPane->size());
    controlList_ = heirarchyUi.controlList;
    listPane_ = new ZPControlListPane(layer_, controlList_, heirarchyUi.searchField);
    ZPInstallWindowMenu(heirarchy);
    heirarchyWindow_ = heirarchy;
}

void ZPDialogDocumentWindows::makeContentsWindow() {
    auto* contents = new ZPContentsWindow;
    auto* canvas = new ZPLayoutView(contents);
    Ui::ZPDialogContents contentsUi;
    contentsUi.setupUi(canvas);
    contents->setCanvas(canvas);
    layoutView_ = canvas;
    canvas->setDelegate(&canvasDelegate_);
    contentsWindow_ = contents;
    ZPInstallWindowMenu(contents);
    canvasStatus_ = new ZPCanvasStatus(canvas, &layer_, contents->statusBar());
    sizeGrip_ = new ZPDialogSizeGrip(canvas);
    // The grip shows only while the contents window is embedded; setEmbedded turns it on.
    sizeGrip_->hide();
    // The grip passes its drag's serial, so all of one drag's resizes merge into a single Gesture
    // step.
    connect(
        sizeGrip_, &ZPDialogSizeGrip::resizeRequested, this,
        [this](QSize units, uint64_t drag) { resizeDialog(units, ZPEditMerge::Gesture, drag); });
    // Applied once now, and again each time the shared settings change.
    applyCanvasSettings();
    connect(&ZPCanvasSettings::shared(), &ZPCanvasSettings::changed, this,
            &ZPDialogDocumentWindows::applyCanvasSettings);
    connect(canvas, &ZPLayoutView::revealRequested, contents, &ZPContentsWindow::revealCanvasRect);
    connect(canvas, &ZPLayoutView::scrollRequested, contents, &ZPContentsWindow::scrollCanvasBy);
    // Around the pointer: the point under it stays under it.
    connect(canvas, &ZPLayoutView::zoomRequested, this,
            [this](int steps, QPointF at) { setZoom(ZPZoomLevelAfter(zoom(), steps), at); });
}

void ZPDialogDocumentWindows::placeWindows() {
    // The list at the left, the canvas beside it; each further document a step down
    // and to the right, so that no document hides another completely.
    static int opened = 0;
    // `opened` counts every document placed in this process and is never lowered when one closes,
    // so each new document takes the next step of the offset.
    const QRect area = ZPAvailableArea(*heirarchyWindow_);
    const ZPDocumentWindowFrames frames =
        ZPPlaceDocumentWindows(area, ZPWindowFrame(*heirarchyWindow_).size(),
                               ZPWindowFrame(*contentsWindow_).size(), opened++);
    ZPSetWindowFrame(*heirarchyWindow_, frames.heirarchy);
    ZPSetWindowFrame(*contentsWindow_, frames.contents);
}

void ZPDialogDocumentWindows::subscribe() {
    ZPNotificationCenter& center = ZPNotificationCenter::defaultCenter();
    // A null sender hears deletions from every canvas; objectWasDeleted finds the control by
    // address and ignores addresses the layer does not hold.
    center.addObserver(this, ZPLayoutViewDidDeleteObjectNotification, nullptr,
                       [this](const ZPNotification& note) { respondToObjectDeleted(note); });
    // This observer listens only to this document's canvas.
    center.addObserver(this, ZPLayoutViewSelectionDidChangeNotification, layoutView_.data(),
                       [this](const ZPNotification& note) { updateSelection(note.object); });
    connect(contentsWindow_, &ZPContentsWindow::contentSizeChanged, this,
            &ZPDialogDocumentWindows::dialogChangedSize);
    connect(listPane_, &ZPControlListPane::controlsPicked, this,
            &ZPDialogDocumentWindows::revealObjects);
    connect(layoutView_, &ZPLayoutView::contextMenuRequested, this,
            &ZPDialogDocumentWindows::showCanvasContextMenu);
    // By the time this signal arrives, the pane has made the row part of the selection, so the
    // menu always works on controls.
    connect(listPane_, &ZPControlListPane::contextMenuRequested, this, [this](QPoint screen) {
        ZPContextMenuRequest request;
        request.layer = &layer_;
        request.onControls = true;
        request.screen = screen;
        request.widget = controlList_;
        ZPShowContextMenu(request);
    });
    followEditLayer();
}

void ZPDialogDocumentWindows::followEditLayer() {
    // A document whose selection changes is the one being worked in.
    const auto makeCurrent = [this] { ZPCurrentDocument::shared().makeCurrent(&layer_); };
    connect(&layer_, &ZPDialogEditLayer::selectionChanged, this, makeCurrent);
    connect(&layer_, &ZPDialogEditLayer::dialogChanged, this,
            &ZPDialogDocumentWindows::showDialogSize);
    connect(&layer_, &ZPDialogEditLayer::contentsReplaced, this, [this, makeCurrent] {
        showDialogSize();
        makeCurrent();
    });
}

QWidget* ZPDialogDocumentWindows::heirarchyWindow() const {
    return heirarchyWindow_;
}

ZPContentsWindow* ZPDialogDocumentWindows::contentsWindow() const {
    return contentsWindow_;
}

QTreeView* ZPDialogDocumentWindows::controlList() const {
    return controlList_;
}

ZPLayoutView* ZPDialogDocumentWindows::layoutView() const {
    return layoutView_;
}

ZPControlListModel* ZPDialogDocumentWindows::listModel() const {
    return listPane_ ? listPane_->model() : nullptr;
}

// --- The contents window and the dialog's size ---

ZPSize ZPDialogDocumentWindows::shownSize(ZPSize size) const {
    // A dialog with no width or height (a file may say so) would give a canvas nothing
    // shows on: that extent shows the controls instead, and at least a usable area.
    constexpr float kUsableWidth = 240.0f;
    constexpr float kUsableHeight = 160.0f;
    // A side shorter than 1 counts as missing. For example, a 0×300 dialog whose controls reach
    // x=400 shows as 400×300, and with no controls it shows as 240×300.
    const bool wide = size.width >= 1.0f;
    const bool tall = size.height >= 1.0f;
    if (wide && tall)
        return size;
    float right = kUsableWidth;
    float bottom = kUsableHeight;
    for (const ZPZervControlRef& control : layer_.model().controls()) {
        const ZPRect frame = control->frame();
        right = std::max(right, ZPMaxX(frame));
        bottom = std::max(bottom, ZPMaxY(frame));
    }
    return ZPMakeSize(wide ? size.width : right, tall ? size.height : bottom);
}

void ZPDialogDocumentWindows::contentsWindowSetContentSize(ZPSize size) {
    if (contentsWindow_)
        contentsWindow_->setContentSize(shownSize(size));
}

void ZPDialogDocumentWindows::showDialogSize() {
    if (!contentsWindow_)
        return;
    // The canvas's integer size is compared with the wanted size truncated to whole units, so a
    // canvas of 400×300 matches a wanted 400.6×300 and the window is left alone.
    const QSize shown = contentsWindow_->canvas() ? contentsWindow_->canvas()->size() : QSize();
    const ZPSize wanted = shownSize(layer_.model().dialogFrame().size());
    if (shown != QSize(int(wanted.width), int(wanted.height)))
        contentsWindow_->setContentSize(wanted);
}

// Runs when the window's content size changes. If the layer refuses the new size, the window goes
// back to the stored dialog's size.
void ZPDialogDocumentWindows::dialogChangedSize() {
    if (!contentsWindow_)
        return;
    // Stored, an edge past the range would wrap around to the other end: the window
    // goes back.
    if (!resizeDialog(contentsWindow_->contentSize(), ZPEditMerge::WindowResize, 0))
        contentsWindowSetContentSize(layer_.model().dialogFrame().size());
}

// Keeps the dialog's origin and takes the new width and height. It returns false, after showing
// why, when an edge would leave the file's range. The merge mode and key decide which history step
// the change joins: the grip passes its drag serial, and a window resize passes 0.
bool ZPDialogDocumentWindows::resizeDialog(QSize size, ZPEditMerge merge, uint64_t key) {
    const ZPZervDialogDocument& model = layer_.model();
    const ZPRect d = model.dialogFrame();
    const ZPRect frame = ZPMakeRect(d.x, d.y, float(size.width()), float(size.height()));
    if (!ZPRectFitsBounds(frame)) {
        showRefusal(tr("The dialog cannot be that large: its right or bottom edge "
                       "would leave the range a dialog tag file can hold."));
        return false;
    }
    ZPDialogRecord record = model.dialog();
    record.set_bounds(ZPBoundsFromRect(frame));
    layer_.changeDialog(model.header(), record, tr("Resize Dialog"), merge, key);
    return true;
}

void ZPDialogDocumentWindows::setEmbedded(bool embedded) {
    if (contentsWindow_) {
        // The position is saved only on the change into embedded mode, so a repeated call does not
        // overwrite it. It is restored when the window stands alone again.
        if (embedded && !contentsWindow_->isEmbedded())
            standingPosition_ = contentsWindow_->pos();
        contentsWindow_->setEmbedded(embedded);
        if (!embedded)
            contentsWindow_->move(standingPosition_);
    }
    if (sizeGrip_)
        sizeGrip_->setVisible(embedded);
}

QWidget* ZPDialogDocumentWindows::takeListPane() {
    auto* heirarchy = qobject_cast<QMainWindow*>(heirarchyWindow_.data());
    // The caller takes the pane; restoreListPane puts it back only while the window has no central
    // widget, so a null pane or a second restore does nothing.
    return heirarchy ? heirarchy->takeCentralWidget() : nullptr;
}

void ZPDialogDocumentWindows::restoreListPane(QWidget* pane) {
    auto* heirarchy = qobject_cast<QMainWindow*>(heirarchyWindow_.data());
    if (heirarchy && pane && heirarchy->centralWidget() == nullptr) {
        heirarchy->setCentralWidget(pane);
        pane->show();
    }
}

void ZPDialogDocumentWindows::showStatusMessage(const QString& message) const {
    // The message clears itself after 10000 ms, which is 10 seconds.
    if (contentsWindow_)
        contentsWindow_->statusBar()->showMessage(message, 10000);
}

void ZPDialogDocumentWindows::showRefusal(const QString& message) const {
    if (contentsWindow_)
        contentsWindow_->showMessage(message);
}

// --- The canvas ---

void ZPDialogDocumentWindows::updateSelection(const void* sender) {
    // Only a selection change from this document's canvas makes the document current; the
    // notification's sender is compared by address.
    if (layoutView_ && sender == static_cast<const void*>(layoutView_.data()))
        ZPCurrentDocument::shared().makeCurrent(&layer_);
}

void ZPDialogDocumentWindows::showCanvasContextMenu(ZPPoint location, QPoint screen) {
    // A control not selected yet becomes the selection first, as a click would make it.
    ZPZervControl* control = layer_.controlAtAddress(layoutView_->objectAtPoint(location));
    if (control && !layer_.isSelected(control))
        layer_.setSelection({control});
    ZPContextMenuRequest request;
    request.layer = &layer_;
    request.onControls = control != nullptr;
    request.location = location;
    request.screen = screen;
    request.widget = layoutView_;
    ZPShowContextMenu(request);
}

void ZPDialogDocumentWindows::respondToObjectDeleted(const ZPNotification& notification) {
    canvasDelegate_.objectWasDeleted(notification.object);
}

void ZPDialogDocumentWindows::revealObjects(const std::vector<ZPObject*>& objects) {
    if (layoutView_)
        layoutView_->revealObjects(objects);
}

void ZPDialogDocumentWindows::applyCanvasSettings() {
    if (!layoutView_)
        return;
    const ZPCanvasSettings& settings = ZPCanvasSettings::shared();
    layoutView_->setShowsGrid(settings.showsGrid());
    layoutView_->setGridStep(float(settings.gridStep()));
    layoutView_->setSnapsToGrid(settings.snapsToGrid());
    layoutView_->setUsesSmartGuides(settings.usesSmartGuides());
}

float ZPDialogDocumentWindows::zoom() const {
    return layoutView_ ? layoutView_->zoom() : 1.0f;
}

void ZPDialogDocumentWindows::setZoom(float zoom, std::optional<QPointF> anchor) {
    if (!layoutView_ || !contentsWindow_)
        return;
    // The canvas may adjust the zoom it is asked for, so the window and the grip take back the
    // canvas's own value.
    layoutView_->setZoom(zoom);
    contentsWindow_->setZoom(layoutView_->zoom(), anchor);
    if (sizeGrip_)
        sizeGrip_->setZoom(layoutView_->zoom());
}

void ZPDialogDocumentWindows::zoomToFit() {
    if (!contentsWindow_)
        return;
    const ZPRect dialog = layer_.model().dialogFrame();
    const QSize shown = contentsWindow_->viewportSize();
    // Nothing happens when the dialog has no extent or the viewport is empty, since either would
    // make the ratio meaningless.
    if (!(dialog.width >= 1.0f && dialog.height >= 1.0f) || shown.isEmpty())
        return;
    // Whole percents, rounded down, so that the whole dialog shows.
    const double fit = std::min(double(shown.width()) / double(dialog.width),
                                double(shown.height()) / double(dialog.height));
    // For a viewport 500 wide and a dialog 300 wide (with height not limiting), fit is 1.6667, and
    // 166.67 floored gives a zoom of 1.66.
    setZoom(float(std::floor(fit * 100.0) / 100.0));
}
