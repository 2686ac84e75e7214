#pragma once

#include <QString>
#include <QStringList>

// Settings stored as the text itself. Each list holds the texts the property
// grid offers and stores, in the order offered.

// FormShape of a page.
QStringList formShapeTexts();
// BackImageStyle of a page.
QStringList backImageStyleTexts();
// GradualStyle of a page.
QStringList pageGradualStyleTexts();
// BorderStyle of a page: every border name except "Dialog", which is read
// but never offered.
QStringList pageBorderStyleTexts();
// DisplayStyle of an Image.
QStringList imageDisplayStyleTexts();
// ImageStyle of a slide show.
QStringList slideShowImageStyleTexts();
// ShowMode of a slide show.
QStringList slideShowModeTexts();
// Style of a Browser.
QStringList browserStyleTexts();
// Button role of a Button or ImageButton.
QStringList buttonTypeTexts();
// The four mouse sounds of an object: "None", then "Sound1" to "Sound19".
QStringList soundTexts();

// The action names as offered.
QStringList actionTexts();
// The six compact spellings older files use for some actions.
QStringList compactActionTexts();
// The offered name for a compact spelling ("OpenUrl" gives "Visit Website");
// any other text is returned as it is. The comparison is exact.
QString actionTextOf(const QString& text);
