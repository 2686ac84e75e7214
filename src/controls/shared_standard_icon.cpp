/*
 * Keeps one icon per glyph for the style last asked for, so repeated requests share it.
 */
#include "shared_standard_icon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace {

// Freed with the application, before the pixmaps' backing goes.
class TStandardIcons : public QObject {
public:
    using QObject::QObject;
    const QStyle* style = nullptr;
    QHash<int, QIcon> byGlyph;
};

} // namespace

QIcon sharedStandardIcon(const QStyle& style, QStyle::StandardPixmap glyph)
{
    static QPointer<TStandardIcons> icons;
    // The QPointer turns null when the application deletes the cache, so a later application gets
    // a new one.
    if (!icons)
        icons = new TStandardIcons(QCoreApplication::instance());
    // Entries are keyed by glyph alone, so another style must empty them.
    if (icons->style != &style) {
        icons->byGlyph.clear();
        icons->style = &style;
    }
    auto found = icons->byGlyph.constFind(glyph);
    if (found == icons->byGlyph.cend())
        found = icons->byGlyph.insert(glyph, style.standardIcon(glyph));
    return *found;
}
