// Controls and documents built in the test, and a document that records what its
// contents window would have been asked to do. As in the editor, every control and
// document the tests make has an edit history, through which the inspector edits.
#pragma once

#include "ZPDialogEditLayer.h"

#include "ZPTestDialogFile.h"
#include "ZPZervControl.h"
#include "ZPZervDialogDocument.h"

#include <memory>
#include <string>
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

// Keeps the histories (and the documents they edit) of the objects the tests make for as
// long as the test runs.
template <class Document> Document& withHistory(const std::shared_ptr<Document>& document) {
    static std::vector<
        std::pair<std::shared_ptr<ZPZervDialogDocument>, std::unique_ptr<ZPDialogEditLayer>>>
        kept;
    kept.emplace_back(document, std::make_unique<ZPDialogEditLayer>(*document));
    return *document;
}

inline ZPZervControlRef makeControl(const ControlValues& v);

// A document holding the control, for controls the tests make on their own.
inline void holdInADocument(const ZPZervControlRef& control);

inline ZPZervControlRef makeControl(const ControlValues& v) {
    ZPControlRecord record;
    record.set_tag(v.tag);
    record.set_item_id(v.itemID);
    record.set_bitmap_id(0, v.bitmapOff);
    record.set_bitmap_id(1, v.bitmapOn);
    record.set_flags(v.flags);
    record.set_state(v.state);
    record.set_bounds(v.bounds);
    auto control = std::make_shared<ZPZervControl>(record, v.text);
    holdInADocument(control);
    return control;
}

// A control with frame (x, y, width, height).
inline ZPZervControlRef makeFramedControl(int16_t x, int16_t y, int16_t w, int16_t h) {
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
inline std::shared_ptr<RecordingDocument> makeDocument(const DocumentValues& v) {
    const QByteArray file = ZPMakeDialogFile(
        v.bounds, std::vector<ZPTestControl>(size_t(v.controls), ZPTestControl{0, 0, {}, {}}),
        v.headerVersion == 2 ? ZPSignatureZrv2 : ZPSignatureZerv, v.name, v.subgroup);
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    auto document = std::make_shared<RecordingDocument>();
    document->loadDataRepresentationOfType(bytes, "dialog");
    withHistory(document);
    return document;
}

inline void holdInADocument(const ZPZervControlRef& control) {
    auto holder = std::make_shared<ZPZervDialogDocument>();
    const QByteArray file = ZPMakeDialogFile(ZPBounds{}, {}, ZPSignatureZerv, "");
    holder->loadDataRepresentationOfType(std::vector<uint8_t>(file.begin(), file.end()), "dialog");
    holder->addControl(control);
    withHistory(holder);
}
