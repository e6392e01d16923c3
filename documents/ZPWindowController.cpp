#include "ZPWindowController.h"

#include <QCloseEvent>
#include <QWidget>

ZPWindowController::ZPWindowController(QWidget* window, const QString& titleSuffix)
    : window_(window), titleSuffix_(titleSuffix) {
    if (window_)
        window_->installEventFilter(this);
}

ZPWindowController::~ZPWindowController() {
    if (window_) {
        window_->removeEventFilter(this);
        delete window_.data();
    }
}

void ZPWindowController::setDocumentName(const QString& name) {
    if (!window_)
        return;
    // "[*]" is where Qt shows the unsaved-changes mark of setWindowModified().
    window_->setWindowTitle(name + QStringLiteral("[*]") + titleSuffix_);
}

void ZPWindowController::setCloseRequestHandler(std::function<bool()> handler) {
    closeRequest_ = std::move(handler);
}

void ZPWindowController::showWindow() {
    if (!window_)
        return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void ZPWindowController::close() {
    if (!window_)
        return;
    closing_ = true;
    window_->close();
    closing_ = false;
}

bool ZPWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && !closing_) {
        // The user closed one window of the document: the handler closes the whole
        // document, which asks about unsaved changes first; the window stays when the
        // user cancels, or when no document controller has the document.
        if (closeRequest_ && closeRequest_()) {
            event->accept();
            return false; // the window closes now, like the document's other windows
        }
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
