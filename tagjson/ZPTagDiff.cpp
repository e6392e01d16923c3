/*
 * Compares two loaded dialog documents and writes each difference as a line "what: before ->
 * after", with values rendered by the ZPTagJson helpers. Differ collects the lines in its public
 * `lines` as ZPTagDiff calls header, dialog and controls in that order, so header lines come
 * first. Every comparison goes through note, which drops equal pairs, so identical documents give
 * no lines. Controls are paired before their fields are compared, so a control that moved is
 * followed to its new index rather than reported as changed.
 */
#include "ZPTagDiff.h"

#include "ZPTagJson.h"
#include "ZPZervDialogDocument.h"

#include <QCoreApplication>

#include <deque>
#include <unordered_map>

namespace {

// How a header field's raw bytes are shown: a plain number, a two's-complement number, or a
// four-character code.
enum class FieldKind { Unsigned, Signed, Code };

// offset and width are in bytes within ZPTagHeader::bytes. fieldText gathers them into a 32-bit
// value, so a width above four would lose its leading bytes.
struct HeaderField {
    const char* name;
    size_t offset;
    size_t width;
    FieldKind kind;
};

// The carried fields of each header view; the name, the subgroup and the signature
// are compared on their own.
const HeaderField kTflFields[] = {
    {"group", 32, 4, FieldKind::Code},           {"version", 40, 4, FieldKind::Signed},
    {"tag_version", 44, 2, FieldKind::Unsigned}, {"flags", 46, 2, FieldKind::Unsigned},
    {"offset", 48, 4, FieldKind::Signed},        {"size", 52, 4, FieldKind::Signed},
    {"user_data", 56, 4, FieldKind::Unsigned},
};
// The field layout used when header_version is 2; every other version is read through kTflFields.
const HeaderField kSbFields[] = {
    {"DATUM_HEADER", 0, 2, FieldKind::Unsigned},
    {"flags", 2, 1, FieldKind::Signed},
    {"type", 3, 1, FieldKind::Signed},
    {"group", 36, 4, FieldKind::Code},
    {"offset", 44, 4, FieldKind::Signed},
    {"size", 48, 4, FieldKind::Signed},
    {"user_data", 52, 4, FieldKind::Unsigned},
    {"version", 56, 2, FieldKind::Signed},
    {"foundation_tag_file_index", 58, 1, FieldKind::Signed},
    {"owner_index", 59, 1, FieldKind::Signed},
};

// Reads the field's bytes most significant first, then sign-extends Signed fields by their own
// width. A two-byte 0xFFFE has its top bit set, so it prints 65534 - 65536 = -2, and a one-byte
// 0x80 prints -128.
std::string fieldText(const ZPTagHeader& header, const HeaderField& field) {
    uint32_t value = 0;
    for (size_t i = 0; i < field.width; ++i)
        value = (value << 8) | header.bytes[field.offset + i];
    switch (field.kind) {
    case FieldKind::Code:
        return ZPTagJsonCode(value);
    case FieldKind::Signed: {
        const unsigned bits = unsigned(8 * field.width);
        const int64_t wide = int64_t(value);
        return std::to_string(value >> (bits - 1) ? wide - (int64_t(1) << bits) : wide);
    }
    case FieldKind::Unsigned:
        break;
    }
    return std::to_string(value);
}

class Differ {
public:
    std::vector<std::string> lines;

    void note(const std::string& what, const std::string& before, const std::string& after) {
        if (before != after)
            lines.push_back(what + ": " + before + " -> " + after);
    }

    // When the two header versions differ the fields sit at different offsets, so the whole header
    // is compared as hex instead.
    void header(const ZPZervDialogDocument& a, const ZPZervDialogDocument& b) {
        const ZPTagHeader& ha = a.header();
        const ZPTagHeader& hb = b.header();
        const uint32_t version = a.header_version();
        note("header_version", std::to_string(version), std::to_string(b.header_version()));
        if (version != b.header_version()) {
            // Different views of the bytes: no field lines up with its namesake.
            note("header", hexText(ha.bytes.data(), ZPTagHeader::kSize),
                 hexText(hb.bytes.data(), ZPTagHeader::kSize));
        } else {
            const size_t nameAt = ZPTagHeader::nameOffset(version);
            note("tag_name", ZPTagJsonString(a.tagName().value_or(std::string())),
                 ZPTagJsonString(b.tagName().value_or(std::string())));
            // When the names differ, the tag_name line already says so. The raw name bytes are
            // compared only when the names read equal, which catches bytes after the terminator.
            if (a.tagName() == b.tagName()) {
                // The same name, other bytes after its NUL.
                note("header.name", hexText(&ha.bytes[nameAt], ZPTagHeader::kNameLength),
                     hexText(&hb.bytes[nameAt], ZPTagHeader::kNameLength));
            }
            note("subgroup", ZPTagJsonCode(a.subgroup()), ZPTagJsonCode(b.subgroup()));
            const HeaderField* first =
                version == 2 ? std::begin(kSbFields) : std::begin(kTflFields);
            const HeaderField* last = version == 2 ? std::end(kSbFields) : std::end(kTflFields);
            for (const HeaderField* field = first; field != last; ++field)
                note(std::string("header.") + field->name, fieldText(ha, *field),
                     fieldText(hb, *field));
        }
    }

    void dialog(const ZPDialogRecord& a, const ZPDialogRecord& b) {
        note("dialog.version", std::to_string(a.version()), std::to_string(b.version()));
        note("dialog.control_count", std::to_string(a.control_count()),
             std::to_string(b.control_count()));
        note("dialog.bounds", ZPTagJsonBounds(a.bounds()), ZPTagJsonBounds(b.bounds()));
    }

    // Pairs controls in two passes. First, by item ID: each ID keeps a queue of b's indices in
    // order, so the n-th control of a with an ID takes the n-th of b with it. Then any control of
    // a still unpaired takes b's control at its own index, if that one is untaken. For a's IDs [1,
    // 2, 3] against b's [1, 3, 9], controls 0 and 2 pair with 0 and 1. Control 1 finds b[1] taken
    // and is reported removed, and b[2] is reported added.
    void controls(const std::vector<ZPZervControlRef>& a, const std::vector<ZPZervControlRef>& b) {
        // matched[i]: the control of `b` that control i of `a` is compared with.
        constexpr size_t kNone = size_t(-1);
        std::vector<size_t> matched(a.size(), kNone);
        std::vector<bool> taken(b.size(), false);
        std::unordered_map<int16_t, std::deque<size_t>> byID;
        for (size_t j = 0; j < b.size(); ++j)
            byID[b[j]->itemID()].push_back(j);
        for (size_t i = 0; i < a.size(); ++i) {
            auto it = byID.find(a[i]->itemID());
            if (it == byID.end() || it->second.empty())
                continue;
            matched[i] = it->second.front();
            it->second.pop_front();
            taken[matched[i]] = true;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (matched[i] == kNone && i < b.size() && !taken[i]) {
                matched[i] = i;
                taken[i] = true;
            }
        }

        // The order counts as unchanged only when the paired b indices rise strictly in a's order.
        // a's IDs [5, 4] against b's [4, 5] pair 0 with 1 and 1 with 0, giving "controls[0] ->
        // [1]", "controls[1] -> [0]" and "controls: order changed".
        bool inOrder = true;
        size_t previous = 0;
        bool any = false;
        for (size_t i = 0; i < a.size(); ++i) {
            const ZPZervControl& ca = *a[i];
            if (matched[i] == kNone) {
                lines.push_back(QCoreApplication::translate("ZPTagDiff", "removed %1: %2")
                                    .arg(QString::fromStdString(label(i, i, ca)),
                                         QString::fromStdString(ZPTagJsonControl(ca)))
                                    .toStdString());
                continue;
            }
            const size_t j = matched[i];
            inOrder = inOrder && (!any || j > previous);
            previous = j;
            any = true;
            fields(label(i, j, ca), ca, *b[j]);
        }
        // Any control of b left untaken by both passes is reported as added, labelled with its own
        // index and item ID.
        for (size_t j = 0; j < b.size(); ++j) {
            if (!taken[j])
                lines.push_back(QCoreApplication::translate("ZPTagDiff", "added %1: %2")
                                    .arg(QString::fromStdString(label(j, j, *b[j])),
                                         QString::fromStdString(ZPTagJsonControl(*b[j])))
                                    .toStdString());
        }
        if (!inOrder)
            lines.push_back(
                QCoreApplication::translate("ZPTagDiff", "controls: order changed").toStdString());
    }

private:
    static std::string hexText(const uint8_t* bytes, size_t length) {
        return '"' + ZPTagJsonHex(bytes, length) + '"';
    }

    // i is the index in the first document and j the index in the second; the arrow appears only
    // when the two differ.
    static std::string label(size_t i, size_t j, const ZPZervControl& control) {
        std::string text = "controls[" + std::to_string(i) + "]";
        if (j != i)
            text += " -> [" + std::to_string(j) + "]";
        return text + " (item_id " + std::to_string(control.itemID()) + ")";
    }

    // Compares every record field plus the text, each under the control's label.
    void fields(const std::string& place, const ZPZervControl& a, const ZPZervControl& b) {
        const ZPControlRecord& ra = a.data();
        const ZPControlRecord& rb = b.data();
        note(place + ": tag", ZPTagJsonCode(ra.tag()), ZPTagJsonCode(rb.tag()));
        note(place + ": padding", std::to_string(ra.padding()), std::to_string(rb.padding()));
        note(place + ": item_id", std::to_string(ra.item_id()), std::to_string(rb.item_id()));
        note(place + ": bitmap_ids", ZPTagJsonBitmapIDs(ra), ZPTagJsonBitmapIDs(rb));
        note(place + ": flags", std::to_string(ra.flags()), std::to_string(rb.flags()));
        note(place + ": state", std::to_string(ra.state()), std::to_string(rb.state()));
        note(place + ": bounds", ZPTagJsonBounds(ra.bounds()), ZPTagJsonBounds(rb.bounds()));
        note(place + ": text", ZPTagJsonString(a.string()), ZPTagJsonString(b.string()));
    }
};

} // namespace

std::vector<std::string> ZPTagDiff(const ZPZervDialogDocument& a, const ZPZervDialogDocument& b) {
    Differ differ;
    differ.header(a, b);
    differ.dialog(a.dialog(), b.dialog());
    differ.controls(a.controls(), b.controls());
    return differ.lines;
}
