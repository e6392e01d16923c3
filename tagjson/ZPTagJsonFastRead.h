// A dialog's JSON read straight into its records, without building Qt's JSON document
// first: what importing a large dialog spends most of its time on. It takes only JSON
// that is beyond doubt (the keys in any order, each once, integers written as integers,
// every value in its range, texts in the files' encoding) and answers false on anything
// else, valid or not, for the full reader to judge and explain.
#pragma once

#include "ZPTagFile.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

// What a dialog's JSON says, checked and ready to be written.
struct ZPTagJsonDialog {
    ZPTagHeader header;
    std::string tagName;      // UTF-8
    std::string tagNameBytes; // in the files' 8-bit encoding
    uint32_t subgroup = 0;
    ZPDialogRecord dialog; // version, control count and bounds
    std::vector<ZPTagFileControl> controls;
};

// Larger JSON is left to the full reader, whose parser has limits of its own.
constexpr qsizetype ZPTagJsonFastReadLimit = qsizetype(64) * 1024 * 1024;

bool ZPTagJsonFastRead(const QByteArray& json, ZPTagJsonDialog& out);
