/*
 * Builds the one main window of the Single Window arrangement and keeps it in step with the pages
 * handed to it. The centre is a stack that shows a disabled placeholder label while there are no
 * tabs and the tab widget otherwise. The Controls dock holds a second stack with one list per
 * page, switched with the current tab; the Inspector and Problems docks hold one panel each.
 * pages_ pairs every page with its list, and an event filter on each page keeps its tab text and
 * the window title following the page's title and modified flag. Closing a tab or the window only
 * emits a signal, and the destructor gives every page and panel back before Qt deletes the
 * window's children.
 */
#include "ZPWorkspaceWindow.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

ZPWorkspaceWindow::ZPWorkspaceWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("workspaceWindow"));
    centre_ = new QStackedWidget(this);
    placeholder_ = new QLabel(tr("Open a dialog tag file with File ▸ Open."), centre_);
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setEnabled(false);
    tabs_ = new QTabWidget(centre_);
    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    tabs_->setMovable(true);
    tabs_->setUsesScrollButtons(true);
    tabs_->tabBar()->setExpanding(false);
    centre_->addWidget(placeholder_);
    centre_->addWidget(tabs_);
    setCentralWidget(centre_);

    // The object names let QMainWindow's saved state find each dock again when the layout is
    // restored.
    controlsDock_ = new QDockWidget(tr("Controls"), this);
    controlsDock_->setObjectName(QStringLiteral("controlsDock"));
    lists_ = new QStackedWidget(controlsDock_);
    controlsDock_->setWidget(lists_);
    addDockWidget(Qt::LeftDockWidgetArea, controlsDock_);
    inspectorDock_ = new QDockWidget(tr("Inspector"), this);
    inspectorDock_->setObjectName(QStringLiteral("inspectorDock"));
    addDockWidget(Qt::RightDockWidgetArea, inspectorDock_);
    problemsDock_ = new QDockWidget(tr("Problems"), this);
    problemsDock_->setObjectName(QStringLiteral("problemsDock"));
    addDockWidget(Qt::BottomDockWidgetArea, problemsDock_);
    problemsDock_->hide();

    // The list stack is switched before the signal, so listeners already find the new tab's list
    // in the Controls dock.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        showCurrentList();
        updateWindowTitle();
        emit currentPageChanged(currentPage());
    });
    // The tab stays until a listener calls removePage; closing it here would bypass whatever the
    // document asks first.
    connect(tabs_, &QTabWidget::tabCloseRequested, this,
            [this](int index) { emit pageCloseRequested(tabs_->widget(index)); });
    resize(1100, 700);
}

ZPWorkspaceWindow::~ZPWorkspaceWindow() {
    // The pages and the panel belong to their documents and to the inspector: they leave
    // before the window's children are deleted.
    closing_ = true;
    // Copied first because removePage erases from pages_; entries whose page is already gone hold
    // a null QPointer and are skipped.
    std::vector<QWidget*> held;
    for (const auto& entry : pages_) {
        if (entry.first)
            held.push_back(entry.first);
    }
    for (QWidget* page : held)
        removePage(page);
    takeInspectorPanel();
    takeProblemsPanel();
}

void ZPWorkspaceWindow::addPage(QWidget* page, QWidget* list) {
    // Recorded before addTab, because adding the first tab emits currentChanged and
    // showCurrentList must already find this list.
    pages_.emplace_back(page, list);
    if (list)
        lists_->addWidget(list);
    page->installEventFilter(this);
    // A document closed while in a tab takes its list with it.
    connect(page, &QObject::destroyed, this, [this, page] {
        const auto found = std::find_if(pages_.begin(), pages_.end(),
                                        [page](const auto& p) { return p.first == page; });
        if (found == pages_.end())
            return;
        if (found->second)
            delete found->second.data();
        pages_.erase(found);
        if (!closing_ && tabs_->count() == 0)
            centre_->setCurrentWidget(placeholder_);
    });
    // Empty at first; updateTabText fills it from the page's title with the modified mark.
    const int index = tabs_->addTab(page, QString());
    updateTabText(page);
    page->show();
    centre_->setCurrentWidget(tabs_);
    tabs_->setCurrentIndex(index);
    showCurrentList();
}

void ZPWorkspaceWindow::removePage(QWidget* page) {
    const auto found = std::find_if(pages_.begin(), pages_.end(),
                                    [page](const auto& p) { return p.first == page; });
    if (found == pages_.end())
        return;
    QWidget* list = found->second;
    pages_.erase(found);
    page->removeEventFilter(this);
    // Without this, a page given back and later destroyed would still delete its list here.
    disconnect(page, &QObject::destroyed, this, nullptr);
    const int index = tabs_->indexOf(page);
    if (index >= 0)
        tabs_->removeTab(index);
    page->hide();
    // Parentless from here on, so the window's deletion no longer takes the page or its list with
    // it.
    page->setParent(nullptr);
    if (list) {
        lists_->removeWidget(list);
        list->hide();
        list->setParent(nullptr);
    }
    if (!closing_ && tabs_->count() == 0)
        centre_->setCurrentWidget(placeholder_);
}

void ZPWorkspaceWindow::showPage(QWidget* page) {
    const int index = tabs_->indexOf(page);
    if (index >= 0)
        tabs_->setCurrentIndex(index);
}

QWidget* ZPWorkspaceWindow::currentPage() const {
    return tabs_->currentWidget();
}

// In tab order, which can differ from pages_ because tabs are movable.
std::vector<QWidget*> ZPWorkspaceWindow::pages() const {
    std::vector<QWidget*> shown;
    for (int i = 0; i < tabs_->count(); ++i)
        shown.push_back(tabs_->widget(i));
    return shown;
}

QWidget* ZPWorkspaceWindow::listOf(QWidget* page) const {
    for (const auto& [p, list] : pages_) {
        if (p == page)
            return list;
    }
    return nullptr;
}

void ZPWorkspaceWindow::showCurrentList() {
    if (QWidget* list = listOf(currentPage()))
        lists_->setCurrentWidget(list);
}

void ZPWorkspaceWindow::setInspectorPanel(QWidget* panel) {
    inspectorDock_->setWidget(panel);
    panel->show();
}

// Null when the dock is empty, as when it was already taken; the panel comes back hidden and
// parentless.
QWidget* ZPWorkspaceWindow::takeInspectorPanel() {
    QWidget* panel = inspectorDock_->widget();
    if (!panel)
        return nullptr;
    inspectorDock_->setWidget(nullptr);
    panel->hide();
    panel->setParent(nullptr);
    return panel;
}

void ZPWorkspaceWindow::setProblemsPanel(QWidget* panel) {
    problemsDock_->setWidget(panel);
    panel->show();
}

QWidget* ZPWorkspaceWindow::takeProblemsPanel() {
    QWidget* panel = problemsDock_->widget();
    if (!panel)
        return nullptr;
    problemsDock_->setWidget(nullptr);
    panel->hide();
    panel->setParent(nullptr);
    return panel;
}

bool ZPWorkspaceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange)
        updateTabText(static_cast<QWidget*>(watched));
    return QMainWindow::eventFilter(watched, event);
}

void ZPWorkspaceWindow::updateTabText(QWidget* page) {
    const int index = tabs_->indexOf(page);
    if (index < 0)
        return;
    QString title = page->windowTitle();
    // Qt's "[*]" place-holder marks where the modified sign goes: "Form.tag[*]" shows as "Form.tag
    // *" while modified and "Form.tag" otherwise.
    title.replace(QStringLiteral("[*]"),
                  page->isWindowModified() ? QStringLiteral(" *") : QString());
    tabs_->setTabText(index, title);
    tabs_->setTabToolTip(index, title);
    if (page == currentPage())
        updateWindowTitle();
}

void ZPWorkspaceWindow::updateWindowTitle() {
    // The current document's name and mark, as its own window would show them.
    const QWidget* page = currentPage();
    // The title keeps its "[*]", and setWindowModified lets Qt show or drop the mark the same way.
    setWindowTitle(page ? page->windowTitle() : QString());
    setWindowModified(page && page->isWindowModified());
}

void ZPWorkspaceWindow::closeEvent(QCloseEvent* event) {
    // Closing the one window is quitting: the documents are asked about first.
    event->ignore();
    emit closeRequested();
}
