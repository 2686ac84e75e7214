/*
 * Writes text as UTF-8 and reads stored bytes back as UTF-8 or Windows-1252. fromStoredBytes()
 * decides for the whole array, so a single malformed sequence sends all of it through the one-byte
 * mapping, which has a character for every byte.
 */
#include "byte_string.h"

#include <array>

namespace {

// Windows-1252 0x80-0x9F; the undefined bytes map to the same C1 code point.
constexpr std::array<char16_t, 32> cp1252High{{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
}};

// Length of the sequence a lead byte starts, 0 when it cannot lead.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out, since they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

QByteArray toStoredBytes(const QString& text)
{
    return text.toUtf8();
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = data[i];
        const int length = sequenceLength(lead);
        // Tested before the following bytes are read: E2 82 at the end asks for 3 bytes where 2
        // remain and fails.
        if (length == 0 || i + length > size)
            return false;
        for (int k = 1; k < length; ++k)
            if ((data[i + k] & 0xC0) != 0x80)
                return false;
        // The lead alone can't rule out these cases: E0 9F BF would spell U+07FF, which fits in
        // two bytes, and ED A0 80 the surrogate U+D800.
        const unsigned char second = length > 1 ? data[i + 1] : 0;
        if (lead == 0xE0 && second < 0xA0) // overlong
            return false;
        if (lead == 0xED && second >= 0xA0) // surrogates
            return false;
        if (lead == 0xF0 && second < 0x90) // overlong
            return false;
        if (lead == 0xF4 && second >= 0x90) // above U+10FFFF
            return false;
        i += length;
    }
    return true;
}

QString fromWindows1252(const QByteArray& bytes)
{
    // Each byte gives exactly one QChar, so the loop fills the whole uninitialised buffer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Plain char may be signed, so 0x80 must become 128 before the comparison and the index.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value <= 0x9F) ? QChar(cp1252High[value - 0x80])
                                                  : QChar(char16_t(value));
    }
    return text;
}

QString fromStoredBytes(const QByteArray& bytes)
{
    // A lone E9 is malformed and reads as é through Windows-1252, while C3 A9 is valid and reads
    // as the same é. Empty input counts as valid.
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return fromWindows1252(bytes);
}
