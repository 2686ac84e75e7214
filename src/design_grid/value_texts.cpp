/*
 * Builds the short texts that stand in for fonts, pictures and long texts in a grid cell; the
 * bracketed ones tell whether there is content, not what it is.
 */
#include "value_texts.h"

#include "platform/font.h"
#include "platform/picture.h"

#include <algorithm>

namespace {

// Trims as the grid does: blanks and control characters at both ends.
bool holdsText(const QString& text)
{
    // " \t\n" has the codes 32, 9 and 10, none above 32, so it counts as empty, as does a string
    // without characters.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c > QChar(u' '); });
}

} // namespace

QString fontText(const TFont& font)
{
    return font.Name;
}

QString pictureText(const TPicture& picture)
{
    return picture.isEmpty() ? QStringLiteral("[None]") : u'[' + picture.className() + u']';
}

QString pageIconText(const TPicture& icon)
{
    return icon.isEmpty() ? QStringLiteral("[Defaut]") : pictureText(icon);
}

QString textContentText(const QString& text)
{
    return holdsText(text) ? QStringLiteral("[Text]") : QStringLiteral("[None]");
}

QString textContentText(const QStringList& lines)
{
    return textContentText(lines.join(u'\n'));
}

QString richTextContentText(const QString& plainText)
{
    return holdsText(plainText) ? QStringLiteral("[RichText]") : QStringLiteral("[None]");
}
