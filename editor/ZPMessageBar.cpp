/*
 * Shortens messages to their first sentence and shows them in a bar that starts hidden. The bar
 * hides again through its close button or through its single-shot timer, and each new message
 * restarts the timer. dismiss() is the one way to hide it and emits dismissed() only when a
 * message was actually on show.
 */
#include "ZPMessageBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

// Stops at the first '.', '!', '?' or ':' that ends the text or is followed by whitespace. A colon
// is replaced by a full stop, and the other marks are kept. "Scale 1.5 is used." gives the whole
// sentence, because the first '.' is followed by a digit. Text without such a mark, including
// empty text, comes back unchanged.
QString ZPShortMessage(const QString& message) {
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message[i];
        const bool ends = i + 1 == message.size() || message[i + 1].isSpace();
        if (c == QLatin1Char(':') && ends)
            return message.left(i) + QLatin1Char('.');
        if ((c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?')) && ends)
            return message.left(i + 1);
    }
    return message;
}

ZPMessageBar::ZPMessageBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("messageBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Drawn in the tooltip colours so it stands apart from the window's contents.
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setForegroundRole(QPalette::ToolTipText);
    // Any width: the text wraps instead of widening the window.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setMinimumWidth(1);
    close_ = new QToolButton(this);
    close_->setAutoRaise(true);
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setToolTip(tr("Close this message"));
    close_->setAccessibleName(tr("Close message"));
    // Clicking close leaves keyboard focus where it was.
    close_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(label_, 1);
    layout->addWidget(close_, 0, Qt::AlignTop);
    connect(close_, &QToolButton::clicked, this, &ZPMessageBar::dismiss);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ZPMessageBar::dismiss);
    // Starts hidden, so a dismiss before any message emits nothing.
    hide();
}

void ZPMessageBar::showMessage(const QString& message) {
    label_->setText(message);
    show();
    // Restarting the timer gives a replacing message the full time on show.
    timer_.start(kShowMilliseconds);
}

void ZPMessageBar::dismiss() {
    timer_.stop();
    // Calling this a second time, or from the timer after the close button, does nothing more.
    if (isHidden())
        return;
    hide();
    label_->clear();
    emit dismissed();
}

QString ZPMessageBar::message() const {
    return label_->text();
}
