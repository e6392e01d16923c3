// A document controller whose dialogs answer as the test says, opening editor documents.
#pragma once

#include "ZPContentsWindow.h"
#include "ZPDocumentController.h"
#include "ZPInspector.h"
#include "ZPLayoutView.h"
#include "ZPTestFiles.h"
#include "ZPZervDialogDocument.h"
#include "ZPZervDialogEditorDocument.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeView>

// Makes the document controller quiet and scriptable: errors are recorded, the save
// question is answered with `answer`, and the others with the flags below. The questions
// about files changed on disk are recorded apart ("name reload", "name told",
// "name overwrite", "name deleted"), since a file's watch may ask them at any time.
struct ZPScriptedDocumentController {
    ZPDocumentController& controller = ZPDocumentController::sharedDocumentController();
    QStringList errors;
    QStringList questions;
    ZPDocumentController::SaveAnswer answer = ZPDocumentController::SaveAnswer::Cancel;
    QString saveAsPath;
    bool revert = true;
    bool replace = true;
    bool reload = false;
    bool overwrite = true;
    QStringList fileQuestions;

    ZPScriptedDocumentController() {
        QStandardPaths::setTestModeEnabled(true);
        controller.setDocumentFactory(
            [] { return std::make_shared<ZPZervDialogEditorDocument>(); });
        controller.presentError = [this](const QString& message, const QString& reason) {
            errors << message + QLatin1Char('\n') + reason;
        };
        controller.askToSave = [this](ZPDocument* d, const QString& action) {
            questions << d->displayName() + QLatin1Char(' ') + action;
            return answer;
        };
        controller.chooseSaveFileName = [this](ZPDocument*) { return saveAsPath; };
        controller.askToReplaceFile = [this](ZPDocument*, const QString& path) {
            questions << QFileInfo(path).fileName() + QStringLiteral(" replace");
            return replace;
        };
        controller.askToRevert = [this](ZPDocument* d) {
            questions << d->displayName() + QStringLiteral(" revert");
            return revert;
        };
        controller.askToReloadChangedFile = [this](ZPDocument* d) {
            fileQuestions << d->displayName() + QStringLiteral(" reload");
            return reload;
        };
        controller.tellFileChangedWhileEdited = [this](ZPDocument* d) {
            fileQuestions << d->displayName() + QStringLiteral(" told");
        };
        controller.askToOverwriteChangedFile = [this](ZPDocument* d) {
            fileQuestions << d->displayName() + QStringLiteral(" overwrite");
            return overwrite;
        };
        controller.tellFileDeleted = [this](ZPDocument* d) {
            fileQuestions << d->displayName() + QStringLiteral(" deleted");
        };
        controller.commitEditing = [] { ZPInspector::defaultInspector()->commitEditing(); };
    }
    ~ZPScriptedDocumentController() {
        ZPInspector::defaultInspector()->setInspectedObject(nullptr, nullptr);
        controller.discardAllDocuments();
    }

    ZPZervDialogEditorDocument* open(const QString& path) {
        QString error;
        auto d = controller.openDocumentWithContentsOfFile(path, false, &error);
        return dynamic_cast<ZPZervDialogEditorDocument*>(d.get());
    }

    // Opens `bytes` from a file of their own, in a folder that outlives the documents.
    ZPZervDialogEditorDocument* openBytes(const QByteArray& bytes) {
        return open(ZPWriteTestFile(folder, QStringLiteral("d%1.zerv").arg(++written), bytes));
    }

private:
    QTemporaryDir folder;
    int written = 0;
};
