// The document controller's questions and messages as standard dialogs: the default
// presentation hooks, which tests replace.
#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPFocusReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A question with an action button and Cancel; answers whether the action was chosen.
bool ask(const QString& text, const QString& informative, const QString& action,
         bool actionIsDefault) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text);
    box.setInformativeText(informative);
    QPushButton* go = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // When actionIsDefault is false, Return presses Cancel, so Replace, Revert and Save Anyway
    // each need a deliberate click; only the reload question passes true.
    box.setDefaultButton(actionIsDefault ? go : cancel);
    // Escape, or closing the box, presses Cancel, so clickedButton() is not `go` and the answer is
    // false.
    box.setEscapeButton(cancel);
    const ZPFocusReturn focusBack;
    box.exec();
    // The clicked button is compared because exec() answers an opaque value for buttons added with
    // custom text.
    return box.clickedButton() == go;
}

} // namespace

// The filters are joined into the single string the dialog expects: {"Text (*.txt)", "All Files
// (*)"} becomes "Text (*.txt);;All Files (*)". The result is empty when the user cancels.
QString ZPDocumentController::runSaveDialog(const QString& start, const QStringList& filters) {
    const ZPFocusReturn focusBack;
    // The dialog's parent is the window that focusBack reports.
    return QFileDialog::getSaveFileName(focusBack.window(), tr("Save As"), start,
                                        filters.join(QStringLiteral(";;")), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void ZPDocumentController::installDefaultHooks() {
    askToSave = [](ZPDocument* document, const QString& action) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        tr("Do you want to save the changes you made to “%1” before %2?")
                            .arg(document->displayName(), action),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setInformativeText(tr("Your changes will be lost if you don’t save them."));
        // The Discard button is only relabelled, so exec() still answers QMessageBox::Discard, and
        // the switch maps that to DontSave.
        box.button(QMessageBox::Discard)->setText(tr("Don’t Save"));
        box.setDefaultButton(QMessageBox::Save);
        const ZPFocusReturn focusBack;
        // Escape or closing the box answers Cancel, and any value not matched below also falls to
        // Cancel.
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::DontSave;
        default:
            return SaveAnswer::Cancel;
        }
    };
    // With no buttons added, the box gets a single OK button; no answer is read.
    presentError = [](const QString& message, const QString& reason) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message);
        box.setInformativeText(reason);
        const ZPFocusReturn focusBack;
        box.exec();
    };
    // Capturing `this` reads fileTypeFilters each time the dialog opens, so filters set after
    // installDefaultHooks() still apply. Cancelling answers an empty list.
    chooseFilesToOpen = [this] {
        const ZPFocusReturn focusBack;
        return QFileDialog::getOpenFileNames(focusBack.window(), tr("Open"), QString(),
                                             fileTypeFilters.join(QStringLiteral(";;")));
    };
    chooseSaveFileName = [this](ZPDocument* document) {
        // The dialog starts at the document's file name; for a document of no file that name is
        // empty, and the dialog picks its start place itself.
        return runSaveDialog(document->fileName(), fileTypeFilters);
    };
    askToReplaceFile = [](ZPDocument*, const QString& path) {
        // The path is split for the two texts: "/a/b/c.txt" gives "c.txt" in the question and
        // "/a/b" in the detail.
        const QFileInfo file(path);
        return ask(tr("“%1” already exists. Do you want to replace it?").arg(file.fileName()),
                   tr("A file of that name is in “%1”. Replacing it overwrites what it holds.")
                       .arg(file.absolutePath()),
                   tr("Replace"), false);
    };
    askToRevert = [](ZPDocument* document) {
        return ask(tr("Discard the unsaved changes?"),
                   tr("“%1” goes back to the file as it was last saved; the changes are lost.")
                       .arg(document->displayName()),
                   tr("Revert"), false);
    };
    // Here the action is the default, since the document has no unsaved changes that reloading
    // could lose.
    askToReloadChangedFile = [](ZPDocument* document) {
        return ask(tr("“%1” was changed by another program.").arg(document->displayName()),
                   tr("The document has no unsaved changes. Reload it to show the file as it "
                      "is now?"),
                   tr("Reload"), true);
    };
    // This message only informs: the document and its unsaved changes stay as they are.
    tellFileChangedWhileEdited = [](ZPDocument* document) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        tr("“%1” was changed by another program.").arg(document->displayName()));
        box.setInformativeText(
            tr("Your unsaved changes are kept. Saving asks before it replaces the other "
               "program's version; Revert to Saved shows that version instead."));
        const ZPFocusReturn focusBack;
        box.exec();
    };
    // checkFileOnDisk() has marked the document edited before this runs, so the title already
    // shows that mark while the message is read.
    tellFileDeleted = [](ZPDocument* document) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        tr("“%1” was deleted or moved away.").arg(document->displayName()));
        box.setInformativeText(tr("The document stays open with its contents, which are now "
                                  "unsaved changes: Save writes the file again where it was, "
                                  "Save As puts it elsewhere."));
        const ZPFocusReturn focusBack;
        box.exec();
    };
    // Cancel is the default, so pressing Return leaves the other program's file as it is.
    askToOverwriteChangedFile = [](ZPDocument* document) {
        return ask(tr("“%1” was changed by another program since it was opened or saved.")
                       .arg(document->displayName()),
                   tr("Saving replaces the other program's changes with this document."),
                   tr("Save Anyway"), false);
    };
}
