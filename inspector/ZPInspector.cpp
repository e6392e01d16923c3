#include "ZPInspector.h"

#include "ZPBounds.h"
#include "ZPDialogEditLayer.h"
#include "ZPNumberText.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"
#include "ui_ControlInspector.h"
#include "ui_DialogInspector.h"
#include "ui_Inspector.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

// The resources live in a static library; nothing else would pull them into a program.
static void initInspectorResources() {
    Q_INIT_RESOURCE(inspector);
}

namespace {
ZPInspector* sharedInspector = nullptr;
// The property of a field that holds the text the inspector last put in it.
constexpr char kShownText[] = "zpShownText";
} // namespace

ZPInspector* ZPInspector::defaultInspector() {
    // Never destroyed while the application runs; the panel is a top-level window that
    // must not outlive the application object, so it is not tied to its destruction.
    if (!sharedInspector) {
        sharedInspector = new ZPInspector;
        sharedInspector->followCurrentDocument();
    }
    return sharedInspector;
}

ZPInspector::ZPInspector(QObject* parent) : QObject(parent) {
    initInspectorResources();
    // So that the change signals can be queued and spied on.
    qRegisterMetaType<ZPZervControl*>();
    qRegisterMetaType<ZPZervDialogDocument*>();
}

ZPInspector::~ZPInspector() {
    if (sharedInspector == this)
        sharedInspector = nullptr;
}

QWidget* ZPInspector::panel() {
    loadPanel();
    return panel_.get();
}

void ZPInspector::setPanelMenuBar(QMenuBar* menuBar) {
    loadPanel();
    panelUi_->panelLayout->setMenuBar(menuBar);
    // Counted in the panel's size now, not only once the panel is shown.
    if (menuBar)
        menuBar->show();
    // The layout counts a menu bar's height only: a panel narrower than its menus would
    // hide the last ones behind an overflow button.
    menuBarWidth_ = menuBar ? menuBar->sizeHint().width() : 0;
    fitMenuBar(currentView_);
    panelUi_->panelLayout->invalidate();
    panelUi_->panelLayout->activate();
}

void ZPInspector::setPanelMenuBarShown(bool shown) {
    loadPanel();
    if (QWidget* bar = panelUi_->panelLayout->menuBar())
        bar->setVisible(shown);
}

void ZPInspector::fitMenuBar(QWidget* view) const {
    if (view != nullptr && view->minimumWidth() < menuBarWidth_)
        view->setMinimumWidth(menuBarWidth_);
}

QWidget* ZPInspector::noneInspectionView() {
    loadPanel();
    return panelUi_->noneInspectionView;
}

QWidget* ZPInspector::controlInspectionView() const {
    return controlView_;
}

QWidget* ZPInspector::dialogInspectionView() const {
    return dialogView_;
}

QWidget* ZPInspector::currentInspectionView() {
    loadPanel();
    return currentView_;
}

void ZPInspector::showWindow() {
    loadPanel();
    panel_->show();
    panel_->raise();
}

void ZPInspector::loadPanel() {
    if (panel_)
        return;
    panel_ = std::make_unique<QWidget>();
    panelUi_ = std::make_unique<Ui::InspectorPanel>();
    panelUi_->setupUi(panel_.get());
    // A utility window: kept above the application's document windows, and shown
    // without taking the keyboard focus from the one being edited.
    panel_->setWindowFlags(Qt::Tool);
    panel_->setAttribute(Qt::WA_ShowWithoutActivating);
    // Escape anywhere in it goes back to the canvas.
    panel_->installEventFilter(this);
    // The panel is exactly its menu bar (if any) over the view it shows.
    panelUi_->panelLayout->setSizeConstraint(QLayout::SetFixedSize);
    panelUi_->panelLayout->activate();
    currentView_ = panelUi_->noneInspectionView;
}

// A field commits on Return, or when it loses the focus after the user changed it.
// A field commits on Return, or when it loses the focus after the user changed it, and
// only when its text (or another of the fields one action reads, for a frame) differs
// from what the inspector showed: a value that is only shown is never written back.
void ZPInspector::connectField(QLineEdit* field, Action action) {
    const auto commit = [this, field, action] {
        field->setModified(false);
        if (typedDiffers(action))
            (this->*action)(field);
    };
    fields_.emplace_back(field, action);
    field->setProperty(kShownText, field->text());
    field->installEventFilter(this);
    connect(field, &QLineEdit::returnPressed, this, commit);
    connect(field, &QLineEdit::editingFinished, this, [field, commit] {
        if (field->isModified())
            commit();
    });
}

void ZPInspector::rememberShownTexts() {
    // What the user typed and has not committed is not what the inspector showed.
    for (const auto& entry : fields_) {
        if (!entry.first->isModified())
            entry.first->setProperty(kShownText, entry.first->text());
    }
}

void ZPInspector::revertField(QLineEdit* field) {
    field->setText(field->property(kShownText).toString());
    // Not modified any more: leaving the field commits nothing.
    field->setModified(false);
}

QString ZPInspector::shownText(const QLineEdit* field) {
    return field->property(kShownText).toString();
}

bool ZPInspector::typedDiffers(Action action) const {
    for (const auto& [field, fieldAction] : fields_) {
        if (fieldAction == action && field->text() != field->property(kShownText).toString())
            return true;
    }
    return false;
}

void ZPInspector::showInspectionView(QWidget* view, const QString& title) {
    if (currentView_ == view)
        return;
    QWidget* previous = currentView_;
    const QSize previousSize = previous->size();
    QVBoxLayout* layout = panelUi_->panelLayout;
    layout->removeWidget(previous);
    previous->hide();
    fitMenuBar(view);
    layout->addWidget(view);
    view->show();
    // The fixed-size layout resizes the panel now; a top-level window keeps its
    // top-left corner when resized.
    layout->activate();
    previous->resize(previousSize);
    currentView_ = view;
    panel_->setWindowTitle(title);
}

ZPZervControl* ZPInspector::inspectedControl() const {
    return dynamic_cast<ZPZervControl*>(inspectedObject_.get());
}

ZPZervDialogDocument* ZPInspector::inspectedDocument() const {
    return dynamic_cast<ZPZervDialogDocument*>(inspectedObject_.get());
}

void ZPInspector::commitEditing() {
    if (!currentView_)
        return;
    for (const auto& [field, action] : fields_) {
        if (field->isModified() && currentView_->isAncestorOf(field)) {
            field->setModified(false);
            if (typedDiffers(action))
                (this->*action)(field);
        }
    }
}

ZPDialogEditLayer* ZPInspector::editLayer() const {
    return editLayer_;
}

void ZPInspector::setInspectedObject(ZPObjectRef object, ZPDialogEditLayer* layer) {
    if (object == inspectedObject_ && layer == editLayer_ && several_.empty())
        return;
    // What was typed for the object shown so far goes to that object, through its own
    // layer, not to the bin.
    commitEditing();
    const bool sameObject = object == inspectedObject_;
    const bool wasSeveral = !several_.empty();
    several_.clear();
    inspectedObject_ = std::move(object);
    editLayer_ = layer;
    followEditLayer(layer);
    if (sameObject && inspectedObject_)
        return;
    loadPanel();
    if (const ZPZervControl* control = inspectedControl()) {
        fillControlView(*control);
        showInspectionView(controlView_, tr("Control Inspector"));
        // The same view showed several controls under another title.
        if (wasSeveral)
            panel_->setWindowTitle(tr("Control Inspector"));
    } else if (const ZPZervDialogDocument* document = inspectedDocument()) {
        fillDialogView(*document);
        showInspectionView(dialogView_, tr("Dialog Inspector"));
    } else {
        inspectedObject_.reset();
        editLayer_ = nullptr;
        followEditLayer(nullptr);
        showInspectionView(panelUi_->noneInspectionView, tr("Inspector: No Selection"));
    }
}

bool ZPInspector::editControl(ZPZervControl& control, const ZPControlRecord& record,
                              const std::string& text, const QString& name, Field field) {
    // The layer refuses a control it does not hold.
    ZPDialogEditLayer* layer = editLayer_;
    if (!layer)
        return false;
    const uint64_t key = (uint64_t(reinterpret_cast<uintptr_t>(&control)) << 4) ^ uint64_t(field);
    return layer->changeControls(
        {{std::static_pointer_cast<ZPZervControl>(control.shared_from_this()), record, text}}, name,
        ZPDialogEditLayer::Merge::Field, key);
}

bool ZPInspector::editDialog(ZPZervDialogDocument& document, const ZPTagHeader& header,
                             const ZPDialogRecord& dialog, const QString& name, Field field) {
    ZPDialogEditLayer* layer = editLayer_;
    if (!layer || &layer->model() != &document)
        return false;
    const uint64_t key = (uint64_t(reinterpret_cast<uintptr_t>(&document)) << 4) ^ uint64_t(field);
    return layer->changeDialog(header, dialog, name, ZPDialogEditLayer::Merge::Field, key);
}

void ZPInspector::refresh() {
    // Typed text that is not committed yet stays as the user left it.
    std::vector<std::pair<QLineEdit*, QString>> typed;
    for (const auto& entry : fields_) {
        if (entry.first->isModified())
            typed.emplace_back(entry.first, entry.first->text());
    }
    if (!several_.empty())
        fillSeveralView();
    else if (const ZPZervControl* control = inspectedControl())
        fillControlView(*control);
    else if (const ZPZervDialogDocument* document = inspectedDocument())
        fillDialogView(*document);
    for (const auto& [field, text] : typed) {
        field->setText(text);
        field->setModified(true);
    }
}

void ZPInspector::refreshFrameFields() {
    if (!several_.empty())
        fillSeveralFrameFields();
    else if (const ZPZervControl* control = inspectedControl())
        fillControlFrameFields(*control);
    else if (const ZPZervDialogDocument* document = inspectedDocument())
        fillDialogFrameFields(*document);
}

int ZPInspector::popupTag(const QComboBox* popup) {
    const int index = popup->currentIndex();
    if (index < 0)
        return -1;
    const QVariant data = popup->itemData(index);
    return data.isValid() ? data.toInt() : index;
}

void ZPInspector::setFrameCaptions(int mode, QLabel* third, QLabel* fourth) {
    if (mode == 0) {
        third->setText(tr("Width"));
        fourth->setText(tr("height"));
    } else if (mode == 1) {
        third->setText(tr("Right"));
        fourth->setText(tr("Bottom"));
    }
}

bool ZPInspector::readFrame(QLineEdit* x, QLineEdit* y, QLineEdit* third, QLineEdit* fourth,
                            int mode, ZPRect& frame, QString& message) {
    float values[4];
    QLineEdit* fields[4] = {x, y, third, fourth};
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> value = ZPParseFloat(fields[i]->text().toStdString());
        if (!value) {
            message = tr("“%1” is not a number.").arg(fields[i]->text().trimmed());
            return false;
        }
        values[i] = *value;
    }
    return frameFromValues(values, mode, frame, message);
}

bool ZPInspector::frameFromValues(const float values[4], int mode, ZPRect& frame,
                                  QString& message) {
    frame = mode == 0 ? ZPRect{values[0], values[1], values[2], values[3]}
                      : ZPRect{values[0], values[1], values[2] - values[0], values[3] - values[1]};
    if (!ZPRectFitsBounds(frame)) {
        message = tr("Every edge of the frame must lie within -32768 to 32767.");
        return false;
    }
    // Stored, a frame without width or height could never be seen or clicked again.
    const ZPBounds b = ZPBoundsFromRect(frame);
    if (b.right <= b.left || b.bottom <= b.top) {
        message = mode == 0 ? tr("The width and height must be at least 1.")
                            : tr("The right and bottom edges must lie beyond the left and top.");
        return false;
    }
    return true;
}

void ZPInspector::refuse(QLabel* messageLine, QLineEdit* field, const QString& stored,
                         const QString& why) {
    if (field) {
        field->setText(stored);
        field->setProperty(kShownText, stored);
    }
    messageLine->setText(why);
}
