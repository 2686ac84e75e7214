/*
 * Cuts a project file's lines into the settings header and the page blocks by looking for marker
 * lines, and filters out event assignments. Lines outside the markers are ignored, and a header or
 * block without its end marker is dropped without an error.
 */
#include "project_text.h"

#include "platform/string_list_text.h"
#include "project_lines.h"

namespace {

std::optional<QStringList> headerOf(const QStringList& lines)
{
    const qsizetype start = lines.indexOf(headerStartMarker());
    if (start < 0)
        return std::nullopt;
    const qsizetype end = lines.indexOf(headerEndMarker(), start + 1);
    if (end < 0)
        return std::nullopt;
    return lines.mid(start + 1, end - start - 1);
}

} // namespace

TProjectText splitProjectText(const QStringList& lines)
{
    TProjectText text;
    text.header = headerOf(lines);
    qsizetype opening = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == pageStartMarker()) {
            opening = i;
        } else if (lines[i] == pageEndMarker() && opening >= 0) {
            text.pageBlocks.push_back(lines.mid(opening, i - opening + 1));
            opening = -1;
        }
    }
    return text;
}

QStringList withoutEventLines(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!isEventLine(line))
            kept += line;
    return kept;
}
