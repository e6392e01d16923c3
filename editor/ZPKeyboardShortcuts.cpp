/*
 * Gathers every shortcut into a list of command and keys pairs. Menu shortcuts come from walking
 * the menu bar's menus; the canvas and inspector keys, which no menu holds, are added as fixed
 * entries after them. The list is shown in a dialog, and the Help item keeps a single such window,
 * building a new one only after the previous one has been closed.
 */
#include "ZPKeyboardShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Alternative keys are joined in order, in the platform's spelling: Left and Right give "Left,
// Right".
QString keysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

// A depth-first walk. Each submenu extends the path, giving names such as "Edit ▸ Arrange ▸ Bring
// Forward". Separators and actions without shortcuts are skipped, and '&' mnemonic markers are
// removed from the text.
void collect(const QMenu* menu, const QString& path, QList<ZPKeyboardShortcut>& out) {
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString name = path + QStringLiteral(" ▸ ") + action->text().remove(QLatin1Char('&'));
        if (action->menu())
            collect(action->menu(), name, out);
        else if (!action->shortcuts().isEmpty())
            out.append({name, keysText(action->shortcuts())});
    }
}

} // namespace

// A null bar yields only the fixed canvas and inspector entries. Menu entries come first, in
// menu-bar order.
QList<ZPKeyboardShortcut> ZPKeyboardShortcuts(const QMenuBar* bar) {
    QList<ZPKeyboardShortcut> list;
    if (bar) {
        for (const QAction* action : bar->actions()) {
            if (action->menu())
                collect(action->menu(), action->text().remove(QLatin1Char('&')), list);
        }
    }
    // QT_TRANSLATE_NOOP only marks a string for extraction under this context; `add` looks up its
    // translation at run time under the same context.
    const auto add = [&list](const char* command, const QList<QKeySequence>& keys) {
        list.append({QApplication::translate("ZPKeyboardShortcuts", command), keysText(keys)});
    };
    // One row for all four arrows, "Left, Right, Up, Down", and another with Shift on each.
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    QList<QKeySequence> step, largeStep;
    for (const Qt::Key arrow : arrows) {
        step << QKeySequence(arrow);
        largeStep << QKeySequence(Qt::SHIFT | arrow);
    }
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: move the selection by one pixel"), step);
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: move the selection by ten pixels"),
        largeStep);
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: delete the selection"),
        {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    // A mouse gesture has no QKeySequence, so its keys column is a translated text instead.
    list.append({QApplication::translate("ZPKeyboardShortcuts",
                                         "Canvas: add a control to the selection or take it out"),
                 QApplication::translate("ZPKeyboardShortcuts", "Ctrl+click")});
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: select the next control of the list"),
        {QKeySequence(Qt::Key_Tab)});
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: select the previous control of the list"),
        {QKeySequence(Qt::SHIFT | Qt::Key_Tab)});
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: deselect everything"),
        {QKeySequence(Qt::Key_Escape)});
    // Like `add`, but the keys are a text to translate, for gestures involving the mouse wheel or
    // a drag.
    const auto addText = [&list](const char* command, const char* keys) {
        list.append({QApplication::translate("ZPKeyboardShortcuts", command),
                     QApplication::translate("ZPKeyboardShortcuts", keys)});
    };
    addText(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: zoom in or out around the pointer"),
            QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Ctrl+wheel"));
    addText(
        QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Canvas: drag without snapping to smart guides"),
        QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Alt+drag"));
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Inspector: write the field"),
        {QKeySequence(Qt::Key_Return)});
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Inspector: add or take 1 in a number field"),
        {QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)});
    add(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Inspector: add or take 10 in a number field"),
        {QKeySequence(Qt::SHIFT | Qt::Key_Up), QKeySequence(Qt::SHIFT | Qt::Key_Down)});
    addText(QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "Inspector: step the focused number field"),
            QT_TRANSLATE_NOOP("ZPKeyboardShortcuts", "wheel"));
    return list;
}

// The dialog is not deleted when closed; the caller decides that, as ZPAddKeyboardShortcutsItem
// does.
QWidget* ZPMakeKeyboardShortcutsWindow(const QMenuBar* bar, QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QApplication::translate("ZPKeyboardShortcuts", "Keyboard Shortcuts"));
    auto* table = new QTreeWidget(dialog);
    table->setRootIsDecorated(false);
    table->setHeaderLabels({QApplication::translate("ZPKeyboardShortcuts", "Command"),
                            QApplication::translate("ZPKeyboardShortcuts", "Keys")});
    for (const ZPKeyboardShortcut& shortcut : ZPKeyboardShortcuts(bar))
        new QTreeWidgetItem(table, {shortcut.command, shortcut.keys});
    // Both columns are sized to their contents before the header's length is read below.
    table->resizeColumnToContents(0);
    table->resizeColumnToContents(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Wide enough for every command and all of its keys.
    dialog->resize(table->header()->length() + 2 * table->frameWidth() + 40, 480);
    return dialog;
}

void ZPAddKeyboardShortcutsItem(QMenu* help, QMenuBar* bar) {
    QAction* item =
        help->addAction(QApplication::translate("ZPKeyboardShortcuts", "&Keyboard Shortcuts"));
    // `bar` is the connection's context, so the slot goes away with the bar.
    QObject::connect(item, &QAction::triggered, bar, [bar] {
        // One window at a time: asking again brings it forward.
        static QPointer<QWidget> shown;
        if (!shown) {
            shown = ZPMakeKeyboardShortcutsWindow(bar, nullptr);
            shown->setAttribute(Qt::WA_DeleteOnClose);
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
    });
}
