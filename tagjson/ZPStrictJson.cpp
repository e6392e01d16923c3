#include "ZPStrictJson.h"

#include "ZPTextEncoding.h"

#include <QSet>

#include <cstring>
#include <string>

namespace {

// Walks text that Qt has parsed already, so it only has to stay within the bytes, not
// judge them.
class Scanner {
public:
    explicit Scanner(const QByteArray& json) : p_(json.constData()), end_(p_ + json.size()) {}

    QString place, what;

    bool document() { return value(QString(), 0); }

private:
    // Deeper than Qt's parser goes; it has refused such text already.
    static constexpr int kMaximumDepth = 1024;

    bool fail(const QString& where, const QString& why) {
        place = where;
        what = why;
        return false;
    }

    bool at(char c) const { return p_ < end_ && *p_ == c; }
    void skipSpace() {
        while (p_ < end_ && *p_ && std::strchr(" \t\r\n", *p_))
            ++p_;
    }

    static QString join(const QString& where, const QString& key) {
        return where.isEmpty() ? key : where + QLatin1Char('.') + key;
    }

    bool value(const QString& where, int depth) {
        skipSpace();
        if (depth > kMaximumDepth)
            return true;
        if (at('{'))
            return object(where, depth);
        if (at('['))
            return array(where, depth);
        if (at('"')) {
            QString ignored;
            return string(where, ignored);
        }
        // A number, true, false or null.
        while (p_ < end_ && !std::strchr(",]} \t\r\n", *p_))
            ++p_;
        return true;
    }

    bool object(const QString& where, int depth) {
        ++p_;
        QSet<QString> keys;
        skipSpace();
        while (p_ < end_ && !at('}')) {
            QString key;
            if (!string(where, key))
                return false;
            if (keys.contains(key))
                return fail(where,
                            QStringLiteral("the key \"%1\" appears more than once").arg(key));
            keys.insert(key);
            skipSpace();
            if (at(':'))
                ++p_;
            if (!value(join(where, key), depth + 1))
                return false;
            skipSpace();
            if (at(','))
                ++p_;
            skipSpace();
        }
        if (at('}'))
            ++p_;
        return true;
    }

    bool array(const QString& where, int depth) {
        ++p_;
        skipSpace();
        for (qsizetype i = 0; p_ < end_ && !at(']'); ++i) {
            if (!value(where + QStringLiteral("[%1]").arg(i), depth + 1))
                return false;
            skipSpace();
            if (at(','))
                ++p_;
            skipSpace();
        }
        if (at(']'))
            ++p_;
        return true;
    }

    bool hex4(char16_t& unit) {
        if (end_ - p_ < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char c = *p_;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            unit = char16_t(unit * 16 + digit);
        }
        return true;
    }

    // A \u escape at p_ (just past the "\u"); a high surrogate takes the low one after it.
    bool unicodeEscape(const QString& where, std::string& utf8) {
        const char* escape = p_ - 2;
        char16_t unit = 0;
        if (!hex4(unit))
            return true;
        const auto lone = [&] {
            return fail(where,
                        QStringLiteral("%1 is half of a UTF-16 surrogate pair without its other "
                                       "half, not a character")
                            .arg(QLatin1String(escape, 6)));
        };
        if (QChar::isLowSurrogate(unit))
            return lone();
        char32_t cp = unit;
        if (QChar::isHighSurrogate(unit)) {
            char16_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                return lone();
            p_ += 2;
            if (!hex4(low) || !QChar::isLowSurrogate(low)) {
                p_ = escape + 6;
                return lone();
            }
            cp = QChar::surrogateToUcs4(unit, low);
        }
        ZPAppendUTF8(utf8, cp);
        return true;
    }

    bool string(const QString& where, QString& out) {
        ++p_;
        std::string utf8;
        while (p_ < end_ && *p_ != '"') {
            if (*p_ != '\\') {
                utf8 += *p_++;
                continue;
            }
            if (++p_ == end_)
                break;
            const char e = *p_++;
            static const char from[] = "bfnrt";
            static const char to[] = "\b\f\n\r\t";
            if (e == 'u') {
                if (!unicodeEscape(where, utf8))
                    return false;
            } else if (const char* c = std::strchr(from, e); c && e) {
                utf8 += to[c - from];
            } else {
                utf8 += e; // \" \\ \/
            }
        }
        if (at('"'))
            ++p_;
        out = QString::fromStdString(utf8);
        return true;
    }

    const char* p_;
    const char* end_;
};

} // namespace

bool ZPCheckStrictJson(const QByteArray& json, QString& place, QString& what) {
    Scanner scanner(json);
    if (scanner.document())
        return true;
    place = scanner.place;
    what = scanner.what;
    return false;
}
