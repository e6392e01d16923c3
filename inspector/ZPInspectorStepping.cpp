// Number fields that step: Up and Down change the value by one (ten with Shift) and
// commit it at once, and so does the wheel over the field that has the keyboard focus.
// A step goes through the field's own action, so its checks and its merging into one
// step of the history per field are those of a typed value.
#include "ZPInspector.h"

#include "ZPNumberText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <functional>
#include <limits>

namespace {

// One wheel notch, in eighths of a degree; a touchpad sends smaller parts of one.
constexpr int kNotch = 120;
// The property of a field that keeps the part of a notch not yet stepped.
constexpr char kWheelRest[] = "zpWheelRest";

int stepSize(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
}

// Up and Down alone or with Shift; the keypad's arrows too.
int arrowStep(const QKeyEvent& key) {
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier)
        return 0;
    if (key.key() == Qt::Key_Up)
        return stepSize(key.modifiers());
    if (key.key() == Qt::Key_Down)
        return -stepSize(key.modifiers());
    return 0;
}

class FieldStepper : public QObject {
public:
    FieldStepper(std::function<void(QLineEdit*, int)> step, QObject* parent)
        : QObject(parent), step_(std::move(step)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The field takes its arrows before any shortcut of a window does.
            if (arrowStep(*static_cast<QKeyEvent*>(event)) != 0) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            const int step = arrowStep(*static_cast<QKeyEvent*>(event));
            if (step == 0)
                return false;
            step_(field, step);
            return true;
        }
        case QEvent::Wheel: {
            // A field without the focus lets the wheel scroll what holds it.
            if (!field->hasFocus())
                return false;
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // Some platforms turn a wheel with Shift into a sideways one.
            const QPoint angle = wheel->angleDelta();
            const int delta = angle.y() != 0 ? angle.y() : angle.x();
            const int rest = field->property(kWheelRest).toInt() + delta;
            const int notches = rest / kNotch;
            field->setProperty(kWheelRest, rest - notches * kNotch);
            if (notches != 0)
                step_(field, notches * stepSize(wheel->modifiers()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(QLineEdit*, int)> step_;
};

} // namespace

void ZPInspector::installStepping(std::initializer_list<QLineEdit*> fields) {
    auto* stepper =
        new FieldStepper([this](QLineEdit* field, int step) { stepField(field, step); }, this);
    for (QLineEdit* field : fields)
        field->installEventFilter(stepper);
}

void ZPInspector::stepField(QLineEdit* field, int step) {
    Action action = nullptr;
    for (const auto& [shown, fieldAction] : fields_) {
        if (shown == field)
            action = fieldAction;
    }
    if (!action)
        return;
    // Several controls: each one's own value moves, mixed or not.
    if (controlView_ && controlView_->isAncestorOf(field) && editsSeveral(field, step))
        return;
    const std::string typed = field->text().toStdString();
    std::optional<QString> stepped;
    if (action == &ZPInspector::setControlFrame || action == &ZPInspector::setDialogFrame) {
        if (const std::optional<float> value = ZPParseFloat(typed))
            stepped = QString::fromStdString(ZPFloatText(*value + float(step)));
    } else if (const std::optional<int32_t> value =
                   ZPParseInteger(typed, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max())) {
        stepped = QString::number(int64_t(*value) + step);
    }
    // Text that is no number is committed as typed, and refused with its reason.
    if (stepped)
        field->setText(*stepped);
    field->setModified(false);
    (this->*action)(field);
}
