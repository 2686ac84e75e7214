/*
 * Joins and splits the line lists of stored texts and recognises event lines, the latter through
 * one template for both UTF-16 text and raw bytes. splitLines() gives back what joinLines() was
 * given as long as no line holds a CR or LF of its own.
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
        // CR LF is skipped as one end, or it would add an empty line. In "a\r\n\r\nb" the lines
        // start at 0, 3 and 5.
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

namespace {

uint codeOf(QChar c)
{
    return c.unicode();
}

// Bytes above 0x7F are no blanks: compared unsigned.
uint codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

// The case counts: "  OnClick" matches after two blanks, "onclick" does not. The length is checked
// before either letter is read.
template <class View> bool startsAsEvent(View line)
{
    qsizetype start = 0;
    while (start < line.size() && codeOf(line[start]) <= ' ')
        ++start;
    return line.size() - start >= 2 && codeOf(line[start]) == 'O' && codeOf(line[start + 1]) == 'n';
}

} // namespace

bool isEventLine(QStringView line)
{
    return startsAsEvent(line);
}

bool isEventLine(QByteArrayView line)
{
    return startsAsEvent(line);
}
