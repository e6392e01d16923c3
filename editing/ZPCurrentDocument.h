// The document the user works in now, named by its edit layer: the one whose selection
// changed last. Views that show "what is being worked on" rather than one document's
// contents (the shared inspector) follow it instead of being told by each document.
#pragma once

#include <QObject>
#include <QPointer>

class ZPDialogEditLayer;

class ZPCurrentDocument : public QObject {
    Q_OBJECT
public:
    // The application's one instance, made on first use.
    static ZPCurrentDocument& shared();

    // The current document's edit layer; null when none is (or once it is gone).
    ZPDialogEditLayer* editLayer() const { return layer_; }
    // Makes `layer`'s document the current one. The same one again is announced again:
    // a follower showing something else on request shows the document's selection anew.
    void makeCurrent(ZPDialogEditLayer* layer);
    // The document of `layer` closes: when it is the current one, none is.
    void forget(ZPDialogEditLayer* layer);

signals:
    void currentChanged(ZPDialogEditLayer* layer);
    // The document of `layer` closed; nothing may edit it any more.
    void documentClosed(ZPDialogEditLayer* layer);

private:
    QPointer<ZPDialogEditLayer> layer_;
};
