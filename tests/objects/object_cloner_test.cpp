/*
 * Checks cloneObject by comparing property values held in path-keyed maps. For each row of
 * copyRows(), a source object is moved away from its class's fresh values by changeEverything and
 * then cloned; each path of the copy must hold the source's value if covers() finds it in the row,
 * and a fresh object's value otherwise, apart from position, size and one Flash caption. The label
 * and button tests pin single values and naming inside a shared page, and the last test gives
 * sources that must yield null and leave no trace.
 */
#include "objects/object_cloner.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "platform/picture.h"
#include "registry_snapshot.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

// Names tried for a property written as a name: the first two of every
// enumeration the tables use, so that each has one unlike its current value.
const char* const someNames[] = {
    "alNone",        "alTop",         "aqHigh",           "aqNormal",     "aviNone",
    "aviFindFolder", "bbsDefault",    "bbsFlat",          "bbsImageLeft", "bbsImageRight",
    "bdLeftToRight", "bdRightToLeft", "bkNone",           "bkTile",       "bmTiled",
    "bmStretched",   "bmpNone",       "bmpTiled",         "bsNone",       "bsSingle",
    "bsSolid",       "bsClear",       "bsa_Box",          "bsa_Frame",    "bsy_Lowered",
    "bsy_Raised",    "bvNone",        "bvLowered",        "cbUnchecked",  "cbGrayed",
    "dkDrag",        "dkDock",        "dmManual",         "dmAutomatic",  "ecNormal",
    "ecUpperCase",   "fpDefault",     "fpVariable",       "fsSolid",      "fsClear",
    "gsLeftToRight", "gsRightToLeft", "htKeyword",        "htContext",    "imDisable",
    "imClose",       "leOnlyALine",   "leUntilNextLabel", "mpNotReady",   "mpStopped",
    "pmBlack",       "pmWhite",       "psSolid",          "psDash",       "ssNone",
    "ssHorizontal",  "taLeftJustify", "taRightJustify",   "tlTop",        "tlCenter",
    "tmTiled",       "tmStretched",
};
// Each name is tried alone, as a set of one member, so a set property counts as changed only if
// its fresh value isn't that same single member.
const char* const someSetMembers[] = {"akLeft", "beLeft", "fsBold"};

// Goes through TPicture so that a binary property receives bytes in the stream form of a real
// picture, not arbitrary data.
QByteArray somePicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    // QImage's constructor leaves the pixels uninitialised; the fill gives them defined values.
    image.fill(Qt::darkCyan);
    return TPicture::fromImage(image).toStreamData();
}

// Values unlike the given one that a property of its kind may accept.
std::vector<TDfmValue> otherValues(const TDfmValue& value)
{
    std::vector<TDfmValue> values;
    // There is no default branch: a kind not named here yields no candidates, and changeEverything
    // then reports the property as unchanged.
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        // One candidate only, for example 0 gives 3. A property that refuses it or falls back to
        // its fresh value ends up in the unchanged list.
        values.push_back(TDfmValue::fromInteger(value.integer + 3));
        break;
    case TDfmValue::Kind::Identifier:
        // True gives False and anything else gives True, so a Boolean is settled by the first
        // candidate. For other enumerations this is one more name to be refused.
        values.push_back(ident(value.text == "True" ? "False" : "True"));
        // Colours, cursors and character sets also take numbers.
        values.push_back(TDfmValue::fromInteger(0x123456));
        // The property's current name may be among these; changeEverything compares after each
        // assignment and moves on when nothing changed.
        for (const char* name : someNames)
            values.push_back(ident(name));
        break;
    case TDfmValue::Kind::String:
        // Appending makes the text differ even from an empty one: "abc" gives "abc+".
        values.push_back(TDfmValue::fromString(value.text + u'+'));
        // A single character, for a property that doesn't take the longer text.
        values.push_back(str("*"));
        break;
    case TDfmValue::Kind::Set:
        for (const char* member : someSetMembers)
            values.push_back(TDfmValue::fromSet({QString::fromLatin1(member)}));
        break;
    case TDfmValue::Kind::Binary:
        // The same picture whatever the given value is, so it relies on fresh objects not already
        // holding it.
        values.push_back(TDfmValue::fromBinary(somePicture()));
        break;
    case TDfmValue::Kind::List:
        // Keeps the present lines and adds one, so the result differs from an empty list as well
        // as from a filled one.
        values.push_back(TDfmValue::fromList(value.items + QStringList{"another line"}));
        break;
    }
    return values;
}

using TValues = std::map<QString, TDfmValue>;

// The map allows lookup by path and walks the paths in sorted order. If a path came twice, emplace
// would keep the first value.
TValues valuesOf(QWidget& object)
{
    TValues values;
    for (TDfmProperty& property : tableSnapshot(object))
        values.emplace(property.path, std::move(property.value));
    return values;
}

// Gives every property of the object a value that a fresh object of its
// class does not have. Returns the paths for which no such value was found.
QStringList changeEverything(QWidget& object)
{
    // The lookup result is dereferenced at once, so the object must be of a registered class.
    const TClassInfo& info = *TClassRegistry::instance().of(object);
    QStringList unchanged;
    // The values are held in a map of their own, so the fresh object needn't outlive its creation
    // here. They serve both as the source of candidates and as the value to get away from.
    for (const auto& [path, fresh] : valuesOf(*createRegistered(info.className))) {
        bool changed = false;
        for (const TDfmValue& other : otherValues(fresh)) {
            try {
                assignProperty(info.table(), info.target(&object), {path, other}, info.className);
            } catch (const TDfmError&) {
                // A refused candidate is expected, such as an alignment name offered to a border
                // style; the next one is tried.
                continue;
            }
            // Reads the value back because an assignment that doesn't throw may still leave the
            // property as it was. The first candidate that shows an effect stays in place.
            changed = !(*valueAt(object, path) == fresh);
            if (changed)
                break;
        }
        if (!changed)
            unchanged += path;
    }
    // Empty when every path now differs from a fresh object at the time it was assigned.
    return unchanged;
}

// The property paths of comma-separated lists; a path covers the paths
// below it.
QStringList paths(std::initializer_list<const char*> lists)
{
    // The lists are written with a space after each comma, so every piece is trimmed; otherwise "
    // Caption" would match no path.
    QStringList all;
    for (const char* list : lists)
        for (const QString& path : QString::fromLatin1(list).split(u','))
            all += path.trimmed();
    return all;
}

// Says whether a path is listed itself or lies below a listed one.
bool covers(const QStringList& listed, const QString& path)
{
    return std::any_of(listed.begin(), listed.end(), [&](const QString& prefix) {
        // The dot keeps the match to whole path parts: Font covers Font.Height but not
        // FontIn.Name, and SoundOutType doesn't cover SoundOut.
        return path == prefix || path.startsWith(prefix + u'.');
    });
}

constexpr char comments[] = "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer";
// Holds the types only. SoundOut, SoundDown and SoundUp themselves are listed in the kindBevel row
// alone, so other copies must keep them fresh.
constexpr char soundNames[] = "SoundOutType, SoundDownType, SoundUpType";
// StartDirectory is not part of the group; only the kindBevel row lists it.
constexpr char clickGroup[] = "ClickAction, Files, Parameter, Close";
// Rows that take DSound and DDesign but not DColor, such as kindImage, name the two themselves
// instead of using this list.
constexpr char designFlags[] = "DSound, DDesign, DColor";
// Adjacent literals are joined into one string, so each line but the last must end with a comma;
// without it BackGroundS and TexturePicS would fuse into one unknown name.
constexpr char antiAliasedLabel[] =
    "CommentName, Caption, AutoSize, Cursor, CursorFile, Font, Sound, SoundType, BackGroundS, "
    "TexturePicS, Hint, ShowHint, Effect, Border, CaptionBack, WindowsMoveHandle";
// Shared by the check box and radio button rows; State is added for the check box only.
constexpr char checkControl[] =
    "CommentName, Caption, Font, WordWrap, Color, TabOrder, NeedCheck, ErrorCaption, "
    "ErrorInformation, Cursor, CursorFile, ShowHint, Sound, SoundType, Checked, Hint";

// Pairs a kind with the paths its copy takes from the source. A path left out is a claim too: the
// copy must then hold the fresh value.
struct CopyRow {
    TObjectKind kind;
    QStringList copied;
};

const std::vector<CopyRow>& copyRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The test walks an object's paths, not these lists, so an entry that matches no path
    // has no effect.
    static const std::vector<CopyRow> rows{
        {kindLabel,
         paths({"CommentName, Caption, CaptionBack, AutoSize, Transparent, Cursor, CursorFile, "
                "Font, FontIn, FontOut, FontDown, FontInColor, FontOutColor, FontDownColor, Sound, "
                "SoundType, Hint, ShowHint, Align, Alignment, Layout, Color, WordWrap, "
                "WindowsMoveHandle",
                clickGroup, designFlags, comments, soundNames})},
        {kindALabel, paths({antiAliasedLabel, clickGroup, designFlags, comments, soundNames})},
        {kindALinkLabel, paths({antiAliasedLabel, "HBackGroundS, HTexturePicS", clickGroup,
                                designFlags, comments, soundNames})},
        {kindButton,
         paths({"CommentName, Caption, Cursor, CursorFile, Font, FontIn, FontOut, FontDown, Sound, "
                "SoundType, Hint, ShowHint, WordWrap",
                clickGroup, designFlags, comments, soundNames})},
        {kindImageButton,
         paths({"CommentName, Caption, ButtonStyle, Font, FontIn, FontOut, FontDown, ImageNormal, "
                "ImageDown, ImageOver, Sound, SoundType, Hint, ShowHint, Margin, Spacing, "
                "ButtonLayout, CursorFile",
                clickGroup, comments, soundNames})},
        {kindImage,
         paths({"CommentName, AutoSize, Align, Stretch, Center, DisplayStyle, Transparent, "
                "Picture, PictureIn, PictureOut, PictureDown, PicUpS, PicDownS, Sound, SoundType, "
                "DSound, DDesign, Hint, ShowHint, CursorFile, WindowsMoveHandle",
                clickGroup, comments, soundNames})},
        {kindRichText,
         paths({"CommentName, Align, Lines, Color, WordWrap, Alignment, ScrollBars, BorderStyle, "
                "BorderWidth, Cursor, CursorFile, Sound, SoundType, DSound, DDesign, Hint, "
                "ShowHint",
                clickGroup, comments, soundNames})},
        {kindText,
         paths({"CommentName, Text.Lines, Font, Text.Alignment, Border, Text.RowPitch, "
                "Text.WordWrap, Cursor, CursorFile, ShowHint, Sound, SoundType, Text.BackColor, "
                "Text.BackGround, Text.BackGroundMode, Text.Transparent, Text.Quality, "
                "Text.FontEffect, BackGroundS, TexturePicS, TextBack, Hint",
                clickGroup, designFlags, comments, soundNames})},
        {kindScrollText,
         paths({"CommentName, Lines, Font, Alignment, RowPitch, WordWrap, Cursor, CursorFile, "
                "ShowHint, Sound, SoundType, Effect, Quality, BackGroundS, TexturePicS, TextBack, "
                "Hint, RepeatCount, RepeatDelay, ScrollDelay, DStep",
                clickGroup, designFlags, comments, soundNames})},
        {kindMemo,
         paths({"CommentName, Lines, Font, BorderStyle, Color, Alignment, Cursor, CursorFile, "
                "ShowHint, Sound, SoundType, TextBack, Hint",
                clickGroup, designFlags, comments, soundNames})},
        {kindEdit,
         paths({"CommentName, Text, Font, BorderStyle, Color, CharCase, MaxLength, PasswordChar, "
                "TabOrder, AccurateText, RetryTime, ErrorCaption, ErrorInformation, FailedCaption, "
                "FailedInformation, Cursor, CursorFile, ShowHint, Sound, SoundType, Hint",
                clickGroup, designFlags, comments, soundNames})},
        {kindCheckBox,
         paths({checkControl, "State", clickGroup, designFlags, comments, soundNames})},
        {kindRadioButton, paths({checkControl, clickGroup, designFlags, comments, soundNames})},
        {kindMediaPlayer,
         paths({"CommentName, Files, FileName, AutoPlay, AutoRewind, VisibleM, Border, Cursor, "
                "CursorFile, ShowHint, Hint"})},
        {kindSlideShow,
         paths({"CommentName, PicPath, ImageStyle, Style, StyleName, Step, Delay, BackColor, "
                "Border, Interval, Play, DesignPlay, Design, Reverse, ExactTiming, VisibleM, "
                "Cursor, CursorFile, ShowHint, Hint"})},
        {kindAvi, paths({"CommentName, Files, Transparent, Cursor, CursorFile, ShowHint, Hint"})},
        {kindBrowser, paths({"CommentName, Style, Files"})},
        {kindFlash, paths({"CommentName, Movie, Loop"})},
        {kindBevel,
         paths({"CommentName, Brush, Pen, StartColor, EndColor, Shape, FillStyle, "
                "WindowsMoveHandle, Hint, ShowHint, Style, Sound, SoundType, SoundOut, "
                "SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, CursorFile, DSound, "
                "DDesign, ClickAction, ClickFiles, Close, StartDirectory, Parameter",
                comments})},
    };
    return rows;
}

// Since the source differs from a fresh object wherever changeEverything succeeds, a path copied
// by mistake and a path forgotten both show up as a wrong value.
TEST(ObjectCloner, CopiesExactlyTheKindsListAndKeepsTheRestAsConstructed)
{
    // Two different, non-zero numbers, so that swapped or ignored coordinates are noticed.
    const QPoint position(48, 72);
    for (const CopyRow& row : copyRows()) {
        const TKindInfo& kind = *kindInfo(row.kind);
        SCOPED_TRACE(kind.paletteName);
        const std::unique_ptr<QWidget> source = createRegistered(kind.className);
        const QStringList unchanged = changeEverything(*source);
        // A path still at its fresh value would look the same copied or not, so the comparison
        // below would prove nothing about it.
        EXPECT_TRUE(unchanged.isEmpty()) << "left as fresh: " << unchanged.join(", ").toStdString();
        // Becomes the parent of the copy and deletes it at the end of each round.
        QWidget target;
        // Declared before the factory because its callback writes here by reference.
        std::vector<QString> named;
        const TObjectFactory factory(TObjectFactorySettings{
            {}, [&](const QString& name, const QString&) { named.push_back(name); }});

        QWidget* copy = cloneObject(factory, position, source.get(), target, row.kind);

        // Stops the whole test, later rows included, because the lines below dereference the copy.
        ASSERT_TRUE(copy);
        EXPECT_STREQ(copy->metaObject()->className(), kind.className);
        EXPECT_EQ(copy->parent(), &target);
        // The target is never shown, so isVisible would be false in any case; isHidden tells
        // whether the copy itself was shown.
        EXPECT_FALSE(copy->isHidden());
        // Each round has a new, empty target, so the number is 1 for every kind.
        const QString name = QLatin1String(kind.paletteName) + u'1';
        EXPECT_EQ(copy->objectName(), name);
        // The callback must run exactly once, and with the name the copy ends up with.
        EXPECT_EQ(named, std::vector<QString>{name});

        // Taken from the finished source instead of the candidates assigned, so a setter's effect
        // on other paths is part of what is expected.
        const TValues from = valuesOf(*source);
        const TValues fresh = valuesOf(*createRegistered(kind.className));
        TValues expected;
        for (const auto& [path, value] : fresh)
            expected.emplace(path, covers(row.copied, path) ? from.at(path) : value);
        // Position comes from the argument, whatever the source holds. Using at() makes the test
        // fail with an exception if a class lacks the path, instead of adding an entry.
        expected.at("Left") = TDfmValue::fromInteger(position.x());
        expected.at("Top") = TDfmValue::fromInteger(position.y());
        // Size follows the source for every kind, which is why the rows don't list Width and
        // Height.
        expected.at("Width") = from.at("Width");
        expected.at("Height") = from.at("Height");
        // A Flash copy is captioned with its source's Movie, not with the source's Caption.
        if (row.kind == kindFlash)
            expected.at("Caption") = from.at("Movie");

        for (const auto& [path, value] : valuesOf(*copy)) {
            // A path that a fresh object doesn't have makes at() throw, so the copy can't gain
            // properties unnoticed.
            const TDfmValue& wanted = expected.at(path);
            EXPECT_TRUE(value == wanted)
                << path.toStdString() << " is " << describe(value) << ", expected "
                << describe(wanted) << (covers(row.copied, path) ? " (copied)" : " (not copied)");
        }
    }
}

// Source and copy share one page here, unlike in the table test, so the new name has to step past
// one in use.
TEST(ObjectCloner, ACopiedLabelTakesItsSourcesLookWithANameOfItsOwn)
{
    QWidget page;
    const TObjectFactory factory;
    QWidget* source = factory.create(kindLabel, {8, 8}, page);
    const TClassInfo& info = *TClassRegistry::instance().of(*source);
    // Mixes whole properties with paths below a font. SoundOut is the counterexample: it is set to
    // True on the source but must not reach the copy.
    for (const TDfmProperty& property :
         {TDfmProperty{"Caption", str("Welcome")}, TDfmProperty{"CaptionBack", str("Welcome")},
          TDfmProperty{"Font.Height", number(-14)}, TDfmProperty{"FontIn.Name", str("Verdana")},
          TDfmProperty{"CommentText", str("Hello")}, TDfmProperty{"CommentViewer", str("InfoMemo")},
          TDfmProperty{"CommentName", str("Intro")}, TDfmProperty{"SoundOut", ident("True")}})
        assignProperty(info.table(), info.target(source), property, info.className);

    QWidget* copy = cloneObject(factory, {16, 16}, source, page, kindLabel);

    ASSERT_TRUE(copy);
    // The object name counts on to the next number, while CommentName below is carried over
    // unchanged.
    EXPECT_EQ(copy->objectName(), "Label2");
    EXPECT_EQ(copy->property("text").toString(), "Welcome");
    // SoundOut is expected to be False although the source has True; the other paths repeat the
    // values assigned above.
    for (const auto& [path, value] :
         {std::pair{"Caption", str("Welcome")}, std::pair{"CaptionBack", str("Welcome")},
          std::pair{"Font.Height", number(-14)}, std::pair{"FontIn.Name", str("Verdana")},
          std::pair{"CommentText", str("Hello")}, std::pair{"CommentViewer", str("InfoMemo")},
          std::pair{"CommentName", str("Intro")}, std::pair{"SoundOut", ident("False")}})
        EXPECT_TRUE(*valueAt(*copy, path) == value)
            << path << " is " << describe(*valueAt(*copy, path));
}

// The kindButton row lists neither of the two paths set here. The table test only compares them
// with a fresh object, while this one names the values outright.
TEST(ObjectCloner, ACopiedButtonActsAsANormalButton)
{
    QWidget page;
    const std::unique_ptr<QWidget> source = createRegistered("TMButton");
    const TClassInfo& info = *TClassRegistry::instance().of(*source);
    // Moves the type off Normal first, so finding Normal on the copy shows that the source's value
    // was not taken.
    assignProperty(info.table(), info.target(source.get()), {"ButtomType", str("Submit")},
                   info.className);
    assignProperty(info.table(), info.target(source.get()), {"StartDirectory", str("\\Setup")},
                   info.className);

    // The factory may be a temporary because the copy belongs to the page, which deletes it.
    QWidget* copy = cloneObject(TObjectFactory(), {}, source.get(), page, kindButton);

    ASSERT_TRUE(copy);
    EXPECT_TRUE(*valueAt(*copy, "ButtomType") == str("Normal"));
    EXPECT_TRUE(*valueAt(*copy, "StartDirectory") == str(""));
}

// A refused clone must return null and also leave nothing behind: no child on the page and no name
// passed to the callback.
TEST(ObjectCloner, CopiesNothingWithoutASourceOfTheKind)
{
    QWidget page;
    std::vector<QString> named;
    const TObjectFactory factory(TObjectFactorySettings{
        {}, [&](const QString& name, const QString&) { named.push_back(name); }});
    const std::unique_ptr<QWidget> label = createRegistered("TMLabel");
    // Being of a registered class is not enough: TImage is refused both as kindPicture and as
    // kindImage, and TMHtml is refused as kindBrowser.
    const std::unique_ptr<QWidget> backImage = createRegistered("TImage");
    const std::unique_ptr<QWidget> playerBrowser = createRegistered("TMHtml");
    // A bare QWidget for the kindNone row, where a null result must come without a crash or an
    // exception.
    const QWidget plainWidget;
    struct Row {
        const char* what;
        const QWidget* source;
        // An int, so that a bare code such as 10 can stand beside the named kinds.
        int kind;
    };
    const Row rows[] = {
        {"no source", nullptr, kindLabel},
        {"another kind", label.get(), kindButton},
        {"a plain picture", backImage.get(), kindPicture},
        {"a plain picture as an Image", backImage.get(), kindImage},
        {"the player's browser", playerBrowser.get(), kindBrowser},
        {"no object at all", &plainWidget, kindNone},
        {"an unassigned code", label.get(), 10},
    };
    // The rows share the page and the factory, and a failing row doesn't stop the others.
    for (const Row& row : rows)
        EXPECT_EQ(cloneObject(factory, {}, row.source, page, row.kind), nullptr) << row.what;
    // Checked once after all rows: anything left by any of them would still be on the page or in
    // the list.
    EXPECT_TRUE(page.children().isEmpty());
    EXPECT_TRUE(named.empty());
}

} // namespace
