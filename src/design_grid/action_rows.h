#pragma once

#include "pick_lists.h"
#include "sheet_row.h"

#include <QString>

// The shape of the three rows below an action row for one action text.
struct TActionRowShape {
    bool hasRows = false; // an action text of no known action has none
    QString fileLabel;
    TCellKind fileKind = TCellKind::ReadOnly;
    TPickList filePickList = TPickList::None;
    TRowPicker filePicker = TRowPicker::None;
    TCellKind parameterKind = TCellKind::ReadOnly;
    TCellKind closeKind = TCellKind::ReadOnly;
};

// `onSubPage`: the current page is a sub page, where "Exit" may close it.
TActionRowShape actionRowShape(const QString& action, bool onSubPage);

// The action text in its offered spelling ("OpenUrl" reads as "Visit Website").
QString offeredAction(const QString& action);

// Whether the page is a sub page, a Splash page or an Exit page.
bool isSubPageTab(const QString& tabName);
bool isSplashOrExitTab(const QString& tabName);
