#include "page_block_keys.h"

#include "project_error.h"
#include "project_values.h"
#include "valuenames/value_names.h"

#include <functional>
#include <vector>

namespace {

using Writer = std::function<QString(const A_CForm&, const TPageFrame&)>;
// Applies a value; false when it is malformed.
using Reader = std::function<bool(A_CForm&, TPageFrame&, const QString&)>;

// The expected word is used only in the error for a reader that returned false, so rows whose
// reader accepts everything leave it empty.
struct KeyRow {
    const char* key;
    Writer write;
    Reader read;
    const char* expected = ""; // what a malformed value should have been
};

// Lets one helper serve members of either struct. The choice has to be made with if constexpr: the
// branch not taken would return the wrong type and not compile.
template <class Owner> Owner& ownerOf(A_CForm& page, TPageFrame& frame)
{
    if constexpr (std::is_same_v<Owner, A_CForm>)
        return page;
    else
        return frame;
}

template <class Owner> const Owner& ownerOf(const A_CForm& page, const TPageFrame& frame)
{
    if constexpr (std::is_same_v<Owner, A_CForm>)
        return page;
    else
        return frame;
}

// The lambdas capture the member pointer by value, since they live on in the table after this
// call. Text is taken as it comes, an empty value included.
template <class Owner> KeyRow textKey(const char* key, QString Owner::*member)
{
    return {
        key,
        [member](const A_CForm& p, const TPageFrame& f) { return ownerOf<Owner>(p, f).*member; },
        [member](A_CForm& p, TPageFrame& f, const QString& v) {
            ownerOf<Owner>(p, f).*member = v;
            return true;
        }};
}

template <class Owner> KeyRow booleanKey(const char* key, bool Owner::*member)
{
    return {key,
            [member](const A_CForm& p, const TPageFrame& f) {
                return truthToText(ownerOf<Owner>(p, f).*member);
            },
            [member](A_CForm& p, TPageFrame& f, const QString& v) {
                ownerOf<Owner>(p, f).*member = textToTruth(v);
                return true;
            }};
}

template <class Owner> KeyRow integerKey(const char* key, qint32 Owner::*member)
{
    return {key,
            [member](const A_CForm& p, const TPageFrame& f) {
                return QString::number(ownerOf<Owner>(p, f).*member);
            },
            [member](A_CForm& p, TPageFrame& f, const QString& v) {
                // The member is written only when the text parses; otherwise false goes back and
                // applyPageKeys throws.
                const std::optional<qint32> value = integerOf(v);
                if (value)
                    ownerOf<Owner>(p, f).*member = *value;
                return value.has_value();
            },
            "number"};
}

template <class Owner> KeyRow colourKey(const char* key, TColor Owner::*member)
{
    return {key,
            [member](const A_CForm& p, const TPageFrame& f) {
                return colourToText(ownerOf<Owner>(p, f).*member);
            },
            [member](A_CForm& p, TPageFrame& f, const QString& v) {
                // As with integers, a colour that cannot be read leaves the member alone and
                // reports false.
                const std::optional<TColor> value = colourOf(v);
                if (value)
                    ownerOf<Owner>(p, f).*member = *value;
                return value.has_value();
            },
            "colour"};
}

// A window value that the record keeps as well: written from the window,
// read into both.
KeyRow sharedKey(KeyRow fromFrame, const KeyRow& intoRecord)
{
    // The captures copy both readers before the assignment replaces fromFrame.read; a lambda that
    // looked the reader up later would call itself. Key, writer and expected word remain those of
    // the window's row.
    fromFrame.read = [frameRead = fromFrame.read,
                      recordRead = intoRecord.read](A_CForm& p, TPageFrame& f, const QString& v) {
        // The record's reader runs only after the window's has accepted the value.
        return frameRead(p, f, v) && recordRead(p, f, v);
    };
    return fromFrame;
}

const std::vector<KeyRow>& keyRows()
{
    // Built on the first call and shared by every later one, so the rows must not hold anything
    // that belongs to a particular page.
    static const std::vector<KeyRow> rows = [] {
        using P = A_CForm;
        using F = TPageFrame;
        // The page's hint colour is written as a plain number.
        KeyRow hintColour = colourKey<P>("HintC", &P::HintC);
        // Only the writer is replaced; reading still goes through colourOf like the other colours.
        hintColour.write = [](const P& p, const F&) { return QString::number(p.HintC); };
        return std::vector<KeyRow>{
            textKey<P>("PageName", &P::PageName),
            textKey<P>("TabName", &P::TabName),
            textKey<F>("Caption", &F::Caption),
            integerKey<F>("Width", &F::Width),
            integerKey<F>("Height", &F::Height),
            textKey<P>("BackImageStyle", &P::BackImageStyle),
            textKey<P>("BorderStyle", &P::BorderStyle),
            integerKey<P>("Staytime", &P::Staytime),
            booleanKey<P>("ClickContinue", &P::ClickContinue),
            sharedKey(colourKey<F>("BackColor", &F::BackColor),
                      colourKey<P>("BackColor", &P::BackColor)),
            colourKey<P>("GradualColor", &P::GradualColor),
            textKey<P>("GradualStyle", &P::GradualStyle),
            sharedKey(booleanKey<F>("TransparentColor", &F::TransparentColor),
                      booleanKey<P>("TransparentColor", &P::TransparentColor)),
            sharedKey(colourKey<F>("TransparentColorValue", &F::TransparentColorValue),
                      colourKey<P>("TransparentColorValue", &P::TransparentColorValue)),
            textKey<P>("StartAction", &P::StartAction),
            textKey<P>("Files", &P::Files),
            textKey<P>("Parameter", &P::Parameter),
            textKey<P>("Closeb", &P::Closeb),
            hintColour,
            integerKey<P>("HintP", &P::HintP),
            booleanKey<P>("Selected", &P::Selected),
            booleanKey<P>("Shadow", &P::Shadow),
            colourKey<P>("ShadowColor", &P::ShadowColor),
            integerKey<P>("ShadowXoff", &P::ShadowXoff),
            integerKey<P>("ShadowYoff", &P::ShadowYoff),
            integerKey<P>("ShadowAlpha", &P::ShadowAlpha),
            booleanKey<P>("FadeIn", &P::FadeIn),
            integerKey<P>("FadeInDelay", &P::FadeInDelay),
            integerKey<P>("FadeInStep", &P::FadeInStep),
            booleanKey<P>("FadeOut", &P::FadeOut),
            integerKey<P>("FadeOutDelay", &P::FadeOutDelay),
            integerKey<P>("FadeOutStep", &P::FadeOutStep),
            textKey<P>("FormShape", &P::FormShape),
            integerKey<P>("NumPoints", &P::NumPoints),
            textKey<P>("CursorFile", &P::CursorFile),
            textKey<P>("CursorHint", &P::CursorHint),
            booleanKey<P>("CursorShowHint", &P::CursorShowHint),
            {"QuillmereVer", [](const P&, const F&) { return QStringLiteral("7"); },
             [](P& p, F&, const QString& v) {
                 // Reading keeps the stored text, while the writer above puts "7" whatever Version
                 // holds. A page read with "5" therefore has Version "5" in memory and is written
                 // as "7".
                 p.Version = v;
                 return true;
             }},
        };
    }();
    return rows;
}

} // namespace

QStringList pageBlockKeyLines(const A_CForm& page, const TPageFrame& frame)
{
    // Every row is written, even when its value is the default: a Width of 640 gives " Width =
    // 640".
    QStringList lines;
    for (const KeyRow& row : keyRows())
        lines += u' ' + QLatin1String(row.key) + QStringLiteral(" = ") + row.write(page, frame);
    return lines;
}

void applyPageKeys(const TKeyValues& keys, A_CForm& page, TPageFrame& frame, const QString& where)
{
    // All keys are applied to copies, which replace the originals after the last key has passed.
    // If the fifth of ten keys is malformed, the four before it leave no trace in the caller's
    // page or frame.
    A_CForm newPage = page;
    TPageFrame newFrame = frame;
    for (const auto& [key, value] : keys) {
        for (const KeyRow& row : keyRows()) {
            if (key != QLatin1String(row.key))
                continue;
            // For Width with the value "abc" the message ends in "key Width: 'abc' is not a
            // number". A key that matches no row never gets here and is passed over.
            if (!row.read(newPage, newFrame, value))
                throw TProjectError(QStringLiteral("%1, key %2: '%3' is not a %4")
                                        .arg(where, key, value, QLatin1String(row.expected)));
            break;
        }
    }
    page = std::move(newPage);
    frame = std::move(newFrame);
}

TKeyValues keyValuesOf(const QStringList& lines)
{
    TKeyValues keys;
    for (const QString& line : lines) {
        // Cutting at the first "=" lets a value contain more of them: "Caption = a=b" gives
        // "Caption" and "a=b". A line with nothing after the sign is kept with an empty value,
        // which clears a text field but is left to the reader to judge for a number.
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0)
            keys.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return keys;
}
