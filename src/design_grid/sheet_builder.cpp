/*
 * Turns short calls such as `integer(label, path)` into row definitions that tie a cell to an
 * entry of the property table. A row method wraps the entry with `tableField`, builds a rule over
 * it and hands both to `add`, which appends to `m_rows`. Modifiers such as `then` and `opensGroup`
 * change whatever row is last at that moment, so they have to follow directly on the row they
 * mean. The block methods string such calls together, and the order of the calls is the order of
 * the rows. `build` moves the rows out, after which a modifier has no row to act on until another
 * is added.
 */
#include "sheet_builder.h"

#include "row_effects.h"

#include "platform/font.h"
#include "platform/picture.h"
#include "platform/platform_limits.h"
#include "valuenames/value_names.h"

TSheetBuilder& TSheetBuilder::add(const QString& label, const QString& path, TCellKind kind,
                                  TRowRule rule, TPickList list, TRowPlace place)
{
    // The values are matched to the members of TRowDefinition by position, so a member moved or
    // inserted there must be followed here. The effect starts empty, while `opensGroup` and `keys`
    // keep their defaults until a modifier sets them.
    m_rows.push_back({label, path, kind, list, std::move(rule), place, {}});
    return *this;
}

TSheetBuilder& TSheetBuilder::row(const QString& label, const QString& path, TCellKind kind,
                                  TRowRule rule)
{
    return add(label, path, kind, std::move(rule));
}

// Assigns rather than adds: a second `then` on the same row replaces the first effect, so chaining
// one onto `name()` would drop the renaming in the page's lists. At least one row must exist,
// since `back()` on an empty vector is undefined; the other modifiers need the same.
TSheetBuilder& TSheetBuilder::then(TRowEffect effect)
{
    m_rows.back().effect = std::move(effect);
    return *this;
}

TSheetBuilder& TSheetBuilder::opensGroup()
{
    m_rows.back().opensGroup = true;
    return *this;
}

TSheetBuilder& TSheetBuilder::numberKeys()
{
    m_rows.back().keys = TCellKeys::Number;
    return *this;
}

// Writes the same member as `numberKeys`, so whichever of the two is called last on a row wins.
TSheetBuilder& TSheetBuilder::oneCharacter()
{
    m_rows.back().keys = TCellKeys::OneCharacter;
    return *this;
}

TSheetBuilder& TSheetBuilder::placed(TRowPlace place)
{
    m_rows.back().place = place;
    return *this;
}

TSheetBuilder& TSheetBuilder::text(const QString& label, const QString& path)
{
    return add(label, path, TCellKind::Text, textRule(tableField<QString>(m_table, path)));
}

TSheetBuilder& TSheetBuilder::integer(const QString& label, const QString& path,
                                      TIntegerLimits limits)
{
    return add(label, path, TCellKind::Text, integerRule(tableField<int>(m_table, path), limits));
}

// The Truth list goes along whatever `kind` the caller chooses.
TSheetBuilder& TSheetBuilder::truth(const QString& label, const QString& path, TCellKind kind)
{
    return add(label, path, kind, truthRule(tableField<bool>(m_table, path)), TPickList::Truth);
}

// Uses the same rule as `text`; the list only offers entries, and the rule is not given it to
// check a value against.
TSheetBuilder& TSheetBuilder::listedText(const QString& label, const QString& path, TPickList list)
{
    return add(label, path, TCellKind::Choice, textRule(tableField<QString>(m_table, path)), list);
}

// The table holds an int while the cell and its list hold texts, so `toText`, `fromText` and
// `list` must belong together: an entry that `fromText` does not know could not be turned back
// into its number.
TSheetBuilder& TSheetBuilder::enumeration(const QString& label, const QString& path, TPickList list,
                                          QString (*toText)(int), int (*fromText)(const QString&))
{
    return add(label, path, TCellKind::Choice,
               enumRule(tableField<int>(m_table, path), toText, fromText), list);
}

TSheetBuilder& TSheetBuilder::colour(const QString& label, const QString& path,
                                     const QStringList& alsoTo)
{
    // `path` has to go in first, because the rule shows the first field and only writes to the
    // others. `font` and `picture` below rely on the same order.
    std::vector<TFieldRef<TColor>> fields{tableField<TColor>(m_table, path)};
    for (const QString& other : alsoTo)
        fields.push_back(tableField<TColor>(m_table, other));
    return add(label, path, TCellKind::Dialog, colourRule(std::move(fields)));
}

TSheetBuilder& TSheetBuilder::font(const QString& label, const QString& path,
                                   const QStringList& alsoTo)
{
    std::vector<TFieldRef<TFont>> fields{tableField<TFont>(m_table, path)};
    for (const QString& other : alsoTo)
        fields.push_back(tableField<TFont>(m_table, other));
    return add(label, path, TCellKind::Dialog, fontRule(std::move(fields)));
}

TSheetBuilder& TSheetBuilder::picture(const QString& label, const QString& path,
                                      const QStringList& alsoTo)
{
    std::vector<TFieldRef<TPicture>> fields{tableField<TPicture>(m_table, path)};
    for (const QString& other : alsoTo)
        fields.push_back(tableField<TPicture>(m_table, other));
    return add(label, path, TCellKind::Dialog, pictureRule(std::move(fields)));
}

TSheetBuilder& TSheetBuilder::textContent(const QString& label, const QString& path)
{
    return add(label, path, TCellKind::Dialog, textContentRule(tableField<QString>(m_table, path)));
}

TSheetBuilder& TSheetBuilder::linesContent(const QString& label, const QString& path)
{
    return add(label, path, TCellKind::Dialog,
               linesContentRule(tableField<QStringList>(m_table, path)));
}

TSheetBuilder& TSheetBuilder::richTextContent(const QString& label, const QString& path)
{
    return add(label, path, TCellKind::Dialog,
               richTextContentRule(tableField<QStringList>(m_table, path)));
}

// The cell can be typed in as well, so the rule stays a plain text rule and `pickedWith` only adds
// what the "..." button opens.
TSheetBuilder& TSheetBuilder::picked(const QString& label, const QString& path, TRowPicker picker)
{
    return add(label, path, TCellKind::DialogOrTyped,
               pickedWith(textRule(tableField<QString>(m_table, path)), picker));
}

TSheetBuilder& TSheetBuilder::fileOfType(const QString& label, const QString& path,
                                         const QString& extension, TRowPicker picker)
{
    return add(label, path, TCellKind::DialogOrTyped,
               pickedWith(fileOfTypeRule(tableField<QString>(m_table, path), extension), picker));
}

TSheetBuilder& TSheetBuilder::name()
{
    return text(QStringLiteral("Name"), QStringLiteral("CommentName")).then(renamesInPageLists);
}

TSheetBuilder& TSheetBuilder::caption()
{
    return text(QStringLiteral("Caption"), QStringLiteral("Caption")).then(keepsBackupText);
}

TSheetBuilder& TSheetBuilder::textLines(const QString& path)
{
    return linesContent(QStringLiteral("Text"), path).then(keepsBackupText);
}

TSheetBuilder& TSheetBuilder::hintBlock()
{
    // `opensGroup` is chained here and not at the end of the block, where it would mark the
    // ShowHint row instead.
    picked(QStringLiteral("Cursor"), QStringLiteral("CursorFile"), TRowPicker::CursorFile)
        .opensGroup();
    text(QStringLiteral("Hint"), QStringLiteral("Hint"));
    return truth(QStringLiteral("ShowHint"), QStringLiteral("ShowHint"));
}

TSheetBuilder& TSheetBuilder::commentBlock()
{
    textContent(QStringLiteral("CommentText"), QStringLiteral("CommentText"));
    const QString textViewer = QStringLiteral("CommentViewer");
    // The label and the path are the same string here. ChoiceOrTyped lets the author enter a
    // viewer name that the list does not hold.
    add(textViewer, textViewer, TCellKind::ChoiceOrTyped,
        textRule(tableField<QString>(m_table, textViewer)), TPickList::TextViewers);
    picture(QStringLiteral("GraphicComment"), QStringLiteral("GraphicComment"));
    const QString pictureViewer = QStringLiteral("GraphicCommentViewer");
    add(pictureViewer, pictureViewer, TCellKind::ChoiceOrTyped,
        textRule(tableField<QString>(m_table, pictureViewer)), TPickList::PictureViewers);
    // The labels name the mouse event while the paths use the table's own names, such as
    // MouseLeaveSoundType over SoundOutType. Only this first sound row carries an effect; the
    // three below just store their text.
    listedText(QStringLiteral("MouseEnterSoundType"), QStringLiteral("SoundType"), TPickList::Sound)
        .then(followsEnterSound)
        .opensGroup();
    listedText(QStringLiteral("MouseLeaveSoundType"), QStringLiteral("SoundOutType"),
               TPickList::Sound);
    listedText(QStringLiteral("MouseDownSoundType"), QStringLiteral("SoundDownType"),
               TPickList::Sound);
    return listedText(QStringLiteral("MouseUpSoundType"), QStringLiteral("SoundUpType"),
                      TPickList::Sound);
}

TSheetBuilder& TSheetBuilder::geometryBlock(bool tellInvalid)
{
    // Left and Top get no minimum or maximum, so negative positions pass. Waiting until the author
    // leaves the cell keeps half-typed numbers from being applied: typing 120 does not first move
    // the object to 1 and then to 12.
    TIntegerLimits place;
    place.onLeaving = true;
    place.tellInvalid = tellInvalid;
    // An object of no size could not be seen or grabbed any more.
    TIntegerLimits size = place;
    // `size` was copied from `place` after its flags were set, so it also waits for leaving and
    // tells invalid text alike. As `refuseOutside` stays false, a typed 0 is stored as 1, and
    // `showStored` puts that 1 into the cell.
    size.min = 1;
    size.max = MaxExtent;
    size.showStored = true;
    integer(QStringLiteral("Left"), QStringLiteral("Left"), place).numberKeys().opensGroup();
    integer(QStringLiteral("Top"), QStringLiteral("Top"), place).numberKeys();
    integer(QStringLiteral("Height"), QStringLiteral("Height"), size).numberKeys();
    return integer(QStringLiteral("Width"), QStringLiteral("Width"), size).numberKeys();
}

// The four rows must stay together in this order, because `shapeActionRows` finds the lower three
// by their distance from the action row. The block belongs at the end of a sheet: for an action
// that has no rows below it, `fillSheet` stops at the File row and leaves out whatever follows.
TSheetBuilder& TSheetBuilder::actionBlock(const QString& filesPath)
{
    const QString action = QStringLiteral("ClickAction");
    const QString parameter = QStringLiteral("Parameter");
    const QString close = QStringLiteral("Close");
    add(QStringLiteral("Click Action"), action, TCellKind::Choice,
        textRule(tableField<QString>(m_table, action)), TPickList::Action, TRowPlace::ActionHead)
        .opensGroup();
    // ReadOnly is only the starting kind for this row and the two below; `shapeActionRows` sets
    // the real one from the action's text. They carry full rules so that they can store a value
    // once their cell becomes editable.
    add(QStringLiteral("File"), filesPath, TCellKind::ReadOnly,
        textRule(tableField<QString>(m_table, filesPath)), TPickList::None, TRowPlace::ActionFile);
    add(parameter, parameter, TCellKind::ReadOnly,
        textRule(tableField<QString>(m_table, parameter)), TPickList::None,
        TRowPlace::ActionParameter);
    return add(close, close, TCellKind::ReadOnly, truthRule(tableField<bool>(m_table, close)),
               TPickList::Truth, TRowPlace::ActionClose);
}

// Labels and paths are built separately: an empty prefix with "Effect" gives "Angle" over
// "Effect.FontEffect.Angle", and "Hot_" with "HotLink" gives "Hot_Angle" over
// "HotLink.FontEffect.Angle".
void TSheetBuilder::effectGlyphRows(const QString& prefix, const QString& path)
{
    const QString font = path + QStringLiteral(".FontEffect.");
    // The two numbers fill `min` and `max` by position and leave the flags false, so a typed 150
    // is clamped to 100 without a message.
    const auto percent = [] { return TIntegerLimits{0, 100}; };
    // The angle is clamped, not wrapped around: 400 becomes 360, not 40.
    integer(prefix + u"Angle", font + u"Angle", {-360, 360}).opensGroup();
    integer(prefix + u"Alpha(%)", font + u"Alpha", percent());
    integer(prefix + u"Blur(%)", font + u"Blur", percent());
    integer(prefix + u"Spray(%)", font + u"Spray", percent());
    integer(prefix + u"Noise", font + u"Noise", percent());
    truth(prefix + u"HorzMirror", font + u"HorzMirror");
    truth(prefix + u"VertMirror", font + u"VertMirror");
    truth(prefix + u"Outline", font + u"Outline");
    // The Enabled rows only open their groups. The settings below them stay in the sheet and can
    // be edited while the switch is off.
    truth(prefix + u"Gradual Enabled", font + u"Gradual.Enabled").opensGroup();
    enumeration(prefix + u"Gradual Style", font + u"Gradual.Style", TPickList::GradualStyle,
                gradualStyleToText, textToGradualStyle);
    colour(prefix + u"Gradual StartColor", font + u"Gradual.StartColor");
    colour(prefix + u"Gradual EndColor", font + u"Gradual.EndColor");
    truth(prefix + u"Shadow Enabled", font + u"Shadow.Enabled").opensGroup();
    integer(prefix + u"Shadow Alpha(%)", font + u"Shadow.Alpha", percent());
    integer(prefix + u"Shadow Blur(%)", font + u"Shadow.Blur", percent());
    integer(prefix + u"Shadow OffsetX", font + u"Shadow.OffsetX", {-20, 20});
    integer(prefix + u"Shadow OffsetY", font + u"Shadow.OffsetY", {-20, 20});
    colour(prefix + u"Shadow Color", font + u"Shadow.Color");
    truth(prefix + u"Texture Enabled", font + u"Texture.Enabled").opensGroup();
    enumeration(prefix + u"Texture Mode", font + u"Texture.Mode", TPickList::TextureMode,
                textureModeToText, textToTextureMode);
    picture(prefix + u"Texture Picture", font + u"Texture.Picture");
}

TSheetBuilder& TSheetBuilder::effectBlock(const QString& path, bool withTransparent)
{
    colour(QStringLiteral("BackColor"), path + u".BackColor").opensGroup();
    picture(QStringLiteral("BackGround"), path + u".BackGround");
    enumeration(QStringLiteral("BackGroundMode"), path + u".BackGroundMode",
                TPickList::BackgroundMode, backgroundModeToText, textToBackgroundMode);
    // The scrolling text keeps its quality beside its settings.
    const QString quality = findPropertyPath(m_table, path + u".Quality")
                                ? path + u".Quality"
                                : QStringLiteral("Quality");
    // The path was looked up in the table first: for "Text" it is "Text.Quality" if that entry
    // exists, otherwise the plain "Quality" at the top level. The label is the same in both cases.
    enumeration(QStringLiteral("Quality"), quality, TPickList::Quality, qualityToText,
                textToQuality);
    if (withTransparent)
        truth(QStringLiteral("Transparent"), path + u".Transparent");
    // Adds its rows last, so a modifier chained after this block acts on "Texture Picture".
    effectGlyphRows(QString(), path);
    return *this;
}

// Needs a table with both "HotLink" and "Effect" entries. Unlike `effectBlock` it adds no Quality
// row.
TSheetBuilder& TSheetBuilder::hotBlock()
{
    colour(QStringLiteral("Hot_BackColor"), QStringLiteral("HotLink.BackColor")).opensGroup();
    colour(QStringLiteral("Hot_FontColor"), QStringLiteral("HotLink.Color"));
    picture(QStringLiteral("Hot_BackGround"), QStringLiteral("HotLink.BackGround"));
    enumeration(QStringLiteral("Hot_BackGroundMode"), QStringLiteral("HotLink.BackGroundMode"),
                TPickList::BackgroundMode, backgroundModeToText, textToBackgroundMode);
    // The hover look has no transparency of its own: the row shows and sets
    // the label's, which both looks draw with.
    truth(QStringLiteral("Hot_Transparent"), QStringLiteral("Effect.Transparent"));
    truth(QStringLiteral("Hot_UnderLine"), QStringLiteral("HotLink.UnderLine"));
    truth(QStringLiteral("Hot_Fade"), QStringLiteral("HotLink.Fade"));
    // Takes the default limits, so the delay has neither a lower nor an upper bound here.
    integer(QStringLiteral("Hot_FadeDelay"), QStringLiteral("HotLink.FadeDelay"));
    effectGlyphRows(QStringLiteral("Hot_"), QStringLiteral("HotLink"));
    return *this;
}
