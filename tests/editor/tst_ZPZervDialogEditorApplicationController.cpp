// The application controller: no untitled documents, the inspector at launch and on
// request, and one menu reachable from every window, the inspector included.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPRecentMenuTitles.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// Strips every '&' from the bar's top-level titles, so "&File" compares equal to "File"; a doubled
// "&&" standing for a literal ampersand would lose both characters.
QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text().remove('&');
    return titles;
}

// Separators are skipped so the expected lists name only real items; submenu entries such as Open
// Recent appear by their own action text, with '&' markers removed as in menuTitles.
QStringList itemTitles(QMenu* menu) {
    QStringList titles;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            titles << a->text().remove('&');
    return titles;
}

// Looks only inside the bar's first menu, the File menu, for an action that carries a submenu and
// whose text contains "Recent". The bar must hold at least one menu, because first() is taken
// unchecked. Returns null when no such item exists, which the callers check with QVERIFY or use
// directly.
QMenu* recentMenu(QMenuBar* bar) {
    for (QAction* a : bar->actions().first()->menu()->actions())
        if (a->menu() && a->text().contains("Recent"))
            return a->menu();
    return nullptr;
}

// Every menu of the bar and their submenus.
QList<QMenu*> menusOf(QMenuBar* bar) {
    // The list starts with the bar's top-level menus and is extended while it is walked, so
    // submenus of submenus are reached too.
    QList<QMenu*> menus;
    for (QAction* a : bar->actions())
        menus << a->menu();
    // The loop is indexed and rereads size() on every pass, so menus appended during the walk are
    // visited in turn; a range-for would iterate a list that grows and may reallocate under it.
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* a : menus[i]->actions())
            if (a->menu())
                menus << a->menu();
    return menus;
}

// Counts the requests to end the application, and keeps it running.
class QuitCounter : public QObject {
public:
    // Counts the Quit events the filter has swallowed; a count above zero means that something
    // asked the program to end.
    int quits = 0;

protected:
    // Installed on the application object. Every event that is not a Quit passes through untouched
    // because the filter returns false. A Quit is counted and swallowed by returning true, so the
    // event loop keeps running until the test's own queued QCoreApplication::exit ends it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }
};

} // namespace

// Each slot builds its own application controller and scripted document controller. The default
// inspector is reached without either of them, so slots that show its panel hide it again before
// returning.
class tst_ZPZervDialogEditorApplicationController : public QObject {
    Q_OBJECT

private:
    // Shared by every slot, so a slot that writes a name already written by another slot, such as
    // a.zerv, replaces that file.
    QTemporaryDir dir;

private slots:
    // Asserts that no untitled document is wanted, that launching shows the inspector while
    // opening no document, and that the Show Inspector action brings the panel back after it has
    // been hidden.
    void launchingShowsTheInspectorAndNoDocument() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        QVERIFY(!controller.applicationShouldOpenUntitledFile());
        controller.applicationDidFinishLaunching();
        QWidget* panel = ZPInspector::defaultInspector()->panel();
        QVERIFY(panel->isVisible());
        QVERIFY(documents.controller.documents().empty());
        // The panel is hidden first so that the action's effect can be seen; otherwise the check
        // after the trigger would pass without the action doing anything.
        panel->hide();
        controller.showInspectorAction()->trigger();
        QVERIFY(panel->isVisible());
        panel->hide();
    }

    void everyWindowCarriesTheMenu() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        auto* d = documents.open(
            ZPWriteTestFile(dir, "m.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 100, 100}, {})));
        QVERIFY(d);
        // The same top-level menus, in the same order, are expected on the contents window, on the
        // hierarchy window and on the inspector panel's own bar.
        const QStringList expected = {"File", "Edit", "View", "Arrange", "Window", "Help"};
        // If either window is not a QMainWindow, qobject_cast yields null and the QVERIFY below
        // fails instead of crashing on menuBar().
        auto* contents = qobject_cast<QMainWindow*>(d->contentsWindow());
        auto* heirarchy = qobject_cast<QMainWindow*>(d->heirarchyWindow());
        QVERIFY(contents && heirarchy);
        QCOMPARE(menuTitles(contents->menuBar()), expected);
        QCOMPARE(menuTitles(heirarchy->menuBar()), expected);
        // The inspector panel is not itself checked as a main window; its bar is found as the
        // first QMenuBar among its children.
        auto* panelBar = ZPInspector::defaultInspector()->panel()->findChild<QMenuBar*>();
        QVERIFY(panelBar);
        QCOMPARE(menuTitles(panelBar), expected);

        // The File menu is the bar's first entry. Separators are left out of the expected item
        // list by itemTitles.
        QMenu* file = contents->menuBar()->actions().first()->menu();
        QCOMPARE(itemTitles(file), QStringList({"New", "Open…", "Open Recent", "Close", "Save",
                                                "Save As…", "Revert to Saved", "Quit"}));
        QCOMPARE(controller.openAction()->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(controller.saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
        // Not the platform's Save As key, which may be none.
        QCOMPARE(controller.saveAsAction()->shortcut(), QKeySequence("Ctrl+Shift+S"));

        // The canvas stays the dialog's size whatever the menu bar needs.
        QCOMPARE(d->contentsWindow()->canvas()->size(), QSize(100, 100));
        QCOMPARE(d->contentsWindow()->contentSize(), QSize(100, 100));
    }

    // Turning to a document's window makes it the one worked in: the inspector shows its
    // selection.
    void activatingADocumentWindowShowsItsSelection() {
        // With two documents open, the inspector must show the selection of whichever document's
        // window was activated most recently.
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        const QByteArray file = ZPMakeDialogFile(
            ZPBounds{0, 0, 100, 100}, {{ZPControlTypeButton, 1, ZPBounds{10, 10, 20, 20}, "OK"}});
        auto* a = documents.open(ZPWriteTestFile(dir, "a.zerv", file));
        auto* b = documents.open(ZPWriteTestFile(dir, "b.zerv", file));
        a->showWindows();
        b->showWindows();
        a->selectAll();
        b->selectAll();
        // Both documents come from identical bytes, so their first controls can be told apart only
        // by identity; the comparisons therefore use raw pointers.
        const ZPObject* inB = b->model().controls()[0].get();
        // The inspector may follow a selection change only after queued events run, so the check
        // retries; b was selected last, so its control is expected.
        QTRY_COMPARE(ZPInspector::defaultInspector()->inspectedObject().get(), inB);

        // Window activation goes through the window system and may lag, hence the retried checks
        // that follow.
        a->contentsWindow()->activateWindow();
        QTRY_VERIFY(a->contentsWindow()->isActiveWindow());
        QTRY_COMPARE(ZPInspector::defaultInspector()->inspectedObject().get(),
                     a->model().controls()[0].get());
        // Activating b's hierarchy window, rather than its contents window, also makes b the
        // document that is worked in.
        b->heirarchyWindow()->activateWindow();
        QTRY_COMPARE(ZPInspector::defaultInspector()->inspectedObject().get(), inB);
    }

    void editCommandsActOnTheCurrentDocument() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        auto* d = documents.open(
            ZPWriteTestFile(dir, "e.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 100, 100}, {})));
        auto* contents = qobject_cast<QMainWindow*>(d->contentsWindow());
        // The Edit menu is the bar's second entry.
        QMenu* edit = contents->menuBar()->actions().at(1)->menu();
        QCOMPARE(itemTitles(edit), QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Duplicate",
                                                "Delete", "Select All", "New Control"}));
        // Redo carries two shortcuts, and both must be present in its list.
        QVERIFY(controller.redoAction()->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
        QVERIFY(controller.redoAction()->shortcuts().contains(QKeySequence("Ctrl+Y")));
        // The dialog is empty and nothing has been done yet, so Undo, Delete and Select All all
        // start out disabled.
        QVERIFY(!controller.undoAction()->isEnabled());
        QVERIFY(!controller.deleteAction()->isEnabled());
        QVERIFY(!controller.selectAllAction()->isEnabled());

        // The action acts on d because d is the only open document and therefore the current one.
        controller.newControlAction()->trigger();
        QCOMPARE(d->model().controlCount(), 1);
        QVERIFY(d->isDocumentEdited());
        QCOMPARE(controller.undoAction()->text(), QString("&Undo New Control"));
        QVERIFY(controller.deleteAction()->isEnabled());

        // From the inspector's menu bar too: the commands act on the current document.
        ZPInspector::defaultInspector()->showWindow();
        // Activation is waited for so that Delete is triggered while the inspector's window, not
        // the document's, is the active one.
        ZPInspector::defaultInspector()->panel()->activateWindow();
        QTRY_VERIFY(ZPInspector::defaultInspector()->panel()->isActiveWindow());
        controller.deleteAction()->trigger(); // the new control is selected
        QCOMPARE(d->model().controlCount(), 0);
        // Deleting the control must also remove its registration from the layout view, not only
        // from the model.
        QCOMPARE(d->layoutView()->registeredObjects().size(), size_t(0));
        QCOMPARE(controller.undoAction()->text(), QString("&Undo Delete Control"));
        QCOMPARE(controller.redoAction()->text(), QString("&Redo"));

        // The first undo brings back the deleted control and offers Redo Delete Control; the
        // second undo removes the control created earlier, which returns the document to its
        // unedited state with nothing left to undo.
        controller.undoAction()->trigger();
        QCOMPARE(d->model().controlCount(), 1);
        QCOMPARE(controller.redoAction()->text(), QString("&Redo Delete Control"));
        controller.undoAction()->trigger();
        QVERIFY(!d->isDocumentEdited());
        QVERIFY(!controller.undoAction()->isEnabled());
    }

    // The recent list is cleared first so that files opened by earlier slots do not show up in the
    // expected items.
    void openRecentListsOpenedFiles() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        documents.controller.clearRecentDocuments();
        const QString path =
            ZPWriteTestFile(dir, "recent.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 10, 10}, {}));
        QVERIFY(documents.open(path));
        // makeMenuBar(nullptr) returns a bar with no parent, so the test owns it and deletes it at
        // the end.
        QMenuBar* bar = controller.makeMenuBar(nullptr);
        QMenu* recent = recentMenu(bar);
        QVERIFY(recent);
        // The menu's items are compared only after aboutToShow has been emitted, the signal a menu
        // gets just before it opens.
        emit recent->aboutToShow();
        QCOMPARE(itemTitles(recent), QStringList({"recent.zerv", "Clear Menu"}));
        delete bar;
    }

    // Files of one name in different folders are told apart; a file that is gone leaves
    // the menu when it fails to open.
    void openRecentTellsFilesApartAndDropsGoneOnes() {
        // Opens two files of the same name from two folders, checks the titles that tell them
        // apart, then removes one file and corrupts the other to see which of them stays listed.
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        documents.controller.clearRecentDocuments();
        const QByteArray bytes = ZPMakeDialogFile(ZPBounds{0, 0, 10, 10}, {});
        QVERIFY(QDir(dir.path()).mkpath("mods/a") && QDir(dir.path()).mkpath("mods/b"));
        const QString a = ZPWriteTestFile(dir, "mods/a/dialog.zerv", bytes);
        const QString b = ZPWriteTestFile(dir, "mods/b/dialog.zerv", bytes);
        QVERIFY(documents.open(a) && documents.open(b));
        // Both documents are discarded, so the menu's entries refer to files that are no longer
        // open when triggered below.
        documents.controller.discardAllDocuments();
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QMenu* recent = recentMenu(bar.get());
        emit recent->aboutToShow();
        // The most recently opened file comes first, so b precedes a, and because the names match,
        // each title adds its last folder.
        QCOMPARE(itemTitles(recent),
                 QStringList({"dialog.zerv — b", "dialog.zerv — a", "Clear Menu"}));

        // With b's file gone, the menu's first entry, which is b, fails to open and is dropped
        // from the list; only a remains, recorded under its canonical path.
        QVERIFY(QFile::remove(b));
        recent->actions().first()->trigger();
        QCOMPARE(documents.errors.size(), 1);
        QVERIFY2(documents.errors[0].contains("no longer listed"), qPrintable(documents.errors[0]));
        QCOMPARE(documents.controller.recentDocumentFileNames(),
                 QStringList{QFileInfo(a).canonicalFilePath()});
        emit recent->aboutToShow();
        // With a single entry left there is no clash, so the title is the bare file name.
        QCOMPARE(itemTitles(recent), QStringList({"dialog.zerv", "Clear Menu"}));

        // A file that cannot be read but is there stays listed.
        ZPWriteTestFile(dir, "mods/a/dialog.zerv", "not a dialog");
        // The file is still there but no longer holds a dialog, so opening it reports a second
        // error while the entry stays in the list.
        recent->actions().first()->trigger();
        QCOMPARE(documents.errors.size(), 2);
        QCOMPARE(documents.controller.recentDocumentFileNames().size(), 1);
    }

    // Each row maps a list of paths to the titles expected for them, in the same order. In "one
    // folder within the other", /ui/d.zerv and /a/ui/d.zerv share the last folder "ui", so more of
    // each path is shown: "/ui" for the file whose folder sits at the root and "a/ui" for the
    // other. /d.zerv itself is shown with "/". A lone '&' is doubled in its title so the menu does
    // not read it as a mnemonic marker.
    void recentMenuTitles_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("names alone")
            << QStringList{"/x/a.zerv", "/y/b.zerv"} << QStringList{"a.zerv", "b.zerv"};
        QTest::newRow("last folder tells") << QStringList{"/m/a/d.zerv", "/m/b/d.zerv", "/m/c.zerv"}
                                           << QStringList{"d.zerv — a", "d.zerv — b", "c.zerv"};
        QTest::newRow("two folders needed") << QStringList{"/one/ui/d.zerv", "/two/ui/d.zerv"}
                                            << QStringList{"d.zerv — one/ui", "d.zerv — two/ui"};
        QTest::newRow("one folder within the other")
            << QStringList{"/ui/d.zerv", "/a/ui/d.zerv", "/d.zerv"}
            << QStringList{"d.zerv — /ui", "d.zerv — a/ui", "d.zerv — /"};
        QTest::newRow("ampersands are shown")
            << QStringList{"/x/Tom & Jerry.zerv"} << QStringList{"Tom && Jerry.zerv"};
    }
    // The whole list is compared at once, so both the titles and their order must match.
    void recentMenuTitles() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, titles);
        QCOMPARE(ZPRecentMenuTitles(paths), titles);
    }

    // Each menu's items can be reached by their own letter.
    void mnemonicsAreUniqueInEachMenu() {
        // Builds a standalone bar and checks that its top-level letters, and the letters within
        // each menu, are all distinct.
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QList<QMenu*> menus = menusOf(bar.get());
        // Guards against a check that passes on nothing: the bar and its submenus must yield at
        // least five menus.
        QVERIFY(menus.size() >= 5);
        QStringList barLetters;
        for (QAction* a : bar->actions())
            barLetters << QKeySequence::mnemonic(a->text()).toString();
        // The top-level letters pass only if turning them into a set loses nothing; two menus
        // without any mnemonic would also count as a clash here.
        QCOMPARE(QSet<QString>(barLetters.begin(), barLetters.end()).size(), barLetters.size());
        for (QMenu* menu : menus) {
            QHash<QString, QString> taken;
            for (QAction* a : menu->actions()) {
                const QString letter = QKeySequence::mnemonic(a->text()).toString();
                // Separators and items without a mnemonic are skipped, so only real letters can
                // clash within a menu.
                if (a->isSeparator() || letter.isEmpty())
                    continue;
                QVERIFY2(!taken.contains(letter),
                         qPrintable(QStringLiteral("%1 and %2 share %3")
                                        .arg(taken.value(letter), a->text(), letter)));
                // Each letter keeps the text of its first item, so a failure message can name both
                // of the items involved.
                taken.insert(letter, a->text());
            }
        }
    }

    // A key that two actions share triggers neither (Qt reports it as ambiguous).
    void shortcutsAreUniqueAcrossTheMenuBar() {
        // Collects every shortcut of every item in every menu and fails when one key belongs to
        // items of different text.
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        std::unique_ptr<QMenuBar> bar(controller.makeMenuBar(nullptr));
        QHash<QString, QString> taken;
        for (QMenu* menu : menusOf(bar.get())) {
            for (QAction* a : menu->actions()) {
                for (const QKeySequence& key : a->shortcuts()) {
                    const QString text = key.toString();
                    // The comparison goes by item text, so a key met again on an item of the same
                    // text is not counted as a clash.
                    QVERIFY2(!taken.contains(text) || taken.value(text) == a->text(),
                             qPrintable(QStringLiteral("%1 and %2 share %3")
                                            .arg(taken.value(text), a->text(), text)));
                    taken.insert(text, a->text());
                }
            }
        }
        // Ensures that shortcuts were actually collected: Ctrl+D must be among the keys found.
        QVERIFY(taken.contains(QStringLiteral("Ctrl+D")));
    }

    // The dialogs' first filter shows the example files and not their JSON sources.
    void fileDialogsShowDialogTagFilesFirst() {
        // Exactly two filters are expected, with "All Files (*)" last.
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        const QStringList filters = documents.controller.fileTypeFilters;
        QCOMPARE(filters.size(), 2);
        QCOMPARE(filters.last(), QString("All Files (*)"));
        const QString first = filters.first();
        // Takes the text between the first '(' and the final character, which chopped(1) drops,
        // giving space-separated patterns; for example, "X (*.p *.q)" becomes "*.p *.q".
        const QString patterns = first.mid(first.indexOf('(') + 1).chopped(1);
        const QDir examples(QFINDTESTDATA("../../examples"));
        // Matched against the examples folder, the first filter's patterns must list exactly the
        // two example files and nothing else there.
        QCOMPARE(examples.entryList(patterns.split(' '), QDir::Files),
                 QStringList({"login.zerv", "options.zrv2"}));
    }

    // The program ends when its last window is closed, the inspector (which carries the
    // menu bar) included, or on Quit; not when the last document closes.
    void theProgramStaysWhileTheInspectorIsShown_data() {
        // Each row names a step, whether a document is open first, and whether the step must end
        // the program.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("ends");
        QTest::newRow("close the last document") << "close" << true << false;
        QTest::newRow("close the inspector, a document open") << "inspector" << true << false;
        QTest::newRow("close the inspector, no document open") << "inspector" << false << true;
        QTest::newRow("quit") << "quit" << true << true;
    }
    void theProgramStaysWhileTheInspectorIsShown() {
        QFETCH(QString, step);
        QFETCH(bool, document);
        QFETCH(bool, ends);
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        // Launching shows the inspector panel; it is waited for until exposed so that closing it
        // later acts on a real window.
        controller.applicationDidFinishLaunching();
        QWidget* panel = ZPInspector::defaultInspector()->panel();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        if (document) {
            auto* d = documents.open(
                ZPWriteTestFile(dir, "q.zerv", ZPMakeDialogFile(ZPBounds{0, 0, 100, 100}, {})));
            QVERIFY(d);
            d->showWindows();
            QVERIFY(QTest::qWaitForWindowExposed(d->contentsWindow()));
        }
        // The filter goes on the application object, so a Quit event that any step causes is
        // caught and counted rather than ending the test run.
        QuitCounter counter;
        qApp->installEventFilter(&counter);
        // The step runs once exec() has started the event loop, so whatever it posts or sends is
        // handled by a loop that is running.
        QTimer::singleShot(0, &controller, [&] {
            if (step == "close")
                controller.closeAction()->trigger();
            else if (step == "inspector")
                panel->close();
            else
                controller.quitAction()->trigger();
            // After whatever the step posted.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
        // Returns when the queued exit(0) runs; a Quit caused by the step has been swallowed by
        // the filter by then.
        QCoreApplication::exec();
        // The filter is removed before the counter on the stack is destroyed.
        qApp->removeEventFilter(&counter);
        // Any swallowed Quit counts as the program ending, and it must occur exactly in the rows
        // marked "ends".
        QCOMPARE(counter.quits > 0, ends);
        // The panel is hidden again so that its visibility does not carry into later tests.
        panel->hide();
    }
};

// QTEST_MAIN builds the application object the widgets and event loop above need, then runs every
// slot.
QTEST_MAIN(tst_ZPZervDialogEditorApplicationController)
#include "tst_ZPZervDialogEditorApplicationController.moc"
