#pragma once

#include "transition_table.h"

#include <QPainterPath>

// The part of the picture where the new picture already shows, for the
// effects that uncover it in place; progress lies strictly between 0 and 1.
QPainterPath uncoveredArea(const TTransitionEntry& entry, QSizeF size, double progress);
