// What a screen reader hears of the inspector's fields: every field of the control and
// dialog views has a name, from its label or of its own, and the size fields' names follow
// the frame mode's captions.
#include "ZPInspector.h"
#include "ZPTestDocuments.h"

#include <QAccessible>
#include <QComboBox>
#include <QtTest>

namespace {

// What a screen reader announces a field as: its name; for a pop-up, whose name is the
// item it shows, the label it is labelled by.
QString accessibleName(ZPInspector& inspector, const QString& field) {
    QWidget* widget = inspector.panel()->findChild<QWidget*>(field);
    if (!widget)
        return QStringLiteral("(no widget %1)").arg(field);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return QStringLiteral("(no interface)");
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QStringLiteral("(no label)")
                            : labels.first().first->text(QAccessible::Name);
}

// Inspects a control or a dialog, as the test row says.
struct Inspected {
    Held<ZPZervControl> control = makeFramedControl(10, 20, 40, 30);
    Held<RecordingDocument> dialog = makeDocument({1, "main", 0, {0, 0, 100, 200}, 0});

    void show(ZPInspector& inspector, bool ofControl) {
        if (ofControl)
            inspector.setInspectedObject(control.ref(), control.layer());
        else
            inspector.setInspectedObject(dialog.ref(), dialog.layer());
    }
};

} // namespace

class tst_ZPInspectorAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyFieldHasAName_data() {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        const auto row = [](bool control, const char* field, const char* name) {
            QTest::addRow("%s %s", control ? "control" : "dialog", field)
                << control << QString::fromLatin1(field) << QString::fromLatin1(name);
        };
        row(true, "tagPopup", "Type:");
        row(true, "tagField", "Type code");
        row(true, "stringField", "Text:");
        row(true, "pressedButton", "Pressed");
        row(true, "flagsField", "Flags:");
        row(true, "idField", "Item ID:");
        row(true, "onField", "Bitmap on:");
        row(true, "offField", "Bitmap off");
        row(true, "cboxmode", "Frame:");
        row(true, "cx", "X");
        row(true, "cy", "Y");
        row(true, "cw", "Width");
        row(true, "ch", "height");
        row(false, "tag_name", "Name:");
        row(false, "tag_subgroup", "Subgroup:");
        row(false, "dboxmode", "Frame:");
        row(false, "dx", "X");
        row(false, "dy", "Y");
        row(false, "dw", "Width");
        row(false, "dh", "height");
    }
    void everyFieldHasAName() {
        QFETCH(bool, control);
        QFETCH(QString, field);
        QFETCH(QString, name);
        ZPInspector inspector;
        Inspected inspected;
        inspected.show(inspector, control);
        QCOMPARE(accessibleName(inspector, field), name);
    }

    // Several controls show in the same view: the fields keep their names, and a field
    // whose values differ says so rather than being an empty box.
    void severalControlsKeepTheNames() {
        ZPInspector inspector;
        auto document = makeDocument({1, "main", 0, {0, 0, 100, 200}, 2});
        const auto& controls = document->controls();
        controls[0]->setString("OK");
        controls[1]->setString("Cancel");
        inspector.setInspectedControls({controls[0], controls[1]}, document.layer());
        QCOMPARE(accessibleName(inspector, "stringField"), QStringLiteral("Text:"));
        QWidget* text = inspector.panel()->findChild<QWidget*>("stringField");
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Description),
                 QStringLiteral("Mixed"));
    }

    // The third and fourth frame fields hold a size or the far edges, by the mode: their
    // names say which.
    void sizeFieldNamesFollowTheFrameMode_data() {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("fourth");
        QTest::newRow("control") << true << "cboxmode"
                                 << "cw"
                                 << "ch";
        QTest::newRow("dialog") << false << "dboxmode"
                                << "dw"
                                << "dh";
    }
    void sizeFieldNamesFollowTheFrameMode() {
        QFETCH(bool, control);
        QFETCH(QString, mode);
        QFETCH(QString, third);
        QFETCH(QString, fourth);
        ZPInspector inspector;
        Inspected inspected;
        inspected.show(inspector, control);
        auto* popup = inspector.panel()->findChild<QComboBox*>(mode);
        QVERIFY(popup);
        popup->setCurrentIndex(1);
        emit popup->activated(1);
        QCOMPARE(accessibleName(inspector, third), QStringLiteral("Right"));
        QCOMPARE(accessibleName(inspector, fourth), QStringLiteral("Bottom"));
    }
};

QTEST_MAIN(tst_ZPInspectorAccessibility)
#include "tst_ZPInspectorAccessibility.moc"
