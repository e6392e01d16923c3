// What the inspector follows by itself: the current document's selection, and the
// changes of the layer that holds the inspected object.
#include "ZPInspector.h"

#include "ZPCurrentDocument.h"
#include "ZPDialogEditLayer.h"
#include "ZPZervDialogDocument.h"

#include <algorithm>
#include <unordered_set>

void ZPInspector::followCurrentDocument() {
    ZPCurrentDocument& current = ZPCurrentDocument::shared();
    connect(&current, &ZPCurrentDocument::currentChanged, this, &ZPInspector::inspectSelectionOf);
    connect(&current, &ZPCurrentDocument::documentClosed, this, [this](ZPDialogEditLayer* layer) {
        if ((inspectedObject_ || !several_.empty()) && editLayer_ == layer)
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
    if (selection.empty()) {
        setInspectedObject(layer->model().shared_from_this(), layer);
        return;
    }
    std::vector<ZPZervControlRef> controls;
    controls.reserve(selection.size());
    for (ZPZervControl* control : selection)
        controls.push_back(std::static_pointer_cast<ZPZervControl>(control->shared_from_this()));
    setInspectedControls(std::move(controls), layer);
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
        if (control)
            return std::find(controls.begin(), controls.end(), control) != controls.end();
        // Several: any of them. A set lookup, since a drag of thousands may report them all.
        if (several_.empty())
            return false;
        const std::unordered_set<const ZPZervControl*> changed(controls.begin(), controls.end());
        for (const ZPZervControlRef& inspected : several_) {
            if (changed.count(inspected.get()) != 0)
                return true;
        }
        return false;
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
    // An inspected control that leaves its document: back to the dialog, or, of several,
    // to those still selected.
    layerConnections_.push_back(connect(
        layer, &ZPDialogEditLayer::controlsRemoved, this,
        [this, layer, inspects](const std::vector<std::pair<size_t, ZPZervControl*>>& placed) {
            std::vector<ZPZervControl*> gone;
            gone.reserve(placed.size());
            for (const auto& entry : placed)
                gone.push_back(entry.second);
            if (!inspects(gone))
                return;
            // Of several, those that stay selected; of one, the dialog.
            if (!several_.empty())
                inspectSelectionOf(layer);
            else
                setInspectedObject(layer->model().shared_from_this(), layer);
        }));
    // New contents (a revert): the dialog again, refilled, since its controls are gone.
    layerConnections_.push_back(
        connect(layer, &ZPDialogEditLayer::contentsReplaced, this, [this, layer] {
            setInspectedObject(nullptr, nullptr);
            setInspectedObject(layer->model().shared_from_this(), layer);
        }));
}
