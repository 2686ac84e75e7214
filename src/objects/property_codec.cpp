/*
 * Makes the codecs that turn a property's value in memory into a component text value and back.
 * Each factory returns two functions, the writing one first. The reading one checks the value's
 * kind before using its content and throws TDfmError when the value does not fit, so a caller gets
 * a converted value or an exception. Colours, cursors and character sets are written by name where
 * one is known and as a number otherwise; their readers take both forms and share the number
 * check.
 */
#include "property_codec.h"

#include "platform/font.h"
#include "valuenames/value_names.h"

#include <QHash>

#include <array>
#include <limits>

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks its words. The empty
// string after it serves only values outside the enumeration.
QString kindName(TDfmValue::Kind kind)
{
    switch (kind) {
    case TDfmValue::Kind::Integer:
        return QStringLiteral("a number");
    case TDfmValue::Kind::Identifier:
        return QStringLiteral("a name");
    case TDfmValue::Kind::String:
        return QStringLiteral("a string");
    case TDfmValue::Kind::Set:
        return QStringLiteral("a set");
    case TDfmValue::Kind::Binary:
        return QStringLiteral("byte data");
    case TDfmValue::Kind::List:
        return QStringLiteral("a list");
    }
    return {};
}

// Being noreturn, it lets the readers go straight on after a failed check without a dummy return
// value.
[[noreturn]] void misfit(const TDfmValue& value, const QString& wanted)
{
    throw TDfmError(
        0, QStringLiteral("%1 was given where %2 is expected").arg(kindName(value.kind), wanted));
}

// Accepts -2147483648 to 4294967295 and folds the upper half onto the negative numbers: 4294967295
// becomes -1, while 5 and -1 stay as they are.
int toInt(const TDfmValue& value)
{
    if (value.kind != TDfmValue::Kind::Integer)
        misfit(value, QStringLiteral("a number"));
    // Has to come before the casts, which would quietly wrap 4294967296 to 0.
    if (value.integer < std::numeric_limits<qint32>::min() ||
        value.integer > std::numeric_limits<quint32>::max())
        throw TDfmError(0, QStringLiteral("%1 is out of range").arg(value.integer));
    // Colours and other 32-bit values may be written unsigned.
    return static_cast<int>(static_cast<qint32>(static_cast<quint32>(value.integer)));
}

struct CursorName {
    int value;
    const char* name;
};

// Each number from 0 to -22 has one row, so a name and its number convert back to each other. Both
// searches take the first match: a second name for a number, added further down, would be read but
// never written.
constexpr std::array<CursorName, 23> cursorNames{{
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},      {-3, "crCross"},
    {-4, "crIBeam"},      {-5, "crSizeNESW"}, {-6, "crSizeNS"},     {-7, "crSizeNWSE"},
    {-8, "crSizeWE"},     {-9, "crUpArrow"},  {-11, "crHourGlass"}, {-12, "crDrag"},
    {-13, "crNoDrop"},    {-14, "crHSplit"},  {-15, "crVSplit"},    {-16, "crMultiDrag"},
    {-17, "crSQLWait"},   {-18, "crNo"},      {-19, "crAppStart"},  {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"}, {-10, "crSize"},
}};

} // namespace

// Unsigned input comes back signed: 4294967295 is read as -1 and written as -1.
TCodec<int> integerCodec()
{
    return {[](const int& v) { return TDfmValue::fromInteger(v); }, toInt};
}

TCodec<bool> booleanCodec()
{
    return {[](const bool& v) {
                // Identifier values made once: every object written holds several.
                static const std::array<TDfmValue, 2> truths{
                    TDfmValue::fromIdentifier(truthToText(false)),
                    TDfmValue::fromIdentifier(truthToText(true))};
                // The index relies on the array's order, false first.
                return truths[v ? 1 : 0];
            },
            [](const TDfmValue& value) {
                // A quoted 'True' is a string, not an identifier, and is refused. Wrong kinds and
                // unknown words both end up as an empty optional and share one error.
                const std::optional<bool> truth = value.kind == TDfmValue::Kind::Identifier
                                                      ? truthOfText(value.text)
                                                      : std::nullopt;
                if (!truth)
                    misfit(value, QStringLiteral("True or False"));
                return *truth;
            }};
}

TCodec<QString> stringCodec()
{
    return {[](const QString& v) { return TDfmValue::fromString(v); },
            [](const TDfmValue& value) {
                // Strings and identifiers both keep their content in the text field, so only the
                // kind tells them apart.
                if (value.kind != TDfmValue::Kind::String)
                    misfit(value, QStringLiteral("a string"));
                return value.text;
            }};
}

// For names without a fixed list: whatever identifier is given passes through unchanged in both
// directions.
TCodec<QString> identifierCodec()
{
    return {[](const QString& v) { return TDfmValue::fromIdentifier(v); },
            [](const TDfmValue& value) {
                if (value.kind != TDfmValue::Kind::Identifier)
                    misfit(value, QStringLiteral("a name"));
                return value.text;
            }};
}

TCodec<TColor> colourCodec()
{
    return {[](const TColor& v) {
                QString name;
                return colourToIdent(v, name) ? TDfmValue::fromIdentifier(name)
                                              : TDfmValue::fromInteger(v);
            },
            [](const TDfmValue& value) {
                if (value.kind == TDfmValue::Kind::Identifier) {
                    // Only a start value; it is returned only after identToColour has accepted the
                    // name.
                    TColor colour = 0;
                    if (identToColour(value.text, colour))
                        return colour;
                    throw TDfmError(0, QStringLiteral("'%1' is not a colour").arg(value.text));
                }
                // Goes through toInt so that colours written unsigned fit: 4278190080 arrives as
                // -16777216.
                return static_cast<TColor>(toInt(value));
            }};
}

// The value is a position in the list, so reordering the names changes what stored numbers mean.
// With bvNone, bvLowered, bvRaised, bvSpace, 2 is written as bvRaised, and bvRaised is read as 2.
// The functions hold their own copy of the list, so it may go out of scope at the caller.
TCodec<int> enumCodec(QStringList identifiers)
{
    return {
        [identifiers](const int& v) {
            // A value outside the list is written as the first name: with those four names, 7 and
            // -1 both give bvNone.
            return TDfmValue::fromIdentifier(identifiers.value(v, identifiers.value(0)));
        },
        [identifiers](const TDfmValue& value) {
            if (value.kind != TDfmValue::Kind::Identifier)
                misfit(value, QStringLiteral("one of %1").arg(identifiers.join(u", ")));
            for (int i = 0; i < identifiers.size(); ++i)
                if (identifiers[i].compare(value.text, Qt::CaseInsensitive) == 0)
                    return i;
            throw TDfmError(
                0,
                QStringLiteral("'%1' is not one of %2").arg(value.text, identifiers.join(u", ")));
        }};
}

// Bit i stands for the name at position i, which limits a list to the 32 bits of an int. With
// three names, 5 (1 + 4) is written as the first and third, and reading those gives 5 again. Bits
// beyond the list are not written.
TCodec<int> setCodec(QStringList identifiers)
{
    return {[identifiers](const int& v) {
                QStringList members;
                for (int i = 0; i < identifiers.size(); ++i)
                    if (v & (1 << i))
                        members += identifiers[i];
                return TDfmValue::fromSet(members);
            },
            [identifiers](const TDfmValue& value) {
                if (value.kind != TDfmValue::Kind::Set)
                    misfit(value, QStringLiteral("a set"));
                int bits = 0;
                for (const QString& member : value.items) {
                    const int i = static_cast<int>(identifiers.indexOf(member));
                    if (i < 0)
                        throw TDfmError(0, QStringLiteral("'%1' is not one of %2")
                                               .arg(member, identifiers.join(u", ")));
                    // Combining with OR makes the members' order irrelevant and a repeated member
                    // harmless; an empty set gives 0.
                    bits |= 1 << i;
                }
                return bits;
            }};
}

// -21 is written as crHandPoint and read back as -21, whether the file has the name or the number.
TCodec<int> cursorCodec()
{
    return {[](const int& v) {
                for (const CursorName& row : cursorNames)
                    if (row.value == v)
                        return TDfmValue::fromIdentifier(QLatin1String(row.name));
                // A cursor number without a row, such as 5, is kept as a number, which the reader
                // accepts.
                return TDfmValue::fromInteger(v);
            },
            [](const TDfmValue& value) {
                if (value.kind == TDfmValue::Kind::Identifier) {
                    for (const CursorName& row : cursorNames)
                        if (value.text.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
                            return row.value;
                    throw TDfmError(0, QStringLiteral("'%1' is not a cursor").arg(value.text));
                }
                return toInt(value);
            }};
}

TCodec<int> charsetCodec()
{
    return {[](const int& v) {
                // Made once, by value: every object written names its fonts'
                // character sets. Each value's first name, as charsetToIdent gives it.
                static const QHash<int, TDfmValue> names = [] {
                    QHash<int, TDfmValue> byValue;
                    for (const QString& name : charsetIdents()) {
                        int charset = 0;
                        // insert() would replace an earlier entry, so the check is what keeps the
                        // first name when several stand for one character set.
                        if (identToCharset(name, charset) && !byValue.contains(charset))
                            byValue.insert(charset, TDfmValue::fromIdentifier(name));
                    }
                    return byValue;
                }();
                // A character set without a name falls back to its number, which toInt reads back.
                return names.value(v, TDfmValue::fromInteger(v));
            },
            [](const TDfmValue& value) {
                if (value.kind == TDfmValue::Kind::Identifier) {
                    int charset = 0;
                    if (identToCharset(value.text, charset))
                        return charset;
                    throw TDfmError(0,
                                    QStringLiteral("'%1' is not a character set").arg(value.text));
                }
                return toInt(value);
            }};
}

TCodec<QByteArray> binaryCodec()
{
    return {[](const QByteArray& v) { return TDfmValue::fromBinary(v); },
            [](const TDfmValue& value) {
                if (value.kind != TDfmValue::Kind::Binary)
                    misfit(value, QStringLiteral("byte data"));
                return value.bytes;
            }};
}

TCodec<QStringList> stringListCodec()
{
    return {[](const QStringList& v) { return TDfmValue::fromList(v); },
            [](const TDfmValue& value) {
                // Sets keep their members in the same items field, so without this check a set
                // would pass as a list of strings.
                if (value.kind != TDfmValue::Kind::List)
                    misfit(value, QStringLiteral("a list of strings"));
                return value.items;
            }};
}
