#pragma once

#include "grid_target.h"
#include "objects/property_access.h"
#include "platform/colour.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "sheet_row.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// A value of the grid's target in its own type. Sheets over an object's
// property table take it from the table; the page sheet from the page.
template <class V> struct TFieldRef {
    std::function<V(const TGridTarget&)> get;
    std::function<void(TGridTarget&, const V&)> set;
};

template <class V> TFieldRef<V> tableField(const TPropTable& table, const QString& path)
{
    const TPropRef<V> ref(table, path);
    return {[ref](const TGridTarget& t) { return ref.get(t.properties()); },
            [ref](TGridTarget& t, const V& v) { ref.set(t.properties(), v); }};
}

// What applying a row's text did.
struct TApplyOutcome {
    bool stored = false;
    // The value cell is to show this instead of what was typed.
    std::optional<QString> cellText;
    // Told to the author in an "Information" box, when not empty.
    QString message;
};

// How a row shows its value and takes a typed one back.
struct TRowRule {
    using Render = std::function<QString(const TGridTarget& target)>;
    // `full` is set when the author has left the cell; some rows are
    // applied only then.
    using Apply = std::function<TApplyOutcome(TGridTarget& target, const QString& text, bool full)>;
    // The value a picker starts from and writes, in its own type (a TFont,
    // a TPicture, a text or lines), for the rows that pickers write.
    using Current = std::function<QVariant(const TGridTarget& target)>;
    using Store = std::function<void(TGridTarget& target, const QVariant& value)>;

    TRowRule() = default;
    TRowRule(Render renderValue, Apply applyText = {}, Current currentValue = {},
             Store storeValue = {})
        : render(std::move(renderValue))
        , apply(std::move(applyText))
        , current(std::move(currentValue))
        , store(std::move(storeValue))
    {
    }

    Render render;
    // Null where the row is written by its picker only.
    Apply apply;
    Current current;
    Store store;
    // What the cell shows right after a picker wrote the value, where that
    // differs from `render`.
    Render shownAfterPick;
    // What the row's "..." button opens, for dialog cells.
    TRowPicker picker = TRowPicker::None;
};

// The rule with the picker that its "..." button opens.
TRowRule pickedWith(TRowRule rule, TRowPicker picker);

// How an integer row takes a number.
struct TIntegerLimits {
    std::optional<int> min;
    std::optional<int> max;
    // A number outside min ... max is refused (the cell is set back)
    // rather than clamped.
    bool refuseOutside = false;
    // A refused number is told with the range message.
    bool tellRange = false;
    // Applied only when the author leaves the cell.
    bool onLeaving = false;
    // A text that is no number is told with the invalid-number message.
    bool tellInvalid = false;
    // The cell shows the clamped value at once.
    bool showStored = false;
};

// The invalid-number and range messages.
QString invalidNumberMessage(const QString& text);
QString outOfRangeMessage(const QString& text);

// A decimal integer, sign allowed, nothing else.
std::optional<int> strictInteger(const QString& text);

// Stored only when it differs from the present text.
TRowRule textRule(TFieldRef<QString> field);
// A file of one type: a text that names one (holds `extension` in any
// letter case) is stored, any other clears the stored file.
TRowRule fileOfTypeRule(TFieldRef<QString> field, const QString& extension);
TRowRule integerRule(TFieldRef<int> field, TIntegerLimits limits = {});
TRowRule truthRule(TFieldRef<bool> field);
// A colour goes to every field given; the first is shown.
TRowRule colourRule(std::vector<TFieldRef<TColor>> fields);
// An enumerated setting through its text forms.
TRowRule enumRule(TFieldRef<int> field, QString (*toText)(int), int (*fromText)(const QString&));
// Rows that their pickers write.
// A picked font goes to every field given; the first is shown.
TRowRule fontRule(std::vector<TFieldRef<TFont>> fields);
// A picked picture goes to every field given; the first is shown.
TRowRule pictureRule(std::vector<TFieldRef<TPicture>> fields);
TRowRule textContentRule(TFieldRef<QString> field);
TRowRule linesContentRule(TFieldRef<QStringList> field);
TRowRule richTextContentRule(TFieldRef<QStringList> rtfLines);
