/*
 * Each time the menu is about to show, fill first removes the actions and action groups it tagged
 * with kListProperty the last time. It then appends a separator and one checkable item per
 * document of the shared document controller, in the controller's order, inside an exclusive
 * group, with the current document checked. Choosing an item restores that document's minimised
 * windows, shows them and activates the first. Actions the menu holds without the tag stay above
 * the list.
 */
#include "ZPWindowListMenu.h"

#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPWindowController.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

namespace {

const char* const kListProperty = "zpWindowListItem";

// The name, and the folder where two open documents share a name.
QString itemText(const ZPDocument& document,
                 const std::vector<std::shared_ptr<ZPDocument>>& documents) {
    const QString name = document.displayName();
    int same = 0;
    // The count includes the document itself, so 2 or more means some other document has the same
    // name.
    for (const auto& other : documents)
        same += other->displayName() == name;
    // A document with no file has no folder to tell it apart, so it keeps its bare name.
    if (same < 2 || document.fileName().isEmpty())
        return name;
    return QStringLiteral("%1 — %2").arg(
        name, QDir::toNativeSeparators(QFileInfo(document.fileName()).absolutePath()));
}

void bringForward(ZPDocument* document) {
    // Showing keeps a minimised window minimised: it comes back first.
    for (const auto& controller : document->windowControllers()) {
        QWidget* window = controller->window();
        if (window && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    document->showWindows();
    const auto& controllers = document->windowControllers();
    // Only the first window controller's window is activated.
    if (!controllers.empty() && controllers.front()->window())
        controllers.front()->window()->activateWindow();
}

void fill(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->property(kListProperty).toBool()) {
            menu->removeAction(action);
            // actions() hands back a list of its own, so removing items inside this loop is
            // allowed; deletion waits for the event loop.
            action->deleteLater();
        }
    }
    for (QActionGroup* group : menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) {
        // Its actions were already removed above; only the empty group is left to go.
        if (group->property(kListProperty).toBool())
            group->deleteLater();
    }
    ZPDocumentController& controller = ZPDocumentController::sharedDocumentController();
    const auto& documents = controller.documents();
    // With no documents, the menu gets no separator either.
    if (documents.empty())
        return;
    const ZPDocument* current = controller.currentDocument();
    auto* group = new QActionGroup(menu);
    group->setProperty(kListProperty, true);
    QAction* separator = menu->addSeparator();
    separator->setProperty(kListProperty, true);
    for (const auto& document : documents) {
        QAction* item = menu->addAction(itemText(*document, documents));
        item->setProperty(kListProperty, true);
        item->setCheckable(true);
        item->setChecked(document.get() == current);
        item->setActionGroup(group);
        item->setToolTip(document->fileName());
        ZPDocument* target = document.get();
        // The document is the connection's context, so the connection ends when the document
        // object is destroyed.
        QObject::connect(item, &QAction::triggered, target, [target] { bringForward(target); });
    }
}

} // namespace

void ZPAddWindowList(QMenu* windowMenu) {
    QObject::connect(windowMenu, &QMenu::aboutToShow, windowMenu,
                     [windowMenu] { fill(windowMenu); });
}
