// The document's edit commands: new control, delete, the clipboard, select all.
#include "ZPZervDialogEditorDocument.h"

#include "ZPCanvasSettings.h"
#include "ZPControlClipboard.h"
#include "ZPDialogDocumentWindows.h"
#include "ZPDocumentController.h"
#include "ZPLayoutView.h"
#include "ZPZervDialogDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <memory>

namespace {

// Units a paste lands right of and below where its controls were copied.
constexpr float kPasteOffset = 10.0f;

// How many times in a row the clipboard's present contents have been pasted into one
// document.
struct PasteCount {
    QByteArray contents;
    // Held weakly: a document opened later at the same address is another document.
    std::weak_ptr<const void> document;
    int count = 0;
};

PasteCount& pasteCount() {
    static PasteCount count;
    return count;
}

// The item IDs in use, as a table over the whole 16-bit range.
class ItemIDs {
public:
    explicit ItemIDs(const std::vector<ZPZervControlRef>& controls) : used_(65536, false) {
        for (const ZPZervControlRef& control : controls)
            take(control->itemID());
    }
    // The control's own ID when free; otherwise the next free one.
    int16_t claim(int16_t wanted) {
        if (!used_[slot(wanted)]) {
            take(wanted);
            return wanted;
        }
        return next();
    }
    // The next free one above the highest in use (1 when none is), or, when none is left
    // above it, the lowest free one.
    int16_t next() {
        const int32_t start = any_ ? int32_t(highest_) + 1 : 1;
        for (int32_t id = start; id <= 32767; ++id) {
            if (!used_[slot(int16_t(id))]) {
                take(int16_t(id));
                return int16_t(id);
            }
        }
        for (int32_t id = -32768; id <= 32767; ++id) {
            if (!used_[slot(int16_t(id))]) {
                take(int16_t(id));
                return int16_t(id);
            }
        }
        return 0; // unreachable: a dialog holds fewer controls than there are IDs
    }

private:
    static size_t slot(int16_t id) { return size_t(int32_t(id) + 32768); }
    void take(int16_t id) {
        used_[slot(id)] = true;
        highest_ = any_ ? std::max(highest_, id) : id;
        any_ = true;
    }
    std::vector<bool> used_;
    int16_t highest_ = -32768;
    bool any_ = false;
};

} // namespace

bool ZPZervDialogEditorDocument::hasSelection() const {
    return !editLayer_->selection().empty();
}

void ZPZervDialogEditorDocument::newControl() {
    const ZPRect dialogRect = model_->dialogFrame();
    const float w = dialogRect.width, h = dialogRect.height;
    addNewControl(ZPMakePoint(w * 0.5f - 20.0f, h * 0.5f - 15.0f),
                  tr("The middle of the dialog is so far out that a new control's edges would "
                     "leave the range a dialog tag file can hold."));
}

void ZPZervDialogEditorDocument::newControlAt(ZPPoint origin) {
    addNewControl(origin, tr("That place is so far out that a new control's edges would leave "
                             "the range a dialog tag file can hold."));
}

void ZPZervDialogEditorDocument::addNewControl(ZPPoint origin, const QString& tooFar) {
    auto control = std::make_shared<ZPZervControl>(ZPControlRecord{}, "New Control");
    control->setTag(ZPControlTypeNew);
    control->setItemID(512);
    const ZPPoint at = ZPCanvasSettings::shared().snappedToGrid(origin);
    const ZPRect frame = ZPMakeRect(at.x, at.y, 40.0f, 30.0f);
    if (!ZPRectFitsBounds(frame)) {
        ZPDocumentController::sharedDocumentController().presentError(
            tr("No control can be added to “%1”.").arg(displayName()), tooFar);
        return;
    }
    control->setFrame(frame);
    if (!editLayer_->appendControls({control}, tr("New Control"))) {
        ZPDocumentController::sharedDocumentController().presentError(
            tr("No control can be added to “%1”.").arg(displayName()),
            tr("A dialog tag file holds at most %1 controls.")
                .arg(ZPZervDialogDocument::kMaxControlCount));
    }
}

void ZPZervDialogEditorDocument::deleteSelection() {
    if (ZPLayoutView* canvas = layoutView())
        canvas->keyDown(ZPEvent::key(ZPDeleteKeyCode));
    else
        editLayer_->removeControls(editLayer_->selection(), tr("Delete"));
}

// --- Clipboard ---

void ZPZervDialogEditorDocument::copy() const {
    const std::vector<ZPZervControl*> selected = editLayer_->selectionInListOrder();
    if (selected.empty())
        return;
    QApplication::clipboard()->setMimeData(
        ZPMimeDataFromControls({selected.begin(), selected.end()}));
    showStatusMessage(selected.size() == 1 ? tr("Copied 1 control.")
                                           : tr("Copied %1 controls.").arg(selected.size()));
}

void ZPZervDialogEditorDocument::cut() {
    const std::vector<ZPZervControl*> selected = editLayer_->selectionInListOrder();
    if (selected.empty())
        return;
    QApplication::clipboard()->setMimeData(
        ZPMimeDataFromControls({selected.begin(), selected.end()}));
    editLayer_->removeControls(selected, tr("Cut"));
}

void ZPZervDialogEditorDocument::pasteAt(ZPPoint origin) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!ZPMimeDataMayHoldControls(data)) {
        showRefusal(tr("The clipboard holds no controls."));
        return;
    }
    pasteControls(data, 0.0f, tr("Paste"), origin);
}

void ZPZervDialogEditorDocument::paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!ZPMimeDataMayHoldControls(data)) {
        showRefusal(tr("The clipboard holds no controls."));
        return;
    }
    // Each further paste of the same copy lands a step further.
    const QByteArray contents = data->hasFormat(QLatin1String(ZPControlsMimeType))
                                    ? data->data(QLatin1String(ZPControlsMimeType))
                                    : data->text().toUtf8();
    PasteCount& pasted = pasteCount();
    if (pasted.contents != contents || pasted.document.lock().get() != model_.get()) {
        pasted.contents = contents;
        pasted.document = model_;
        pasted.count = 0;
    }
    ++pasted.count;
    pasteControls(data, kPasteOffset * float(pasted.count), tr("Paste"));
}

void ZPZervDialogEditorDocument::duplicate() {
    const std::vector<ZPZervControl*> selected = editLayer_->selectionInListOrder();
    if (selected.empty())
        return;
    const std::unique_ptr<QMimeData> data(
        ZPMimeDataFromControls({selected.begin(), selected.end()}));
    pasteControls(data.get(), kPasteOffset, tr("Duplicate"));
}

void ZPZervDialogEditorDocument::pasteControls(const QMimeData* data, float offset,
                                               const QString& name, std::optional<ZPPoint> at) {
    ZPPastedControls read;
    QString why;
    if (!ZPControlsFromMimeData(data, read, why)) {
        showRefusal(why);
        return;
    }
    const std::vector<ZPZervControlRef>& pasted = read.controls;
    if (int64_t(model_->controlCount()) + int64_t(pasted.size()) >
        ZPZervDialogDocument::kMaxControlCount) {
        showRefusal(tr("Nothing was pasted: a dialog tag file holds at most %1 controls.")
                        .arg(ZPZervDialogDocument::kMaxControlCount));
        return;
    }
    // The group moves as one: offset, then back inside the dialog where it fits.
    ZPRect box = pasted.front()->frame();
    for (const ZPZervControlRef& control : pasted)
        box = ZPUnionRect(box, control->frame());
    const ZPRect dialogRect = model_->dialogFrame();
    // At a point: the group's top-left corner there.
    float dx = at ? at->x - box.x : offset;
    float dy = at ? at->y - box.y : offset;
    const auto fitOffset = [](float start, float size, float extent, float wanted) {
        float end = start + wanted + size;
        if (end > extent)
            wanted -= end - extent;
        if (start + wanted < 0.0f)
            wanted = -start;
        return wanted;
    };
    dx = fitOffset(box.x, box.width, dialogRect.width, dx);
    dy = fitOffset(box.y, box.height, dialogRect.height, dy);
    const ZPPoint origin =
        ZPCanvasSettings::shared().snappedToGrid(ZPMakePoint(box.x + dx, box.y + dy));
    dx = origin.x - box.x;
    dy = origin.y - box.y;
    std::vector<bool> numbered(pasted.size(), true);
    for (const size_t i : read.withoutItemID)
        numbered[i] = false;
    ItemIDs ids(model_->controls());
    for (size_t i = 0; i < pasted.size(); ++i) {
        const ZPZervControlRef& control = pasted[i];
        const ZPRect moved = ZPOffsetRect(control->frame(), dx, dy);
        if (!ZPRectFitsBounds(moved)) {
            showRefusal(tr("Nothing was pasted: a control would leave the range of "
                           "coordinates a dialog tag file can hold."));
            return;
        }
        control->setFrame(moved);
        if (numbered[i])
            control->setItemID(ids.claim(control->itemID()));
    }
    // Controls that named no ID take theirs once the named ones have kept what they could.
    for (const size_t i : read.withoutItemID)
        pasted[i]->setItemID(ids.next());
    // Pasted where the dialog may be scrolled away from: the canvas goes to them.
    if (editLayer_->appendControls(pasted, name) && windows_) {
        std::vector<ZPObject*> shown;
        shown.reserve(pasted.size());
        for (const ZPZervControlRef& control : pasted)
            shown.push_back(control.get());
        windows_->revealObjects(shown);
    }
}

void ZPZervDialogEditorDocument::selectAll() {
    editLayer_->selectAll();
}
