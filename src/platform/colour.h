#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// A colour as the stored files carry it: red in the lowest byte, then green,
// then blue, the high byte zero; a negative value names a system colour
// ($FF000000 plus the Windows system-colour index).
using TColor = qint32;

// The system colour with the given Windows system-colour index.
constexpr TColor systemColour(int index)
{
    return static_cast<TColor>(0xFF000000u | static_cast<quint32>(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = systemColour(0);
constexpr TColor clBackground = systemColour(1);
constexpr TColor clActiveCaption = systemColour(2);
constexpr TColor clInactiveCaption = systemColour(3);
constexpr TColor clMenu = systemColour(4);
constexpr TColor clWindow = systemColour(5);
constexpr TColor clWindowFrame = systemColour(6);
constexpr TColor clMenuText = systemColour(7);
constexpr TColor clWindowText = systemColour(8);
constexpr TColor clCaptionText = systemColour(9);
constexpr TColor clActiveBorder = systemColour(10);
constexpr TColor clInactiveBorder = systemColour(11);
constexpr TColor clAppWorkSpace = systemColour(12);
constexpr TColor clHighlight = systemColour(13);
constexpr TColor clHighlightText = systemColour(14);
constexpr TColor clBtnFace = systemColour(15);
constexpr TColor clBtnShadow = systemColour(16);
constexpr TColor clGrayText = systemColour(17);
constexpr TColor clBtnText = systemColour(18);
constexpr TColor clInactiveCaptionText = systemColour(19);
constexpr TColor clBtnHighlight = systemColour(20);
constexpr TColor cl3DDkShadow = systemColour(21);
constexpr TColor cl3DLight = systemColour(22);
constexpr TColor clInfoText = systemColour(23);
constexpr TColor clInfoBk = systemColour(24);
constexpr TColor clHotLight = systemColour(26);
constexpr TColor clGradientActiveCaption = systemColour(27);
constexpr TColor clGradientInactiveCaption = systemColour(28);
constexpr TColor clMenuHighlight = systemColour(29);
constexpr TColor clMenuBar = systemColour(30);

// The colour's name when it has one.
bool colourToIdent(TColor colour, QString& name);

// A colour name of the list, letter case ignored.
bool identToColour(const QString& name, TColor& colour);

// Every colour name, in the order the project files list them (for value pickers).
QStringList colourIdents();

// The stored text form: the name when the colour has one, else "$" and the
// value as eight upper-case hexadecimal digits ("$00C0C0C1", "$FF0000FF").
QString colourToText(TColor colour);

// Reads a colour name (any letter case), a decimal integer with optional sign,
// or "$" and up to eight hexadecimal digits read as a 32-bit value (so
// "$FF00000F" is clBtnFace). Surrounding blanks are ignored.
std::optional<TColor> colourFromText(const QString& text);

// The colour to draw with: RGB values directly (red in the lowest byte),
// system colours from the application palette, clNone transparent, clDefault
// the palette's window colour.
QColor toQColor(TColor colour);

// The RGB value of a Qt colour; a transparent or invalid colour gives clNone.
TColor fromQColor(const QColor& colour);
