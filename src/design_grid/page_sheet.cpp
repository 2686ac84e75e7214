#include "page_sheet.h"

#include "controls/picture_control.h"
#include "design_surface/edit_form.h"
#include "storage/page_record.h"
#include "value_texts.h"

namespace {

using K = TCellKind;
using L = TPickList;

const TPageTarget& targetOf(const void* t)
{
    return *static_cast<const TPageTarget*>(t);
}

template <class V> TFieldRef<V> recordField(V A_CForm::*member)
{
    return {[member](const void* t) { return targetOf(t).page->*member; },
            [member](void* t, const V& v) { targetOf(t).page->*member = v; }};
}

// A record value the design window's outline or frame is built from: the
// window is built again when it changes.
template <class V> TFieldRef<V> lookField(V A_CForm::*member)
{
    const TFieldRef<V> record = recordField(member);
    return {record.get, [set = record.set](void* t, const V& v) {
                set(t, v);
                targetOf(t).form->applyPageLook();
            }};
}

// A value of the design window's frame; the record keeps a copy of the
// frame values that it stores too.
template <class V> TFieldRef<V> frameField(V TPageFrame::*member, V A_CForm::*record = nullptr)
{
    return {[member](const void* t) { return targetOf(t).form->frame().*member; },
            [member, record](void* t, const V& v) {
                const TPageTarget& target = targetOf(t);
                TPageFrame frame = target.form->frame();
                frame.*member = v;
                target.form->applyFrame(frame);
                if (record)
                    target.page->*record = v;
            }};
}

TFieldRef<int> windowPlace(bool left)
{
    return {[left](const void* t) {
                const TEditForm* form = targetOf(t).form;
                return left ? form->x() : form->y();
            },
            [](void*, const int&) {}};
}

TFieldRef<TPicture> pictureOf(TImage& (TEditForm::*image)() const)
{
    return {[image](const void* t) { return (targetOf(t).form->*image)().Picture; },
            [image](void* t, const TPicture& picture) {
                (targetOf(t).form->*image)().Picture = picture;
                targetOf(t).form->update();
            }};
}

TIntegerLimits onLeaving(TIntegerLimits limits)
{
    limits.onLeaving = true;
    limits.tellInvalid = true;
    return limits;
}

void add(TSheetDefinition& rows, const char* label, K kind, TRowRule rule, L list = L::None,
         TRowPlace place = TRowPlace::Plain)
{
    rows.push_back({QLatin1String(label), kind, list, std::move(rule), place});
}

void addTruth(TSheetDefinition& rows, const char* label, TFieldRef<bool> field)
{
    add(rows, label, K::Choice, truthRule(std::move(field)), L::Truth);
}

TSheetDefinition buildPageSheet()
{
    TSheetDefinition rows;
    add(rows, "Page name", K::Text, textRule(recordField(&A_CForm::PageName)));
    add(rows, "Caption", K::Text, textRule(frameField(&TPageFrame::Caption)));
    // The icon is the design window's too.
    const TFieldRef<TPicture> icon{
        [](const void* t) { return targetOf(t).form->pageIconImage().Picture; },
        [](void* t, const TPicture& picture) { targetOf(t).form->setPageIcon(picture); }};
    TRowRule iconRule{
        [get = icon.get](const void* t) { return pageIconText(get(t)); },
        {},
        [get = icon.get](const void* t) { return QVariant::fromValue(get(t)); },
        [set = icon.set](void* t, const QVariant& v) { set(t, v.value<TPicture>()); }};
    // Picking no icon is told as the designer's icon, which the page then shows.
    iconRule.shownAfterPick = [get = icon.get](const void* t) {
        const TPicture picture = get(t);
        return picture.isEmpty() ? QStringLiteral("[Default]") : pictureText(picture);
    };
    add(rows, "PageIcon", K::Dialog, std::move(iconRule));
    add(rows, "FormShape", K::Choice, textRule(lookField(&A_CForm::FormShape)), L::FormShape);
    add(rows, "NumPoints", K::Text,
        integerRule(lookField(&A_CForm::NumPoints), onLeaving({3, 50, true, true})));
    add(rows, "BorderStyle", K::Choice, textRule(lookField(&A_CForm::BorderStyle)),
        L::PageBorderStyle);
    add(rows, "Staytime(s)", K::Text, integerRule(recordField(&A_CForm::Staytime), {0, {}, true}),
        L::None, TRowPlace::SplashOnly);
    add(rows, "ClickContinue", K::Choice, truthRule(recordField(&A_CForm::ClickContinue)), L::Truth,
        TRowPlace::SplashOnly);
    add(rows, "BackColor", K::Dialog,
        colourRule({frameField(&TPageFrame::BackColor, &A_CForm::BackColor)}));
    add(rows, "BackImage", K::Dialog, pictureRule({pictureOf(&TEditForm::backImage)}));
    add(rows, "BackImageStyle", K::Choice, textRule(recordField(&A_CForm::BackImageStyle)),
        L::BackImageStyle);
    add(rows, "GradualStyle", K::Choice, textRule(recordField(&A_CForm::GradualStyle)),
        L::PageGradualStyle);
    add(rows, "GradualColor", K::Dialog, colourRule({recordField(&A_CForm::GradualColor)}));
    addTruth(rows, "TransparentColor",
             frameField(&TPageFrame::TransparentColor, &A_CForm::TransparentColor));
    add(rows, "TransparentColorValue", K::Dialog,
        colourRule(
            {frameField(&TPageFrame::TransparentColorValue, &A_CForm::TransparentColorValue)}));
    addTruth(rows, "FadeIn", recordField(&A_CForm::FadeIn));
    add(rows, "FadeInDelay(ms)", K::Text, integerRule(recordField(&A_CForm::FadeInDelay)));
    add(rows, "FadeInStep(%)", K::Text,
        integerRule(recordField(&A_CForm::FadeInStep), {1, 100, true}));
    addTruth(rows, "FadeOut", recordField(&A_CForm::FadeOut));
    add(rows, "FadeOutDelay(ms)", K::Text, integerRule(recordField(&A_CForm::FadeOutDelay)));
    add(rows, "FadeOutStep(%)", K::Text,
        integerRule(recordField(&A_CForm::FadeOutStep), {1, 100, true}));
    add(rows, "Cursor", K::DialogOrTyped, textRule(recordField(&A_CForm::CursorFile)));
    add(rows, "Hint", K::Text, textRule(recordField(&A_CForm::CursorHint)));
    addTruth(rows, "ShowHint", recordField(&A_CForm::CursorShowHint));
    add(rows, "Left", K::ReadOnly, integerRule(windowPlace(true)));
    add(rows, "Top", K::ReadOnly, integerRule(windowPlace(false)));
    add(rows, "Height", K::Text, integerRule(frameField(&TPageFrame::Height), onLeaving({})));
    add(rows, "Width", K::Text, integerRule(frameField(&TPageFrame::Width), onLeaving({})));
    add(rows, "Start Action", K::Choice, textRule(recordField(&A_CForm::StartAction)), L::Action,
        TRowPlace::ActionHead);
    add(rows, "File", K::ReadOnly, textRule(recordField(&A_CForm::Files)), L::None,
        TRowPlace::ActionFile);
    add(rows, "Parameter", K::ReadOnly, textRule(recordField(&A_CForm::Parameter)), L::None,
        TRowPlace::ActionParameter);
    add(rows, "Close", K::ReadOnly, textRule(recordField(&A_CForm::Closeb)), L::Truth,
        TRowPlace::ActionClose);
    return rows;
}

} // namespace

const TSheetDefinition& pageSheet()
{
    static const TSheetDefinition sheet = buildPageSheet();
    return sheet;
}
