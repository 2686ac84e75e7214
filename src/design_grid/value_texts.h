#pragma once

#include <QString>
#include <QStringList>

class TPicture;
struct TFont;

// How the grid shows values that are not plain text or numbers.

// The font's face name.
QString fontText(const TFont& font);
// "[" + the graphic's class name + "]", or "[None]" without a graphic.
QString pictureText(const TPicture& picture);
// As pictureText, but a page without an icon shows "[Defaut]".
QString pageIconText(const TPicture& icon);
// "[Text]" when the text holds more than blanks and control characters,
// else "[None]".
QString textContentText(const QString& text);
QString textContentText(const QStringList& lines);
// "[RichText]" for a rich text whose plain text holds more than blanks and
// control characters, else "[None]".
QString richTextContentText(const QString& plainText);
