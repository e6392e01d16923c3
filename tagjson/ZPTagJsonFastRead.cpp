/*
 * Reads the whole-file JSON into a ZPTagJsonDialog with a hand-written reader that walks one
 * pointer forward from the start of the bytes to their end. Each reader method consumes one value
 * and leaves p_ just past it. It answers false at the first thing it cannot take for certain, and
 * gives no reason. Every object keeps a bitmask of the keys it has seen, so an unknown key, a
 * repeated key or a missing required key each refuse the input. Strings are decoded and checked as
 * UTF-8, and text is also converted to 8-bit bytes by ZPEncode8Bit, which must accept it.
 */
#include "ZPTagJsonFastRead.h"

#include "ZPTextEncoding.h"
#include "ZPZervDialogDocument.h"

#include <cstring>
#include <string_view>

namespace {

// Answers 0..15 for a hex digit in either case and -1 for anything else; every caller treats -1 as
// a refusal.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every method answers false at the first thing it does not take for certain.
class FastReader {
public:
    // Only pointers into `json` are kept, so the array must outlive the reader.
    explicit FastReader(const QByteArray& json)
        : p_(json.constData()), end_(json.constData() + json.size()) {}

    // One bit per required top-level key; kAll is their union (1+2+4+8+16+32 = 63).
    bool document(ZPTagJsonDialog& out) {
        enum : unsigned {
            kHeaderVersion = 1,
            kHeader = 2,
            kTagName = 4,
            kSubgroup = 8,
            kDialog = 16,
            kControls = 32,
            kAll = 63
        };
        int64_t headerVersion = 0;
        bool hasCount = false;
        int16_t count = 0;
        unsigned seen = 0;
        // An unknown key leaves ok false and so fails. A repeated key fails on the seen test even
        // though its value parsed.
        const bool read = object([&](std::string_view name) {
            unsigned bit = 0;
            bool ok = false;
            if (name == "header_version") {
                bit = kHeaderVersion;
                ok = integer(1, 2, headerVersion);
            } else if (name == "header") {
                bit = kHeader;
                ok = header(out.header);
            } else if (name == "tag_name") {
                bit = kTagName;
                ok = text(out.tagName, out.tagNameBytes);
            } else if (name == "subgroup") {
                bit = kSubgroup;
                ok = code(out.subgroup);
            } else if (name == "dialog") {
                bit = kDialog;
                ok = dialog(out.dialog, hasCount, count);
            } else if (name == "controls") {
                bit = kControls;
                ok = controls(out.controls);
            }
            if (!ok || (seen & bit) != 0)
                return false;
            seen |= bit;
            return true;
        });
        // Whitespace may follow the closing brace, but anything else left before end_ is refused.
        space();
        if (!read || seen != kAll || p_ != end_)
            return false;
        // The stated version must equal the nonzero version that the header bytes give;
        // "header_version": 2 with a header that gives 1 is refused.
        if (out.header.headerVersion() == 0 ||
            uint32_t(headerVersion) != out.header.headerVersion())
            return false;
        const size_t controlCount = out.controls.size();
        // Given a count: 3 with three controls passes, -1 with none passes, and -1 with two
        // controls or 0 with one control fails. Without a count, the number of controls read is
        // stored.
        if (hasCount && count != int64_t(controlCount) && !(count < 0 && controlCount == 0))
            return false;
        out.dialog.set_control_count(hasCount ? count : int16_t(controlCount));
        return true;
    }

private:
    const char* p_;
    const char* end_;

    // Only the four JSON whitespace characters are skipped.
    void space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    // Skips whitespace before it compares, so callers need not skip it first.
    bool take(char c) {
        space();
        if (p_ == end_ || *p_ != c)
            return false;
        ++p_;
        return true;
    }

    // An object whose every member `member` reads (given its key, with the value next).
    template <typename Member> bool object(Member member) {
        // At least one member is needed: "{}" fails because string() finds no quote, and a
        // trailing comma fails the same way.
        if (!take('{'))
            return false;
        // `key` is overwritten for each member, so the string_view given to `member` is valid only
        // during that call.
        std::string key;
        do {
            space();
            if (!string(key) || !take(':'))
                return false;
            space();
            // No value is ever skipped unread, so `member` must consume the value itself or fail.
            if (!member(std::string_view(key)))
                return false;
        } while (take(','));
        return take('}');
    }

    // A JSON string as UTF-8: escapes decoded, surrogate pairs joined, raw bytes checked
    // to be well-formed UTF-8.
    bool string(std::string& out) {
        // Leading whitespace is not skipped here; callers call space() first.
        out.clear();
        if (p_ == end_ || *p_ != '"')
            return false;
        ++p_;
        while (true) {
            // Plain ASCII runs are copied at once.
            const char* run = p_;
            // The run stops at end, a quote, a backslash, a control byte or any byte of 0x80 or
            // more.
            while (p_ != end_ && uint8_t(*p_) >= 0x20 && uint8_t(*p_) < 0x80 && *p_ != '"' &&
                   *p_ != '\\')
                ++p_;
            out.append(run, size_t(p_ - run));
            if (p_ == end_)
                return false;
            const uint8_t c = uint8_t(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON does not allow raw control bytes inside a string.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escape(out))
                    return false;
            } else if (!utf8Sequence(out)) {
                return false;
            }
        }
    }

    // Called with p_ on the backslash; on return p_ is past the whole escape.
    bool escape(std::string& out) {
        ++p_;
        if (p_ == end_)
            return false;
        const char c = *p_++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        char32_t unit = 0;
        if (!hex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        ZPAppendUTF8(out, unit);
        return true;
    }

    bool hex4(char32_t& out) {
        // Four characters must remain. A bad digit leaves p_ part way along, but the whole read
        // fails in that case anyway.
        if (end_ - p_ < 4)
            return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(*p_++);
            if (d < 0)
                return false;
            out = out * 16 + char32_t(d);
        }
        return true;
    }

    // One well-formed multi-byte UTF-8 character (no overlong form, no surrogate, nothing
    // past U+10FFFF), copied.
    bool utf8Sequence(std::string& out) {
        // byte() does no bounds check; past index 0 it is called only after the length test below.
        const auto byte = [this](ptrdiff_t i) { return uint8_t(p_[i]); };
        const uint8_t lead = byte(0);
        int length = 0;
        // E0 needs 0xA0..0xBF next (no overlong form), ED needs 0x80..0x9F (no surrogate), F0
        // needs 0x90..0xBF, and F4 needs 0x80..0x8F (nothing past U+10FFFF). Leads C0, C1, F5..FF
        // and bare continuation bytes fall to the else.
        uint8_t low = 0x80, high = 0xBF; // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The || stops before byte(1) when fewer than `length` bytes remain.
        if (end_ - p_ < length || byte(1) < low || byte(1) > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF)
                return false;
        }
        out.append(p_, size_t(length));
        p_ += length;
        return true;
    }

    // An integer written as one (no fraction, no exponent), within min..max.
    bool integer(int64_t min, int64_t max, int64_t& out) {
        // "01", "1.5" and "1e3" are refused; "-0" reads as 0. The range test comes after the whole
        // number is read, so 70000 for an int16 is consumed and then refused.
        space();
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative)
            ++p_;
        const char* digits = p_;
        int64_t value = 0;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
            // Refusing a 13th digit keeps the value at or below 999,999,999,999, which cannot
            // overflow int64 and still covers UINT32_MAX at 10 digits.
            if (p_ - digits >= 12)
                return false;
            value = value * 10 + (*p_ - '0');
            ++p_;
        }
        const ptrdiff_t length = p_ - digits;
        if (length == 0 || (digits[0] == '0' && length > 1))
            return false;
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E'))
            return false;
        out = negative ? -value : value;
        return out >= min && out <= max;
    }

    bool int16(int16_t& out) {
        int64_t wide = 0;
        if (!integer(INT16_MIN, INT16_MAX, wide))
            return false;
        out = int16_t(wide);
        return true;
    }

    bool uint16(uint16_t& out) {
        int64_t wide = 0;
        if (!integer(0, UINT16_MAX, wide))
            return false;
        out = uint16_t(wide);
        return true;
    }

    bool text(std::string& utf8, std::string& bytes) {
        space();
        // The text must also convert through ZPEncode8Bit, or the read fails; `bytes` gets the
        // converted form.
        return string(utf8) && ZPEncode8Bit(utf8, bytes);
    }

    // Four printable ASCII characters, or the code's value.
    bool code(uint32_t& out) {
        // The quoted form must decode to exactly four bytes from 0x20 to 0x7E. With a signed char,
        // non-ASCII bytes test below 0x20 and are refused as well. The unquoted form must lie
        // within 0..UINT32_MAX.
        space();
        if (p_ != end_ && *p_ == '"') {
            std::string s;
            if (!string(s) || s.size() != 4)
                return false;
            for (const char c : s) {
                if (c < 0x20 || c > 0x7E)
                    return false;
            }
            out = ZPFourCharCode(s[0], s[1], s[2], s[3]);
            return true;
        }
        int64_t wide = 0;
        if (!integer(0, UINT32_MAX, wide))
            return false;
        out = uint32_t(wide);
        return true;
    }

    bool header(ZPTagHeader& out) {
        std::string s;
        space();
        // Two hex digits per header byte, high digit first, in either case.
        if (!string(s) || s.size() != 2 * ZPTagHeader::kSize)
            return false;
        for (size_t i = 0; i < ZPTagHeader::kSize; ++i) {
            const int hi = hexDigit(s[2 * i]);
            const int lo = hexDigit(s[2 * i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            out.bytes[i] = uint8_t(hi * 16 + lo);
        }
        return true;
    }

    bool bounds(ZPBounds& out) {
        // Bits 1, 2, 4 and 8 stand for top, left, bottom and right; 15 means all four were seen.
        unsigned seen = 0;
        const bool read = object([&](std::string_view name) {
            unsigned bit = 0;
            int16_t* field = nullptr;
            if (name == "top") {
                bit = 1;
                field = &out.top;
            } else if (name == "left") {
                bit = 2;
                field = &out.left;
            } else if (name == "bottom") {
                bit = 4;
                field = &out.bottom;
            } else if (name == "right") {
                bit = 8;
                field = &out.right;
            }
            // An unknown key gives a null field. A repeat is refused before its value is read.
            if (field == nullptr || (seen & bit) != 0 || !int16(*field))
                return false;
            seen |= bit;
            return true;
        });
        return read && seen == 15;
    }

    bool dialog(ZPDialogRecord& out, bool& hasCount, int16_t& count) {
        unsigned seen = 0;
        int16_t version = 0;
        ZPBounds b;
        const bool read = object([&](std::string_view name) {
            unsigned bit = 0;
            bool ok = false;
            if (name == "version") {
                bit = 1;
                ok = int16(version);
            } else if (name == "bounds") {
                bit = 2;
                ok = bounds(b);
            } else if (name == "control_count") {
                bit = 4;
                ok = int16(count);
            }
            if (!ok || (seen & bit) != 0)
                return false;
            seen |= bit;
            return true;
        });
        // version and bounds are required; control_count is optional, and whether it was given
        // goes back through hasCount.
        if (!read || (seen & 3) != 3)
            return false;
        hasCount = (seen & 4) != 0;
        out.set_version(version);
        out.set_bounds(b);
        return true;
    }

    bool controls(std::vector<ZPTagFileControl>& out) {
        if (!take('['))
            return false;
        space();
        // An empty array is allowed. After a comma another control must follow, so a trailing
        // comma fails.
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        do {
            // The count is tested before each new element, so a control beyond kMaxControlCount is
            // refused.
            if (out.size() >= size_t(ZPZervDialogDocument::kMaxControlCount))
                return false;
            // The element is filled in place; one left half-filled by a failure does not matter,
            // because document() then answers false.
            out.emplace_back();
            if (!control(out.back()))
                return false;
        } while (take(','));
        return take(']');
    }

    bool control(ZPTagFileControl& out) {
        // All eight keys are required here (255 is bits 1..128 together); no key has a default in
        // this reader.
        unsigned seen = 0;
        uint32_t tag = 0;
        int16_t padding = 0, itemID = 0, bitmaps[2] = {0, 0};
        uint16_t flags = 0, state = 0;
        ZPBounds b;
        std::string bytes;
        const bool read = object([&](std::string_view name) {
            unsigned bit = 0;
            bool ok = false;
            if (name == "tag") {
                bit = 1;
                ok = code(tag);
            } else if (name == "padding") {
                bit = 2;
                ok = int16(padding);
            } else if (name == "item_id") {
                bit = 4;
                ok = int16(itemID);
            } else if (name == "bitmap_ids") {
                bit = 8;
                // Exactly two int16 values; take() allows whitespace around the brackets and the
                // comma.
                ok = take('[') && int16(bitmaps[0]) && take(',') && int16(bitmaps[1]) && take(']');
            } else if (name == "flags") {
                bit = 16;
                ok = uint16(flags);
            } else if (name == "state") {
                bit = 32;
                ok = uint16(state);
            } else if (name == "bounds") {
                bit = 64;
                ok = bounds(b);
            } else if (name == "text") {
                bit = 128;
                // out.text is set while reading, but the record fields are set only after every
                // key has been seen.
                ok = text(out.text, bytes);
            }
            if (!ok || (seen & bit) != 0)
                return false;
            seen |= bit;
            return true;
        });
        if (!read || seen != 255)
            return false;
        out.record.set_tag(tag);
        out.record.set_padding(padding);
        out.record.set_item_id(itemID);
        out.record.set_bitmap_id(0, bitmaps[0]);
        out.record.set_bitmap_id(1, bitmaps[1]);
        out.record.set_flags(flags);
        out.record.set_state(state);
        out.record.set_bounds(b);
        return true;
    }
};

} // namespace

bool ZPTagJsonFastRead(const QByteArray& json, ZPTagJsonDialog& out) {
    // Input past ZPTagJsonFastReadLimit is refused before any of it is read.
    if (json.size() > ZPTagJsonFastReadLimit)
        return false;
    // Reset first, because the reader writes only the fields it reads and nothing from an earlier
    // use may remain.
    out = ZPTagJsonDialog();
    return FastReader(json).document(out);
}
