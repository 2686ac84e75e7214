/*
 * Turns line lists into stored text and back, so that lines without CR or LF in them survive the
 * round trip unchanged.
 */
#include "string_list_text.h"

QString joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        // CR LF counts as one end: in "a\r\n\r\nb" i jumps from 1 to 3 and then to 5.
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool isEventLine(QStringView line)
{
    qsizetype start = 0;
    while (start < line.size() && line[start] <= u' ')
        ++start;
    return line.mid(start).startsWith(u"On");
}
