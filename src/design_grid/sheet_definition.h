#pragma once

#include "pick_lists.h"
#include "row_rule.h"
#include "sheet_row.h"

#include <functional>
#include <vector>

// Where a row stands among the rows whose shape or check depends on others.
enum class TRowPlace {
    Plain,
    ActionHead,      // the click or start action; shapes the three rows below it
    ActionFile,      // its label and cell follow the action
    ActionParameter, // its cell follows the action
    ActionClose,     // its cell follows the action
    BrowserStyle,    // picks which content row follows it
    BrowserContent,  // present only for the three Browser styles, labelled by the style
    SplashOnly,      // editable only on Splash and Exit pages
    PageName,        // unique in the project; the actions that show the page by it may follow
};

// A stored change of a row as its side effects see it.
struct TRowChange {
    QString oldValue; // as the row showed it before
    QString newValue; // as the row shows it now
    QString baseFolder;
};

// What storing a row's value brings with it on the target beyond the value
// itself (a backup copy kept, a name list followed, a clip loaded). It runs
// inside the change's undo step.
using TRowEffect = std::function<void(TGridTarget& target, const TRowChange& change)>;

// One row of a sheet: its label, the field it shows (a dotted path of the
// kind's property table, or the page block's key), how it is changed, the
// rule that renders and applies its value against the sheet's target, what
// a stored change brings with it, and how the grid draws and types it.
struct TRowDefinition {
    QString label;
    QString field;
    TCellKind kind = TCellKind::Text;
    TPickList pickList = TPickList::None;
    TRowRule rule;
    TRowPlace place = TRowPlace::Plain;
    TRowEffect effect;
    // The first row of a group of settings, marked in the key column.
    bool opensGroup = false;
    TCellKeys keys = TCellKeys::Any;
};

using TSheetDefinition = std::vector<TRowDefinition>;
