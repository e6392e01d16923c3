// The recovery question and its error message as standard dialogs: the default
// presentation hooks, which tests replace.
#include "ZPAutosave.h"

#include "ZPFocusReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

// Both hooks become modal message boxes. The constructor calls this last, so a caller that assigns
// askToRecover or presentError after constructing ZPAutosave replaces these defaults.
void ZPAutosave::installDefaultHooks() {
    askToRecover = [](const Copy& copy) {
        const QString name = nameOf(copy);
        QMessageBox box(
            QMessageBox::Question, QApplication::applicationDisplayName(),
            tr("“%1” has changes that were not saved when the editor last ended.").arg(name));
        // The full path is given when the copy has one, so two files with the same name in
        // different folders can be told apart. The copy's time is shown in local time, in the
        // locale's short format.
        QString informative =
            tr("Recover opens them as unsaved changes of %1 (copied %2); the file itself "
               "stays as it is until you save. Decide Later asks again at the next start.")
                .arg(copy.fileName.isEmpty() ? name : copy.fileName,
                     QLocale().toString(copy.saved.toLocalTime(), QLocale::ShortFormat));
        // When the copy records that its file changed, this warning goes before the usual text,
        // separated by a blank line, and the question icon becomes a warning.
        if (copy.fileChanged) {
            box.setIcon(QMessageBox::Warning);
            informative.prepend(
                tr("The file was changed after these changes were copied (by another "
                   "program, or an older version was put back). Recovering brings back the "
                   "changes as they were; saving then asks before it replaces the file as it "
                   "is now.") +
                QStringLiteral("\n\n"));
        }
        box.setInformativeText(informative);
        QPushButton* recover = box.addButton(tr("Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
        QPushButton* later = box.addButton(tr("Decide Later"), QMessageBox::RejectRole);
        box.setDefaultButton(recover);
        // Recover is the default. Escape picks Decide Later, so dismissing the box neither
        // recovers nor discards.
        box.setEscapeButton(later);
        const ZPFocusReturn focusBack;
        box.exec();
        // Any outcome other than the Recover or Discard buttons, including no clicked button,
        // counts as Decide Later.
        if (box.clickedButton() == recover)
            return RecoveryAnswer::Recover;
        return box.clickedButton() == discard ? RecoveryAnswer::Discard
                                              : RecoveryAnswer::DecideLater;
    };
    presentError = [](const QString& message, const QString& reason) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message);
        box.setInformativeText(reason);
        const ZPFocusReturn focusBack;
        box.exec();
    };
}
