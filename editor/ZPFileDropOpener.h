// Files dropped on any window of the application are opened (an open one is brought
// forward). One filter on the application sees every drag before the widget under the
// pointer, so a text field or a list does not take a file drop for itself; drags that
// carry no local file pass on untouched.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;

class ZPFileDropOpener : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application and lets every window take drops.
    explicit ZPFileDropOpener(QObject* parent = nullptr);
    ~ZPFileDropOpener() override;

    // The local files a drag carries, in its order.
    static QStringList localFiles(const QMimeData* data);

    // Opens the dropped files, once the drop is over. The document controller's
    // openFiles() by default.
    std::function<void(const QStringList&)> open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
