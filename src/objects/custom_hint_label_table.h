/*
 * Declares access to one shared property table, returned by const reference.
 */
#pragma once

#include "controls/custom_hint_label.h"
#include "property_table.h"

const TPropTable& customHintLabelTable();
