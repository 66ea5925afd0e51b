#include "JsonKeyOrder.h"

#include <QStringDecoder>

#include <optional>

namespace kalvento {

namespace {

class JsonScanner {
public:
    explicit JsonScanner(QByteArrayView text) : _text(text) {}

    void skipBlanks()
    {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }
    bool accept(char c)
    {
        skipBlanks();
        if (_pos >= _text.size() || _text[_pos] != c)
            return false;
        ++_pos;
        return true;
    }
    bool peekIs(char c)
    {
        skipBlanks();
        return _pos < _text.size() && _text[_pos] == c;
    }

    // A string's whole text, and whether it was written with escapes. Qt's JSON object keeps a name
    // written without escapes as UTF-8 and lists it through fromUtf8, which drops a leading U+FEFF,
    // yet finds it only by its whole text.
    struct Text {
        QString whole;
        bool escaped = false;
        QString listed() const { return !escaped && whole.startsWith(QChar(0xFEFF)) ? whole.mid(1) : whole; }
    };

    std::optional<Text> string()
    {
        if (!accept('"'))
            return std::nullopt;
        QString out;
        qsizetype runStart = _pos;
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        bool escaped = false;
        auto flushRun = [&] { out += utf8(_text.sliced(runStart, _pos - runStart)); };
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            if (c == '"') {
                flushRun();
                ++_pos;
                return Text{out, escaped};
            }
            if (c != '\\') {
                ++_pos;
                continue;
            }
            flushRun();
            escaped = true;
            if (_pos + 1 >= _text.size())
                return std::nullopt;
            const char code = _text[_pos + 1];
            _pos += 2;
            switch (code) {
            case 'b':
                out += QChar('\b');
                break;
            case 'f':
                out += QChar('\f');
                break;
            case 'n':
                out += QChar('\n');
                break;
            case 'r':
                out += QChar('\r');
                break;
            case 't':
                out += QChar('\t');
                break;
            case 'u': {
                if (_pos + 4 > _text.size())
                    return std::nullopt;
                bool ok = false;
                const ushort unit = QByteArray(_text.sliced(_pos, 4).data(), 4).toUShort(&ok, 16);
                if (!ok)
                    return std::nullopt;
                // Surrogate halves pair up by themselves in UTF-16.
                out += QChar(unit);
                _pos += 4;
                break;
            }
            default:
                out += QChar::fromLatin1(code);
                break;
            }
            runStart = _pos;
        }
        return std::nullopt;
    }

    // Skips one value of any kind without recursion.
    bool skipValue()
    {
        skipBlanks();
        int depth = 0;
        do {
            skipBlanks();
            if (_pos >= _text.size())
                return false;
            const char c = _text[_pos];
            if (c == '"') {
                if (!string())
                    return false;
            } else if (c == '{' || c == '[') {
                ++depth;
                ++_pos;
            } else if (c == '}' || c == ']') {
                --depth;
                ++_pos;
            } else if (c == ',' || c == ':') {
                if (depth == 0)
                    return false;
                ++_pos;
            } else {
                const qsizetype start = _pos;
                while (_pos < _text.size() && QByteArrayView("{}[],:\" \t\r\n").indexOf(_text[_pos]) < 0)
                    ++_pos;
                if (_pos == start)
                    return false;
            }
        } while (depth > 0);
        return depth == 0;
    }

    // Member names of the object at the current position as the object lists them, each once, in
    // written order; `wanted` is found by its whole text, as the object finds it.
    std::optional<QStringList> objectKeys(QStringView wanted, std::optional<QStringList>* wantedKeys)
    {
        if (!accept('{'))
            return std::nullopt;
        QStringList keys;
        if (accept('}'))
            return keys;
        do {
            const auto key = string();
            if (!key || !accept(':'))
                return std::nullopt;
            if (!keys.contains(key->listed()))
                keys.append(key->listed());
            if (wantedKeys && key->whole == wanted) {
                // A repeated member replaces the earlier one, as in the decoded object.
                if (peekIs('{')) {
                    *wantedKeys = objectKeys({}, nullptr);
                    if (!*wantedKeys)
                        return std::nullopt;
                } else {
                    wantedKeys->reset();
                    if (!skipValue())
                        return std::nullopt;
                }
            } else if (!skipValue()) {
                return std::nullopt;
            }
        } while (accept(','));
        if (!accept('}'))
            return std::nullopt;
        return keys;
    }

private:
    QByteArrayView _text;
    qsizetype _pos = 0;
};

} // namespace

QStringList objectMemberKeysInOrder(QByteArrayView json, QStringView member)
{
    // The JSON parser accepts a leading UTF-8 byte-order mark, so the order must be read past it too.
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.sliced(3);
    JsonScanner scanner(json);
    std::optional<QStringList> wanted;
    if (!scanner.objectKeys(member, &wanted))
        return {};
    return wanted.value_or(QStringList());
}

} // namespace kalvento
