/*
 * Holds the hint settings on a label and builds a TCustomhint from them. The colours and direction
 * are copied as fields, while the font and times go through setters that pass them on to the
 * application.
 */
#include "custom_hint_label.h"

#include "control_look.h"
#include "custom_hint.h"

TCustomHintLabel::TCustomHintLabel(QWidget* parent)
    : QLabel(parent)
    , HintFont(defaultHintFont())
{
    Loaded();
}

void TCustomHintLabel::Loaded()
{
    applyFont(*this, Font);
    setWordWrap(WordWrap);
    setAlignment(horizontalAlignment(Alignment) | verticalLayout(Layout));
}

TFont defaultHintFont()
{
    TFont font;
    // Three blanks between the words: projects store the name so.
    font.Name = QStringLiteral("MS   Sans   Serif");
    font.setSize(12);
    font.Color = clBlue;
    font.Style = fsBold | fsItalic;
    return font;
}

TCustomhint* installCustomHint(const TCustomHintLabel& settings, QWidget& mainWindow)
{
    // A disabled parent makes this false as well, not just the label's own setting.
    if (!settings.isEnabled())
        return nullptr;
    auto* hint = new TCustomhint(&mainWindow);
    // The setting is a plain int, so its range is checked before the cast; a number outside it
    // gives hdUpRight.
    const bool knownDirection =
        settings.HintDirection >= hdUpRight && settings.HintDirection <= hdDownLeft;
    hint->HintDirection =
        knownDirection ? static_cast<THintDirection>(settings.HintDirection) : hdUpRight;
    hint->HintColor = settings.HintColor;
    hint->HintBorderColor = settings.HintBorderColor;
    hint->HintShadowColor = settings.HintShadowColor;
    hint->setHintFont(settings.HintFont);
    hint->setHintPauseTime(settings.HintPauseTime);
    hint->setHintHidePauseTime(settings.HintHidePauseTime);
    hint->setHintShortPauseTime(settings.HintShortPauseTime);
    // The constructor and setHintFont have already installed a window; this makes it anew once all
    // settings are in.
    hint->Loaded();
    return hint;
}
