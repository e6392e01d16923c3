// What cmake --install lays out: both programs, the menu entry, the file type, the
// icon, the AppStream metainfo, the manual pages and zervtag's shell completion, each
// valid for the tool a desktop reads it with. The validators come from Debian's
// desktop-file-utils, appstream and shared-mime-info (scripts/install-deps.sh installs them).
// The Debian package that scripts/package.sh built, when there is one, passes lintian.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The file type the desktop entry, the metainfo and the type's definition must all name.
const QString kMimeType = QStringLiteral("application/x-zerv-dialog");

// The prefix comes from the build, so the checks read the installed tree rather than the source
// tree.
QString installed(const QString& relative) {
    return QStringLiteral(ZP_PREFIX "/") + relative;
}

QString data(const QString& relative) {
    return installed(QStringLiteral(ZP_DATADIR "/") + relative);
}

// A file that cannot be opened reads as empty, so a missing file fails the content checks that
// follow.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Without a start, a finish in time or a normal exit, the result keeps exit code -1 and no output.
struct Run {
    bool started = false;
    int exitCode = -1;
    QByteArray output; // standard output and error together
};

// Waits up to 30 seconds for the start and 60 for the end; output is kept only after a normal
// exit.
Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    r.started = p.waitForStarted(30000);
    if (r.started && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit) {
        r.exitCode = p.exitCode();
        r.output = p.readAll();
    }
    return r;
}

// A tool that did not start fails the check with a message naming the package that provides it.
#define ZP_VERIFY_RAN(r, tool, package)                                                            \
    QVERIFY2((r).started,                                                                          \
             tool " is missing: install Debian's " package " (bash scripts/install-deps.sh)")

} // namespace

class tst_InstalledFiles : public QObject {
    Q_OBJECT

private:
    // Holds the compiled MIME database and the files that fileType writes for each row.
    QTemporaryDir scratch;

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    void programs_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("editor") << QStringLiteral("zerv-dialog-editor");
        QTest::newRow("zervtag") << QStringLiteral("zervtag");
    }
    void programs() {
        QFETCH(QString, program);
        const Run r =
            run(installed(QStringLiteral(ZP_BINDIR "/") + program), {QStringLiteral("--version")});
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 0);
        // The output must begin with the program's name, a space and the version the build was
        // configured with.
        QVERIFY2(r.output.startsWith((program + QStringLiteral(" " ZP_VERSION)).toUtf8()),
                 r.output.constData());
    }

    void desktopEntry() {
        const QString path = data(QStringLiteral("applications/" ZP_APP_ID ".desktop"));
        // The validator must exit with 0 and print nothing, so that warnings fail the test as
        // well.
        const Run r = run(QStringLiteral("desktop-file-validate"), {path});
        ZP_VERIFY_RAN(r, "desktop-file-validate", "desktop-file-utils");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.output, QByteArray());
        const QByteArray entry = readAll(path);
        // The newlines on both sides make each check match a whole line.
        QVERIFY(entry.contains("\nExec=zerv-dialog-editor %F\n"));
        QVERIFY(entry.contains("\nMimeType=" + kMimeType.toUtf8() + ";\n"));
        QVERIFY(entry.contains("\nIcon=" ZP_APP_ID "\n"));
        // Qt's X11 windows are of the class the application's name gives: a dock groups
        // them under the entry only when the entry names the same.
        QVERIFY(entry.contains("\nStartupWMClass=zerv-dialog-editor\n"));
    }

    void metainfo() {
        const QString path = data(QStringLiteral("metainfo/" ZP_APP_ID ".metainfo.xml"));
        const Run r = run(QStringLiteral("appstreamcli"),
                          {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
        ZP_VERIFY_RAN(r, "appstreamcli", "appstream");
        // The validator's output becomes the failure message.
        QVERIFY2(r.exitCode == 0, r.output.constData());
        const QByteArray xml = readAll(path);
        // The newest release is this version.
        const QRegularExpression release(QStringLiteral("<release version=\"([^\"]+)\""));
        // Only the first release element is matched.
        QCOMPARE(release.match(QString::fromUtf8(xml)).captured(1), QStringLiteral(ZP_VERSION));
        QVERIFY(xml.contains("<mediatype>" + kMimeType.toUtf8() + "</mediatype>"));
        QVERIFY(xml.contains("<launchable type=\"desktop-id\">" ZP_APP_ID ".desktop<"));
    }

    // The application's icon and the file type's, which the type's definition names.
    void icons_data() {
        QTest::addColumn<QString>("icon"); // context/name
        QTest::addColumn<int>("size");
        const QString icons[] = {QStringLiteral("apps/" ZP_APP_ID),
                                 QStringLiteral("mimetypes/application-x-zerv-dialog")};
        // Fourteen rows: two icons at seven sizes each.
        for (const QString& icon : icons) {
            for (int size : {16, 24, 32, 48, 64, 128, 256})
                QTest::addRow("%s %d", qPrintable(icon), size) << icon << size;
        }
    }
    void icons() {
        QFETCH(QString, icon);
        QFETCH(int, size);
        // Splits at the first slash into the context and the name.
        const QString context = icon.section(QLatin1Char('/'), 0, 0);
        const QString name = icon.section(QLatin1Char('/'), 1);
        // A file that fails to load gives a null image of size 0x0, which fails the size check.
        const QImage png(
            data(QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name)));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        QXmlStreamReader svg(
            readAll(data(QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(context, name))));
        // The scalable icon must parse as XML whose root element is svg.
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        if (context == QLatin1String("mimetypes")) {
            const QByteArray type =
                readAll(data(QStringLiteral("mime/packages/" ZP_APP_ID ".xml")));
            // The file type's icon must be the one its definition names.
            QVERIFY(type.contains("<icon name=\"" + name.toUtf8() + "\"/>"));
        }
    }

    // The package goes through the desktop's own compiler of the database, then Qt's
    // reader of it finds the type by content whatever the name, and by name.
    void fileType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("ours");
        const QByteArray zerv = readAll(QStringLiteral(ZP_EXAMPLES_DIR "/login.zerv"));
        const QByteArray zrv2 = readAll(QStringLiteral(ZP_EXAMPLES_DIR "/options.zrv2"));
        // Four bytes at offset 60 are overwritten, and the row expects the content no longer to
        // match the type.
        QByteArray reversed = zerv;
        reversed.replace(60, 4, "vrez");
        QTest::newRow("zerv by name and content") << "login.zerv" << zerv << true;
        QTest::newRow("zrv2 by name and content") << "options.zrv2" << zrv2 << true;
        QTest::newRow("zerv by content") << "dialog.bin" << zerv << true;
        QTest::newRow("zrv2 by content, no extension") << "dialog" << zrv2 << true;
        // The extension alone is enough: a single byte of content is still of our type.
        QTest::newRow("by name") << "new.zerv" << QByteArray("x") << true;
        QTest::newRow("reversed code") << "other.bin" << reversed << false;
        // A name that another type claims wins over the content.
        QTest::newRow("zerv content named .txt") << "notes.txt" << zerv << false;
        QTest::newRow("zerv content named .png") << "picture.png" << zerv << false;
    }
    void fileType() {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(bool, ours);
        // A function-local static, so only the first row compiles the database; later rows reuse
        // the result, a failure included.
        static const bool compiled = [this] {
            // Read before Qt's database is first used, and by the compiler too.
            qputenv("XDG_DATA_DIRS",
                    (scratch.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share"))
                        .toLocal8Bit());
            const QString mime = scratch.filePath(QStringLiteral("share/mime"));
            QDir().mkpath(mime + QStringLiteral("/packages"));
            QFile::copy(data(QStringLiteral("mime/packages/" ZP_APP_ID ".xml")),
                        mime + QStringLiteral("/packages/" ZP_APP_ID ".xml"));
            // The compiler must exit with 0 and print nothing.
            const Run r = run(QStringLiteral("update-mime-database"), {mime});
            if (!r.started || r.exitCode != 0 || !r.output.isEmpty()) {
                qWarning() << "update-mime-database:" << r.started << r.exitCode << r.output;
                return false;
            }
            return true;
        }();
        QVERIFY2(compiled, "update-mime-database (shared-mime-info) refused the package");

        // Each row writes its contents under its own name inside the scratch directory.
        const QString path = scratch.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size());
        f.close();
        // Qt matches both the file's name and its content against the compiled database.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
        QCOMPARE(type.name() == kMimeType, ours);
        if (ours)
            QCOMPARE(type.comment(), QStringLiteral("Zerv dialog tag file"));
    }

    // The pages are read as man reads them: no warning from groff, and the examples as
    // they were written, neither reflowed nor hyphenated, so that they work when pasted.
    void manualPages_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("editor") << QStringLiteral("zerv-dialog-editor")
                                << QByteArrayList{
                                       "zerv-dialog-editor - edit the dialog tag files of the game",
                                       "~/.local/share/zerv-dialog-editor/zerv-dialog-editor/"
                                       "recovery/",
                                       "~/.config/zerv-dialog-editor/zerv-dialog-editor.conf",
                                       "zerv-dialog-editor login.zerv options.zrv2"};
        QTest::newRow("zervtag")
            << QStringLiteral("zervtag")
            << QByteArrayList{
                   "zervtag - convert, check, draw and compare the game's dialog tag files",
                   "zervtag render [--format FMT] FILE OUT",
                   "zervtag export login.zerv | sed 's/\"Log In\"/\"Sign In\"/' | zervtag "
                   "import - new.zerv",
                   " \"controls\": [{\"tag\": \"butt\", \"padding\": 0, \"item_id\": 1, "
                   "\"bitmap_ids\": [-1, 5],",
                   "git config diff.zerv.textconv \"zervtag export\"",
                   "echo '*.zerv diff=zerv' >> .gitattributes"};
    }
    void manualPages() {
        QFETCH(QString, program);
        QFETCH(QByteArrayList, lines);
        // Pages are installed compressed, in section 1.
        const QString page =
            installed(QStringLiteral(ZP_MANDIR "/man1/") + program + QStringLiteral(".1.gz"));
        QVERIFY2(QFile::exists(page), qPrintable(page));
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The C locale and a width of 120 columns keep the long example lines whole, neither
        // wrapped nor translated.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("120"));
        man.setProcessEnvironment(environment);
        // --warnings makes man report groff's warnings on standard error, and -l reads the
        // installed file instead of searching the manual path.
        man.start(QStringLiteral("man"),
                  {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
        // The same process object is started again, with the compressed page fed to sh on standard
        // input; -ww turns on all of groff's warnings.
        if (!man.waitForStarted(30000)) {
            // Without man-db, groff itself checks the page.
            man.setStandardInputFile(page);
            man.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("gzip -dc | groff -man -ww -Tascii")});
            QVERIFY2(man.waitForStarted(30000), "neither man nor sh could be started");
        }
        QVERIFY(man.waitForFinished(60000));
        // Any text on standard error fails the test, warnings included.
        const QByteArray errors = man.readAllStandardError();
        QVERIFY2(errors.isEmpty(), errors.constData());
        QCOMPARE(man.exitCode(), 0);
        // groff without man-db overstrikes bold text: take that out.
        QByteArray text;
        // Overstrike is a character, a backspace, then the character again: "B\bB" chops the first
        // B and appends the second, leaving "B".
        for (const char c : man.readAllStandardOutput()) {
            if (c == '\b')
                text.chop(1);
            else
                text += c;
        }
        // Each expected line must appear verbatim in the rendered text.
        for (const QByteArray& line : lines)
            QVERIFY2(text.contains(line), line.constData());
    }

    // Completion is found where the shells look for it; bash's completes the commands,
    // each command's options and render's formats.
    void bashCompletion_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("offered");
        QTest::newRow("a command") << "zervtag ex"
                                   << "export";
        QTest::newRow("options of the program") << "zervtag --"
                                                << "--help --version";
        QTest::newRow("options of diff") << "zervtag diff a -"
                                         << "--help --quiet";
        QTest::newRow("formats") << "zervtag render --format j"
                                 << "jpg jpeg";
        QTest::newRow("a file after --") << "zervtag export -- --no-such"
                                         << "";
    }
    void bashCompletion() {
        QFETCH(QString, line);
        QFETCH(QString, offered);
        const QString script = data(QStringLiteral("bash-completion/completions/zervtag"));
        QVERIFY(QFile::exists(script));
        // bash gets the script as $0 and the line as $1; the unquoted $1 splits into words,
        // COMP_CWORD points at the last of them, and COMPREPLY is printed joined by spaces.
        const Run r = run(QStringLiteral("bash"),
                          {QStringLiteral("-c"),
                           QStringLiteral("source \"$0\" && COMP_WORDS=($1) && "
                                          "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && _zervtag; "
                                          "echo \"${COMPREPLY[*]}\""),
                           script, line});
        QCOMPARE(r.exitCode, 0);
        // echo adds the newline, so a line that is offered nothing prints just "\n".
        QCOMPARE(r.output, (offered + QLatin1Char('\n')).toUtf8());
    }
    void zshCompletion() {
        const QString script = data(QStringLiteral("zsh/vendor-completions/_zervtag"));
        QVERIFY(readAll(script).startsWith("#compdef zervtag\n"));
        // -n only parses the script without running it, so a syntax error shows as output or a
        // non-zero exit.
        const Run r = run(QStringLiteral("zsh"), {QStringLiteral("-n"), script});
        if (!r.started)
            QSKIP("zsh is not installed: its completion is only looked at");
        QCOMPARE(r.output, QByteArray());
        QCOMPARE(r.exitCode, 0);
    }

    void debianPackagePassesLintian() {
        // Any architecture's .changes file of this version counts.
        const QFileInfoList built =
            QDir(QStringLiteral(ZP_PACKAGE_DIR))
                .entryInfoList({QStringLiteral("zerv-dialog-editor_" ZP_VERSION "_*.changes")},
                               QDir::Files);
        if (built.isEmpty())
            QSKIP("no package of this version in " ZP_PACKAGE_DIR ": bash scripts/package.sh");
        // --fail-on makes lintian exit non-zero on errors and warnings.
        const Run r = run(QStringLiteral("lintian"),
                          {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                           built.first().filePath()});
        if (!r.started)
            QSKIP("lintian is missing: install Debian's lintian (bash scripts/package.sh does)");
        QVERIFY2(r.exitCode == 0, r.output.constData());
        // The output is checked for E: and W: lines as well, whether they start the output or
        // follow a newline.
        QVERIFY2(!r.output.contains("\nE: ") && !r.output.startsWith("E: ") &&
                     !r.output.contains("\nW: ") && !r.output.startsWith("W: "),
                 r.output.constData());
    }
};

// Runs with a core application and no GUI application.
QTEST_GUILESS_MAIN(tst_InstalledFiles)
#include "tst_InstalledFiles.moc"
