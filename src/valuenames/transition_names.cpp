#include "transition_names.h"

#include "transitions/transition_effects.h"

// The texts live with the transitions that draw them.
static_assert(transitionCount == TransitionEffectCount);

QStringList transitionTexts()
{
    QStringList texts;
    texts.reserve(transitionCount);
    for (int effect = 1; effect <= transitionCount; ++effect)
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
