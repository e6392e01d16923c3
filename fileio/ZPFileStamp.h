// What a file held when a document last read or wrote it, so that a change made by
// another program can be told from our own saves. The contents are compared by their
// digest: a file rewritten within the same clock tick with the same length still shows
// as changed, and one that was only touched does not. The digest tells changes apart,
// not forgeries.
#pragma once

#include <QByteArray>
#include <QString>

struct ZPFileStamp {
    bool exists = false;
    QByteArray digest; // of the contents; empty when they could not be read

    static ZPFileStamp ofContents(const QByteArray& contents);
    // The file as it is now on disk: missing, unreadable, or its contents.
    static ZPFileStamp ofFile(const QString& path);

    bool operator==(const ZPFileStamp& o) const { return exists == o.exists && digest == o.digest; }
    bool operator!=(const ZPFileStamp& o) const { return !(*this == o); }
};
