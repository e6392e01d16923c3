/*
 * Keeps the current edit layer in one static instance. forget() announces the close before it
 * clears the current layer, and only clears it when that layer is the one closing.
 */
#include "ZPCurrentDocument.h"

#include "ZPDialogEditLayer.h"

ZPCurrentDocument& ZPCurrentDocument::shared() {
    static ZPCurrentDocument current;
    return current;
}

void ZPCurrentDocument::makeCurrent(ZPDialogEditLayer* layer) {
    layer_ = layer;
    emit currentChanged(layer);
}

void ZPCurrentDocument::forget(ZPDialogEditLayer* layer) {
    if (layer == nullptr)
        return;
    emit documentClosed(layer);
    if (layer_ == layer) {
        layer_ = nullptr;
        emit currentChanged(nullptr);
    }
}
