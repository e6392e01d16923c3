/*
 * Paints list cells in one of two ways: through the style, or, for plain cells, by drawing the
 * style's panel primitive followed by a cached QStaticText. isPlain chooses the path. laidOut owns
 * a QCache keyed by text and width and empties it whenever the font, direction or elide mode
 * changes. laidOut also records the line height that paint uses to place text vertically, so paint
 * must call it before reading lineHeight_.
 */
#include "ZPControlListCellDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

// Hashes both text and width, so one text elided to two column widths is kept as two entries, as
// TextKey's equality requires.
size_t qHash(const ZPControlListCellDelegate::TextKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.width);
}

bool ZPControlListCellDelegate::isPlain(const QStyleOptionViewItem& cell) {
    // Focus frames, open editors, check boxes, icons, wrapped text and custom backgrounds all need
    // the style's full drawing, so any of them sends the cell back to it.
    constexpr QStyle::State kDecorated = QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures kDrawnByStyle =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
        QStyleOptionViewItem::WrapText;
    if ((cell.state & kDecorated) || (cell.features & kDrawnByStyle) ||
        cell.backgroundBrush.style() != Qt::NoBrush)
        return false;
    // Left as the text reads (the visual alignment marks itself absolute).
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignHorizontal_Mask;
    // Only visually left text is drawn here; for example, a right-to-left cell asking for
    // AlignLeft maps to visual right and goes to the style.
    if ((horizontal & ~Qt::AlignAbsolute) != Qt::AlignLeft)
        return false;
    // Qt's own styles draw a cell as their common base does, which is what is done here;
    // any other style may draw its cells its own way.
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    const QString name = style->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

const QStaticText& ZPControlListCellDelegate::laidOut(const QStyleOptionViewItem& cell,
                                                      const QString& text, int width) const {
    // A zero lineHeight_ marks a cache never filled, so the first call always takes this branch.
    if (lineHeight_ <= 0 || cell.font != font_ || cell.direction != direction_ ||
        cell.textElideMode != elideMode_) {
        texts_.clear();
        font_ = cell.font;
        direction_ = cell.direction;
        elideMode_ = cell.textElideMode;
        // Every cached text shares this one line height, which paint reads after calling laidOut.
        lineHeight_ = QFontMetricsF(cell.font, cell.widget).height();
    }
    const TextKey key{text, width};
    // A hit is returned as the cache still owns it; paint uses the reference before any later
    // insert could evict it.
    if (QStaticText* kept = texts_.object(key))
        return *kept;
    // Elided here once, so the width in the key is the width the text was cut to.
    auto* laid = new QStaticText(
        QFontMetricsF(cell.font, cell.widget).elidedText(text, cell.textElideMode, width));
    laid->setTextFormat(Qt::PlainText);
    QTextOption option(Qt::AlignLeft);
    // ManualWrap keeps the elided text on one line.
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    laid->setTextOption(option);
    // Laid out in the cell's font, the same font paint sets on the painter before drawing.
    laid->prepare(QTransform(), cell.font);
    // The cache takes ownership and deletes the least recently used texts once more than
    // kKeptTexts are held.
    texts_.insert(key, laid);
    return *laid;
}

void ZPControlListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // Fills in the text, font, alignment and state from the model before the path is chosen.
    initStyleOption(&cell, index);
    if (!isPlain(cell)) {
        // The untouched option is passed on, because QStyledItemDelegate::paint initialises it
        // itself.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The background, selection and hover highlight come from the style; this delegate draws only
    // the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (cell.text.isEmpty())
        return;
    // The text's place and colours as the style's common base gives them.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Enabled cells in an inactive window use the Inactive colour group; disabled cells always use
    // Disabled.
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // Must come before lineHeight_ is read below, because this call sets it the first time and
    // after any font change.
    const QStaticText& text = laidOut(cell, cell.text, textRect.width());
    qreal top = textRect.top();
    // For example, a 24-pixel-high cell with a 16-pixel line puts the text 4 pixels below the top;
    // top alignment adds nothing.
    if (cell.displayAlignment & Qt::AlignVCenter)
        top += (textRect.height() - lineHeight_) / 2;
    else if (cell.displayAlignment & Qt::AlignBottom)
        top += textRect.height() - lineHeight_;
    painter->save();
    // Only a column narrower than an ellipsis has text reaching past the cell.
    if (text.size().width() > textRect.width())
        painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Drawn from the left edge only, because isPlain has already sent every other visual alignment
    // to the style.
    painter->drawStaticText(QPointF(textRect.left(), top), text);
    painter->restore();
}
