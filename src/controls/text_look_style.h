#pragma once

#include "effecttext/effect_text_style.h"
#include "platform/font.h"
#include "text_effect_settings.h"

// The effect text renderer's style for a text in `font` painted as `paint`
// says, at `quality`; a transparent text has no backdrop. The placement is
// left at its defaults for the control to fill in. Stored values outside an
// enumeration's range fall back to the value its readers give for unknown
// names.
TEffectTextStyle effectTextStyle(const TFont& font, const TTextPaint& paint, TAAQuality quality,
                                 bool transparent);
