// What a screen reader finds on the canvas: one child per control in the canvas's order,
// each with a role after its kind, a name of its kind and text, its place on the screen
// at any zoom and its selection; a new selection announced, and nothing made or sent while
// no screen reader listens.
#include "ZPDialogCanvasDelegate.h"
#include "ZPLayoutView.h"
#include "ZPLayoutViewAccessible.h"
#include "ZPTestDialogFile.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include <QAccessible>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Frames (x, y, w, h): OK (10, 10, 60, 20), Hello (10, 40, 100, 20), the empty field
// (10, 70, 100, 20), the stepper (10, 100, 20, 20), the new control (10, 130, 100, 20),
// and Over (20, 15, 30, 10), drawn over OK.
std::vector<ZPTestControl> sixControls() {
    return {{ZPControlTypeButton, 1, {10, 10, 30, 70}, "OK"},
            {ZPControlTypeStatic, 2, {40, 10, 60, 110}, "Hello"},
            {ZPControlTypeEdit, 3, {70, 10, 90, 110}, ""},
            {ZPControlTypeNumber, 4, {100, 10, 120, 30}, ""},
            {ZPControlTypeNew, 5, {130, 10, 150, 110}, "New Control"},
            {ZPControlTypeButton, 6, {15, 20, 25, 50}, "Over"}};
}

// A dialog on a canvas, wired as the document's windows wire them.
struct Canvas {
    std::shared_ptr<ZPZervDialogDocument> document = std::make_shared<ZPZervDialogDocument>();
    std::unique_ptr<ZPDialogEditLayer> layer;
    std::unique_ptr<ZPDialogCanvasDelegate> delegate;
    ZPLayoutView view;

    Canvas() {
        const QByteArray file = ZPMakeDialogFile(ZPBounds{0, 0, 200, 300}, sixControls());
        document->loadDataRepresentationOfType(std::vector<uint8_t>(file.begin(), file.end()),
                                               "dialog");
        layer = std::make_unique<ZPDialogEditLayer>(*document);
        delegate = std::make_unique<ZPDialogCanvasDelegate>(*layer);
        view.setDelegate(delegate.get());
        delegate->setLayoutView(&view);
        view.addObjects({document->controls().begin(), document->controls().end()});
        view.resize(300, 200);
    }
    ~Canvas() { view.removeObjects(view.registeredObjects()); }

    ZPZervControl* control(int i) const { return document->controls()[size_t(i)].get(); }
    QAccessibleInterface* canvas() { return QAccessible::queryAccessibleInterface(&view); }
    QAccessibleInterface* child(int i) { return canvas()->child(i); }
    // Shown with the keyboard focus, as a document's canvas is once its window opens.
    bool focus() {
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            return false;
        view.setFocus();
        return view.hasFocus();
    }
};

// The events a screen reader would have been sent.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* about;
};
std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
    heard.push_back({event->type(), event->accessibleInterface()});
}

bool wasHeard(QAccessible::Event type, QAccessibleInterface* about) {
    for (const Heard& h : heard) {
        if (h.type == type && h.about == about)
            return true;
    }
    return false;
}

} // namespace

class tst_ZPCanvasAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Records what a screen reader would hear (Qt would drop it: no platform bridge is
        // active here); the canvas follows Qt's activation notices from the start, as it
        // does in the editor.
        ZPSetAccessibilityEventSink(listen);
        ZPInstallLayoutViewAccessibility();
    }
    void init() {
        QAccessible::setActive(true);
        heard.clear();
    }

    void eachControlIsAChild_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << 0 << int(QAccessible::PushButton) << "Button: OK";
        QTest::newRow("static text") << 1 << int(QAccessible::StaticText) << "Static text: Hello";
        QTest::newRow("empty text field") << 2 << int(QAccessible::EditableText) << "Text field";
        QTest::newRow("stepper") << 3 << int(QAccessible::SpinBox) << "Number stepper";
        QTest::newRow("other kind") << 4 << int(QAccessible::Client) << "newc: New Control";
        QTest::newRow("drawn last") << 5 << int(QAccessible::PushButton) << "Button: Over";
    }
    void eachControlIsAChild() {
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(QString, name);
        Canvas c;
        QCOMPARE(c.canvas()->childCount(), 6);
        QAccessibleInterface* child = c.child(index);
        QVERIFY(child && child->isValid());
        QCOMPARE(int(child->role()), role);
        QCOMPARE(child->text(QAccessible::Name), name);
        QCOMPARE(child->parent(), c.canvas());
        QCOMPARE(c.canvas()->indexOfChild(child), index);
        // Asked again, the same child: made once, kept while the control is there.
        QCOMPARE(c.child(index), child);
        QVERIFY(child->state().selectable);
    }

    // The frame in the screen's pixels, through the zoom; the centre of a control is that
    // control, and where two overlap, the one drawn on top.
    void placesOnTheScreen_data() {
        QTest::addColumn<float>("zoom");
        QTest::newRow("100 %") << 1.0f;
        QTest::newRow("200 %") << 2.0f;
        QTest::newRow("50 %") << 0.5f;
    }
    void placesOnTheScreen() {
        QFETCH(float, zoom);
        Canvas c;
        c.view.setZoom(zoom);
        c.view.resize(QSize(300, 200) * zoom);
        const QRect stat = c.child(1)->rect();
        const QPoint corner = c.view.mapToGlobal(QPoint(10, 40) * zoom);
        QCOMPARE(stat, QRect(corner, QSize(100, 20) * zoom));
        QCOMPARE(c.canvas()->childAt(stat.center().x(), stat.center().y()), c.child(1));
        const QPoint overlap = c.view.mapToGlobal(QPoint(25, 18) * zoom);
        QCOMPARE(c.canvas()->childAt(overlap.x(), overlap.y()), c.child(5));
        const QPoint empty = c.view.mapToGlobal(QPoint(250, 180) * zoom);
        QCOMPARE(c.canvas()->childAt(empty.x(), empty.y()), nullptr);
    }

    // A selection made anywhere is heard; the canvas that has the keys also moves the
    // screen reader's focus to the control last selected.
    void selectingAnnouncesTheControl_data() {
        QTest::addColumn<bool>("focused");
        QTest::newRow("canvas with the keys") << true;
        QTest::newRow("canvas without them") << false;
    }
    void selectingAnnouncesTheControl() {
        QFETCH(bool, focused);
        Canvas c;
        if (focused)
            QVERIFY(c.focus());
        heard.clear();
        c.layer->setSelection({c.control(1)});
        QAccessibleInterface* stat = c.child(1);
        QVERIFY(wasHeard(QAccessible::Selection, stat));
        QCOMPARE(wasHeard(QAccessible::Focus, stat), focused);
        QVERIFY(stat->state().selected);
        QVERIFY(stat->state().focused);
        QVERIFY(!c.child(0)->state().selected);

        heard.clear();
        c.layer->setSelection({c.control(1), c.control(3)});
        QVERIFY(wasHeard(QAccessible::SelectionWithin, c.canvas()));
        QCOMPARE(wasHeard(QAccessible::Focus, c.child(3)), focused);
        QVERIFY(c.child(1)->state().selected);
        QVERIFY(!c.child(1)->state().focused);
        QVERIFY(c.child(3)->state().focused);
        if (focused)
            QCOMPARE(c.canvas()->focusChild(), c.child(3));
    }

    // The keys coming to the canvas take the screen reader to the selected control.
    void focusComesToTheSelectedControl() {
        Canvas c;
        c.layer->setSelection({c.control(2)});
        heard.clear();
        QVERIFY(c.focus());
        QTRY_VERIFY(wasHeard(QAccessible::Focus, c.child(2)));
    }

    // A deleted control's child goes with it; the others move up, and an undo brings a
    // child back.
    void aDeletedControlLeavesNoChild() {
        Canvas c;
        QAccessibleInterface* stat = c.child(1);
        const QAccessible::Id id = QAccessible::uniqueId(stat);
        QVERIFY(c.layer->removeControls({c.control(1)}, QStringLiteral("Delete")));
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
        QCOMPARE(c.canvas()->childCount(), 5);
        QCOMPARE(c.canvas()->child(1)->text(QAccessible::Name), QStringLiteral("Text field"));
        QCOMPARE(c.view.accessibleObjects().size(), size_t(1));
        c.layer->undoStack()->undo();
        QCOMPARE(c.canvas()->childCount(), 6);
        QCOMPARE(c.child(1)->text(QAccessible::Name), QStringLiteral("Static text: Hello"));
    }

    // With no screen reader listening, a selection makes no interface and sends nothing.
    void silentWhileNoneListens() {
        QAccessible::setActive(false);
        QVERIFY(!QAccessible::isActive());
        Canvas c;
        QVERIFY(c.focus());
        heard.clear();
        c.layer->setSelection({c.control(0), c.control(1)});
        QCOMPARE(c.view.accessibleObjects().size(), size_t(0));
        QVERIFY(heard.empty());
    }
};

QTEST_MAIN(tst_ZPCanvasAccessibility)
#include "tst_ZPCanvasAccessibility.moc"
