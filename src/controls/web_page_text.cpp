/*
 * Decodes with the encoding Qt detects and falls back to Latin-1, which can represent any byte
 * sequence.
 */
#include "web_page_text.h"

#include <QByteArray>
#include <QStringDecoder>

QString decodedWebPage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    const QString text = decoder.decode(bytes);
    // hasError tells about the bytes only after decode has run.
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}
