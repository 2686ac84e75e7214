#pragma once

#include "property_table.h"

// Tables of the objects that properties hold.
const TPropTable& fontTable();    // TFont
const TPropTable& pictureTable(); // TPicture: its "Data"
const TPropTable& stringsTable(); // QStringList: its "Strings"
