#pragma once

#include "platform/font.h"

#include <optional>

class QWidget;

// The font dialog (through the dialog service), opened on `initial`; the
// chosen font, or nothing when it was cancelled. The colour and character
// set, which the dialog does not show, stay those of `initial`.
std::optional<TFont> chooseFont(const TFont& initial, QWidget* parent = nullptr);
