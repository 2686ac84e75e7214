#pragma once

#include "pick_lists.h"
#include "row_rule.h"
#include "sheet_row.h"

#include <vector>

// Where a row stands among the rows whose shape depends on others.
enum class TRowPlace {
    Plain,
    ActionHead,      // the click or start action; shapes the three rows below it
    ActionFile,      // its label and cell follow the action
    ActionParameter, // its cell follows the action
    ActionClose,     // its cell follows the action
    BrowserContent,  // present only for the three Browser styles, labelled by the style
    SplashOnly,      // editable only on Splash and Exit pages
    PageRead,        // shown only on the page sheet
};

// One row of a sheet: its label, how it is changed, and the rule that
// renders and applies its value against the sheet's target.
struct TRowDefinition {
    QString label;
    TCellKind kind = TCellKind::Text;
    TPickList pickList = TPickList::None;
    TRowRule rule;
    TRowPlace place = TRowPlace::Plain;
};

using TSheetDefinition = std::vector<TRowDefinition>;
