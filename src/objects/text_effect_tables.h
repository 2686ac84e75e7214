#pragma once

#include "controls/text_effect_settings.h"
#include "property_table.h"

#include <QStringList>

// Tables of the anti-aliased text settings. Each setting declares the value a
// fresh settings object holds as its default, so only changes are written.
const TPropTable& shadowTable();       // TShadowSettings
const TPropTable& gradualTable();      // TGradualSettings
const TPropTable& textureTable();      // TTextureSettings
const TPropTable& fontEffectTable();   // TFontEffect
const TPropTable& textPaintTable();    // TTextPaint
const TPropTable& labelEffectTable();  // TLabelEffect
const TPropTable& textSettingsTable(); // TTextSettings
const TPropTable& hotLinkTable();      // THotLinkSettings

// Identifiers of the enumerations that controls hold outside these settings
// too, in value order.
QStringList textAlignmentIdents(); // taLeftJustify, taRightJustify, taCenter
QStringList qualityIdents();       // TAAQuality
