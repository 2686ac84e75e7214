#include "rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace {

// Longer words exist in no writer's output; the rest of such a word is
// read as text rather than kept.
constexpr qsizetype maxWordLength = 32;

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
    : stream_(stream)
{
}

TRtfToken TRtfTokenizer::next()
{
    // Line ends carry no meaning in the format; writers cut long lines freely.
    while (at_ < stream_.size() && (stream_[at_] == '\r' || stream_[at_] == '\n'))
        ++at_;
    if (at_ >= stream_.size())
        return {};
    const char c = stream_[at_];
    if (c == '{' || c == '}') {
        ++at_;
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
    at_ +=
        static_cast<qsizetype>(std::min<qint64>(std::max<qint64>(count, 0), stream_.size() - at_));
}

TRtfToken TRtfTokenizer::controlToken()
{
    ++at_; // the backslash
    TRtfToken token;
    if (at_ >= stream_.size())
        return token;
    const char c = stream_[at_];
    if (isLetter(c))
        return controlWord();
    if (c == '\'')
        return hexByte();
    ++at_;
    if (c == '\\' || c == '{' || c == '}') {
        token.kind = TRtfToken::Text;
        token.word = QByteArray(1, c);
        return token;
    }
    // A backslash before a line end stands for a paragraph mark.
    if (c == '\r' || c == '\n') {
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
    const qsizetype start = at_;
    while (at_ < stream_.size() && isLetter(stream_[at_]) && at_ - start < maxWordLength)
        ++at_;
    token.word = stream_.mid(start, at_ - start);
    bool negative = false;
    if (at_ + 1 < stream_.size() && stream_[at_] == '-' && isDigit(stream_[at_ + 1])) {
        negative = true;
        ++at_;
    }
    // Digits beyond the int range are read to their end but saturate.
    qint64 value = 0;
    while (at_ < stream_.size() && isDigit(stream_[at_])) {
        token.hasParameter = true;
        value = std::min<qint64>(value * 10 + (stream_[at_] - '0'),
                                 qint64(std::numeric_limits<int>::max()) + 1);
        ++at_;
    }
    if (negative)
        value = -value;
    token.parameter = static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    // One blank ends the word and belongs to it.
    if (at_ < stream_.size() && stream_[at_] == ' ')
        ++at_;
    return token;
}

TRtfToken TRtfTokenizer::hexByte()
{
    ++at_; // the quote
    TRtfToken token;
    token.kind = TRtfToken::HexByte;
    int value = 0;
    for (int digit = 0; digit < 2 && at_ < stream_.size(); ++digit) {
        const int v = hexValue(stream_[at_]);
        if (v < 0)
            break;
        value = value * 16 + v;
        ++at_;
    }
    token.byte = static_cast<unsigned char>(value);
    return token;
}

TRtfToken TRtfTokenizer::text()
{
    TRtfToken token;
    token.kind = TRtfToken::Text;
    const qsizetype start = at_;
    while (at_ < stream_.size()) {
        const char c = stream_[at_];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
            break;
        ++at_;
    }
    token.word = stream_.mid(start, at_ - start);
    return token;
}
