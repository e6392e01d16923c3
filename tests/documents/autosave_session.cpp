// A session killed with unsaved work, for tst_ZPAutosave. "autosave_session FILE" opens
// FILE, adds a control, writes its recovery copy, prints "copied" and waits to be killed;
// "autosave_session --recover" recovers every copy that ended sessions left, prints
// "recovered" and waits likewise.
#include "ZPAutosave.h"
#include "ZPScriptedDocumentController.h"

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
    ZPAutosave autosave;
    if (QByteArray(argv[1]) == "--recover") {
        for (const ZPAutosave::Copy& copy : autosave.recoverableCopies()) {
            if (!autosave.recover(copy, nullptr))
                return 1;
        }
        std::printf("recovered\n");
    } else {
        ZPZervDialogEditorDocument* document = documents.open(QFile::decodeName(argv[1]));
        if (!document)
            return 1;
        document->newControl();
        autosave.saveNow();
        std::printf("copied\n");
    }
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
