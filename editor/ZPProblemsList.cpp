/*
 * Keeps the Problems list on the current document's edit layer. Any change to that layer's model
 * marks the rows stale. The rows are then recomputed once per event-loop pass while the list is
 * visible, or at the next show while it is hidden. Activating a row looks its control up again,
 * selects it and reveals it in that document's windows.
 */
#include "ZPProblemsList.h"

#include "ZPCurrentDocument.h"
#include "ZPDialogDocumentWindows.h"
#include "ZPDialogEditLayer.h"
#include "ZPDocumentController.h"
#include "ZPProblemsListModel.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Scans every open document for the one owning this layer; null when none does.
ZPDialogDocumentWindows* windowsOf(const ZPDialogEditLayer* layer) {
    for (const auto& d : ZPDocumentController::sharedDocumentController().documents()) {
        auto* document = dynamic_cast<ZPZervDialogEditorDocument*>(d.get());
        if (document && document->editLayer() == layer)
            return document->windows();
    }
    return nullptr;
}

} // namespace

ZPProblemsList::ZPProblemsList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("problemsList"));
    setWindowTitle(tr("Problems"));
    summary_ = new QLabel(this);
    model_ = new ZPProblemsListModel(this);
    view_ = new QTreeView(this);
    view_->setAccessibleName(tr("Problems"));
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true); // a dialog may have tens of thousands of problems
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->header()->setStretchLastSection(true);
    view_->header()->resizeSection(ZPProblemsListModel::kControlColumn, 170);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(summary_);
    layout->addWidget(view_);
    resize(520, 260);

    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    // A zero-interval single shot folds all the change signals of one event-loop pass into a
    // single check.
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &ZPProblemsList::check);
    // A click goes to the control, as does Return on a row.
    connect(view_, &QAbstractItemView::clicked, this, &ZPProblemsList::goToProblem);
    connect(view_, &QAbstractItemView::activated, this, &ZPProblemsList::goToProblem);

    ZPCurrentDocument& current = ZPCurrentDocument::shared();
    connect(&current, &ZPCurrentDocument::currentChanged, this, &ZPProblemsList::follow);
    // The rows are cleared as soon as the shown document closes.
    connect(&current, &ZPCurrentDocument::documentClosed, this, [this](ZPDialogEditLayer* layer) {
        if (layer == layer_)
            follow(nullptr);
    });
    follow(current.editLayer());
}

ZPProblemsList::~ZPProblemsList() = default;

ZPDialogEditLayer* ZPProblemsList::editLayer() const {
    return layer_;
}

void ZPProblemsList::follow(ZPDialogEditLayer* layer) {
    // Following the same layer again returns early, so its signals are not connected twice. Null
    // always goes on, which refreshes the "no dialog" summary.
    if (layer && layer == layer_)
        return;
    if (layer_)
        disconnect(layer_, nullptr, this, nullptr);
    layer_ = layer;
    if (layer) {
        // Every change of the model, not the selection.
        const auto changed = [this] { scheduleCheck(); };
        connect(layer, &ZPDialogEditLayer::controlsInserted, this, changed);
        connect(layer, &ZPDialogEditLayer::controlsRemoved, this, changed);
        connect(layer, &ZPDialogEditLayer::controlsChanged, this, changed);
        connect(layer, &ZPDialogEditLayer::controlsMoved, this, changed);
        connect(layer, &ZPDialogEditLayer::dialogChanged, this, changed);
        connect(layer, &ZPDialogEditLayer::contentsReplaced, this, changed);
        // A layer destroyed without a documentClosed signal still clears the list.
        connect(layer, &QObject::destroyed, this, [this] { follow(nullptr); });
    }
    // Another document's rows must not stay on show.
    stale_ = true;
    // When visible, the check runs at once rather than deferred, so switching documents never
    // shows the old rows.
    if (isVisible())
        check();
}

void ZPProblemsList::scheduleCheck() {
    stale_ = true;
    if (isVisible())
        pending_->start();
}

void ZPProblemsList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        check();
}

void ZPProblemsList::check() {
    // Stops the pending timer, because this check covers whatever it was scheduled for.
    pending_->stop();
    stale_ = false;
    // Without a layer, the model is emptied.
    model_->setProblems(layer_ ? ZPDialogProblems(layer_->model())
                               : std::vector<ZPDialogProblem>());
    const int count = model_->rowCount();
    summary_->setText(!layer_      ? tr("No dialog is being worked on.")
                      : count == 0 ? tr("No problems found.")
                      : count == 1 ? tr("1 problem a game would show:")
                                   : tr("%1 problems a game would show:").arg(count));
}

void ZPProblemsList::goToProblem(const QModelIndex& index) {
    const ZPDialogProblem* problem = model_->problemAt(index);
    // Rows not tied to a control, such as problems of the dialog as a whole, lead nowhere.
    if (!problem || !problem->ofControl || !layer_)
        return;
    // Found by its address, never reached through it: the control may be gone since.
    const int64_t position = layer_->positionOf(problem->control);
    // A negative position means the control is no longer in the model.
    if (position < 0)
        return;
    ZPZervControl* control = layer_->model().controls()[size_t(position)].get();
    layer_->setSelection({control});
    // The control is selected even when no document windows are found to scroll.
    if (ZPDialogDocumentWindows* windows = windowsOf(layer_))
        windows->revealObjects({control});
}
