#pragma once

#include <QString>

class TAutoRunForm;

// What a browser object on a page does with a navigation.
enum class TBrowserNavigation {
    Proceed,       // an ordinary link: navigate
    Stop,          // "ORDER_NONE": stay where it is
    StopAndReturn, // a command ran (or was refused): reload the page's own file
};

// Applies the command a navigation target may carry ("...\ORDER_SHOWMESSAGE=Hello").
// Commands run only from a local page of the disc (`fromLocalPage`); a path
// argument that leads outside the base folder is refused.
TBrowserNavigation handleBrowserNavigation(TAutoRunForm& page, const QString& target,
                                           bool fromLocalPage);
