/*
 * Converts colours between the stored integer, its text form and the QColor used for drawing. One
 * list of names serves both directions of the text form as well as the list for pickers; text is
 * tried as a name first and as a number after that. System colours carry an index in their low
 * byte, which picks a palette role from a second list when the colour is drawn. The lookup tables
 * are built on first use and not changed afterwards, while the palette is asked for on each call.
 */
#include "colour.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <array>
#include <utility>

namespace {

struct NamedColour {
    TColor value;
    const char* name;
};

// The size must match the rows: too few rows would leave entries with value 0 and a null name at
// the end. The order is the one colourIdents() returns.
constexpr std::array<NamedColour, 52> namedColours{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
}};

// Which palette entry stands in for each Windows system-colour index.
struct PaletteRole {
    // The group matters as well as the role: clWindowText and clGrayText both use Text, the second
    // from the disabled group.
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// A row's position is its system-colour index, so rows can't be reordered or dropped. Without the
// nameless row 25, clHotLight (26) would be drawn with the role meant for 27.
constexpr std::array<PaletteRole, 31> systemRoles{{
    {A, QPalette::Button},          // 0 clScrollBar
    {A, QPalette::Dark},            // 1 clBackground (the desktop)
    {A, QPalette::Highlight},       // 2 clActiveCaption
    {I, QPalette::Mid},             // 3 clInactiveCaption
    {A, QPalette::Window},          // 4 clMenu
    {A, QPalette::Base},            // 5 clWindow
    {A, QPalette::Shadow},          // 6 clWindowFrame
    {A, QPalette::WindowText},      // 7 clMenuText
    {A, QPalette::Text},            // 8 clWindowText
    {A, QPalette::HighlightedText}, // 9 clCaptionText
    {A, QPalette::Window},          // 10 clActiveBorder
    {I, QPalette::Window},          // 11 clInactiveBorder
    {A, QPalette::Mid},             // 12 clAppWorkSpace
    {A, QPalette::Highlight},       // 13 clHighlight
    {A, QPalette::HighlightedText}, // 14 clHighlightText
    {A, QPalette::Button},          // 15 clBtnFace
    {A, QPalette::Dark},            // 16 clBtnShadow
    {D, QPalette::Text},            // 17 clGrayText
    {A, QPalette::ButtonText},      // 18 clBtnText
    {D, QPalette::WindowText},      // 19 clInactiveCaptionText
    {A, QPalette::Light},           // 20 clBtnHighlight
    {A, QPalette::Shadow},          // 21 cl3DDkShadow
    {A, QPalette::Midlight},        // 22 cl3DLight
    {A, QPalette::ToolTipText},     // 23 clInfoText
    {A, QPalette::ToolTipBase},     // 24 clInfoBk
    {A, QPalette::Window},          // 25 (no name; Windows' alternate button face)
    {A, QPalette::Link},            // 26 clHotLight
    {A, QPalette::Highlight},       // 27 clGradientActiveCaption
    {I, QPalette::Mid},             // 28 clGradientInactiveCaption
    {A, QPalette::Highlight},       // 29 clMenuHighlight
    {A, QPalette::Window},          // 30 clMenuBar
}};

// Before the application object exists qGuiApp is null, and a default palette serves. Nothing is
// cached, so a later palette change shows at the next conversion.
QPalette applicationPalette()
{
    return qGuiApp ? QGuiApplication::palette() : QPalette();
}

// Gives nullopt for no digits, a character that is no hexadecimal digit, or a value beyond 32
// bits. The value is what is bounded, so extra leading zeros pass.
std::optional<quint32> parseHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        // A digit's position in the string is its value: "1F" gives 1, then 1 * 16 + 15 = 31.
        const qsizetype digit = QStringView(u"0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Tested after each digit, so the value is at most 32 bits wide before the next
        // multiplication and the 64-bit sum can't overflow, however long the text is.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return quint32(value);
}

std::optional<TColor> parseInteger(QStringView text)
{
    if (text.startsWith(u'$')) {
        const std::optional<quint32> value = parseHex(text.mid(1));
        if (!value)
            return std::nullopt;
        // The bits are kept and the sign follows from them: "$FF00000F" is 4278190095 unsigned and
        // becomes -16777201, a system colour.
        return static_cast<TColor>(*value);
    }
    bool ok = false;
    // Decimal text must fit a signed 32-bit integer, so 4278190095 is refused here although its
    // hexadecimal form is accepted; -16777201 is the decimal way to write it.
    const qint32 value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

// Matches the whole value exactly and leaves `name` untouched when there is none. System index 25,
// for one, has no name and so is written as "$FF000019".
bool colourToIdent(TColor colour, QString& name)
{
    // Made once: every object written names several colours. The first
    // name of a colour in the list is its name.
    static const QHash<TColor, QString> byColour = [] {
        QHash<TColor, QString> index;
        for (const NamedColour& entry : namedColours)
            if (!index.contains(entry.value))
                index.insert(entry.value, QLatin1String(entry.name));
        return index;
    }();
    const auto found = byColour.constFind(colour);
    if (found == byColour.cend())
        return false;
    name = *found;
    return true;
}

// Leaves `colour` untouched when the name is unknown.
bool identToColour(const QString& name, TColor& colour)
{
    // By the name as the list writes it, then case-folded.
    static const auto [byName, byFoldedName] = [] {
        std::pair<QHash<QString, TColor>, QHash<QString, TColor>> index;
        for (const NamedColour& entry : namedColours) {
            const QString entryName = QLatin1String(entry.name);
            index.first.insert(entryName, entry.value);
            index.second.insert(entryName.toCaseFolded(), entry.value);
        }
        return index;
    }();
    // Text written by colourToText matches here without any folding; only other spellings, such as
    // "CLRED", pay for the second lookup.
    auto found = byName.constFind(name);
    if (found == byName.cend()) {
        found = byFoldedName.constFind(name.toCaseFolded());
        if (found == byFoldedName.cend())
            return false;
    }
    colour = *found;
    return true;
}

QStringList colourIdents()
{
    QStringList names;
    for (const NamedColour& entry : namedColours)
        names.append(QLatin1String(entry.name));
    return names;
}

QString colourToText(TColor colour)
{
    QString name;
    if (colourToIdent(colour, name))
        return name;
    // Made unsigned first, or a negative colour would be written with a minus sign. The padding
    // gives small values their eight digits: 0xAB becomes "$000000AB".
    return u'$' +
           QString::number(static_cast<quint32>(colour), 16).toUpper().rightJustified(8, u'0');
}

std::optional<TColor> colourFromText(const QString& text)
{
    // Trimmed once for both attempts, since neither the name lookup nor the "$" test skips blanks.
    // Empty text fails both and gives nullopt.
    const QString trimmed = text.trimmed();
    TColor colour = 0;
    if (identToColour(trimmed, colour))
        return colour;
    return parseInteger(trimmed);
}

QColor toQColor(TColor colour)
{
    // clNone and clDefault are positive, so they must be caught before the RGB branch: by their
    // low three bytes they would come out as white and black.
    if (colour == clNone)
        return QColor(Qt::transparent);
    if (colour == clDefault)
        return applicationPalette().color(QPalette::Active, QPalette::Window);
    if (colour < 0) {
        // Only the low byte counts: 0xFF00000F gives 15, the Button role of clBtnFace. The bytes
        // between it and the top one are ignored.
        const quint32 index = static_cast<quint32>(colour) & 0xFFu;
        if (index >= systemRoles.size())
            return QColor(Qt::black); // Windows gives black for an unknown index
        const PaletteRole& entry = systemRoles[index];
        return applicationPalette().color(entry.group, entry.role);
    }
    // clSkyBlue, 0xF0CAA6, gives red 0xA6 = 166, green 0xCA = 202 and blue 0xF0 = 240. What a
    // positive value holds in its top byte is dropped.
    const quint32 value = static_cast<quint32>(colour);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Gives back plain RGB, so a system colour sent through toQColor does not return as its index.
TColor fromQColor(const QColor& colour)
{
    // Only full transparency counts; a half-transparent colour keeps its RGB and loses its alpha.
    if (!colour.isValid() || colour.alpha() == 0)
        return clNone;
    // Brings a colour held in another model, such as HSV, to RGB before its parts are read.
    const QColor rgb = colour.toRgb();
    // The top byte stays zero, so the result can't be negative and be taken for a system colour;
    // 166, 202, 240 packs to 0xF0CAA6.
    return static_cast<TColor>(quint32(rgb.red()) | quint32(rgb.green()) << 8 |
                               quint32(rgb.blue()) << 16);
}
