// The contents window's status bar, beside its message line: where the pointer is on
// the canvas, the selection's frame (or how many controls are selected), and the zoom.
// While a move or resize drag lasts, the frame being dragged.
#pragma once

#include "ZPGeometry.h"

#include <QObject>
#include <QPointer>

class QStatusBar;
class ZPDialogEditLayer;
class ZPLayoutView;
class ZPStatusField;

class ZPCanvasStatus : public QObject {
    Q_OBJECT
public:
    ZPCanvasStatus(ZPLayoutView* view, ZPDialogEditLayer* layer, QStatusBar* bar);

    QString pointerText() const;
    QString selectionText() const;
    QString zoomText() const;

    // "X 10  Y 20  W 80  H 24".
    static QString frameText(const ZPRect& frame);

private:
    void showPointer(ZPPoint location);
    void refresh();

    QPointer<ZPLayoutView> view_;
    ZPDialogEditLayer* layer_;
    ZPStatusField* pointer_;
    ZPStatusField* selection_;
    ZPStatusField* zoom_;
};
