#include "value_display.h"

QString displayedValue(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        return QString::number(value.integer);
    case TDfmValue::Kind::Identifier:
        return value.text;
    case TDfmValue::Kind::String: {
        QString shown = value.text;
        shown.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
        shown.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        return QStringLiteral("\"%1\"").arg(shown);
    }
    case TDfmValue::Kind::Set:
        return u'[' + value.items.join(u", ") + u']';
    case TDfmValue::Kind::Binary:
        return QStringLiteral("<%1 bytes, %2>")
            .arg(value.bytes.size())
            .arg(QString::fromLatin1(value.bytes.toHex().left(16)));
    case TDfmValue::Kind::List:
        return u'(' + value.items.join(QStringLiteral(" | ")) + u')';
    }
    return {};
}
