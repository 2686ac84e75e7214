#pragma once

#include "objects/object_kinds.h"
#include "sheet_spec.h"

// The sheet of an object kind, built once; null for a kind without one.
const TSheetSpec* objectSheet(TObjectKind kind);
