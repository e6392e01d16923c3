// The inspector's control view: filling it from a control, and its actions.
#include "ZPInspector.h"

#include "ZPBounds.h"

#include "ZPInspectorCodeText.h"
#include "ZPInspectorControlDefinitions.h"
#include "ZPNumberText.h"
#include "ZPTextEncoding.h"
#include "ZPZervControl.h"
#include "ui_ControlInspector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Empty text for any sender that is not a line edit; every caller here has already checked that it
// is one.
QString textOf(QObject* sender) {
    const auto* field = qobject_cast<QLineEdit*>(sender);
    return field ? field->text() : QString();
}

// The bitmap state a bitmap field edits: the low 16 bits of its tag.
uint16_t stateOfField(const QObject* field) {
    // The on and off fields share setControlBitmapID and are told apart only by this property; a
    // missing property reads as 0, the off state.
    return uint16_t(uint32_t(field->property("tag").toInt()) & 0xFFFFu);
}

// The type menu's titles as ControlDefinitions.plist holds them, listed here for the
// translation files; the menu translates each title it reads.
[[maybe_unused]] const char* const kDefinitionTitles[] = {
    QT_TRANSLATE_NOOP("ZPInspector", "Push Button"),
    QT_TRANSLATE_NOOP("ZPInspector", "Text Field"),
    QT_TRANSLATE_NOOP("ZPInspector", "Password Field"),
    QT_TRANSLATE_NOOP("ZPInspector", "Number Stepper"),
    QT_TRANSLATE_NOOP("ZPInspector", "Static Text"),
    QT_TRANSLATE_NOOP("ZPInspector", "New Control"),
};

} // namespace

void ZPInspector::loadControlView() {
    // Built only once: later calls return at once, so each fill can call this without checking.
    // The panel is loaded first because the view is its child.
    if (controlView_)
        return;
    loadPanel();
    controlView_ = new QWidget(panel_.get());
    // Created hidden, so loading the view does not put it on screen.
    controlView_->hide();
    controlUi_ = std::make_unique<Ui::ControlInspector>();
    controlUi_->setupUi(controlView_);
    // It keeps the size it was designed with, or more when its fields need it.
    controlView_->setFixedSize(controlView_->size().expandedTo(controlView_->minimumSizeHint()));
    buildTypeMenu();

    Ui::ControlInspector& ui = *controlUi_;
    // activated and clicked come only from the user, not from setCurrentIndex() or setChecked(),
    // so filling the view never runs these actions.
    connect(ui.tagPopup, &QComboBox::activated, this,
            [this] { setControlType(controlUi_->tagPopup); });
    connect(ui.cboxmode, &QComboBox::activated, this,
            [this] { setControlFrameMode(controlUi_->cboxmode); });
    connect(ui.pressedButton, &QAbstractButton::clicked, this,
            [this] { setControlPressed(controlUi_->pressedButton); });
    connectField(ui.tagField, &ZPInspector::setControlTag);
    // A line edit holds 32,767 characters unless told otherwise, and a file's text may be
    // longer: cut short, an edit of it would store the cut text.
    ui.stringField->setMaxLength(std::numeric_limits<int>::max());
    connectField(ui.stringField, &ZPInspector::setControlString);
    connectField(ui.flagsField, &ZPInspector::setControlFlags);
    connectField(ui.idField, &ZPInspector::setControlID);
    // Both bitmap fields share one action, and so do the four frame fields; the action tells the
    // bitmap fields apart by the sender and reads all four frame fields together.
    connectField(ui.onField, &ZPInspector::setControlBitmapID);
    connectField(ui.offField, &ZPInspector::setControlBitmapID);
    for (QLineEdit* field : {ui.cx, ui.cy, ui.cw, ui.ch})
        connectField(field, &ZPInspector::setControlFrame);
    // Stepping goes only to the number fields; the type code and text fields take no steps.
    installStepping(
        {ui.flagsField, ui.idField, ui.onField, ui.offField, ui.cx, ui.cy, ui.cw, ui.ch});
}

void ZPInspector::buildTypeMenu() {
    QComboBox* popup = controlUi_->tagPopup;
    popup->clear();
    for (const ZPControlDefinition& definition :
         ZPReadControlDefinitions(QStringLiteral(":/inspector/ControlDefinitions.plist"))) {
        const QByteArray title = definition.title.toUtf8();
        // The item data is the type code as uint, the same QVariant type that showTypeInPopup()
        // searches for with findData(); the title is translated here, when the menu is built.
        popup->addItem(tr(title.constData()), QVariant::fromValue<uint>(definition.tag));
    }
    // No item is selected until a control's type is shown.
    popup->setCurrentIndex(-1);
}

void ZPInspector::showTypeInPopup(uint32_t tag) {
    QComboBox* popup = controlUi_->tagPopup;
    const int index = popup->findData(QVariant::fromValue<uint>(tag));
    // A type the menu does not list selects no item; the pop-up then shows the code
    // itself rather than nothing, as its number when it has no text (code 0).
    const QString code = ZPCodeText(tag);
    popup->setPlaceholderText(index >= 0       ? QString()
                              : code.isEmpty() ? ZPCodeNumberText(tag)
                                               : code);
    // An index of -1 clears the selection, so the placeholder appears.
    popup->setCurrentIndex(index);
}

void ZPInspector::fillControlView(const ZPZervControl& control) {
    loadControlView();
    Ui::ControlInspector& ui = *controlUi_;
    // Marks left from inspecting several controls would otherwise stay on a view that now shows
    // one.
    clearMixedMarks();
    showTypeInPopup(control.tag());
    ui.tagField->setText(ZPCodeText(control.tag()));
    ui.stringField->setText(text(control.string()));
    ui.pressedButton->setChecked(control.state() != 0);
    ui.flagsField->setText(text(ZPIntegerText(control.flags())));
    ui.idField->setText(text(ZPIntegerText(control.itemID())));
    ui.onField->setText(text(ZPIntegerText(control.bitmapIDForState(1))));
    ui.offField->setText(text(ZPIntegerText(control.bitmapIDForState(0))));
    fillControlFrameFields(control);
    ui.controlMessage->clear();
    // Last, after every field is set, so refresh() and commitEditing() take none of these texts as
    // typed by the user.
    rememberShownTexts();
}

void ZPInspector::fillControlFrameFields(const ZPZervControl& control) {
    if (!controlUi_)
        return;
    Ui::ControlInspector& ui = *controlUi_;
    const ZPRect frame = control.frame();
    ui.cx->setText(text(ZPFloatText(frame.x)));
    ui.cy->setText(text(ZPFloatText(frame.y)));
    // The frame fields follow the mode pop-up: mode 0 shows width and height, mode 1 the far edges
    // from ZPMaxX() and ZPMaxY(); any other mode leaves the third and fourth fields as they are.
    const int mode = popupTag(ui.cboxmode);
    if (mode == 0) {
        ui.cw->setText(text(ZPFloatText(frame.width)));
        ui.ch->setText(text(ZPFloatText(frame.height)));
    } else if (mode == 1) {
        ui.cw->setText(text(ZPFloatText(ZPMaxX(frame))));
        ui.ch->setText(text(ZPFloatText(ZPMaxY(frame))));
    }
    rememberShownTexts();
}

void ZPInspector::setControlTag(QObject* sender) {
    // With several controls inspected, editsSeveral() applies the edit to each of them and this
    // returns; the rest handles exactly one control.
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!control || !field)
        return;
    uint32_t code = 0;
    QString bad;
    const QString typed = field->text();
    // The shape is checked before the encoding, so a short typo such as "but" is refused instead
    // of being padded with zero bytes.
    if (!ZPIsWholeCodeText(typed)) {
        refuse(controlUi_->controlMessage, field, ZPCodeText(control->tag()),
               tr("A type code is exactly four characters, or a number written as 0x and "
                  "eight hex digits."));
        return;
    }
    if (!ZPCodeFromText(typed, code, &bad)) {
        refuse(controlUi_->controlMessage, field, ZPCodeText(control->tag()),
               tr("A type code cannot hold “%1”.").arg(bad));
        return;
    }
    controlUi_->controlMessage->clear();
    // Only the tag changes; the rest of the record and the text go in as stored.
    ZPControlRecord record = control->data();
    record.set_tag(code);
    const bool changed =
        editControl(*control, record, control->string(), tr("Change Type"), TypeField);
    // Shown again from the stored tag whether or not the edit took, so the pop-up follows a code
    // typed in the field, or shows it as a placeholder when the menu lacks it.
    showTypeInPopup(control->tag());
    if (changed)
        emit controlChanged(control, Type);
}

void ZPInspector::setControlType(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* popup = qobject_cast<QComboBox*>(sender);
    // An index below 0 means no listed type is selected, as when the stored code is not in the
    // menu; nothing is submitted then.
    if (!control || !popup || popup->currentIndex() < 0)
        return;
    const uint32_t code = uint32_t(popup->itemData(popup->currentIndex()).toUInt());
    ZPControlRecord record = control->data();
    record.set_tag(code);
    const bool changed =
        editControl(*control, record, control->string(), tr("Change Type"), TypeField);
    if (controlUi_) {
        showTypeInPopup(control->tag());
        // The code field is refilled too, so it and the pop-up show the same stored code.
        controlUi_->tagField->setText(ZPCodeText(control->tag()));
        controlUi_->controlMessage->clear();
    }
    if (changed)
        emit controlChanged(control, Type);
}

void ZPInspector::setControlFrameMode(QObject* sender) {
    auto* popup = qobject_cast<QComboBox*>(sender);
    if (!popup || !controlUi_)
        return;
    // Switching the mode writes nothing: it only relabels the third and fourth fields and refills
    // the frame fields, which drops any frame text not yet committed.
    setFrameCaptions(popupTag(popup), controlUi_->cws, controlUi_->chs);
    // The same frame, in the new form.
    if (!several_.empty())
        fillSeveralFrameFields();
    else if (const ZPZervControl* control = inspectedControl())
        fillControlFrameFields(*control);
}

void ZPInspector::setControlFrame(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    if (!control || !controlUi_)
        return;
    Ui::ControlInspector& ui = *controlUi_;
    ZPRect frame;
    QString why;
    // All four fields are read together in the current mode, so an edit of any one of them submits
    // the whole frame.
    if (!readFrame(ui.cx, ui.cy, ui.cw, ui.ch, popupTag(ui.cboxmode), frame, why)) {
        fillControlFrameFields(*control);
        // The stored frame has already been refilled across all four fields, so refuse() gets no
        // single field to revert and only shows the reason.
        refuse(ui.controlMessage, nullptr, QString(), why);
        return;
    }
    ui.controlMessage->clear();
    ZPControlRecord record = control->data();
    // The rect is converted to the record's bounds form before it is submitted.
    record.set_bounds(ZPBoundsFromRect(frame));
    if (editControl(*control, record, control->string(), tr("Change Frame"), FrameField))
        emit controlChanged(control, Frame);
}

void ZPInspector::setControlString(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!control || !field)
        return;
    const std::string typed = field->text().toStdString();
    std::string encoded;
    char32_t bad = 0;
    // Refused before anything is submitted when a character lacks an 8-bit form; the text
    // submitted is the typed text itself.
    if (!ZPEncode8Bit(typed, encoded, &bad)) {
        refuse(controlUi_->controlMessage, field, text(control->string()),
               tr("“%1” cannot be stored in a dialog file.").arg(QString::fromUcs4(&bad, 1)));
        return;
    }
    controlUi_->controlMessage->clear();
    // The record is passed unchanged; only the text is new.
    if (editControl(*control, control->data(), typed, tr("Change Text"), TextField))
        emit controlChanged(control, Text);
}

void ZPInspector::setControlPressed(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    if (!control)
        return;
    int on = 0;
    // A partly checked box, as several controls can leave it, counts as on; other buttons go by
    // isChecked().
    if (const auto* box = qobject_cast<QCheckBox*>(sender))
        on = box->checkState() != Qt::Unchecked;
    else if (const auto* button = qobject_cast<QAbstractButton*>(sender))
        on = button->isChecked();
    else
        return;
    ZPControlRecord record = control->data();
    // Any checked state is stored as 1.
    record.set_state(on ? 1 : 0);
    if (editControl(*control, record, control->string(), tr("Change Pressed State"), StateField))
        emit controlChanged(control, Other);
}

void ZPInspector::setControlFlags(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!control || !field)
        return;
    // The range matches the 16-bit flags field, so the cast below never wraps.
    const std::optional<int32_t> value = ZPParseInteger(textOf(sender).toStdString(), 0, 65535);
    if (!value) {
        refuse(controlUi_->controlMessage, field, text(ZPIntegerText(control->flags())),
               tr("Flags must be a whole number from 0 to 65535."));
        return;
    }
    controlUi_->controlMessage->clear();
    ZPControlRecord record = control->data();
    record.set_flags(uint16_t(*value));
    if (editControl(*control, record, control->string(), tr("Change Flags"), FlagsField))
        emit controlChanged(control, Other);
}

void ZPInspector::setControlID(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!control || !field)
        return;
    // The same holds for the signed 16-bit item ID: -32768 to 32767 fits int16_t exactly.
    const std::optional<int32_t> value =
        ZPParseInteger(textOf(sender).toStdString(), -32768, 32767);
    if (!value) {
        refuse(controlUi_->controlMessage, field, text(ZPIntegerText(control->itemID())),
               tr("The item ID must be a whole number from -32768 to 32767."));
        return;
    }
    controlUi_->controlMessage->clear();
    ZPControlRecord record = control->data();
    record.set_item_id(int16_t(*value));
    if (editControl(*control, record, control->string(), tr("Change Item ID"), IDField))
        emit controlChanged(control, ItemID);
}

void ZPInspector::setControlBitmapID(QObject* sender) {
    if (editsSeveral(sender))
        return;
    ZPZervControl* control = inspectedControl();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!control || !field)
        return;
    const uint16_t state = stateOfField(field);
    const std::optional<int32_t> value =
        ZPParseInteger(textOf(sender).toStdString(), -32768, 32767);
    if (!value) {
        refuse(controlUi_->controlMessage, field,
               text(ZPIntegerText(control->bitmapIDForState(state))),
               tr("A bitmap ID must be a whole number from -32768 to 32767."));
        return;
    }
    controlUi_->controlMessage->clear();
    // Through a copy of the control, so the bitmap rule (states 0 and 1 only) holds.
    ZPZervControl edited(control->data(), control->string());
    edited.setBitmapIDForState(int16_t(*value), state);
    // The field's state picks the history field: state 0 commits merge as OffField and any other
    // state as OnField, so edits of the two bitmap fields never merge with each other.
    if (editControl(*control, edited.data(), control->string(), tr("Change Bitmap ID"),
                    state == 0 ? OffField : OnField))
        emit controlChanged(control, Other);
}
