/*
 * Sets up the application around the shared document controller: how documents are made and which
 * files it offers, then every menu action, created once. Every window, and the inspector's panel,
 * gets a menu bar of its own built from those same QAction objects, so enabling or disabling an
 * action shows in every menu at once. Changes to the set of documents, to the clipboard and to the
 * focused window lead to updateActions and followActiveDocument. Document commands act on
 * currentDocument() at the moment they are triggered, not on the document they were made for.
 */
#include "ZPZervDialogEditorApplicationController.h"

#include "ZPAboutText.h"
#include "ZPContentsWindow.h"
#include "ZPContextMenus.h"
#include "ZPCurrentDocument.h"
#include "ZPDocumentController.h"
#include "ZPFocusReturn.h"
#include "ZPInspector.h"
#include "ZPInspectorWindow.h"
#include "ZPKeyboardShortcuts.h"
#include "ZPRecentMenuTitles.h"
#include "ZPTagFile.h"
#include "ZPWindowListMenu.h"
#include "ZPWindowMenus.h"
#include "ZPWorkspace.h"
#include "ZPZervDialogEditorDocument.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <QWindow>

ZPZervDialogEditorApplicationController::ZPZervDialogEditorApplicationController() {
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    // Every new or opened document is a ZPZervDialogEditorDocument.
    documents.setDocumentFactory([] { return std::make_shared<ZPZervDialogEditorDocument>(); });
    // Hands the document controller a way to commit the inspector's pending field edit.
    documents.commitEditing = [] { ZPInspector::defaultInspector()->commitEditing(); };
    // The names the examples have; a file of any name opens all the same.
    documents.fileTypeFilters = {tr("Dialog tag files (*.zerv *.zrv2)"), tr("All Files (*)")};
    // The inspector carries the menu bar, File ▸ Open included: the program stays while it
    // is shown, with or without documents. As a tool window it would not count.
    ZPInspector::defaultInspector()->panel()->setAttribute(Qt::WA_QuitOnClose);
    // The actions must exist before any menu bar is built, by the installer below or for the
    // inspector's panel.
    makeActions();
    // Each window handed to ZPInstallWindowMenu gets a menu bar of its own, and a contents window
    // also gets the Arrange tool bar.
    ZPSetWindowMenuInstaller([this](QMainWindow* window) {
        window->setMenuBar(makeMenuBar(window));
        if (auto* contents = qobject_cast<ZPContentsWindow*>(window))
            contents->addToolBar(makeArrangeToolBar(contents));
    });
    // Each time the set of documents changes, every open document is passed to watchDocument
    // again, and the actions are re-enabled to match.
    connect(&documents, &ZPDocumentController::documentsChanged, this, [this, &documents] {
        for (const auto& d : documents.documents())
            watchDocument(d.get());
        updateActions();
    });
    // The Edit actions are checked again whenever the clipboard's contents change.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &ZPZervDialogEditorApplicationController::updateEditActions);
    connect(qApp, &QApplication::focusWindowChanged, this, [this] {
        followActiveDocument();
        updateActions();
    });
    ZPInspector::defaultInspector()->setPanelMenuBar(makeMenuBar(nullptr));
    makeWorkspace();
    installContextMenus();
    updateActions();
}

// Unregisters both providers, so no later window or context menu calls into a destroyed
// controller.
ZPZervDialogEditorApplicationController::~ZPZervDialogEditorApplicationController() {
    ZPSetWindowMenuInstaller(nullptr);
    ZPSetContextMenuProvider(nullptr);
}

void ZPZervDialogEditorApplicationController::applicationDidFinishLaunching() {
    showInspector();
}

void ZPZervDialogEditorApplicationController::showInspector() {
    // A workspace that shows the inspector itself settles the matter. Otherwise the panel is
    // placed only on its first showing, from the workspace's remembered geometry when there is a
    // workspace.
    if (workspace_ && workspace_->showInspector())
        return;
    QWidget* panel = ZPInspector::defaultInspector()->panel();
    if (!inspectorPlaced_) {
        // First showing: beside the document windows, clear of the canvas.
        inspectorPlaced_ = true;
        ZPPlaceInspectorBesideDocuments(
            *panel, workspace_ ? workspace_->rememberedInspectorGeometry() : QByteArray());
    }
    ZPInspector::defaultInspector()->showWindow();
}

ZPDocument* ZPZervDialogEditorApplicationController::activeDocument() const {
    return ZPDocumentController::sharedDocumentController().documentForWindow(
        QApplication::activeWindow());
}

void ZPZervDialogEditorApplicationController::followActiveDocument() {
    // The document whose window the user turned to is the one being worked in: the
    // inspector shows its selection.
    auto* active = dynamic_cast<ZPZervDialogEditorDocument*>(activeDocument());
    ZPCurrentDocument& current = ZPCurrentDocument::shared();
    // A document is made current only when its edit layer differs from the current one. No active
    // window, or one that is not a dialog document's, leaves the current document as it was.
    if (active && current.editLayer() != active->editLayer())
        current.makeCurrent(active->editLayer());
}

ZPDocument* ZPZervDialogEditorApplicationController::currentDocument() const {
    return ZPDocumentController::sharedDocumentController().currentDocument();
}

void ZPZervDialogEditorApplicationController::makeActions() {
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    // The slot is generic, so each action can take its own lambda.
    const auto make = [this](const QString& text, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    new_ = make(tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newDocument(); });
    open_ = make(tr("&Open…"), QKeySequence::Open, [&documents] { documents.openDocument(); });
    close_ = make(tr("&Close"), QKeySequence::Close,
                  [this, &documents] { documents.closeDocument(currentDocument()); });
    save_ = make(tr("&Save"), QKeySequence::Save,
                 [this, &documents] { documents.saveDocument(currentDocument()); });
    // Explicit: the standard Save As key is no key at all on some desktops.
    saveAs_ = make(tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                   [this, &documents] { documents.saveDocumentAs(currentDocument()); });
    revert_ = make(tr("Re&vert to Saved"), QKeySequence(),
                   [this, &documents] { documents.revertDocumentToSaved(currentDocument()); });
    quit_ = make(tr("&Quit"), QKeySequence::Quit, [this] { quit(); });
    quit_->setMenuRole(QAction::QuitRole);
    makeEditActions();
    makeViewActions();
    makeWindowLayoutActions();
    // From the keyboard into the inspector's first field; Escape there comes back.
    showInspector_ = make(tr("Show &Inspector"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        showInspector();
        ZPInspector::defaultInspector()->focusFirstField();
    });
    connect(ZPInspector::defaultInspector(), &ZPInspector::focusReturnRequested, this,
            &ZPFocusCanvasOfCurrentDocument);
    about_ = make(tr("&About Zerv Dialog Editor"), QKeySequence(), [this] { showAbout(); });
    about_->setMenuRole(QAction::AboutRole);
    aboutQt_ = make(tr("About &Qt"), QKeySequence(), [] { QApplication::aboutQt(); });
    aboutQt_->setMenuRole(QAction::AboutQtRole);
}

void ZPZervDialogEditorApplicationController::updateActions() {
    ZPDocument* document = currentDocument();
    const bool has = document != nullptr;
    for (QAction* a : {close_, save_, saveAs_})
        a->setEnabled(has);
    // Revert needs an edited document with a file name, so an untitled document, even an edited
    // one, cannot be reverted.
    revert_->setEnabled(has && document->isDocumentEdited() && !document->fileName().isEmpty());
    updateEditActions();
}

// Builds a new bar each time, but the actions in it are shared with every other bar. Opening File
// or Edit re-checks their enabled states first.
QMenuBar* ZPZervDialogEditorApplicationController::makeMenuBar(QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    QMenu* file = bar->addMenu(tr("&File"));
    file->addAction(new_);
    file->addAction(open_);
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    fillRecentMenu(recent); // so the submenu is not empty before it is first shown
    file->addSeparator();
    file->addAction(close_);
    file->addAction(save_);
    file->addAction(saveAs_);
    file->addAction(revert_);
    file->addSeparator();
    file->addAction(quit_);
    connect(file, &QMenu::aboutToShow, this,
            &ZPZervDialogEditorApplicationController::updateActions);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->addActions({undo_, redo_});
    edit->addSeparator();
    edit->addActions({cut_, copy_, paste_, duplicate_, delete_});
    edit->addSeparator();
    edit->addAction(selectAll_);
    edit->addSeparator();
    edit->addAction(newControl_);
    connect(edit, &QMenu::aboutToShow, this,
            &ZPZervDialogEditorApplicationController::updateActions);
    addViewMenus(bar);

    QMenu* window = bar->addMenu(tr("&Window"));
    window->addAction(showInspector_);
    ZPAddWindowList(window);

    QMenu* help = bar->addMenu(tr("&Help"));
    ZPAddKeyboardShortcutsItem(help, bar);
    help->addAction(about_);
    help->addAction(aboutQt_);
    return bar;
}

// Rebuilt from scratch each time the menu is about to show. titles[i] is read for each path, so
// ZPRecentMenuTitles must return at least as many titles as there are paths. Each action captures
// its path by value.
void ZPZervDialogEditorApplicationController::fillRecentMenu(QMenu* menu) {
    menu->clear();
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    const QStringList recent = documents.recentDocumentFileNames();
    const QStringList titles = ZPRecentMenuTitles(recent);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* a = menu->addAction(titles[i]);
        a->setToolTip(path);
        connect(a, &QAction::triggered, this,
                [path, &documents] { documents.openRecentDocument(path); });
    }
    if (!recent.isEmpty())
        menu->addSeparator();
    // Clear Menu is always present, but disabled when there is nothing to clear.
    QAction* clear = menu->addAction(tr("Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [&documents] { documents.clearRecentDocuments(); });
}

void ZPZervDialogEditorApplicationController::showAbout() {
    // The focus-return object stays alive for the whole modal box and lends it its parent window.
    const ZPFocusReturn focusBack;
    QMessageBox::about(focusBack.window(), tr("About Zerv Dialog Editor"), ZPAboutText());
}

void ZPZervDialogEditorApplicationController::newDocument() {
    // A 'zerv' dialog of a usual size, with nothing in it yet.
    const std::vector<uint8_t> bytes = ZPNewDialogFile("Untitled", 400, 300);
    QString error;
    ZPDocumentController& documents = ZPDocumentController::sharedDocumentController();
    // The new file's bytes are copied into a QByteArray. When no untitled document can be opened
    // from them, the controller's error text is shown.
    if (!documents.openUntitledDocument(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
            &error))
        documents.presentError(tr("No new dialog could be made."), error);
}

void ZPZervDialogEditorApplicationController::quit() {
    // When closeAllDocuments returns false, the application keeps running.
    if (ZPDocumentController::sharedDocumentController().closeAllDocuments())
        QApplication::quit();
}
