// The editor in German: with the German translation installed before its windows are
// made, its menus, panes, status texts, keyboard list and history steps read in German,
// and Qt's own texts too.
#include "ZPKeyboardShortcuts.h"
#include "ZPScriptedDocumentController.h"
#include "ZPTestDialogFile.h"
#include "ZPTestFiles.h"
#include "ZPTranslations.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

namespace {

// Collects the texts of the given actions in order, skipping separators, so a menu can be compared
// with a plain list of titles; an empty action list gives an empty list.
QStringList titles(const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* a : actions) {
        if (!a->isSeparator())
            list << a->text();
    }
    return list;
}

// Finds the status bar label by its object name in the document's contents window; a missing label
// yields an empty string, so that row fails its comparison instead of crashing.
QString statusText(ZPZervDialogEditorDocument* d, const char* name) {
    const auto* label = d->contentsWindow()->statusBar()->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

} // namespace

// One editor, one menu bar and one open document serve every test below; all are made once in
// initTestCase, after the translations are installed.
class tst_ZPGermanEditor : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Held in unique pointers so they can be made after the translations are installed; made any
    // earlier, their texts would be untranslated.
    std::unique_ptr<ZPZervDialogEditorApplicationController> controller;
    std::unique_ptr<ZPScriptedDocumentController> documents;
    // Takes ownership of the bar that makeMenuBar returns, which is made with no parent.
    std::unique_ptr<QMenuBar> bar;
    // Set in initTestCase, which verifies it is non-null; every later test uses it.
    ZPZervDialogEditorDocument* document = nullptr;

private slots:
    // At least two translations must install, the editor's and Qt's, before anything with text is
    // built.
    void initTestCase() {
        // The editor's own and Qt's.
        QVERIFY(ZPInstallTranslations(QLocale(QLocale::German, QLocale::Germany)) >= 2);
        controller = std::make_unique<ZPZervDialogEditorApplicationController>();
        documents = std::make_unique<ZPScriptedDocumentController>();
        bar.reset(controller->makeMenuBar(nullptr));
        // A 240 by 320 dialog holding one button with ID 1, so the control list has a first row to
        // read.
        const QByteArray file = ZPMakeDialogFile(
            ZPBounds{0, 0, 240, 320}, {{ZPControlTypeButton, 1, ZPBounds{10, 10, 40, 90}, "A"}});
        document = documents->open(ZPWriteTestFile(dir, "d.zerv", file));
        QVERIFY(document);
    }

    // Each row's texts are read from the live widgets here; the test function only compares them.
    void textsAreGerman_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("german");
        QTest::newRow("menu bar") << titles(bar->actions())
                                  << QStringList{"&Datei",    "&Bearbeiten", "&Ansicht",
                                                 "An&ordnen", "&Fenster",    "&Hilfe"};
        QTest::newRow("File ▸ Open…")
            << QStringList{controller->openAction()->text()} << QStringList{"Ö&ffnen …"};
        // Both entries of the layout action group, in group order.
        QTest::newRow("View ▸ Window Layout")
            << titles(controller->separateWindowsAction()->actionGroup()->actions())
            << QStringList{"&Getrennte Fenster", "&Ein Fenster"};
        QTest::newRow("Arrange entry")
            << QStringList{controller->arrangeAction(ZPArrangement::AlignLeftEdges)->text()}
            << QStringList{"Linke Kanten ausrichten"};
        // Nothing is selected yet and the zoom is at its start, so the labels show no selection
        // and 100 percent.
        QTest::newRow("canvas status") << QStringList{statusText(document, "selectionStatus"),
                                                      statusText(document, "zoomStatus")}
                                       << QStringList{"Keine Auswahl", "100 %"};
        // The list's form and its rows.
        QTest::newRow("control list")
            << QStringList{document->heirarchyWindow()->findChild<QLineEdit*>()->placeholderText(),
                           document->controlList()->model()->index(0, 0).data().toString()}
            << QStringList{"ID, Typ oder Text suchen", "Steuerelement-ID: 1"};
        // Listed by the shortcuts window from a table, not a call lupdate reads.
        const QList<ZPKeyboardShortcut> shortcuts = ZPKeyboardShortcuts(bar.get());
        // Each shortcut's command text is gathered; filter then keeps those containing the given
        // phrase, and value(0) gives an empty string if none does, so the row fails rather than
        // indexing past the end.
        QStringList commands;
        for (const ZPKeyboardShortcut& s : shortcuts)
            commands << s.command;
        QTest::newRow("keyboard shortcuts")
            << QStringList{commands.filter("Arbeitsfläche: die Auswahl um ein Pixel").value(0)}
            << QStringList{"Arbeitsfläche: die Auswahl um ein Pixel verschieben"};
        // Qt's own, from its translation.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QTest::newRow("Qt's Cancel")
            << QStringList{buttons.button(QDialogButtonBox::Cancel)->text()}
            << QStringList{"Abbrechen"};
    }
    // The whole lists are compared, so order and count must match as well as the words.
    void textsAreGerman() {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, german);
        QCOMPARE(shown, german);
    }

    // "Steuerelement-ID: -32768" is far wider than "Control ID: -32768": no row's number is
    // cut off.
    void listShowsWholeIDs() {
        QTreeView* list = document->controlList();
        const QString widest = QStringLiteral("Steuerelement-ID: -32768");
        // On failure the message shows the actual column width.
        QVERIFY2(list->columnWidth(0) >= list->fontMetrics().horizontalAdvance(widest),
                 qPrintable(QString::number(list->columnWidth(0))));
    }

    // A step the canvas names, shown in Edit ▸ Undo (the edit layer words the rest of the
    // entry, with the number of controls).
    void canvasStepsAreGerman_data() {
        // Key codes are stored as int and turned back into Qt::Key when sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("step");
        QTest::newRow("arrow key") << int(Qt::Key_Right) << QString("Verschieben");
        QTest::newRow("delete key") << int(Qt::Key_Delete) << QString("Löschen");
    }
    void canvasStepsAreGerman() {
        QFETCH(int, key);
        QFETCH(QString, step);
        // Selecting every control gives both the arrow key and Delete something to act on, so each
        // pushes a step.
        document->selectAll();
        QTest::keyClick(document->layoutView(), Qt::Key(key));
        // The Undo text is read after aboutToShow is emitted on the second menu, Edit, as when it
        // opens.
        emit bar->actions().at(1)->menu()->aboutToShow(); // Edit
        const QString undo = controller->undoAction()->text();
        QVERIFY2(undo.startsWith(QStringLiteral("&Rückgängig: ")), qPrintable(undo));
        QVERIFY2(undo.contains(step, Qt::CaseInsensitive), qPrintable(undo));
        // Undoing restores the button and its place, so the next row starts from the same
        // document.
        document->undoStack()->undo();
    }
};

// QTEST_MAIN makes a full application object, which the menus and windows here need.
QTEST_MAIN(tst_ZPGermanEditor)
#include "tst_ZPGermanEditor.moc"
