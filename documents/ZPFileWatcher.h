// Watches files for changes made by other programs, and keeps watching a file after
// it was replaced by a rename (as every careful save does, ours included), deleted or
// made again. Each file's folder is watched too, which is how a file that is replaced,
// or deleted and made again, is noticed. A burst of events for one file is reported
// once, shortly after it ends; the receiver compares contents to tell a real change.
#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class ZPFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit ZPFileWatcher(QObject* parent = nullptr);

    // Paths are compared as given: watch and unwatch a file under the same name. A file
    // watched twice must be unwatched twice.
    void watch(const QString& path);
    void unwatch(const QString& path);
    // Watches the file at `path` again, now: after a save replaced it, the watch would
    // otherwise stay on the file that is gone.
    void rearm(const QString& path);

signals:
    // Something happened to the file or its folder; the file may be as it was.
    void fileMayHaveChanged(const QString& path);

private:
    void noteFileEvent(const QString& path);
    void noteFolderEvent(const QString& folder);
    void report();

    QFileSystemWatcher watcher_;
    QHash<QString, int> files_;   // watched file → how many watch it
    QHash<QString, int> folders_; // their folders → how many watched files are in each
    QSet<QString> pending_;
    QTimer settle_;
};
