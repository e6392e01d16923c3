/*
 * Carries a second launch's file names to the running editor over a local socket and carries back
 * a one-byte answer. The sender, ZPHandFilesToRunningEditor, makes the names absolute, encodes
 * them with ZPEncodeHandover and waits for kTaken. ZPInstanceServer gathers each peer's bytes and
 * calls ZPDecodeHandover after every read until the decoder says the message is complete. A valid
 * message is answered with kTaken and then emitted as filesReceived; any other message makes the
 * server abort the connection without an answer.
 */
#include "ZPInstanceHandover.h"

#include "ZPFileName.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

namespace {

// Every message starts with these bytes, so a peer whose first bytes differ is refused without
// waiting for more.
const QByteArray kMagic = QByteArrayLiteral("ZERVOPEN1\n");
// The only byte the server writes back, and only once it has accepted a message.
const char kTaken = '\x01';
// Bounds for what a peer may send: a launch names few files, each no longer than a path.
constexpr quint32 kMaxFiles = 4096;
constexpr quint32 kMaxNameBytes = 4096;
// 4096 names of 4096 bytes would come to more than 16 MiB, so this cap on the buffered total is
// the tighter bound.
constexpr int kMaxMessageBytes = 4 * 1024 * 1024;
// How long the server waits for one peer to finish its message.
constexpr int kPeerTimeoutMilliseconds = 10000;

// Writes the most significant byte first: 0x00000102 appends 00 00 01 02.
void appendUInt32(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

// Reads four big-endian bytes at `at` and moves `at` past them. With fewer than four bytes left it
// answers false and leaves both `at` and `value` unchanged; the decoder takes that to mean more
// bytes are needed.
bool readUInt32(const QByteArray& in, qsizetype& at, quint32* value) {
    if (in.size() - at < 4)
        return false;
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(in[at + i]);
    at += 4;
    *value = v;
    return true;
}

} // namespace

// The layout is the magic bytes, the name count, then each name's byte length followed by its
// bytes. Counts and lengths are written as four bytes each, big-endian.
QByteArray ZPEncodeHandover(const QStringList& files) {
    QByteArray out = kMagic;
    appendUInt32(out, quint32(files.size()));
    for (const QString& file : files) {
        const QByteArray bytes = ZPEncodeFileName(file);
        appendUInt32(out, quint32(bytes.size()));
        out.append(bytes);
    }
    return out;
}

// There are three outcomes. Nullopt with `complete` false means the bytes so far are a valid
// beginning and more are needed. Nullopt with `complete` true means the message can never become
// valid. A list with `complete` true means the message is whole. The decoder starts from the first
// byte again on every call.
std::optional<QStringList> ZPDecodeHandover(const QByteArray& message, bool* complete) {
    *complete = false;
    // Only the magic bytes that have already arrived are compared, so a first read holding part of
    // the magic keeps the peer waiting rather than refusing it.
    const qsizetype prefix = std::min(message.size(), kMagic.size());
    if (message.left(prefix) != kMagic.left(prefix) || message.size() > kMaxMessageBytes) {
        *complete = true; // nothing more makes it whole
        return std::nullopt;
    }
    qsizetype at = kMagic.size();
    quint32 count = 0;
    // A message shorter than the magic, or with no full count yet, is still arriving.
    if (message.size() < at || !readUInt32(message, at, &count))
        return std::nullopt;
    // Too many names are refused as soon as the count can be read, before any names arrive.
    if (count > kMaxFiles) {
        *complete = true;
        return std::nullopt;
    }
    QStringList files;
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!readUInt32(message, at, &length))
            return std::nullopt;
        // An empty or overlong name is refused as soon as its length is known.
        if (length == 0 || length > kMaxNameBytes) {
            *complete = true;
            return std::nullopt;
        }
        // The name's bytes have not all arrived yet.
        if (message.size() - at < qsizetype(length))
            return std::nullopt;
        const QByteArray bytes = message.mid(at, length);
        at += length;
        // Only absolute names without a NUL byte are accepted, as ZPEncodeHandover's callers send
        // them.
        if (!bytes.startsWith('/') || bytes.contains('\0')) {
            *complete = true;
            return std::nullopt;
        }
        files << ZPDecodeFileName(bytes);
    }
    *complete = true;
    // Setting `complete` before this check means a message with trailing bytes is refused and
    // aborted, not waited on.
    if (at != message.size())
        return std::nullopt; // trailing bytes: not a message of ours
    return files;
}

// The name is the folder followed by "zerv-dialog-editor.<uid>.<display>". For example, uid 1000
// with DISPLAY ":0" gives ".1000._0", because the regular expression turns ':' into '_'. The
// Wayland display name is preferred over DISPLAY when both are set.
QString ZPDefaultHandoverName() {
    // Qt makes the runtime folder the user's own (0700) when the session has none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // Another display is another session: its editor shows its windows elsewhere.
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_"));
    return folder + QStringLiteral("/zerv-dialog-editor.%1.%2").arg(getuid()).arg(display);
}

// Each step (connect, write, each read) may take up to the full timeout, so the total wait can be
// longer. Any failed step answers false.
bool ZPHandFilesToRunningEditor(const QString& name, const QStringList& files,
                                int timeoutMilliseconds) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMilliseconds))
        return false;
    QStringList absolute;
    for (const QString& file : files)
        absolute << ZPAbsoluteFileName(file);
    socket.write(ZPEncodeHandover(absolute));
    if (!socket.waitForBytesWritten(timeoutMilliseconds))
        return false;
    // Taken only when the editor says so: one that hangs or refuses leaves this launch
    // to open the files itself.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(timeoutMilliseconds))
            return false;
    }
    char answer = 0;
    // A closed socket or any byte other than kTaken counts as not taken.
    return socket.getChar(&answer) && answer == kTaken;
}

ZPInstanceServer::ZPInstanceServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    // UserAccessOption restricts who can connect to the user who owns the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // A single newConnection signal can stand for several pending peers, so the loop drains
        // them all.
        while (QLocalSocket* socket = server_->nextPendingConnection())
            take(socket);
    });
}

ZPInstanceServer::~ZPInstanceServer() = default;

bool ZPInstanceServer::listen(const QString& name) {
    // Removes a socket file left behind so that listen can create it again.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

QString ZPInstanceServer::fullServerName() const {
    return server_->fullServerName();
}

// The socket becomes the server's child. Its heap buffer is freed when the socket is destroyed,
// and the socket is deleted later once it disconnects.
void ZPInstanceServer::take(QLocalSocket* socket) {
    socket->setParent(this);
    auto* received = new QByteArray;
    connect(socket, &QObject::destroyed, this, [received] { delete received; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never finishes its message is dropped.
    QTimer::singleShot(kPeerTimeoutMilliseconds, socket, [socket] { socket->abort(); });
    // The answer is flushed and the disconnect started before filesReceived is emitted. This way
    // the launching process gets its answer before any slow handling of the files begins.
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        bool complete = false;
        const std::optional<QStringList> files = ZPDecodeHandover(*received, &complete);
        if (!complete)
            return;
        if (!files) {
            // No answer is sent, so the sender returns false and opens the files itself.
            socket->abort();
            return;
        }
        socket->putChar(kTaken);
        socket->flush();
        socket->disconnectFromServer();
        emit filesReceived(*files);
    });
}
