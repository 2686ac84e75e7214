#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "effecttext/gradient_fill.h" // gradientCode of a GradualStyle (0: solid BackColor)
#include "platform/colour.h"
#include "storage/page_record.h"

// What a page paints behind its objects.
struct TBackgroundSettings {
    TColor BackColor = clBlack;
    TColor GradualColor = clBlack;
    QString GradualStyle;
    QString BackImageStyle;
    QImage picture; // the page's background picture; null when it has none
};

// What a page's record and its background picture paint, the same for the
// player's page window and the designer's design window.
TBackgroundSettings backgroundSettingsOf(const A_CForm& page, const QImage& picture);

// The client area of that size painted: the 256 gradient bands (or solid
// BackColor), then the picture laid out by BackImageStyle.
QImage paintPageBackground(QSize clientSize, const TBackgroundSettings& settings);
