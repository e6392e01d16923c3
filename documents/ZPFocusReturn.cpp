#include "ZPFocusReturn.h"

#include <QApplication>

ZPFocusReturn::ZPFocusReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

ZPFocusReturn::~ZPFocusReturn() {
    // A window closed meanwhile (the dialog may have closed its document) is left alone.
    if (!window_ || !window_->isVisible())
        return;
    window_->activateWindow();
    if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled())
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}
