/*
 * Parses and builds dialog tag files byte by byte. The streaming reader checks the header, the
 * dialog record and the room for every control record before handing any control out. It then
 * scans the texts after the record block, one NUL-terminated run per control. Each refusal goes
 * through refuse, which keeps only the header and the error. The collecting overload wraps the
 * streaming one. The writer encodes every text before touching `out`, so a failure leaves it as it
 * was. It then lays out header, dialog record, records and texts.
 */
#include "ZPTagFile.h"

#include "ZPTextEncoding.h"

#include <algorithm>
#include <cstring>

namespace {

// Clears everything but the header bytes read so far and the error, so a refused result never
// carries a partial dialog or controls.
ZPTagFileContents refuse(ZPTagFileContents&& c, const ZPTagFileError& why) {
    c.header_version = 0;
    c.dialog = ZPDialogRecord{};
    c.controls.clear();
    c.error = why;
    return std::move(c);
}

} // namespace

ZPTagFileContents ZPTagFileRead(const uint8_t* bytes, size_t length) {
    std::vector<ZPTagFileControl> controls;
    // Controls gather in a local vector and move in only when the file was accepted; on refusal
    // they are dropped with it.
    ZPTagFileContents c = ZPTagFileRead(bytes, length, [&controls](ZPTagFileControl&& control) {
        controls.push_back(std::move(control));
    });
    if (c.header_version != 0)
        c.controls = std::move(controls);
    return c;
}

ZPTagFileContents ZPTagFileRead(const uint8_t* bytes, size_t length,
                                const std::function<void(ZPTagFileControl&&)>& take) {
    ZPTagFileContents c;
    // A null pointer counts as an empty buffer and is refused as TooShort.
    if (bytes == nullptr)
        length = 0;
    // An empty buffer may come with a null pointer, which memcpy must never see.
    if (length > 0)
        std::memcpy(c.header.bytes.data(), bytes, std::min(length, ZPTagHeader::kSize));
    // A short buffer still leaves the bytes it had in the header, for the error to be shown
    // against.
    if (length < ZPTagHeader::kSize) {
        ZPTagFileError e{ZPTagFileErrorCode::TooShort};
        e.length = int64_t(length);
        return refuse(std::move(c), e);
    }

    const uint32_t version = c.header.headerVersion();
    // A header version of 0 marks an unknown signature.
    if (version == 0) {
        ZPTagFileError e{ZPTagFileErrorCode::BadSignature};
        e.signature = c.header.signature();
        return refuse(std::move(c), e);
    }

    // Offsets come from the file: do all arithmetic in 64 bits and compare with the
    // length before every read.
    const int64_t len = int64_t(length);
    const int64_t d = c.header.dialogOffset();
    // A negative offset, or a record that would end past the buffer, is refused. headerOffset
    // names where in the header the offset was read.
    if (d < 0 || d + int64_t(ZPDialogRecord::kSize) > len) {
        ZPTagFileError e{ZPTagFileErrorCode::NoDialogRecord};
        e.offset = d;
        e.headerOffset = int64_t(ZPTagHeader::dialogOffsetOffset(version));
        e.length = len;
        return refuse(std::move(c), e);
    }
    std::memcpy(c.dialog.bytes.data(), bytes + d, ZPDialogRecord::kSize);

    const int64_t n = c.dialog.control_count();
    // A zero or negative count is accepted with no controls, and the count stays as stored in the
    // dialog record.
    if (n <= 0) {
        c.header_version = version;
        return c;
    }

    const int64_t records = d + int64_t(ZPDialogRecord::kSize);
    // This first pass checks that every record fits before any control reaches `take`, so
    // RecordCut is never reported after a hand-over.
    for (int64_t i = 0; i < n; ++i) {
        const int64_t at = records + int64_t(ZPControlRecord::kSize) * i;
        if (at + int64_t(ZPControlRecord::kSize) > len) {
            ZPTagFileError e{ZPTagFileErrorCode::RecordCut};
            e.index = i + 1;
            e.count = n;
            e.offset = at;
            return refuse(std::move(c), e);
        }
    }

    // Texts start after the last record: with n controls, at records + n × ZPControlRecord::kSize.
    int64_t cursor = records + int64_t(ZPControlRecord::kSize) * n;
    for (int64_t i = 0; i < n; ++i) {
        ZPTagFileControl control;
        std::memcpy(control.record.bytes.data(),
                    bytes + records + int64_t(ZPControlRecord::kSize) * i, ZPControlRecord::kSize);
        // When cursor equals len, no bytes remain and memchr is not called; otherwise it searches
        // only up to the buffer's end.
        const void* nul =
            cursor < len ? std::memchr(bytes + cursor, 0, size_t(len - cursor)) : nullptr;
        if (nul == nullptr) {
            ZPTagFileError e{ZPTagFileErrorCode::TextUnterminated};
            e.index = i + 1;
            e.count = n;
            e.offset = cursor;
            return refuse(std::move(c), e);
        }
        // A NUL right at the cursor gives an empty text.
        const int64_t end = static_cast<const uint8_t*>(nul) - bytes;
        control.text = ZPDecode8Bit(
            std::string_view(reinterpret_cast<const char*>(bytes + cursor), size_t(end - cursor)));
        // Controls go to `take` one by one, so a later text without a NUL refuses the file after
        // earlier controls were handed over.
        take(std::move(control));
        // The next text starts past this text's NUL.
        cursor = end + 1;
    }
    c.header_version = version;
    return c;
}

bool ZPTagFileWrite(const ZPTagHeader& header, const ZPDialogRecord& dialog,
                    const std::vector<ZPTagFileControl>& controls, std::vector<uint8_t>& out,
                    ZPTagFileError* error) {
    // Texts are encoded up front, so an unencodable text fails before `out` is cleared.
    std::vector<std::string> encoded(controls.size());
    size_t total = ZPTagHeader::kSize + ZPDialogRecord::kSize;
    for (size_t i = 0; i < controls.size(); ++i) {
        char32_t bad = 0;
        if (!ZPEncode8Bit(controls[i].text, encoded[i], &bad)) {
            if (error) {
                *error = ZPTagFileError{ZPTagFileErrorCode::TextNotEncodable};
                error->index = int64_t(i) + 1;
                error->codePoint = bad;
            }
            return false;
        }
        // Per control: its record, its encoded text and one NUL. The sum lets `out` be reserved
        // exactly once.
        total += ZPControlRecord::kSize + encoded[i].size() + 1;
    }

    // The dialog record is always written right after the header.
    ZPTagHeader written = header;
    written.setDialogOffset(int32_t(ZPTagHeader::kSize));

    out.clear();
    out.reserve(total);
    // File order: header, dialog record, all records, then all texts.
    out.insert(out.end(), written.bytes.begin(), written.bytes.end());
    out.insert(out.end(), dialog.bytes.begin(), dialog.bytes.end());
    for (const ZPTagFileControl& control : controls)
        out.insert(out.end(), control.record.bytes.begin(), control.record.bytes.end());
    for (const std::string& text : encoded) {
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
    }
    return true;
}

std::vector<uint8_t> ZPNewDialogFile(const std::string& name, int16_t width, int16_t height) {
    ZPTagHeader header;
    header.setSignature(ZPSignatureZerv);
    // The write below sets the dialog offset again, to the header size.
    header.setDialogOffset(64);
    const size_t nameAt = ZPTagHeader::nameOffset(header.headerVersion());
    // Name bytes are copied unchanged, at most kNameLength - 1 of them, so the field's last byte
    // stays as the header holds it.
    for (size_t i = 0; i < name.size() && i + 1 < ZPTagHeader::kNameLength; ++i)
        header.bytes[nameAt + i] = uint8_t(name[i]);
    ZPDialogRecord dialog;
    dialog.set_control_count(0);
    dialog.set_bounds(ZPBounds{0, 0, height, width});
    std::vector<uint8_t> bytes;
    // The result is ignored: with no controls there is no text that could fail to encode.
    ZPTagFileWrite(header, dialog, {}, bytes);
    return bytes;
}
