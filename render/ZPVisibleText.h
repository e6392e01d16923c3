// The part of a control's text that can show in its frame. A control shows only what
// fits there, so laying out and drawing the rest (a text may be megabytes long) only
// costs time: these cut the text to a part whose cost follows the frame, not the text.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <string_view>

class QPaintDevice;

namespace ZPVisibleText {

// For a text drawn word-wrapped from the top left of a frame of `size` (flags
// Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap): the shortest prefix that shows
// exactly what the whole text shows there, found by laying out ever longer prefixes
// with `font` on `device` until one runs well past the frame's bottom. The whole text
// when none does (a text that fits, or an unbroken word as long as the text) and when
// the text is right to left, whose lines may depend on what follows them.
QString wrapped(const QString& lead, std::string_view utf8, const QSizeF& size, const QFont& font,
                const QPaintDevice* device);

// For a text drawn with one line per line break, aligned in any way: at most four
// times the lines and the characters (by the font's average width) the frame could show,
// and some more. A text within those limits is drawn whole, exactly as before; a longer
// one is cut there, so a centred text shows the middle of what is kept.
QString lines(std::string_view utf8, const QSizeF& size, const QFont& font,
              const QPaintDevice* device);

// For one line elided at the right in `width` (the control list's text column): a
// prefix that elides to exactly what the whole text does, or the whole text when it
// fits.
QString elided(const QString& text, qreal width, const QFont& font, const QPaintDevice* device);

} // namespace ZPVisibleText
