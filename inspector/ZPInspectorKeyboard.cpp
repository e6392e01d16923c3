// The keyboard's way into the inspector (its first field) and out of it (Escape, back to
// the canvas, with the field as it was).
#include "ZPInspector.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

void ZPInspector::focusFirstField() {
    loadPanel();
    showWindow();
    panel_->activateWindow();
    // The first widget of the shown view that Tab would reach.
    QWidget* first = currentView_;
    do {
        first = first->nextInFocusChain();
    } while (first != currentView_ &&
             !(currentView_->isAncestorOf(first) && first->isVisibleTo(panel_.get()) &&
               first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)));
    if (first == currentView_)
        panel_->setFocus(Qt::ShortcutFocusReason);
    else
        first->setFocus(Qt::ShortcutFocusReason);
}

bool ZPInspector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    for (const auto& entry : fields_) {
        QLineEdit* field = entry.first;
        if (field != watched)
            continue;
        revertField(field);
        emit focusReturnRequested();
        return true;
    }
    // From a pop-up or a check box, which leave Escape to the panel.
    if (watched == panel_.get()) {
        emit focusReturnRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
