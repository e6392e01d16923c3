// Four-character codes as the inspector's fields show and read them, through the
// files' 8-bit encoding both ways so that every code typed reads back as typed.
#pragma once

#include <QString>

#include <cstdint>

// The code's bytes, most significant first, up to the first zero byte, decoded from the
// 8-bit encoding: 'butt' shows as "butt", 'a','b',0,0 as "ab", 0 as "". A code that text
// would not give back exactly (a zero byte before others, a control character) shows as
// its number, "0x0061ff00", which reads back as the same code.
QString ZPCodeText(uint32_t code);

// The code's number: "0x" and eight hex digits, "0x0061ff00".
QString ZPCodeNumberText(uint32_t code);

// Whether `text` is a code's number as ZPCodeText writes it: "0x" and eight hex digits.
bool ZPIsCodeNumberText(const QString& text);

// Whether `text` has the shape a typed code must have: exactly four characters, or a
// code's number. Shorter text would be padded with zero bytes, so a typo such as "but"
// would be stored as a code that is no word.
bool ZPIsWholeCodeText(const QString& text);

// The code of a text: its first four characters in the 8-bit encoding, most significant
// first, zero bytes after the last one ("abcdef" gives 'abcd', "ab" gives 'a','b',0,0).
// Answers false, with the offending character in `badCharacter`, when one of those four
// characters has no 8-bit form. A code's number ("0x" and eight hex digits) gives that code.
bool ZPCodeFromText(const QString& text, uint32_t& code, QString* badCharacter = nullptr);
