// The export side of the JSON form: the document's text and its single values.
#include "ZPTagJson.h"

#include "ZPZervDialogDocument.h"

// QJsonObject sorts its keys, so the text is put together by hand to keep the
// documented order and one control per line.

std::string ZPTagJsonString(const std::string& utf8) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8) {
        const uint8_t b = uint8_t(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (b < 0x20) {
                out += "\\u00";
                out += digits[b >> 4];
                out += digits[b & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string ZPTagJsonCode(uint32_t code) {
    // A printable code is written as its four characters in quotes; any other code is written as
    // its decimal value, and the importer reads either form back to the same number.
    return ZPFourCharCodeIsPrintable(code) ? ZPTagJsonString(ZPFourCharCodeBytes(code))
                                           : std::to_string(code);
}

std::string ZPTagJsonBounds(const ZPBounds& b) {
    return "{\"top\": " + std::to_string(b.top) + ", \"left\": " + std::to_string(b.left) +
           ", \"bottom\": " + std::to_string(b.bottom) + ", \"right\": " + std::to_string(b.right) +
           "}";
}

std::string ZPTagJsonBitmapIDs(const ZPControlRecord& c) {
    return "[" + std::to_string(c.bitmap_id(0)) + ", " + std::to_string(c.bitmap_id(1)) + "]";
}

std::string ZPTagJsonControl(const ZPZervControl& control) {
    const ZPControlRecord& c = control.data();
    // Keys go out in the same fixed order every time, so the text stays diffable; the importer
    // takes them in any order but each one only once.
    return "{\"tag\": " + ZPTagJsonCode(c.tag()) + ", \"padding\": " + std::to_string(c.padding()) +
           ", \"item_id\": " + std::to_string(c.item_id()) +
           ", \"bitmap_ids\": " + ZPTagJsonBitmapIDs(c) +
           ", \"flags\": " + std::to_string(c.flags()) +
           ", \"state\": " + std::to_string(c.state()) +
           ", \"bounds\": " + ZPTagJsonBounds(c.bounds()) +
           ", \"text\": " + ZPTagJsonString(control.string()) + "}";
}

std::string ZPTagJsonHex(const uint8_t* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

QByteArray ZPTagJsonFromDocument(const ZPZervDialogDocument& document) {
    const ZPTagHeader& header = document.header();
    std::string out = "{\n";
    out += "  \"header_version\": " + std::to_string(document.header_version()) + ",\n";
    out += "  \"header\": \"" + ZPTagJsonHex(header.bytes.data(), header.bytes.size()) + "\",\n";
    // A document without a tag name writes "" here.
    out += "  \"tag_name\": " + ZPTagJsonString(document.tagName().value_or(std::string()));
    out += ",\n  \"subgroup\": " + ZPTagJsonCode(document.subgroup());

    const ZPDialogRecord& dialog = document.dialog();
    // control_count is written as stored, even when it is negative with no controls; the importer
    // accepts that pairing.
    out += ",\n  \"dialog\": {\"version\": " + std::to_string(dialog.version()) +
           ", \"control_count\": " + std::to_string(dialog.control_count()) +
           ", \"bounds\": " + ZPTagJsonBounds(dialog.bounds());
    out += "},\n  \"controls\": [";

    const auto& controls = document.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        // The separator comes before each control, so there is no trailing comma, each control
        // sits on its own line, and an empty list stays "[]".
        out += i == 0 ? "\n    " : ",\n    ";
        out += ZPTagJsonControl(*controls[i]);
    }
    out += controls.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return QByteArray::fromStdString(out);
}

// The framing is the same as in ZPTagJsonFromDocument, but at one level less of indent.
QByteArray ZPTagJsonFromControls(const std::vector<const ZPZervControl*>& controls) {
    std::string out = "{\"controls\": [";
    for (size_t i = 0; i < controls.size(); ++i) {
        out += i == 0 ? "\n  " : ",\n  ";
        out += ZPTagJsonControl(*controls[i]);
    }
    out += controls.empty() ? "]}\n" : "\n]}\n";
    return QByteArray::fromStdString(out);
}
