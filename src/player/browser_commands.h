#pragma once

#include "controls/browser_navigation.h"

#include <QString>

class TAutoRunForm;

// Applies the command a navigation target may carry ("...\ORDER_SHOWMESSAGE=Hello").
// Commands run only from a local page of the disc (`fromLocalPage`); a path
// argument that leads outside the base folder is refused.
TBrowserNavigation handleBrowserNavigation(TAutoRunForm& page, const QString& target,
                                           bool fromLocalPage);
