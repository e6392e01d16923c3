// Dialog tag files built from a few lines, for the tests above the file format: the one
// builder of a dialog file that every such test uses.
#pragma once

#include "ZPTagFile.h"

#include <QByteArray>

#include <string>
#include <vector>

struct ZPTestControl {
    uint32_t tag;
    int16_t itemID;
    ZPBounds bounds; // top, left, bottom, right
    std::string text;
};

// A 'zerv' (or 'zrv2') file with the dialog record at 64 and the given controls. The
// name fills at most the header's whole name field.
inline QByteArray ZPMakeDialogFile(ZPBounds dialogBounds, const std::vector<ZPTestControl>& list,
                                   uint32_t signature = ZPSignatureZerv,
                                   const std::string& name = "test_dialog", uint32_t subgroup = 0) {
    ZPTagHeader header;
    header.setSignature(signature);
    header.setDialogOffset(64);
    const size_t nameAt = ZPTagHeader::nameOffset(header.headerVersion());
    for (size_t i = 0; i < name.size() && i < ZPTagHeader::kNameLength; ++i)
        header.bytes[nameAt + i] = uint8_t(name[i]);
    header.setSubgroup(subgroup);
    ZPDialogRecord dialog;
    dialog.set_control_count(int16_t(list.size()));
    dialog.set_bounds(dialogBounds);
    std::vector<ZPTagFileControl> controls;
    for (const ZPTestControl& c : list) {
        ZPTagFileControl control;
        control.record.set_tag(c.tag);
        control.record.set_item_id(c.itemID);
        control.record.set_bounds(c.bounds);
        control.text = c.text;
        controls.push_back(control);
    }
    std::vector<uint8_t> bytes;
    ZPTagFileWrite(header, dialog, controls, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
