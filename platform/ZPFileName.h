// File names as the system has them, bytes, held in a QString without loss. Qt decodes
// names as UTF-8 and turns a byte that is not UTF-8 into U+FFFD, so a name such as
// "bad-\xff.zerv" could not be opened again. Here each such byte becomes a lone
// surrogate U+DC80..U+DCFF, which no decoded name holds, and encodes back to itself.
#pragma once

#include <QByteArray>
#include <QString>

QString ZPDecodeFileName(const QByteArray& bytes);
QByteArray ZPEncodeFileName(const QString& name);
