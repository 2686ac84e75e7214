#pragma once

#include <QString>
#include <QStringList>

// Slide show transitions are stored by their full text, number included
// ("001-Expand from right"); the number is the transition's effect.

// All transition texts in effect order, effect 1 first.
QStringList transitionTexts();

// The text of effect 1 .. TransitionEffectCount; an empty text for any other number.
QString transitionTextOfEffect(int effect);

// The effect whose text equals text exactly; 0 when no transition has it.
int transitionEffectOfText(const QString& text);
