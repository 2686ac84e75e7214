#pragma once

#include "platform/colour.h"

#include <QString>

#include <optional>

// The value encodings of project and page files.

// Booleans travel as truthToText / textToTruth (valuenames/value_names.h).

// Decimal, or hexadecimal after a leading "$"; nothing for anything else.
std::optional<qint32> integerOf(const QString& text);

// A colour name in any letter case, or an integer as above.
std::optional<TColor> colourOf(const QString& text);
