#include "ZPInspectorWindow.h"

#include "ZPContentsWindow.h"
#include "ZPCurrentDocument.h"
#include "ZPDocumentController.h"
#include "ZPLayoutView.h"
#include "ZPWindowPlacement.h"
#include "ZPZervDialogEditorDocument.h"

#include <QWidget>

void ZPPlaceInspectorBesideDocuments(QWidget& panel) {
    QRect heirarchy, contents;
    const auto& documents = ZPDocumentController::sharedDocumentController().documents();
    const auto* first =
        documents.empty()
            ? nullptr
            : dynamic_cast<const ZPZervDialogEditorDocument*>(documents.front().get());
    if (first && first->contentsWindow() && first->heirarchyWindow()) {
        contents = ZPWindowFrame(*first->contentsWindow());
        heirarchy = ZPWindowFrame(*first->heirarchyWindow());
    }
    const QWidget& onScreen = first && first->contentsWindow() ? *first->contentsWindow() : panel;
    const QRect area = ZPAvailableArea(onScreen);
    if (area.isEmpty())
        return;
    const QRect frame = ZPWindowFrame(panel);
    panel.move(ZPPlaceInspector(area, frame.size(), heirarchy, contents));
}

void ZPFocusCanvasOfCurrentDocument() {
    const ZPDialogEditLayer* current = ZPCurrentDocument::shared().editLayer();
    if (!current)
        return;
    for (const auto& document : ZPDocumentController::sharedDocumentController().documents()) {
        const auto* d = dynamic_cast<const ZPZervDialogEditorDocument*>(document.get());
        if (!d || d->editLayer() != current || !d->contentsWindow() || !d->layoutView())
            continue;
        d->contentsWindow()->activateWindow();
        d->layoutView()->setFocus(Qt::OtherFocusReason);
        return;
    }
}
