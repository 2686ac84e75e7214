#pragma once

#include "objects/object_kinds.h"
#include "sheet_definition.h"

// The sheet of an object kind, built once; null for a kind without one.
const TSheetDefinition* objectSheet(TObjectKind kind);
