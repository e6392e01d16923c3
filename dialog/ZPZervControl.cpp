/*
 * Holds a control's record and text. Frame and per-state bitmap accessors read and write the
 * record directly, with no copy of their own.
 */
#include "ZPZervControl.h"

#include <utility>

ZPZervControl::ZPZervControl(const ZPControlRecord& data, std::string string)
    : data_(data), string_(std::move(string)) {}

ZPRect ZPZervControl::frame() const {
    return ZPRectFromBounds(data_.bounds());
}

void ZPZervControl::setFrame(const ZPRect& frame) {
    data_.set_bounds(ZPBoundsFromRect(frame));
}

int16_t ZPZervControl::bitmapIDForState(uint16_t state) const {
    // Only states 0 and 1 reach a bitmap slot.
    return state <= 1 ? data_.bitmap_id(state) : int16_t(-1);
}

void ZPZervControl::setBitmapIDForState(int16_t id, uint16_t state) {
    if (state <= 1)
        data_.set_bitmap_id(state, id);
}
