/*
 * Builds the rules that tie a sheet row to fields of the target: how the cell's text is rendered,
 * how typed text is applied, and what a picker reads and stores. Typed rules compare before they
 * write and report stored only for a real change, which decides whether an undo step is made.
 * Picker rules leave apply empty and fill in current and store instead. Each rule's functions hold
 * copies of the field accessors, so a rule outlives the arguments it was built from.
 */
#include "row_rule.h"

#include "platform/font.h"
#include "platform/picture.h"
#include "richtext/rtf_reader.h"
#include "value_texts.h"
#include "valuenames/value_names.h"

#include <QTextDocument>

#include <algorithm>

namespace {

// The text a reader sees of stored lines that may be rich text.
QString plainTextOfLines(const QStringList& lines)
{
    // Rich text may run over several stored lines, so they are joined before being tested and
    // read.
    const QString stored = lines.join(u'\n');
    if (!isRichText(stored))
        return stored;
    QTextDocument document;
    readRichText(stored, document);
    return document.toPlainText();
}

} // namespace

QString invalidNumberMessage(const QString& text)
{
    return u"\" " + text + u"\" is invalidation!";
}

// The range is part of the fixed text, so tellRange suits only rules whose limits are 3 and 50.
QString outOfRangeMessage(const QString& text)
{
    return u"\" " + text + u"\" is invalidation ,[3-50]!";
}

std::optional<int> strictInteger(const QString& text)
{
    // The digit test and toInt() each catch what the other lets through. "+5" converts but fails
    // the digit test; "-" passes it, since nothing follows the sign, but does not convert;
    // 99999999999 is all digits but overflows int. Non-ASCII digits are refused too.
    const bool onlyDigits =
        !text.isEmpty() && std::all_of(text.begin() + (text.startsWith(u'-') ? 1 : 0), text.end(),
                                       [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!onlyDigits || !ok)
        return std::nullopt;
    return value;
}

TRowRule pickedWith(TRowRule rule, TRowPicker picker)
{
    rule.picker = picker;
    return rule;
}

TRowRule textRule(TFieldRef<QString> field)
{
    return {field.get, [field](TGridTarget& t, const QString& text, bool) {
                // Leaving a cell applies its text once more in full. As typing has already stored
                // it, this comparison keeps the second pass from producing another step.
                if (field.get(t) == text)
                    return TApplyOutcome{};
                field.set(t, text);
                return TApplyOutcome{true, {}, {}};
            }};
}

TRowRule fileOfTypeRule(TFieldRef<QString> field, const QString& extension)
{
    TRowRule rule = textRule(std::move(field));
    // Keeps textRule's apply under another name, then replaces it. Text without the extension is
    // stored as an empty string: for ".avi", "Clip.AVI" is kept and "clip.txt" becomes empty.
    // While a name is being typed, the field therefore stays empty until the extension appears.
    rule.apply = [store = rule.apply, extension](TGridTarget& t, const QString& text, bool full) {
        return store(t, text.contains(extension, Qt::CaseInsensitive) ? text : QString(), full);
    };
    return rule;
}

TRowRule integerRule(TFieldRef<int> field, TIntegerLimits limits)
{
    auto render = [get = field.get](const TGridTarget& t) { return QString::number(get(t)); };
    return {render, [field, limits, render](TGridTarget& t, const QString& text, bool full) {
                // Typing 12 passes through 1. With a minimum of 3 that would already be refused or
                // raised, so such rows wait until the cell is left.
                if (limits.onLeaving && !full)
                    return TApplyOutcome{};
                const std::optional<int> number = strictInteger(text);
                if (!number) {
                    // While the author is still typing, a half-typed number
                    // ("-") is left alone; the cell is set back once left.
                    if (!full)
                        return TApplyOutcome{};
                    // Rendering the target again gives the last stored number, which replaces the
                    // unreadable text in the cell.
                    return TApplyOutcome{false, render(t),
                                         limits.tellInvalid ? invalidNumberMessage(text)
                                                            : QString()};
                }
                int value = *number;
                const bool below = limits.min && value < *limits.min;
                const bool above = limits.max && value > *limits.max;
                // With limits 3 and 50, typing 75 here puts the old number back and stores
                // nothing. Without refuseOutside, 75 is stored as 50, and showStored makes the
                // cell read 50 as well.
                if (limits.refuseOutside && (below || above))
                    return TApplyOutcome{false, render(t),
                                         limits.tellRange ? outOfRangeMessage(text) : QString()};
                if (below)
                    value = *limits.min;
                if (above)
                    value = *limits.max;
                TApplyOutcome outcome;
                if (field.get(t) != value) {
                    field.set(t, value);
                    outcome.stored = true;
                }
                if (limits.showStored && value != *number)
                    outcome.cellText = QString::number(value);
                return outcome;
            }};
}

TRowRule truthRule(TFieldRef<bool> field)
{
    return {[get = field.get](const TGridTarget& t) { return truthToText(get(t)); },
            [field](TGridTarget& t, const QString& text, bool) {
                const bool value = textToTruth(text);
                if (field.get(t) == value)
                    return TApplyOutcome{};
                field.set(t, value);
                return TApplyOutcome{true, {}, {}};
            }};
}

TRowRule colourRule(std::vector<TFieldRef<TColor>> fields)
{
    // The first field stands for all of them in the cell, so the list must not be empty. It is
    // copied before the list is moved into the apply function.
    const TFieldRef<TColor> shown = fields.front();
    TRowRule rule{[get = shown.get](const TGridTarget& t) { return colourToText(get(t)); },
                  [fields = std::move(fields)](TGridTarget& t, const QString& text, bool) {
                      const std::optional<TColor> colour = colourFromText(text);
                      const bool same =
                          std::all_of(fields.begin(), fields.end(),
                                      [&](const auto& f) { return f.get(t) == colour; });
                      // Text that names no colour leaves the fields alone, and the cell keeps it.
                      // If even one field differs from the new colour, all of them are written.
                      if (!colour || same)
                          return TApplyOutcome{};
                      for (const TFieldRef<TColor>& field : fields)
                          field.set(t, *colour);
                      return TApplyOutcome{true, {}, {}};
                  }};
    return pickedWith(std::move(rule), TRowPicker::Colour);
}

TRowRule enumRule(TFieldRef<int> field, QString (*toText)(int), int (*fromText)(const QString&))
{
    return {[get = field.get, toText](const TGridTarget& t) { return toText(get(t)); },
            [field, fromText](TGridTarget& t, const QString& text, bool) {
                // Numbers are compared rather than texts, so different spellings that fromText
                // maps to one value store nothing.
                const int value = fromText(text);
                if (field.get(t) == value)
                    return TApplyOutcome{};
                field.set(t, value);
                return TApplyOutcome{true, {}, {}};
            }};
}

namespace {

// The picker's side of a row: the value as a QVariant, stored into every
// field given.
template <class V> TRowRule::Current currentOf(const TFieldRef<V>& field)
{
    // The QVariant holds exactly the field's type, which TPropertyGrid::rowFont() checks to
    // recognise font rows.
    return [get = field.get](const TGridTarget& t) { return QVariant::fromValue(get(t)); };
}

template <class V> TRowRule::Store storeInto(std::vector<TFieldRef<V>> fields)
{
    return [fields = std::move(fields)](TGridTarget& t, const QVariant& value) {
        // A picker must hand back a value of type V or one convertible to it; for anything else
        // value<V>() yields a default V, which would overwrite the fields.
        for (const TFieldRef<V>& field : fields)
            field.set(t, value.value<V>());
    };
}

} // namespace

TRowRule fontRule(std::vector<TFieldRef<TFont>> fields)
{
    const TFieldRef<TFont> shown = fields.front();
    // The empty second member is the apply function: typed text is ignored and only the picker's
    // store writes the fonts.
    return pickedWith({[get = shown.get](const TGridTarget& t) { return fontText(get(t)); },
                       {},
                       currentOf(shown),
                       storeInto(std::move(fields))},
                      TRowPicker::Font);
}

TRowRule pictureRule(std::vector<TFieldRef<TPicture>> fields)
{
    const TFieldRef<TPicture> shown = fields.front();
    return pickedWith({[get = shown.get](const TGridTarget& t) { return pictureText(get(t)); },
                       {},
                       currentOf(shown),
                       storeInto(std::move(fields))},
                      TRowPicker::Picture);
}

TRowRule textContentRule(TFieldRef<QString> field)
{
    return pickedWith({[get = field.get](const TGridTarget& t) { return textContentText(get(t)); },
                       {},
                       currentOf(field),
                       storeInto<QString>({field})},
                      TRowPicker::Text);
}

TRowRule linesContentRule(TFieldRef<QStringList> field)
{
    return pickedWith({[get = field.get](const TGridTarget& t) { return textContentText(get(t)); },
                       {},
                       currentOf(field),
                       storeInto<QStringList>({field})},
                      TRowPicker::Text);
}

TRowRule richTextContentRule(TFieldRef<QStringList> rtfLines)
{
    return pickedWith({[get = rtfLines.get](const TGridTarget& t) {
                           // Only the cell's text is made from the plain text; the picker reads
                           // and stores the rich text lines themselves.
                           return richTextContentText(plainTextOfLines(get(t)));
                       },
                       {},
                       currentOf(rtfLines),
                       storeInto<QStringList>({rtfLines})},
                      TRowPicker::Text);
}
