#pragma once

#include "sheet_filling.h"

// The value cell has no meaning in the state the sheet shows and is drawn
// as "Disabled": action rows that the action leaves unused, the page's
// Splash/Exit-only rows on other pages, its window place, and the point
// count of a shape that has no points. The action is read from the action
// row's cell as it is drawn.
bool cellShowsDisabled(const TFilledSheet& sheet, int row, const TSheetContext& context);
