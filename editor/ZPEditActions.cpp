// The Edit menu: the history, the clipboard, the selection and new controls of the
// current document, from any of its windows and from the inspector's menu bar.
#include "ZPZervDialogEditorApplicationController.h"

#include "ZPControlClipboard.h"
#include "ZPDocumentController.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QUndoStack>

namespace {

// Null when there is no document or it is not a dialog editor document, so each action below then
// does nothing.
ZPZervDialogEditorDocument* dialogDocument(ZPDocument* document) {
    return dynamic_cast<ZPZervDialogEditorDocument*>(document);
}

// The platform's keys for a standard command, less those `taken` by another command of
// ours, and `extra` where the platform has none of them (a plain X11 session may map Redo
// to nothing). A key two actions share triggers neither.
QList<QKeySequence> keys(QKeySequence::StandardKey standard, const QList<QKeySequence>& extra,
                         const QList<QKeySequence>& taken = {}) {
    QList<QKeySequence> list = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : taken)
        list.removeAll(key);
    // Where the platform's list is empty, Redo becomes Ctrl+Shift+Z and Ctrl+Y; where it already
    // holds Ctrl+Y, that key is not added twice.
    for (const QKeySequence& key : extra) {
        if (!list.contains(key))
            list << key;
    }
    return list;
}

} // namespace

// The current document is looked up each time the action fires, not when it is made, so one action
// serves whichever document is current; `command` is a member function called on that document.
QAction* ZPZervDialogEditorApplicationController::makeDocumentAction(
    const QString& text, const QList<QKeySequence>& shortcuts,
    void (ZPZervDialogEditorDocument::*command)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, [this, command] {
        if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
            (d->*command)();
    });
    return action;
}

void ZPZervDialogEditorApplicationController::makeEditActions() {
    // Undo and Redo act on the current document's undo stack directly, not through a document
    // command.
    undo_ = new QAction(tr("&Undo"), this);
    undo_->setShortcuts(keys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    connect(undo_, &QAction::triggered, this, [this] {
        if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
            d->undoStack()->undo();
    });
    redo_ = new QAction(tr("&Redo"), this);
    redo_->setShortcuts(keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    connect(redo_, &QAction::triggered, this, [this] {
        if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
            d->undoStack()->redo();
    });
    cut_ = makeDocumentAction(tr("Cu&t"),
                              keys(QKeySequence::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X)}),
                              &ZPZervDialogEditorDocument::cut);
    copy_ = new QAction(tr("&Copy"), this);
    copy_->setShortcuts(keys(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}));
    connect(copy_, &QAction::triggered, this, [this] {
        if (ZPZervDialogEditorDocument* d = dialogDocument(currentDocument()))
            d->copy();
    });
    paste_ = makeDocumentAction(tr("&Paste"),
                                keys(QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)}),
                                &ZPZervDialogEditorDocument::paste);
    // Kept in one value because the same sequence is Duplicate's only key and is taken out of
    // Delete's keys.
    const QKeySequence duplicateKey(Qt::CTRL | Qt::Key_D);
    duplicate_ = makeDocumentAction(tr("Dup&licate"), {duplicateKey},
                                    &ZPZervDialogEditorDocument::duplicate);
    // X11's Delete keys include Ctrl+D (delete forward), which is Duplicate here.
    delete_ = makeDocumentAction(
        tr("&Delete"), keys(QKeySequence::Delete, {QKeySequence(Qt::Key_Delete)}, {duplicateKey}),
        &ZPZervDialogEditorDocument::deleteSelection);
    selectAll_ = makeDocumentAction(
        tr("Select &All"), keys(QKeySequence::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)}),
        &ZPZervDialogEditorDocument::selectAll);
    newControl_ =
        makeDocumentAction(tr("&New Control"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
                           &ZPZervDialogEditorDocument::newControl);
}

// Any change to the history, the selection or the set of controls updates the Edit actions;
// Qt::UniqueConnection keeps a document watched twice from updating twice per change. Documents of
// other types are not watched.
void ZPZervDialogEditorApplicationController::watchDocument(ZPDocument* document) {
    ZPZervDialogEditorDocument* d = dialogDocument(document);
    if (!d)
        return;
    const auto update = &ZPZervDialogEditorApplicationController::updateEditActions;
    connect(d->undoStack(), &QUndoStack::indexChanged, this, update, Qt::UniqueConnection);
    connect(d->editLayer(), &ZPDialogEditLayer::selectionChanged, this, update,
            Qt::UniqueConnection);
    connect(d->editLayer(), &ZPDialogEditLayer::controlsInserted, this, update,
            Qt::UniqueConnection);
    connect(d->editLayer(), &ZPDialogEditLayer::controlsRemoved, this, update,
            Qt::UniqueConnection);
    connect(d, &ZPDocument::documentEditedChanged, this,
            &ZPZervDialogEditorApplicationController::updateActions, Qt::UniqueConnection);
}

// Sets every Edit action's enabled state, and the Undo and Redo texts, from the current document;
// with no dialog document all of them are disabled.
void ZPZervDialogEditorApplicationController::updateEditActions() {
    ZPZervDialogEditorDocument* d = dialogDocument(currentDocument());
    const QUndoStack* stack = d ? d->undoStack() : nullptr;
    const bool canUndo = stack && stack->canUndo();
    const bool canRedo = stack && stack->canRedo();
    undo_->setEnabled(canUndo);
    // Adds the text of the step to be undone, e.g. "Undo Move" for a step named Move; the stack is
    // read only when canUndo, which holds only when it is not null.
    undo_->setText(canUndo ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
    redo_->setEnabled(canRedo);
    redo_->setText(canRedo ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
    const bool selected = d && d->hasSelection();
    // Cut, Copy, Duplicate and Delete all need a selection.
    for (QAction* a : {cut_, copy_, duplicate_, delete_})
        a->setEnabled(selected);
    // Paste depends on whether the clipboard's data may hold controls, as
    // ZPMimeDataMayHoldControls judges, not on the selection.
    paste_->setEnabled(d && ZPMimeDataMayHoldControls(QApplication::clipboard()->mimeData()));
    // Select All needs at least one control in the document's model.
    selectAll_->setEnabled(d && !d->model().controls().empty());
    newControl_->setEnabled(d != nullptr);
    // The view actions are brought up to date on the same change.
    updateViewActions();
}
