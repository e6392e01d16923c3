// A session killed with unsaved work, for tst_ZPAutosave: opens FILE, adds a control,
// writes its recovery copy, prints "copied" and waits to be killed.
#include "ZPAutosave.h"
#include "ZPEditorTestSupport.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zerv-dialog-editor-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("autosave"));
    if (argc != 2)
        return 2;
    ZPScriptedDocumentController documents; // test locations, a document factory
    ZPZervDialogEditorDocument* document = documents.open(QFile::decodeName(argv[1]));
    if (!document)
        return 1;
    document->newControl();
    ZPAutosave autosave;
    autosave.saveNow();
    std::printf("copied\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
