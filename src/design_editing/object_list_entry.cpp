/*
 * Packs an entry's display, kind, name and class into one string and takes it apart again, and
 * looks up the label and icon of a class in the kind table. The writer and the parser share the
 * two name marks, and a change to the layout has to be made in both.
 */
#include "object_list_entry.h"

#include "design_core/tool_icons.h"
#include "design_surface/object_palette.h"
#include "objects/object_kinds.h"

namespace {

const TKindInfo* kindOfClass(const QString& className)
{
    // kindInfo() may have nothing for a number in the range, hence the null test.
    for (int kind = kindLabel; kind <= kindBevel; ++kind)
        if (const TKindInfo* info = kindInfo(kind))
            if (className == QLatin1String(info->className))
                return info;
    return nullptr;
}

const QString nameOpen = QStringLiteral("::<::");
const QString nameClose = QStringLiteral("::>::");

} // namespace

QString objectListEntryText(const TObjectListEntry& entry)
{
    return entry.display + QStringLiteral("[ ") + entry.kind + QStringLiteral(" ]") +
           QString(222, QLatin1Char(' ')) + nameOpen + entry.name + nameClose + entry.className;
}

TObjectListParts parseObjectListEntry(const QString& text)
{
    TObjectListParts parts;
    const qsizetype open = text.indexOf(QLatin1Char('['));
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    // left(-1) returns the whole string, so text without a bracket is all display. "Title[ Label
    // ]", blanks, then "::<::Label1::>::TMLabel" gives Title, [ Label ], Label1 and TMLabel.
    parts.display = text.left(open).trimmed();
    if (open >= 0 && close >= open)
        parts.kind = text.mid(open, close - open + 1).trimmed();
    const qsizetype nameStart = text.indexOf(nameOpen);
    const qsizetype nameEnd = text.indexOf(nameClose);
    if (nameStart >= 0 && nameEnd >= nameStart)
        parts.name = text.mid(nameStart + nameOpen.size(), nameEnd - nameStart - nameOpen.size())
                         .trimmed();
    if (nameEnd >= 0)
        parts.className = text.mid(nameEnd + nameClose.size()).trimmed();
    return parts;
}

QString objectKindLabel(const QString& className)
{
    const TKindInfo* info = kindOfClass(className);
    return info ? QLatin1String(info->paletteName) : QString();
}

QIcon objectListIcon(const QString& className)
{
    if (className == QLatin1String(TObjectListEntry::pageClass))
        return pageIcon();
    if (const TKindInfo* info = kindOfClass(className))
        for (const TObjectPalette::TTool& tool : TObjectPalette::tools())
            if (tool.kind == info->kind)
                return toolIcon(QLatin1String(tool.hint));
    // Reached by an unknown class and by a kind without a palette tool.
    return unknownObjectIcon();
}
