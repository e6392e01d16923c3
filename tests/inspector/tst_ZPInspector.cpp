// The inspector driven through its real widgets: filling the views, the refill rules,
// frame modes, the actions with valid input, input the file cannot hold, and the panel's
// views, sizes and titles.
#include "ZPFourCharCode.h"
#include "ZPInspector.h"
#include "ZPTestDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// Looks up a child of the inspector's panel by object name and type, a QLineEdit unless another
// type is given. When nothing matches, qFatal ends the whole test program, so a renamed or retyped
// widget fails loudly instead of handing the test a null pointer.
template <class T = QLineEdit> T* widget(ZPInspector& inspector, const char* name) {
    T* found = inspector.panel()->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Types into a field as a user would and commits with Return.
void enter(QLineEdit* field, const QString& text) {
    // setText alone is not a commit; the Return key click that follows is what makes the field
    // send its action. Tests that call only setText leave an uncommitted edit on purpose.
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Chooses a pop-up item as a user would: the pop-up sends its action.
void choose(QComboBox* popup, int index) {
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
    // emitted by hand to reach the inspector's action.
    popup->setCurrentIndex(index);
    emit popup->activated(index);
}

// What the type pop-up shows: its selected item, or the code in its place.
QString shownType(const QComboBox* popup) {
    // An index of -1 means no listed item is selected; the combo box then displays its placeholder
    // text, which the inspector fills with the type code.
    return popup->currentIndex() < 0 ? popup->placeholderText() : popup->currentText();
}

QString fieldText(ZPInspector& inspector, const char* name) {
    return widget(inspector, name)->text();
}

// Inspects an object the test made, editing it through its document's layer.
template <class T> void inspect(ZPInspector& inspector, const Held<T>& held) {
    // The layer passed here is the one whose undo history takes each step the inspector makes on
    // this object.
    inspector.setInspectedObject(held.ref(), held.layer());
}

bool sameRect(const ZPRect& a, const ZPRect& b) {
    return ZPEqualRects(a, b);
}

} // namespace

// Each private slot is a separate test case; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name without the suffix.
class tst_ZPInspector : public QObject {
    Q_OBJECT

private slots:
    void sharedInstance();
    void fillsControlView_data();
    void fillsControlView();
    void fillsDialogView_data();
    void fillsDialogView();
    void refillsOnlyWhenTheObjectChanges();
    void holdsTheInspectedObject();
    void controlFrameModes();
    void dialogFrameModes();
    void typePopupAndCodeField();
    void subgroupAsFourCharacters_data();
    void subgroupAsFourCharacters();
    void controlActions_data();
    void controlActions();
    void pressedButton();
    void dialogActions();
    void unchangedValuesSignalNothing();
    void returnInAFieldThatShowsTheStoredValueKeepsItsBytes();
    void refusesBadNumbers_data();
    void refusesBadNumbers();
    void refusesBadFrames_data();
    void refusesBadFrames();
    void refusesTextTheFileCannotHold_data();
    void refusesTextTheFileCannotHold();
    void refusesLongTagNames();
    void actionsForTheOtherKindChangeNothing();
    void editsOnlyThroughTheNamedLayer_data();
    void editsOnlyThroughTheNamedLayer();
    void commitsOnFocusLossOnlyAfterAChange();
    void refreshFrameFieldsTouchesOnlyFrames();
    void switchesViewsWithSizesAndTitles();
    void leavesRoomForAMenuBar();
    void loadsViewsLazilyAndBuildsTheTypeMenuOnce();
};

// Two calls must return the same pointer, and the panel must be a tool window that appears without
// taking focus.
void tst_ZPInspector::sharedInstance() {
    ZPInspector* shared = ZPInspector::defaultInspector();
    QVERIFY(shared);
    QCOMPARE(ZPInspector::defaultInspector(), shared);
    QVERIFY(shared->panel()->windowFlags().testFlag(Qt::Tool));
    QVERIFY(shared->panel()->testAttribute(Qt::WA_ShowWithoutActivating));
}

// Each row gives the record's raw values and then what the view should show: whether the type is a
// listed pop-up item, the pop-up's text, the code field's text and the pressed check box.
void tst_ZPInspector::fillsControlView_data() {
    QTest::addColumn<uint>("tag");
    QTest::addColumn<int>("itemID");
    QTest::addColumn<int>("bitmapOff");
    QTest::addColumn<int>("bitmapOn");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("popupShows");
    QTest::addColumn<QString>("tagField");
    QTest::addColumn<bool>("pressed");

    // A listed type selects its pop-up item, and the code field shows its four characters. State 0
    // leaves the pressed box unchecked.
    QTest::newRow("button") << uint(ZPControlTypeButton) << 7 << 100 << 101 << 3 << 0 << "OK"
                            << true << "Push Button"
                            << "butt" << false;
    // Any state other than 0 checks the box (2 here, 1 in the next row). The numbers sit at the
    // ends of the 16-bit ranges, to show that the fields print signed and unsigned values as
    // stored.
    QTest::newRow("state 2 shows pressed, 16-bit extremes")
        << uint(ZPControlTypeStatic) << -1 << -32768 << 32767 << 65535 << 2
        << QString::fromUtf8("Café") << true << "Static Text"
        << "stat" << true;
    // A code that is not in the pop-up leaves it at index -1, with the code itself shown as
    // placeholder text.
    QTest::newRow("unlisted type shows its code")
        << uint(ZPFourCharCode('i', 'c', 'o', 'n')) << -32768 << 0 << 0 << 0 << 1 << "" << false
        << "icon"
        << "icon" << true;
    // A zero byte ahead of other bytes cannot be shown as four characters, so both the pop-up and
    // the field fall back to the hexadecimal number.
    QTest::newRow("unlisted code with a zero byte shows its number")
        << uint(0x00706963) << 0 << 0 << 0 << 0 << 0 << "" << false << "0x00706963"
        << "0x00706963" << false;
    // For type 0 the pop-up still shows the number, but the code field is left empty.
    QTest::newRow("type 0 shows its number in the pop-up")
        << 0u << 0 << 0 << 0 << 0 << 0 << "" << false << "0x00000000"
        << "" << false;
}

void tst_ZPInspector::fillsControlView() {
    QFETCH(uint, tag);
    QFETCH(int, itemID);
    QFETCH(int, bitmapOff);
    QFETCH(int, bitmapOn);
    QFETCH(int, flags);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, listed);
    QFETCH(QString, popupShows);
    QFETCH(QString, tagField);
    QFETCH(bool, pressed);

    ControlValues v;
    v.tag = tag;
    // The casts narrow the int columns to the record's 16-bit fields; every value in the rows fits
    // without wrapping.
    v.itemID = int16_t(itemID);
    v.bitmapOff = int16_t(bitmapOff);
    v.bitmapOn = int16_t(bitmapOn);
    v.flags = uint16_t(flags);
    v.state = uint16_t(state);
    v.bounds = ZPBounds{20, 10, 50, 50}; // frame (10, 20, 40, 30)
    v.text = text.toStdString();

    ZPInspector inspector;
    // makeControl gives the control together with its document's layer, so the inspect helper can
    // pass both.
    inspect(inspector, makeControl(v));
    auto* popup = widget<QComboBox>(inspector, "tagPopup");
    // Checks selection, not text: an unlisted code may still appear in the pop-up as placeholder
    // text.
    QCOMPARE(popup->currentIndex() >= 0, listed);
    QCOMPARE(shownType(popup), popupShows);
    QCOMPARE(fieldText(inspector, "tagField"), tagField);
    QCOMPARE(fieldText(inspector, "stringField"), text);
    QCOMPARE(widget<QCheckBox>(inspector, "pressedButton")->isChecked(), pressed);
    QCOMPARE(fieldText(inspector, "flagsField"), QString::number(flags));
    QCOMPARE(fieldText(inspector, "idField"), QString::number(itemID));
    QCOMPARE(fieldText(inspector, "onField"), QString::number(bitmapOn));
    QCOMPARE(fieldText(inspector, "offField"), QString::number(bitmapOff));
    // In mode 0 the frame fields are computed from the bounds {top 20, left 10, bottom 50, right
    // 50}: x = 10, y = 20, width = 50 − 10 = 40, height = 50 − 20 = 30.
    QCOMPARE(fieldText(inspector, "cx"), QString("10"));
    QCOMPARE(fieldText(inspector, "cy"), QString("20"));
    QCOMPARE(fieldText(inspector, "cw"), QString("40"));
    QCOMPARE(fieldText(inspector, "ch"), QString("30"));
}

// Each row gives the header version, the tag name, the subgroup code and the control count, then
// the subgroup text and the info line the view should show.
void tst_ZPInspector::fillsDialogView_data() {
    QTest::addColumn<uint>("headerVersion");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("subgroup");
    QTest::addColumn<int>("controls");
    QTest::addColumn<QString>("subgroupText");
    QTest::addColumn<QString>("info");

    // Both rows carry the same kind of values under the two header versions, so the view is
    // checked to fill alike from either.
    QTest::newRow("zerv") << 1u << "Options" << uint(ZPFourCharCode('m', 'e', 'n', 'u')) << 7
                          << "menu"
                          << "Version 1, 7 controls.";
    // Zero bytes after the characters are dropped, so the code shows as "ab". A zero byte ahead of
    // other bytes shows as a number instead, as in the subgroup tests below.
    QTest::newRow("zrv2, subgroup ab")
        << 2u << "LongerName_0123456789" << uint(ZPFourCharCode('a', 'b', 0, 0)) << 0 << "ab"
        << "Version 2, 0 controls.";
    // A subgroup of 0 shows as an empty field rather than as a number.
    QTest::newRow("subgroup 0 is empty") << 1u << "" << 0u << 1 << ""
                                         << "Version 1, 1 controls.";
}

void tst_ZPInspector::fillsDialogView() {
    QFETCH(uint, headerVersion);
    QFETCH(QString, name);
    QFETCH(uint, subgroup);
    QFETCH(int, controls);
    QFETCH(QString, subgroupText);
    QFETCH(QString, info);

    DocumentValues v;
    v.headerVersion = headerVersion;
    v.name = name.toStdString();
    v.subgroup = subgroup;
    // Bounds {top 5, left -3, bottom 245, right 317} give x = -3, y = 5, width = 317 − (−3) = 320,
    // height = 245 − 5 = 240.
    v.bounds = ZPBounds{5, -3, 245, 317}; // frame (-3, 5, 320, 240)
    v.controls = controls;
    auto document = makeDocument(v);
    // Confirms that the helper built the requested header version before the inspector is
    // involved.
    QCOMPARE(document->header_version(), headerVersion);

    ZPInspector inspector;
    inspect(inspector, document);
    QCOMPARE(fieldText(inspector, "tag_name"), name);
    QCOMPARE(fieldText(inspector, "tag_subgroup"), subgroupText);
    QCOMPARE(widget<QLabel>(inspector, "dialog_info")->text(), info);
    QCOMPARE(fieldText(inspector, "dx"), QString("-3"));
    QCOMPARE(fieldText(inspector, "dy"), QString("5"));
    QCOMPARE(fieldText(inspector, "dw"), QString("320"));
    QCOMPARE(fieldText(inspector, "dh"), QString("240"));
}

// Inspecting the object that is already shown does not refill the fields; only a switch to a
// different object does.
void tst_ZPInspector::refillsOnlyWhenTheObjectChanges() {
    ZPInspector inspector;
    auto a = makeFramedControl(10, 20, 40, 30);
    auto document = makeDocument({});
    inspect(inspector, a);
    // These setters change the control directly, bypassing the inspector, so its fields are not
    // told of the change.
    a->setFlags(9);
    a->setString("changed");
    // Same object again: the fields keep showing flags 0 and "OK".
    inspect(inspector, a);
    QCOMPARE(fieldText(inspector, "flagsField"), QString("0"));
    QCOMPARE(fieldText(inspector, "stringField"), QString("OK"));

    // Showing the document in between makes the next inspection of the control a switch, so every
    // field is refilled.
    inspect(inspector, document);
    inspect(inspector, a);
    QCOMPARE(fieldText(inspector, "flagsField"), QString("9"));
    QCOMPARE(fieldText(inspector, "stringField"), QString("changed"));

    // An uncommitted edit is replaced when another object is inspected.
    widget(inspector, "idField")->setText("77");
    // Switching objects drops the typed "77" without committing it. The control that was left
    // keeps item ID 0.
    inspect(inspector, makeFramedControl(0, 0, 1, 1));
    QCOMPARE(fieldText(inspector, "idField"), QString("0"));
    QCOMPARE(a->itemID(), int16_t(0));
}

// The inspector keeps a shared reference to the inspected object and gives it up when the object
// is cleared.
void tst_ZPInspector::holdsTheInspectedObject() {
    ZPInspector inspector;
    auto control = makeFramedControl(0, 0, 10, 10);
    // The count is taken before inspecting because the helper's document already holds references
    // of its own.
    long owners = control.use_count();
    inspect(inspector, control);
    QCOMPARE(control.use_count(), owners + 1);
    QCOMPARE(inspector.inspectedObject().get(), control.get());

    // Its actions write into it through its document's history (which holds it too).
    enter(widget(inspector, "flagsField"), "5");
    QCOMPARE(control->flags(), uint16_t(5));

    // The count is taken again because the committed step left the history with a reference too.
    // Clearing the inspection must then drop exactly one.
    owners = control.use_count();
    inspector.setInspectedObject(nullptr, nullptr);
    QCOMPARE(control.use_count(), owners - 1);
    QVERIFY(!inspector.inspectedObject());

    // A control of no document cannot be edited: there is no history to take the step.
    auto orphan = std::make_shared<ZPZervControl>(control->data(), "orphan");
    // No layer is given, so typed values have nowhere to go and flags stay at 5.
    inspector.setInspectedObject(orphan, nullptr);
    enter(widget(inspector, "flagsField"), "7");
    QCOMPARE(orphan->flags(), uint16_t(5));

    // Anything but a control or a document is let go at once and shows nothing.
    auto other = std::make_shared<ZPObject>();
    // A plain ZPObject is released at once: its use count returns to 1, and the panel falls back
    // to the empty view.
    inspector.setInspectedObject(other, nullptr);
    QVERIFY(!inspector.inspectedObject());
    QCOMPARE(other.use_count(), 1L);
    QCOMPARE(inspector.currentInspectionView(), inspector.noneInspectionView());
}

// The frame mode pop-up switches the last two fields between size (mode 0) and right and bottom
// edges (mode 1). Their captions change with the mode.
void tst_ZPInspector::controlFrameModes() {
    ZPInspector inspector;
    auto control = makeFramedControl(10, 20, 40, 30);
    inspect(inspector, control);
    auto* mode = widget<QComboBox>(inspector, "cboxmode");
    auto* cws = widget<QLabel>(inspector, "cws");
    auto* chs = widget<QLabel>(inspector, "chs");
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(cws->text(), QString("Width"));
    QCOMPARE(chs->text(), QString("height"));

    // Switching the mode shows the same frame in the new form: committing it unchanged
    // changes nothing.
    choose(mode, 1);
    // In mode 1 the same frame (10, 20, 40, 30) shows as right = 10 + 40 = 50 and bottom = 20 + 30
    // = 50.
    QCOMPARE(cws->text(), QString("Right"));
    QCOMPARE(chs->text(), QString("Bottom"));
    QCOMPARE(fieldText(inspector, "cw"), QString("50"));
    QCOMPARE(fieldText(inspector, "ch"), QString("50"));
    // Calls the frame action directly with no sender. The four fields are read back in edge form
    // and give the same frame, so nothing changes.
    inspector.setControlFrame(nullptr);
    QVERIFY(sameRect(control->frame(), ZPRect{10, 20, 40, 30}));
    // An edge typed left of the left edge is refused: the control would vanish.
    enter(widget(inspector, "cw"), "5");
    // A right edge of 5, left of the left edge at 10, would make the width negative. The frame
    // stays as it was, a message appears and the field shows 50 again.
    QVERIFY(sameRect(control->frame(), ZPRect{10, 20, 40, 30}));
    QVERIFY(!widget<QLabel>(inspector, "controlMessage")->text().isEmpty());
    QCOMPARE(fieldText(inspector, "cw"), QString("50"));

    // Mode 1 shows the right and bottom edges.
    auto other = makeFramedControl(10, 20, 40, 30);
    // The mode belongs to the inspector, not to a control, so the next control also opens in edge
    // mode.
    inspect(inspector, other);
    QCOMPARE(fieldText(inspector, "cw"), QString("50"));
    QCOMPARE(fieldText(inspector, "ch"), QString("50"));
    enter(widget(inspector, "cw"), "60");
    // The new right edge 60 gives width 60 − 10 = 50; x, y and height are unchanged.
    QVERIFY(sameRect(other->frame(), ZPRect{10, 20, 50, 30}));

    // Switching back restores the size captions.
    choose(mode, 0);
    QCOMPARE(cws->text(), QString("Width"));
    QCOMPARE(chs->text(), QString("height"));
}

// The dialog view has its own mode pop-up and captions, and they work like the control view's.
void tst_ZPInspector::dialogFrameModes() {
    ZPInspector inspector;
    DocumentValues v;
    v.bounds = ZPBounds{20, 10, 50, 50};
    auto document = makeDocument(v);
    inspect(inspector, document);
    auto* mode = widget<QComboBox>(inspector, "dboxmode");
    QCOMPARE(widget<QLabel>(inspector, "dws")->text(), QString("Width"));
    QCOMPARE(widget<QLabel>(inspector, "dhs")->text(), QString("height"));
    choose(mode, 1);
    QCOMPARE(widget<QLabel>(inspector, "dws")->text(), QString("Right"));
    QCOMPARE(widget<QLabel>(inspector, "dhs")->text(), QString("Bottom"));
    QCOMPARE(fieldText(inspector, "dw"), QString("50"));
    QCOMPARE(fieldText(inspector, "dh"), QString("50"));
    enter(widget(inspector, "dw"), "60");
    // The right edge 60 with left edge 10 gives the dialog a width of 50.
    QVERIFY(sameRect(document->dialogFrame(), ZPRect{10, 20, 50, 30}));

    // The control and dialog modes are separate.
    inspect(inspector, makeFramedControl(10, 20, 40, 30));
    // The dialog view was left in edge mode, yet a control opens in size mode, showing width 40:
    // the two modes are kept apart.
    QCOMPARE(fieldText(inspector, "cw"), QString("40"));
    QCOMPARE(widget<QLabel>(inspector, "cws")->text(), QString("Width"));
}

// The type pop-up and the four-character code field both set the control's tag, and each keeps the
// other in step.
void tst_ZPInspector::typePopupAndCodeField() {
    ZPInspector inspector;
    auto control = makeFramedControl(0, 0, 10, 10);
    inspect(inspector, control);
    QSignalSpy changes(&inspector, &ZPInspector::controlChanged);
    auto* popup = widget<QComboBox>(inspector, "tagPopup");
    auto* field = widget(inspector, "tagField");

    // Choosing an item sets the type and shows its code.
    const int edit = popup->findText("Text Field");
    // findText returns -1 when the title is missing, so this catches a changed title list before
    // it is used as an index.
    QVERIFY(edit >= 0);
    // One choice makes exactly one change, reported with the Type kind as the signal's second
    // argument.
    choose(popup, edit);
    QCOMPARE(control->tag(), ZPControlTypeEdit);
    QCOMPARE(field->text(), QString("edit"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(1).value<ZPInspector::ControlChange>(), ZPInspector::Type);

    // Committing the code selects the matching item, or none.
    enter(field, "numb");
    // A typed code that is in the list selects its item in the pop-up.
    QCOMPARE(control->tag(), ZPControlTypeNumber);
    QCOMPARE(popup->currentText(), QString("Number Stepper"));
    // An unlisted code clears the selection and shows as placeholder text. This is the third
    // change, after "edit" and "numb".
    enter(field, "abcd");
    QCOMPARE(control->tag(), ZPFourCharCode('a', 'b', 'c', 'd'));
    QCOMPARE(popup->currentIndex(), -1);
    QCOMPARE(shownType(popup), QString("abcd"));
    QCOMPARE(changes.count(), 3);
    // A code with a zero byte before others shows as its number, which reads back as the
    // same code: Return changes nothing.
    enter(field, "0x00616263");
    // Text in the 0x form is read as a number, so a code with a leading zero byte can still be
    // entered.
    QCOMPARE(control->tag(), uint32_t(0x00616263));
    QCOMPARE(field->text(), QString("0x00616263"));
    // The field now shows the stored value, so pressing Return again leaves the count at 4.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(changes.count(), 4);
    QCOMPARE(shownType(popup), QString("0x00616263"));
    // Anything but four characters is refused, not cut or padded with zero bytes.
    for (const char* refused : {"toolong", "", "ab", "but"}) {
        // An empty field, two or three characters and seven characters are all refused. The stored
        // tag and the field's text stay as they were, and a message is shown.
        enter(field, refused);
        QCOMPARE(control->tag(), uint32_t(0x00616263));
        QCOMPARE(field->text(), QString("0x00616263"));
        QVERIFY(!widget<QLabel>(inspector, "controlMessage")->text().isEmpty());
    }
    // None of the refused entries emitted a signal.
    QCOMPARE(changes.count(), 4);
    // Choosing a listed type again puts its title back in the pop-up.
    choose(popup, edit);
    // Choosing the item again brings back its title in place of the placeholder.
    QCOMPARE(shownType(popup), QString("Text Field"));
}

// Each row gives what is typed into the subgroup field, the code stored afterwards and the text
// shown afterwards. Refused input leaves the starting code "old!" in place.
void tst_ZPInspector::subgroupAsFourCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("too long is refused")
        << "abcdef" << uint(ZPFourCharCode('o', 'l', 'd', '!')) << "old!";
    // A leading zero byte means the code is shown as a number, and the same number typed back
    // stores 0x6100.
    QTest::newRow("a number") << "0x00006100" << uint(0x6100) << "0x00006100";
    QTest::newRow("three is refused")
        << "abc" << uint(ZPFourCharCode('o', 'l', 'd', '!')) << "old!";
    QTest::newRow("one is refused") << "a" << uint(ZPFourCharCode('o', 'l', 'd', '!')) << "old!";
    QTest::newRow("four") << "menu" << uint(ZPFourCharCode('m', 'e', 'n', 'u')) << "menu";
    // Unlike the type code field, an empty subgroup is accepted and stores 0, which shows as an
    // empty field.
    QTest::newRow("empty clears it") << "" << 0u << "";
    // A character outside ASCII is stored as a single byte, the code's high byte here, and is
    // shown back unchanged.
    QTest::newRow("8-bit") << QString::fromUtf8("ü!ab") << uint(0x9F216162)
                           << QString::fromUtf8("ü!ab");
}

// Each row runs under header versions 1 and 2, with a fresh document and inspector each time, so
// both versions must follow the same rules.
void tst_ZPInspector::subgroupAsFourCharacters() {
    QFETCH(QString, typed);
    QFETCH(uint, stored);
    QFETCH(QString, shown);
    DocumentValues v;
    v.subgroup = ZPFourCharCode('o', 'l', 'd', '!');
    for (uint32_t version : {1u, 2u}) {
        v.headerVersion = version;
        auto document = makeDocument(v);
        ZPInspector inspector;
        inspect(inspector, document);
        enter(widget(inspector, "tag_subgroup"), typed);
        QCOMPARE(document->subgroup(), uint32_t(stored));
        // After a commit the field shows the stored code; after a refusal it is reset to "old!".
        QCOMPARE(fieldText(inspector, "tag_subgroup"), shown);
        // Every refusal says why; every accepted code leaves the line empty.
        QCOMPARE(widget<QLabel>(inspector, "dialogMessage")->text().isEmpty(),
                 stored != v.subgroup);
    }
}

// Each row types into one field of a control that starts with off bitmap 5, on bitmap 6, flags 1,
// ID 3, frame (1, 20, 40, 30) and text "OK". It gives what the control holds afterwards and which
// kind of change is reported.
void tst_ZPInspector::controlActions_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // what the control then holds, as text
    QTest::addColumn<int>("change");

    QTest::newRow("flags") << "flagsField"
                           << "65535"
                           << "flags 65535" << int(ZPInspector::Other);
    // Spaces around the number are ignored.
    QTest::newRow("flags with spaces") << "flagsField"
                                       << " 12 "
                                       << "flags 12" << int(ZPInspector::Other);
    QTest::newRow("item id") << "idField"
                             << "-1"
                             << "id -1" << int(ZPInspector::ItemID);
    QTest::newRow("item id lowest") << "idField"
                                    << "-32768"
                                    << "id -32768" << int(ZPInspector::ItemID);
    // The on field stores the bitmap for state 1 and the off field the bitmap for state 0; the
    // other bitmap keeps its value.
    QTest::newRow("bitmap on is state 1") << "onField"
                                          << "300"
                                          << "bitmaps 5 300" << int(ZPInspector::Other);
    QTest::newRow("bitmap off is state 0") << "offField"
                                           << "-7"
                                           << "bitmaps -7 6" << int(ZPInspector::Other);
    QTest::newRow("text") << "stringField"
                          << "Cancel"
                          << "text Cancel" << int(ZPInspector::Text);
    QTest::newRow("8-bit text") << "stringField" << QString::fromUtf8("Über…")
                                << QString::fromUtf8("text Über…") << int(ZPInspector::Text);
    // Empty text is accepted, unlike an empty number field.
    QTest::newRow("empty text") << "stringField"
                                << ""
                                << "text " << int(ZPInspector::Text);
    // Longer than a line edit holds by default: kept whole, not cut.
    QTest::newRow("long text") << "stringField" << QString(40000, QLatin1Char('a'))
                               << QStringLiteral("text ") + QString(40000, QLatin1Char('a'))
                               << int(ZPInspector::Text);
    // The frame is stored as whole edges, each truncated: left = trunc(10.7) = 10 and right =
    // trunc(50.7) = 50, so the width stays 40.
    QTest::newRow("x truncates") << "cx"
                                 << "10.7"
                                 << "frame 10 20 40 30" << int(ZPInspector::Frame);
    // Truncation goes toward zero: top = trunc(−2.5) = −2 and bottom = trunc(27.5) = 27, so the
    // height becomes 29.
    QTest::newRow("negative y") << "cy"
                                << "-2.5"
                                << "frame 1 -2 40 29" << int(ZPInspector::Frame);
    // Exponent notation is read as a number, so "1e2" gives width 100.
    QTest::newRow("width") << "cw"
                           << "1e2"
                           << "frame 1 20 100 30" << int(ZPInspector::Frame);
    // 20 + 32747 = 32767 puts the bottom edge on the largest 16-bit value, which is still
    // accepted.
    QTest::newRow("height to the last edge") << "ch"
                                             << "32747"
                                             << "frame 1 20 40 32747" << int(ZPInspector::Frame);
}

void tst_ZPInspector::controlActions() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, change);

    ControlValues v;
    v.bitmapOff = 5;
    v.bitmapOn = 6;
    v.flags = 1;
    v.itemID = 3;
    v.bounds = ZPBounds{20, 1, 50, 41}; // frame (1, 20, 40, 30)
    v.text = "OK";
    auto control = makeControl(v);
    ZPInspector inspector;
    inspect(inspector, control);
    QSignalSpy changes(&inspector, &ZPInspector::controlChanged);

    // Rows name the field as text; the lookup needs it as a C string.
    enter(widget(inspector, field.toLatin1().constData()), typed);

    const ZPRect f = control->frame();
    // Prints whatever the row's prefix names, read back from the control, in the same form as the
    // expected column, so one comparison covers every field.
    const QString holds =
        expected.startsWith("flags")     ? QString("flags %1").arg(control->flags())
        : expected.startsWith("id")      ? QString("id %1").arg(control->itemID())
        : expected.startsWith("bitmaps") ? QString("bitmaps %1 %2")
                                               .arg(control->bitmapIDForState(0))
                                               .arg(control->bitmapIDForState(1))
        : expected.startsWith("text")
            ? "text " + QString::fromStdString(control->string())
            : QString("frame %1 %2 %3 %4").arg(f.x).arg(f.y).arg(f.width).arg(f.height);
    QCOMPARE(holds, expected);
    // Each commit sends exactly one signal, whose first argument is the control and whose second
    // is the kind of change.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<ZPZervControl*>(), control.get());
    QCOMPARE(int(changes.at(0).at(1).value<ZPInspector::ControlChange>()), change);
    // A successful commit leaves the message line empty.
    QVERIFY(widget<QLabel>(inspector, "controlMessage")->text().isEmpty());
}

// The pressed check box writes state 0 when unchecked and 1 when checked. It does not restore an
// earlier state such as 2.
void tst_ZPInspector::pressedButton() {
    ControlValues v;
    v.state = 2;
    auto control = makeControl(v);
    ZPInspector inspector;
    inspect(inspector, control);
    auto* button = widget<QCheckBox>(inspector, "pressedButton");
    QVERIFY(button->isChecked());
    button->click();
    QCOMPARE(control->state(), uint16_t(0));
    button->click();
    QCOMPARE(control->state(), uint16_t(1));

    // A mixed state counts as on.
    button->setTristate(true);
    // The mixed state is set without a click, and the stored state is reset to 0, so the action
    // call that follows is the only thing that can write a 1.
    button->setCheckState(Qt::PartiallyChecked);
    control->setState(0);
    // The action reads the check box passed to it as the sender.
    inspector.setControlPressed(button);
    QCOMPARE(control->state(), uint16_t(1));
}

void tst_ZPInspector::dialogActions() {
    DocumentValues v;
    v.name = "LongName";
    v.bounds = ZPBounds{0, 0, 100, 100};
    auto document = makeDocument(v);
    ZPInspector inspector;
    inspect(inspector, document);
    QSignalSpy changes(&inspector, &ZPInspector::documentChanged);

    enter(widget(inspector, "tag_name"), "Ab");
    // Names shorter than the one stored are accepted.
    QCOMPARE(document->tagName().value(), std::string("Ab"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<ZPZervDialogDocument*>(), document.get());

    // The frame goes through the document, which sizes its contents window to the frame
    // stored.
    widget(inspector, "dw")->setText("320.6");
    enter(widget(inspector, "dh"), "240.4");
    // 320.6 and 240.4 truncate to 320 and 240, stored as bounds {top 0, left 0, bottom 240, right
    // 320}.
    QCOMPARE(document->dialog().bounds(), (ZPBounds{0, 0, 240, 320}));
    // The document's contentSizes list grows once per frame change, here holding the 320 × 240
    // size that was stored.
    QCOMPARE(document->contentSizes.size(), size_t(1));
    QCOMPARE(document->contentSizes.back().width, 320.0f);
    QCOMPARE(document->contentSizes.back().height, 240.0f);
    // The frame commit counts as one document change, after the name.
    QCOMPARE(changes.count(), 2);

    enter(widget(inspector, "tag_subgroup"), "xyzw");
    QCOMPARE(document->subgroup(), ZPFourCharCode('x', 'y', 'z', 'w'));
    QCOMPARE(changes.count(), 3);
}

// Pressing Return in a field that shows the stored value must not emit a signal for either kind of
// object.
void tst_ZPInspector::unchangedValuesSignalNothing() {
    auto control = makeFramedControl(10, 20, 40, 30);
    auto document = makeDocument({});
    ZPInspector inspector;
    QSignalSpy controlChanges(&inspector, &ZPInspector::controlChanged);
    QSignalSpy documentChanges(&inspector, &ZPInspector::documentChanged);

    inspect(inspector, control);
    for (const char* name : {"tagField", "stringField", "flagsField", "idField", "onField",
                             "offField", "cx", "cy", "cw", "ch"})
        QTest::keyClick(widget(inspector, name), Qt::Key_Return);
    // A fraction that truncates to the stored edge changes nothing either.
    enter(widget(inspector, "cx"), "10.5");
    // "10.5" truncates to left 10 and right 50, the stored edges, so the count stays 0.
    QCOMPARE(controlChanges.count(), 0);

    inspect(inspector, document);
    for (const char* name : {"tag_name", "tag_subgroup", "dx", "dy", "dw", "dh"})
        QTest::keyClick(widget(inspector, name), Qt::Key_Return);
    QCOMPARE(documentChanges.count(), 0);
    // Nothing reaches the document, its window included.
    QCOMPARE(document->contentSizes.size(), size_t(0));
}

void tst_ZPInspector::returnInAFieldThatShowsTheStoredValueKeepsItsBytes() {
    // A name that fills its field with no NUL, codes with a zero byte before others.
    DocumentValues v;
    // Uses exactly kNameLength characters, so the stored name has no terminating NUL. The subgroup
    // and the tag both carry zero bytes ahead of other bytes.
    v.name = std::string(ZPTagHeader::kNameLength, 'N');
    v.subgroup = 0x00616263;
    auto document = makeDocument(v);
    ControlValues c;
    c.tag = 0x61006263;
    c.bounds = ZPBounds{0, 0, 10, 10};
    auto control = makeControl(c);
    ZPInspector inspector;
    QSignalSpy changes(&inspector, &ZPInspector::documentChanged);
    QSignalSpy controlChanges(&inspector, &ZPInspector::controlChanged);

    inspect(inspector, document);
    const ZPTagHeader header = document->header();
    // The field shows the whole name, including its final character.
    QCOMPARE(fieldText(inspector, "tag_name"), QString(v.name.c_str()));
    QCOMPARE(fieldText(inspector, "tag_subgroup"), QString("0x00616263"));
    for (const char* name : {"tag_name", "tag_subgroup"})
        QTest::keyClick(widget(inspector, name), Qt::Key_Return);
    // Comparing raw header bytes catches any rewrite, even one that would read back as the same
    // name or code.
    QCOMPARE(document->header().bytes, header.bytes);

    inspect(inspector, control);
    QTest::keyClick(widget(inspector, "tagField"), Qt::Key_Return);
    // The tag, with its zero second byte, survives a Return in the code field.
    QCOMPARE(control->tag(), uint32_t(0x61006263));
    // Neither the document nor the control emitted a signal.
    QCOMPARE(changes.count() + controlChanges.count(), 0);
}

// Each row types a value the field cannot take; stored is what the field shows again afterwards,
// the control's original number.
void tst_ZPInspector::refusesBadNumbers_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Flags are unsigned 16-bit values, so 70000 is out of range, and so is -1.
    QTest::newRow("flags above 16 bits") << "flagsField"
                                         << "70000"
                                         << "1";
    QTest::newRow("negative flags") << "flagsField"
                                    << "-1"
                                    << "1";
    QTest::newRow("flags no number") << "flagsField"
                                     << "abc"
                                     << "1";
    // Integer fields refuse fractions, while frame fields truncate them.
    QTest::newRow("flags fraction") << "flagsField"
                                    << "2.5"
                                    << "1";
    // The whole text must be a number; a valid prefix is not enough.
    QTest::newRow("flags trailing text") << "flagsField"
                                         << "12abc"
                                         << "1";
    // The item ID is signed 16-bit, -32768 to 32767, so 40000 and -32769 are both refused.
    QTest::newRow("id above") << "idField"
                              << "40000"
                              << "3";
    QTest::newRow("id below") << "idField"
                              << "-32769"
                              << "3";
    // Empty text is refused here, though it is accepted for the text field.
    QTest::newRow("id empty") << "idField"
                              << ""
                              << "3";
    // 32768 is one above the largest bitmap ID.
    QTest::newRow("bitmap on above") << "onField"
                                     << "32768"
                                     << "6";
    QTest::newRow("bitmap off no number") << "offField"
                                          << "x"
                                          << "5";
}

void tst_ZPInspector::refusesBadNumbers() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    ControlValues v;
    v.bitmapOff = 5;
    v.bitmapOn = 6;
    v.flags = 1;
    v.itemID = 3;
    auto control = makeControl(v);
    // The whole record is copied so the check below can catch a change to any field, not only the
    // one typed into.
    const ZPControlRecord before = control->data();
    ZPInspector inspector;
    inspect(inspector, control);
    QSignalSpy changes(&inspector, &ZPInspector::controlChanged);
    QLineEdit* edit = widget(inspector, field.toLatin1().constData());
    auto* message = widget<QLabel>(inspector, "controlMessage");

    enter(edit, typed);
    QCOMPARE(control->data().bytes, before.bytes);
    QCOMPARE(changes.count(), 0);
    // A refused entry resets the field to the stored value.
    QCOMPARE(edit->text(), stored);
    QVERIFY(!message->text().isEmpty());

    // The next valid entry clears the message.
    enter(edit, "0");
    // "0" is valid for every field used here, and committing it clears the message.
    QVERIFY(message->text().isEmpty());
}

// Every row is added twice, once for the control view's fields and once for the dialog view's,
// with the mode in which it is typed.
void tst_ZPInspector::refusesBadFrames_data() {
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    for (bool dialog : {false, true}) {
        const char* kind = dialog ? "dialog" : "control";
        const QString x = dialog ? "dx" : "cx";
        const QString w = dialog ? "dw" : "cw";
        QTest::addRow("%s: not a number", kind) << dialog << 0 << x << "ten";
        QTest::addRow("%s: empty", kind) << dialog << 0 << w << "";
        QTest::addRow("%s: nan", kind) << dialog << 0 << w << "nan";
        // Left edge 32767 plus width 40 puts the right edge past 32767.
        QTest::addRow("%s: right edge beyond", kind) << dialog << 0 << x << "32767";
        // -32769 is below the lowest 16-bit edge.
        QTest::addRow("%s: left edge below", kind) << dialog << 0 << x << "-32769";
        QTest::addRow("%s: huge width", kind) << dialog << 0 << w << "1e9";
        // 1e39 is larger than the largest float.
        QTest::addRow("%s: beyond float", kind) << dialog << 0 << w << "1e39";
        // In edge mode the right edge itself is typed, and 32768 is past the range.
        QTest::addRow("%s: right edge in edge mode", kind) << dialog << 1 << w << "32768";
    }
}

// The control and the dialog start with the same frame (10, 20, 40, 30), and only the one under
// test is inspected. The other is checked as well, to show that it was left alone.
void tst_ZPInspector::refusesBadFrames() {
    QFETCH(bool, dialog);
    QFETCH(int, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);

    ZPInspector inspector;
    auto control = makeFramedControl(10, 20, 40, 30);
    DocumentValues v;
    v.bounds = ZPBounds{20, 10, 50, 50};
    auto document = makeDocument(v);
    if (dialog)
        inspect(inspector, document);
    else
        inspect(inspector, control);
    // The mode is chosen before the spies start, so switching it is not counted.
    choose(widget<QComboBox>(inspector, dialog ? "dboxmode" : "cboxmode"), mode);
    QSignalSpy controlChanges(&inspector, &ZPInspector::controlChanged);
    QSignalSpy documentChanges(&inspector, &ZPInspector::documentChanged);
    // The first four names belong to the control view and the last four to the dialog view; first
    // selects the group being tested.
    const char* names[] = {"cx", "cy", "cw", "ch", "dx", "dy", "dw", "dh"};
    const int first = dialog ? 4 : 0;

    // A sibling field's uncommitted text is put back too: the four show the stored frame.
    widget(inspector, names[first + 1])->setText("99");
    // The refused commit also discards the "99" typed into the y field.
    enter(widget(inspector, field.toLatin1().constData()), typed);

    QVERIFY(sameRect(control->frame(), ZPRect{10, 20, 40, 30}));
    QVERIFY(sameRect(document->dialogFrame(), ZPRect{10, 20, 40, 30}));
    QVERIFY(document->contentSizes.empty());
    QCOMPARE(controlChanges.count() + documentChanges.count(), 0);
    const QStringList shown =
        mode == 0 ? QStringList{"10", "20", "40", "30"} : QStringList{"10", "20", "50", "50"};
    // All four fields, the sibling set to "99" included, show the stored frame again.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fieldText(inspector, names[first + i]), shown[i]);
    QVERIFY(
        !widget<QLabel>(inspector, dialog ? "dialogMessage" : "controlMessage")->text().isEmpty());
}

// Each row types characters that this test expects the file to refuse, into a control field or a
// dialog field, and gives the field's text before the entry.
void tst_ZPInspector::refusesTextTheFileCannotHold_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("control text, arrow") << "stringField" << QString::fromUtf8("Next →") << "OK";
    QTest::newRow("control text, CJK") << "stringField" << QString::fromUtf8("日本") << "OK";
    QTest::newRow("tag name") << "tag_name" << QString::fromUtf8("Ω≠→") << "Options";
    QTest::newRow("type code") << "tagField" << QString::fromUtf8("b→tt") << "butt";
    QTest::newRow("subgroup") << "tag_subgroup" << QString::fromUtf8("日") << "menu";
}

void tst_ZPInspector::refusesTextTheFileCannotHold() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    auto control = makeFramedControl(0, 0, 10, 10);
    DocumentValues v;
    v.name = "Options";
    v.subgroup = ZPFourCharCode('m', 'e', 'n', 'u');
    auto document = makeDocument(v);
    const ZPTagHeader header = document->header();
    ZPInspector inspector;
    // Rows for the tag name or the subgroup inspect the document; the others inspect the control.
    const bool onDialog = field == "tag_name" || field == "tag_subgroup";
    if (onDialog)
        inspect(inspector, document);
    else
        inspect(inspector, control);
    QSignalSpy controlChanges(&inspector, &ZPInspector::controlChanged);
    QSignalSpy documentChanges(&inspector, &ZPInspector::documentChanged);

    enter(widget(inspector, field.toLatin1().constData()), typed);
    // The field is reset to the stored value.
    QCOMPARE(fieldText(inspector, field.toLatin1().constData()), stored);
    // Neither the control nor the document header changed, whichever one was inspected.
    QCOMPARE(control->string(), std::string("OK"));
    QCOMPARE(control->tag(), ZPControlTypeButton);
    QCOMPARE(document->header().bytes, header.bytes);
    QCOMPARE(controlChanges.count() + documentChanges.count(), 0);
    const QString message =
        widget<QLabel>(inspector, onDialog ? "dialogMessage" : "controlMessage")->text();
    // The field name is printed if the check fails, so the row that failed can be found.
    QVERIFY2(!message.isEmpty(), qPrintable(field));
}

// A tag name of 32 characters is refused and one of 31 is accepted.
void tst_ZPInspector::refusesLongTagNames() {
    DocumentValues v;
    v.name = "Name";
    auto document = makeDocument(v);
    ZPInspector inspector;
    inspect(inspector, document);
    // 21 letters plus 10 digits make 31 characters.
    const QString thirtyOne = QString("A").repeated(21) + "0123456789";
    enter(widget(inspector, "tag_name"), thirtyOne + "X");
    QCOMPARE(document->tagName().value(), std::string("Name"));
    QCOMPARE(fieldText(inspector, "tag_name"), QString("Name"));
    QVERIFY(!widget<QLabel>(inspector, "dialogMessage")->text().isEmpty());
    enter(widget(inspector, "tag_name"), thirtyOne);
    QCOMPARE(document->tagName().value(), thirtyOne.toStdString());

    // A document not loaded from a file has no name to edit.
    auto empty = std::make_shared<ZPZervDialogDocument>();
    // A layer over a document made without a file gives the inspector somewhere to send edits, so
    // the name is refused by the document's state rather than for want of a layer.
    ZPDialogEditLayer emptyLayer(*empty);
    inspector.setInspectedObject(empty, &emptyLayer);
    enter(widget(inspector, "tag_name"), "Name");
    // The document still has no tag name, and the field is left empty.
    QVERIFY(!empty->tagName());
    QCOMPARE(fieldText(inspector, "tag_name"), QString());
    QVERIFY(!widget<QLabel>(inspector, "dialogMessage")->text().isEmpty());
}

// Each action checks that the kind of object it edits is the one being inspected.
void tst_ZPInspector::actionsForTheOtherKindChangeNothing() {
    auto control = makeFramedControl(10, 20, 40, 30);
    DocumentValues v;
    v.name = "Name";
    auto document = makeDocument(v);
    ZPInspector inspector;
    inspect(inspector, control);
    // The control is inspected first, so its view has been loaded, and the document is inspected
    // second, so the control actions run against a document.
    inspect(inspector, document);
    const ZPControlRecord record = control->data();
    QLineEdit sender;
    // The sender holds a number that the integer fields would accept, so the actions could only
    // have refused because of what is inspected.
    sender.setText("12");
    sender.setProperty("tag", 1);
    // Every control action is called through a member pointer with the same sender.
    for (auto action : {&ZPInspector::setControlTag, &ZPInspector::setControlFrame,
                        &ZPInspector::setControlString, &ZPInspector::setControlFlags,
                        &ZPInspector::setControlID, &ZPInspector::setControlBitmapID,
                        &ZPInspector::setControlPressed, &ZPInspector::setControlType})
        (inspector.*action)(&sender);
    // The control's raw record is unchanged.
    QCOMPARE(control->data().bytes, record.bytes);

    // Now the control is inspected and the dialog actions run against it.
    inspect(inspector, control);
    const ZPTagHeader header = document->header();
    const ZPDialogRecord dialog = document->dialog();
    for (auto action :
         {&ZPInspector::setTagName, &ZPInspector::setTagSubgroup, &ZPInspector::setDialogFrame})
        (inspector.*action)(&sender);
    QCOMPARE(document->header().bytes, header.bytes);
    QCOMPARE(document->dialog().bytes, dialog.bytes);

    // With nothing inspected, neither kind of action changes anything.
    inspector.setInspectedObject(nullptr, nullptr);
    inspector.setControlFlags(&sender);
    inspector.setTagName(&sender);
    QCOMPARE(control->flags(), uint16_t(0));
    QCOMPARE(document->tagName().value(), std::string("Name"));
}

// Covers an inspector given another document's layer and one whose own layer has been destroyed,
// for both a control and a dialog.
void tst_ZPInspector::editsOnlyThroughTheNamedLayer_data() {
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("layerGone");
    QTest::newRow("control, another document's layer") << false << false;
    QTest::newRow("dialog, another document's layer") << true << false;
    QTest::newRow("control, its layer gone") << false << true;
    QTest::newRow("dialog, its layer gone") << true << true;
}

// The control is taken from the document, so it and the dialog share the document's edit history.
void tst_ZPInspector::editsOnlyThroughTheNamedLayer() {
    QFETCH(bool, dialog);
    QFETCH(bool, layerGone);
    DocumentValues v;
    v.name = "Name";
    v.controls = 1;
    auto document = makeDocument(v);
    const ZPZervControlRef control = document->controls().front();
    auto other = makeDocument({});
    // A second layer over the same document, kept apart from the one document.layer() gives, so
    // that it can be destroyed alone.
    auto ownLayer = std::make_unique<ZPDialogEditLayer>(*document.get());
    ZPInspector inspector;
    const ZPObjectRef object = dialog ? ZPObjectRef(document.ref()) : ZPObjectRef(control);
    QLineEdit* field = nullptr;
    if (layerGone) {
        // The layer it was given edits until it goes; then nothing does.
        inspector.setInspectedObject(object, ownLayer.get());
        field = widget(inspector, dialog ? "tag_name" : "flagsField");
        enter(field, dialog ? "First" : "5");
        // The first edit went through, as exactly one step on the given layer.
        QCOMPARE(ownLayer->undoStack()->count(), 1);
        // Destroying the layer leaves the inspector without one, so later edits have no history to
        // go to.
        ownLayer.reset();
        QVERIFY(!inspector.editLayer());
    } else {
        // Another document's layer cannot edit this object.
        inspector.setInspectedObject(object, other.layer());
        field = widget(inspector, dialog ? "tag_name" : "flagsField");
    }
    const ZPTagHeader header = document->header();
    const ZPControlRecord record = control->data();
    QSignalSpy controlChanges(&inspector, &ZPInspector::controlChanged);
    QSignalSpy documentChanges(&inspector, &ZPInspector::documentChanged);
    // This edit must leave the header, the control's record and both spy counts unchanged.
    enter(field, dialog ? "Second" : "6");
    QCOMPARE(document->header().bytes, header.bytes);
    QCOMPARE(control->data().bytes, record.bytes);
    QCOMPARE(controlChanges.count(), 0);
    QCOMPARE(documentChanges.count(), 0);
    // No step was added to the other document's history or to this document's own layer.
    QCOMPARE(other.layer()->undoStack()->count(), 0);
    QCOMPARE(document.layer()->undoStack()->count(), 0);
}

// Focus only moves inside an active window, so the panel is shown and activated before the fields
// are focused.
void tst_ZPInspector::commitsOnFocusLossOnlyAfterAChange() {
    ZPInspector inspector;
    auto control = makeFramedControl(10, 20, 40, 30);
    inspect(inspector, control);
    inspector.showWindow();
    QWidget* panel = inspector.panel();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    QLineEdit* cw = widget(inspector, "cw");
    QLineEdit* cx = widget(inspector, "cx");

    // Passing through a field without typing stores nothing.
    choose(widget<QComboBox>(inspector, "cboxmode"), 1);
    // Entering and leaving the width field in edge mode, without typing, stores nothing.
    cw->setFocus();
    cx->setFocus();
    QVERIFY(sameRect(control->frame(), ZPRect{10, 20, 40, 30}));

    // Typing and leaving the field commits.
    cw->setFocus();
    // Selecting all first makes the typed text replace the shown right edge of 50.
    cw->selectAll();
    QTest::keyClicks(cw, "70");
    // Leaving the field commits the right edge 70, which gives width 70 − 10 = 60.
    cx->setFocus();
    QVERIFY(sameRect(control->frame(), ZPRect{10, 20, 60, 30}));
    // Hides the panel so that it does not stay open into the following cases.
    panel->hide();
}

// refreshFrameFields reloads only the four frame fields from the object. Other fields keep typed
// text and values that are out of date.
void tst_ZPInspector::refreshFrameFieldsTouchesOnlyFrames() {
    ZPInspector inspector;
    auto control = makeFramedControl(10, 20, 40, 30);
    inspect(inspector, control);
    widget(inspector, "stringField")->setText("being typed");
    control->setFrame(ZPRect{1, 2, 3, 4});
    control->setFlags(8);
    // The frame set directly on the control is shown, while flags 8 is not.
    inspector.refreshFrameFields();
    QCOMPARE(fieldText(inspector, "cx"), QString("1"));
    QCOMPARE(fieldText(inspector, "cy"), QString("2"));
    QCOMPARE(fieldText(inspector, "cw"), QString("3"));
    QCOMPARE(fieldText(inspector, "ch"), QString("4"));
    QCOMPARE(fieldText(inspector, "stringField"), QString("being typed"));
    QCOMPARE(fieldText(inspector, "flagsField"), QString("0"));

    // In edge mode the edges.
    choose(widget<QComboBox>(inspector, "cboxmode"), 1);
    inspector.refreshFrameFields();
    // In edge mode the frame (1, 2, 3, 4) shows right = 1 + 3 = 4 and bottom = 2 + 4 = 6.
    QCOMPARE(fieldText(inspector, "cw"), QString("4"));
    QCOMPARE(fieldText(inspector, "ch"), QString("6"));

    DocumentValues v;
    v.name = "Name";
    auto document = makeDocument(v);
    inspect(inspector, document);
    widget(inspector, "tag_name")->setText("typing");
    document->setDialogFrame(ZPRect{0, 0, 300, 200});
    inspector.refreshFrameFields();
    QCOMPARE(fieldText(inspector, "dw"), QString("300"));
    QCOMPARE(fieldText(inspector, "dh"), QString("200"));
    // The name typed but not committed is kept.
    QCOMPARE(fieldText(inspector, "tag_name"), QString("typing"));
}

// The panel takes the size and title of each view, while its position stays put.
void tst_ZPInspector::switchesViewsWithSizesAndTitles() {
    ZPInspector inspector;
    QWidget* panel = inspector.panel();
    QCOMPARE(panel->windowTitle(), QString("Inspector: No Selection"));
    QCOMPARE(inspector.currentInspectionView(), inspector.noneInspectionView());
    QCOMPARE(panel->size(), inspector.noneInspectionView()->size());
    inspector.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    panel->move(140, 90);
    // The position is read back rather than assuming (140, 90), so only changes made by the
    // inspector are checked.
    const QPoint corner = panel->pos();

    inspect(inspector, makeFramedControl(0, 0, 10, 10));
    QWidget* controlView = inspector.controlInspectionView();
    QCOMPARE(inspector.currentInspectionView(), controlView);
    QCOMPARE(panel->windowTitle(), QString("Control Inspector"));
    QCOMPARE(panel->size(), controlView->size());
    QCOMPARE(panel->pos(), corner);
    // The view that was replaced is hidden.
    QVERIFY(!inspector.noneInspectionView()->isVisible());

    // Another control: the panel keeps its title and frame.
    panel->setWindowTitle("sentinel");
    // Another object of the same kind does not reset the title, so the test's title stays.
    inspect(inspector, makeFramedControl(5, 5, 10, 10));
    QCOMPARE(panel->windowTitle(), QString("sentinel"));
    QCOMPARE(panel->size(), controlView->size());

    inspect(inspector, makeDocument({}));
    QWidget* dialogView = inspector.dialogInspectionView();
    QCOMPARE(inspector.currentInspectionView(), dialogView);
    QCOMPARE(panel->windowTitle(), QString("Dialog Inspector"));
    QCOMPARE(panel->size(), dialogView->size());
    QCOMPARE(panel->pos(), corner);
    QVERIFY(!controlView->isVisible());
    QVERIFY(dialogView->isVisible());

    inspector.setInspectedObject(nullptr, nullptr);
    QCOMPARE(inspector.currentInspectionView(), inspector.noneInspectionView());
    QCOMPARE(panel->windowTitle(), QString("Inspector: No Selection"));
    QCOMPARE(panel->size(), inspector.noneInspectionView()->size());
    QCOMPARE(panel->pos(), corner);
    // The views keep their own sizes for the next time.
    QCOMPARE(controlView->size(), controlView->minimumSize());
    QCOMPARE(dialogView->size(), dialogView->minimumSize());
    panel->hide();
}

void tst_ZPInspector::leavesRoomForAMenuBar() {
    ZPInspector inspector;
    // The menu bar is created without a parent; setPanelMenuBar places it in the panel.
    auto* menuBar = new QMenuBar;
    // Menus wider together than any view, as the editor's are with a larger font.
    for (const char* title :
         {"&File", "&Edit", "&View", "&Arrange", "&Window", "&Help", "&Tools", "&Settings"})
        menuBar->addMenu(title)->addAction("Open…");
    inspector.setPanelMenuBar(menuBar);
    QWidget* panel = inspector.panel();
    QCOMPARE(menuBar->parentWidget(), panel);
    QVERIFY(menuBar->height() > 0);
    QWidget* none = inspector.noneInspectionView();
    // The panel's height covers the menu bar plus the view, which sits below the bar.
    QCOMPARE(panel->height(), menuBar->height() + none->height());
    QCOMPARE(none->y(), menuBar->height());
    QVERIFY(panel->width() >= menuBar->sizeHint().width());

    inspect(inspector, makeFramedControl(0, 0, 10, 10));
    QWidget* view = inspector.controlInspectionView();
    QCOMPARE(panel->height(), menuBar->height() + view->height());
    // Panel and view have the same width, and that width is at least the menu bar's hint, so the
    // view is widened to make room for the menus.
    QCOMPARE(panel->width(), view->width());
    QCOMPARE(view->pos(), QPoint(0, menuBar->height()));
    // Every menu shows: none is left behind the overflow button.
    QVERIFY(panel->width() >= menuBar->sizeHint().width());
    inspect(inspector, makeDocument({}));
    // The dialog view is also kept at least as wide as the menus.
    QVERIFY(panel->width() >= menuBar->sizeHint().width());
}

void tst_ZPInspector::loadsViewsLazilyAndBuildsTheTypeMenuOnce() {
    ZPInspector inspector;
    // No view exists until an object of its kind is first inspected.
    QVERIFY(!inspector.controlInspectionView());
    QVERIFY(!inspector.dialogInspectionView());
    inspect(inspector, makeDocument({}));
    // Inspecting a document loads only the dialog view.
    QVERIFY(!inspector.controlInspectionView());
    QVERIFY(inspector.dialogInspectionView());

    inspect(inspector, makeFramedControl(0, 0, 10, 10));
    QWidget* view = inspector.controlInspectionView();
    QVERIFY(view);
    auto* popup = widget<QComboBox>(inspector, "tagPopup");
    QStringList titles;
    QList<uint> tags;
    for (int i = 0; i < popup->count(); ++i) {
        titles << popup->itemText(i);
        tags << popup->itemData(i).toUInt();
    }
    // Checks the pop-up's titles and tags in order, once the control view is loaded.
    QCOMPARE(titles, (QStringList{"Push Button", "Text Field", "Password Field", "Number Stepper",
                                  "Static Text", "New Control"}));
    QCOMPARE(tags, (QList<uint>{ZPControlTypeButton, ZPControlTypeEdit, ZPControlTypePassword,
                                ZPControlTypeNumber, ZPControlTypeStatic, ZPControlTypeNew}));

    inspect(inspector, makeFramedControl(1, 1, 10, 10));
    inspector.setInspectedObject(nullptr, nullptr);
    inspect(inspector, makeFramedControl(2, 2, 10, 10));
    // Further inspections reuse the same view and pop-up.
    QCOMPARE(inspector.controlInspectionView(), view);
    QCOMPARE(widget<QComboBox>(inspector, "tagPopup"), popup);
    // The item count is unchanged, so no titles were added again.
    QCOMPARE(popup->count(), titles.size());
}

QTEST_MAIN(tst_ZPInspector)
#include "tst_ZPInspector.moc"
