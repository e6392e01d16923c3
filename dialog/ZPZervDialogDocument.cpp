/*
 * Holds one dialog file as a header, a dialog record and a shared list of controls. Loading
 * streams controls from ZPTagFileRead straight into shared control objects and commits every
 * member only on success. Saving copies each control's record and text for ZPTagFileWrite. Every
 * change to the list ends in countControls, so control_count follows the list. Frame changes call
 * contentsWindowSetContentSize, which does nothing unless a derived window side overrides it. The
 * name accessors work on the header's name field, whose offset depends on the header version.
 */
#include "ZPZervDialogDocument.h"

#include "ZPNotificationCenter.h"
#include "ZPTextEncoding.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

ZPZervDialogDocument::ZPZervDialogDocument() = default;

ZPZervDialogDocument::~ZPZervDialogDocument() {
    // Drops any observations left for this object in the default center.
    ZPNotificationCenter::defaultCenter().removeObserver(this);
}

bool ZPZervDialogDocument::loadDataRepresentationOfType(const std::vector<uint8_t>& bytes,
                                                        const std::string& type,
                                                        ZPTagFileError* error) {
    return loadDataRepresentationOfType(bytes.data(), bytes.size(), type, error);
}

bool ZPZervDialogDocument::loadDataRepresentationOfType(const uint8_t* bytes, size_t length,
                                                        const std::string&, ZPTagFileError* error) {
    // Controls are made as the reader meets them, with no list of the file's records and
    // texts in between: at tens of thousands of controls that list costs as much again.
    std::vector<ZPZervControlRef> controls;
    ZPTagFileContents contents =
        ZPTagFileRead(bytes, length, [&controls](ZPTagFileControl&& control) {
            controls.push_back(
                std::make_shared<ZPZervControl>(control.record, std::move(control.text)));
        });
    // On refusal no member is touched, and controls built so far are released with the local
    // vector.
    if (contents.header_version == 0) {
        if (error)
            *error = contents.error;
        return false;
    }
    header_ = contents.header;
    header_version_ = contents.header_version;
    // A negative stored count loads no controls. It is kept, so that an untouched file
    // saves unchanged (countControls()).
    dialog_ = contents.dialog;
    // For example, a stored -3 is kept as -3, and a stored 5 gives 0.
    storedNegativeCount_ = std::min<int16_t>(dialog_.control_count(), 0);
    controls_ = std::move(controls);
    return true;
}

void ZPZervDialogDocument::countControls() {
    // An empty list keeps the negative count the file stored: it reads as no controls
    // just as 0 does, and adding a control and taking it out again then gives back the
    // file's own bytes.
    const bool keepStored = controls_.empty() && storedNegativeCount_ < 0;
    // For example, a file storing -2 loads empty. Adding a control sets 1, and removing it brings
    // -2 back.
    dialog_.set_control_count(keepStored ? storedNegativeCount_ : int16_t(controls_.size()));
}

bool ZPZervDialogDocument::dataRepresentationOfType(const std::string&, std::vector<uint8_t>& out,
                                                    ZPTagFileError* error) const {
    // A never-loaded document has no valid header, so writing it would give an unreadable file.
    if (header_version_ == 0) {
        if (error)
            *error = ZPTagFileError{ZPTagFileErrorCode::NotLoaded};
        return false;
    }
    std::vector<ZPTagFileControl> pairs;
    pairs.reserve(controls_.size());
    for (const ZPZervControlRef& c : controls_)
        pairs.push_back(ZPTagFileControl{c->data(), c->string()});
    return ZPTagFileWrite(header_, dialog_, pairs, out, error);
}

std::optional<std::string> ZPZervDialogDocument::tagName() const {
    if (header_version_ == 0)
        return std::nullopt;
    const char* field =
        reinterpret_cast<const char*>(&header_.bytes[ZPTagHeader::nameOffset(header_version_)]);
    // Without a NUL, all kNameLength bytes make up the name.
    const void* nul = std::memchr(field, 0, ZPTagHeader::kNameLength);
    const size_t length =
        nul ? size_t(static_cast<const char*>(nul) - field) : ZPTagHeader::kNameLength;
    return ZPDecode8Bit(std::string_view(field, length));
}

bool ZPZervDialogDocument::setTagName(const std::string& name) {
    const std::optional<ZPTagHeader> named = headerWithTagName(name);
    if (!named)
        return false;
    header_ = *named;
    return true;
}

std::optional<ZPTagHeader> ZPZervDialogDocument::headerWithTagName(const std::string& name) const {
    if (header_version_ == 0)
        return std::nullopt;
    std::string encoded;
    if (!ZPEncode8Bit(name, encoded))
        return std::nullopt;
    ZPTagHeader header = header_;
    // Longer names are cut to kNameLength - 1 bytes so the NUL always fits. Bytes of the field
    // past that NUL keep their old values.
    const size_t length = std::min(encoded.size(), ZPTagHeader::kNameLength - 1);
    uint8_t* field = &header.bytes[ZPTagHeader::nameOffset(header_version_)];
    std::memcpy(field, encoded.data(), length);
    field[length] = 0;
    return header;
}

uint32_t ZPZervDialogDocument::subgroup() const {
    return header_.subgroup();
}

void ZPZervDialogDocument::setSubgroup(uint32_t subgroup) {
    header_.setSubgroup(subgroup);
}

ZPRect ZPZervDialogDocument::dialogFrame() const {
    return ZPRectFromBounds(dialog_.bounds());
}

void ZPZervDialogDocument::setDialogFrame(const ZPRect& frame) {
    dialog_.set_bounds(ZPBoundsFromRect(frame));
    // Only the size is passed on; the frame's origin does not reach the contents window.
    contentsWindowSetContentSize(frame.size());
}

bool ZPZervDialogDocument::containsControl(const ZPZervControl* control) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [control](const ZPZervControlRef& c) { return c.get() == control; });
}

bool ZPZervDialogDocument::addControl(const ZPZervControlRef& control) {
    // A full list holds kMaxControlCount controls. The membership check scans the whole list.
    if (!control || containsControl(control.get()) || controls_.size() >= size_t(kMaxControlCount))
        return false;
    controls_.push_back(control);
    countControls();
    return true;
}

bool ZPZervDialogDocument::removeControl(const ZPZervControl* control) {
    const auto it =
        std::find_if(controls_.begin(), controls_.end(),
                     [control](const ZPZervControlRef& c) { return c.get() == control; });
    if (it == controls_.end())
        return false;
    controls_.erase(it);
    countControls();
    return true;
}

void ZPZervDialogDocument::setHeader(const ZPTagHeader& header) {
    header_ = header;
}

void ZPZervDialogDocument::setDialogRecord(const ZPDialogRecord& dialog) {
    // Only a change of bounds resizes the contents window; other fields of the record do not.
    const bool moved = !(dialog.bounds() == dialog_.bounds());
    dialog_ = dialog;
    if (moved)
        contentsWindowSetContentSize(dialogFrame().size());
}

bool ZPZervDialogDocument::insertControlsAt(
    const std::vector<std::pair<size_t, ZPZervControlRef>>& controls) {
    if (controls.empty())
        return true;
    // The sum is taken in 64 bits so it cannot wrap before the comparison.
    if (int64_t(controls_.size()) + int64_t(controls.size()) > kMaxControlCount)
        return false;
    const size_t total = controls_.size() + controls.size();
    std::unordered_set<const ZPZervControl*> listed;
    listed.reserve(total);
    for (const ZPZervControlRef& c : controls_)
        listed.insert(c.get());
    size_t next = 0;
    for (const auto& [position, control] : controls) {
        // position < next demands strictly ascending positions. The set insert rejects a control
        // already listed, and one named twice within the batch. Every check runs before any
        // change.
        if (!control || position < next || position >= total ||
            !listed.insert(control.get()).second)
            return false;
        next = position + 1;
    }
    // One merge pass: the new controls at their positions, the old ones filling the rest.
    std::vector<ZPZervControlRef> merged;
    merged.reserve(total);
    auto old = controls_.begin();
    auto added = controls.begin();
    // Example: old [A, B] with (0, X) and (2, Y) gives total 4 and the list X, A, Y, B. Valid
    // positions keep the old iterator from running past its end.
    for (size_t i = 0; i < total; ++i) {
        if (added != controls.end() && added->first == i)
            merged.push_back((added++)->second);
        else
            merged.push_back(*old++);
    }
    controls_ = std::move(merged);
    countControls();
    return true;
}

std::vector<std::pair<size_t, ZPZervControlRef>>
ZPZervDialogDocument::removeControlsAt(const std::vector<size_t>& positions) {
    std::vector<std::pair<size_t, ZPZervControlRef>> removed;
    for (size_t i = 0; i < positions.size(); ++i) {
        // All positions are checked before anything moves. Bad input returns an empty result and
        // changes nothing.
        if (positions[i] >= controls_.size() || (i > 0 && positions[i] <= positions[i - 1]))
            return removed;
    }
    removed.reserve(positions.size());
    std::vector<ZPZervControlRef> kept;
    // Strictly ascending positions within the list are never more than the list's size, so this
    // cannot wrap.
    kept.reserve(controls_.size() - positions.size());
    auto next = positions.begin();
    for (size_t i = 0; i < controls_.size(); ++i) {
        if (next != positions.end() && *next == i) {
            // Controls are moved out of controls_, which is replaced wholesale just after.
            removed.emplace_back(i, std::move(controls_[i]));
            ++next;
        } else {
            kept.push_back(std::move(controls_[i]));
        }
    }
    controls_ = std::move(kept);
    countControls();
    return removed;
}

ZPZervControlRef ZPZervDialogDocument::controlWithID(int32_t itemID) const {
    for (const ZPZervControlRef& c : controls_) {
        // Widened to 32 bits: an itemID outside the 16-bit range never matches, and the earliest
        // match in list order wins.
        if (int32_t(c->itemID()) == itemID)
            return c;
    }
    return nullptr;
}
