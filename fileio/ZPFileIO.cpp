#include "ZPFileIO.h"

#include "ZPFileName.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// `step` is the English text, marked for translation where it is written.
void fail(QString* error, const char* step, int err = 0) {
    if (!error)
        return;
    const QString said = QCoreApplication::translate("ZPFileIO", step);
    *error = err ? QCoreApplication::translate("ZPFileIO", "%1: %2")
                       .arg(said, QString::fromLocal8Bit(std::strerror(err)))
                 : said;
}

// A file descriptor closed when it goes out of scope, unless closed before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Answers the error of a failed close (the last chance to hear of a failed write).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Answers 0, or the error of the write that failed.
int writeAll(int fd, const QByteArray& data) {
    qint64 written = 0;
    while (written < data.size()) {
        const size_t chunk = size_t(std::min<qint64>(data.size() - written, 1 << 30));
        const ssize_t n = ::write(fd, data.constData() + written, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        written += n;
    }
    return 0;
}

// One read, again when a signal interrupted it; -1 (with the error said) on failure.
ssize_t readSome(int fd, char* into, size_t size, QString* error) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "cannot be read"), errno);
            return -1;
        }
    }
}

// Reads to the end of the file, appending to `data`. A stream is not read further once
// past the limit, so its whole length is never known.
bool readRest(int fd, QByteArray& data, const ZPFileSizeLimit& limit, QString* error,
              bool stream = false) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = readSome(fd, chunk, sizeof chunk, error);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (data.size() + n > limit.bytes) {
            if (error) {
                *error =
                    stream
                        ? limit.tooLong.arg(QCoreApplication::translate("ZPFileIO", "more than %1")
                                                .arg(limit.bytes))
                        : limit.tooLong.arg(data.size() + n);
            }
            return false;
        }
        data.append(chunk, qsizetype(n));
    }
}

bool isStream(const struct stat& st) {
    return S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode);
}

// Opened without O_NONBLOCK: a pipe's reader waits for its writer, as a user asked.
bool readStreamAt(const QByteArray& name, QByteArray& out, QString* error,
                  const ZPFileSizeLimit& limit) {
    Descriptor stream(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat st;
    if (!stream.isOpen() || ::fstat(stream.get(), &st) != 0) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "cannot be read"), errno);
        return false;
    }
    if (!isStream(st)) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "is not a regular file"));
        return false;
    }
    return ZPReadWholeStream(stream.get(), out, error, limit);
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The temporary file of a save says what it is and whose it is: "<name>.saving-<pid>-
// <random>.tmp". A save killed halfway leaves one behind, and the pid tells a later save
// whether the saver is gone.
const QByteArray kTemporaryInfix = ".saving-";
const QByteArray kTemporarySuffix = ".tmp";

QByteArray baseNameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The pid in the name of a temporary file of `base`, or 0 when `name` is not one.
pid_t saverOf(const QByteArray& name, const QByteArray& base) {
    const QByteArray prefix = base + kTemporaryInfix;
    if (!name.startsWith(prefix) || !name.endsWith(kTemporarySuffix))
        return 0;
    const QByteArray middle =
        name.mid(prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size());
    const qsizetype dash = middle.indexOf('-');
    if (dash <= 0 || dash == middle.size() - 1)
        return 0;
    for (const char c : middle.mid(dash + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return 0;
    }
    bool ok = false;
    const long pid = middle.left(dash).toLong(&ok);
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// Removes the temporary files of earlier saves of `target` whose process is gone. Only
// regular files are removed: anything else of that name is not ours.
void removeStaleTemporaryFiles(const QByteArray& target) {
    const QByteArray folder = folderOf(target);
    const QByteArray base = baseNameOf(target);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const pid_t saver = saverOf(name, base);
        if (saver > 0 && ::kill(saver, 0) != 0 && errno == ESRCH)
            stale << name;
    }
    ::closedir(dir);
    for (const QByteArray& name : stale) {
        const QByteArray path = folder + '/' + name;
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
}

// Replaces the regular file `target` (or makes it, when `old` is null) by renaming a
// finished temporary file beside it over it.
bool replaceFile(const QByteArray& target, const struct stat* old, const QByteArray& data,
                 ZPFileAccess access, QString* error) {
    // The folder would allow the rename, but a file its owner made read-only stays so.
    if (old && ::access(target.constData(), W_OK) != 0) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "The file cannot be written"), errno);
        return false;
    }
    removeStaleTemporaryFiles(target);
    const bool ownerOnly = access == ZPFileAccess::OwnerOnly;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + kTemporaryInfix + QByteArray::number(qint64(::getpid())) + '-' +
                    QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36) +
                    kTemporarySuffix;
        // 0666 less the umask, as any new file gets; a private file is never more than 0600,
        // not even for a moment.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    ownerOnly ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        fail(error,
             QT_TRANSLATE_NOOP("ZPFileIO", "Could not create a temporary file beside the file"),
             errno);
        return false;
    }
    Descriptor file(fd);
    const auto abandon = [&](const char* step, int err) {
        fail(error, step, err);
        if (file.isOpen())
            file.close();
        ::unlink(temporary.constData());
        return false;
    };
    if (ownerOnly) {
        // Whatever the umask: readable and writable by its owner, by no one else.
        if (::fchmod(fd, 0600) != 0)
            return abandon(QT_TRANSLATE_NOOP("ZPFileIO", "Could not make the new file private"),
                           errno);
    } else if (old) {
        // Only the superuser may give a file to someone else; a group the saver belongs to
        // may be kept by anyone. Otherwise the new file is the saver's, as any new file is.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), old->st_gid);
        }
        // The permission bits; setuid, setgid and sticky are not carried over to a file
        // that someone else may now own.
        if (::fchmod(fd, old->st_mode & 0777) != 0)
            return abandon(QT_TRANSLATE_NOOP(
                               "ZPFileIO", "Could not give the new file the old one's permissions"),
                           errno);
    }
    if (const int err = writeAll(fd, data))
        return abandon(QT_TRANSLATE_NOOP("ZPFileIO", "Could not write the data"), err);
    if (::fsync(fd) != 0)
        return abandon(QT_TRANSLATE_NOOP("ZPFileIO", "Could not write the data"), errno);
    if (const int err = file.close())
        return abandon(QT_TRANSLATE_NOOP("ZPFileIO", "Could not write the data"), err);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return abandon(
            QT_TRANSLATE_NOOP("ZPFileIO", "Could not finish writing and replace the file"), errno);
    // The rename is kept by the folder: make it last too. A failure here changes nothing
    // on disk that the rename has not already done, so it is not reported.
    const Descriptor folder(::open(folderOf(target).constData(), O_RDONLY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
    return true;
}

// Writes into an existing pipe or character device, as a shell redirection would.
bool writeThrough(const QByteArray& target, const struct stat& st, const QByteArray& data,
                  QString* error) {
    // A pipe is opened without waiting: with no program reading it, opening would block
    // until one comes, which might be never.
    const bool pipe = S_ISFIFO(st.st_mode);
    Descriptor file(
        ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (pipe ? O_NONBLOCK : 0)));
    if (!file.isOpen()) {
        if (pipe && errno == ENXIO)
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "No program is reading from the pipe"));
        else
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not open the file for writing"),
                 errno);
        return false;
    }
    if (pipe) {
        const int flags = ::fcntl(file.get(), F_GETFL);
        if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not open the file for writing"),
                 errno);
            return false;
        }
    }
    int err = writeAll(file.get(), data);
    if (const int closeErr = file.close(); !err)
        err = closeErr;
    if (err) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not write the data"), err);
        return false;
    }
    return true;
}

} // namespace

ZPFileSizeLimit ZPTagFileSizeLimit() {
    return {ZPMaximumFileSize,
            QCoreApplication::translate("ZPFileIO",
                                        "The file is %1 bytes long, more than a dialog tag file "
                                        "can be.")};
}

bool ZPReadWholeStream(int fd, QByteArray& out, QString* error, const ZPFileSizeLimit& limit) {
    QByteArray data;
    if (!readRest(fd, data, limit, error, true))
        return false;
    out = std::move(data);
    return true;
}

bool ZPReadWholeFile(const QString& path, QByteArray& out, QString* error,
                     const ZPFileSizeLimit& limit, ZPStreams streams) {
    const QByteArray name = ZPEncodeFileName(path);
    struct stat st;
    // Looked at before it is opened: opening a pipe or a device can block or act on it.
    if (::stat(name.constData(), &st) != 0) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "cannot be read"), errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "is a folder, not a file"));
        return false;
    }
    if (streams == ZPStreams::Read && isStream(st))
        return readStreamAt(name, out, error, limit);
    if (!S_ISREG(st.st_mode)) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "is not a regular file"));
        return false;
    }
    Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.isOpen() || ::fstat(file.get(), &st) != 0) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "cannot be read"), errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "is not a regular file"));
        return false;
    }
    if (st.st_size > limit.bytes) {
        if (error)
            *error = limit.tooLong.arg(qint64(st.st_size));
        return false;
    }
    // Exactly what the file says it holds; then whatever more there is, in chunks: files
    // whose length is not known in advance (those in /proc say 0), or one that grows
    // while it is read.
    QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
    qint64 have = 0;
    while (have < data.size()) {
        const ssize_t n =
            readSome(file.get(), data.data() + have, size_t(data.size() - have), error);
        if (n < 0)
            return false;
        if (n == 0)
            break; // it got shorter
        have += n;
    }
    data.truncate(qsizetype(have));
    if (!readRest(file.get(), data, limit, error))
        return false;
    out = std::move(data);
    return true;
}

bool ZPWriteFileAtomically(const QString& path, const QByteArray& data, QString* error,
                           ZPFileAccess access) {
    const QByteArray name = ZPEncodeFileName(path);
    struct stat link;
    if (::lstat(name.constData(), &link) != 0) {
        if (errno != ENOENT) {
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not look at the file"), errno);
            return false;
        }
        return replaceFile(name, nullptr, data, access, error);
    }
    struct stat target;
    if (::stat(name.constData(), &target) != 0) {
        if (errno == ELOOP)
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO",
                                          "The path is a link that leads round in a loop; it is "
                                          "left as it is"));
        else if (errno == ENOENT)
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO",
                                          "The path is a link to a file that does not exist; it is "
                                          "left as it is"));
        else
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not look at the file"), errno);
        return false;
    }
    if (S_ISREG(target.st_mode)) {
        if (!S_ISLNK(link.st_mode))
            return replaceFile(name, &target, data, access, error);
        // Through a link: the file it leads to is replaced, and the link stays.
        char* resolved = ::realpath(name.constData(), nullptr);
        if (!resolved) {
            fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "Could not look at the file"), errno);
            return false;
        }
        const QByteArray real(resolved);
        std::free(resolved);
        return replaceFile(real, &target, data, access, error);
    }
    if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode))
        return writeThrough(name, target, data, error);
    if (S_ISDIR(target.st_mode))
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO", "The path is a folder, not a file"));
    else
        fail(error, QT_TRANSLATE_NOOP("ZPFileIO",
                                      "The path is a device or a socket, not a file; it is left as "
                                      "it is"));
    return false;
}

void ZPIgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
