/*
 * Cuts the byte stream into tokens around one read position, m_at, which the methods share. next()
 * passes line ends, looks at a single byte and either builds a brace token itself or hands over to
 * controlToken() or text(); controlToken() passes the backslash and goes on to controlWord() or
 * hexByte(). Each of them leaves m_at on the first byte it did not use, so skipBytes() can be
 * called between two tokens.
 */
#include "rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace {

// Longer words exist in no writer's output; the rest of such a word is
// read as text rather than kept.
constexpr qsizetype maxWordLength = 32;

// Plain ranges, because isalpha() depends on the locale and is undefined for negative char values.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

TRtfTokenizer::TRtfTokenizer(const QByteArray& stream)
    : m_stream(stream)
{
}

TRtfToken TRtfTokenizer::next()
{
    // Line ends carry no meaning in the format; writers cut long lines freely.
    while (m_at < m_stream.size() && (m_stream[m_at] == '\r' || m_stream[m_at] == '\n'))
        ++m_at;
    if (m_at >= m_stream.size())
        return {};
    const char c = m_stream[m_at];
    if (c == '{' || c == '}') {
        ++m_at;
        TRtfToken token;
        token.kind = c == '{' ? TRtfToken::GroupStart : TRtfToken::GroupEnd;
        return token;
    }
    if (c == '\\')
        return controlToken();
    return text();
}

void TRtfTokenizer::skipBytes(qint64 count)
{
    // A negative count moves nothing and a large one stops at the end: with 10 bytes left, 50
    // moves 10.
    m_at += static_cast<qsizetype>(
        std::min<qint64>(std::max<qint64>(count, 0), m_stream.size() - m_at));
}

TRtfToken TRtfTokenizer::controlToken()
{
    ++m_at; // the backslash
    TRtfToken token;
    // A lone backslash at the end of the stream gives the default token, End.
    if (m_at >= m_stream.size())
        return token;
    const char c = m_stream[m_at];
    if (isLetter(c))
        return controlWord();
    if (c == '\'')
        return hexByte();
    ++m_at;
    if (c == '\\' || c == '{' || c == '}') {
        token.kind = TRtfToken::Text;
        token.word = QByteArray(1, c);
        return token;
    }
    // A backslash before a line end stands for a paragraph mark.
    if (c == '\r' || c == '\n') {
        // Of "\r\n" only the first byte is used here; next() skips the other, so the pair gives
        // one paragraph mark.
        token.kind = TRtfToken::ControlWord;
        token.word = QByteArrayLiteral("par");
        return token;
    }
    token.kind = TRtfToken::ControlSymbol;
    token.symbol = c;
    return token;
}

TRtfToken TRtfTokenizer::controlWord()
{
    TRtfToken token;
    token.kind = TRtfToken::ControlWord;
    const qsizetype start = m_at;
    while (m_at < m_stream.size() && isLetter(m_stream[m_at]) && m_at - start < maxWordLength)
        ++m_at;
    token.word = m_stream.mid(start, m_at - start);
    bool negative = false;
    // The minus belongs to the word only before a digit: \li-360 has the parameter -360, while in
    // \b-x the text goes on with "-x".
    if (m_at + 1 < m_stream.size() && m_stream[m_at] == '-' && isDigit(m_stream[m_at + 1])) {
        negative = true;
        ++m_at;
    }
    // Digits beyond the int range are read to their end but saturate.
    qint64 value = 0;
    while (m_at < m_stream.size() && isDigit(m_stream[m_at])) {
        token.hasParameter = true;
        // The cap is one above the int maximum so that a negated value can still reach the int
        // minimum: 9999999999 stops at 2147483648, which becomes 2147483647, or -2147483648 after
        // a minus.
        value = std::min<qint64>(value * 10 + (m_stream[m_at] - '0'),
                                 qint64(std::numeric_limits<int>::max()) + 1);
        ++m_at;
    }
    if (negative)
        value = -value;
    token.parameter = static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    // One blank ends the word and belongs to it.
    if (m_at < m_stream.size() && m_stream[m_at] == ' ')
        ++m_at;
    return token;
}

TRtfToken TRtfTokenizer::hexByte()
{
    ++m_at; // the quote
    TRtfToken token;
    token.kind = TRtfToken::HexByte;
    // \'e9 gives 14 * 16 + 9 = 233. A byte that is no hex digit is left for the next token, so
    // \'4g gives 4 and then the text "g".
    int value = 0;
    for (int digit = 0; digit < 2 && m_at < m_stream.size(); ++digit) {
        const int v = hexValue(m_stream[m_at]);
        if (v < 0)
            break;
        value = value * 16 + v;
        ++m_at;
    }
    token.byte = static_cast<unsigned char>(value);
    return token;
}

TRtfToken TRtfTokenizer::text()
{
    TRtfToken token;
    token.kind = TRtfToken::Text;
    // next() has already dealt with the bytes that stop this loop, so the run holds at least one
    // byte.
    const qsizetype start = m_at;
    while (m_at < m_stream.size()) {
        const char c = m_stream[m_at];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
            break;
        ++m_at;
    }
    token.word = m_stream.mid(start, m_at - start);
    return token;
}
