// Owns one window of a document: shows the document's name in its title and asks, when
// the user closes the window, whether it may close (the document controller answers by
// closing the whole document). It knows nothing of documents, so that documents and
// their controller can own it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ZPWindowController : public QObject {
    Q_OBJECT
public:
    // Takes ownership of `window`. `titleSuffix` follows the document's name in the title.
    ZPWindowController(QWidget* window, const QString& titleSuffix = QString());
    ~ZPWindowController() override;

    QWidget* window() const { return window_; }
    // The title: `name`, the window's modified mark, then the suffix.
    void setDocumentName(const QString& name);
    // Answers whether a close by the user goes ahead; without one the window stays.
    void setCloseRequestHandler(std::function<bool()> handler);

    void showWindow();
    // Closes the window for good (the document is going away).
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<bool()> closeRequest_;
    QString titleSuffix_;
    bool closing_ = false;
};
