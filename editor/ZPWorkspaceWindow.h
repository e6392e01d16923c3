// The single window of the Single Window arrangement: the open documents as tabs in the
// centre (each tab the canvas of one document), the control list of the current
// document, the inspector and the Problems list as dock widgets, one menu bar and one Arrange tool
// bar. It knows documents only as pages: what to show and what the user asked of a tab.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QDockWidget;
class QLabel;
class QStackedWidget;
class QTabWidget;

class ZPWorkspaceWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ZPWorkspaceWindow(QWidget* parent = nullptr);
    ~ZPWorkspaceWindow() override;

    // Adds a document as `page` (its canvas, the tab's content) and `list` (its control
    // list, shown in the Controls dock while its tab is current), and makes it current.
    // The window takes both as children until removePage().
    void addPage(QWidget* page, QWidget* list);
    // Takes a document's page and list out again (they become parentless, hidden).
    void removePage(QWidget* page);
    void showPage(QWidget* page);
    QWidget* currentPage() const;
    std::vector<QWidget*> pages() const;
    // The inspector's panel, shown in the Inspector dock while this window holds it.
    void setInspectorPanel(QWidget* panel);
    // Gives the inspector's panel back (parentless, hidden), for the separate windows.
    QWidget* takeInspectorPanel();
    // The Problems list, shown in the Problems dock (hidden until asked for), and given back.
    void setProblemsPanel(QWidget* panel);
    QWidget* takeProblemsPanel();

    QTabWidget* tabs() const { return tabs_; }
    QDockWidget* controlsDock() const { return controlsDock_; }
    QDockWidget* inspectorDock() const { return inspectorDock_; }
    QDockWidget* problemsDock() const { return problemsDock_; }
    QWidget* listOf(QWidget* page) const;

signals:
    void currentPageChanged(QWidget* page);
    // The user asked to close the tab of `page`.
    void pageCloseRequested(QWidget* page);
    // The user asked to close the window (which ends the application).
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCurrentList();
    // The tab's text: the page's title, with the unsaved-changes mark as " *".
    void updateTabText(QWidget* page);
    void updateWindowTitle();

    QStackedWidget* centre_ = nullptr;
    QLabel* placeholder_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QDockWidget* controlsDock_ = nullptr;
    QStackedWidget* lists_ = nullptr;
    QDockWidget* inspectorDock_ = nullptr;
    QDockWidget* problemsDock_ = nullptr;
    // Each page with its list, in the order added.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> pages_;
    bool closing_ = false;
};
