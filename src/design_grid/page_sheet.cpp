/*
 * Builds the table of rows through which a page is shown and edited, each row joining a label and
 * key to a rule that reads and writes. Small factories make the getter and setter pairs: some act
 * on the page record, some on the design window, some on both. The rule helpers wrap these pairs,
 * and add() appends the result, so the order of calls is the order of the rows. No page is stored
 * in the table: every getter and setter receives its target when called, which lets one shared
 * sheet serve all pages.
 */
#include "page_sheet.h"

#include "controls/picture_control.h"
#include "design_surface/edit_form.h"
#include "storage/page_record.h"
#include "value_texts.h"

namespace {

using K = TCellKind;
using L = TPickList;

template <class V> TFieldRef<V> recordField(V A_CForm::*member)
{
    // Both lambdas keep the member pointer by value, so they stay valid after this call. They
    // dereference the target's page unchecked, so a target must have one.
    return {[member](const TGridTarget& t) { return t.page()->*member; },
            [member](TGridTarget& t, const V& v) { t.page()->*member = v; }};
}

// A record value the design window's outline or frame is built from: the
// window is built again when it changes.
template <class V> TFieldRef<V> lookField(V A_CForm::*member)
{
    const TFieldRef<V> record = recordField(member);
    // The record is written first because applyPageLook() takes no value and has to find the new
    // one already in place.
    return {record.get, [set = record.set](TGridTarget& t, const V& v) {
                set(t, v);
                t.form()->applyPageLook();
            }};
}

// A value of the design window's frame; the record keeps a copy of the
// frame values that it stores too.
template <class V> TFieldRef<V> frameField(V TPageFrame::*member, V A_CForm::*record = nullptr)
{
    // Reading goes to the window's frame, not to the record. Caption, Height and Width pass no
    // record member, so a change to them reaches the frame alone; BackColor and the two
    // transparency values are written to both.
    return {[member](const TGridTarget& t) { return t.form()->frame().*member; },
            [member, record](TGridTarget& t, const V& v) {
                // The frame is applied as a whole, so one value is changed in a copy of the
                // current frame and the other values go back as they were.
                TPageFrame frame = t.form()->frame();
                frame.*member = v;
                t.form()->applyFrame(frame);
                if (record)
                    t.page()->*record = v;
            }};
}

// The position is read live from the window. The setter does nothing, in keeping with the
// read-only Left and Top rows that use it.
TFieldRef<int> windowPlace(bool left)
{
    return {[left](const TGridTarget& t) {
                const TEditForm* form = t.form();
                return left ? form->x() : form->y();
            },
            [](TGridTarget&, const int&) {}};
}

TFieldRef<TPicture> pictureOf(TImage& (TEditForm::*image)() const)
{
    // The form's image method hands out a reference, so the picture is replaced in place. The form
    // learns nothing of that by itself, hence the update() that schedules a repaint.
    return {[image](const TGridTarget& t) { return (t.form()->*image)().Picture; },
            [image](TGridTarget& t, const TPicture& picture) {
                (t.form()->*image)().Picture = picture;
                t.form()->update();
            }};
}

// Works on its own copy of the limits, leaving range and other flags as given. A number typed
// digit by digit passes through values out of range: 12 starts as 1, which is below the 3 given
// for NumPoints.
TIntegerLimits onLeaving(TIntegerLimits limits)
{
    limits.onLeaving = true;
    limits.tellInvalid = true;
    return limits;
}

// `key`: the page block's key of what the row shows.
void add(TSheetDefinition& rows, const char* label, const char* key, K kind, TRowRule rule,
         L list = L::None, TRowPlace place = TRowPlace::Plain, TRowEffect effect = {})
{
    // Label and key can differ: "Staytime(s)" is what the row shows, "Staytime" the key. The rule
    // and effect are moved in, so the caller's copies are spent.
    rows.push_back({QLatin1String(label), QLatin1String(key), kind, list, std::move(rule), place,
                    std::move(effect)});
}

void addTruth(TSheetDefinition& rows, const char* label, const char* key, TFieldRef<bool> field)
{
    add(rows, label, key, K::Choice, truthRule(std::move(field)), L::Truth);
}

// A new start action starts without the file, parameter and close of the
// one before.
void startsActionAfresh(TGridTarget& target, const TRowChange&)
{
    // Closeb is a text field, so it gets the word "False" and not a bool. File and parameter
    // become empty, so that a page name left from "Show SubPage" cannot be taken for the file of
    // another action.
    A_CForm& page = *target.page();
    page.Files.clear();
    page.Parameter.clear();
    page.Closeb = QStringLiteral("False");
}

// The last row added opens a group of settings.
void opensGroup(TSheetDefinition& rows)
{
    // Acts on whichever row is last, so the call must directly follow the add() it is meant for,
    // and the sheet must not be empty. The same holds for numberKeys().
    rows.back().opensGroup = true;
}

// The last row added takes only the keys of a number as it is typed.
void numberKeys(TSheetDefinition& rows)
{
    rows.back().keys = TCellKeys::Number;
}

TSheetDefinition buildPageSheet()
{
    TSheetDefinition rows;
    add(rows, "Page name", "PageName", K::Text, textRule(recordField(&A_CForm::PageName)), L::None,
        TRowPlace::PageName);
    add(rows, "Caption", "Caption", K::Text, textRule(frameField(&TPageFrame::Caption)));
    // The icon is the design window's too.
    const TFieldRef<TPicture> icon{
        [](const TGridTarget& t) { return t.form()->pageIconImage().Picture; },
        [](TGridTarget& t, const TPicture& picture) { t.form()->setPageIcon(picture); }};
    // The getter and setter are copied into the lambdas because `icon` is a local that ends with
    // this function, while the sheet lives on.
    TRowRule iconRule{
        [get = icon.get](const TGridTarget& t) { return pageIconText(get(t)); },
        {},
        [get = icon.get](const TGridTarget& t) { return QVariant::fromValue(get(t)); },
        [set = icon.set](TGridTarget& t, const QVariant& v) { set(t, v.value<TPicture>()); }};
    iconRule.picker = TRowPicker::PageIcon;
    // Picking no icon is told as the designer's icon, which the page then shows.
    iconRule.shownAfterPick = [get = icon.get](const TGridTarget& t) {
        const TPicture picture = get(t);
        return picture.isEmpty() ? QStringLiteral("[Default]") : pictureText(picture);
    };
    add(rows, "PageIcon", "PageIcon", K::Dialog, std::move(iconRule));
    add(rows, "FormShape", "FormShape", K::Choice, textRule(lookField(&A_CForm::FormShape)),
        L::FormShape);
    add(rows, "NumPoints", "NumPoints", K::Text,
        integerRule(lookField(&A_CForm::NumPoints), onLeaving({3, 50, true, true})));
    add(rows, "BorderStyle", "BorderStyle", K::Choice, textRule(lookField(&A_CForm::BorderStyle)),
        L::PageBorderStyle);
    add(rows, "Staytime(s)", "Staytime", K::Text,
        integerRule(recordField(&A_CForm::Staytime), {0, {}, true}), L::None,
        TRowPlace::SplashOnly);
    // Written out in full because addTruth() has no parameter for the place, and this row needs
    // SplashOnly.
    add(rows, "ClickContinue", "ClickContinue", K::Choice,
        truthRule(recordField(&A_CForm::ClickContinue)), L::Truth, TRowPlace::SplashOnly);
    add(rows, "BackColor", "BackColor", K::Dialog,
        colourRule({frameField(&TPageFrame::BackColor, &A_CForm::BackColor)}));
    opensGroup(rows);
    add(rows, "BackImage", "BackImage", K::Dialog, pictureRule({pictureOf(&TEditForm::backImage)}));
    add(rows, "BackImageStyle", "BackImageStyle", K::Choice,
        textRule(recordField(&A_CForm::BackImageStyle)), L::BackImageStyle);
    add(rows, "GradualStyle", "GradualStyle", K::Choice,
        textRule(recordField(&A_CForm::GradualStyle)), L::PageGradualStyle);
    add(rows, "GradualColor", "GradualColor", K::Dialog,
        colourRule({recordField(&A_CForm::GradualColor)}));
    addTruth(rows, "TransparentColor", "TransparentColor",
             frameField(&TPageFrame::TransparentColor, &A_CForm::TransparentColor));
    add(rows, "TransparentColorValue", "TransparentColorValue", K::Dialog,
        colourRule(
            {frameField(&TPageFrame::TransparentColorValue, &A_CForm::TransparentColorValue)}));
    addTruth(rows, "FadeIn", "FadeIn", recordField(&A_CForm::FadeIn));
    opensGroup(rows);
    add(rows, "FadeInDelay(ms)", "FadeInDelay", K::Text,
        integerRule(recordField(&A_CForm::FadeInDelay)));
    add(rows, "FadeInStep(%)", "FadeInStep", K::Text,
        integerRule(recordField(&A_CForm::FadeInStep), {1, 100, true}));
    addTruth(rows, "FadeOut", "FadeOut", recordField(&A_CForm::FadeOut));
    add(rows, "FadeOutDelay(ms)", "FadeOutDelay", K::Text,
        integerRule(recordField(&A_CForm::FadeOutDelay)));
    add(rows, "FadeOutStep(%)", "FadeOutStep", K::Text,
        integerRule(recordField(&A_CForm::FadeOutStep), {1, 100, true}));
    add(rows, "Cursor", "CursorFile", K::DialogOrTyped,
        pickedWith(textRule(recordField(&A_CForm::CursorFile)), TRowPicker::CursorFile));
    opensGroup(rows);
    add(rows, "Hint", "CursorHint", K::Text, textRule(recordField(&A_CForm::CursorHint)));
    addTruth(rows, "ShowHint", "CursorShowHint", recordField(&A_CForm::CursorShowHint));
    // Left opens the group of position and size; both calls below it still refer to this row.
    add(rows, "Left", "Left", K::ReadOnly, integerRule(windowPlace(true)));
    numberKeys(rows);
    opensGroup(rows);
    add(rows, "Top", "Top", K::ReadOnly, integerRule(windowPlace(false)));
    numberKeys(rows);
    // The empty limits set no range, but onLeaving() still adds its two flags.
    add(rows, "Height", "Height", K::Text,
        integerRule(frameField(&TPageFrame::Height), onLeaving({})));
    numberKeys(rows);
    add(rows, "Width", "Width", K::Text,
        integerRule(frameField(&TPageFrame::Width), onLeaving({})));
    numberKeys(rows);
    // Only this row has an effect: changing the action resets the three rows that follow.
    add(rows, "Start Action", "StartAction", K::Choice,
        textRule(recordField(&A_CForm::StartAction)), L::Action, TRowPlace::ActionHead,
        startsActionAfresh);
    opensGroup(rows);
    add(rows, "File", "Files", K::ReadOnly, textRule(recordField(&A_CForm::Files)), L::None,
        TRowPlace::ActionFile);
    add(rows, "Parameter", "Parameter", K::ReadOnly, textRule(recordField(&A_CForm::Parameter)),
        L::None, TRowPlace::ActionParameter);
    add(rows, "Close", "Closeb", K::ReadOnly, textRule(recordField(&A_CForm::Closeb)), L::Truth,
        TRowPlace::ActionClose);
    return rows;
}

} // namespace

const TSheetDefinition& pageSheet()
{
    // Built on the first call and kept until the program ends, so the reference can be held and
    // later calls cost nothing.
    static const TSheetDefinition sheet = buildPageSheet();
    return sheet;
}
