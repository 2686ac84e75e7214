#pragma once

#include "objects/dfm_value.h"

// A component text value in one readable line for listings: strings in
// double quotes with line breaks shown as \r and \n, byte data by its size
// and first bytes, string lists joined with " | ".
QString displayedValue(const TDfmValue& value);
