#pragma once

#include "platform/colour.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Members of a font's Style set, as bits.
enum TFontStyleBit { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font as objects store it: Charset, Color, Height, Name, Pitch and Style.
// The point size is derived from Height at 96 pixels per inch and never kept.
// Color stays separate from toQFont(): the widget applies it itself.
struct TFont {
    int Charset = 1; // DEFAULT_CHARSET
    TColor Color = clWindowText;
    int Height = -11; // negative: the character height in pixels
    QString Name = QStringLiteral("MS Sans Serif");
    TFontPitch Pitch = fpDefault;
    int Style = 0; // TFontStyleBit bits

    // Points: -Height * 72 / 96, rounded like MulDiv (Height -21 gives 16).
    int Size() const;
    // Height = -(size * 96 / 72) rounded like MulDiv (16 gives -21, 8 gives -11).
    void setSize(int size);

    bool bold() const { return Style & fsBold; }
    bool italic() const { return Style & fsItalic; }

    // Family, pixel size, bold/italic/underline/strike-out and the fixed-pitch hint.
    QFont toQFont() const;

    friend bool operator==(const TFont&, const TFont&) = default;
};

// MulDiv: a * b / c rounded to nearest, halves away from zero; 0 when c is 0.
int mulDiv(int a, int b, int c);

// Character-set names (ANSI_CHARSET 0, DEFAULT_CHARSET 1, ... OEM_CHARSET 255).
bool charsetToIdent(int charset, QString& name);
bool identToCharset(const QString& name, int& charset); // letter case ignored
QStringList charsetIdents();

// Identifiers of the component text: fpDefault/fpVariable/fpFixed, and the
// members of Style in the order fsBold, fsItalic, fsUnderline, fsStrikeOut.
// Readers ignore letter case; an unknown name gives nullopt.
QString pitchToIdent(TFontPitch pitch);
std::optional<TFontPitch> identToPitch(const QString& name);
QStringList styleToIdents(int style);
std::optional<int> identsToStyle(const QStringList& names);
