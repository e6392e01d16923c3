// The context menus of the canvas and the list: the commands of the menus that apply
// where the user clicked, acting on that document.
#include "ZPZervDialogEditorApplicationController.h"

#include "ZPContextMenus.h"
#include "ZPCurrentDocument.h"
#include "ZPDocumentController.h"
#include "ZPZervDialogEditorDocument.h"

#include <QAction>
#include <QMenu>

namespace {

// Searches every open document for the one whose edit layer is layer. Documents of other types
// fail the cast and are skipped; no match gives null.
ZPZervDialogEditorDocument* documentOf(const ZPDialogEditLayer* layer) {
    for (const auto& d : ZPDocumentController::sharedDocumentController().documents()) {
        auto* document = dynamic_cast<ZPZervDialogEditorDocument*>(d.get());
        if (document && document->editLayer() == layer)
            return document;
    }
    return nullptr;
}

} // namespace

void ZPZervDialogEditorApplicationController::installContextMenus() {
    ZPSetContextMenuProvider([this](const ZPContextMenuRequest& request) {
        // exec blocks until the menu closes, and the unique_ptr then deletes it. A request whose
        // document can't be found shows nothing.
        if (const std::unique_ptr<QMenu> menu = contextMenu(request))
            menu->exec(request.screen);
    });
}

std::unique_ptr<QMenu>
ZPZervDialogEditorApplicationController::contextMenu(const ZPContextMenuRequest& request) {
    ZPZervDialogEditorDocument* d = documentOf(request.layer);
    if (!d)
        return nullptr;
    // The menu's commands act on the document asked about.
    ZPDocumentController::sharedDocumentController().setCurrentDocument(d);
    ZPCurrentDocument::shared().makeCurrent(d->editLayer());
    updateActions();
    auto owned = std::make_unique<QMenu>(request.widget);
    QMenu& menu = *owned;
    if (request.onControls) {
        menu.addActions({cut_, copy_, paste_, duplicate_, delete_});
        menu.addSeparator();
        for (const auto& entry : order_)
            menu.addAction(entry.second);
        // The separator goes in only before the first arrangement d can perform, so a selection
        // that allows none adds no empty section.
        bool arranging = false;
        for (const auto& [arrangement, action] : arrange_) {
            if (!d->canArrange(ZPArrangement(arrangement)))
                continue;
            if (!arranging)
                menu.addSeparator();
            arranging = true;
            menu.addAction(action);
        }
        menu.addSeparator();
        menu.addAction(tr("Inspector"), this, [this] { showInspector_->trigger(); });
    } else {
        const ZPPoint at = request.location;
        // Captures the click location so the paste lands where the user clicked. Its enabled state
        // is copied from the shared Paste action when the menu is built.
        QAction* pasteHere = menu.addAction(tr("Paste"), this, [d, at] { d->pasteAt(at); });
        pasteHere->setEnabled(paste_->isEnabled());
        // Like Paste, places the new control at the click location, not at a default spot.
        menu.addAction(tr("New Control"), this, [d, at] { d->newControlAt(at); });
        menu.addAction(selectAll_);
        menu.addSeparator();
        // The inspector shows the dialog while nothing is selected.
        menu.addAction(tr("Dialog Properties"), this, [this, d] {
            d->editLayer()->setSelection({});
            showInspector_->trigger();
        });
    }
    // Handed back to the provider in installContextMenus, which shows it and then deletes it.
    return owned;
}
