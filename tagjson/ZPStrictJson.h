// What Qt's JSON parser lets through without a word, looked for in the text itself: a
// key given twice in one object (the parser keeps the last), and a \u escape that is
// half of a UTF-16 surrogate pair (the parser makes it U+FFFD). Either means the JSON
// does not say one thing exactly, so an importer refuses it.
#pragma once

#include <QByteArray>
#include <QString>

// Answers false for the first such fault, with `place` naming where it is in the
// importer's notation ("controls[3].text", empty for the top level) and `what` saying
// what it is, the escape quoted as written. `json` must already have parsed.
bool ZPCheckStrictJson(const QByteArray& json, QString& place, QString& what);
