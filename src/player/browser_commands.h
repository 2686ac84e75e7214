#pragma once

#include "controls/browser_navigation.h"

#include <QString>

class TAutoRunForm;

// Applies the command a navigation target may carry ("...\ORDER_SHOWMESSAGE=Hello").
// Commands run only from a local page of the disc (`fromLocalPage`); as any
// action, they open no path that leads outside the base folder and no
// address but a web or mail one.
TBrowserNavigation handleBrowserNavigation(TAutoRunForm& page, const QString& target,
                                           bool fromLocalPage);
