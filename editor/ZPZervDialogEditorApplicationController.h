// The application's controller: never makes an untitled document, shows the shared
// inspector when launching has finished and on request, and owns the application's
// menu, which every window carries.
#pragma once

#include "ZPArrange.h"
#include "ZPControlOrder.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class ZPDocument;
struct ZPContextMenuRequest;
class ZPWorkspace;
class ZPZervDialogEditorDocument;

class ZPZervDialogEditorApplicationController : public QObject {
    Q_OBJECT
public:
    ZPZervDialogEditorApplicationController();
    ~ZPZervDialogEditorApplicationController() override;

    bool applicationShouldOpenUntitledFile() const { return false; }
    // Shows the inspector; called once the files named at launch have been opened.
    void applicationDidFinishLaunching();
    void showInspector();

    // A new menu bar with the application's menus, for one window.
    QMenuBar* makeMenuBar(QWidget* parent);

    // The menu's commands, for tests and for the windows' menus.
    QAction* newAction() const { return new_; }
    QAction* openAction() const { return open_; }
    QAction* closeAction() const { return close_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* revertAction() const { return revert_; }
    QAction* quitAction() const { return quit_; }
    QAction* newControlAction() const { return newControl_; }
    QAction* deleteAction() const { return delete_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }
    QAction* duplicateAction() const { return duplicate_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* showInspectorAction() const { return showInspector_; }
    QAction* aboutAction() const { return about_; }
    QAction* aboutQtAction() const { return aboutQt_; }
    QAction* arrangeAction(ZPArrangement arrangement) const;
    // Arrange ▸ Bring to Front, Send to Back, Bring Forward, Send Backward.
    QAction* orderAction(ZPOrderCommand command) const;
    QAction* showGridAction() const { return showGrid_; }
    QAction* gridStepAction() const { return gridStep_; }
    QAction* snapToGridAction() const { return snapToGrid_; }
    QAction* smartGuidesAction() const { return smartGuides_; }
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* actualSizeAction() const { return actualSize_; }
    QAction* zoomToFitAction() const { return zoomToFit_; }
    // View ▸ Problems: shows or hides the Problems list, in either arrangement.
    QAction* showProblemsAction() const { return showProblems_; }
    // View ▸ Window Layout: Separate Windows, Single Window.
    QAction* separateWindowsAction() const { return separateWindows_; }
    QAction* singleWindowAction() const { return singleWindow_; }

    // Where the documents' windows live.
    ZPWorkspace* workspace() const { return workspace_; }

    // The context menu for `request` (what the canvas or the list asked for), acting on
    // its document; null for a document that is not open.
    std::unique_ptr<QMenu> contextMenu(const ZPContextMenuRequest& request);

    // File ▸ New: an untitled 'zerv' dialog, 400 × 300, without controls, in a new document.
    void newDocument();

    // Closes every document, asking about unsaved changes, then ends the application.
    void quit();

private:
    void makeActions();
    void makeEditActions();
    // An action that runs `command` on the current dialog document, if there is one.
    QAction* makeDocumentAction(const QString& text, const QList<QKeySequence>& shortcuts,
                                void (ZPZervDialogEditorDocument::*command)());
    void makeViewActions();
    // Makes the context menus of the canvas and the list from the commands here.
    void installContextMenus();
    // The Window Layout actions, and the workspace they switch.
    void makeWindowLayoutActions();
    void makeWorkspace();
    void updateActions();
    void updateEditActions();
    void updateViewActions();
    // The View and Arrange menus; the Arrange tool bar of a contents window.
    void addViewMenus(QMenuBar* bar);
    QToolBar* makeArrangeToolBar(QMainWindow* window);
    // Follows a document's history and selection, so the Edit menu's actions stay right.
    void watchDocument(ZPDocument* document);
    void fillRecentMenu(QMenu* menu);
    void showAbout();
    // The document of the active window, or of the last active document window.
    ZPDocument* currentDocument() const;
    // The document of the active window only.
    ZPDocument* activeDocument() const;
    // Makes the active window's document the current one (ZPCurrentDocument).
    void followActiveDocument();

    QAction* new_ = nullptr;
    QAction* open_ = nullptr;
    QAction* close_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* revert_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* newControl_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* duplicate_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* showInspector_ = nullptr;
    QAction* about_ = nullptr;
    QAction* aboutQt_ = nullptr;
    QAction* showGrid_ = nullptr;
    QAction* gridStep_ = nullptr;
    QAction* snapToGrid_ = nullptr;
    QAction* smartGuides_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QAction* zoomToFit_ = nullptr;
    QAction* showProblems_ = nullptr;
    QAction* separateWindows_ = nullptr;
    QAction* singleWindow_ = nullptr;
    ZPWorkspace* workspace_ = nullptr;
    std::map<int, QAction*> arrange_;
    std::map<int, QAction*> order_;
    bool inspectorPlaced_ = false;
};
