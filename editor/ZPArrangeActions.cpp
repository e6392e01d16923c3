// The View and Arrange menus and the contents windows' Arrange tool bar: the grid, its
// snapping and the smart guides (settings every document shares), the zoom of the
// current document's canvas, View ▸ Problems, and the Arrange commands on its selection.
#include "ZPZervDialogEditorApplicationController.h"

#include "ZPArrangeIcons.h"
#include "ZPCanvasSettings.h"
#include "ZPDocumentController.h"
#include "ZPFocusReturn.h"
#include "ZPToolFlow.h"
#include "ZPWorkspace.h"
#include "ZPZervDialogEditorDocument.h"

#include <QAction>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Yields null both for a null document and for a document of another kind, so each caller checks
// the result before use.
ZPZervDialogEditorDocument* dialogDocument(ZPDocument* document) {
    return dynamic_cast<ZPZervDialogEditorDocument*>(document);
}

// The commands in menu order; a null entry stands for a separator.
constexpr ZPArrangement kArrangements[] = {ZPArrangement::AlignLeftEdges,
                                           ZPArrangement::AlignRightEdges,
                                           ZPArrangement::AlignTopEdges,
                                           ZPArrangement::AlignBottomEdges,
                                           ZPArrangement::AlignHorizontalCentres,
                                           ZPArrangement::AlignVerticalCentres,
                                           ZPArrangement::DistributeHorizontally,
                                           ZPArrangement::DistributeVertically,
                                           ZPArrangement::MakeSameWidth,
                                           ZPArrangement::MakeSameHeight,
                                           ZPArrangement::MakeSameSize,
                                           ZPArrangement::CentreHorizontallyInDialog,
                                           ZPArrangement::CentreVerticallyInDialog};

// The reordering commands in menu order; no separator falls between them.
constexpr ZPOrderCommand kOrderCommands[] = {
    ZPOrderCommand::BringToFront, ZPOrderCommand::SendToBack, ZPOrderCommand::BringForward,
    ZPOrderCommand::SendBackward};

// Where the menu and the tool bar put a separator: before these.
bool startsGroup(ZPArrangement a) {
    // Splits the arrangements into four groups: the six alignments, the two distributions, the
    // three size commands and the two centrings.
    return a == ZPArrangement::DistributeHorizontally || a == ZPArrangement::MakeSameWidth ||
           a == ZPArrangement::CentreHorizontallyInDialog;
}

} // namespace

// Returns null until makeViewActions has filled order_. updateViewActions and addViewMenus use the
// result without a check, so makeViewActions must run before either of them.
QAction* ZPZervDialogEditorApplicationController::orderAction(ZPOrderCommand command) const {
    const auto found = order_.find(int(command));
    return found == order_.end() ? nullptr : found->second;
}

QAction* ZPZervDialogEditorApplicationController::arrangeAction(ZPArrangement arrangement) const {
    const auto found = arrange_.find(int(arrangement));
    return found == arrange_.end() ? nullptr : found->second;
}

void ZPZervDialogEditorApplicationController::makeViewActions() {
    ZPCanvasSettings& settings = ZPCanvasSettings::shared();
    // Binds a checkable action to a getter and setter of the shared settings, in both directions.
    // Toggling writes the setting, and any change of the settings re-reads it. Actions in every
    // window therefore stay in step. Because setChecked emits toggled only on a real change, this
    // does not loop.
    const auto toggle = [this](const QString& text, bool (ZPCanvasSettings::*get)() const,
                               void (ZPCanvasSettings::*set)(bool)) {
        auto* action = new QAction(text, this);
        action->setCheckable(true);
        action->setChecked((ZPCanvasSettings::shared().*get)());
        connect(action, &QAction::toggled, this,
                [set](bool on) { (ZPCanvasSettings::shared().*set)(on); });
        // Uses the action as the context object, so the connection ends when the action is
        // destroyed.
        connect(&ZPCanvasSettings::shared(), &ZPCanvasSettings::changed, action,
                [action, get] { action->setChecked((ZPCanvasSettings::shared().*get)()); });
        return action;
    };
    showGrid_ =
        toggle(tr("Show &Grid"), &ZPCanvasSettings::showsGrid, &ZPCanvasSettings::setShowsGrid);
    snapToGrid_ = toggle(tr("&Snap to Grid"), &ZPCanvasSettings::snapsToGrid,
                         &ZPCanvasSettings::setSnapsToGrid);
    smartGuides_ = toggle(tr("Smart G&uides"), &ZPCanvasSettings::usesSmartGuides,
                          &ZPCanvasSettings::setUsesSmartGuides);
    gridStep_ = new QAction(tr("Grid S&tep…"), this);
    // The lambda captures settings by reference, which is valid because it refers to the single
    // shared instance.
    connect(gridStep_, &QAction::triggered, this, [&settings] {
        bool ok = false;
        const ZPFocusReturn focusBack;
        // getInt offers only values from kMinimumGridStep to kMaximumGridStep, in steps of 1,
        // starting from the current step.
        const int step =
            QInputDialog::getInt(focusBack.window(), tr("Grid Step"),
                                 tr("Units between grid lines (%1 to %2):")
                                     .arg(ZPCanvasSettings::kMinimumGridStep)
                                     .arg(ZPCanvasSettings::kMaximumGridStep),
                                 settings.gridStep(), ZPCanvasSettings::kMinimumGridStep,
                                 ZPCanvasSettings::kMaximumGridStep, 1, &ok);
        // Cancelling leaves the grid step as it was.
        if (ok)
            settings.setGridStep(step);
    });

    zoomIn_ = makeDocumentAction(
        tr("Zoom &In"),
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        &ZPZervDialogEditorDocument::zoomIn);
    zoomOut_ = makeDocumentAction(tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                                  &ZPZervDialogEditorDocument::zoomOut);
    actualSize_ = makeDocumentAction(tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                     &ZPZervDialogEditorDocument::zoomToActualSize);
    // Zoom to Fit has no shortcut.
    zoomToFit_ = makeDocumentAction(tr("Zoom to &Fit"), {}, &ZPZervDialogEditorDocument::zoomToFit);
    showProblems_ = new QAction(tr("&Problems"), this);
    showProblems_->setCheckable(true);
    // Listens to triggered rather than toggled, because triggered fires only on the user's action.
    // The setChecked call in updateViewActions therefore never calls setProblemsShown back.
    connect(showProblems_, &QAction::triggered, this, [this](bool shown) {
        if (workspace_)
            workspace_->setProblemsShown(shown);
    });

    // Makes one action per arrangement and stores it under the enum's integer value. The current
    // document is looked up when the action fires, and the action does nothing when that document
    // is not a dialog document.
    for (const ZPArrangement a : kArrangements) {
        auto* action = new QAction(ZPArrangementIcon(a), ZPArrangementName(a), this);
        connect(action, &QAction::triggered, this, [this, a] {
            if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
                d->arrange(a);
        });
        arrange_.emplace(int(a), action);
    }
    // Ctrl+] and Ctrl+[ by the key; with Shift, keyboards that make the brace of the
    // bracket key report the brace.
    const auto orderKeys = [](ZPOrderCommand c) -> QList<QKeySequence> {
        switch (c) {
        case ZPOrderCommand::BringToFront:
            return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight)};
        case ZPOrderCommand::SendToBack:
            return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft)};
        case ZPOrderCommand::BringForward:
            return {QKeySequence(Qt::CTRL | Qt::Key_BracketRight)};
        case ZPOrderCommand::SendBackward:
            return {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)};
        }
        // Any value outside the four cases gets no shortcut.
        return {};
    };
    // Order actions act on whichever dialog document is current when they fire, like the
    // arrangement actions.
    for (const ZPOrderCommand c : kOrderCommands) {
        auto* action = new QAction(ZPOrderCommandName(c), this);
        action->setShortcuts(orderKeys(c));
        connect(action, &QAction::triggered, this, [this, c] {
            if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
                d->reorder(c);
        });
        order_.emplace(int(c), action);
    }
}

void ZPZervDialogEditorApplicationController::updateViewActions() {
    ZPZervDialogEditorDocument* d = dialogDocument(currentDocument());
    // Zoom and arrangement need a dialog document with a layout view.
    const bool canvas = d && d->layoutView();
    for (QAction* a : {zoomIn_, zoomOut_, actualSize_, zoomToFit_})
        a->setEnabled(canvas);
    for (const ZPArrangement a : kArrangements)
        arrangeAction(a)->setEnabled(canvas && d->canArrange(a));
    for (const ZPOrderCommand c : kOrderCommands)
        orderAction(c)->setEnabled(d && d->canReorder(c));
    // The list or its dock may have been closed by its own close button.
    showProblems_->setChecked(workspace_ && workspace_->problemsShown());
}

void ZPZervDialogEditorApplicationController::addViewMenus(QMenuBar* bar) {
    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addActions({showGrid_, gridStep_, snapToGrid_, smartGuides_});
    view->addSeparator();
    view->addActions({zoomIn_, zoomOut_, actualSize_, zoomToFit_});
    view->addSeparator();
    view->addAction(showProblems_);
    view->addSeparator();
    QMenu* layout = view->addMenu(tr("Window &Layout"));
    layout->addActions({separateWindows_, singleWindow_});
    // Both menus refresh every action's state just before they open, so a menu never shows stale
    // enabled or checked states.
    connect(view, &QMenu::aboutToShow, this,
            &ZPZervDialogEditorApplicationController::updateActions);

    QMenu* arrange = bar->addMenu(tr("&Arrange"));
    // Builds the menu from the same kArrangements order and the same startsGroup breaks as the
    // tool bar, so the two match.
    for (const ZPArrangement a : kArrangements) {
        if (startsGroup(a))
            arrange->addSeparator();
        arrange->addAction(arrangeAction(a));
    }
    arrange->addSeparator();
    for (const ZPOrderCommand c : kOrderCommands)
        arrange->addAction(orderAction(c));
    connect(arrange, &QMenu::aboutToShow, this,
            &ZPZervDialogEditorApplicationController::updateActions);
}

// Holds only the arrangement actions, not the order commands. These are the same QAction objects
// as in the menu, so the enabling done in updateViewActions covers both.
QToolBar* ZPZervDialogEditorApplicationController::makeArrangeToolBar(QMainWindow* window) {
    // Its buttons wrap into rows in a narrow window, instead of hiding behind an overflow
    // button or widening the window beyond the dialog.
    auto* bar = new ZPFlowToolBar(tr("Arrange"), window);
    bar->setObjectName(QStringLiteral("arrangeToolBar"));
    // It stays where it is: the window's content area is the dialog, and a tool bar that
    // moved or hid would change what the window's size means.
    bar->setMovable(false);
    bar->setFloatable(false);
    // Disables the bar's own view action, so it cannot be hidden from a tool bar context menu.
    bar->toggleViewAction()->setEnabled(false);
    bar->setIconSize(QSize(16, 16));
    // The flow gets the same 16×16 icon size as the bar, since the buttons are laid out by the
    // flow.
    bar->flow()->setIconSize(QSize(16, 16));
    for (const ZPArrangement a : kArrangements) {
        if (startsGroup(a))
            bar->flow()->startGroup();
        bar->flow()->addAction(arrangeAction(a));
    }
    return bar;
}
