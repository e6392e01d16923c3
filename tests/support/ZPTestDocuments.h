// Controls and documents built in the test, and a document that records what its
// contents window would have been asked to do. As in the editor, every control and
// document the tests make has an edit history, through which the inspector edits; the
// test function owns both through the handle it is given.
#pragma once

#include "ZPDialogEditLayer.h"

#include "ZPTestDialogFile.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ControlValues {
    uint32_t tag = 0;
    int16_t itemID = 0;
    int16_t bitmapOff = 0;
    int16_t bitmapOn = 0;
    uint16_t flags = 0;
    uint16_t state = 0;
    ZPBounds bounds; // top, left, bottom, right
    std::string text;
};

// An object a test made, with the document that holds it (the object itself, for a
// document) and that document's edit layer. Copies share them; the last one lets go of
// the layer before the document it edits.
template <class T> class Held {
public:
    Held(std::shared_ptr<T> object, std::shared_ptr<ZPZervDialogDocument> document)
        : object_(std::move(object)), document_(std::move(document)),
          layer_(std::make_shared<ZPDialogEditLayer>(*document_)) {}

    T* operator->() const { return object_.get(); }
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& ref() const { return object_; }
    long use_count() const { return object_.use_count(); }
    ZPDialogEditLayer* layer() const { return layer_.get(); }

private:
    std::shared_ptr<T> object_;
    std::shared_ptr<ZPZervDialogDocument> document_;
    std::shared_ptr<ZPDialogEditLayer> layer_;
};

// A document holding the control, for controls the tests make on their own.
inline std::shared_ptr<ZPZervDialogDocument> holdInADocument(const ZPZervControlRef& control);

inline Held<ZPZervControl> makeControl(const ControlValues& v) {
    ZPControlRecord record;
    record.set_tag(v.tag);
    record.set_item_id(v.itemID);
    record.set_bitmap_id(0, v.bitmapOff);
    record.set_bitmap_id(1, v.bitmapOn);
    record.set_flags(v.flags);
    record.set_state(v.state);
    record.set_bounds(v.bounds);
    auto control = std::make_shared<ZPZervControl>(record, v.text);
    auto holder = holdInADocument(control);
    return Held<ZPZervControl>(std::move(control), std::move(holder));
}

// A control with frame (x, y, width, height).
inline Held<ZPZervControl> makeFramedControl(int16_t x, int16_t y, int16_t w, int16_t h) {
    ControlValues v;
    v.tag = ZPControlTypeButton;
    v.bounds = ZPBounds{y, x, int16_t(y + h), int16_t(x + w)};
    v.text = "OK";
    return makeControl(v);
}

// The window side of a document, reduced to what the inspector reaches: the contents
// window's size.
class RecordingDocument : public ZPZervDialogDocument {
public:
    std::vector<ZPSize> contentSizes;

protected:
    void contentsWindowSetContentSize(ZPSize size) override { contentSizes.push_back(size); }
};

struct DocumentValues {
    uint32_t headerVersion = 1;
    std::string name;
    uint32_t subgroup = 0;
    ZPBounds bounds;
    int controls = 0;
};

// A document loaded from a file built in memory.
inline Held<RecordingDocument> makeDocument(const DocumentValues& v) {
    const QByteArray file = ZPMakeDialogFile(
        v.bounds, std::vector<ZPTestControl>(size_t(v.controls), ZPTestControl{0, 0, {}, {}}),
        v.headerVersion == 2 ? ZPSignatureZrv2 : ZPSignatureZerv, v.name, v.subgroup);
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    auto document = std::make_shared<RecordingDocument>();
    document->loadDataRepresentationOfType(bytes, "dialog");
    return Held<RecordingDocument>(document, document);
}

inline std::shared_ptr<ZPZervDialogDocument> holdInADocument(const ZPZervControlRef& control) {
    auto holder = std::make_shared<ZPZervDialogDocument>();
    const QByteArray file = ZPMakeDialogFile(ZPBounds{}, {}, ZPSignatureZerv, "");
    holder->loadDataRepresentationOfType(std::vector<uint8_t>(file.begin(), file.end()), "dialog");
    holder->addControl(control);
    return holder;
}
