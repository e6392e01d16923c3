// A grip at the bottom-right corner of the canvas that resizes the dialog itself, where
// the window's size is not the dialog's (the single window's tabs). It reports sizes in
// the dialog's units; the owner turns one drag into one step of the history.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>

class ZPDialogSizeGrip : public QWidget {
    Q_OBJECT
public:
    // Sits in `canvas`'s bottom-right corner, following its size.
    explicit ZPDialogSizeGrip(QWidget* canvas);

    // Units per pixel of the canvas: 1 / its zoom.
    void setZoom(float zoom) { zoom_ = zoom > 0.0f ? zoom : 1.0f; }

signals:
    // The dialog is to be this size; `drag` numbers the drag it belongs to.
    void resizeRequested(QSize units, uint64_t drag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followCanvas();

    static constexpr int kSize = 14;
    float zoom_ = 1.0f;
    bool dragging_ = false;
    QPoint pressedAt_;
    QSize startPixels_;
    uint64_t drag_ = 0;
};
