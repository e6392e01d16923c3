// File and console helpers shared by the subcommands of `zervtag`.
#pragma once

#include "ZPFileIO.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class ZPZervDialogDocument;

// Reads a whole file: "-" is standard input, and a pipe or a device is read to its end,
// under the same limit. Answers false with the reason in `error`.
bool zervtagReadFile(const QString& path, QByteArray& contents, QString& error,
                     const ZPFileSizeLimit& limit = ZPTagFileSizeLimit());
// The limit of a JSON description, which follows from that of a dialog tag file.
ZPFileSizeLimit zervtagJsonSizeLimit();

// Loads a dialog tag file into `document`, and hands its bytes to `contents` when
// given. Answers false with the reason in `error`: the file cannot be read, or the
// reader refuses it.
bool zervtagLoadDocument(const QString& path, ZPZervDialogDocument& document, QString& error,
                         QByteArray* contents = nullptr);

// Writes `bytes` to `path` as ZPWriteFileAtomically does: all or nothing, and on failure
// the file at `path` is as it was; "-" is standard output. Answers false with the reason
// in `error`.
bool zervtagWriteOutput(const QString& path, const QByteArray& bytes, QString& error);

// Writes to standard output or standard error; answers false when the write failed.
bool zervtagPrint(const QByteArray& text);
// "zervtag: message\n" on standard error, as zervtagConsoleText gives it; `more` is the
// program's own text (a usage hint), written after it as it is.
void zervtagPrintError(const QString& message, const QByteArray& more = QByteArray());
// One line of text for the console (no newline), with the file names in it as their own
// bytes, and every control character escaped (\n, \t, \u001b; a stray byte 0x80..0x9f
// of a name as \x9b): a name or a value from a file must not move the cursor, retitle
// the terminal or end the line.
QByteArray zervtagConsoleText(const QString& text);
