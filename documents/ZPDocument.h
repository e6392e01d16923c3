// A document of the application: a file's contents in memory, its windows, and
// whether it has changes that are not saved yet. Subclasses load and produce the
// bytes and make the windows; this class does the file handling around them.
#pragma once

#include "ZPFileStamp.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class ZPWindowController;

class ZPDocument : public QObject {
    Q_OBJECT
public:
    ZPDocument();
    ~ZPDocument() override;

    QString fileName() const { return fileName_; }
    void setFileName(const QString& path);
    // The file's name without its folder, for titles and messages.
    QString displayName() const;

    // What the file held when the document last read or wrote it, so that changes made
    // by other programs can be told from our own saves.
    const ZPFileStamp& fileStamp() const { return fileStamp_; }
    // For a document made from other bytes than its file's (recovered work).
    void setFileStamp(const ZPFileStamp& stamp) { fileStamp_ = stamp; }

    // Edited: changed by a step not saved yet (a subclass's history says which), or by
    // something no step stands for.
    bool isDocumentEdited() const { return editedWithoutStep_ || hasUnsavedSteps(); }
    // True: edited by something no undo takes back (recovered work, a file gone from the
    // disk); it stays edited, whatever is undone, until it is saved or reverted. False:
    // what the document holds now is what its file holds.
    void setDocumentEdited(bool edited);
    void markEditedUntilSaved() { setDocumentEdited(true); }

    // Reads the file and hands its bytes to readFromData(); the document keeps what it
    // had when this fails, and `error` says why.
    bool readFromFile(const QString& path, QString* error);
    // Writes dataOfType() to `path` all-or-nothing; on success the document takes that
    // path as its file and is no longer marked edited.
    bool writeToFile(const QString& path, QString* error);
    // Reloads the file the document came from, dropping its unsaved changes.
    bool revertToSaved(QString* error);

    virtual bool readFromData(const QByteArray& data, QString* error) = 0;
    virtual bool dataOfType(QByteArray& data, QString* error) const = 0;
    // The extension, without its dot, that Save As gives a name typed without one; none
    // by default.
    virtual QString fileExtension() const { return QString(); }

    // Called once after the document was read, to make its windows.
    virtual void makeWindowControllers() = 0;
    void addWindowController(std::unique_ptr<ZPWindowController> controller);
    const std::vector<std::unique_ptr<ZPWindowController>>& windowControllers() const {
        return windowControllers_;
    }
    // Shows every window and brings them to the front, the first one last (on top). A
    // document whose windows live in another window shows them there instead.
    virtual void showWindows();
    // Closes the windows without asking anything; the document controller asks first.
    virtual void close();

    // Whether `window` is one of this document's windows.
    bool ownsWindow(const QWidget* window) const;

signals:
    void documentEditedChanged(bool edited);
    void fileNameChanged(const QString& path);

protected:
    // Hook for subclasses to redo what depends on the contents after a revert.
    virtual void didRevert() {}
    // A subclass with an undo history: whether it is away from its saved state, and
    // taking the present state as the saved one.
    virtual bool hasUnsavedSteps() const { return false; }
    virtual void markStepsSaved() {}
    // Called when hasUnsavedSteps() may have changed: updates the windows' mark and signals.
    void editedMayHaveChanged();
    // Destroys the windows now; subclasses whose windows refer back to them call this
    // from their destructor, before their own parts are gone.
    void releaseWindowControllers();

private:
    QString fileName_;
    ZPFileStamp fileStamp_;
    bool editedWithoutStep_ = false;
    // The mark as last shown and signalled.
    bool edited_ = false;
    std::vector<std::unique_ptr<ZPWindowController>> windowControllers_;
};
