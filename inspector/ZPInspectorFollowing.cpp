// What the inspector follows by itself: the current document's selection, and the
// changes of the layer that holds the inspected object.
#include "ZPInspector.h"

#include "ZPCurrentDocument.h"
#include "ZPDialogEditLayer.h"
#include "ZPZervDialogDocument.h"

#include <algorithm>

void ZPInspector::followCurrentDocument() {
    ZPCurrentDocument& current = ZPCurrentDocument::shared();
    connect(&current, &ZPCurrentDocument::currentChanged, this, &ZPInspector::inspectSelectionOf);
    connect(&current, &ZPCurrentDocument::documentClosed, this, [this](ZPDialogEditLayer* layer) {
        if (inspectedObject_ && editLayer_ == layer)
            setInspectedObject(nullptr, nullptr);
    });
    // A document may have become current before the inspector was first asked for.
    if (current.editLayer())
        inspectSelectionOf(current.editLayer());
}

void ZPInspector::inspectSelectionOf(ZPDialogEditLayer* layer) {
    if (layer == nullptr) {
        setInspectedObject(nullptr, nullptr);
        return;
    }
    const std::vector<ZPZervControl*>& selection = layer->selection();
    if (selection.size() == 1)
        setInspectedObject(selection.front()->shared_from_this(), layer);
    else
        setInspectedObject(layer->model().shared_from_this(), layer);
}

void ZPInspector::followEditLayer(ZPDialogEditLayer* layer) {
    if (layer == followedLayer_ && (layer != nullptr || layerConnections_.empty()))
        return;
    for (const QMetaObject::Connection& connection : layerConnections_)
        disconnect(connection);
    layerConnections_.clear();
    followedLayer_ = layer;
    if (layer == nullptr)
        return;
    const auto inspects = [this](const std::vector<ZPZervControl*>& controls) {
        const ZPZervControl* control = inspectedControl();
        return control && std::find(controls.begin(), controls.end(), control) != controls.end();
    };
    layerConnections_.push_back(
        connect(layer, &ZPDialogEditLayer::controlsChanged, this,
                [this, inspects](const std::vector<ZPZervControl*>& controls) {
                    if (inspects(controls))
                        refresh();
                }));
    layerConnections_.push_back(
        connect(layer, &ZPDialogEditLayer::controlsMoved, this,
                [this, inspects](const std::vector<ZPZervControl*>& controls, int32_t, int32_t) {
                    if (inspects(controls))
                        refresh();
                }));
    layerConnections_.push_back(connect(layer, &ZPDialogEditLayer::dialogChanged, this, [this] {
        if (inspectedDocument())
            refresh();
    }));
    // A control that leaves its document leaves the inspector to the dialog.
    layerConnections_.push_back(
        connect(layer, &ZPDialogEditLayer::controlsRemoved, this,
                [this, layer](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
                    const ZPZervControl* control = inspectedControl();
                    for (const auto& entry : placed) {
                        if (entry.second == control) {
                            setInspectedObject(layer->model().shared_from_this(), layer);
                            return;
                        }
                    }
                }));
    // New contents (a revert): the dialog again, refilled, since its controls are gone.
    layerConnections_.push_back(
        connect(layer, &ZPDialogEditLayer::contentsReplaced, this, [this, layer] {
            setInspectedObject(nullptr, nullptr);
            setInspectedObject(layer->model().shared_from_this(), layer);
        }));
}
