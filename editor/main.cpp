// zerv-dialog-editor [FILE...]: offers to recover unsaved work of a session that ended
// without saving it, opens the named dialog tag files, or none, and shows the inspector.
// When an editor runs already in the session, hands the files to it and ends.
#include "ZPAutosave.h"
#include "ZPDocumentController.h"
#include "ZPFileDropOpener.h"
#include "ZPFileIO.h"
#include "ZPFileName.h"
#include "ZPInstanceHandover.h"
#include "ZPStripedTableView.h"
#include "ZPTranslations.h"
#include "ZPZervDialogEditorApplicationController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLockFile>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

void describeApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("zerv-dialog-editor"));
    QCoreApplication::setOrganizationName(QStringLiteral("zerv-dialog-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZP_VERSION));
}

// The help in the user's language; the option's name stays as it is typed.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "ZPEditorCommandLine", "Edits the dialog tag files ('zerv' and 'zrv2') of the game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("ZPEditorCommandLine", "files"),
        QCoreApplication::translate("ZPEditorCommandLine", "Dialog tag files to open."),
        QCoreApplication::translate("ZPEditorCommandLine", "[FILE...]"));
    parser.addOption(QCommandLineOption(
        QStringLiteral("new-instance"),
        QCoreApplication::translate(
            "ZPEditorCommandLine",
            "Start a separate editor instead of handing the files to the running one.")));
}

// Hands `files` to the editor running in this session, if any; otherwise makes this one
// the editor later launches hand theirs to.
bool handedToRunningEditor(const QStringList& files, ZPInstanceServer& server) {
    const QString name = ZPDefaultHandoverName();
    // Of two launches at once, one becomes the editor and the other hands over to it.
    QLockFile lock(name + QStringLiteral(".lock"));
    lock.tryLock(10000);
    if (ZPHandFilesToRunningEditor(name, files))
        return true;
    if (!server.listen(name))
        qWarning("%s", qPrintable(QCoreApplication::translate(
                                      "ZPInstanceHandover",
                                      "Later launches cannot hand their files to this editor: no "
                                      "socket at %1")
                                      .arg(name)));
    return false;
}

// A later launch named no file: shows this editor's windows.
void raiseWindows() {
    QWidget* last = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow() &&
            !window->windowFlags().testFlag(Qt::Popup)) {
            window->raise();
            last = window;
        }
    }
    if (QWidget* active = QApplication::activeWindow() ? QApplication::activeWindow() : last)
        active->activateWindow();
}

// --help and --version only print, so they need no display.
bool onlyPrints(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (onlyPrints(argc, argv)) {
        QCoreApplication application(argc, argv);
        ZPInstallTranslations();
        describeApplication();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(application); // prints and exits
        return 0;
    }

    // A save beyond a file size limit fails and says so, instead of ending the program.
    ZPIgnoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    ZPInstallTranslations();
    // Every table and tree of the process is striped, so this comes before any window.
    ZPStripedTableView::install(application);
    describeApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Zerv Dialog Editor"));
    QApplication::setDesktopFileName(QStringLiteral(ZP_APP_ID));
    QIcon icon;
    for (const char* size : {"16", "32", "48", "256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ZP_APP_ID), icon));

    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(application);

    // The names as their bytes (QApplication has taken its own options out of argv).
    const QStringList files = ZPFileNamesOfOperands(argc, argv, parser.positionalArguments());
    ZPInstanceServer instances;
    if (!parser.isSet(QStringLiteral("new-instance")) && handedToRunningEditor(files, instances))
        return 0;
    ZPZervDialogEditorApplicationController controller;
    ZPAutosave autosave;
    ZPFileDropOpener dropOpener;
    QTimer::singleShot(0, &controller, [&controller, &autosave, files] {
        // Recovered work first: a file named on the command line that was recovered
        // is then brought forward instead of being opened a second time.
        autosave.offerRecovery();
        ZPDocumentController::sharedDocumentController().openFiles(files);
        controller.applicationDidFinishLaunching();
    });
    QObject::connect(&instances, &ZPInstanceServer::filesReceived, &controller,
                     [](const QStringList& received) {
                         if (received.isEmpty())
                             raiseWindows();
                         else
                             ZPDocumentController::sharedDocumentController().openFiles(received);
                     });
    return application.exec();
}
