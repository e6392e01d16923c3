// A second launch hands its files to the running editor: the message keeps names as
// bytes and refuses what no launch sends; the server takes a launch, says so, and
// survives a peer that sends garbage; with no editor listening the launch is told so.
#include "ZPFileName.h"
#include "ZPInstanceHandover.h"

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <unistd.h>

namespace {

QByteArray uint32(quint32 v) {
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
    return out;
}

const QByteArray kMagic = QByteArrayLiteral("ZERVOPEN1\n");

// Runs a launch on its own thread, as a second process would, while this one serves.
bool handOver(const QString& name, const QStringList& files) {
    std::atomic<bool> done{false};
    bool taken = false;
    std::thread launch([&] {
        taken = ZPHandFilesToRunningEditor(name, files, 5000);
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 10000);
    launch.join();
    return finished && taken;
}

} // namespace

class tst_ZPInstanceHandover : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString socketName() const { return dir.filePath(QStringLiteral("editor.socket")); }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void messagesRoundTrip_data() {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none: only show the editor") << QStringList();
        QTest::newRow("two") << QStringList(
            {QStringLiteral("/a/login.zerv"), QStringLiteral("/b c/options.zrv2")});
        QTest::newRow("not UTF-8") << QStringList({ZPDecodeFileName("/tmp/bad-\xff.zerv")});
        QTest::newRow("not ASCII") << QStringList({QStringLiteral("/tmp/fenêtre.zerv")});
    }
    void messagesRoundTrip() {
        QFETCH(QStringList, files);
        const QByteArray message = ZPEncodeHandover(files);
        bool complete = false;
        // Every proper prefix asks for more, and the whole gives the names back.
        for (qsizetype n = 0; n < message.size(); ++n) {
            QVERIFY(!ZPDecodeHandover(message.left(n), &complete));
            QVERIFY2(!complete, qPrintable(QString::number(n)));
        }
        const std::optional<QStringList> decoded = ZPDecodeHandover(message, &complete);
        QVERIFY(complete);
        QVERIFY(decoded);
        QCOMPARE(*decoded, files);
        if (!files.isEmpty())
            QCOMPARE(ZPEncodeFileName(decoded->first()), ZPEncodeFileName(files.first()));
    }

    void malformedMessagesAreRefused_data() {
        QTest::addColumn<QByteArray>("message");
        const QByteArray one = kMagic + uint32(1);
        QTest::newRow("another magic") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("too many files") << kMagic + uint32(100000);
        QTest::newRow("empty name") << one + uint32(0);
        QTest::newRow("name too long") << one + uint32(1u << 31) + QByteArray("/x");
        QTest::newRow("relative name") << one + uint32(7) + QByteArray("a.zerv/");
        QTest::newRow("NUL in name") << one + uint32(4) + QByteArray("/a\0b", 4);
        QTest::newRow("trailing bytes") << kMagic + uint32(0) + QByteArray("x");
    }
    void malformedMessagesAreRefused() {
        QFETCH(QByteArray, message);
        bool complete = false;
        QVERIFY(!ZPDecodeHandover(message, &complete));
        QVERIFY(complete); // the server stops reading: no more bytes can mend it
    }

    void noEditorListening() {
        QVERIFY(!ZPHandFilesToRunningEditor(dir.filePath(QStringLiteral("nobody")),
                                            {QStringLiteral("/a.zerv")}, 1000));
    }

    // What a launch names relative to its working folder reaches the editor absolute, and
    // a peer that sends garbage is dropped without stopping later launches.
    void aLaunchHandsItsFilesOver() {
        ZPInstanceServer server;
        QVERIFY(server.listen(socketName()));
        QSignalSpy received(&server, &ZPInstanceServer::filesReceived);

        QLocalSocket garbage;
        garbage.connectToServer(socketName());
        QVERIFY(garbage.waitForConnected(5000));
        garbage.write("not a launch");
        garbage.flush();
        QTRY_COMPARE_WITH_TIMEOUT(garbage.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(received.size(), 0);

        const QString badName = ZPDecodeFileName("bad-\xfe.zerv");
        QVERIFY(handOver(socketName(), {badName, QStringLiteral("/abs/login.zerv")}));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(),
                 QStringList({QDir::currentPath() + QLatin1Char('/') + badName,
                              QStringLiteral("/abs/login.zerv")}));

        QVERIFY(handOver(socketName(), {}));
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.at(1).at(0).toStringList(), QStringList());
    }

    // An editor that ended without removing its socket leaves the next one free to listen.
    void aStaleSocketIsReplaced() {
        const QString name = dir.filePath(QStringLiteral("stale.socket"));
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(!ZPHandFilesToRunningEditor(name, {}, 1000));
        ZPInstanceServer server;
        QVERIFY(server.listen(name));
        QVERIFY(handOver(name, {QStringLiteral("/x.zerv")}));
    }

    void theDefaultNameIsTheUsersAndTheDisplays() {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ":0");
        const QString first = ZPDefaultHandoverName();
        qputenv("DISPLAY", ":1");
        const QString second = ZPDefaultHandoverName();
        qputenv("DISPLAY", "../../../etc/x");
        const QString odd = ZPDefaultHandoverName();
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
        QVERIFY(first != second);
        QVERIFY(first.contains(QString::number(getuid())));
        // A display name never leads the socket out of the runtime folder.
        QCOMPARE(QFileInfo(odd).absolutePath(), QFileInfo(first).absolutePath());
    }
};

QTEST_GUILESS_MAIN(tst_ZPInstanceHandover)
#include "tst_ZPInstanceHandover.moc"
