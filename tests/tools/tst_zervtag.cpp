// The zervtag executable as a user runs it: usage errors and exit codes, check's lines,
// export then import giving back the example files byte for byte, and the forms of a
// shell tool (standard input and output, pipes, options anywhere).
#include "ZPTagJson.h"
#include "ZPTestDialogFile.h"
#include "ZPZervControl.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Outcome of one child process; exitCode stays -1 when the process timed out or did not exit
// normally, which no real exit status can equal, so a crash fails every exit-code comparison.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts `program` in `p` and waits for it; a crash leaves exitCode -1.
Run finish(QProcess& p, const QString& program, const QStringList& arguments) {
    // start() and waitForFinished() together run the child to completion; nothing is read until it
    // has ended, so out and err hold everything it wrote.
    p.start(program, arguments);
    Run r;
    // After 30 seconds, or on a crash, both streams are left empty as well as the exit code at -1,
    // so a hang shows up as a failed comparison and not as a stuck test.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    // The exit code is read only after NormalExit is confirmed, because QProcess reports no
    // meaningful exit code for a crashed child.
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// `childSetup` runs in the child process before zervtag starts.
Run zervtag(const QStringList& arguments, const std::function<void()>& childSetup = {}) {
    QProcess p;
    // setChildProcessModifier runs the callable after the fork and before the exec, so signal
    // dispositions and resource limits it sets apply to zervtag and not to the test process.
    if (childSetup)
        p.setChildProcessModifier(childSetup);
    return finish(p, QStringLiteral(ZP_ZERVTAG), arguments);
}

// Runs a shell script with ZERVTAG and EXAMPLES set, for arguments that are bytes, not
// text, and for pipes.
Run zervtagInShell(const QString& folder, const QByteArray& script,
                   const QString& shell = QStringLiteral("/bin/sh")) {
    // The script text stays ASCII and is passed through QString::fromUtf8, so bytes that are not
    // UTF-8 must be produced inside the script, for example with printf octal escapes, or the
    // conversion would alter them.
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Scripts name the binary as "$ZERVTAG" and the example folder as "$EXAMPLES", so each row
    // works from whatever working folder it is given.
    environment.insert(QStringLiteral("ZERVTAG"), QStringLiteral(ZP_ZERVTAG));
    environment.insert(QStringLiteral("EXAMPLES"), QStringLiteral(ZP_EXAMPLES_DIR));
    p.setProcessEnvironment(environment);
    return finish(p, shell, {QStringLiteral("-c"), QString::fromUtf8(script)});
}

// zervtag under a language: "de" speaks German, "C" the English of the sources.
Run zervtagIn(const QString& language, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES override LANG for message catalogs, so both are removed to leave LANG
    // and LANGUAGE in control.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"),
                       language == QLatin1String("de") ? QStringLiteral("de_DE.UTF-8") : language);
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess p;
    p.setProcessEnvironment(environment);
    return finish(p, QStringLiteral(ZP_ZERVTAG), arguments);
}

QString example(const char* name) {
    // Joins the compile-time example folder and a file name; example("login.zerv") becomes
    // ZP_EXAMPLES_DIR followed by "/login.zerv".
    return QStringLiteral(ZP_EXAMPLES_DIR "/") + name;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as the marker text "(unreadable)" and not as an empty
    // array, so it never matches an expected empty output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // WriteOnly truncates any existing file; the result is true only when every byte was written,
    // so a short write fails the QVERIFY around it.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each private slot is one QTest case and each *_data slot supplies its rows; all cases share
// tmp_, so a file one case writes stays in place for the cases after it.
class tst_zervtag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void usage_data();
    void usage();
    void exportThenImportGivesBackTheExamples_data();
    void exportThenImportGivesBackTheExamples();
    void check();
    void lint_data();
    void lint();
    void exportOfAnUnloadableFile();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
    void aDamagedFileNamesTheSameNumbersInGerman();
    void importRefusalWritesNothing();
    void importToAPathThatCannotBeWritten();
    void renderDrawsTheDialog();
    void renderRefusals();
    void renderNeedsNoDisplay_data();
    void renderNeedsNoDisplay();
    void controlCharactersInMessagesAreEscaped_data();
    void controlCharactersInMessagesAreEscaped();
    void diffExitsAsDiffDoes_data();
    void diffExitsAsDiffDoes();
    void shellForms_data();
    void shellForms();
    void namesThatAreNotUtf8();
    void outputTargetsThatAreNotFiles();
    void aFileSizeLimitFailsTheImport();
    void jsonLongerThanAnyFileCanHave();

private:
    // One temporary folder for the whole run, removed when the test object goes; names such as
    // never.png and missing.zerv are reused across cases, so each case must not rely on a name
    // being absent unless it removes it first.
    QTemporaryDir tmp_;
};

void tst_zervtag::initTestCase() {
    // A folder that could not be created would make every tmp_.filePath meaningless, so the run
    // stops here first.
    QVERIFY(tmp_.isValid());
}

void tst_zervtag::usage_data() {
    // Usage errors exit with 2 and help with 0; out is matched as a prefix and err as a substring,
    // and an empty expected value means that stream must be empty.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: zervtag COMMAND")
                            << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QByteArray("zervtag " ZP_VERSION "\n") << QByteArray();
    QTest::newRow("nothing") << QStringList{} << 2 << QByteArray()
                             << QByteArray("zervtag: no command given");
    QTest::newRow("unknown command") << QStringList{"frob", "x"} << 2 << QByteArray()
                                     << QByteArray("zervtag: unknown command 'frob'");
    QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << QByteArray()
                                    << QByteArray("zervtag: unknown option '--frob'");
    QTest::newRow("export without a file")
        << QStringList{"export"} << 2 << QByteArray() << QByteArray("Usage: zervtag export FILE");
    QTest::newRow("export of two files") << QStringList{"export", "a", "b"} << 2 << QByteArray()
                                         << QByteArray("wrong number of arguments for 'export'");
    QTest::newRow("import without OUT") << QStringList{"import", "a.json"} << 2 << QByteArray()
                                        << QByteArray("Usage: zervtag import JSON OUT");
    QTest::newRow("diff of one file") << QStringList{"diff", "a"} << 2 << QByteArray()
                                      << QByteArray("Usage: zervtag diff [-q] A B");
    QTest::newRow("check without files") << QStringList{"check"} << 2 << QByteArray()
                                         << QByteArray("Usage: zervtag check [--lint] FILE...");
    QTest::newRow("check --lint without files")
        << QStringList{"check", "--lint"} << 2 << QByteArray()
        << QByteArray("zervtag: no file to check\nUsage: zervtag check [--lint] FILE...");
    // Every command has its own help, wherever --help stands.
    QTest::newRow("export --help") << QStringList{"export", "--help"} << 0
                                   << QByteArray("Usage: zervtag export FILE\n") << QByteArray();
    QTest::newRow("import -h") << QStringList{"import", "-h"} << 0
                               << QByteArray("Usage: zervtag import JSON OUT\n") << QByteArray();
    QTest::newRow("--help before the command")
        << QStringList{"--help", "check"} << 0
        << QByteArray("Usage: zervtag check [--lint] FILE...\n") << QByteArray();
    QTest::newRow("--help after the operands")
        << QStringList{"render", "a.zerv", "b.png", "--help"} << 0
        << QByteArray("Usage: zervtag render [--format FMT] FILE OUT\n") << QByteArray();
    QTest::newRow("diff --help") << QStringList{"diff", "--help"} << 0
                                 << QByteArray("Usage: zervtag diff [-q] A B\n") << QByteArray();
    QTest::newRow("another command's option")
        << QStringList{"export", "a.zerv", "--lint"} << 2 << QByteArray()
        << QByteArray("zervtag: 'export' has no option '--lint'\nUsage: zervtag export FILE\n"
                      "Try 'zervtag export --help' for more information.\n");
    QTest::newRow("a flag given a value")
        << QStringList{"diff", "--quiet=yes", "a", "b"} << 2 << QByteArray()
        << QByteArray("option '--quiet' takes no value");
    QTest::newRow("--format without its value")
        << QStringList{"render", "a.zerv", "b.png", "--format"} << 2 << QByteArray()
        << QByteArray("option '--format' needs a value (FMT)");
}

void tst_zervtag::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run r = zervtag(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // Help output is compared by prefix because the full help text runs on past its first line.
    if (out.isEmpty())
        QCOMPARE(r.out, QByteArray());
    else
        QVERIFY2(r.out.startsWith(out), r.out.constData());
    if (err.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(r.err.contains(err), r.err.constData());
}

void tst_zervtag::exportThenImportGivesBackTheExamples_data() {
    QTest::addColumn<QString>("file");
    // Each example must have a checked-in FILE.json beside it, the exact bytes export is expected
    // to print.
    QTest::newRow("zerv") << example("login.zerv");
    QTest::newRow("zrv2") << example("options.zrv2");
}

void tst_zervtag::exportThenImportGivesBackTheExamples() {
    QFETCH(QString, file);
    // The round trip has two halves: export must reproduce the checked-in JSON byte for byte, then
    // importing that JSON must rebuild the original binary byte for byte.
    const Run exported = zervtag({"export", file});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QByteArray());
    QCOMPARE(exported.out, readAll(file + ".json"));

    const QString json = tmp_.filePath("exported.json");
    const QString out = tmp_.filePath("imported");
    QVERIFY(writeAll(json, exported.out));
    const Run imported = zervtag({"import", json, out});
    QCOMPARE(imported.exitCode, 0);
    // A successful import prints nothing at all; the two streams are concatenated so that one
    // comparison covers both.
    QCOMPARE(imported.out + imported.err, QByteArray());
    QCOMPARE(readAll(out), readAll(file));
}

void tst_zervtag::check() {
    const QString truncated = tmp_.filePath("truncated.zerv");
    // Keeping only the first 100 bytes of login.zerv makes the file end partway through its
    // control records; the expected line names record 2 of 5 and offset 100.
    QVERIFY(writeAll(truncated, readAll(example("login.zerv")).left(100)));
    // The path is only named and never written, so check meets a file that does not exist.
    const QString missing = tmp_.filePath("missing.zerv");

    const Run bad =
        zervtag({"check", example("login.zerv"), truncated, missing, example("options.zrv2")});
    // One bad file among good ones makes the exit code 1, yet check still reports every file, in
    // the order given, and writes its results to standard output and nothing to standard error.
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(bad.err, QByteArray());
    const QByteArrayList lines = bad.out.split('\n');
    // Splitting four newline-terminated lines on '\n' yields five parts, the last of them empty.
    QCOMPARE(lines.size(), 5); // four lines and the final newline
    QCOMPARE(lines[0], example("login.zerv").toUtf8() + ": ok");
    QCOMPARE(lines[1],
             truncated.toUtf8() + ": the file ends inside control record 2 of 5 (offset 100)");
    // Only the start of the missing file's line is fixed, because the text after "cannot be read:
    // " comes from the system's error description.
    QVERIFY2(lines[2].startsWith(missing.toUtf8() + ": cannot be read: "), lines[2].constData());
    QCOMPARE(lines[3], example("options.zrv2").toUtf8() + ": ok");

    const Run good = zervtag({"check", example("login.zerv"), example("options.zrv2")});
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(good.out, example("login.zerv").toUtf8() + ": ok\n" +
                           example("options.zrv2").toUtf8() + ": ok\n");
}

void tst_zervtag::lint_data() {
    // Files in a folder of their own; "DIR/" in `out` and `err` stands for its path.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // The same clean file listed twice produces no output and exit 0, so a file is not compared
    // with itself as a duplicate.
    QTest::newRow("no problems") << QStringList{"clean.zerv", "clean.zerv"} << 0 << QByteArray()
                                 << QByteArray();
    QTest::newRow("problems")
        << QStringList{"clean.zerv", "twice.zerv"} << 1
        << QByteArray("DIR/twice.zerv: controls[1] (item_id 1): has the same item ID as "
                      "controls[0]\n"
                      "DIR/twice.zerv: controls[1] (item_id 1): is a button with no text\n")
        << QByteArray();
    // Exit code 2 for a file that cannot be loaded takes precedence over the 1 for lint problems,
    // while the problems already found in twice.zerv are still printed to standard output.
    QTest::newRow("a file that cannot be loaded, after one with problems")
        << QStringList{"twice.zerv", "truncated.zerv", "clean.zerv"} << 2
        << QByteArray("DIR/twice.zerv: controls[1] (item_id 1): has the same item ID as "
                      "controls[0]\n"
                      "DIR/twice.zerv: controls[1] (item_id 1): is a button with no text\n")
        << QByteArray("zervtag: DIR/truncated.zerv: the file ends inside control record 1 of 2");
    QTest::newRow("a file that is missing") << QStringList{"missing.zerv"} << 2 << QByteArray()
                                            << QByteArray("zervtag: DIR/missing.zerv: cannot be "
                                                          "read");
}

void tst_zervtag::lint() {
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const QString dir = tmp_.filePath("lint");
    // mkpath succeeds when the folder already exists, so every row reuses the same lint folder and
    // rewrites its files.
    QVERIFY(QDir().mkpath(dir));
    // Two buttons that share item ID 1, the second with empty text, give exactly the two problems
    // the "problems" row expects at controls[1].
    const QByteArray twice =
        ZPMakeDialogFile({0, 0, 100, 200}, {{ZPControlTypeButton, 1, {10, 10, 30, 60}, "OK"},
                                            {ZPControlTypeButton, 1, {10, 80, 30, 130}, ""}});
    QVERIFY(writeAll(
        dir + "/clean.zerv",
        ZPMakeDialogFile({0, 0, 100, 200}, {{ZPControlTypeButton, 1, {10, 10, 30, 60}, "OK"}})));
    QVERIFY(writeAll(dir + "/twice.zerv", twice));
    // 64 + 12 is 76, the offset the German test below gives for the first control record, so
    // keeping 10 bytes past it leaves record 1 of 2 incomplete, which matches the expected
    // message.
    QVERIFY(writeAll(dir + "/truncated.zerv", twice.left(64 + 12 + 10)));
    QStringList arguments{"check", "--lint"};
    for (const QString& file : files)
        arguments << dir + "/" + file;

    const Run r = zervtag(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // The expected texts are copied before replace(), so that the fetched row value itself is
    // never altered; "DIR/" then becomes the real folder path.
    QCOMPARE(r.out, QByteArray(out).replace("DIR/", dir.toUtf8() + "/"));
    if (err.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(r.err.startsWith(QByteArray(err).replace("DIR/", dir.toUtf8() + "/")),
                 r.err.constData());
    // Without --lint, check says only whether each file loads, as before.
    if (exitCode == 1)
        QCOMPARE(zervtag({"check", dir + "/twice.zerv"}).exitCode, 0);
}

void tst_zervtag::exportOfAnUnloadableFile() {
    const QString file = tmp_.filePath("reversed.zerv");
    QByteArray bytes = readAll(example("login.zerv"));
    // Four bytes at offset 60 are overwritten with "vrez"; the loader must refuse the file and
    // report that offset and the value it found there.
    bytes.replace(60, 4, "vrez");
    QVERIFY(writeAll(file, bytes));
    const Run r = zervtag({"export", file});
    // A refused export writes nothing to standard output, so a partial JSON document never reaches
    // a pipe.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, "zervtag: " + file.toUtf8() +
                        ": the signature at offset 60 is vrez (0x7672657A), not 'zerv' or "
                        "'zrv2'\n");
}

void tst_zervtag::importRefusalWritesNothing() {
    QByteArray json = readAll(example("login.zerv.json"));
    // Per the expected message, the changed item_id belongs to controls[3]; 70000 lies above
    // 32767, the top of the range the message names.
    json.replace("\"item_id\": 4", "\"item_id\": 70000");
    const QString source = tmp_.filePath("bad.json");
    QVERIFY(writeAll(source, json));

    const QString fresh = tmp_.filePath("fresh.zerv");
    Run r = zervtag({"import", source, fresh});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "zervtag: " + source.toUtf8() +
                        ": controls[3].item_id: 70000 is out of range -32768..32767\n");
    // A refused import must not create its output path.
    QVERIFY(!QFile::exists(fresh));

    // An existing output stays as it was.
    const QString existing = tmp_.filePath("existing.zerv");
    QVERIFY(writeAll(existing, "previous contents"));
    // The same refusal with an existing output leaves its 17 bytes of old content untouched.
    r = zervtag({"import", source, existing});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(readAll(existing), QByteArray("previous contents"));

    // A JSON source that cannot be read is refused in the same way, without creating the output.
    r = zervtag({"import", tmp_.filePath("no-such.json"), fresh});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("no-such.json: cannot be read: "), r.err.constData());
    QVERIFY(!QFile::exists(fresh));
}

void tst_zervtag::importToAPathThatCannotBeWritten() {
    // Tests may run as root, so a read-only folder proves nothing: go through a file.
    const QString plainFile = tmp_.filePath("plain");
    QVERIFY(writeAll(plainFile, "x"));
    // A path that continues below a regular file cannot be created by any user, root included, so
    // the write fails whoever runs the test.
    const QString out = plainFile + "/out.zerv";
    const Run r = zervtag({"import", example("login.zerv.json"), out});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("zervtag: " + out.toUtf8() + ": cannot be written: "),
             r.err.constData());
    // The plain file that stood in for a folder must come out of the failed import unchanged.
    QCOMPARE(readAll(plainFile), QByteArray("x"));
}

void tst_zervtag::renderDrawsTheDialog() {
    const QString out = tmp_.filePath("login.png");
    const Run r = zervtag({"render", example("login.zerv"), out});
    QCOMPARE(r.exitCode, 0);
    QImage image;
    QVERIFY(image.load(out, "PNG"));
    // The picture is exactly the dialog's 320 x 240, with no margin added.
    QCOMPARE(image.size(), QSize(320, 240)); // the dialog's size, nothing around it
    // The unknown 'icon' control (20, 24)-(84, 88) is a filled placeholder; a corner
    // far from every control shows the canvas background.
    QVERIFY(image.pixel(50, 70) != image.pixel(5, 230));
    // The same picture twice: the rendering depends on nothing but the file.
    const QString again = tmp_.filePath("again.png");
    QCOMPARE(zervtag({"render", example("login.zerv"), again}).exitCode, 0);
    QImage second;
    QVERIFY(second.load(again, "PNG"));
    // QImage equality compares every pixel, so a second rendering must be identical to the first.
    QCOMPARE(second, image);
}

void tst_zervtag::renderRefusals() {
    const QString out = tmp_.filePath("never.png");
    // A file the reader refuses.
    const QString broken = tmp_.filePath("broken.zerv");
    // 70 bytes is too short for the reader; only the file's name followed by ": " is required in
    // the message.
    QVERIFY(writeAll(broken, readAll(example("login.zerv")).left(70)));
    Run r = zervtag({"render", broken, out});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("broken.zerv: "), r.err.constData());
    // A dialog without area has no picture.
    QByteArray flat = readAll(example("login.zerv"));
    // The expected message shows that these two bytes, 64 + 8 and 64 + 9, hold the dialog's bottom
    // edge; setting them to 0 turns the 320 x 240 dialog into 320 x 0.
    flat[64 + 8] = 0; // bottom = top: height 0
    flat[64 + 9] = 0;
    // "%2" in its name is the name, not a place for the message's numbers.
    const QString flatFile = tmp_.filePath("flat-%2.zerv");
    QVERIFY(writeAll(flatFile, flat));
    r = zervtag({"render", flatFile, out});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "zervtag: " + flatFile.toUtf8() +
                        ": the dialog is 320 x 0, which has no picture to draw\n");
    // A refused render leaves no picture file behind.
    QVERIFY(!QFile::exists(out));
    // render with a file but no output operand is a usage error, so it exits with 2.
    QCOMPARE(zervtag({"render", example("login.zerv")}).exitCode, 2);
}

void tst_zervtag::renderNeedsNoDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("xcb without a display") << "xcb";
    // Each row names a platform that cannot start here; rendering to a file must work without any
    // platform plugin.
    QTest::newRow("wayland without its plugin or a compositor") << "wayland";
    QTest::newRow("a platform that does not exist") << "no-such-platform";
}

void tst_zervtag::renderNeedsNoDisplay() {
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Removing both display variables makes sure no real display can be reached, whatever the test
    // machine has.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(environment);
    const QString out = tmp_.filePath("anywhere.png");
    // A picture left from an earlier row would let image.load succeed on its own, so the file is
    // removed before the run.
    QFile::remove(out);
    const Run r = finish(p, QStringLiteral(ZP_ZERVTAG), {"render", example("login.zerv"), out});
    QCOMPARE(r.exitCode, 0);
    QImage image;
    QVERIFY(image.load(out, "PNG"));
    QCOMPARE(image.size(), QSize(320, 240));
}

void tst_zervtag::controlCharactersInMessagesAreEscaped_data() {
    // Each row runs a shell line (names are bytes) and gives the whole output it expects,
    // standard output then standard error.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("output");

    QByteArray json = readAll(example("login.zerv.json"));
    // The tag value becomes a JSON string of escape and control characters that is not four
    // printable ASCII characters, so import must refuse it and echo the value back escaped.
    json.replace("\"tag\": \"stat\"", "\"tag\": \"\\u001b]0;PWNED\\u0007\\u001b[2J\"");
    // The data function writes title.json into tmp_ once; the rows run in tmp_.path(), so scripts
    // can name it without a folder.
    QVERIFY(writeAll(tmp_.filePath("title.json"), json));

    QTest::newRow("a JSON value") << QByteArray("\"$ZERVTAG\" import title.json out.zerv")
                                  << QByteArray("zervtag: title.json: controls[0].tag: "
                                                "\"\\u001b]0;PWNED\\u0007\\u001b[2J\" is not four "
                                                "printable ASCII characters (use the code's "
                                                "number instead)\n");
    QTest::newRow("a file name") << QByteArray("\"$ZERVTAG\" export \"$(printf 'a\\033[2J\\tb')\"")
                                 << QByteArray("zervtag: a\\u001b[2J\\tb: cannot be read: No such "
                                               "file or directory\n");
    QTest::newRow("a line of check")
        << QByteArray("\"$ZERVTAG\" check \"$(printf 'x\\nline\\177')\"")
        << QByteArray("x\\nline\\u007f: cannot be read: No such file or directory\n");
    // U+009B is a terminal's one-character escape sequence, in UTF-8 and as a raw byte.
    QTest::newRow("C1 controls in a name")
        << QByteArray("\"$ZERVTAG\" export \"$(printf 'c\\302\\233d\\233e\\377')\"")
        << QByteArray("zervtag: c\\u009bd\\x9be\xff: cannot be read: No such file or "
                      "directory\n");
    QTest::newRow("an unknown command")
        << QByteArray("\"$ZERVTAG\" \"$(printf 'go\\a')\"")
        << QByteArray("zervtag: unknown command 'go\\u0007'\n"
                      "Try 'zervtag --help' for more information.\n");
}

void tst_zervtag::controlCharactersInMessagesAreEscaped() {
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, output);
    const Run r = zervtagInShell(tmp_.path(), script);
    // Standard output and standard error are joined, so each row fixes exactly what appears and in
    // what order, with nothing extra on either stream.
    QCOMPARE(r.out + r.err, output);
    QVERIFY(r.exitCode > 0);
    // Whatever row ran, out.zerv must not exist; for the import row this shows the refusal wrote
    // nothing.
    QVERIFY(!QFile::exists(tmp_.filePath("out.zerv")));
}

void tst_zervtag::diffExitsAsDiffDoes_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QString login = example("login.zerv");
    const QString trailing = tmp_.filePath("trailing.zerv");
    // Appending "tail" leaves the dialog the same but the file bytes different, which diff reports
    // separately with exit code 1.
    QVERIFY(writeAll(trailing, readAll(login) + "tail"));
    const QString renamed = tmp_.filePath("renamed.zerv");
    QByteArray bytes = readAll(login);
    // Renaming the dialog's tag_name text in place changes one field, so diff prints a one-line
    // change in the form old -> new.
    bytes.replace("login_dialog", "logon_dialog");
    QVERIFY(writeAll(renamed, bytes));
    const QString unloadable = tmp_.filePath("unloadable.zerv");
    // Cut to 63 bytes, the file cannot be loaded; that row only expects the file's name followed
    // by ": " in standard error.
    QVERIFY(writeAll(unloadable, readAll(login).left(63)));

    // Exit codes follow diff(1): 0 for the same, 1 for a difference, 2 when a file cannot be
    // compared at all.
    QTest::newRow("the same") << login << login << 0 << QByteArray() << QByteArray();
    QTest::newRow("a change") << login << renamed << 1
                              << QByteArray("tag_name: \"login_dialog\" -> \"logon_dialog\"\n")
                              << QByteArray();
    QTest::newRow("only bytes the editor drops")
        << login << trailing << 1 << QByteArray("bytes that are not part of the dialog differ")
        << QByteArray();
    QTest::newRow("a missing file") << login << tmp_.filePath("missing.zerv") << 2 << QByteArray()
                                    << QByteArray("missing.zerv: cannot be read");
    QTest::newRow("an unloadable file")
        << unloadable << login << 2 << QByteArray() << QByteArray("unloadable.zerv: ");
}

void tst_zervtag::diffExitsAsDiffDoes() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run r = zervtag({"diff", a, b});
    QCOMPARE(r.exitCode, exitCode);
    // An empty expected stream must be empty; otherwise out is matched as a prefix and err as a
    // substring.
    QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(out), r.out.constData());
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
}

void tst_zervtag::shellForms_data() {
    // Each row is a bash line run in a fresh folder; `out` is its whole standard output,
    // `err` a part of its standard error (empty: none at all).
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // bash is needed here because one row uses process substitution <(...), which /bin/sh need not
    // support.
    QTest::newRow("'-' reads standard input")
        << QByteArray("\"$ZERVTAG\" export - < \"$EXAMPLES/login.zerv\" | "
                      "cmp - \"$EXAMPLES/login.zerv.json\" && echo same")
        << 0 << QByteArray("same\n") << QByteArray();
    // The folder is fresh and empty, so ls printing nothing proves no file named '-' was created.
    QTest::newRow("'-' writes standard output, not a file named '-'")
        << QByteArray("\"$ZERVTAG\" import - - < \"$EXAMPLES/login.zerv.json\" | "
                      "cmp - \"$EXAMPLES/login.zerv\" && ls")
        << 0 << QByteArray() << QByteArray();
    // /dev/stdin names a pipe here, so the file is read as a stream whose size is not known in
    // advance.
    QTest::newRow("/dev/stdin as a pipe")
        << QByteArray("cat \"$EXAMPLES/options.zrv2\" | \"$ZERVTAG\" check /dev/stdin") << 0
        << QByteArray("/dev/stdin: ok\n") << QByteArray();
    QTest::newRow("process substitution")
        << QByteArray("\"$ZERVTAG\" diff <(cat \"$EXAMPLES/login.zerv\") "
                      "\"$EXAMPLES/login.zerv\" && echo same")
        << 0 << QByteArray("same\n") << QByteArray();
    // /dev/zero never ends, so reading it must stop once the input passes 268435456 bytes, with
    // exit 1 and the message naming that number.
    QTest::newRow("a device that never ends is cut at the cap")
        << QByteArray("\"$ZERVTAG\" export /dev/zero") << 1 << QByteArray()
        << QByteArray("zervtag: /dev/zero: The file is more than 268435456 bytes long, more than "
                      "a dialog tag file can be.\n");
    // --quiet comes after both operands and still applies: diff prints nothing and exits 1 for two
    // different dialogs, and echo prints that status, so the script itself exits with 0.
    QTest::newRow("options after the operands")
        << QByteArray("\"$ZERVTAG\" diff \"$EXAMPLES/login.zerv\" \"$EXAMPLES/options.zrv2\" "
                      "--quiet; echo $?")
        << 0 << QByteArray("1\n") << QByteArray();
    QTest::newRow("'--' ends the options")
        << QByteArray("cp \"$EXAMPLES/login.zerv\" ./-q && \"$ZERVTAG\" check -- -q") << 0
        << QByteArray("-q: ok\n") << QByteArray();
    QTest::newRow("diff -q of the same files")
        << QByteArray("\"$ZERVTAG\" diff -q \"$EXAMPLES/login.zerv\" \"$EXAMPLES/login.zerv\"") << 0
        << QByteArray() << QByteArray();
    QTest::newRow("diff -q still says why a file cannot be loaded")
        << QByteArray("\"$ZERVTAG\" diff -q \"$EXAMPLES/login.zerv\" missing.zerv") << 2
        << QByteArray() << QByteArray("zervtag: missing.zerv: cannot be read: ");
    // ff d8 ff is how every JPEG begins, so the upper-case .JPG extension alone selected JPEG.
    QTest::newRow("render takes the extension's format")
        << QByteArray("\"$ZERVTAG\" render \"$EXAMPLES/login.zerv\" out.JPG && "
                      "head -c 3 out.JPG | od -An -tx1")
        << 0 << QByteArray(" ff d8 ff\n") << QByteArray();
    QTest::newRow("render --format to standard output")
        << QByteArray("\"$ZERVTAG\" render --format bmp \"$EXAMPLES/login.zerv\" - | head -c 2")
        << 0 << QByteArray("BM") << QByteArray();
    QTest::newRow("--format over the extension")
        << QByteArray("\"$ZERVTAG\" render --format=jpg \"$EXAMPLES/login.zerv\" out.png && "
                      "head -c 3 out.png | od -An -tx1")
        << 0 << QByteArray(" ff d8 ff\n") << QByteArray();
    QTest::newRow("an extension Qt cannot write")
        << QByteArray("\"$ZERVTAG\" render \"$EXAMPLES/login.zerv\" out.gif; ls") << 0
        << QByteArray()
        << QByteArray("zervtag: out.gif: the extension 'gif' is no picture format that can be "
                      "written; name one with --format (");
    QTest::newRow("a format Qt cannot write")
        << QByteArray("\"$ZERVTAG\" render --format tiff \"$EXAMPLES/login.zerv\" -") << 2
        << QByteArray()
        << QByteArray("zervtag: -: 'tiff' is no picture format that can be written");
    // Qt's warning about a missing runtime folder, and no folder left behind.
    QTest::newRow("render without XDG_RUNTIME_DIR")
        << QByteArray("mkdir t && unset XDG_RUNTIME_DIR && TMPDIR=$PWD/t \"$ZERVTAG\" render "
                      "\"$EXAMPLES/login.zerv\" out.png && ls t")
        << 0 << QByteArray() << QByteArray();
}

void tst_zervtag::shellForms() {
    QFETCH(QByteArray, script);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // A new folder for each row keeps files such as out.png or -q from one row out of the next; it
    // is removed when this function returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run r = zervtagInShell(folder.path(), script, QStringLiteral("/bin/bash"));
    // Standard output is compared whole, standard error only by substring, and the exit code is
    // the script's own, which may be that of a command after zervtag.
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
}

void tst_zervtag::namesThatAreNotUtf8() {
    // "bad-\377" is Latin-1, not UTF-8: the name must reach the file system as it was given.
    QVERIFY(QFile::copy(example("login.zerv.json"), tmp_.filePath("login.json")));
    // The name is made by printf, so byte 0xff reaches zervtag unchanged; the script imports to
    // that name, checks it, and compares it with the example byte for byte.
    const Run r = zervtagInShell(tmp_.path(), "bad=\"$(printf 'bad-\\377.zerv')\"\n"
                                              "\"$ZERVTAG\" import login.json \"$bad\" &&\n"
                                              "\"$ZERVTAG\" check \"$bad\" &&\n"
                                              "cmp \"$bad\" '" ZP_EXAMPLES_DIR "/login.zerv'\n"
                                              // Qt could not remove it with the folder.
                                              "status=$?; rm -f \"$bad\"; exit $status");
    QCOMPARE(r.err, QByteArray());
    // check writes the name back with the raw 0xff byte, not as a UTF-8 replacement character.
    QCOMPARE(r.out, QByteArray("bad-\xff.zerv: ok\n"));
    QCOMPARE(r.exitCode, 0);

    const Run missing =
        zervtagInShell(tmp_.path(), "\"$ZERVTAG\" export \"$(printf 'gone-\\377')\"");
    QCOMPARE(missing.exitCode, 1);
    // The missing non-UTF-8 name appears in the message with its raw byte, followed by the
    // system's reason.
    QCOMPARE(missing.err,
             QByteArray("zervtag: gone-\xff: cannot be read: No such file or directory\n"));
}

void tst_zervtag::outputTargetsThatAreNotFiles() {
    // Standard output is a pipe here: the picture goes down it.
    const Run piped = zervtag({"render", example("login.zerv"), "/dev/stdout"});
    QCOMPARE(piped.exitCode, 0);
    QVERIFY(piped.out.startsWith("\x89PNG"));
    QImage image;
    QVERIFY(image.loadFromData(piped.out, "PNG"));
    QCOMPARE(image.size(), QSize(320, 240));

    // A named pipe nobody reads is neither waited on nor replaced.
    const QString fifo = tmp_.filePath("fifo");
    // A FIFO nobody opens for reading; a program that waited on it would reach the 30-second
    // timeout in finish and come back with exit code -1.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const Run unread = zervtag({"import", example("login.zerv.json"), fifo});
    QCOMPARE(unread.exitCode, 1);
    QCOMPARE(unread.err, "zervtag: " + fifo.toUtf8() +
                             ": cannot be written: No program is reading from the pipe\n");
    struct stat st;
    // lstat does not follow links, so S_ISFIFO shows the path is still the same named pipe and was
    // not replaced by a regular file.
    QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

void tst_zervtag::aFileSizeLimitFailsTheImport() {
    // The default action of SIGXFSZ would kill zervtag without a word.
    const QString out = tmp_.filePath("limited.zerv");
    QVERIFY(writeAll(out, "previous contents"));
    const Run r = zervtag({"import", example("login.zerv.json"), out}, [] {
        // The child starts with SIGXFSZ at its default action, which would end the process by
        // signal; exit code 1 and the message show zervtag handles the failed write itself.
        std::signal(SIGXFSZ, SIG_DFL);
        // A 100-byte limit on file size, which the rebuilt login.zerv exceeds, since the check
        // test above cuts it to 100 bytes and finds it short.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "zervtag: " + out.toUtf8() +
                        ": cannot be written: Could not write the data: File too large\n");
    // The failed import leaves the existing output with its old content.
    QCOMPARE(readAll(out), QByteArray("previous contents"));
}

void tst_zervtag::jsonLongerThanAnyFileCanHave() {
    // A sparse file takes no room; it is refused by its length alone, with a message about
    // JSON, not about dialog tag files.
    const QString json = tmp_.filePath("huge.json");
    QFile file(json);
    // resize() extends the file without writing data, so a file one byte over ZPMaximumTagJsonSize
    // costs almost no disk space.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(ZPMaximumTagJsonSize + 1));
    file.close();
    const Run r = zervtag({"import", json, tmp_.filePath("never.zerv")});
    QCOMPARE(r.exitCode, 1);
    // The exact message names the length, the JSON limit and 268435456 bytes, the largest size of
    // a dialog tag file.
    QCOMPARE(r.err, "zervtag: " + json.toUtf8() + ": The file is " +
                        QByteArray::number(ZPMaximumTagJsonSize + 1) +
                        " bytes long, more than the JSON of a dialog tag file can be (at most " +
                        QByteArray::number(ZPMaximumTagJsonSize) +
                        " bytes, for a file of the largest size, 268435456 bytes).\n");
    QVERIFY(!QFile::exists(tmp_.filePath("never.zerv")));
}

void tst_zervtag::speaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out"); // the start of standard output
    QTest::addColumn<QByteArray>("err"); // held by standard error

    // A path under /nonexistent gives a read error that does not depend on the contents of the
    // temporary folder.
    const QString missing = QStringLiteral("/nonexistent/missing.zerv");
    QTest::newRow("--help, German")
        << "de" << QStringList{"--help"} << 0
        << QByteArray("Aufruf: zervtag COMMAND [OPTION]... ARGUMENT...\n") << QByteArray();
    QTest::newRow("--help, English")
        << "C" << QStringList{"--help"} << 0
        << QByteArray("Usage: zervtag COMMAND [OPTION]... ARGUMENT...\n") << QByteArray();
    QTest::newRow("usage error, German")
        << "de" << QStringList{"frob"} << 2 << QByteArray()
        << QByteArray("zervtag: unbekannter Befehl 'frob'\nWeitere Informationen mit 'zervtag "
                      "--help'.\n");
    QTest::newRow("usage error, English")
        << "C" << QStringList{"frob"} << 2 << QByteArray()
        << QByteArray("zervtag: unknown command 'frob'\nTry 'zervtag --help' for more "
                      "information.\n");
    QTest::newRow("a file that cannot be read, German")
        << "de" << QStringList{"export", missing} << 1 << QByteArray()
        << QByteArray("zervtag: /nonexistent/missing.zerv: kann nicht gelesen werden: ");
    QTest::newRow("a file that cannot be read, English")
        << "C" << QStringList{"export", missing} << 1 << QByteArray()
        << QByteArray("zervtag: /nonexistent/missing.zerv: cannot be read: ");
    // What scripts read stays as it is.
    QTest::newRow("check's ok, German") << "de" << QStringList{"check", example("login.zerv")} << 0
                                        << example("login.zerv").toUtf8() + ": ok\n"
                                        << QByteArray();
}

void tst_zervtag::speaksTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run r = zervtagIn(language, arguments);
    QCOMPARE(r.exitCode, exitCode);
    // out is always matched as a prefix, and an empty prefix matches any output, so rows that
    // expect nothing on standard output do not check it.
    QVERIFY2(r.out.startsWith(out), r.out.constData());
    if (err.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(r.err.contains(err), r.err.constData());
}

void tst_zervtag::aDamagedFileNamesTheSameNumbersInGerman() {
    // Header and dialog record whole, the first control record cut off.
    const QString file = tmp_.filePath("cut.zerv");
    // 80 bytes keeps the header and dialog record and cuts the first control record, which begins
    // at offset 76 (64 + 12).
    QVERIFY(writeAll(file, readAll(example("login.zerv")).left(80)));
    const Run english = zervtagIn(QStringLiteral("C"), {"check", file});
    const Run german = zervtagIn(QStringLiteral("de"), {"check", file});
    QCOMPARE(english.exitCode, 1);
    QCOMPARE(german.exitCode, 1);
    QVERIFY2(english.out.contains("the file ends inside control record 1 of "),
             english.out.constData());
    QVERIFY2(german.out.contains("die Datei endet innerhalb von Steuerelement-Datensatz 1 von "),
             german.out.constData());
    // Collects every run of digits in the message, after skipping the file's path, whose length in
    // characters is file.size(), so digits in the temporary path do not count.
    const auto numbers = [&file](const QByteArray& line) {
        QStringList found;
        const QString message = QString::fromUtf8(line).mid(file.size());
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("\\d+")).globalMatch(message))
            found << m.captured();
        return found;
    };
    // QStringList comparison is ordered, so the German line must name the same numbers in the same
    // order as the English one.
    QCOMPARE(numbers(german.out), numbers(english.out));
    // 76 is the offset of the first control record; a translation that dropped or changed it would
    // fail here.
    QVERIFY(numbers(english.out).contains(QStringLiteral("76"))); // the record's offset
}

// Runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(tst_zervtag)
#include "tst_zervtag.moc"
