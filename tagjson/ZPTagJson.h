// A dialog tag file as JSON, both ways, for the command-line tool and its tests.
//
// {"header_version": 1, "header": "<128 hex digits: the 64 header bytes as held>",
//  "tag_name": "...", "subgroup": "abcd",
//  "dialog": {"version": 0, "control_count": 1,
//             "bounds": {"top": 0, "left": 0, "bottom": 480, "right": 640}},
//  "controls": [{"tag": "butt", "padding": 0, "item_id": 1, "bitmap_ids": [-1, 5],
//                "flags": 0, "state": 0,
//                "bounds": {"top": 10, "left": 20, "bottom": 30, "right": 80}, "text": "OK"}]}
//
// Four-character codes (`tag`, `subgroup`) are their four characters when all four bytes
// are printable ASCII, otherwise their unsigned value; an importer accepts either form.
#pragma once

#include "ZPFileIO.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct ZPBounds;
struct ZPControlRecord;
struct ZPTagFileControl;
class ZPZervControl;
class ZPZervDialogDocument;

// The JSON text of a loaded document, keys in the order above, one control per line.
// The same file always gives the same text, so it serves as a diffable form.
QByteArray ZPTagJsonFromDocument(const ZPZervDialogDocument& document);

// Single values as the text above writes them.
std::string ZPTagJsonString(const std::string& utf8); // quoted and escaped
std::string ZPTagJsonCode(uint32_t code);
std::string ZPTagJsonBounds(const ZPBounds& bounds);
std::string ZPTagJsonBitmapIDs(const ZPControlRecord& record);
std::string ZPTagJsonControl(const ZPZervControl& control); // one line
std::string ZPTagJsonHex(const uint8_t* bytes, size_t length);

// The longest JSON that ZPTagJsonFromDocument gives for a file of the largest size a
// dialog tag file may have: a text byte takes at most six characters ("\u0001"), a
// control at most 256 besides its text, and the rest less than 1 KiB. Longer JSON cannot
// describe a file that can be read, so it is refused unread.
constexpr qint64 ZPMaximumTagJsonSize = 6 * ZPMaximumFileSize + 32767 * 256 + 1024;

// The bytes of the dialog tag file that `json` describes. The file starts from `header`;
// `tag_name` and `subgroup` are then applied as the document's setTagName and setSubgroup
// do (a name equal to the one the header already holds leaves the header untouched).
// `dialog.control_count` may be left out; given, it is the number of controls, or a
// negative number with no controls (a file may store one). `tag_name` must fit in 31
// bytes unless it is the name the header holds. Answers false, with `error` naming the place
// ("controls[3].item_id: 70000 is out of range -32768..32767"), for anything that does
// not describe a file exactly.
bool ZPTagJsonToFile(const QByteArray& json, std::vector<uint8_t>& file, QString& error);
// The same, always through Qt's JSON parser. ZPTagJsonToFile reads JSON that is beyond
// doubt without it, faster, and leaves the rest to this, which explains every refusal:
// the two give the same answer for any JSON.
bool ZPTagJsonToFileThroughParser(const QByteArray& json, std::vector<uint8_t>& file,
                                  QString& error);

// Controls alone, as the file's JSON writes them: {"controls": [...]}, one per line.
QByteArray ZPTagJsonFromControls(const std::vector<const ZPZervControl*>& controls);
// Reads the controls of `json`: {"controls": [...]} (the other keys of a whole file are
// allowed and ignored) or a bare array of controls. Written by hand for a paste, a control
// needs only "tag" and "bounds": "padding", "flags" and "state" default to 0,
// "bitmap_ids" to [-1, -1], "text" to "", and the positions of controls without an
// "item_id" (read as 0) are listed in `withoutItemID`, for the paste to number them.
// Answers false, with `error` naming the place, for a missing required key, an unknown
// one, a wrong type or a value out of range; `controls` is then empty.
bool ZPTagJsonToControls(const QByteArray& json, std::vector<ZPTagFileControl>& controls,
                         std::vector<size_t>& withoutItemID, QString& error);
