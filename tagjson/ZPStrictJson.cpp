#include "ZPStrictJson.h"

#include "ZPTextEncoding.h"

#include <QCoreApplication>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Where the scanner is, as a chain of the enclosing keys and indices held on the stack
// of its calls. Written out only for the message of a fault: most JSON has none.
struct Place {
    const Place* parent = nullptr;
    const std::string* key = nullptr; // or, when null, an array index
    qsizetype index = 0;

    // The importer's notation: keys joined by dots, indices in brackets.
    QString text() const {
        std::vector<const Place*> chain;
        for (const Place* p = this; p != nullptr && p->parent != nullptr; p = p->parent)
            chain.push_back(p);
        QString out;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if ((*it)->key == nullptr) {
                out += QStringLiteral("[%1]").arg((*it)->index);
            } else {
                if (!out.isEmpty())
                    out += QLatin1Char('.');
                out += QString::fromStdString(*(*it)->key);
            }
        }
        return out;
    }
};

// The keys of one object met so far. Objects of the file's JSON have a few keys, which a
// look along a short list finds fastest; a set takes over for large objects, so that no
// text makes the check quadratic.
class Keys {
public:
    // Answers false when `key` is there already.
    bool insert(std::string key) {
        if (set_.empty() && list_.size() < kListed) {
            for (const std::string& k : list_) {
                if (k == key)
                    return false;
            }
            list_.push_back(std::move(key));
            return true;
        }
        if (set_.empty())
            set_.insert(list_.begin(), list_.end());
        return set_.insert(std::move(key)).second;
    }

private:
    static constexpr size_t kListed = 16;
    std::vector<std::string> list_;
    std::unordered_set<std::string> set_;
};

// Walks text that Qt has parsed already, so it only has to stay within the bytes, not
// judge them.
class Scanner {
public:
    explicit Scanner(const QByteArray& json) : p_(json.constData()), end_(p_ + json.size()) {}

    QString place, what;

    bool document() {
        const Place top;
        return value(top, 0);
    }

private:
    // Deeper than Qt's parser goes; it has refused such text already.
    static constexpr int kMaximumDepth = 1024;

    bool fail(const Place& where, const QString& why) {
        place = where.text();
        what = why;
        return false;
    }

    bool at(char c) const { return p_ < end_ && *p_ == c; }
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void skipSpace() {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
    }

    bool value(const Place& where, int depth) {
        skipSpace();
        if (depth > kMaximumDepth)
            return true;
        if (at('{'))
            return object(where, depth);
        if (at('['))
            return array(where, depth);
        if (at('"'))
            return string(where, nullptr);
        // A number, true, false or null.
        while (p_ < end_ && *p_ && !isSpace(*p_) && *p_ != ',' && *p_ != ']' && *p_ != '}')
            ++p_;
        return true;
    }

    bool object(const Place& where, int depth) {
        ++p_;
        Keys keys;
        skipSpace();
        while (p_ < end_ && !at('}')) {
            std::string key;
            if (!string(where, &key))
                return false;
            if (!keys.insert(key)) {
                return fail(where, QCoreApplication::translate(
                                       "ZPTagJson", "the key \"%1\" appears more than once")
                                       .arg(QString::fromStdString(key)));
            }
            skipSpace();
            if (at(':'))
                ++p_;
            const Place inner{&where, &key, 0};
            if (!value(inner, depth + 1))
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

    bool array(const Place& where, int depth) {
        ++p_;
        skipSpace();
        for (qsizetype i = 0; p_ < end_ && !at(']'); ++i) {
            const Place inner{&where, nullptr, i};
            if (!value(inner, depth + 1))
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
    // The character goes to `utf8` when given.
    bool unicodeEscape(const Place& where, std::string* utf8) {
        const char* escape = p_ - 2;
        char16_t unit = 0;
        if (!hex4(unit))
            return true;
        const auto lone = [&] {
            return fail(where, QCoreApplication::translate(
                                   "ZPTagJson", "%1 is half of a UTF-16 surrogate pair without "
                                                "its other half, not a character")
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
        if (utf8)
            ZPAppendUTF8(*utf8, cp);
        return true;
    }

    // A string at p_; its characters go to `out` when given (keys), values are only
    // looked through for their escapes.
    bool string(const Place& where, std::string* out) {
        ++p_;
        while (p_ < end_ && *p_ != '"') {
            if (*p_ != '\\') {
                const char* run = p_;
                while (p_ < end_ && *p_ != '"' && *p_ != '\\')
                    ++p_;
                if (out)
                    out->append(run, size_t(p_ - run));
                continue;
            }
            if (++p_ == end_)
                break;
            const char e = *p_++;
            if (e == 'u') {
                if (!unicodeEscape(where, out))
                    return false;
                continue;
            }
            if (!out)
                continue;
            switch (e) {
            case 'b':
                *out += '\b';
                break;
            case 'f':
                *out += '\f';
                break;
            case 'n':
                *out += '\n';
                break;
            case 'r':
                *out += '\r';
                break;
            case 't':
                *out += '\t';
                break;
            default:
                *out += e; // \" \\ \/
                break;
            }
        }
        if (at('"'))
            ++p_;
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
