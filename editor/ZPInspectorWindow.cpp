#include "ZPInspectorWindow.h"

#include "ZPContentsWindow.h"
#include "ZPCurrentDocument.h"
#include "ZPDocumentController.h"
#include "ZPLayoutView.h"
#include "ZPWindowPlacement.h"
#include "ZPZervDialogEditorDocument.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const ZPZervDialogEditorDocument* firstDocument() {
    const auto& documents = ZPDocumentController::sharedDocumentController().documents();
    return documents.empty()
               ? nullptr
               : dynamic_cast<const ZPZervDialogEditorDocument*>(documents.front().get());
}

QPoint placeBesideDocuments(const QWidget& panel, const ZPZervDialogEditorDocument* first) {
    QRect heirarchy, contents;
    if (first && first->contentsWindow() && first->heirarchyWindow()) {
        contents = ZPWindowFrame(*first->contentsWindow());
        heirarchy = ZPWindowFrame(*first->heirarchyWindow());
    }
    const QWidget& onScreen = first && first->contentsWindow() ? *first->contentsWindow() : panel;
    const QRect area = ZPAvailableArea(onScreen);
    if (area.isEmpty())
        return panel.pos();
    return ZPPlaceInspector(area, ZPWindowFrame(panel).size(), heirarchy, contents);
}

// Keeps the placed inspector beside the canvas while it grows or shrinks with the object
// it shows (it is first shown before a document is worked in, at its smallest), until the
// user moves it; and raises it above the document window the user turns to, which a
// window manager may stack over a tool window.
class InspectorKeeper : public QObject {
public:
    static constexpr const char* kName = "zpInspectorKeeper";

    explicit InspectorKeeper(QWidget& panel) : QObject(&panel), panel_(panel) {
        setObjectName(QLatin1String(kName));
        panel.installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (!window || !panel_.isVisible() || window == panel_.windowHandle())
                return;
            QWidget* widget = QApplication::activeWindow();
            if (widget &&
                ZPDocumentController::sharedDocumentController().documentForWindow(widget))
                panel_.raise();
        });
    }
    void place() {
        const ZPZervDialogEditorDocument* first = firstDocument();
        QWidget* canvas = first ? first->contentsWindow() : nullptr;
        placedAt_ = placeBesideDocuments(panel_, first);
        ZPMoveWindowFrame(panel_, placedAt_, canvas);
        // The window manager may still move the canvas it has just mapped (openbox puts
        // its frame where its inside was asked to be): the inspector follows that move.
        if (canvas && canvas != canvas_) {
            if (canvas_)
                canvas_->removeEventFilter(this);
            canvas_ = canvas;
            canvas_->installEventFilter(this);
        }
    }
    // Where the user put it in an earlier run: it stays there.
    void restore(const QByteArray& geometry) {
        panel_.restoreGeometry(geometry);
        const QRect area = ZPAvailableArea(panel_);
        if (!area.isEmpty())
            ZPSetWindowFrame(panel_, ZPFitIntoArea(ZPWindowFrame(panel_), area));
        userPlaced_ = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &panel_ && event->type() == QEvent::Resize && !movedByUser()) {
            place();
        } else if (watched == canvas_ && event->type() == QEvent::Move) {
            if (!movedByUser())
                place();
            // Framed, the canvas stands where the window manager keeps it; later moves
            // are the user's own.
            if (ZPFrameKnown(*canvas_))
                canvas_->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A window manager shifts a window it maps by as much as its frame; a user moves it
    // further.
    bool movedByUser() const {
        return userPlaced_ || (panel_.pos() - placedAt_).manhattanLength() > 64;
    }

    QWidget& panel_;
    QPointer<QWidget> canvas_;
    QPoint placedAt_;
    bool userPlaced_ = false;
};

} // namespace

void ZPPlaceInspectorBesideDocuments(QWidget& panel, const QByteArray& remembered) {
    // Found by name: the class has no meta-object of its own for a typed search.
    auto* keeper = static_cast<InspectorKeeper*>(panel.findChild<QObject*>(
        QLatin1String(InspectorKeeper::kName), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new InspectorKeeper(panel);
    if (remembered.isEmpty())
        keeper->place();
    else
        keeper->restore(remembered);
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
