/*
 * Converts between 8-bit bytes in Windows code pages and Unicode text. A character set number is
 * first mapped to a code page, and the bytes are then decoded by the first converter that accepts
 * that page: Qt's, then the system's, then the built-in Windows-1252 table. That table also serves
 * the opposite direction, from one character to its byte. Nothing here keeps state between calls.
 */
#include "rtf_code_page.h"

#include <QStringDecoder>

#include <array>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#elif __has_include(<iconv.h>)
#include <cerrno>
#include <cstring>
#include <iconv.h>
#endif

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; zero marks the
// five bytes that have no character.
constexpr std::array<char16_t, 32> windows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A byte without a character keeps its own value: 0x80 is entry 0 and gives U+20AC, while 0x81
// finds a zero and stays U+0081. So every byte yields exactly one character.
char16_t windows1252Character(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char16_t mapped = windows1252High[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += QChar(windows1252Character(static_cast<unsigned char>(byte)));
    return text;
}

// The system's converters know the Windows code pages everywhere (Windows
// itself, the C library on Linux); Qt's own know them only where Qt is built
// with ICU, and the disc's Qt is not. A byte the code page lacks becomes U+FFFD.
std::optional<QString> decodeWithSystem(const QByteArray& bytes, int codePage)
{
#if defined(_WIN32)
    // MultiByteToWideChar fails on a length of zero, which would be taken below for a code page
    // the system lacks.
    if (bytes.isEmpty())
        return QString();
    const auto codePageId = static_cast<UINT>(codePage);
    // The first call only measures; the second fills a string of exactly that length.
    const int length = MultiByteToWideChar(codePageId, 0, bytes.constData(), int(bytes.size()),
                                           nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(codePageId, 0, bytes.constData(), int(bytes.size()),
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
#elif __has_include(<iconv.h>)
    const QByteArray name = "CP" + QByteArray::number(codePage);
    const iconv_t converter = iconv_open("UTF-8", name.constData());
    if (converter == iconv_t(-1))
        return std::nullopt;
    // iconv wants a writable input pointer, so it walks over a copy.
    QByteArray in = bytes;
    // At most two characters of three UTF-8 bytes for one byte in.
    QByteArray out(in.size() * 6 + 16, Qt::Uninitialized);
    char* inNext = in.data();
    std::size_t inLeft = std::size_t(in.size());
    char* outNext = out.data();
    std::size_t outLeft = std::size_t(out.size());
    while (inLeft > 0) {
        if (iconv(converter, &inNext, &inLeft, &outNext, &outLeft) != std::size_t(-1))
            continue;
        // iconv stops at the offending byte. An invalid or cut-off sequence is replaced and
        // skipped one byte at a time; another error, or no room for the three-byte replacement,
        // ends the loop with the text decoded so far.
        if ((errno != EILSEQ && errno != EINVAL) || outLeft < 3)
            break;
        std::memcpy(outNext, "\xEF\xBF\xBD", 3);
        outNext += 3;
        outLeft -= 3;
        ++inNext;
        --inLeft;
    }
    iconv_close(converter);
    return QString::fromUtf8(out.constData(), outNext - out.constData());
#else
    Q_UNUSED(bytes);
    Q_UNUSED(codePage);
    return std::nullopt;
#endif
}

} // namespace

// For example, 204 gives 1251, while 2 is not in the table and gives nothing.
std::optional<int> codePageOfCharset(int charset)
{
    static constexpr std::array<std::pair<int, int>, 15> table{{
        {0, 1252},
        {128, 932},
        {129, 949},
        {130, 1361},
        {134, 936},
        {136, 950},
        {161, 1253},
        {162, 1254},
        {163, 1258},
        {177, 1255},
        {178, 1256},
        {186, 1257},
        {204, 1251},
        {222, 874},
        {238, 1250},
    }};
    for (const auto& [set, page] : table)
        if (set == charset)
            return page;
    return std::nullopt;
}

QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    // Windows-1252 goes straight to the table. For 1251 the names "windows-1251" and "cp1251" are
    // tried in turn.
    if (codePage != defaultCodePage) {
        const QByteArray number = QByteArray::number(codePage);
        for (const QByteArray& candidate :
             {QByteArray("windows-" + number), QByteArray("cp" + number)}) {
            QStringDecoder decoder(candidate.constData());
            if (decoder.isValid())
                return decoder.decode(bytes);
        }
        if (std::optional<QString> text = decodeWithSystem(bytes, codePage))
            return *std::move(text);
    }
    return decodeWindows1252(bytes);
}

// U+20AC gives 0x80, but U+0081 gives nothing, although decoding byte 0x81 produces it.
std::optional<unsigned char> windows1252Byte(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < windows1252High.size(); ++i)
        if (windows1252High[i] != 0 && windows1252High[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}
