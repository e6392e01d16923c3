// The application's documents: opening (file dialog, Open Recent, command line),
// saving, reverting and closing them, with the questions and error messages a user
// expects. Each open file is watched: a change made by another program is offered for
// reloading, or, with unsaved changes, told, and a save asks before it overwrites such a
// change; a file deleted or moved away is told, and its document then has unsaved
// changes. The dialogs it shows are hooks that tests replace.
#pragma once

#include "ZPFileStamp.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class ZPDocument;
class ZPFileWatcher;

class ZPDocumentController : public QObject {
    Q_OBJECT
public:
    enum class SaveAnswer { Save, DontSave, Cancel };

    static ZPDocumentController& sharedDocumentController();

    // Makes the empty documents that files are read into.
    void setDocumentFactory(std::function<std::shared_ptr<ZPDocument>()> factory);

    const std::vector<std::shared_ptr<ZPDocument>>& documents() const { return documents_; }
    std::shared_ptr<ZPDocument> documentForFileName(const QString& path) const;
    ZPDocument* documentForWindow(const QWidget* window) const;
    // The document whose window is active, else the one whose window was active last.
    ZPDocument* currentDocument() const;
    // Makes `document` the one currentDocument() answers while no document's own window is
    // active (a window that shows several documents says which one the user turned to).
    void setCurrentDocument(ZPDocument* document);

    // Opens a file, or brings its windows forward when it is open already. Answers
    // null when it cannot be read, with the reason in `error`; nothing is shown.
    std::shared_ptr<ZPDocument> openDocumentWithContentsOfFile(const QString& path, bool display,
                                                               QString* error);
    // Opens `data` as unsaved contents of the file `path` without reading the file (work
    // recovered after a crash): the document is marked edited, and the file stays as it
    // is until the user saves. Answers null, with the reason in `error`, when that file
    // is open already or the data cannot be read.
    // A new document of no file, read from `data`, with its windows shown; its first
    // Save asks for a name. Null, with the reason in `error`, when `data` is unreadable.
    std::shared_ptr<ZPDocument> openUntitledDocument(const QByteArray& data, QString* error);
    std::shared_ptr<ZPDocument> openDocumentWithData(const QString& path, const QByteArray& data,
                                                     QString* error);
    // Opens each file, telling the user about each one that fails. Answers whether all opened.
    bool openFiles(const QStringList& paths);
    // Opens a file from the Open Recent menu; one that is gone leaves the menu.
    bool openRecentDocument(const QString& path);
    // Asks for files to open (File ▸ Open…).
    void openDocument();

    bool saveDocument(ZPDocument* document);
    bool saveDocumentAs(ZPDocument* document);
    bool revertDocumentToSaved(ZPDocument* document);
    // Closes a document, asking first when it has unsaved changes. Answers false when
    // the user cancelled or saving failed; the document then stays open.
    bool closeDocument(ZPDocument* document);
    // Closes every document, asking about each edited one; stops at the first cancel.
    bool closeAllDocuments();
    // Drops every document without asking (the process is ending, or a test is done).
    void discardAllDocuments();
    // The desktop session is ending: asks about unsaved changes as Quit does, when the
    // session lets the application ask. Answers false when the user cancelled, which
    // should cancel the session's end; the documents are then still open.
    bool closeAllDocumentsForSessionEnd(bool mayAsk);

    // Looks at the document's file now and does what a change by another program calls
    // for; the file watcher calls it too.
    void checkFileOnDisk(ZPDocument* document);
    // Whether the document's file on disk is not what the document last read or wrote
    // (a missing file is not a change to ask about before saving: saving makes it again).
    static bool fileChangedOnDisk(const ZPDocument* document);

    QStringList recentDocumentFileNames() const;
    void noteNewRecentDocument(const QString& path);
    void removeRecentDocument(const QString& path);
    void clearRecentDocuments();

    // Commits edits that are typed but not yet committed (in an inspector, say) before a
    // document is saved, reverted or closed. Nothing by default.
    std::function<void()> commitEditing;

    // The file dialogs' type filters, first the one shown first, e.g. "Text (*.txt)".
    QStringList fileTypeFilters = {tr("All Files (*)")};

    // Presentation hooks, standard dialogs by default.
    std::function<SaveAnswer(ZPDocument*, const QString& action)> askToSave;
    std::function<void(const QString& message, const QString& reason)> presentError;
    std::function<QStringList()> chooseFilesToOpen;
    // Save As: the name to save under, empty when cancelled.
    std::function<QString(ZPDocument*)> chooseSaveFileName;
    // Save As onto a file that exists: whether to replace it. Asked only once the name is
    // one the document may take, with its extension added.
    std::function<bool(ZPDocument*, const QString& path)> askToReplaceFile;
    // Revert: whether to discard the unsaved changes.
    std::function<bool(ZPDocument*)> askToRevert;
    // Another program changed the file of a document without unsaved changes: whether
    // to reload it.
    std::function<bool(ZPDocument*)> askToReloadChangedFile;
    // Another program changed the file of a document with unsaved changes.
    std::function<void(ZPDocument*)> tellFileChangedWhileEdited;
    // A save would overwrite another program's change: whether to save anyway.
    std::function<bool(ZPDocument*)> askToOverwriteChangedFile;
    // The document's file was deleted or moved away; the document is marked edited already.
    std::function<void(ZPDocument*)> tellFileDeleted;

    // The Save As dialog that chooseSaveFileName shows by default. It does not ask about
    // replacing a file: saveDocumentAs() asks, after it has refused a name it cannot take
    // and added the extension.
    static QString runSaveDialog(const QString& start, const QStringList& filters);

    static constexpr int kMaximumRecentDocuments = 10;

signals:
    void documentsChanged();
    // discardAllDocuments() is about to drop the open documents without asking: whatever
    // unsaved work they hold was never decided on (a session ending without leave to ask).
    void documentsAboutToBeDiscarded();
    void recentDocumentsChanged();

private:
    ZPDocumentController();
    void installDefaultHooks();
    void commitPendingEdits();
    void noteFocusWindow();
    void removeDocument(ZPDocument* document);
    // Makes a listed document's windows; closing one of them closes the document.
    void makeWindows(ZPDocument& document);
    bool confirmDiscarding(ZPDocument* document, const QString& action);
    void presentOpenError(const QString& path, const QString& reason);
    // File watching (ZPDocumentControllerWatching.cpp).
    // Lists a document that was just read, and watches its file.
    void adopt(const std::shared_ptr<ZPDocument>& document);
    // A new document read from `data`; null, with the reason, when it cannot be made.
    std::shared_ptr<ZPDocument> documentFromData(const QByteArray& data, QString* error);
    // Adopts a document just made, makes and shows its windows, and makes it current.
    void showNewDocument(const std::shared_ptr<ZPDocument>& document, bool edited);
    void startWatching(ZPDocument* document);
    void stopWatching(ZPDocument* document);
    void fileMayHaveChanged(const QString& path);
    // Before writing the document to `path`: asks when that is its own file and another
    // program changed it. Answers whether to go on.
    bool confirmOverwriting(ZPDocument* document, const QString& path);
    void didWrite(ZPDocument* document);

    std::function<std::shared_ptr<ZPDocument>()> factory_;
    std::vector<std::shared_ptr<ZPDocument>> documents_;
    // Closed documents wait here until control is back in the event loop, since the
    // close may have started inside one of their own windows' event handlers.
    std::vector<std::shared_ptr<ZPDocument>> closing_;
    QPointer<ZPDocument> lastCurrent_;

    ZPFileWatcher* watcher_ = nullptr;
    QHash<const ZPDocument*, QString> watchedPaths_;
    // The file as it was when the user was last told of a change, so that one change is
    // told once.
    QHash<const ZPDocument*, ZPFileStamp> toldStamps_;
    // Documents whose change question is on screen, and those whose file changed again
    // meanwhile.
    QSet<const ZPDocument*> asking_;
    QSet<const ZPDocument*> changedWhileAsking_;
};
