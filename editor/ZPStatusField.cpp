/*
 * A QLabel that paints its plain text from a cached QStaticText. Its size is fixed: refit pins it
 * to the size hint, and showText only ever widens it. changeEvent drops the cache and refits when
 * the font or style changes, so the next paint lays the text out again.
 */
#include "ZPStatusField.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <cmath>

ZPStatusField::ZPStatusField(QWidget* parent) : QLabel(parent) {
    laidOut_.setTextFormat(Qt::PlainText);
    refit();
}

void ZPStatusField::showText(const QString& text) {
    // Unchanged text returns early, so repeated updates cost nothing.
    if (text == this->text())
        return;
    // A fixed size keeps the new text from asking the status bar for a new layout.
    setText(text);
    const QMargins margins = contentsMargins();
    const int needed =
        int(std::ceil(laidOut().size().width())) + margins.left() + margins.right() + 2 * margin();
    // Only grows. A shorter text keeps the wider width until refit, so the field does not shift
    // the status bar back and forth.
    if (needed > width())
        setFixedWidth(needed);
}

// The text is laid out again only when it differs from the cached copy. Clearing the cache's text
// forces this.
const QStaticText& ZPStatusField::laidOut() {
    if (laidOut_.text() != text()) {
        laidOut_.setText(text());
        QTextOption option;
        option.setTextDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        laidOut_.setTextOption(option);
        laidOut_.prepare(QTransform(), font());
    }
    return laidOut_;
}

void ZPStatusField::paintEvent(QPaintEvent*) {
    const QStaticText& shown = laidOut();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QSizeF size = shown.size();
    // Aligned by the text's own direction, as a label aligns plain text.
    const Qt::Alignment alignment = QStyle::visualAlignment(
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, this->alignment());
    qreal x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    // Centred vertically whatever vertical alignment is set.
    const qreal y = area.top() + (area.height() - size.height()) / 2;
    painter.drawStaticText(QPointF(std::round(x), std::round(y)), shown);
}

void ZPStatusField::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Clearing the cached text makes the next laidOut() prepare it with the new font.
        laidOut_.setText(QString());
        refit();
    }
}

void ZPStatusField::refit() {
    // Lifts the earlier fixed size so that sizeHint is taken afresh, which can also shrink a width
    // that showText grew.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
}
