#pragma once

#include "sheet_definition.h"

class TEditForm;
struct A_CForm;

// What the page sheet's rows act on: the page's record and its design
// window, which keeps the caption, size, colours and pictures.
struct TPageTarget {
    A_CForm* page = nullptr;
    TEditForm* form = nullptr;
};

const TSheetDefinition& pageSheet();
