#include "ZPVisibleText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The first prefix tried, in bytes: a few lines of a small control, laid out at once.
constexpr size_t kFirstPrefix = 1024;

QString decode(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// `utf8` cut to at most `length` bytes without splitting a character.
std::string_view prefix(std::string_view utf8, size_t length) {
    if (length >= utf8.size())
        return utf8;
    while (length > 0 && (uchar(utf8[length]) & 0xC0) == 0x80)
        --length;
    return utf8.substr(0, length);
}

// Whether `text` is laid out left to right whatever follows it: it holds a strong
// left-to-right character, which sets its direction when nothing comes earlier, and
// nothing that could reorder it (right-to-left characters, Arabic numbers, embeddings
// and isolates), whose order may depend on characters after the cut.
bool leftToRight(const QString& text) {
    bool strong = false;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            strong = true;
            break;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return strong;
}

qsizetype atLeastOne(qreal value) {
    return qsizetype(std::ceil(std::max<qreal>(value, 1.0)));
}

} // namespace

namespace ZPVisibleText {

QString wrapped(const QString& lead, std::string_view utf8, const QSizeF& size, const QFont& font,
                const QPaintDevice* device) {
    if (utf8.size() <= kFirstPrefix)
        return lead + decode(utf8);
    const QFontMetricsF metrics(font, device);
    // Lines past the bottom besides the first one cut off, however tall a line of a
    // fallback font is: their breaks, and so every line above them, are final.
    const qreal enough = size.height() + 4.0 * metrics.lineSpacing();
    const QRectF area(0.0, 0.0, size.width(), std::numeric_limits<int>::max() / 2);
    for (size_t length = kFirstPrefix; length < utf8.size(); length *= 2) {
        const QString part = lead + decode(prefix(utf8, length));
        if (!leftToRight(part))
            break;
        const QRectF laidOut =
            metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, part);
        if (laidOut.height() > enough)
            return part;
    }
    return lead + decode(utf8);
}

QString lines(std::string_view utf8, const QSizeF& size, const QFont& font,
              const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const qsizetype mostColumns =
        4 * atLeastOne(size.width() / std::max<qreal>(metrics.averageCharWidth(), 1.0)) + 256;
    const qsizetype mostLines =
        4 * atLeastOne(size.height() / std::max<qreal>(metrics.lineSpacing(), 1.0)) + 16;
    if (utf8.size() <= size_t(std::min(mostColumns, mostLines)))
        return decode(utf8);
    QString kept;
    for (qsizetype line = 0; line < mostLines; ++line) {
        const size_t end = std::min(utf8.find('\n'), utf8.size());
        // A character takes at least one byte: look at no more than the kept ones can.
        QString text = decode(prefix(utf8.substr(0, end), size_t(mostColumns) * 4));
        if (text.size() > mostColumns)
            text.truncate(text.at(mostColumns - 1).isHighSurrogate() ? mostColumns + 1
                                                                     : mostColumns);
        kept += text;
        if (end == utf8.size())
            break;
        utf8.remove_prefix(end + 1);
        if (line + 1 < mostLines)
            kept += QLatin1Char('\n');
    }
    return kept;
}

QString elided(const QString& text, qreal width, const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const qsizetype first =
        2 * atLeastOne(width / std::max<qreal>(metrics.averageCharWidth(), 1.0)) + 64;
    for (qsizetype length = first; length < text.size(); length *= 2) {
        if (text.at(length - 1).isHighSurrogate())
            ++length;
        const QString part = text.left(length);
        if (!leftToRight(part))
            break;
        // Wider than the column by more than the ellipsis: it is cut at the same place.
        if (metrics.horizontalAdvance(part) > width + metrics.maxWidth())
            return part;
    }
    return text;
}

} // namespace ZPVisibleText
