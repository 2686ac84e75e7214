#pragma once

#include "controls/my_html.h"
#include "controls/my_phtml.h"
#include "property_table.h"

// The Browser kind: the designer's placeholder and the player's browser.
class TMPHtml : public TMyPHtmlG {
    Q_OBJECT
public:
    using TMyPHtmlG::TMyPHtmlG;
};

class TMHtml : public TMyHtmlG {
    Q_OBJECT
public:
    using TMyHtmlG::TMyHtmlG;
};

const TPropTable& pHtmlTable();
const TPropTable& htmlTable();
