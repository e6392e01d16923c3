// Driving shown widgets in a benchmark: mouse events sent as the platform sends them,
// posted work run to its end, and paint events counted so a step shows it really painted.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

class ZPPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

inline void ZPSendMouse(QWidget* widget, QEvent::Type type, QPointF position,
                        Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Lets posted work, and the paints it causes, run to the end: updates are posted, and a
// paint may post more.
inline void ZPSettle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
