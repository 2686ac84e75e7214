/*
 * Holds the texts that choice cells offer, keyed by list, in one map built on first use and never
 * changed after. Most entries turn enumeration values into texts through a name function; others
 * take a ready list or spell the words out. Lookups return references to data that lasts for the
 * whole run, so callers need no copy.
 */
#include "pick_lists.h"

#include "valuenames/kept_texts.h"
#include "valuenames/transition_names.h"
#include "valuenames/value_names.h"

#include <map>

namespace {

// The texts that an enumeration's value names give for its first `count`
// values, in value order, where the grid offers them in that order.
template <class ToText> QStringList namesOf(ToText toText, std::initializer_list<int> values)
{
    // The order of `values` is the order offered, which need not be numeric: {0, 2, 1} for
    // CharCase puts the text of value 2 second. A value left out is not offered.
    QStringList names;
    for (int value : values)
        names.append(toText(value));
    return names;
}

std::map<TPickList, QStringList> fixedLists()
{
    using L = TPickList;
    // A list added to TPickList needs an entry here too, or its cells get no choices.
    return {
        {L::Truth, {"True", "False"}},
        {L::Alignment, namesOf(alignmentToText, {0, 1, 2})},
        // The grid offers "top" in lower case; it reads back as the top layout.
        {L::Layout, {"top", "Bottom", "Center"}},
        {L::Sound, soundTexts()},
        {L::ImageDisplay, imageDisplayStyleTexts()},
        {L::BackgroundMode, namesOf(backgroundModeToText, {2, 3, 1, 0})},
        {L::TextureMode, namesOf(textureModeToText, {2, 3, 1, 0})},
        {L::Quality, namesOf(qualityToText, {3, 1, 0, 2})},
        {L::GradualStyle, namesOf(gradualStyleToText, {0, 1, 2, 3, 4, 5})},
        {L::EditBorderStyle, namesOf(editBorderStyleToText, {0, 1})},
        {L::CharCase, namesOf(charCaseToText, {0, 2, 1})},
        {L::ScrollBars, namesOf(scrollBarsToText, {0, 3, 1, 2})},
        {L::ButtonType, buttonTypeTexts()},
        {L::ImageButtonLayout, namesOf(imageButtonLayoutToText, {3, 0, 1, 2, 4, 5})},
        {L::ImageButtonStyle, namesOf(imageButtonStyleToText, {0, 1, 2})},
        {L::BrowserStyle, browserStyleTexts()},
        {L::SlideShowMode, slideShowModeTexts()},
        {L::SlideShowImageStyle, slideShowImageStyleTexts()},
        {L::SlideShowTransition, transitionTexts()},
        {L::BevelShape, namesOf(bevelShapeToText, {0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {L::BevelStyle, namesOf(bevelStyleToText, {0, 1})},
        {L::FillStyle,
         namesOf(bevelFillStyleToText, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {L::FormShape, formShapeTexts()},
        {L::PageBorderStyle, pageBorderStyleTexts()},
        {L::BackImageStyle, backImageStyleTexts()},
        {L::PageGradualStyle, pageGradualStyleTexts()},
        {L::Action, actionTexts()},
    };
}

} // namespace

const QStringList& pickListTexts(TPickList list)
{
    static const std::map<TPickList, QStringList> lists = fixedLists();
    static const QStringList none;
    // find() adds no entry for an unknown key. None and the lists of the page or project have no
    // entry and get the shared empty list.
    const auto found = lists.find(list);
    return found == lists.end() ? none : found->second;
}
