#pragma once

#include "property_table.h"

// Copies the properties that a class's table marks as copied from one
// instance to another: what a copy of an object takes from its original.
void copyProperties(const TPropTable& table, const void* from, void* to);
