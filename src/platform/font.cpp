/*
 * Converts a stored font to a Qt font and between pixel height and points, and maps character
 * sets, pitches and style bits to their identifiers and back. Both size conversions go through
 * mulDiv, so they share one rounding rule and differ only in direction. The identifier functions
 * walk small constant tables, which serve both directions; a name that is not found comes back as
 * false or nullopt.
 */
#include "font.h"

#include "platform_limits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

struct NamedCharset {
    int value;
    const char* name;
};

constexpr std::array<NamedCharset, 19> charsets{{
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
}};

// Indexed by the value of TFontPitch, which identToPitch casts back from the index, so the order
// must match the enumeration.
constexpr std::array<const char*, 3> pitchNames{{"fpDefault", "fpVariable", "fpFixed"}};

struct StyleMember {
    int bit;
    const char* name;
};

constexpr std::array<StyleMember, 4> styleMembers{{
    {fsBold, "fsBold"},
    {fsItalic, "fsItalic"},
    {fsUnderline, "fsUnderline"},
    {fsStrikeOut, "fsStrikeOut"},
}};

constexpr int screenPixelsPerInch = 96;

} // namespace

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const long long product = static_cast<long long>(a) * b;
    // Adding half the divisor to the magnitude rounds halves away from zero whatever the signs.
    // For -21 * 72 / 96: 1512 + 48 is 1560, divided by 96 gives 16, and the sign makes it -16.
    const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const bool negative = (product < 0) != (c < 0);
    // Saturates like MulDiv, and leaves room to negate the result.
    const long long limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(magnitude, limit) * (negative ? -1 : 1));
}

int TFont::Size() const
{
    return -mulDiv(Height, 72, screenPixelsPerInch);
}

void TFont::setSize(int size)
{
    // Rounding loses detail: a Height of -10 reads as 8 points, and setting 8 points gives -11.
    Height = -mulDiv(size, screenPixelsPerInch, 72);
}

// With a Height of 0 no pixel size is set and QFont keeps its default size.
QFont TFont::toQFont() const
{
    QFont font;
    font.setFamily(Name);
    // A negative Height is the character height; a positive one the cell
    // height, which Qt cannot ask for: use it as the character height too.
    if (Height != 0)
        font.setPixelSize(fontPixels(Height));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    // fpVariable is treated like fpDefault. The style hint steers Qt's choice when the family is
    // not installed.
    if (Pitch == fpFixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

bool charsetToIdent(int charset, QString& name)
{
    for (const NamedCharset& entry : charsets) {
        if (entry.value == charset) {
            name = QLatin1String(entry.name);
            return true;
        }
    }
    return false;
}

bool identToCharset(const QString& name, int& charset)
{
    for (const NamedCharset& entry : charsets) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            charset = entry.value;
            return true;
        }
    }
    return false;
}

QStringList charsetIdents()
{
    QStringList names;
    for (const NamedCharset& entry : charsets)
        names.append(QLatin1String(entry.name));
    return names;
}

QString pitchToIdent(TFontPitch pitch)
{
    // at() throws for a value outside the enumeration instead of reading past the table.
    return QLatin1String(pitchNames.at(static_cast<std::size_t>(pitch)));
}

std::optional<TFontPitch> identToPitch(const QString& name)
{
    for (std::size_t i = 0; i < pitchNames.size(); ++i)
        if (name.compare(QLatin1String(pitchNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TFontPitch>(i);
    return std::nullopt;
}

// Bits outside the table are dropped: 5 gives fsBold and fsUnderline, and so does 21.
QStringList styleToIdents(int style)
{
    QStringList names;
    for (const StyleMember& member : styleMembers)
        if (style & member.bit)
            names.append(QLatin1String(member.name));
    return names;
}

// An empty list gives 0, not nullopt; a repeated name changes nothing, and one unknown name
// rejects the whole list.
std::optional<int> identsToStyle(const QStringList& names)
{
    int style = 0;
    for (const QString& name : names) {
        bool found = false;
        for (const StyleMember& member : styleMembers) {
            if (name.compare(QLatin1String(member.name), Qt::CaseInsensitive) == 0) {
                style |= member.bit;
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return style;
}
