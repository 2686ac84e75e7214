#pragma once

#include "sheet_definition.h"

// The rows of a page, acting on its record and its design window.
const TSheetDefinition& pageSheet();
