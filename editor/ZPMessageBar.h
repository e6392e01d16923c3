// A message about what the user just did, shown whole at the top of a window: wrapped at
// the window's width however narrow it is, closed by its button or by itself after a while.
#pragma once

#include <QFrame>
#include <QString>
#include <QTimer>

class QLabel;
class QToolButton;

// The short form of `message` for a status line: its first sentence, or what comes before
// its first colon ("Nothing was pasted: …" gives "Nothing was pasted.").
QString ZPShortMessage(const QString& message);

class ZPMessageBar : public QFrame {
    Q_OBJECT
public:
    // How long a message shows unless closed before.
    static constexpr int kShowMilliseconds = 10000;

    explicit ZPMessageBar(QWidget* parent = nullptr);

    // Shows `message` in place of any shown, for kShowMilliseconds from now.
    void showMessage(const QString& message);
    // Hides the message; emits dismissed() if one was shown.
    void dismiss();
    QString message() const;
    QLabel* label() const { return label_; }
    QToolButton* closeButton() const { return close_; }

signals:
    // The bar was hidden.
    void dismissed();

private:
    QLabel* label_ = nullptr;
    QToolButton* close_ = nullptr;
    QTimer timer_;
};
