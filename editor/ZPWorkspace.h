// Where the documents' windows live: each document in two windows of its own with the
// inspector floating over all (the Separate Windows arrangement, the default), or all of
// them as tabs of one main window with the list and the inspector docked (Single Window).
// The choice is remembered across runs; switching moves the open documents, with their
// selection and history, into the other arrangement.
#pragma once

#include "ZPDocumentWindowHost.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QMainWindow;
class QMenuBar;
class QToolBar;
class QWidget;
class ZPDocument;
class ZPProblemsList;
class ZPWorkspaceWindow;
class ZPZervDialogEditorDocument;

enum class ZPWindowArrangement { SeparateWindows, SingleWindow };

class ZPWorkspace : public QObject, public ZPDocumentWindowHost {
    Q_OBJECT
public:
    // What the single window needs of the application: its menu bar and its Arrange tool
    // bar, made for it.
    struct Chrome {
        std::function<QMenuBar*(QMainWindow*)> menuBar;
        std::function<QToolBar*(QMainWindow*)> arrangeToolBar;
    };

    // Reads the remembered arrangement, and holds the documents' windows from now on
    // (the current ZPDocumentWindowHost).
    explicit ZPWorkspace(Chrome chrome, QObject* parent = nullptr);
    ~ZPWorkspace() override;

    ZPWindowArrangement arrangement() const { return arrangement_; }
    // Moves every open document into `arrangement` and remembers it.
    void setArrangement(ZPWindowArrangement arrangement);

    // A document's windows were just made: in the single window they become its tab and
    // its page of the Controls dock.
    void adopt(ZPZervDialogEditorDocument* document) override;
    // Shows `document` where it lives: its tab in the single window (answers true), or
    // nothing in separate windows (answers false: its windows show themselves).
    bool showDocument(ZPZervDialogEditorDocument* document) override;
    // Shows the inspector: its dock in the single window (answers true); false in
    // separate windows.
    bool showInspector();

    // The Problems list: a tool window of its own in separate windows, the single window's
    // Problems dock there. Hidden until shown; switching keeps it shown or hidden.
    ZPProblemsList* problemsList() const { return problems_; }
    void setProblemsShown(bool shown);
    bool problemsShown() const;

    // The single window while that arrangement is on; null otherwise.
    ZPWorkspaceWindow* window() const;
    // The document of the single window's current tab; null in separate windows.
    ZPZervDialogEditorDocument* currentDocument() const;

    // Stores the single window's geometry and dock layout (also done on switching away).
    void rememberLayout() const;
    // The separate windows' inspector: where it stood when last shown (empty if never),
    // and storing where it stands now (done on switching away and at the end).
    QByteArray rememberedInspectorGeometry() const;
    void rememberInspector() const;

signals:
    void arrangementChanged(ZPWindowArrangement arrangement);
    // The single window's current tab shows another document.
    void currentDocumentChanged();
    // The user closed the single window: the application is to quit.
    void quitRequested();

private:
    void makeWindow();
    void embed(ZPZervDialogEditorDocument* document);
    void release(ZPZervDialogEditorDocument* document);
    ZPZervDialogEditorDocument* documentOfPage(const QWidget* page) const;
    void followCurrentPage(QWidget* page);
    // The Problems list into the single window's dock, showing it there when it was shown
    // as a tool window; and back into a tool window of its own.
    void dockProblems();
    void undockProblems();
    void placeProblemsWindow();

    Chrome chrome_;
    ZPWindowArrangement arrangement_ = ZPWindowArrangement::SeparateWindows;
    QPointer<ZPWorkspaceWindow> window_;
    // The inspector panel's window flags before it was docked.
    Qt::WindowFlags panelFlags_;
    QPoint panelPosition_;
    ZPProblemsList* problems_ = nullptr;
    bool problemsPlaced_ = false;
};
