#include "ZPFileWatcher.h"

#include <QFileInfo>

#include <utility>

namespace {

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

ZPFileWatcher::ZPFileWatcher(QObject* parent) : QObject(parent) {
    // A program that writes a file in pieces causes several events; one check after it
    // is done is enough, and sees the finished file.
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, &ZPFileWatcher::report);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ZPFileWatcher::noteFileEvent);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &ZPFileWatcher::noteFolderEvent);
}

void ZPFileWatcher::watch(const QString& path) {
    if (path.isEmpty() || files_[path]++ > 0)
        return;
    const QString folder = folderOf(path);
    if (folders_[folder]++ == 0)
        watcher_.addPath(folder);
    // Fails for a file that is not there now; the folder's watch sees it come back.
    watcher_.addPath(path);
}

void ZPFileWatcher::unwatch(const QString& path) {
    const auto file = files_.find(path);
    if (file == files_.end() || --*file > 0)
        return;
    files_.erase(file);
    pending_.remove(path);
    watcher_.removePath(path);
    const QString folder = folderOf(path);
    const auto it = folders_.find(folder);
    if (it != folders_.end() && --*it == 0) {
        folders_.erase(it);
        watcher_.removePath(folder);
    }
}

void ZPFileWatcher::rearm(const QString& path) {
    if (!files_.contains(path))
        return;
    watcher_.removePath(path);
    watcher_.addPath(path);
}

void ZPFileWatcher::noteFileEvent(const QString& path) {
    if (!files_.contains(path))
        return;
    // A file that was deleted or renamed over is no longer watched: watch the one now
    // at the path, if any.
    if (!watcher_.files().contains(path))
        watcher_.addPath(path);
    pending_.insert(path);
    settle_.start();
}

void ZPFileWatcher::noteFolderEvent(const QString& folder) {
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (folderOf(it.key()) != folder)
            continue;
        if (!watcher_.files().contains(it.key()))
            watcher_.addPath(it.key());
        pending_.insert(it.key());
    }
    if (!pending_.isEmpty())
        settle_.start();
}

void ZPFileWatcher::report() {
    const QSet<QString> paths = std::exchange(pending_, {});
    for (const QString& path : paths) {
        if (files_.contains(path))
            emit fileMayHaveChanged(path);
    }
}
