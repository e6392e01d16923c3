#include "ZPStatusField.h"

#include <QEvent>

ZPStatusField::ZPStatusField(QWidget* parent) : QLabel(parent) {
    refit();
}

void ZPStatusField::showText(const QString& text) {
    if (text == this->text())
        return;
    // A fixed size keeps the new text from asking the status bar for a new layout.
    setText(text);
    const int needed = sizeHint().width();
    if (needed > width())
        setFixedWidth(needed);
}

void ZPStatusField::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void ZPStatusField::refit() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
}
