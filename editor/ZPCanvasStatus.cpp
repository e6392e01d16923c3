/*
 * Keeps three permanent status bar fields current: the pointer position, the selection's frame or
 * count, and the zoom. The view's pointer signals write the pointer field directly. Zoom changes,
 * the layer's selection, control and move signals, and every pointer move all call refresh.
 * refresh rewrites the zoom and selection fields from the view's and layer's present state.
 */
#include "ZPCanvasStatus.h"

#include "ZPDialogEditLayer.h"
#include "ZPLayoutView.h"
#include "ZPStatusField.h"

#include <QStatusBar>

#include <cmath>

// Parented to the bar, as are the three fields.
ZPCanvasStatus::ZPCanvasStatus(ZPLayoutView* view, ZPDialogEditLayer* layer, QStatusBar* bar)
    : QObject(bar), view_(view), layer_(layer), pointer_(new ZPStatusField(bar)),
      selection_(new ZPStatusField(bar)), zoom_(new ZPStatusField(bar)) {
    pointer_->setObjectName(QStringLiteral("pointerStatus"));
    selection_->setObjectName(QStringLiteral("selectionStatus"));
    zoom_->setObjectName(QStringLiteral("zoomStatus"));
    // Permanent: the message line's messages never hide them.
    bar->addPermanentWidget(pointer_);
    bar->addPermanentWidget(selection_);
    bar->addPermanentWidget(zoom_);
    connect(view, &ZPLayoutView::pointerMoved, this, &ZPCanvasStatus::showPointer);
    // Leaving the canvas empties the pointer field instead of keeping the last position.
    connect(view, &ZPLayoutView::pointerLeft, this, [this] { pointer_->showText(QString()); });
    connect(view, &ZPLayoutView::zoomChanged, this, &ZPCanvasStatus::refresh);
    connect(layer, &ZPDialogEditLayer::selectionChanged, this, &ZPCanvasStatus::refresh);
    connect(layer, &ZPDialogEditLayer::controlsChanged, this, &ZPCanvasStatus::refresh);
    connect(layer, &ZPDialogEditLayer::controlsMoved, this, &ZPCanvasStatus::refresh);
    // Fills the fields once, before any signal arrives.
    refresh();
}

// The values are passed as doubles, so whole values show with no decimals and fractional ones keep
// theirs, e.g. 10.5.
QString ZPCanvasStatus::frameText(const ZPRect& frame) {
    return tr("X %1  Y %2  W %3  H %4")
        .arg(double(frame.x))
        .arg(double(frame.y))
        .arg(double(frame.width))
        .arg(double(frame.height));
}

QString ZPCanvasStatus::pointerText() const {
    return pointer_->text();
}

QString ZPCanvasStatus::selectionText() const {
    return selection_->text();
}

QString ZPCanvasStatus::zoomText() const {
    return zoom_->text();
}

void ZPCanvasStatus::showPointer(ZPPoint location) {
    // Flooring shows the unit the pointer is in: −0.5 shows as −1, not 0.
    pointer_->showText(tr("Pointer %1, %2")
                           .arg(std::floor(double(location.x)))
                           .arg(std::floor(double(location.y))));
    // During a drag the frame changes with the pointer, and after it the selection shows.
    refresh();
}

void ZPCanvasStatus::refresh() {
    // view_ is a QPointer, so it reads null once the view is destroyed; after that nothing is
    // updated.
    if (!view_)
        return;
    // Rounded to a whole percent: zoom 1.5 shows "150%", 0.333 shows "33%".
    zoom_->showText(tr("%1%").arg(std::lround(double(view_->zoom()) * 100.0)));
    // While a drag lasts, the frame being dragged: the moving selection's bounding box, or
    // the control being resized.
    if (view_->dragOperation() == ZPDragMove || view_->dragOperation() == ZPDragResize) {
        selection_->showText(frameText(view_->draggedFrame()));
        return;
    }
    const std::vector<ZPZervControl*>& selection = layer_->selection();
    if (selection.empty())
        selection_->showText(tr("No selection"));
    else if (selection.size() == 1)
        selection_->showText(frameText(selection.front()->frame()));
    else
        selection_->showText(tr("%n controls selected", nullptr, int(selection.size())));
}
