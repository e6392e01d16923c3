// Draws the cells of the control list. A click on a control far down a long list scrolls
// the list, which then repaints every row it shows; the style lays a cell's text out
// several times for each paint (to size it, to elide it, to draw it). A plain cell is
// drawn here instead as the style would draw it: the style's background, then its text
// laid out once per text and width and kept. Cells the style decorates further (the
// keyboard focus, another style than Qt's own) are left to the style.
#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

class ZPControlListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // How many laid-out texts are kept: a few screens of rows.
    static constexpr int kKeptTexts = 2048;
    int keptTextCount() const { return int(texts_.size()); }

    struct TextKey {
        QString text;
        int width = 0;
        bool operator==(const TextKey& other) const {
            return width == other.width && text == other.text;
        }
    };

private:
    // Whether `cell` is one drawn here.
    static bool isPlain(const QStyleOptionViewItem& cell);
    // `text` elided to `width` and laid out in `cell`'s font and direction.
    const QStaticText& laidOut(const QStyleOptionViewItem& cell, const QString& text,
                               int width) const;

    mutable QCache<TextKey, QStaticText> texts_{kKeptTexts};
    // What the kept texts were laid out with (no height: none yet): they go when it
    // changes.
    mutable QFont font_;
    mutable Qt::LayoutDirection direction_ = Qt::LeftToRight;
    mutable Qt::TextElideMode elideMode_ = Qt::ElideRight;
    mutable qreal lineHeight_ = 0;
};

size_t qHash(const ZPControlListCellDelegate::TextKey& key, size_t seed = 0);
