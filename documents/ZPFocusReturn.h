// Gives the keyboard focus back after a modal dialog. Made before the dialog runs, it notes
// the active window and its focus widget; destroyed after, it activates that window again
// and puts the focus back where it was. A window manager usually does this itself; without
// one nothing does, and the window's shortcuts do nothing until the user clicks in it.
#pragma once

#include <QPointer>
#include <QWidget>

class ZPFocusReturn {
public:
    ZPFocusReturn();
    ~ZPFocusReturn();
    ZPFocusReturn(const ZPFocusReturn&) = delete;
    ZPFocusReturn& operator=(const ZPFocusReturn&) = delete;

    // The window that had the focus, if any: a parent for the dialog.
    QWidget* window() const { return window_; }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
