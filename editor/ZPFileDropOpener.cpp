#include "ZPFileDropOpener.h"

#include "ZPDocumentController.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Drops reach a window only when it takes them; dialogs keep their own rules.
void acceptDropsOn(QWidget* window) {
    if (window && window->isWindow() && !qobject_cast<QDialog*>(window))
        window->setAcceptDrops(true);
}

} // namespace

ZPFileDropOpener::ZPFileDropOpener(QObject* parent) : QObject(parent) {
    open = [](const QStringList& paths) {
        ZPDocumentController::sharedDocumentController().openFiles(paths);
    };
    for (QWidget* window : QApplication::topLevelWidgets())
        acceptDropsOn(window);
    qApp->installEventFilter(this);
}

ZPFileDropOpener::~ZPFileDropOpener() {
    if (qApp)
        qApp->removeEventFilter(this);
}

QStringList ZPFileDropOpener::localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

bool ZPFileDropOpener::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType())
            acceptDropsOn(static_cast<QWidget*>(watched));
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // While a dialog waits for an answer, nothing opens behind it.
        if (QApplication::activeModalWidget() != nullptr)
            break;
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            // Not inside the drop itself: opening may ask questions, and the dragging
            // application waits until the drop has been answered.
            QTimer::singleShot(0, this, [this, paths] { open(paths); });
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
