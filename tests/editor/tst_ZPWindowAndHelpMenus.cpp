// The Window menu lists the open documents with the current one checked and brings one
// forward; Help ▸ Keyboard Shortcuts lists every shortcut the menus have, and the
// canvas's own keys; Help ▸ About names the version, the licence and the Qt in use, and
// About Qt follows it.
#include "ZPAboutText.h"
#include "ZPKeyboardShortcuts.h"
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Finds a top-level menu by its title with the '&' mnemonic markers removed. It returns nullptr
// when no title matches, which callers check with QVERIFY.
QMenu* menuNamed(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions()) {
        if (a->menu() && a->text().remove('&') == title)
            return a->menu();
    }
    return nullptr;
}

// The document items at the end of the Window menu, as "name" or "name (checked)".
QStringList documentItems(QMenu* window) {
    // aboutToShow is emitted before the actions are read, so whatever the menu does when it opens
    // runs first, as it would when the user opens it.
    emit window->aboutToShow();
    QStringList items;
    bool afterSeparator = false;
    for (QAction* a : window->actions()) {
        if (a->isSeparator()) {
            afterSeparator = true;
            continue;
        }
        // Every action after the first separator counts as a document item.
        if (afterSeparator)
            items << a->text() + (a->isChecked() ? QStringLiteral(" (checked)") : QString());
    }
    return items;
}

} // namespace

class tst_ZPWindowAndHelpMenus : public QObject {
    Q_OBJECT

private:
    // The folder is kept for the whole test object, so files that several slots write into it stay
    // on disk until the object is destroyed.
    QTemporaryDir dir;

private slots:
    void theWindowMenuListsTheOpenDocuments() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        // The menu bar has no parent, so the unique_ptr deletes it at the end of the slot.
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QMenu* window = menuNamed(bar.get(), QStringLiteral("Window"));
        QVERIFY(window);
        // No document is open yet, so nothing follows a separator.
        QCOMPARE(documentItems(window), QStringList());

        QTemporaryDir other;
        const QByteArray file = ZPMakeDialogFile(ZPBounds{0, 0, 40, 40}, {});
        auto* a = documents.open(ZPWriteTestFile(dir, "a.zerv", file));
        auto* b = documents.open(ZPWriteTestFile(dir, "b.zerv", file));
        // A file of the same name in a second temporary folder, so two open documents share the
        // name b.zerv.
        auto* twin = documents.open(ZPWriteTestFile(other, "b.zerv", file));
        QVERIFY(a && b && twin);
        // Folders are built here as absolute paths with the platform's separators so that the
        // expected texts match the menu. The document opened last, the twin, is the checked one.
        const QString folder = QDir::toNativeSeparators(QFileInfo(dir.path()).absoluteFilePath());
        const QString otherFolder =
            QDir::toNativeSeparators(QFileInfo(other.path()).absoluteFilePath());
        // Two documents of one name are told apart by their folders.
        QCOMPARE(documentItems(window), QStringList({"a.zerv", "b.zerv — " + folder,
                                                     "b.zerv — " + otherFolder + " (checked)"}));

        // Choosing one brings it forward and makes it the current one.
        emit window->aboutToShow();
        const QList<QAction*> items = window->actions();
        // The actions are read again after aboutToShow. The dereference assumes an item for a.zerv
        // exists, as the check above just listed it.
        QAction* itemA = *std::find_if(items.begin(), items.end(),
                                       [](QAction* i) { return i->text() == "a.zerv"; });
        itemA->trigger();
        // QTRY_COMPARE retries while processing events, so a change that lands after trigger()
        // returns still counts.
        QTRY_COMPARE(documents.controller.currentDocument(), static_cast<ZPDocument*>(a));
        QVERIFY(a->contentsWindow()->isVisible());
        QCOMPARE(documentItems(window), QStringList({"a.zerv (checked)", "b.zerv — " + folder,
                                                     "b.zerv — " + otherFolder}));

        // Once all documents are discarded, the menu lists none again.
        documents.controller.discardAllDocuments();
        QCOMPARE(documentItems(window), QStringList());
    }

    // Choosing a document whose windows are minimised or closed shows them again, not only
    // raised behind a taskbar's icon.
    void choosingADocumentShowsItsMinimisedWindows() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QMenu* window = menuNamed(bar.get(), QStringLiteral("Window"));
        auto* d = documents.open(
            ZPWriteTestFile(dir, "m.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 40, 40}, {})));
        QVERIFY(window && d);
        d->showWindows();
        QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
        d->contentsWindow()->showMinimized();
        // The contents window is minimised and the hierarchy window hidden: these are the two
        // states that choosing the item must undo.
        d->heirarchyWindow()->hide();
        emit window->aboutToShow();
        // With one document open, its item is the menu's last action.
        window->actions().last()->trigger();
        for (QWidget* w : {static_cast<QWidget*>(d->contentsWindow()), d->heirarchyWindow()}) {
            QVERIFY(w->isVisible());
            QVERIFY(!w->isMinimized());
        }
    }

    void helpMenuHasAboutAndAboutQt() {
        ZPZervDialogEditorApplicationController controller;
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QMenu* help = menuNamed(bar.get(), QStringLiteral("Help"));
        QVERIFY(help);
        QStringList items;
        for (QAction* a : help->actions())
            items << a->text().remove('&');
        // The items must come in exactly this order, with Keyboard Shortcuts first.
        QCOMPARE(items, QStringList({QStringLiteral("Keyboard Shortcuts"),
                                     QStringLiteral("About Zerv Dialog Editor"),
                                     QStringLiteral("About Qt")}));
        QCOMPARE(help->actions().last()->menuRole(), QAction::AboutQtRole);

        const QString version = QCoreApplication::applicationVersion();
        // The version is set to a known value only while the text is built, and it is restored
        // before any check. A failing check therefore does not leave it changed for later slots.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        const QString text = ZPAboutText();
        QCoreApplication::setApplicationVersion(version);
        QVERIFY2(text.contains(QStringLiteral("Zerv Dialog Editor 9.8.7")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("MIT License")), qPrintable(text));
        // qVersion() gives the Qt version the program runs with, not the one it was built with.
        QVERIFY2(text.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())),
                 qPrintable(text));
    }

    void keyboardShortcutsListEveryShortcut() {
        ZPZervDialogEditorApplicationController controller;
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QMenu* help = menuNamed(bar.get(), QStringLiteral("Help"));
        QVERIFY(help);
        QCOMPARE(help->actions().first()->text().remove('&'), QStringLiteral("Keyboard Shortcuts"));

        // The list is built from the menu bar itself. QMap::insert keeps only the last keys when a
        // command appears twice.
        const QList<ZPKeyboardShortcut> list = ZPKeyboardShortcuts(bar.get());
        QMap<QString, QString> byCommand;
        for (const ZPKeyboardShortcut& s : list)
            byCommand.insert(s.command, s.keys);
        // Every action of every menu that has a shortcut is listed with all of its keys.
        int withKeys = 0;
        for (QAction* top : bar->actions()) {
            for (QAction* a : top->menu()->actions()) {
                if (a->shortcuts().isEmpty())
                    continue;
                ++withKeys;
                // The expected command name is the menu title and the item title, both without
                // '&', joined by " ▸ ", for example "File ▸ Open…".
                const QString command =
                    top->text().remove('&') + QStringLiteral(" ▸ ") + a->text().remove('&');
                QVERIFY2(byCommand.contains(command), qPrintable(command));
                for (const QKeySequence& key : a->shortcuts())
                    QVERIFY2(byCommand[command].contains(key.toString(QKeySequence::NativeText)),
                             qPrintable(command));
            }
        }
        // At least five actions with shortcuts must have been checked, so the loop cannot pass by
        // finding none.
        QVERIFY(withKeys >= 5);
        QCOMPARE(byCommand.value(QStringLiteral("File ▸ Open…")),
                 QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
        // Canvas keys have no menu action and are listed under names that begin with "Canvas:".
        QVERIFY(byCommand.value(QStringLiteral("Canvas: move the selection by ten pixels"))
                    .contains(
                        QKeySequence(Qt::SHIFT | Qt::Key_Left).toString(QKeySequence::NativeText)));
        QVERIFY(byCommand.value(QStringLiteral("Canvas: delete the selection"))
                    .contains(QKeySequence(Qt::Key_Backspace).toString(QKeySequence::NativeText)));

        // The window shows the same list.
        std::unique_ptr<QWidget> window(ZPMakeKeyboardShortcutsWindow(bar.get(), nullptr));
        auto* table = window->findChild<QTreeWidget*>();
        QVERIFY(table);
        // The window's table has one top-level row for each entry in the list.
        QCOMPARE(table->topLevelItemCount(), list.size());
    }
};

QTEST_MAIN(tst_ZPWindowAndHelpMenus)
#include "tst_ZPWindowAndHelpMenus.moc"
