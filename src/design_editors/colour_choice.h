#pragma once

#include "platform/colour.h"

#include <optional>

class QWidget;

// The colour dialog (through the dialog service), opened on `initial`; the
// chosen colour, or nothing when it was cancelled.
std::optional<TColor> chooseColour(TColor initial, QWidget* parent = nullptr);
