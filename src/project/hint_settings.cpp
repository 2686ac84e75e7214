#include "hint_settings.h"

#include "controls/custom_hint_label.h"

void copyHintSettings(const TCustomHintLabel& from, TCustomHintLabel& to)
{
    to.setEnabled(from.isEnabled());
    to.setCaption(from.Caption());
    to.HintDirection = from.HintDirection;
    to.HintColor = from.HintColor;
    to.HintBorderColor = from.HintBorderColor;
    to.HintShadowColor = from.HintShadowColor;
    to.HintFont = from.HintFont;
    to.HintPauseTime = from.HintPauseTime;
    to.HintHidePauseTime = from.HintHidePauseTime;
    to.HintShortPauseTime = from.HintShortPauseTime;
}
