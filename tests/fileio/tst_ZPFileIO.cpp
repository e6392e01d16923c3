// Reading and writing whole files: names that are not UTF-8, reading what a file holds,
// what a save does to each kind of target, the permission bits it keeps, a save beyond a
// file size limit that fails instead of killing the program, and the temporary files
// that killed saves leave.
#include "ZPFileIO.h"
#include "ZPFileName.h"
#include "ZPFileStamp.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Set when building with address sanitizing, as GCC announces it through __SANITIZE_ADDRESS__.
#define ZP_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces address sanitizing through __has_feature instead; either way,
// aSmallReadNeedsLittleMemory skips its test.
#define ZP_UNDER_SANITIZER 1
#endif
#endif

namespace {

// Files are made and looked at through the system's own calls, with byte names, so the
// test does not lean on the code it tests.
bool writeBytes(const QByteArray& name, const QByteArray& bytes, mode_t mode = 0644) {
    // O_TRUNC drops any old contents; the mode applies only when the file is created, and then
    // minus the process umask.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return false;
    // Counts as written only if a single write call takes the whole buffer; the close result is
    // also checked, so a failed close reports false.
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

QByteArray readBytes(const QByteArray& name) {
    // O_NONBLOCK keeps opening a named pipe that has no writer from waiting forever; a failed open
    // returns a marker text, so comparisons fail and show it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return QByteArray("(cannot open)");
    QByteArray out;
    char buffer[4096];
    ssize_t n;
    // Stops at end of file (0) or on any error (-1), such as an empty non-blocking pipe, keeping
    // whatever bytes were read before.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

// What the path names, without following a link: 'f' file, 'l' link, 'p' pipe, 'd'
// folder, 'c' character device, '-' nothing.
char kindOf(const QByteArray& name) {
    // lstat describes the path itself, not a link's destination; a dangling link still counts as
    // 'l', and sockets or block devices give '?'.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return '-';
    if (S_ISLNK(st.st_mode))
        return 'l';
    if (S_ISFIFO(st.st_mode))
        return 'p';
    if (S_ISDIR(st.st_mode))
        return 'd';
    if (S_ISCHR(st.st_mode))
        return 'c';
    return S_ISREG(st.st_mode) ? 'f' : '?';
}

// Reads the raw byte names, skipping "." and "..", and sorts them so comparisons do not depend on
// directory order; gives an empty list if the folder cannot be opened.
QList<QByteArray> entriesOf(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    // After sorting, an entry named "target.saving-…" comes after "target", as
    // aFileSizeLimitFailsTheSave relies on.
    std::sort(names.begin(), names.end());
    return names;
}

// Unlike kindOf, stat follows links. The mask 07777 keeps the setuid, setgid and sticky bits along
// with the permissions; 0 means stat failed.
mode_t modeOf(const QByteArray& name) {
    struct stat st;
    return ::stat(name.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Runs `body` in a child process and answers how it ended: its exit status, or minus
// the signal that killed it.
pid_t lastChild = 0;

// The child calls _exit with the body's result, so it skips atexit handlers and stdio flushing.
// The parent waits for it and maps the outcome: exit status 0..255, or minus the signal number
// when killed, e.g. -SIGXFSZ. -1000 marks a failed fork or wait and cannot collide with either.
// lastChild is set on every call, even to -1 when fork fails.
template <typename Body> int inChild(Body body) {
    const pid_t pid = ::fork();
    lastChild = pid;
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1000;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

// Each slot and data row runs in its own temporary folder, created by init and emptied by cleanup.
class tst_ZPFileIO : public QObject {
    Q_OBJECT
private slots:
    // A fresh folder for each test and row.
    void init() {
        // init runs before every data row as well, so rows never see each other's files.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() {
        // Qt cannot name what is not UTF-8, so it could not remove such files itself.
        for (const QByteArray& name : entriesOf(folder())) {
            const QByteArray full = folder() + '/' + name;
            if (::unlink(full.constData()) != 0)
                ::rmdir(full.constData());
        }
        // Resetting destroys the QTemporaryDir, which then removes the now-empty folder.
        dir.reset();
    }

    // Every row must survive a decode and encode round trip byte for byte; plain text rows must
    // also decode to the expected string.
    void fileNamesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("decoded"); // where it is plain text
        QTest::newRow("ASCII") << QByteArray("dialog.zerv") << QStringLiteral("dialog.zerv");
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                             "e.zerv")
                               << QStringLiteral("Größe.zerv");
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("Latin-1 byte") << QByteArray("bad-\xff.zerv") << QString();
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << QString();
        QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << QString();
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString();
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString();
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString();
    }
    // A null expected string means the bytes are not plain UTF-8, so only the round trip is
    // checked.
    void fileNamesKeepTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        const QString name = ZPDecodeFileName(bytes);
        if (!decoded.isNull())
            QCOMPARE(name, decoded);
        QCOMPARE(ZPEncodeFileName(name), bytes);
    }

    // argv holds the raw arguments, with "editor" standing as the program name, and operands holds
    // what Qt's parser would give; the expected names are raw bytes.
    void operandsKeepTheirBytes_data() {
        QTest::addColumn<QByteArrayList>("argv");
        QTest::addColumn<QStringList>("operands"); // as Qt's parser gives them
        QTest::addColumn<QByteArrayList>("names"); // the expected names' bytes
        QTest::newRow("plain") << QByteArrayList{"editor", "a.zerv", "b.zrv2"}
                               << QStringList{"a.zerv", "b.zrv2"}
                               << QByteArrayList{"a.zerv", "b.zrv2"};
        QTest::newRow("not UTF-8, after an option")
            << QByteArrayList{"editor", "--flag", "bad-\xff", "x\xfe"}
            << QStringList{QString::fromLocal8Bit("bad-\xff"), QString::fromLocal8Bit("x\xfe")}
            << QByteArrayList{"bad-\xff", "x\xfe"};
        // Two arguments that Qt decodes alike stay apart.
        QTest::newRow("alike once decoded")
            << QByteArrayList{"editor", "n\xff", "n\xfe"}
            << QStringList{QString::fromLocal8Bit("n\xff"), QString::fromLocal8Bit("n\xfe")}
            << QByteArrayList{"n\xff", "n\xfe"};
    }
    void operandsKeepTheirBytes() {
        QFETCH(QByteArrayList, argv);
        QFETCH(QStringList, operands);
        QFETCH(QByteArrayList, names);
        // The pointers point into the QByteArrays of argv, which stay alive for the whole call.
        std::vector<const char*> pointers;
        for (const QByteArray& a : argv)
            pointers.push_back(a.constData());
        // The count includes the program name, as a real argc would.
        const QStringList got =
            ZPFileNamesOfOperands(int(pointers.size()), pointers.data(), operands);
        QByteArrayList bytes;
        for (const QString& name : got)
            bytes << ZPEncodeFileName(name);
        // Comparing encoded bytes, not strings, checks that each name still maps back to its
        // argument's exact bytes.
        QCOMPARE(bytes, names);
    }

    // A name that is not UTF-8 is reached through its decoded form for both reading and atomic
    // writing.
    void aNameThatIsNotUtf8IsReadAndWritten() {
        const QByteArray name = folder() + "/bad-\xff.zerv";
        QVERIFY(writeBytes(name, "old"));
        const QString path = ZPDecodeFileName(name);
        QByteArray read;
        QString error;
        QVERIFY2(ZPReadWholeFile(path, read, &error), qPrintable(error));
        QCOMPARE(read, QByteArray("old"));
        QVERIFY2(ZPWriteFileAtomically(path, "new", &error), qPrintable(error));
        QCOMPARE(readBytes(name), QByteArray("new"));
        // Afterwards the folder holds only the original byte name: no temporary file is left and
        // no second, differently encoded name was created.
        QCOMPARE(entriesOf(folder()), QList<QByteArray>{"bad-\xff.zerv"});
    }

    // An absolute name is used as it stands; a null contents column means the file is not written
    // and is only checked to contain "Name:".
    void readsWhatTheFileHolds_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("contents"); // null: only not empty
        QTest::newRow("small") << QByteArray("small") << QByteArray(224, 'x');
        QTest::newRow("empty") << QByteArray("empty") << QByteArray("");
        QTest::newRow("larger than a read chunk")
            << QByteArray("large") << QByteArray(200 * 1024 + 3, 'y');
        // A regular file that says it is 0 bytes long.
        QTest::newRow("length not known in advance")
            << QByteArray("/proc/self/status") << QByteArray();
    }
    void readsWhatTheFileHolds() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, contents);
        // Relative names are placed in the test's folder; the /proc row reads a file the system
        // provides.
        const QByteArray full = name.startsWith('/') ? name : folder() + '/' + name;
        if (!contents.isNull())
            QVERIFY(writeBytes(full, contents));
        QByteArray read;
        QString error;
        QVERIFY2(ZPReadWholeFile(QString::fromUtf8(full), read, &error), qPrintable(error));
        if (contents.isNull())
            QVERIFY(read.contains("Name:"));
        else
            QCOMPARE(read, contents);
    }

    // Runs the read in a child process, so the address-space limit set there never touches the
    // test process.
    void aSmallReadNeedsLittleMemory() {
        // Under an address-space limit 200 MiB above what the process uses, a 224-byte
        // file is read; asking for the whole size cap up front would fail.
#ifdef ZP_UNDER_SANITIZER
        QSKIP("sanitizers reserve more address space than any limit leaves");
#else
        const QByteArray name = folder() + "/small";
        QVERIFY(writeBytes(name, QByteArray(224, 'x')));
        const int status = inChild([&] {
            // VmSize in /proc/self/status reads like "VmSize:   123456 kB"; the first token after
            // the colon is in KiB, and shifting left by 10 gives bytes.
            QByteArray status = readBytes("/proc/self/status");
            const qsizetype at = status.indexOf("VmSize:");
            const rlim_t used =
                rlim_t(status.mid(at + 7).trimmed().split(' ').value(0).toLongLong()) << 10;
            // The soft and hard limits are both set to current use plus 200 MiB (200 << 20 bytes).
            const rlimit limit{used + (200 << 20), used + (200 << 20)};
            // Status 2 marks a failed setup, kept apart from 1, a failed or short read, and 3, an
            // exception such as a failed allocation.
            if (at < 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                return 2;
            QByteArray read;
            try {
                return ZPReadWholeFile(QString::fromUtf8(name), read, nullptr) && read.size() == 224
                           ? 0
                           : 1;
            } catch (...) {
                return 3;
            }
        });
        QCOMPARE(status, 0);
#endif
    }

    // Each kind names what sits at the path: a folder, a named pipe, a character device, nothing,
    // or an 11-byte file read under a 10-byte cap.
    void readRefusals_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("folder") << QByteArray("d") << "is a folder, not a file";
        // Opening a pipe with no writer would wait forever.
        QTest::newRow("pipe") << QByteArray("p") << "is not a regular file";
        QTest::newRow("device") << QByteArray("c") << "is not a regular file";
        QTest::newRow("nothing") << QByteArray("-") << "cannot be read: No such file or directory";
        QTest::newRow("longer than the limit")
            << QByteArray("f") << "The file is 11 bytes long, more than the 10 allowed.";
    }
    // The cap's message fills %1 with the size, so the 11-byte "0123456789a" yields "The file is
    // 11 bytes long, more than the 10 allowed.".
    void readRefusals() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, error);
        QByteArray name = folder() + "/target";
        if (kind == "d")
            QVERIFY(::mkdir(name.constData(), 0755) == 0);
        else if (kind == "p")
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        else if (kind == "c")
            name = "/dev/null";
        else if (kind == "f")
            QVERIFY(writeBytes(name, "0123456789a"));
        // A refused read must leave the output buffer exactly as it was.
        QByteArray read = "untouched";
        QString got;
        const ZPFileSizeLimit limit{10, QStringLiteral("The file is %1 bytes long, more than the "
                                                       "10 allowed.")};
        QVERIFY(!ZPReadWholeFile(QString::fromUtf8(name), read, &got, limit));
        QCOMPARE(got, error);
        QCOMPARE(read, QByteArray("untouched"));
    }

    // A shell tool reads a pipe or a device to its end, waiting for it, under the same cap.
    void readsStreams_data() {
        QTest::addColumn<QByteArray>("device"); // empty: a named pipe
        QTest::addColumn<QByteArray>("sent");   // down the pipe
        QTest::addColumn<QByteArray>("read");   // null: refused with `error`
        QTest::addColumn<QString>("error");
        // A stream's length is not known in advance, so %1 receives "more than 10" in place of a
        // byte count.
        const QString tooLong = QStringLiteral("The file is more than 10 bytes long, more than the "
                                               "10 allowed.");
        QTest::newRow("named pipe")
            << QByteArray() << QByteArray("0123456789") << QByteArray("0123456789") << QString();
        QTest::newRow("named pipe past the limit")
            << QByteArray() << QByteArray("0123456789a") << QByteArray() << tooLong;
        QTest::newRow("device at its end")
            << QByteArray("/dev/null") << QByteArray() << QByteArray("") << QString();
        QTest::newRow("device that never ends")
            << QByteArray("/dev/zero") << QByteArray() << QByteArray() << tooLong;
    }
    void readsStreams() {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, read);
        QFETCH(QString, error);
        QByteArray name = device;
        pid_t writer = -1;
        if (device.isEmpty()) {
            name = folder() + "/pipe";
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
            // The writer child blocks in open until the read below opens the pipe's other end,
            // then writes and exits, which ends the stream for the reader.
            writer = ::fork();
            QVERIFY(writer >= 0);
            if (writer == 0) {
                const int fd = ::open(name.constData(), O_WRONLY);
                ::_exit(fd >= 0 && ::write(fd, sent.constData(), size_t(sent.size())) ? 0 : 1);
            }
        }
        const ZPFileSizeLimit limit{10, QStringLiteral("The file is %1 bytes long, more than the "
                                                       "10 allowed.")};
        QByteArray got = "untouched";
        QString message;
        const bool ok =
            ZPReadWholeFile(QString::fromUtf8(name), got, &message, limit, ZPStreams::Read);
        // The writer is reaped after the read so it does not linger as a zombie.
        if (writer > 0)
            ::waitpid(writer, nullptr, 0);
        QCOMPARE(message, error);
        // A null expected read means the read is refused; "named pipe past the limit" sends 11
        // bytes and "device that never ends" reads from /dev/zero, so both exceed 10.
        QCOMPARE(ok, !read.isNull());
        QCOMPARE(got, read.isNull() ? QByteArray("untouched") : read);
    }

    // Each target is made in a fresh folder as `target`; a link's destination is `dest`.
    void writeTargets_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("error");
        QTest::addColumn<char>("kindAfter");
        QTest::newRow("nothing yet") << QByteArray("-") << true << QString() << 'f';
        QTest::newRow("regular file") << QByteArray("f") << true << QString() << 'f';
        QTest::newRow("link to a file: the file is replaced, the link stays")
            << QByteArray("l") << true << QString() << 'l';
        QTest::newRow("pipe with a reader: written through")
            << QByteArray("p+") << true << QString() << 'p';
        QTest::newRow("pipe without a reader")
            << QByteArray("p") << false << "No program is reading from the pipe" << 'p';
        QTest::newRow("link that leads nowhere")
            << QByteArray("l-") << false
            << "The path is a link to a file that does not exist; it is left as it is" << 'l';
        QTest::newRow("link in a loop")
            << QByteArray("lo") << false
            << "The path is a link that leads round in a loop; it is left as it is" << 'l';
        QTest::newRow("folder") << QByteArray("d") << false << "The path is a folder, not a file"
                                << 'd';
    }
    void writeTargets() {
        QFETCH(QByteArray, kind);
        QFETCH(bool, written);
        QFETCH(QString, error);
        QFETCH(char, kindAfter);
        const QByteArray here = folder();
        const QByteArray target = here + "/target", dest = here + "/dest";
        int reader = -1;
        if (kind == "f") {
            QVERIFY(writeBytes(target, "old"));
        } else if (kind == "l") {
            QVERIFY(writeBytes(dest, "old"));
            // The link text "dest" is relative, so it resolves inside the same folder.
            QVERIFY(::symlink("dest", target.constData()) == 0);
        } else if (kind == "l-") {
            QVERIFY(::symlink("dest", target.constData()) == 0);
        } else if (kind == "lo") {
            // A link that names itself can never resolve, forming the loop.
            QVERIFY(::symlink("target", target.constData()) == 0);
        } else if (kind.startsWith('p')) {
            QVERIFY(::mkfifo(target.constData(), 0644) == 0);
            if (kind == "p+")
                QVERIFY((reader = ::open(target.constData(), O_RDONLY | O_NONBLOCK)) >= 0);
        } else if (kind == "d") {
            QVERIFY(::mkdir(target.constData(), 0755) == 0);
        }
        // Snapshot of the folder's entries, compared after the save to prove that nothing was
        // added or left behind.
        const QList<QByteArray> before = entriesOf(here);

        QString got;
        QCOMPARE(ZPWriteFileAtomically(QString::fromUtf8(target), "new", &got), written);
        QCOMPARE(got, error);
        QCOMPARE(kindOf(target), kindAfter);
        if (reader >= 0) {
            char buffer[16] = {};
            // The buffer is zeroed and larger than the 3 bytes "new", so QByteArray(buffer) stops
            // at the first NUL.
            QCOMPARE(::read(reader, buffer, sizeof buffer), ssize_t(3));
            QCOMPARE(QByteArray(buffer), QByteArray("new"));
            ::close(reader);
        } else if (written) {
            QCOMPARE(readBytes(target), QByteArray("new"));
        }
        // No temporary file is left behind, and a refusal makes nothing.
        QList<QByteArray> expected = before;
        // Only the "nothing yet" row gains an entry: the newly created target.
        if (kind == "-")
            expected = {"target"};
        QCOMPARE(entriesOf(here), expected);
        // A save into a dangling link must not create the file the link points to.
        if (kind == "l-")
            QCOMPARE(kindOf(dest), '-');
    }

    void writingToDevices() {
        QString error;
        QVERIFY2(ZPWriteFileAtomically(QStringLiteral("/dev/null"), "bytes", &error),
                 qPrintable(error));
        // Writing to /dev/null succeeds, and the device stays a character device instead of being
        // replaced by a file.
        QCOMPARE(kindOf("/dev/null"), 'c');
        if (kindOf("/dev/full") != 'c')
            QSKIP("no /dev/full here");
        // /dev/full refuses every write with ENOSPC, which the save must report; the device node
        // also stays as it was.
        QVERIFY(!ZPWriteFileAtomically(QStringLiteral("/dev/full"), "bytes", &error));
        QCOMPARE(error, QString("Could not write the data: No space left on device"));
        QCOMPARE(kindOf("/dev/full"), 'c');
    }

    // Ordinary permission bits survive a save, while setuid and setgid are cleared; e.g. 04755
    // becomes 0755.
    void saveKeepsPermissionBits_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("0640") << 0640 << 0640;
        QTest::newRow("0755") << 0755 << 0755;
        QTest::newRow("0600") << 0600 << 0600;
        QTest::newRow("setuid dropped") << 04755 << 0755;
        QTest::newRow("setgid dropped") << 02775 << 0775;
    }
    void saveKeepsPermissionBits() {
        QFETCH(int, before);
        QFETCH(int, after);
        const QByteArray name = folder() + "/target";
        QVERIFY(writeBytes(name, "old"));
        QVERIFY(::chmod(name.constData(), mode_t(before)) == 0);
        QString error;
        QVERIFY2(ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error), qPrintable(error));
        QCOMPARE(int(modeOf(name)), after);
    }

    void aNewFileFollowsTheUmask() {
        // A file created with 0666 under umask 027 gets 0666 & ~027 = 0640.
        const mode_t previous = ::umask(027);
        const QByteArray name = folder() + "/new";
        QString error;
        const bool ok = ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error);
        ::umask(previous);
        // The umask is restored before the check, since a failing QVERIFY returns early and would
        // otherwise leave it changed for later tests.
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(int(modeOf(name)), 0640);
    }

    // A 0 in before means no file exists yet; each row passes a different umask.
    void aPrivateFileIsTheOwnersOnly_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before"); // 0: no file yet
        QTest::newRow("new, umask 022") << 022 << 0;
        QTest::newRow("new, umask 000") << 0 << 0;
        QTest::newRow("new, umask 277") << 0277 << 0;
        QTest::newRow("replacing 0644") << 022 << 0644;
    }
    void aPrivateFileIsTheOwnersOnly() {
        QFETCH(int, mask);
        QFETCH(int, before);
        const QByteArray name = folder() + "/private";
        if (before)
            QVERIFY(writeBytes(name, "old", mode_t(before)));
        const mode_t previous = ::umask(mode_t(mask));
        QString error;
        const bool ok =
            ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error, ZPFileAccess::OwnerOnly);
        ::umask(previous);
        QVERIFY2(ok, qPrintable(error));
        // OwnerOnly gives 0600 whatever the umask, even 0277, which on a 0666 creation would leave
        // only 0400, and when replacing a 0644 file.
        QCOMPARE(int(modeOf(name)), 0600);
        QCOMPARE(readBytes(name), QByteArray("new"));
    }

    void aReadOnlyFileIsNotReplaced() {
        // The folder would let anyone replace it; its mode says no. Root may write anything,
        // so the save runs as nobody.
        const QByteArray name = folder() + "/target";
        QVERIFY(writeBytes(name, "old"));
        QVERIFY(::chmod(name.constData(), 0444) == 0);
        // The folder allows anyone to create and rename entries, so only the file's own 0444 mode
        // can stop the save.
        QVERIFY(::chmod(folder().constData(), 0777) == 0);
        const int ended = inChild([&] {
            // Under root, the child switches to group and user 65534 first; 2 marks that the
            // switch failed.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return 2;
            QString error;
            const bool saved = ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error);
            return !saved && error == "The file cannot be written: Permission denied" ? 0 : 1;
        });
        QCOMPARE(ended, 0);
        QCOMPARE(readBytes(name), QByteArray("old"));
        // A refused save must also leave no temporary file in the folder.
        QCOMPARE(entriesOf(folder()), QList<QByteArray>{"target"});
    }

    void aHardLinkKeepsTheOldContents() {
        const QByteArray name = folder() + "/target";
        const QByteArray other = folder() + "/other";
        QVERIFY(writeBytes(name, "old"));
        // other becomes a second name for the same file; after the save, target names new contents
        // while other keeps the old ones.
        QVERIFY(::link(name.constData(), other.constData()) == 0);
        QString error;
        QVERIFY(ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error));
        QCOMPARE(readBytes(name), QByteArray("new"));
        QCOMPARE(readBytes(other), QByteArray("old"));
    }

    void aFileSizeLimitFailsTheSave_data() {
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<int>("status");
        // Without the signal ignored, the limit kills the process (the fault); ignored, the
        // save fails, says so and leaves the file as it was.
        QTest::newRow("default action") << false << -SIGXFSZ;
        QTest::newRow("ignored") << true << 0;
    }
    void aFileSizeLimitFailsTheSave() {
        QFETCH(bool, ignored);
        QFETCH(int, status);
        const QByteArray name = folder() + "/target";
        QVERIFY(writeBytes(name, "old"));
        const int ended = inChild([&] {
            // The disposition is reset to default first, because an ignored signal would otherwise
            // carry into the child from the test process.
            std::signal(SIGXFSZ, SIG_DFL);
            if (ignored)
                ZPIgnoreFileSizeLimitSignal();
            // With a 100-byte file size limit, the 4096-byte save must go past it.
            const rlimit limit{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            QString error;
            const bool saved =
                ZPWriteFileAtomically(QString::fromUtf8(name), QByteArray(4096, 'n'), &error);
            return !saved && error == "Could not write the data: File too large" ? 0 : 1;
        });
        QCOMPARE(ended, status);
        // In both rows the target keeps "old", whether the process was killed or the save failed.
        QCOMPARE(readBytes(name), QByteArray("old"));
        if (!ignored) {
            // The killed save left its temporary file, named for what it is; the next save
            // of the file removes it.
            const QList<QByteArray> left = entriesOf(folder());
            // Sorted, the entries are "target" and then the leftover file, which makes the
            // leftover left[1].
            QCOMPARE(left.size(), 2);
            QVERIFY2(QRegularExpression(QStringLiteral("^target\\.saving-[0-9]+-[0-9a-z]+\\.tmp$"))
                         .match(QString::fromUtf8(left[1]))
                         .hasMatch(),
                     left[1].constData());
            QString error;
            // The killed child is gone by now, so this save treats its temporary file as stale and
            // removes it.
            QVERIFY2(ZPWriteFileAtomically(QString::fromUtf8(name), "new", &error),
                     qPrintable(error));
        }
        QCOMPARE(entriesOf(folder()), QList<QByteArray>{"target"});
    }

    void staleTemporaryFiles_data() {
        // "%self" stands for the test's own pid, a process that is still running.
        QTest::addColumn<QByteArray>("entry"); // "%dead" stands for a pid whose process is gone
        QTest::addColumn<char>("kind");        // 'f' file, 'l' link to a file, 'd' folder
        QTest::addColumn<bool>("kept");
        QTest::newRow("a save's whose process is gone")
            << QByteArray("target.saving-%dead-k3x9.tmp") << 'f' << false;
        QTest::newRow("a running save's")
            << QByteArray("target.saving-%self-k3x9.tmp") << 'f' << true;
        QTest::newRow("another file's") << QByteArray("other.saving-%dead-k3x9.tmp") << 'f' << true;
        QTest::newRow("a name of the user's")
            << QByteArray("target.saving-notes.tmp") << 'f' << true;
        QTest::newRow("not a number") << QByteArray("target.saving-1x-k3x9.tmp") << 'f' << true;
        QTest::newRow("a link named like ours")
            << QByteArray("target.saving-%dead-k3x9.tmp") << 'l' << true;
        QTest::newRow("a folder named like ours")
            << QByteArray("target.saving-%dead-k3x9.tmp") << 'd' << true;
    }
    void staleTemporaryFiles() {
        QFETCH(QByteArray, entry);
        QFETCH(char, kind);
        QFETCH(bool, kept);
        // The child exits at once and is reaped by inChild, so lastChild names a process that no
        // longer exists.
        const int dead = inChild([] { return 0; }); // reaped: its pid names no process
        QCOMPARE(dead, 0);
        // Both placeholders are replaced with decimal pids, giving names such as
        // target.saving-<pid>-k3x9.tmp.
        entry.replace("%dead", QByteArray::number(lastChild));
        entry.replace("%self", QByteArray::number(qint64(::getpid())));
        const QByteArray here = folder();
        const QByteArray path = here + '/' + entry, aside = here + "/aside";
        QVERIFY(writeBytes(here + "/target", "old"));
        if (kind == 'f') {
            QVERIFY(writeBytes(path, "left"));
        } else if (kind == 'l') {
            QVERIFY(writeBytes(aside, "the user's"));
            QVERIFY(::symlink("aside", path.constData()) == 0);
        } else {
            QVERIFY(::mkdir(path.constData(), 0755) == 0);
        }
        QString error;
        QVERIFY2(ZPWriteFileAtomically(QString::fromUtf8(here + "/target"), "new", &error),
                 qPrintable(error));
        // Only a regular file named for this target, with the pid of a process that is gone, is
        // removed; links, folders, other files' names and names without a number stay.
        QCOMPARE(kindOf(path), kept ? kind : '-');
        // Removal must not reach through a link: the user's file it points to keeps its contents.
        if (kind == 'l')
            QCOMPARE(readBytes(aside), QByteArray("the user's"));
    }

    void stampsTellContentsApart() {
        const QByteArray name = folder() + "/target";
        const QString path = QString::fromUtf8(name);
        QVERIFY(writeBytes(name, "one"));
        // A stamp built from bytes must equal the stamp of a file holding those bytes.
        const ZPFileStamp one = ZPFileStamp::ofContents("one");
        QCOMPARE(ZPFileStamp::ofFile(path), one);
        // Same length, same second: still another file.
        QVERIFY(writeBytes(name, "two"));
        // "two" has the length of "one" and may be written within the same second, so the stamps
        // can differ only by contents.
        QVERIFY(ZPFileStamp::ofFile(path) != one);
        QVERIFY(::unlink(name.constData()) == 0);
        QVERIFY(!ZPFileStamp::ofFile(path).exists);
        QVERIFY(::mkdir(name.constData(), 0755) == 0);
        // A folder gives a stamp that exists but carries an empty digest.
        QCOMPARE(ZPFileStamp::ofFile(path), (ZPFileStamp{true, QByteArray()}));
    }

    // A stamp is kept in recovery copies and compared in a later session: the same
    // contents give the same digest in every process.
    void stampsAreTheSameInEverySession_data() {
        // Fixed expected digests show that the value is the same in every process; the
        // swapped-words row shows that byte order changes the digest.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("digest"); // in hex
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("0000000000000000ea2eaba4f166a09c24a4c9a45d466a41");
        QTest::newRow("less than a word")
            << QByteArray("one") << QByteArray("0300000000000000518326f53cdd54a363a7efa00130b410");
        QTest::newRow("a word and a tail")
            << QByteArray("0123456789")
            << QByteArray("0a00000000000000b5ed0bd6a0cebd9b2f8f23a0fa04af0b");
        QTest::newRow("two words")
            << QByteArray("ABCDEFGHabcdefgh")
            << QByteArray("1000000000000000fe31291994f233f6ae7c829d9d103cb9");
        QTest::newRow("the words swapped")
            << QByteArray("abcdefghABCDEFGH")
            << QByteArray("1000000000000000ddd52e9faca942aaab70b8d041427fd2");
    }
    void stampsAreTheSameInEverySession() {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, digest);
        QCOMPARE(ZPFileStamp::ofContents(contents).digest.toHex(), digest);
    }

private:
    // The folder's path as bytes, to join with raw byte names.
    QByteArray folder() const {
        return dir->path().toUtf8();
    }

    // Replaced by init before each slot or row and reset by cleanup after it.
    std::unique_ptr<QTemporaryDir> dir;
};

// The tests here need no windows, so the application is started without a GUI.
QTEST_GUILESS_MAIN(tst_ZPFileIO)
#include "tst_ZPFileIO.moc"
