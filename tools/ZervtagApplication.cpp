#include "ZervtagApplication.h"

#include "ZPTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

// Qt wants a runtime folder and warns on standard error when XDG_RUNTIME_DIR names none
// (as under cron or ssh without a login session). A private one of our own, 0700 and
// removed on exit, keeps standard error for zervtag's own messages.
std::unique_ptr<QTemporaryDir> privateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                  QStringLiteral("/zervtag-runtime-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

// Qt's own options (-platform, -style, …) are never taken from the user's arguments:
// they are file names and zervtag's options.
int argumentCount = 1;
char programName[] = "zervtag";
char* arguments[] = {programName, nullptr};

} // namespace

ZervtagApplication::ZervtagApplication(bool drawsPictures) {
    if (drawsPictures) {
        // A picture needs no display, and a platform that cannot start (xcb without a
        // display, one whose plugin is missing) would abort the program: always offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        runtime_ = privateRuntimeFolder();
        application_ = std::make_unique<QApplication>(argumentCount, arguments);
    } else {
        application_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
    }
    ZPInstallTranslations();
}

ZervtagApplication::~ZervtagApplication() = default;
