// A dialog of three controls that share some values and differ in others, with its edit
// layer and its bytes as loaded, for the inspector's tests of several controls and of
// stepping.
#pragma once

#include "ZPDialogEditLayer.h"
#include "ZPInspector.h"
#include "ZPTestDialogFile.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <vector>

struct ThreeControls {
    std::shared_ptr<ZPZervDialogDocument> document = std::make_shared<ZPZervDialogDocument>();
    // Declared after the document it edits, so it goes first.
    std::unique_ptr<ZPDialogEditLayer> layer;
    std::vector<uint8_t> fileBytes;

    // Frames (x, y, w, h): (10, 20, 40, 30), (10, 60, 40, 30), (70, 20, 50, 30). Shared:
    // type, flags, bitmap off, height; mixed: text, state, item ID, bitmap on, x, y,
    // width.
    ThreeControls() {
        const QByteArray file = ZPMakeDialogFile(
            ZPBounds{0, 0, 200, 300}, {{ZPControlTypeButton, 1, {20, 10, 50, 50}, "OK"},
                                       {ZPControlTypeButton, 2, {60, 10, 90, 50}, "OK"},
                                       {ZPControlTypeButton, 3, {20, 70, 50, 120}, "Go"}});
        std::vector<uint8_t> bytes(file.begin(), file.end());
        const int states[3] = {1, 0, 1};
        document->loadDataRepresentationOfType(bytes, "dialog");
        for (size_t i = 0; i < 3; ++i) {
            ZPZervControl& control = *document->controls()[i];
            control.setFlags(3);
            control.setState(uint16_t(states[i]));
            control.setBitmapIDForState(100, 0);
            control.setBitmapIDForState(int16_t(101 + 100 * i), 1);
        }
        document->dataRepresentationOfType("dialog", fileBytes);
        layer = std::make_unique<ZPDialogEditLayer>(*document);
    }

    ZPZervControl* at(size_t i) const { return document->controls()[i].get(); }
    std::vector<ZPZervControl*> all() const { return {at(0), at(1), at(2)}; }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        document->dataRepresentationOfType("dialog", out);
        return out;
    }
    void selectAll(ZPInspector& inspector) {
        layer->setSelection(all());
        inspector.inspectSelectionOf(layer.get());
    }
};

// Every value the control view shows, in its order: type, text, state, flags, item ID,
// bitmaps off and on, x, y, width, height.
inline QStringList describe(const ZPZervControl& c) {
    const ZPRect f = c.frame();
    return {QString::number(c.tag(), 16),
            QString::fromStdString(c.string()),
            QString::number(c.state()),
            QString::number(c.flags()),
            QString::number(c.itemID()),
            QString::number(c.bitmapIDForState(0)),
            QString::number(c.bitmapIDForState(1)),
            QString::number(f.x),
            QString::number(f.y),
            QString::number(f.width),
            QString::number(f.height)};
}

template <class T = QLineEdit> T* inspectorWidget(ZPInspector& inspector, const QString& name) {
    T* found = inspector.panel()->findChild<T*>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}
