// Qt's own canvas (QGraphicsScene and QGraphicsView) holding the same rectangles as a
// benchmark's canvas, movable and selectable, later ones on top: the peer a click or a drag
// is measured against.
#pragma once

#include "ZPGeometryQt.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <vector>

struct ZPBenchmarkScene {
    QGraphicsScene scene;
    QGraphicsView view;
    std::vector<QGraphicsRectItem*> items;

    // A view of `width` x `height` showing all of the scene, or of `shown` (scrolled to its
    // top left) when one is given.
    ZPBenchmarkScene(const std::vector<ZPRect>& frames, int width, int height,
                     QSize shown = QSize())
        : scene(0, 0, width, height), view(&scene) {
        const QColor fill(200, 200, 220);
        const QColor edge(90, 90, 110);
        view.setFrameShape(QFrame::NoFrame);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (shown.isEmpty()) {
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.resize(width, height);
        } else {
            view.resize(shown);
        }
        items.reserve(frames.size());
        for (const ZPRect& frame : frames) {
            auto* item = new QGraphicsRectItem(ZPQRectFromRect(frame));
            item->setPen(edge);
            item->setBrush(fill);
            item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
            scene.addItem(item);
            items.push_back(item);
        }
    }
};
