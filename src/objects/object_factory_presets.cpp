/*
 * Supplies the starting values of each object kind as a list of property paths and values, which
 * the object factory assigns in list order. Small helpers build the values and the groups that
 * several kinds share, and one switch puts them together. Each preset gives, in this order, an
 * optional tab order, whether the object takes part in the form-check order, and the properties.
 */
#include "object_factory_presets.h"

namespace {

TDfmProperty text(const QString& path, const QString& value)
{
    return {path, TDfmValue::fromString(value)};
}

TDfmProperty flag(const QString& path, bool value)
{
    // Booleans are given as the identifiers True and False, the form that the factory uses for
    // TabStop too.
    return {path,
            TDfmValue::fromIdentifier(value ? QStringLiteral("True") : QStringLiteral("False"))};
}

TDfmProperty oneLine(const QString& path, const QString& line)
{
    // A list value, even for one line, because the path leads to a string list and not to a single
    // string.
    return {path, TDfmValue::fromList({line})};
}

// Hints shown, and nothing to show yet.
std::vector<TDfmProperty> emptyHint(std::vector<TDfmProperty> more = {})
{
    // The hint entries go in front, so they are assigned before the kind's own properties.
    more.insert(more.begin(), {flag("ShowHint", true), text("Hint", {})});
    return more;
}

// A caption, and its copy that hover effects restore.
std::vector<TDfmProperty> savedCaption(const QString& caption)
{
    return emptyHint({text("Caption", caption), text("CaptionBack", caption)});
}

// A text of one line at the path of its lines, and its saved copy.
std::vector<TDfmProperty> savedText(const QString& linesPath, const QString& line)
{
    // The lines take a list while TextBack takes a plain string; the two agree because there is
    // only one line.
    return emptyHint({oneLine(linesPath, line), text("TextBack", line)});
}

std::vector<TDfmProperty> withTransparent(std::vector<TDfmProperty> properties, const char* path)
{
    properties.push_back(flag(path, true));
    return properties;
}

} // namespace

TCreationPreset creationPreset(TObjectKind kind)
{
    // Without a default label, compilers can warn when a new kind is missing here.
    switch (kind) {
    case kindLabel:
        return {{}, false, savedCaption("New Label")};
    // The anti-aliased texts are made see-through on the page.
    case kindALabel:
        return {{}, false, withTransparent(savedCaption("New ALabel"), "Effect.Transparent")};
    case kindALinkLabel:
        return {{}, false, withTransparent(savedCaption("New ALinkLabel"), "Effect.Transparent")};
    case kindButton:
        // With -1 the factory takes the button out of the tab chain and sets its TabOrder, if
        // published, to -1. Empty braces in this place leave the focus policy alone.
        return {-1, false, emptyHint({text("Caption", "New Button")})};
    case kindImageButton:
        return {{}, false, emptyHint({text("Caption", "New ImageButton")})};
    case kindImage:
    case kindBevel:
        return {{}, false, emptyHint()};
    case kindRichText:
        // The 0 is a tab order like any other, so this kind leaves the tab chain too; only empty
        // braces mean none.
        return {0, false, emptyHint({oneLine("Lines.Strings", "New RichText")})};
    case kindText:
        return {{},
                false,
                withTransparent(savedText("Text.Lines.Strings", "New Text"), "Text.Transparent")};
    case kindMemo:
        return {{}, false, savedText("Lines.Strings", "New Memo")};
    case kindScrollText:
        return {{}, false, savedText("Lines.Strings", "New ScrollText")};
    case kindMediaPlayer:
    case kindSlideShow:
    case kindAvi:
        return {-1, false, emptyHint()};
    case kindBrowser:
        // This kind and Flash get no hint entries.
        return {-1, false, {}};
    case kindFlash:
        return {{}, false, {flag("Loop", true), text("Movie", {})}};
    case kindEdit:
        // The true makes the factory assign a TOrder one above the highest on the page, as for the
        // check box and radio button below.
        return {{}, true, emptyHint({text("Text", "New Edit")})};
    case kindCheckBox:
        return {{}, true, emptyHint({text("Caption", "New CheckBox")})};
    case kindRadioButton:
        return {{}, true, emptyHint({text("Caption", "New RadioButton")})};
    case kindNone:
    case kindPicture:
        break;
    }
    // An empty preset: the object keeps its constructor's values and gets only what the factory
    // sets for every kind.
    return {};
}
