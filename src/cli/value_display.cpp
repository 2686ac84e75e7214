/*
 * Formats a component value as one line for the listings. displayedValue chooses the form by the
 * value's kind and leaves binary data to displayedBinary, which first tries to read it as a
 * picture and otherwise shows the start of the bytes.
 */
#include "value_display.h"

#include "platform/picture.h"

namespace {

// A picture's data shows its class, size in pixels and byte count; other
// binary data its length and first bytes.
QString displayedBinary(const QByteArray& bytes)
{
    if (const std::optional<TPicture> picture = TPicture::fromStreamData(bytes, nullptr)) {
        // The size brings its own leading space, so a placeholder, which has none, gives "<Class,
        // 90 bytes>" and a picture "<Class 32 x 16, 90 bytes>".
        const QString size = picture->isPlaceholder() ? QString()
                                                      : QStringLiteral(" %1 x %2")
                                                            .arg(picture->image().width())
                                                            .arg(picture->image().height());
        return QStringLiteral("<%1%2, %3 bytes>")
            .arg(picture->className(), size)
            .arg(picture->fileBytes().size());
    }
    // Two hex digits stand for a byte, so 16 digits show at most the first eight. The bytes 01 02
    // 03 give "<3 bytes, 010203>".
    return QStringLiteral("<%1 bytes, %2>")
        .arg(bytes.size())
        .arg(QString::fromLatin1(bytes.toHex().left(16)));
}

} // namespace

QString displayedValue(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        return QString::number(value.integer);
    case TDfmValue::Kind::Identifier:
        return value.text;
    case TDfmValue::Kind::String: {
        QString shown = value.text;
        // Only line breaks are escaped. Quotes and backslashes stay as they are, so the result is
        // for reading and cannot be parsed back reliably.
        shown.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
        shown.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        return QStringLiteral("\"%1\"").arg(shown);
    }
    case TDfmValue::Kind::Set:
        return u'[' + value.items.join(u", ") + u']';
    case TDfmValue::Kind::Binary:
        return displayedBinary(value.bytes);
    case TDfmValue::Kind::List:
        return u'(' + value.items.join(QStringLiteral(" | ")) + u')';
    }
    return {};
}
