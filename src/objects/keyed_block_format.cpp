#include "keyed_block_format.h"

#include "valuenames/value_names.h"

namespace {

QString firstLineOf(const TObjectBlock& block)
{
    return block.lines.empty() ? QString() : block.lines.front().text;
}

// The "object" line less "object", split at its first ":".
std::pair<QString, QString> nameAndClass(const QString& firstLine)
{
    // Six is the length of "object". "object Memo1 : TMMemo" gives "Memo1" and "TMMemo"; "object
    // TMMemo" has no colon and gives an empty name with "TMMemo".
    const QString rest = firstLine.mid(6);
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return {QString(), rest.trimmed()};
    return {rest.left(colon).trimmed(), rest.mid(colon + 1).trimmed()};
}

TDfmError notA(const QString& what, const QString& text)
{
    // Both texts go into one arg() call, so a "%2" inside the value text is not taken for a place
    // to fill.
    return TDfmError(0, QStringLiteral("'%1' is not a %2").arg(text, what));
}

} // namespace

QString TObjectBlock::className() const
{
    QString line = firstLineOf(*this);
    line.remove(QLatin1String("\r\n"));
    // Without a colon the word "object" stays in the result, unlike in label(), which cuts it off
    // first.
    const qsizetype colon = line.indexOf(u':');
    return (colon < 0 ? line : line.mid(colon + 1)).trimmed();
}

QString TObjectBlock::label() const
{
    const auto [name, klass] = nameAndClass(firstLineOf(*this));
    return name.isEmpty() ? klass : name + QStringLiteral(": ") + klass;
}

TDfmError TObjectBlock::error(int lineNumber, const QString& what) const
{
    // The number goes in first because it can hold no "%"; label and message then go in together,
    // so neither is searched for places to fill.
    return TDfmError(lineNumber,
                     QStringLiteral("block %1 (%2), %3").arg(number).arg(label(), what));
}

std::optional<TKeyedLine> splitKeyedLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    TKeyedLine split;
    split.key = trimmed.left(equals).trimmed();
    // This must be known before the value is trimmed. "  Lines0 =  a=b" gives the key "Lines0" and
    // the value "  a=b": only the first "=" cuts, and the indentation stays.
    split.textLine = split.key.startsWith(QLatin1String("Lin"));
    split.value = trimmed.mid(equals + 1);
    if (!split.textLine)
        split.value = split.value.trimmed();
    return split;
}

QString keyOfKeyLine(const QString& keyLine)
{
    QString key = keyLine.trimmed();
    // The result must equal the key that splitKeyedLine() gets from the same line, for the tables
    // compare the two exactly, case included.
    if (key.endsWith(u'='))
        key.chop(1);
    return key.trimmed();
}

QString keyedLine(const QString& keyLine, const QString& value)
{
    QString single = value;
    // The pair has to go first: "a", CR LF, "b" becomes "a b", while replacing the single
    // characters first would leave two blanks.
    single.replace(QLatin1String("\r\n"), QLatin1String(" "));
    single.replace(u'\r', u' ');
    single.replace(u'\n', u' ');
    return keyLine + single;
}

QStringList textKeyLines(const QStringList& text, bool lineWhenEmpty)
{
    QStringList lines;
    // The key still begins with "Lin", so on reading this counts as a text line with an empty
    // value, and the reader hands the text over instead of leaving the property alone.
    if (text.isEmpty() && lineWhenEmpty)
        lines.append(QStringLiteral("  Lines = "));
    // No blank follows "=", since a reader would take it as part of the text. The text is added
    // after arg() has run, so "%" signs in it stay as they are.
    for (qsizetype i = 0; i < text.size(); ++i)
        lines.append(QStringLiteral("  Lines%1 =").arg(i) + text[i]);
    return lines;
}

QString keyedBlockText(const QString& name, const QString& className, const QStringList& body)
{
    // An empty name gives "object  : TMMemo", which nameAndClass() splits into an empty name and
    // the class.
    QStringList lines{QStringLiteral("object ") + name + QStringLiteral(" : ") + className};
    lines += body;
    lines.append(QStringLiteral("end"));
    return lines.join(QLatin1String("\r\n"));
}

TKeyCodec<QString> stringKey()
{
    return {[](const QString& value) { return value; }, [](const QString& text) { return text; }};
}

TKeyCodec<bool> truthKey()
{
    return {[](const bool& value) { return truthToText(value); },
            [](const QString& text) { return textToTruth(text); }};
}

TKeyCodec<int> integerKey()
{
    return {[](const int& value) { return QString::number(value); },
            [](const QString& text) {
                bool ok = false;
                // The whole text must be a number that fits an int: "12a", an empty text and
                // "3000000000" all leave ok false.
                const int value = text.toInt(&ok, 10);
                if (!ok)
                    throw notA(QStringLiteral("number"), text);
                return value;
            }};
}

TKeyCodec<TColor> colourKey()
{
    // The lambdas outlive this call, so they capture the integer codec by value. A bad colour
    // therefore fails with the message for a number.
    const TKeyCodec<int> integer = integerKey();
    return {[integer](const TColor& value) { return integer.write(value); },
            [integer](const QString& text) { return TColor(integer.read(text)); }};
}

TKeyCodec<TColor> namedColourKey()
{
    return {[](const TColor& value) { return colourToText(value); },
            [](const QString& text) {
                const std::optional<TColor> colour = colourFromText(text);
                if (!colour)
                    throw notA(QStringLiteral("colour"), text);
                return *colour;
            }};
}

TKeyCodec<int> enumKey(QString (*toText)(int), int (*fromText)(const QString&))
{
    // Nothing is thrown here for an unknown text; fromText alone decides which position it gives.
    return {[toText](const int& value) { return toText(value); },
            [fromText](const QString& text) { return fromText(text); }};
}
