/*
 * Serves the text lists of settings that are stored as words instead of numbers. The list
 * functions copy a constant array into a fresh QStringList, mostly through stringListOf, so a
 * caller can change its list without touching the source. Array order becomes list order. The
 * compact action table has two readers: one lists its short spellings, the other translates a
 * spelling into the offered name. Nothing here changes at run time.
 */
#include "kept_texts.h"

#include "value_name_table.h"

#include <array>

namespace {

// The element type is deduced from the literals as const char*, which is what lets these arrays of
// different lengths convert to the one span type stringListOf takes.
constexpr std::array formShapes{"Normal", "RoundSquare", "Ellipse", "OutShape", "InShape"};
constexpr std::array backImageStyles{"Normal", "Center", "Stretch", "Tile"};
constexpr std::array pageGradualStyles{
    "None",           "TopBottom",       "BottomTop",       "RightLeft",
    "LeftRight",      "TopBottomMiddle", "MiddleTopBottom", "MiddleLeftRight",
    "LeftRightMiddle"};
constexpr std::array pageBorderStyles{"None",
                                      "Single",
                                      "Sizeable",
                                      "SizeToolWin",
                                      "ToolWindow",
                                      "SingleNoneIcon",
                                      "SingleMinimizeIcon",
                                      "SizeableMinimizeIcon",
                                      "SizeableNoneIcon",
                                      "ToolWindowNoneIcon",
                                      "SizeToolWinNoneIcon"};
// Two settings share this array, the image display style and the slide show image style, so an
// edit here changes both lists.
constexpr std::array pictureFits{"Normal", "AutoSize", "Center", "Stretch"};
constexpr std::array slideShowModes{"Random", "Turn"};
constexpr std::array browserStyles{"WebSite", "File", "Folder"};
constexpr std::array buttonTypes{"Normal", "Ok", "Cancel", "Submit"};
// "None" at index 0 keeps index and number equal: index 7 is "Sound7".
constexpr std::array sounds{"None",    "Sound1",  "Sound2",  "Sound3",  "Sound4",
                            "Sound5",  "Sound6",  "Sound7",  "Sound8",  "Sound9",
                            "Sound10", "Sound11", "Sound12", "Sound13", "Sound14",
                            "Sound15", "Sound16", "Sound17", "Sound18", "Sound19"};
constexpr std::array actions{"None",       "Open File",  "Visit Website", "Browse Cd/Folder",
                             "Send Email", "Print File", "Show SubPage",  "Show Message",
                             "Play Sound", "Stop Sound", "StopAll Sound", "Play",
                             "Stop",       "Pause",      "Previous",      "Next",
                             "First/Back", "Last/Step",  "Full Screen",   "Minimize",
                             "Exit"};

struct CompactAction {
    const char* compact;
    const char* offered;
};
// The offered column must repeat the spelling in actions letter for letter, or a translated action
// would match no entry of actionTexts. The size is written out: too many rows fail to compile, too
// few leave rows of null pointers.
constexpr std::array<CompactAction, 6> compactActions{{
    {"OpenFile", "Open File"},
    {"OpenUrl", "Visit Website"},
    {"BrowseCd", "Browse Cd/Folder"},
    {"SendEmail", "Send Email"},
    {"PrintFile", "Print File"},
    {"PlaySound", "Play Sound"},
}};

} // namespace

QStringList formShapeTexts()
{
    return stringListOf(formShapes);
}
QStringList backImageStyleTexts()
{
    return stringListOf(backImageStyles);
}
QStringList pageGradualStyleTexts()
{
    return stringListOf(pageGradualStyles);
}
QStringList pageBorderStyleTexts()
{
    return stringListOf(pageBorderStyles);
}
QStringList imageDisplayStyleTexts()
{
    return stringListOf(pictureFits);
}
QStringList slideShowImageStyleTexts()
{
    return stringListOf(pictureFits);
}
QStringList slideShowModeTexts()
{
    return stringListOf(slideShowModes);
}
QStringList browserStyleTexts()
{
    return stringListOf(browserStyles);
}
QStringList buttonTypeTexts()
{
    return stringListOf(buttonTypes);
}
QStringList soundTexts()
{
    return stringListOf(sounds);
}
QStringList actionTexts()
{
    return stringListOf(actions);
}

QStringList compactActionTexts()
{
    QStringList list;
    for (const CompactAction& action : compactActions)
        list.append(QString::fromLatin1(action.compact));
    return list;
}

// "BrowseCd" matches the third row and gives "Browse Cd/Folder". "Play Sound" matches no compact
// spelling and comes back unchanged, so translating a text twice is harmless.
QString actionTextOf(const QString& text)
{
    for (const CompactAction& action : compactActions)
        if (text == QLatin1String(action.compact))
            return QString::fromLatin1(action.offered);
    return text;
}
