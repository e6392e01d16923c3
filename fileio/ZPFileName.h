// File names as the system has them, bytes, held in a QString without loss. Qt decodes
// names as UTF-8 and turns a byte that is not UTF-8 into U+FFFD, so a name such as
// "bad-\xff.zerv" could not be opened again. Here each such byte becomes a lone
// surrogate U+DC80..U+DCFF, which no decoded name holds, and encodes back to itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QString ZPDecodeFileName(const QByteArray& bytes);
QByteArray ZPEncodeFileName(const QString& name);

// `name` with the working folder before it when it is relative, so that it still names
// the same file after the folder changes (another process, a later session). "." parts
// go; ".." parts stay, since a link before one decides where it leads.
QString ZPAbsoluteFileName(const QString& name);

// The operands a command-line parser found in argv[1..argc-1], which Qt decoded with
// loss, as ZPDecodeFileName decodes the same arguments: matched to argv in order.
QStringList ZPFileNamesOfOperands(int argc, const char* const* argv, const QStringList& operands);
