// Whole-file reading and all-or-nothing writing. A failed write leaves the file on
// disk exactly as it was, and every error says which step failed. Paths are taken as
// ZPDecodeFileName gives them, so names that are not UTF-8 work too.
#pragma once

#include <QByteArray>
#include <QString>

// Files larger than this are refused instead of being read into memory.
constexpr qint64 ZPMaximumFileSize = 256 * 1024 * 1024;

// How long a file may be, and what to say when it is longer ("%1" is its length).
struct ZPFileSizeLimit {
    qint64 bytes = ZPMaximumFileSize;
    QString tooLong;
};
// The limit of a dialog tag file.
ZPFileSizeLimit ZPTagFileSizeLimit();

// Whether a pipe or a character device may be read as well as a regular file.
enum class ZPStreams {
    // Refused: opening one can block, and reading it may never end (the editor's files).
    Refused,
    // Read to its end, waiting for it, as a shell tool reads /dev/stdin or <(...).
    Read,
};

// Errors read as a continuation of the file's name: "path: cannot be read: ...".
// Reads what the file holds, never more than the limit; only regular files are read,
// unless `streams` says otherwise.
bool ZPReadWholeFile(const QString& path, QByteArray& out, QString* error,
                     const ZPFileSizeLimit& limit = ZPTagFileSizeLimit(),
                     ZPStreams streams = ZPStreams::Refused);

// Reads the open pipe, terminal or device `fd` to its end. Its length is known only at
// the end, so one that goes on past the limit is refused once it has ("%1" of the
// limit's message is then "more than" the limit).
bool ZPReadWholeStream(int fd, QByteArray& out, QString* error,
                       const ZPFileSizeLimit& limit = ZPTagFileSizeLimit());

// Who may read the file that a write makes.
enum class ZPFileAccess {
    // The old file's permission bits (see below); a new file's follow the umask.
    AsBefore,
    // 0600 whatever the umask or the old file (a user's unsaved work).
    OwnerOnly,
};

// Writes `data` to `path`. A regular file (or a link to one), or a path where nothing
// is yet, is replaced all at once: a temporary file beside it ("<name>.saving-<pid>-
// <random>.tmp"), every write checked, then a rename; such a file left by a save whose
// process is gone is removed. The new file keeps the old one's permission bits (not
// setuid, setgid or sticky) and, where the system allows, its owner and group. A pipe or
// a character device (a terminal, /dev/stdout, /dev/null) is written through, since that
// is where a user sends the bytes; anything else (a folder, a block device, a socket, a
// link that leads nowhere or in a loop) is refused and left alone.
bool ZPWriteFileAtomically(const QString& path, const QByteArray& data, QString* error,
                           ZPFileAccess access = ZPFileAccess::AsBefore);

// Programs that save ignore SIGXFSZ: a write beyond a file size limit then fails as a
// short write that is reported, instead of killing the program with its unsaved work.
void ZPIgnoreFileSizeLimitSignal();
