#include "rtf_reader.h"

#include "rtf_parser.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The stream's characters beyond ASCII as Unicode control words in a group
// of their own, so that no fallback character is skipped after them.
QByteArray streamBytes(const QString& stream)
{
    QByteArray bytes;
    bytes.reserve(stream.size());
    for (const QChar c : stream) {
        if (c.unicode() < 0x80)
            bytes += static_cast<char>(c.unicode());
        else
            bytes += "{\\uc0\\u" + QByteArray::number(c.unicode()) + " }";
    }
    return bytes;
}

} // namespace

bool isRichText(const QByteArray& stream)
{
    return stream.startsWith("{\\rtf");
}

bool isRichText(const QString& text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

void readRichText(const QByteArray& stream, QTextDocument& document)
{
    TRtfParser(stream, document).run();
}

void readRichText(const QString& stream, QTextDocument& document)
{
    readRichText(streamBytes(stream), document);
}

QTextDocumentFragment richTextFragment(const QByteArray& stream)
{
    QTextDocument document;
    readRichText(stream, document);
    return QTextDocumentFragment(&document);
}
