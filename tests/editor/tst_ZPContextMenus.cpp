// Context menus of the canvas and the list, and File ▸ New: what the menus hold where
// the user asked, and that their commands act on the control or the place asked about.
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"

#include "ZPContextMenus.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

namespace {

// A at (10, 10, 80 × 30), B at (10, 60, 80 × 30) in a 320 × 240 dialog.
QByteArray twoControls() {
    return ZPMakeDialogFile(ZPBounds{0, 0, 240, 320},
                            {{ZPControlTypeButton, 1, ZPBounds{10, 10, 40, 90}, "A"},
                             {ZPControlTypeButton, 2, ZPBounds{60, 10, 90, 90}, "B"}});
}

QStringList titles(const QMenu& menu) {
    QStringList list;
    for (const QAction* a : menu.actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text().remove('&'));
    return list;
}

QAction* item(const QMenu& menu, const QString& title) {
    for (QAction* a : menu.actions())
        if (a->text().remove('&') == title)
            return a;
    return nullptr;
}

} // namespace

class tst_ZPContextMenus : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<ZPZervDialogEditorApplicationController> controller;
    std::unique_ptr<ZPScriptedDocumentController> documents;
    // What the views asked for, instead of a menu that waits for the user.
    std::vector<ZPContextMenuRequest> asked;

    ZPZervDialogEditorDocument* open() {
        return documents->open(ZPWriteTestFile(dir, "d.zerv", twoControls()));
    }
    void rightClick(ZPZervDialogEditorDocument* d, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, d->layoutView()->mapToGlobal(at));
        QApplication::sendEvent(d->layoutView(), &event);
    }

private slots:
    void init() {
        controller = std::make_unique<ZPZervDialogEditorApplicationController>();
        documents = std::make_unique<ZPScriptedDocumentController>();
        asked.clear();
        ZPSetContextMenuProvider([this](const ZPContextMenuRequest& r) { asked.push_back(r); });
    }
    void cleanup() {
        documents.reset();
        controller.reset();
    }

    // On a control not selected: it becomes the selection, and the menu's commands act
    // on it.
    void onAControl() {
        auto* d = open();
        const auto& c = d->model().controls();
        d->editLayer()->setSelection({c[0].get()});
        rightClick(d, QPoint(50, 75));
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(asked[0].onControls);
        QCOMPARE(d->editLayer()->selection(), std::vector<ZPZervControl*>({c[1].get()}));
        const std::unique_ptr<QMenu> menu = controller->contextMenu(asked[0]);
        QVERIFY(menu);
        QCOMPARE(titles(*menu).mid(0, 11),
                 QStringList({"Cut", "Copy", "Paste", "Duplicate", "Delete", "-", "Bring to Front",
                              "Send to Back", "Bring Forward", "Send Backward", "-"}));
        QCOMPARE(titles(*menu).last(), QString("Inspector"));
        // One control: the arrangements that need two stay out; centring in the dialog is in.
        QVERIFY(!item(*menu, "Align Left Edges"));
        QVERIFY(item(*menu, "Centre Horizontally in Dialog"));
        QVERIFY(!item(*menu, "Bring to Front")->isEnabled());
        QVERIFY(item(*menu, "Send to Back")->isEnabled());
        item(*menu, "Delete")->trigger();
        QCOMPARE(d->model().controls().size(), size_t(1));
        QCOMPARE(d->model().controls()[0]->string(), std::string("A"));

        // The Menu key asks at the first selected control.
        d->editLayer()->setSelection({d->model().controls()[0].get()});
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
        QApplication::sendEvent(d->layoutView(), &key);
        QCOMPARE(asked.size(), size_t(2));
        QVERIFY(asked[1].onControls);
        QVERIFY(ZPPointInRect(asked[1].location, d->model().controls()[0]->frame()));
    }

    // On empty canvas: Paste and New Control at that place, Select All, the dialog's
    // properties.
    void onEmptyCanvas() {
        auto* d = open();
        d->editLayer()->setSelection({d->model().controls()[0].get()});
        d->copy();
        rightClick(d, QPoint(200, 150));
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(!asked[0].onControls);
        std::unique_ptr<QMenu> menu = controller->contextMenu(asked[0]);
        QCOMPARE(titles(*menu),
                 QStringList({"Paste", "New Control", "Select All", "-", "Dialog Properties"}));
        item(*menu, "Paste")->trigger();
        QCOMPARE(d->model().controls().size(), size_t(3));
        QCOMPARE(d->model().controls()[2]->frame().x, 200.0f);
        QCOMPARE(d->model().controls()[2]->frame().y, 150.0f);
        item(*menu, "New Control")->trigger();
        QCOMPARE(d->model().controls().size(), size_t(4));
        QCOMPARE(d->model().controls()[3]->frame().x, 200.0f);
        QCOMPARE(d->undoStack()->undoText(), QString("New Control"));
        item(*menu, "Dialog Properties")->trigger();
        QVERIFY(d->editLayer()->selection().empty());
        QCOMPARE(ZPInspector::defaultInspector()->inspectedObject().get(),
                 static_cast<ZPObject*>(&d->model()));
    }

    // On a row of the list: the same as on a control.
    void onTheList() {
        auto* d = open();
        QTreeView* list = d->controlList();
        list->resize(300, 200);
        const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
        emit list->customContextMenuRequested(row);
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(asked[0].onControls);
        QCOMPARE(d->editLayer()->selection(),
                 std::vector<ZPZervControl*>({d->model().controls()[1].get()}));
    }

    // File ▸ New: an untitled 'zerv' dialog, 400 × 300, empty and unedited; its first Save
    // asks for a name.
    void newDialog() {
        const size_t before = documents->controller.documents().size();
        controller->newAction()->trigger();
        QCOMPARE(documents->controller.documents().size(), before + 1);
        auto* d = dynamic_cast<ZPZervDialogEditorDocument*>(
            documents->controller.documents().back().get());
        QVERIFY(d);
        QVERIFY(d->fileName().isEmpty());
        QCOMPARE(d->displayName(), QString("Untitled"));
        QCOMPARE(d->model().tagName(), std::optional<std::string>("Untitled"));
        QCOMPARE(d->fileExtension(), QString("zerv"));
        QCOMPARE(d->model().dialogFrame().width, 400.0f);
        QCOMPARE(d->model().dialogFrame().height, 300.0f);
        QVERIFY(d->model().controls().empty());
        QVERIFY(!d->isDocumentEdited());
        QVERIFY(d->layoutView());
        QCOMPARE(controller->newAction()->shortcut(), QKeySequence("Ctrl+N"));

        documents->saveAsPath = dir.filePath("new.zerv");
        QVERIFY(documents->controller.saveDocument(d));
        QCOMPARE(d->fileName(), dir.filePath("new.zerv"));
        QVERIFY(QFileInfo(dir.filePath("new.zerv")).size() > 0);
    }
};

QTEST_MAIN(tst_ZPContextMenus)
#include "tst_ZPContextMenus.moc"
