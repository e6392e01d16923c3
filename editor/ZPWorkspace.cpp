/*
 * Switches the editor between separate windows for each document and a single ZPWorkspaceWindow.
 * That window holds each document's contents window as a tab, with its list pane beside it, and
 * puts the inspector panel and the problems list in docks. The arrangement, the single window's
 * geometry and dock state, and the separate inspector's geometry are stored in QSettings. The
 * constructor restores the arrangement, setArrangement moves every open editor document into the
 * window or out of it, and the destructor saves. The current tab decides the current document
 * through followCurrentPage. While it lives, the workspace is the current ZPDocumentWindowHost.
 */
#include "ZPWorkspace.h"

#include "ZPContentsWindow.h"
#include "ZPCurrentDocument.h"
#include "ZPDialogDocumentWindows.h"
#include "ZPDocumentController.h"
#include "ZPInspector.h"
#include "ZPProblemsList.h"
#include "ZPWindowPlacement.h"
#include "ZPWorkspaceWindow.h"
#include "ZPZervDialogEditorDocument.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

namespace {

// The arrangement is stored as the string "single" or "separate".
constexpr char kArrangementKey[] = "workspace/arrangement";
constexpr char kSingleGeometryKey[] = "workspace/singleWindowGeometry";
constexpr char kSingleStateKey[] = "workspace/singleWindowState";
constexpr char kInspectorGeometryKey[] = "workspace/separateInspectorGeometry";

std::vector<ZPZervDialogEditorDocument*> openDocuments() {
    std::vector<ZPZervDialogEditorDocument*> open;
    for (const auto& d : ZPDocumentController::sharedDocumentController().documents()) {
        // Open documents that are not editor documents are skipped.
        if (auto* document = dynamic_cast<ZPZervDialogEditorDocument*>(d.get()))
            open.push_back(document);
    }
    return open;
}

// Sizes and moves `window` into the free area of its screen: a size remembered at another
// scale factor or on a larger screen would leave part of it out of reach.
void keepOnScreen(QWidget* window) {
    const QRect area = ZPAvailableArea(*window);
    // When no screen area is known, the window stays as it was restored.
    if (!area.isEmpty())
        ZPSetWindowFrame(*window, ZPFitIntoArea(ZPWindowFrame(*window), area));
}

} // namespace

ZPWorkspace::ZPWorkspace(Chrome chrome, QObject* parent)
    : QObject(parent), chrome_(std::move(chrome)) {
    // Cleared again in the destructor, but only while this workspace is still the current host.
    ZPDocumentWindowHost::setCurrent(this);
    problems_ = new ZPProblemsList;
    undockProblems();
    // Any other stored value, or none, leaves the arrangement as initialised, with no single
    // window made.
    if (QSettings().value(kArrangementKey).toString() == QLatin1String("single")) {
        arrangement_ = ZPWindowArrangement::SingleWindow;
        makeWindow();
    }
}

ZPWorkspace::~ZPWorkspace() {
    if (ZPDocumentWindowHost::current() == this)
        ZPDocumentWindowHost::setCurrent(nullptr);
    // The inspector's geometry is saved only while the separate arrangement holds.
    if (arrangement_ == ZPWindowArrangement::SeparateWindows)
        rememberInspector();
    if (window_) {
        rememberLayout();
        // The pages go back to their documents, the panel to the inspector.
        delete window_.data();
    }
    // problems_ was made with no parent, so the workspace deletes it itself.
    delete problems_;
}

void ZPWorkspace::makeWindow() {
    window_ = new ZPWorkspaceWindow;
    // Either chrome callback may be missing; the window then has no such bar.
    if (chrome_.menuBar)
        window_->setMenuBar(chrome_.menuBar(window_));
    if (chrome_.arrangeToolBar)
        window_->addToolBar(chrome_.arrangeToolBar(window_));
    // The docks come back from the View menu once closed.
    if (QMenu* view = window_->menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"))) {
        view->addSeparator();
        view->addAction(window_->controlsDock()->toggleViewAction());
        view->addAction(window_->inspectorDock()->toggleViewAction());
    }
    const QSettings settings;
    window_->restoreGeometry(settings.value(kSingleGeometryKey).toByteArray());
    window_->restoreState(settings.value(kSingleStateKey).toByteArray());
    // Runs after restoring, because the saved geometry may come from another screen.
    keepOnScreen(window_);

    ZPInspector& inspector = *ZPInspector::defaultInspector();
    inspector.setPanelMenuBarShown(false);
    // Flags and position are kept here, so that setArrangement can give the panel back its own
    // window.
    panelFlags_ = inspector.panel()->windowFlags();
    panelPosition_ = inspector.panel()->pos();
    window_->setInspectorPanel(inspector.panel());
    dockProblems();

    // Changing tabs keeps the current document in step.
    connect(window_, &ZPWorkspaceWindow::currentPageChanged, this, &ZPWorkspace::followCurrentPage);
    connect(window_, &ZPWorkspaceWindow::pageCloseRequested, this, [this](QWidget* page) {
        if (ZPZervDialogEditorDocument* document = documentOfPage(page))
            ZPDocumentController::sharedDocumentController().closeDocument(document);
    });
    // Closing the single window asks to quit the application.
    connect(window_, &ZPWorkspaceWindow::closeRequested, this, &ZPWorkspace::quitRequested);
}

void ZPWorkspace::rememberLayout() const {
    if (!window_)
        return;
    QSettings settings;
    settings.setValue(kSingleGeometryKey, window_->saveGeometry());
    settings.setValue(kSingleStateKey, window_->saveState());
}

QByteArray ZPWorkspace::rememberedInspectorGeometry() const {
    return QSettings().value(kInspectorGeometryKey).toByteArray();
}

void ZPWorkspace::rememberInspector() const {
    QWidget* panel = ZPInspector::defaultInspector()->panel();
    // Saved only while the panel is a shown window of its own, not while it sits in the dock.
    if (panel->isWindow() && panel->isVisible())
        QSettings().setValue(kInspectorGeometryKey, panel->saveGeometry());
}

void ZPWorkspace::setArrangement(ZPWindowArrangement arrangement) {
    // The same arrangement writes no settings and emits no signal.
    if (arrangement == arrangement_)
        return;
    // Saved before the panel moves into the dock, while it is still its own window.
    if (arrangement_ == ZPWindowArrangement::SeparateWindows)
        rememberInspector();
    QSettings().setValue(kArrangementKey, arrangement == ZPWindowArrangement::SingleWindow
                                              ? QStringLiteral("single")
                                              : QStringLiteral("separate"));
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    // The current document is captured before the windows move, so that it can be shown again
    // afterwards.
    auto* current = dynamic_cast<ZPZervDialogEditorDocument*>(documents.currentDocument());
    ZPInspector& inspector = *ZPInspector::defaultInspector();
    // Set before the documents move, because showDocument below checks the arrangement first.
    arrangement_ = arrangement;
    if (arrangement == ZPWindowArrangement::SingleWindow) {
        makeWindow();
        for (ZPZervDialogEditorDocument* document : openDocuments()) {
            // Their own windows close; what they showed moves into the tab and the dock.
            for (QWidget* w :
                 {document->heirarchyWindow(), static_cast<QWidget*>(document->contentsWindow())}) {
                if (w)
                    w->hide();
            }
            // embed skips a document that already has a tab.
            embed(document);
        }
        window_->show();
        // showDocument selects the tab and makes its document current.
        if (current)
            showDocument(current);
    } else {
        // Saved before the window is deleted below.
        rememberLayout();
        // Each page goes back to its document before the window holding it is deleted.
        for (ZPZervDialogEditorDocument* document : openDocuments())
            release(document);
        // Back to a window of its own, as it was before.
        if (QWidget* panel = window_->takeInspectorPanel()) {
            panel->setWindowFlags(panelFlags_);
            panel->move(panelPosition_);
        }
        inspector.setPanelMenuBarShown(true);
        undockProblems();
        delete window_.data();
        for (ZPZervDialogEditorDocument* document : openDocuments())
            document->showWindows();
        // Shown once more after the others, so that its windows are the last ones shown.
        if (current)
            current->showWindows();
        inspector.showWindow();
    }
    emit arrangementChanged(arrangement);
}

void ZPWorkspace::adopt(ZPZervDialogEditorDocument* document) {
    if (arrangement_ == ZPWindowArrangement::SingleWindow)
        embed(document);
}

void ZPWorkspace::embed(ZPZervDialogEditorDocument* document) {
    ZPDialogDocumentWindows* windows = document->windows();
    // A document that already has a tab is left alone, so calling embed again is harmless.
    if (!window_ || !windows || window_->tabs()->indexOf(windows->contentsWindow()) >= 0)
        return;
    windows->setEmbedded(true);
    window_->addPage(windows->contentsWindow(), windows->takeListPane());
}

void ZPWorkspace::release(ZPZervDialogEditorDocument* document) {
    ZPDialogDocumentWindows* windows = document->windows();
    if (!window_ || !windows)
        return;
    // The list pane is fetched before removePage, so that the document can take it back.
    QWidget* list = window_->listOf(windows->contentsWindow());
    window_->removePage(windows->contentsWindow());
    windows->restoreListPane(list);
    windows->setEmbedded(false);
}

bool ZPWorkspace::showDocument(ZPZervDialogEditorDocument* document) {
    if (arrangement_ != ZPWindowArrangement::SingleWindow || !window_)
        return false;
    embed(document);
    if (ZPDialogDocumentWindows* windows = document->windows())
        window_->showPage(windows->contentsWindow());
    window_->show();
    // Leaves the minimised state, which show() alone does not.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    // Brings the document controller in line with the tab now shown.
    followCurrentPage(window_->currentPage());
    return true;
}

bool ZPWorkspace::showInspector() {
    if (arrangement_ != ZPWindowArrangement::SingleWindow || !window_)
        return false;
    window_->show();
    window_->inspectorDock()->show();
    window_->inspectorDock()->raise();
    window_->raise();
    window_->activateWindow();
    return true;
}

ZPWorkspaceWindow* ZPWorkspace::window() const {
    return window_;
}

ZPZervDialogEditorDocument* ZPWorkspace::currentDocument() const {
    return window_ ? documentOfPage(window_->currentPage()) : nullptr;
}

ZPZervDialogEditorDocument* ZPWorkspace::documentOfPage(const QWidget* page) const {
    if (!page)
        return nullptr;
    // Returns null for a page that belongs to no open editor document.
    for (ZPZervDialogEditorDocument* document : openDocuments()) {
        if (document->contentsWindow() == page)
            return document;
    }
    return nullptr;
}

void ZPWorkspace::followCurrentPage(QWidget* page) {
    ZPZervDialogEditorDocument* document = documentOfPage(page);
    if (document) {
        // The tab the user turned to is the document worked in: the menus, the list and
        // the inspector follow it.
        ZPDocumentController::sharedDocumentController().setCurrentDocument(document);
        ZPCurrentDocument::shared().makeCurrent(document->editLayer());
    }
    // Emitted even when the page has no document, so listeners can react to an empty tab set.
    emit currentDocumentChanged();
}
