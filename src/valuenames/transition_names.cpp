#include "transition_names.h"

#include "transitions/transition_effects.h"

// The texts live with the transitions that draw them.
QStringList transitionTexts()
{
    QStringList texts;
    texts.reserve(TransitionEffectCount);
    for (int effect = 1; effect <= TransitionEffectCount; ++effect)
        texts.append(transitionName(effect));
    return texts;
}

QString transitionTextOfEffect(int effect)
{
    return transitionName(effect);
}

int transitionEffectOfText(const QString& text)
{
    // The platform ignores letter case; stored texts must match exactly.
    const int effect = transitionNumber(text);
    return effect != 0 && transitionName(effect) == text ? effect : 0;
}
