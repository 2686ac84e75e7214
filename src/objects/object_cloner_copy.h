#pragma once

#include "property_table.h"

#include <QStringList>

// Copies the properties at the given dotted paths of a class's table from
// one instance to another. A path may name a nested object ("Font",
// "Effect.FontEffect"), which is copied whole. A path the table lacks is a
// programming error: std::logic_error.
void copyProperties(const TPropTable& table, const void* from, void* to, const QStringList& paths);
