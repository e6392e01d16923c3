/*
 * Maps a canvas control's tag to an accessible role and to a translated kind word, then joins that
 * kind with the control's stored UTF-8 text to make the name a screen reader announces.
 */
#include "ZPControlAccessibility.h"

#include "ZPInspectorCodeText.h"
#include "ZPZervControl.h"

#include <QCoreApplication>

namespace {

// Five known tags get translated words; any other tag falls back to its code text, so controls
// sharing an unknown tag share a kind name.
QString kindName(uint32_t type) {
    switch (type) {
    case ZPControlTypeButton:
        return QCoreApplication::translate("ZPControlAccessibility", "Button");
    case ZPControlTypeEdit:
        return QCoreApplication::translate("ZPControlAccessibility", "Text field");
    case ZPControlTypePassword:
        return QCoreApplication::translate("ZPControlAccessibility", "Password field");
    case ZPControlTypeNumber:
        return QCoreApplication::translate("ZPControlAccessibility", "Number stepper");
    case ZPControlTypeStatic:
        return QCoreApplication::translate("ZPControlAccessibility", "Static text");
    default: {
        // As the inspector shows a code: a code of no characters (0) by its number.
        const QString code = ZPCodeText(type);
        return code.isEmpty() ? ZPCodeNumberText(type) : code;
    }
    }
}

} // namespace

QAccessible::Role ZPAccessibleRoleOfControl(const ZPZervControl& control) {
    switch (control.tag()) {
    case ZPControlTypeButton:
        return QAccessible::PushButton;
    case ZPControlTypeEdit:
    case ZPControlTypePassword:
        return QAccessible::EditableText;
    case ZPControlTypeNumber:
        return QAccessible::SpinBox;
    case ZPControlTypeStatic:
        return QAccessible::StaticText;
    default:
        // Tags with no role of their own are reported as a generic client area.
        return QAccessible::Client;
    }
}

QString ZPAccessibleNameOfControl(const ZPZervControl& control) {
    const QString kind = kindName(control.tag());
    const std::string_view stored = control.stringView();
    // Decoded with the view's explicit length, so the bytes need no terminator.
    const QString text = QString::fromUtf8(stored.data(), qsizetype(stored.size()));
    if (text.isEmpty())
        return kind;
    // The whole pattern is translated, so a language can reorder the kind and text or change the
    // separator.
    return QCoreApplication::translate("ZPControlAccessibility", "%1: %2").arg(kind, text);
}
