/*
 * Parses component text in one forward pass by recursive descent. A parser object holds the
 * position and the current line; parseObject loops over properties and child objects, and
 * parseValue picks a value parser by the first character. In two places, the start of an object
 * member and the blanks after a string segment, it reads ahead and then puts back both position
 * and line. Malformed input ends the parse with a TDfmError, so a caller gets a whole tree or
 * none.
 */
#include "dfm_text_reader.h"

#include "platform/byte_string.h"

namespace {

// ASCII letters and the underscore only, whatever the locale; a byte above 127 ends a name.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The parsers of delimited values start with the cursor on the opening character and leave it just
// after the closing one.
class TextParser {
public:
    explicit TextParser(const QByteArray& text)
        : m_s(text)
    {
    }

    // The text must hold exactly one object, with nothing but blanks around it.
    TDfmObject parseDocument()
    {
        skipBlanks();
        TDfmObject object = parseObject();
        skipBlanks();
        if (!atEnd())
            fail(QStringLiteral("unexpected text after the final \"end\""));
        return object;
    }

private:
    // A reference, not a copy: the text has to outlive the parser.
    const QByteArray& m_s;
    qsizetype m_pos = 0;
    int m_line = 1;

    [[noreturn]] void fail(const QString& message) const { throw TDfmError(m_line, message); }

    bool atEnd() const { return m_pos >= m_s.size(); }
    // Yields a null character at the end, so comparisons with a wanted character fail there
    // without a bounds check. A null byte in the text looks the same, which is why loops ask atEnd
    // as well.
    char peek() const { return atEnd() ? '\0' : m_s[m_pos]; }

    // Needs a character at the cursor, so callers check first. Line counting relies on consuming
    // text through here; CR LF counts as one line because only the line feed is tested.
    void advance()
    {
        if (m_s[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            advance();
    }

    QString describeNext() const
    {
        if (atEnd())
            return QStringLiteral("the end of the text");
        return QStringLiteral("'%1'").arg(QString::fromLatin1(m_s.mid(m_pos, 1)));
    }

    void expect(char c, const char* what)
    {
        skipBlanks();
        if (peek() != c)
            fail(QStringLiteral("expected %1 but found %2")
                     .arg(QLatin1String(what), describeNext()));
        advance();
    }

    // Skips blanks before the name but not after it, so callers can test whether a dot touches it.
    QString parseName(const char* what)
    {
        skipBlanks();
        if (!isLetter(peek()))
            fail(QStringLiteral("expected %1 but found %2")
                     .arg(QLatin1String(what), describeNext()));
        const qsizetype start = m_pos;
        while (!atEnd() && (isLetter(peek()) || isDigit(peek())))
            advance();
        return QString::fromLatin1(m_s.constData() + start, m_pos - start);
    }

    // A dot must directly follow the name before it, while blanks after the dot are accepted:
    // "Font. Name" becomes "Font.Name".
    QString parsePath()
    {
        QString path = parseName("a property name");
        while (peek() == '.') {
            advance();
            path += u'.' + parseName("a property name after '.'");
        }
        return path;
    }

    TDfmObject parseObject(int depth = 1)
    {
        // The outermost object has depth 1, so with a limit of 32 the 33rd level fails.
        if (depth > MaxObjectNesting)
            fail(QStringLiteral("objects are nested more than %1 levels deep")
                     .arg(MaxObjectNesting));
        TDfmObject object;
        object.line = m_line;
        const QString keyword = parseName("\"object\"");
        if (keyword.compare(u"object", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("expected \"object\" but found '%1'").arg(keyword));
        // Whether this is the object's name or its class is known only after looking for a colon:
        // "object A: B" has name A and class B, while "object B" has class B and an empty name.
        const QString first = parseName("a class name");
        skipBlanks();
        if (peek() == ':') {
            advance();
            object.name = first;
            object.className = parseName("a class name after ':'");
        } else {
            object.className = first;
        }
        for (;;) {
            skipBlanks();
            if (atEnd())
                throw TDfmError(object.line,
                                QStringLiteral("object %1 has no \"end\"").arg(object.className));
            const int line = m_line;
            // The first word is read only to tell the three cases apart. Position and line are
            // restored together, as the word may be part of a path and later errors need the right
            // line.
            const qsizetype mark = m_pos;
            const QString word = parseName("a property, \"object\" or \"end\"");
            // A dot right after the word makes it the first part of a property path instead.
            if (word.compare(u"end", Qt::CaseInsensitive) == 0 && peek() != '.')
                return object;
            // The word also opens a property when a dot or an equals sign follows, as in "object =
            // 5"; otherwise a child object starts here.
            if (word.compare(u"object", Qt::CaseInsensitive) == 0 && peek() != '.' &&
                peek() != '=' && !nextIsEquals()) {
                m_pos = mark;
                m_line = line;
                object.children.push_back(parseObject(depth + 1));
                continue;
            }
            m_pos = mark;
            m_line = line;
            TDfmProperty property;
            property.line = line;
            property.path = parsePath();
            expect('=', "'='");
            property.value = parseValue();
            object.properties.push_back(std::move(property));
        }
    }

    // Looks past spaces and tabs without moving the cursor, and stops at a line break.
    bool nextIsEquals()
    {
        qsizetype at = m_pos;
        while (at < m_s.size() && (m_s[at] == ' ' || m_s[at] == '\t'))
            ++at;
        return at < m_s.size() && m_s[at] == '=';
    }

    TDfmValue parseValue()
    {
        skipBlanks();
        const char c = peek();
        if (c == '-' || isDigit(c) || c == '$')
            return TDfmValue::fromInteger(parseInteger());
        if (c == '\'' || c == '#')
            return TDfmValue::fromString(parseString());
        // Takes a single name without dots; words such as True also arrive as identifiers, left
        // for later code to interpret.
        if (isLetter(c))
            return TDfmValue::fromIdentifier(parseName("a value"));
        if (c == '[')
            return TDfmValue::fromSet(parseSet());
        if (c == '{')
            return TDfmValue::fromBinary(parseBinary());
        if (c == '(')
            return TDfmValue::fromList(parseList());
        fail(QStringLiteral("expected a value but found %1").arg(describeNext()));
    }

    // The sign comes before the hexadecimal mark: "-$1F" reads the digits 1F as 31 and returns
    // -31.
    qint64 parseInteger()
    {
        const bool negative = peek() == '-';
        if (negative)
            advance();
        const bool hex = peek() == '$';
        if (hex)
            advance();
        const qsizetype start = m_pos;
        while (!atEnd() && (hex ? isHexDigit(peek()) : isDigit(peek())))
            advance();
        // In a hexadecimal number the letter E has already been consumed as a digit, so it does
        // not trigger this.
        if (peek() == '.' || peek() == 'e' || peek() == 'E')
            fail(QStringLiteral("a number with a fraction or exponent is not supported here"));
        bool ok = false;
        const qint64 magnitude =
            QByteArrayView(m_s).sliced(start, m_pos - start).toLongLong(&ok, hex ? 16 : 10);
        // Catches both a sign or "$" without digits and a number too large for qint64.
        if (!ok)
            fail(QStringLiteral("'%1' is not a valid number")
                     .arg(QString::fromLatin1(m_s.mid(start, m_pos - start))));
        return negative ? -magnitude : magnitude;
    }

    // Joins quoted runs, #nn codes and "+" continuations into the string's
    // bytes, then decodes them as stored text.
    QString parseString()
    {
        // Segments are collected as bytes and decoded once at the end, so a character whose bytes
        // are spread over several codes is decoded whole. 'It'#39's' gives It's.
        QByteArray bytes;
        for (;;) {
            if (peek() == '\'')
                bytes += parseQuotedRun();
            else if (peek() == '#')
                bytes += parseCharacterCode();
            else
                break;
            // Segments join when they touch, or across blanks with a "+".
            if (peek() == '\'' || peek() == '#')
                continue;
            // Blanks without a "+" after them are given back and end the string. parseList depends
            // on this to tell two neighbouring strings from one continued string.
            const qsizetype mark = m_pos;
            const int line = m_line;
            skipBlanks();
            if (peek() != '+') {
                m_pos = mark;
                m_line = line;
                break;
            }
            advance();
            skipBlanks();
            if (peek() != '\'' && peek() != '#')
                fail(
                    QStringLiteral("expected a string after '+' but found %1").arg(describeNext()));
        }
        return fromStoredBytes(bytes);
    }

    QByteArray parseQuotedRun()
    {
        const int startLine = m_line;
        advance();
        QByteArray run;
        for (;;) {
            // A quoted run cannot cross a line break; longer text has to be continued with "+".
            if (atEnd() || peek() == '\r' || peek() == '\n')
                throw TDfmError(startLine, QStringLiteral("unterminated string"));
            const char c = peek();
            advance();
            if (c != '\'') {
                run += c;
                continue;
            }
            // The apostrophe just consumed closes the run unless another follows, and then the
            // pair stands for one: 'a''b' gives a'b, and '' alone gives an empty run.
            if (peek() != '\'')
                return run;
            run += '\'';
            advance();
        }
    }

    QByteArray parseCharacterCode()
    {
        advance();
        const qsizetype start = m_pos;
        while (!atEnd() && isDigit(peek()))
            advance();
        bool ok = false;
        const uint code = QByteArrayView(m_s).sliced(start, m_pos - start).toUInt(&ok);
        // No digits after "#", a number too large for uint and a code beyond the Unicode range are
        // all refused.
        if (!ok || code > 0x10FFFF)
            fail(QStringLiteral("'#' must be followed by a character code"));
        // Codes below 256 are raw bytes; larger ones are characters and are added as UTF-8. #233
        // adds one byte, #8364 adds three.
        if (code < 256)
            return QByteArray(1, static_cast<char>(code));
        const char32_t character = code;
        return QString::fromUcs4(&character, 1).toUtf8();
    }

    QStringList parseSet()
    {
        advance();
        QStringList members;
        skipBlanks();
        if (peek() == ']') {
            advance();
            return members;
        }
        // A name is required after each comma, so "[a,]" fails while "[]" was already accepted
        // above.
        for (;;) {
            members += parseName("a set member");
            skipBlanks();
            if (peek() == ']') {
                advance();
                return members;
            }
            expect(',', "',' or ']'");
        }
    }

    QByteArray parseBinary()
    {
        // Kept because the missing brace is noticed only at the end of the text, perhaps many
        // lines further on.
        const int startLine = m_line;
        advance();
        QByteArray hex;
        for (;;) {
            skipBlanks();
            if (atEnd())
                throw TDfmError(startLine, QStringLiteral("byte data has no closing '}'"));
            const char c = peek();
            if (c == '}')
                break;
            // Checked here because QByteArray::fromHex skips characters that are not hexadecimal
            // digits instead of reporting them.
            if (!isHexDigit(c))
                fail(QStringLiteral("byte data holds '%1', which is not a hexadecimal digit")
                         .arg(QString::fromLatin1(&c, 1)));
            hex += c;
            advance();
        }
        advance();
        // Parity is tested on the total, so blanks may even split a pair: "{4 1}" is the single
        // byte 41 hex.
        if (hex.size() % 2 != 0)
            throw TDfmError(startLine, QStringLiteral("byte data has an odd number of digits"));
        return QByteArray::fromHex(hex);
    }

    // Items are separated by blanks alone, without commas: ('a' 'b') holds two strings, ('a' +
    // 'b') holds one.
    QStringList parseList()
    {
        const int startLine = m_line;
        advance();
        QStringList strings;
        for (;;) {
            skipBlanks();
            if (atEnd())
                throw TDfmError(startLine, QStringLiteral("list has no closing ')'"));
            if (peek() == ')') {
                advance();
                return strings;
            }
            if (peek() != '\'' && peek() != '#')
                fail(QStringLiteral("expected a string in the list but found %1")
                         .arg(describeNext()));
            strings += parseString();
        }
    }
};

} // namespace

// The parser lives only for this expression, so its reference to the text does not outlast the
// call.
TDfmObject readDfmText(const QByteArray& text)
{
    return TextParser(text).parseDocument();
}
