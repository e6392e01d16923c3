// The two arrangements of the documents' windows: separate windows, and one window with
// the documents as tabs and the list and the inspector docked; switching between them,
// what follows the current tab, and what is remembered.
#include "ZPScriptedDocumentController.h"
#include "ZPTestCanvasGestures.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPDialogDocumentWindows.h"
#include "ZPDialogSizeGrip.h"
#include "ZPProblemsList.h"
#include "ZPWorkspace.h"
#include "ZPWorkspaceWindow.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

QByteArray twoControls() {
    return ZPMakeDialogFile(ZPBounds{0, 0, 240, 320},
                            {{ZPControlTypeButton, 1, ZPBounds{10, 10, 40, 90}, "OK"},
                             {ZPControlTypeButton, 2, ZPBounds{60, 10, 90, 90}, "Cancel"}});
}

std::vector<ZPZervControl*> controlsOf(ZPZervDialogEditorDocument* d) {
    std::vector<ZPZervControl*> controls;
    for (const ZPZervControlRef& c : d->model().controls())
        controls.push_back(c.get());
    return controls;
}

} // namespace

class tst_ZPWorkspace : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().remove(QStringLiteral("workspace")); }

    // Both ways, two documents keep their selection and their history, and their views
    // keep following them.
    void switchingKeepsSelectionAndHistory() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        ZPWorkspace& workspace = *controller.workspace();
        QCOMPARE(workspace.arrangement(), ZPWindowArrangement::SeparateWindows);
        auto* a = documents.open(ZPWriteTestFile(dir, "a.zerv", twoControls()));
        auto* b = documents.open(ZPWriteTestFile(dir, "b.zerv", twoControls()));
        a->showWindows();
        b->showWindows();
        a->selectAll();
        b->newControl();
        const std::vector<ZPZervControl*> selectedInA = a->editLayer()->selection();
        const std::vector<ZPZervControl*> selectedInB = b->editLayer()->selection();

        controller.singleWindowAction()->trigger();
        QCOMPARE(workspace.arrangement(), ZPWindowArrangement::SingleWindow);
        ZPWorkspaceWindow* window = workspace.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->tabs()->count(), 2);
        QVERIFY(!a->heirarchyWindow()->isVisible());
        QVERIFY(a->contentsWindow()->isAncestorOf(a->layoutView()));
        QCOMPARE(a->contentsWindow()->window(), window);
        QCOMPARE(a->editLayer()->selection(), selectedInA);
        QCOMPARE(b->editLayer()->selection(), selectedInB);
        QCOMPARE(b->undoStack()->count(), 1);
        QVERIFY(b->isDocumentEdited());
        // The list of the current tab's document is in the Controls dock; the inspector in
        // its own dock.
        workspace.showDocument(a);
        auto* lists = qobject_cast<QStackedWidget*>(window->controlsDock()->widget());
        QVERIFY(lists && lists->currentWidget()->isAncestorOf(a->controlList()));
        QCOMPARE(window->inspectorDock()->widget(), ZPInspector::defaultInspector()->panel());

        // Working on in the single window, then back.
        workspace.showDocument(b);
        controller.undoAction()->trigger();
        QCOMPARE(b->model().controls().size(), size_t(2));
        QVERIFY(!b->isDocumentEdited());
        controller.separateWindowsAction()->trigger();
        QCOMPARE(workspace.arrangement(), ZPWindowArrangement::SeparateWindows);
        QVERIFY(workspace.window() == nullptr);
        for (ZPZervDialogEditorDocument* d : {a, b}) {
            QVERIFY(d->contentsWindow()->isWindow());
            QTRY_VERIFY(d->contentsWindow()->isVisible());
            QVERIFY(d->heirarchyWindow()->isVisible());
            QVERIFY(d->heirarchyWindow()->isAncestorOf(d->controlList()));
            QVERIFY(d->contentsWindow()->menuBar()->isVisibleTo(d->contentsWindow()));
        }
        QCOMPARE(a->editLayer()->selection(), selectedInA);
        QVERIFY(b->undoStack()->canRedo());
        QVERIFY(ZPInspector::defaultInspector()->panel()->isWindow());
        // The canvas still follows its document.
        a->editLayer()->setSelection({controlsOf(a)[1]});
        QCOMPARE(a->layoutView()->numberOfSelectedObjects(), 1);
    }

    // Switching tabs switches the list, the inspector and the Edit menu's history;
    // closing a tab closes its document, asking first.
    void tabsAreDocuments() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        controller.singleWindowAction()->trigger();
        auto* a = documents.open(ZPWriteTestFile(dir, "a.zerv", twoControls()));
        auto* b = documents.open(ZPWriteTestFile(dir, "b.zerv", twoControls()));
        ZPWorkspaceWindow* window = controller.workspace()->window();
        QCOMPARE(window->tabs()->count(), 2); // opened straight into tabs
        QVERIFY(!a->contentsWindow()->isWindow());
        a->showWindows();
        QCOMPARE(window->currentPage(), a->contentsWindow());
        a->newControl();
        QCOMPARE(controller.undoAction()->text(), QString("&Undo New Control"));
        QCOMPARE(ZPInspector::defaultInspector()->editLayer(), a->editLayer());

        window->tabs()->setCurrentWidget(b->contentsWindow());
        QCOMPARE(ZPDocumentController::sharedDocumentController().currentDocument(), b);
        QCOMPARE(ZPInspector::defaultInspector()->editLayer(), b->editLayer());
        QCOMPARE(controller.undoAction()->text(), QString("&Undo"));
        QVERIFY(!controller.undoAction()->isEnabled());

        // Closing the edited one asks; Cancel keeps it.
        documents.answer = ZPDocumentController::SaveAnswer::Cancel;
        emit window->tabs()->tabCloseRequested(window->tabs()->indexOf(a->contentsWindow()));
        QCOMPARE(documents.questions.size(), 1);
        QCOMPARE(window->tabs()->count(), 2);
        documents.answer = ZPDocumentController::SaveAnswer::DontSave;
        emit window->tabs()->tabCloseRequested(window->tabs()->indexOf(a->contentsWindow()));
        QTRY_COMPARE(window->tabs()->count(), 1);
        QCOMPARE(ZPDocumentController::sharedDocumentController().documents().size(), size_t(1));
        auto* lists = qobject_cast<QStackedWidget*>(window->controlsDock()->widget());
        QTRY_COMPARE(lists->count(), 1);
    }

    // In the single window the dialog's size follows only the inspector and the grip
    // on the canvas (one step per drag), never the window's size.
    void onlyTheGripResizesTheDialog() {
        ZPZervDialogEditorApplicationController controller;
        ZPScriptedDocumentController documents;
        controller.singleWindowAction()->trigger();
        auto* d = documents.open(ZPWriteTestFile(dir, "d.zerv", twoControls()));
        d->showWindows();
        ZPWorkspaceWindow* window = controller.workspace()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(700, 500);
        QTest::qWait(ZPContentsWindow::kSettleMilliseconds + 100);
        QTest::mouseClick(d->layoutView(), Qt::LeftButton, {}, QPoint(200, 200));
        window->resize(900, 640);
        QTest::qWait(50);
        QCOMPARE(d->model().dialogFrame().width, 320.0f);
        QCOMPARE(d->model().dialogFrame().height, 240.0f);
        QVERIFY(!d->isDocumentEdited());

        auto* grip = d->layoutView()->findChild<ZPDialogSizeGrip*>();
        QVERIFY(grip && grip->isVisible());
        QCOMPARE(grip->geometry().bottomRight(), d->layoutView()->rect().bottomRight());
        // The pointer moves on the screen; the grip follows the canvas's corner under it.
        const QPoint start = grip->mapToGlobal(grip->rect().center());
        QTest::mousePress(grip, Qt::LeftButton, {}, grip->mapFromGlobal(start));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(grip, grip->mapFromGlobal(start + QPoint(10 * step, 5 * step)));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFromGlobal(start + QPoint(40, 20)));
        QCOMPARE(d->model().dialogFrame().width, 360.0f);
        QCOMPARE(d->model().dialogFrame().height, 260.0f);
        QCOMPARE(d->layoutView()->size(), QSize(360, 260));
        QCOMPARE(d->undoStack()->count(), 1);
        QCOMPARE(d->undoStack()->undoText(), QString("Resize Dialog"));
        d->undoStack()->undo();
        QCOMPARE(d->model().dialogFrame().width, 320.0f);
        QCOMPARE(d->layoutView()->size(), QSize(320, 240));
    }

    // The arrangement and the single window's layout are remembered across runs.
    // View ▸ Problems shows the list as a tool window of its own, or as the single
    // window's dock; the one menu item toggles it, and switching keeps it shown.
    void problemsInBothArrangements() {
        ZPZervDialogEditorApplicationController controller;
        ZPWorkspace& workspace = *controller.workspace();
        QAction* problems = controller.showProblemsAction();
        ZPProblemsList* list = workspace.problemsList();
        QVERIFY(!list->isVisible());
        problems->trigger();
        QVERIFY(list->isVisible());
        QVERIFY(list->isWindow());
        QVERIFY(list->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(list->windowTitle(), QStringLiteral("Problems"));

        controller.singleWindowAction()->trigger();
        QDockWidget* dock =
            workspace.window()->findChild<QDockWidget*>(QStringLiteral("problemsDock"));
        QVERIFY(dock);
        QCOMPARE(dock->widget(), list);
        QVERIFY(dock->isVisible());
        QVERIFY(workspace.problemsShown());
        problems->trigger(); // unchecks
        QVERIFY(!dock->isVisible());
        QVERIFY(!workspace.problemsShown());
        problems->trigger();
        QVERIFY(dock->isVisible());
        // Closed by its own button, the menu item says so when the menu opens.
        dock->close();
        emit workspace.window()->menuBar()->findChild<QMenu*>("viewMenu")->aboutToShow();
        QVERIFY(!problems->isChecked());
        problems->trigger();

        controller.separateWindowsAction()->trigger();
        QVERIFY(list->isWindow());
        QVERIFY(list->isVisible());
        problems->trigger();
        QVERIFY(!list->isVisible());
        controller.singleWindowAction()->trigger();
        QVERIFY(!workspace.window()->problemsDock()->isVisible());
    }

    void theArrangementIsRemembered() {
        QByteArray state;
        {
            ZPZervDialogEditorApplicationController controller;
            controller.singleWindowAction()->trigger();
            ZPWorkspaceWindow* window = controller.workspace()->window();
            window->show();
            window->resize(640, 480);
            window->controlsDock()->hide();
            state = window->saveState();
        }
        ZPZervDialogEditorApplicationController controller;
        QCOMPARE(controller.workspace()->arrangement(), ZPWindowArrangement::SingleWindow);
        QVERIFY(controller.singleWindowAction()->isChecked());
        ZPWorkspaceWindow* window = controller.workspace()->window();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(640, 480));
        QCOMPARE(window->saveState(), state);
        controller.separateWindowsAction()->trigger();
        ZPZervDialogEditorApplicationController again;
        QCOMPARE(again.workspace()->arrangement(), ZPWindowArrangement::SeparateWindows);
    }

    // In separate windows, the inspector opens where the user left it last time.
    void theInspectorKeepsItsPlaceInSeparateWindows() {
        QWidget* panel = ZPInspector::defaultInspector()->panel();
        {
            ZPZervDialogEditorApplicationController controller;
            controller.showInspector();
            panel->move(300, 200);
        }
        panel->move(0, 0);
        ZPZervDialogEditorApplicationController controller;
        controller.showInspector();
        QCOMPARE(panel->pos(), QPoint(300, 200));
    }
};

QTEST_MAIN(tst_ZPWorkspace)
#include "tst_ZPWorkspace.moc"
