#pragma once

#include <QIcon>
#include <QStyle>

// The style's standard icon of a glyph, made once and shared by every
// control bar that shows it: an icon made anew for each button keeps its
// own drawn pixmaps, which a page of many media objects would hold many
// times over.
QIcon sharedStandardIcon(const QStyle& style, QStyle::StandardPixmap glyph);
