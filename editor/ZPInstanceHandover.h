// One editor per user session: a second launch hands its file names to the editor
// that runs already, which opens them or brings them forward, and the second process
// ends. The names travel as bytes (a name need not be UTF-8) over a local socket in
// the user's runtime folder, which only the user can reach.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

// The message a launch sends: absolute file names as ZPEncodeFileName gives them.
QByteArray ZPEncodeHandover(const QStringList& files);

// What a message holds, once it is whole. `complete` says whether more bytes are
// needed; nothing is answered for a message that is malformed or too large, or for one
// that names a relative, empty or NUL-holding file name.
std::optional<QStringList> ZPDecodeHandover(const QByteArray& message, bool* complete);

// The socket of the running editor of this user's session: from the user id, the
// runtime folder and the display.
QString ZPDefaultHandoverName();

// Sends `files` (made absolute against the working folder) to the editor listening at
// `name`. Answers true once that editor has taken them, false when none answers.
bool ZPHandFilesToRunningEditor(const QString& name, const QStringList& files,
                                int timeoutMilliseconds = 5000);

// The running editor's end of the socket.
class ZPInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit ZPInstanceServer(QObject* parent = nullptr);
    ~ZPInstanceServer() override;

    // Starts taking launches at `name`, in place of a socket left behind by an editor
    // that ended without removing it. Call only when no editor answered at `name`.
    bool listen(const QString& name);
    QString fullServerName() const;

signals:
    // A later launch named these files; none: it asked only to be shown.
    void filesReceived(const QStringList& files);

private:
    void take(QLocalSocket* socket);

    QLocalServer* server_;
};
