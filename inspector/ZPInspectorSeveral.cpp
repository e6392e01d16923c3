// The control view for several controls at once: the values they share, "Mixed" where
// they differ, and an edit of one field applied to every one of them as one step, the
// other fields of each control kept as they were.
#include "ZPInspector.h"

#include "ZPBounds.h"
#include "ZPDialogEditLayer.h"
#include "ZPInspectorCodeText.h"
#include "ZPNumberText.h"
#include "ZPTextEncoding.h"
#include "ZPZervControl.h"
#include "ui_ControlInspector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace {

using Controls = std::vector<ZPZervControlRef>;

// The value every control gives, or none when two differ.
template <class Read>
auto shared(const Controls& controls, Read read)
    -> std::optional<decltype(read(std::declval<const ZPZervControl&>()))> {
    std::optional<decltype(read(std::declval<const ZPZervControl&>()))> value;
    for (const ZPZervControlRef& control : controls) {
        auto next = read(*control);
        if (value && *value != next)
            return std::nullopt;
        value = std::move(next);
    }
    return value;
}

QString mixedText() {
    return ZPInspector::tr("Mixed");
}

// A shared value, or an empty field that says "Mixed".
void showShared(QLineEdit* field, const std::optional<std::string>& value) {
    field->setText(value ? QString::fromStdString(*value) : QString());
    field->setPlaceholderText(value ? QString() : mixedText());
}

// A frame value as the frame group shows it in `mode`: x, y, then width and height or
// the right and bottom edges.
float frameValue(const ZPZervControl& control, int mode, int index) {
    const ZPRect frame = control.frame();
    switch (index) {
    case 0:
        return frame.x;
    case 1:
        return frame.y;
    case 2:
        return mode == 0 ? frame.width : ZPMaxX(frame);
    default:
        return mode == 0 ? frame.height : ZPMaxY(frame);
    }
}

// Commits into one field of the same controls merge: the field and every control's
// address, hashed (FNV-1a).
uint64_t mergeKey(const Controls& controls, const QString& field) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    mix(qHash(field));
    for (const ZPZervControlRef& control : controls)
        mix(uint64_t(reinterpret_cast<uintptr_t>(control.get())));
    return hash;
}

// One control's new record and text for the edited field; answers why it cannot take it.
using Edit = std::function<QString(const ZPZervControl&, ZPControlRecord&, std::string&)>;

// A whole number for every control: the typed one, or each control's own moved by `step`.
Edit integerEdit(const QString& typed, std::optional<int> step, int32_t minimum, int32_t maximum,
                 const QString& rangeMessage, std::function<int32_t(const ZPZervControl&)> read,
                 std::function<void(ZPControlRecord&, int32_t)> write) {
    const std::optional<int32_t> value = ZPParseInteger(typed.toStdString(), minimum, maximum);
    return [=](const ZPZervControl& control, ZPControlRecord& record, std::string&) {
        if (!step && !value)
            return rangeMessage;
        const int64_t next = step ? int64_t(read(control)) + *step : int64_t(*value);
        if (next < minimum || next > maximum)
            return rangeMessage;
        write(record, int32_t(next));
        return QString();
    };
}

} // namespace

void ZPInspector::setInspectedControls(std::vector<ZPZervControlRef> controls,
                                       ZPDialogEditLayer* layer) {
    controls.erase(std::remove(controls.begin(), controls.end(), nullptr), controls.end());
    if (controls.size() < 2) {
        setInspectedObject(controls.empty() ? nullptr : controls.front(), layer);
        return;
    }
    if (controls == several_ && layer == editLayer_)
        return;
    // What was typed goes to what it was typed for.
    commitEditing();
    inspectedObject_.reset();
    several_ = std::move(controls);
    editLayer_ = layer;
    followEditLayer(layer);
    loadPanel();
    fillSeveralView();
    const QString title = tr("%1 Controls").arg(several_.size());
    showInspectionView(controlView_, title);
    // The control view may have been shown already, for one control or another number.
    panel_->setWindowTitle(title);
}

void ZPInspector::clearMixedMarks() {
    if (!controlUi_)
        return;
    Ui::ControlInspector& ui = *controlUi_;
    for (QLineEdit* field : {ui.tagField, ui.stringField, ui.flagsField, ui.idField, ui.onField,
                             ui.offField, ui.cx, ui.cy, ui.cw, ui.ch})
        field->setPlaceholderText(QString());
    ui.pressedButton->setTristate(false);
}

void ZPInspector::fillSeveralView() {
    loadControlView();
    Ui::ControlInspector& ui = *controlUi_;
    const Controls& controls = several_;
    if (const auto tag = shared(controls, [](const ZPZervControl& c) { return c.tag(); })) {
        showTypeInPopup(*tag);
        showShared(ui.tagField, ZPCodeText(*tag).toStdString());
    } else {
        ui.tagPopup->setCurrentIndex(-1);
        ui.tagPopup->setPlaceholderText(mixedText());
        showShared(ui.tagField, std::nullopt);
    }
    showShared(ui.stringField, shared(controls, [](const ZPZervControl& c) { return c.string(); }));
    const auto pressed = shared(controls, [](const ZPZervControl& c) { return c.state() != 0; });
    // Partly checked only while mixed: a click then turns every control on, and the next
    // click cycles between on and off only.
    ui.pressedButton->setTristate(!pressed);
    ui.pressedButton->setCheckState(!pressed   ? Qt::PartiallyChecked
                                    : *pressed ? Qt::Checked
                                               : Qt::Unchecked);
    showShared(ui.flagsField,
               shared(controls, [](const ZPZervControl& c) { return ZPIntegerText(c.flags()); }));
    showShared(ui.idField,
               shared(controls, [](const ZPZervControl& c) { return ZPIntegerText(c.itemID()); }));
    showShared(ui.onField, shared(controls, [](const ZPZervControl& c) {
                   return ZPIntegerText(c.bitmapIDForState(1));
               }));
    showShared(ui.offField, shared(controls, [](const ZPZervControl& c) {
                   return ZPIntegerText(c.bitmapIDForState(0));
               }));
    fillSeveralFrameFields();
    ui.controlMessage->clear();
    rememberShownTexts();
}

void ZPInspector::fillSeveralFrameFields() {
    if (!controlUi_ || several_.empty())
        return;
    Ui::ControlInspector& ui = *controlUi_;
    const int mode = popupTag(ui.cboxmode);
    QLineEdit* fields[4] = {ui.cx, ui.cy, ui.cw, ui.ch};
    for (int i = 0; i < 4; ++i) {
        showShared(fields[i], shared(several_, [mode, i](const ZPZervControl& c) {
                       return ZPFloatText(frameValue(c, mode, i));
                   }));
    }
    rememberShownTexts();
}

bool ZPInspector::editsSeveral(QObject* sender, std::optional<int> step) {
    if (several_.empty() || !controlUi_)
        return false;
    Ui::ControlInspector& ui = *controlUi_;
    auto* field = qobject_cast<QLineEdit*>(sender);
    // A field writes only what was typed in it; the other fields of a frame group may
    // show "Mixed" and are not read. A step always writes.
    if (field && !step && field->text() == shownText(field))
        return true;
    const QString typed = field ? field->text() : QString();

    Edit edit;
    QString name;
    ControlChange change = Other;
    if (sender == ui.tagPopup || sender == ui.tagField) {
        uint32_t code = 0;
        QString bad;
        if (sender == ui.tagPopup) {
            if (ui.tagPopup->currentIndex() < 0)
                return true;
            code = uint32_t(ui.tagPopup->currentData().toUInt());
        } else if (!ZPIsWholeCodeText(typed)) {
            refuse(ui.controlMessage, field, shownText(field),
                   tr("A type code is exactly four characters, or a number written as 0x and "
                      "eight hex digits."));
            return true;
        } else if (!ZPCodeFromText(typed, code, &bad)) {
            refuse(ui.controlMessage, field, shownText(field),
                   tr("A type code cannot hold “%1”.").arg(bad));
            return true;
        }
        edit = [code](const ZPZervControl&, ZPControlRecord& record, std::string&) {
            record.set_tag(code);
            return QString();
        };
        name = tr("Type");
        change = Type;
    } else if (sender == ui.stringField) {
        std::string encoded;
        char32_t bad = 0;
        if (!ZPEncode8Bit(typed.toStdString(), encoded, &bad)) {
            refuse(ui.controlMessage, field, shownText(field),
                   tr("“%1” cannot be stored in a dialog file.").arg(QString::fromUcs4(&bad, 1)));
            return true;
        }
        edit = [text = typed.toStdString()](const ZPZervControl&, ZPControlRecord&,
                                            std::string& stored) {
            stored = text;
            return QString();
        };
        name = tr("Text");
        change = Text;
    } else if (sender == ui.pressedButton) {
        const uint16_t on = ui.pressedButton->checkState() != Qt::Unchecked ? 1 : 0;
        edit = [on](const ZPZervControl&, ZPControlRecord& record, std::string&) {
            record.set_state(on);
            return QString();
        };
        name = tr("Pressed State");
    } else if (sender == ui.idField) {
        refuse(ui.controlMessage, field, shownText(field),
               tr("Several controls cannot take one item ID: select one control to change it."));
        return true;
    } else if (sender == ui.flagsField) {
        edit = integerEdit(
            typed, step, 0, 65535, tr("Flags must be a whole number from 0 to 65535."),
            [](const ZPZervControl& c) { return int32_t(c.flags()); },
            [](ZPControlRecord& record, int32_t value) { record.set_flags(uint16_t(value)); });
        name = tr("Flags");
    } else if (sender == ui.onField || sender == ui.offField) {
        const uint16_t state = sender == ui.onField ? 1 : 0;
        edit = integerEdit(
            typed, step, -32768, 32767,
            tr("A bitmap ID must be a whole number from -32768 to 32767."),
            [state](const ZPZervControl& c) { return int32_t(c.bitmapIDForState(state)); },
            [state](ZPControlRecord& record, int32_t value) {
                // Through a copy of the control, so the bitmap rule (states 0 and 1) holds.
                ZPZervControl edited(record, std::string());
                edited.setBitmapIDForState(int16_t(value), state);
                record = edited.data();
            });
        name = tr("Bitmap ID");
    } else {
        QLineEdit* frameFields[4] = {ui.cx, ui.cy, ui.cw, ui.ch};
        const auto found = std::find(std::begin(frameFields), std::end(frameFields), sender);
        if (found == std::end(frameFields))
            return true;
        const int index = int(found - std::begin(frameFields));
        const int mode = popupTag(ui.cboxmode);
        const std::optional<float> value = ZPParseFloat(typed.toStdString());
        if (!step && !value) {
            refuse(ui.controlMessage, field, shownText(field),
                   tr("“%1” is not a number.").arg(typed.trimmed()));
            return true;
        }
        // The edited value replaces that one value of each control's frame as the group
        // shows it: an edge edited in the edges mode keeps the opposite edge, a size
        // keeps the origin, an origin in the sizes mode keeps the size.
        edit = [index, mode, value, step](const ZPZervControl& control, ZPControlRecord& record,
                                          std::string&) {
            float values[4];
            for (int i = 0; i < 4; ++i)
                values[i] = frameValue(control, mode, i);
            values[index] = step ? values[index] + float(*step) : *value;
            ZPRect frame;
            QString why;
            if (!frameFromValues(values, mode, frame, why))
                return why;
            record.set_bounds(ZPBoundsFromRect(frame));
            return QString();
        };
        const QString names[2][4] = {{tr("X"), tr("Y"), tr("Width"), tr("Height")},
                                     {tr("X"), tr("Y"), tr("Right Edge"), tr("Bottom Edge")}};
        name = names[mode == 1 ? 1 : 0][index];
        change = Frame;
    }

    // Every control is checked before any changes: a value one of them cannot take
    // changes none of them.
    std::vector<ZPControlChange> changes;
    for (const ZPZervControlRef& control : several_) {
        ZPControlRecord record = control->data();
        std::string text = control->string();
        const QString why = edit(*control, record, text);
        if (!why.isEmpty()) {
            refuse(ui.controlMessage, field, field ? shownText(field) : QString(), why);
            return true;
        }
        if (record.bytes != control->data().bytes || text != control->string())
            changes.push_back({control, record, text});
    }
    ui.controlMessage->clear();
    ZPDialogEditLayer* layer = editLayer_;
    if (!layer || changes.empty())
        return true;
    std::vector<ZPZervControl*> changed;
    for (const ZPControlChange& entry : changes)
        changed.push_back(entry.control.get());
    const QString stepName = tr("Change %1 of %2 Controls").arg(name).arg(several_.size());
    if (layer->changeControls(std::move(changes), stepName, ZPDialogEditLayer::Merge::Field,
                              mergeKey(several_, name))) {
        for (ZPZervControl* control : changed)
            emit controlChanged(control, change);
    }
    return true;
}
