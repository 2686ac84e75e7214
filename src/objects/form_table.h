/*
 * Declares access to the property table built for forms.
 */
#pragma once

#include "controls/form.h"
#include "property_table.h"

const TPropTable& formTable();
