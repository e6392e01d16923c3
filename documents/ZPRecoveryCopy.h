// One recovery copy of unsaved work, as the autosave writes it and a later session reads
// it: the document's bytes, the file they are unsaved changes of (an absolute name, so
// that the copy means the same file from any working folder), and that file's stamp as
// the changes started from it, so that a change made to the file since can be told.
#pragma once

#include "ZPFileStamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct ZPRecoveryCopy {
    QString path;          // the copy itself
    QString fileName;      // the file whose unsaved changes it holds; empty: never saved
    QDateTime saved;       // when it was written
    ZPFileStamp fileStamp; // the file the changes were made to
    // The file on disk is no longer what the changes were made to (another program wrote
    // it, or an older version was restored), as of when the copy was read.
    bool fileChanged = false;
};

// The text of a copy of `contents`, unsaved changes of `fileName` (which must be absolute
// or empty) made to the file `stamp` describes.
QByteArray ZPRecoveryCopyText(const QString& fileName, const ZPFileStamp& stamp,
                              const QByteArray& contents);

// Reads a copy written by ZPRecoveryCopyText(), and looks whether its file changed since;
// false for anything else. A name that is not absolute (a copy of an older editor) could
// name any file, so such a copy is recovered as a document that was never saved.
bool ZPReadRecoveryCopy(const QString& path, ZPRecoveryCopy& copy, QByteArray* contents);
