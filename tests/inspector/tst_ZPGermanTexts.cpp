// The inspector, the edit history and the document questions under the German
// translation: labels, titles, menu items, undo entries and a save question's buttons
// come out German. Its own program, so that the other suites stay English.
#include "ZPControlOrder.h"
#include "ZPDocument.h"
#include "ZPDocumentController.h"
#include "ZPInspectorTestFixture.h"
#include "ZPTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

// Holds whatever bytes it is given; the save question needs no more.
class PlainDocument : public ZPDocument {
public:
    bool readFromData(const QByteArray&, QString*) override { return true; }
    bool dataOfType(QByteArray& data, QString*) const override {
        data.clear();
        return true;
    }
    void makeWindowControllers() override {}
};

} // namespace

class tst_ZPGermanTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void inspectorTexts_data();
    void inspectorTexts();
    void undoEntries();
    void saveQuestion();
};

void tst_ZPGermanTexts::initTestCase() {
    QVERIFY(ZPInstallTranslations(QLocale(QLocale::German, QLocale::Germany)) >= 1);
}

void tst_ZPGermanTexts::inspectorTexts_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("german");
    QTest::newRow("type") << "tagLabel"
                          << "Typ:";
    QTest::newRow("item ID") << "idLabel"
                             << "Element-ID:";
    QTest::newRow("frame") << "cboxmodeLabel"
                           << "Rahmen:";
    QTest::newRow("width caption") << "cws"
                                   << "Breite";
}

void tst_ZPGermanTexts::inspectorTexts() {
    QFETCH(QString, label);
    QFETCH(QString, german);
    ThreeControls dialog;
    ZPInspector inspector;
    QCOMPARE(inspector.panel()->windowTitle(), QString("Inspektor: Keine Auswahl"));
    dialog.layer->setSelection({dialog.at(0)});
    inspector.inspectSelectionOf(dialog.layer.get());
    QCOMPARE(inspector.panel()->windowTitle(), QString("Steuerelement-Inspektor"));
    QCOMPARE(inspectorWidget<QLabel>(inspector, label)->text(), german);
    // The type menu's titles come from a list in the resources, not from the code.
    auto* types = inspectorWidget<QComboBox>(inspector, "tagPopup");
    QCOMPARE(types->currentText(), QString("Schaltfläche"));
    QCOMPARE(inspectorWidget(inspector, "tagField")->toolTip(),
             QString("Der Typ als vier Zeichen"));
}

void tst_ZPGermanTexts::undoEntries() {
    ThreeControls dialog;
    ZPInspector inspector;
    QUndoStack* history = dialog.layer->undoStack();

    dialog.layer->setSelection({dialog.at(0)});
    inspector.inspectSelectionOf(dialog.layer.get());
    QLineEdit* text = inspectorWidget(inspector, "stringField");
    text->setText("Los");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(history->undoText(), QString("Text ändern"));

    dialog.selectAll(inspector);
    QCOMPARE(inspector.panel()->windowTitle(), QString("3 Steuerelemente"));
    text->setText("Ja");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(history->undoText(), QString("Text von 3 Steuerelementen ändern"));

    // A one-word step names the controls it moved after the verb the caller gives.
    QVERIFY(dialog.layer->moveControls(dialog.all(), 1, 0, QStringLiteral("Verschieben")));
    QCOMPARE(history->undoText(), QString("Verschieben (3 Steuerelemente)"));
    QVERIFY(dialog.layer->moveControls({dialog.at(1)}, 1, 0, QStringLiteral("Verschieben")));
    QCOMPARE(history->undoText(), QString("Verschieben (Steuerelement)"));

    QCOMPARE(ZPOrderCommandName(ZPOrderCommand::BringToFront), QString("In den Vordergrund"));
    QCOMPARE(ZPOrderCommandName(ZPOrderCommand::SendBackward), QString("Eine Ebene nach hinten"));
}

// The question Close asks about an edited document, as the user sees it.
void tst_ZPGermanTexts::saveQuestion() {
    ZPDocumentController& controller = ZPDocumentController::sharedDocumentController();
    controller.setDocumentFactory([] { return std::make_shared<PlainDocument>(); });
    QString error;
    const std::shared_ptr<ZPDocument> document =
        controller.openDocumentWithData(QString(), QByteArray(), &error);
    QVERIFY2(document, qPrintable(error));
    document->setDocumentEdited(true);

    QString question;
    QStringList buttons;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::Cancel)->click();
    });
    answer.start(20);
    QVERIFY(!controller.closeDocument(document.get()));
    answer.stop();

    QCOMPARE(question, QString("Möchten Sie die Änderungen an „Unbenannt“ vor dem Schließen "
                               "speichern?"));
    buttons.sort();
    // Save and Cancel are Qt's own, from its German translation.
    QCOMPARE(buttons, QStringList({"Abbrechen", "Nicht speichern", "Speichern"}));
    controller.discardAllDocuments();
}

QTEST_MAIN(tst_ZPGermanTexts)
#include "tst_ZPGermanTexts.moc"
