// Why a tag file cannot be read or written, as a code and the values that place it.
// This layer has no language of its own: the programs put the words around it.
#pragma once

#include <cstdint>

enum class ZPTagFileErrorCode : uint8_t {
    None,
    TooShort,         // `length` bytes, fewer than the header
    BadSignature,     // `signature` is neither 'zerv' nor 'zrv2'
    NoDialogRecord,   // `offset` (read at header offset `headerOffset`) leaves no room in `length`
    RecordCut,        // control record `index` of `count` starts at `offset` and is cut off
    TextUnterminated, // text `index` of `count` starts at `offset` and has no NUL
    NotLoaded,        // a document that was never loaded has no header to write
    TextNotEncodable, // control `index`'s text holds `codePoint` (0: NUL, U+FFFD: not UTF-8)
};

struct ZPTagFileError {
    ZPTagFileErrorCode code = ZPTagFileErrorCode::None;
    int64_t length = 0;
    int64_t offset = 0;
    int64_t headerOffset = 0;
    int64_t index = 0; // counted from 1, as people count
    int64_t count = 0;
    uint32_t signature = 0;
    char32_t codePoint = 0;

    bool failed() const { return code != ZPTagFileErrorCode::None; }
};
